/*
 * Shows a player's profile on three tabs, with buttons to befriend, invite, visit and, inside
 * one's own guild, to change a grade, hand over the lead or expel. InitOtherUserInfo takes the
 * user, drops what was held for the last one and redraws; whether the user is a GuildMember, a
 * Friend or a GameUser decides what is offered. The DWAR and guild tabs request their data when
 * shown, and the SetOtherUser methods take the answer and draw it. Guild and friend actions ask
 * first and send on Yes, and their outcome comes back through GuildManager and UserManager events.
 */
#include "features/social/UIPopupOtherUserInfo.h"
#include "net/NetworkManager.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/text/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "protocol/guild/GuildRecords.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "state/guild/GuildMember.h"
#include "state/social/Friend.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/PartHolders.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPopupOtherUserInfoContentGuildActivity, Component) {}

REFLECT(UIPopupOtherUserInfo, UIFocusWindow)
{
    FIELDS(m_iconKestrel, m_txtName, m_txtGuildName, m_txtGuildMemberTitle, m_Toggle, m_Contents, m_contentInfoItem);
    FIELDS(m_contentGuildItem, m_contentDwar, m_objGuildManage, m_dropdownChangeGuildGrade, m_btnDelegateMaster);
    FIELDS(m_btnGuildKickOut, m_btnAskFriend, m_btnInviteGuild, m_btnVisitUser, m_btnAskFriendDisable);
    FIELDS(m_btnInviteGuildDisable, m_btnVisitUserDisable, m_objGuildLine);
    METHODS(OnInfoToggleValueChanged, OnDwarToggleValueChanged, OnGuildToggleValueChanged, OnClickAskFriend);
    METHODS(OnClickInviteGuild, OnClickVisitUser, OnClickDelegateMaster, OnClickGuildKickOut, OnDropDownValueChanged);
}

namespace {

using enum EGuildMemberGrade;
using enum EGuildMemberStatisticsAction;
using EToggleType = UIPopupOtherUserInfo::EToggleType;

constexpr int CardLevelTextSize = 16;
/// Where the dropdown stands for a grade that it does not offer.
constexpr int UnknownGradeIndex = 4;

// Without a GuildManager the player counts as GUILD_MEMBER, a grade that opens neither grade
// management nor guild invitations below.
EGuildMemberGrade MyGrade()
{
    return GuildManager::IsInstantiated() ? GuildManager::Instance()->GetMyGuildGrade() : GUILD_MEMBER;
}

/// Lower numbers are higher ranks.
bool Outranks(EGuildMemberGrade a, EGuildMemberGrade b)
{
    return int(a) < int(b);
}

// The text arrives localized and filled in, hence Finished; the fixed messages elsewhere in this
// file pass a string key instead.
void Ask(std::string text, Callback<> yes)
{
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(std::move(text)), std::move(yes));
}

// The reserved tab and the last requested user belong to no single popup, so closing one does not
// reset them; this step does so at shutdown.
const FrameStep restoreDefaults(Phase::Shutdown, "other user's profile", &UIPopupOtherUserInfo::RestoreDefaults);

} // namespace

void UIPopupOtherUserInfo::RestoreDefaults()
{
    LastRequestUserInfo = nullptr;
    ReservedToggleType = EToggleType::INFO;
}

void UIPopupOtherUserInfo::OnCreate()
{
    UIFocusWindow::OnCreate();
    // Held from creation to destruction, unlike the listeners of OnFocused, so the invite button
    // is brought up to date even while another window has the focus.
    GuildManager::onGuildInvite.Add(this, &UIPopupOtherUserInfo::OnGuildInvite);
}

void UIPopupOtherUserInfo::OnDestroy()
{
    GuildManager::onGuildInvite.Remove(this, &UIPopupOtherUserInfo::OnGuildInvite);
    UIFocusWindow::OnDestroy();
}

void UIPopupOtherUserInfo::OnFocused()
{
    UIFocusWindow::OnFocused();
    // These two events belong to the manager object, so they can be joined only once it exists;
    // onGuildInvite and onFriendsUpdated need no such check.
    if (GuildManager::IsInstantiated()) {
        GuildManager::Instance()->onGuildMemeberLeave.Add(this, &UIPopupOtherUserInfo::OnGuildMemeberLeave);
        GuildManager::Instance()->onGuildMembers.Add(this, &UIPopupOtherUserInfo::OnGuildMemeberChangeGrade);
    }
    UserManager::onFriendsUpdated.Add(this, &UIPopupOtherUserInfo::OnFriendsUpdate);
}

void UIPopupOtherUserInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    // A refused change comes back with an error popup over this one; left waiting, the next unrelated update of the
    // member list was reported as that change's outcome. Only a reply that arrives while focused is acted on anyway.
    m_bWaitingGradeReply = false;
    if (GuildManager::IsInstantiated()) {
        GuildManager::Instance()->onGuildMemeberLeave.Remove(this, &UIPopupOtherUserInfo::OnGuildMemeberLeave);
        GuildManager::Instance()->onGuildMembers.Remove(this, &UIPopupOtherUserInfo::OnGuildMemeberChangeGrade);
    }
    UserManager::onFriendsUpdated.Remove(this, &UIPopupOtherUserInfo::OnFriendsUpdate);
}

void UIPopupOtherUserInfo::InitOtherUserInfo(const Ref<IUser>& userInfo, EToggleType eToggleType, int iFloor)
{
    // A null user leaves the popup as it was: the message opens, and the earlier profile, tab and
    // reservation stay untouched.
    if (!userInfo) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_eGUILD_USER_NOT_EXISTS");
        return;
    }
    m_userInfo = userInfo;
    m_eToggleType = eToggleType;
    m_iLastFloor = iFloor;
    // The reservation is used up by this call; the next opening starts from INFO unless a tab is
    // reserved again.
    LastRequestUserInfo = nullptr;
    ReservedToggleType = EToggleType::INFO;

    // Data fetched for the previous user must not show under the new name, so both fetched tabs
    // are emptied and the guild tab is told to ask again.
    isRequriedVisitGuildInfo = true;
    m_contentDwar->Clear();
    m_visitGuildInfo.Clear();

    dicGuildMemeberStatisticsActionStringCode = {
        {GMSA_ATTEND, StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_STATISTICS_ATTEND")},
        {GMSA_QUEST_COUNT, StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_STATISTICS_QUEST_COUNT")},
        {GMSA_EXCHANGE_GIVE, StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_STATISTICS_EXCHANGE_GIVE")},
        {GMSA_BUFF_BUY, StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_STATISTICS_BUFF_BUY")},
        {GMSA_RAID_TRY, StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_STATISTICS_RAID_TRY")},
    };
    // GUILD_WAITING_MEMBER serves as "no grade known yet", the same value that GradeName gives for
    // an index it has no entry for. RebuildGradeDropdown puts in the real grade.
    eCurGuildGrade = eNewGuildGrade = GUILD_WAITING_MEMBER;
    dicGuildMemeberGradeDropDownIndex.clear();
    // An answer still awaited concerned the previous user and must not be reported as this one's.
    m_bWaitingGradeReply = false;
    RefreshAll();
}

void UIPopupOtherUserInfo::RefreshAll()
{
    RefreshBasicInfo();
    RefreshButtons();
    const int tab = int(m_eToggleType);
    const Handle<Toggle> toggle = tab < m_Toggle.Count() ? m_Toggle[tab] : nullptr;
    if (!toggle)
        return;
    // Switching a toggle on runs its value-changed handler, which shows the page and fills it. A
    // toggle that is already on would not change, so its contents are refreshed directly.
    if (toggle->isOn())
        RefreshContents(m_eToggleType);
    else
        toggle->isOn(true);
}

void UIPopupOtherUserInfo::RefreshBasicInfo()
{
    // Blanked before the null check, so that without a user the header is empty instead of showing
    // the last profile.
    SetTextEx(m_txtName, "");
    m_txtGuildName->text("");
    m_txtGuildMemberTitle->text("");
    m_objGuildLine->SetActive(false);
    if (!m_userInfo)
        return;
    if (m_iconKestrel) {
        m_iconKestrel->levelTextSize(CardLevelTextSize);
        m_iconKestrel->InitKestrel(m_userInfo->leaderKestrel());
    }
    SetNameTextEx(m_txtName, StringData::FormatUserLevelName(m_userInfo->userLevel(), m_userInfo->name()));
    // A GuildMember is in the player's own guild, so the guild name comes from GuildManager and a
    // grade title is shown. Other users carry their own guild name and get no title.
    if (const auto member = Cast<GuildMember>(m_userInfo)) {
        m_txtGuildName->playerName(GuildManager::IsInstantiated() ? GuildManager::Instance()->GuildName() : "");
        m_txtGuildMemberTitle->text(StringData::GetTextGuildMemberGrade(member->GuildMemberGrade()));
    } else {
        m_txtGuildName->playerName(m_userInfo->guildName());
    }
    // A player outside any guild showed the guild's icon beside no name.
    m_objGuildLine->SetActive(!m_txtGuildName->text().empty());
}

int UIPopupOtherUserInfo::MyGuildGuid()
{
    return GuildManager::GuildGuid;
}

// Needs a user: RefreshButtons calls it after its null check. The result lifts the grey cover from
// the invite button.
bool UIPopupOtherUserInfo::CanInviteGuild() const
{
    // The level limit is inclusive: a user exactly at GUILD_CREATE_LIMIT_USER_LEVEL passes.
    if (m_userInfo->userLevel() < VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL || !GuildManager::isJoinedGuild())
        return false;
    if (GuildManager::IsAlreadyInviteGuildUser(m_userInfo->Guid()) || Cast<GuildMember>(m_userInfo))
        return false;
    // A GameUser can show membership by the flag or by a guild name, and either one rules the
    // invitation out. A Friend, checked next, is judged by the name alone.
    if (const auto user = Cast<GameUser>(m_userInfo); user && (user->IsGuildJoin() || !user->guildName().empty()))
        return false;
    if (Cast<Friend>(m_userInfo) && !m_userInfo->guildName().empty())
        return false;
    const EGuildMemberGrade myGrade = MyGrade();
    return myGrade == GUILD_MASTER || myGrade == GUILD_SUB_MASTER || myGrade == GUILD_ELITE_MEMBER;
}

void UIPopupOtherUserInfo::RebuildGradeDropdown(EGuildMemberGrade myGrade, EGuildMemberGrade memberGrade)
{
    dicGuildMemeberGradeDropDownIndex.clear();
    List<std::string> names;
    int index = 0;
    // Offers the grades below the player's own, down to GUILD_MEMBER, so nobody can be raised to
    // the player's rank from here. If the player's grade is numbered two below GUILD_MEMBER, index
    // 0 is the grade between them and index 1 is GUILD_MEMBER.
    for (int grade = int(myGrade) + 1; grade <= int(GUILD_MEMBER); ++grade, ++index) {
        dicGuildMemeberGradeDropDownIndex[index] = EGuildMemberGrade(grade);
        names.Add(StringData::GetTextGuildMemberGrade(EGuildMemberGrade(grade)));
    }
    // Must be set before the dropdown's value: should that assignment raise
    // OnDropDownValueChanged, the handler finds the grade unchanged and asks nothing.
    eCurGuildGrade = memberGrade;
    if (!m_dropdownChangeGuildGrade)
        return;
    m_dropdownChangeGuildGrade->ClearOptions();
    m_dropdownChangeGuildGrade->AddOptions(names);
    m_dropdownChangeGuildGrade->value(IndexOfGrade(memberGrade));
}

int UIPopupOtherUserInfo::IndexOfGrade(EGuildMemberGrade eGrade) const
{
    for (const auto& [index, grade] : dicGuildMemeberGradeDropDownIndex) {
        if (grade == eGrade)
            return index;
    }
    return UnknownGradeIndex;
}

// The reverse of IndexOfGrade. An index without an entry gives GUILD_WAITING_MEMBER.
EGuildMemberGrade UIPopupOtherUserInfo::GradeName(int index) const
{
    const auto found = dicGuildMemeberGradeDropDownIndex.find(index);
    return found == dicGuildMemeberGradeDropDownIndex.end() ? GUILD_WAITING_MEMBER : found->second;
}

void UIPopupOtherUserInfo::RefreshButtons()
{
    const int guildTab = int(EToggleType::GUILD);
    const Handle<Toggle> guildToggle = guildTab < m_Toggle.Count() ? m_Toggle[guildTab] : nullptr;
    if (!guildToggle)
        return;
    // The guild parts start hidden and are shown again below if they apply, so a refresh for a
    // user who is no guild member leaves none of them behind.
    SetActiveEx(guildToggle->node(), false);
    m_objGuildManage->SetActive(false);
    if (m_btnGuildKickOut)
        SetActiveEx(m_btnGuildKickOut->node(), false);
    if (!m_userInfo)
        return;

    // On the player's own profile the guild tab may appear, but management stays hidden and the
    // three grey covers stay on.
    const bool isMe = m_userInfo->Guid() == UserManager::UserNo();
    if (const auto member = Cast<GuildMember>(m_userInfo)) {
        SetActiveEx(guildToggle->node(), true);
        if (!isMe) {
            const EGuildMemberGrade myGrade = MyGrade();
            const EGuildMemberGrade memberGrade = member->GuildMemberGrade();
            // The comparison is strict: a sub-master can manage an elite member but not another
            // sub-master, nor the master.
            if ((myGrade == GUILD_MASTER || myGrade == GUILD_SUB_MASTER) && Outranks(myGrade, memberGrade)) {
                m_objGuildManage->SetActive(true);
                RebuildGradeDropdown(myGrade, memberGrade);
            }
            // Handing over the lead is for the master alone, while a sub-master may still get the
            // dropdown.
            if (m_btnDelegateMaster)
                SetActiveEx(m_btnDelegateMaster->node(), myGrade == GUILD_MASTER);
            // The user object may be older than the guild's member list, so expelling also
            // requires that the member is still listed.
            const bool listed = GuildManager::IsInstantiated() &&
                                GuildManager::GetGuildMember(GuildManager::Instance()->guildMembers(), member->Guid());
            if (m_btnGuildKickOut)
                SetActiveEx(m_btnGuildKickOut->node(), listed && Outranks(myGrade, memberGrade));
        }
    }
    // An active Disable node means that the action is not offered. The covers go on first, and the
    // checks below take off those that do not apply.
    for (const auto& greyed : {m_btnAskFriendDisable, m_btnInviteGuildDisable, m_btnVisitUserDisable}) {
        if (greyed)
            SetActiveEx(greyed->node(), true);
    }
    if (isMe)
        return;
    if (!UserManager::GetFriend(m_userInfo->Guid()) && m_btnAskFriendDisable)
        SetActiveEx(m_btnAskFriendDisable->node(), false);
    if (CanInviteGuild() && m_btnInviteGuildDisable)
        SetActiveEx(m_btnInviteGuildDisable->node(), false);
    // Visiting has no condition beyond the user being someone else.
    if (m_btnVisitUserDisable)
        SetActiveEx(m_btnVisitUserDisable->node(), false);
}

void UIPopupOtherUserInfo::OnInfoToggleValueChanged(bool isOn)
{
    // The pages are indexed by EToggleType, as the toggles are. The handler also runs when the tab
    // is switched off, and then it just hides the page.
    if (int(EToggleType::INFO) < m_Contents.Count())
        SetActiveEx(m_Contents[int(EToggleType::INFO)], isOn);
    if (isOn)
        RefreshContents(EToggleType::INFO);
}

void UIPopupOtherUserInfo::OnDwarToggleValueChanged(bool isOn)
{
    if (int(EToggleType::DWAR) < m_Contents.Count())
        SetActiveEx(m_Contents[int(EToggleType::DWAR)], isOn);
    if (isOn)
        RefreshContents(EToggleType::DWAR);
}

void UIPopupOtherUserInfo::OnGuildToggleValueChanged(bool isOn)
{
    if (int(EToggleType::GUILD) < m_Contents.Count())
        SetActiveEx(m_Contents[int(EToggleType::GUILD)], isOn);
    if (isOn)
        RefreshContents(EToggleType::GUILD);
}

void UIPopupOtherUserInfo::ClearContentRows()
{
    // Rows of both lists go whichever tab is drawn next, so a refresh starts from none and cannot
    // double them. A row that is already gone is skipped.
    for (auto* rows : {&m_contentInfoItemList, &m_contentGuildItemList}) {
        for (const auto& row : *rows) {
            if (row)
                Destroy(row->node());
        }
        rows->Clear();
    }
}

void UIPopupOtherUserInfo::AddRow(const Handle<UIPopupOtherUserInfoContentItem>& rowTemplate,
                                  List<Handle<UIPopupOtherUserInfoContentItem>>& rows, std::string_view name,
                                  std::string_view value)
{
    if (!rowTemplate)
        return;
    // The copy is placed beside its template and switched on explicitly, so the template itself
    // can stay inactive.
    const auto row = Instantiate(rowTemplate, rowTemplate->node()->parent());
    row->node()->SetActive(true);
    row->SetInfo(name, value);
    rows.Add(row);
}

void UIPopupOtherUserInfo::SetOtherUserDimWarInfo(const UIPopupOtherUserInfoContentDwar::UserInfoDimWar& record)
{
    // Shown first: the deck's places find their cards when they first come to life.
    m_contentDwar->SetActive(true);
    m_contentDwar->InitUserInfoDimWar(record);
}

void UIPopupOtherUserInfo::RefreshContents(EToggleType eType)
{
    ClearContentRows();
    switch (eType) {
    case EToggleType::INFO: ShowInfoContents(); return;
    case EToggleType::DWAR:
        if (!m_contentDwar || !m_userInfo)
            return;
        // With the record in hand the page is simply shown. Otherwise it is emptied and hidden
        // while the request is out, and SetOtherUserDimWarInfo shows it again with the answer.
        if (!m_contentDwar->IsRequriedUserInfoDimWar()) {
            m_contentDwar->SetActive(true);
            return;
        }
        m_contentDwar->Clear();
        m_contentDwar->SetActive(false);
        NetworkManager::RequestUserVisitDimWarInfo(m_userInfo->Guid());
        return;
    case EToggleType::GUILD: ShowGuildContents(); return;
    default: return;
    }
}

void UIPopupOtherUserInfo::ShowInfoContents()
{
    if (!m_userInfo)
        return;
    const int past = int((ServerClock::currentServerTime - m_userInfo->lastLoginDate()).totalSeconds());
    AddRow(m_contentInfoItem, m_contentInfoItemList, StringData::GetLocalizedString("STRING_CODE_USER_INFO_LAST_LOGIN"),
           StringData::FormatTimePast(past));
    // A negative floor means that there is none to show; floor 0 still gets its row.
    if (m_iLastFloor >= 0)
        AddRow(m_contentInfoItem, m_contentInfoItemList,
               StringData::GetLocalizedString("STRING_CODE_USER_INFO_TOWER_LAST_FLOOR"), ToText(m_iLastFloor));
}

void UIPopupOtherUserInfo::ShowGuildContents()
{
    if (!m_userInfo)
        return;
    // The first showing sends the request and draws no rows. The flag must be cleared here,
    // because SetOtherUserGuildInfo comes back through RefreshContents, and with the flag still
    // set it would send again instead of drawing.
    if (isRequriedVisitGuildInfo) {
        OrvexRPGNetwork::Instance()->SEND_P_USER_VISIT_GUILD_INFO(m_userInfo->Guid());
        isRequriedVisitGuildInfo = false;
        return;
    }
    if (const auto member = Cast<GuildMember>(m_userInfo))
        AddRow(m_contentGuildItem, m_contentGuildItemList,
               StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER_JOIN_DATE"),
               member->dateJoin().ToString("yyyy-MM-dd"));
    for (const EGuildMemberStatisticsAction action : {GMSA_ATTEND, GMSA_EXCHANGE_GIVE, GMSA_BUFF_BUY, GMSA_RAID_TRY}) {
        // The value reads this week's count over the total: a weekCount of 3 and a totalCount of
        // 20 give "3/20". An action without statistics, or a draw before the answer is in, shows
        // "0/0".
        std::string value = "0/0";
        if (m_visitGuildInfo.statistics && m_visitGuildInfo.statistics->ContainsKey(action)) {
            const GuildMemeberStatistics& statistics = (*m_visitGuildInfo.statistics)[action];
            value = Format("{0}/{1}", statistics.weekCount, statistics.totalCount);
        }
        AddRow(m_contentGuildItem, m_contentGuildItemList, dicGuildMemeberStatisticsActionStringCode.Get(action),
               value);
    }
}

void UIPopupOtherUserInfo::SetOtherUserGuildInfo(
    int iCurrWeekNo, const Dictionary<EGuildMemberStatisticsAction, GuildMemeberStatistics>& statistics)
{
    // Stored before the refresh, since ShowGuildContents reads the statistics from
    // m_visitGuildInfo.
    m_visitGuildInfo.currWeekNo = iCurrWeekNo;
    m_visitGuildInfo.statistics = statistics;
    RefreshContents(EToggleType::GUILD);
}

void UIPopupOtherUserInfo::OnClickAskFriend()
{
    if (!m_userInfo)
        return;
    // The grey cover reflects the last refresh, so the friend list is asked again at the click.
    if (UserManager::GetFriend(m_userInfo->Guid())) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_ASK_FRIEND_ALREADY_FRIEND");
        return;
    }
    // The id is copied because m_userInfo can be replaced while the question is open; Yes must act
    // on the player who was named. This callback uses nothing of the popup, so it is not tied to
    // it.
    const int64_t guid = m_userInfo->Guid();
    // Player names are escaped so that markup characters in them appear as plain text.
    Ask(StringData::FormatLocalizedString("STRING_CODE_ASK_FRIEND_REQUEST", RichText::Escape(m_userInfo->name())),
        {Forever, [guid] { OrvexRPGNetwork::Instance()->SEND_P_FRIEND_INVITE_REQ(UserManager::UserNo(), guid); }});
}

void UIPopupOtherUserInfo::OnClickInviteGuild()
{
    if (!m_userInfo)
        return;
    const int64_t guid = m_userInfo->Guid();
    Ask(StringData::FormatLocalizedString("STRING_CODE_INVITE_GUILD_REQUEST", RichText::Escape(m_userInfo->name())),
        {Forever,
         [guid] { OrvexRPGNetwork::Instance()->SEND_P_GUILD_INVITE_REQ(UserManager::UserNo(), guid, MyGuildGuid()); }});
}

void UIPopupOtherUserInfo::OnClickDelegateMaster()
{
    if (!m_userInfo)
        return;
    const int64_t guid = m_userInfo->Guid();
    Ask(StringData::FormatLocalizedString("STRING_CODE_GUILD_MASTER_GIVE", RichText::Escape(m_userInfo->name())),
        {this, [this, guid] {
             // Set on Yes and not at the click: opening the question can take the focus away, and
             // OnUnfocused clears the flag. Since it changes a member of the popup, this callback
             // is bound to it instead of Forever.
             m_bWaitingGradeReply = true;
             OrvexRPGNetwork::Instance()->SEND_P_GUILD_MASTER_GIVE_REQ(UserManager::UserNo(), guid, MyGuildGuid());
         }});
}

void UIPopupOtherUserInfo::OnClickGuildKickOut()
{
    if (!m_userInfo)
        return;
    const int64_t guid = m_userInfo->Guid();
    // Expelling someone and leaving the guild oneself share one request; this flag tells them
    // apart.
    const bool isKick = guid != UserManager::UserNo();
    Ask(StringData::FormatLocalizedString("STRING_CODE_GUILD_KICK_OUT", RichText::Escape(m_userInfo->name())),
        {Forever, [guid, isKick] {
             OrvexRPGNetwork::Instance()->SEND_P_GUILD_LEAVE_REQ(UserManager::UserNo(), guid, MyGuildGuid(), isKick);
         }});
}

void UIPopupOtherUserInfo::OnDropDownValueChanged(int index)
{
    if (!m_userInfo)
        return;
    eNewGuildGrade = GradeName(index);
    // Choosing the current grade again, or RebuildGradeDropdown setting it, ends here without a
    // question.
    if (eNewGuildGrade == eCurGuildGrade)
        return;
    const int64_t guid = m_userInfo->Guid();
    // Copied because eNewGuildGrade changes with the next selection, while Yes must send the grade
    // that the question named.
    const EGuildMemberGrade grade = eNewGuildGrade;
    const std::string text = StringData::FormatLocalizedString(
        "STRING_CODE_CHANGE_GUILD_GRADE", RichText::Escape(m_userInfo->name()),
        StringData::GetTextGuildMemberGrade(eCurGuildGrade), StringData::GetTextGuildMemberGrade(grade));
    Ask(text, {this, [this, guid, grade] {
                   m_bWaitingGradeReply = true;
                   OrvexRPGNetwork::Instance()->SEND_P_GUILD_CHANGE_GRADE_REQ(UserManager::UserNo(), guid,
                                                                              MyGuildGuid(), grade);
               }});
}

void UIPopupOtherUserInfo::OnClickVisitUser()
{
    if (!m_userInfo)
        return;
    // Stored before the request goes out, so the level and name are in place by the time the visit
    // is answered.
    UserManager::SetVisitOtherUserInfo(m_userInfo->userLevel(), m_userInfo->name());
    OrvexRPGNetwork::Instance()->SEND_P_USER_VISIT(m_userInfo->Guid());
}

void UIPopupOtherUserInfo::OnGuildInvite(int64_t)
{
    // CanInviteGuild asks GuildManager who has been invited already, so a redraw is enough and the
    // id is not needed.
    RefreshButtons();
}

void UIPopupOtherUserInfo::OnFriendsUpdate()
{
    RefreshButtons();
}

void UIPopupOtherUserInfo::OnGuildMemeberLeave(int64_t)
{
    if (!m_userInfo)
        return;
    GlobalTopUI::OpenOkPopUp(PopupText::Finished(
        StringData::FormatLocalizedString("STRING_CODE_GUILD_KICK_OUT_SUCCESS", RichText::Escape(m_userInfo->name()))));
    OnClickClose();
}

void UIPopupOtherUserInfo::OnGuildMemeberChangeGrade(const Dictionary<int64_t, Ref<GuildMember>>& members)
{
    // If the list does not hold this user, the flag is left as it is and keeps waiting for a later
    // update.
    const Ref<GuildMember> member = m_userInfo ? members.Get(m_userInfo->Guid()) : nullptr;
    // Any update of the member list came here and claimed a grade change; only a change that this popup asked for
    // is reported, and every other update only refreshes.
    if (member && std::exchange(m_bWaitingGradeReply, false)) {
        // eCurGuildGrade still holds the grade from before the request, because the redraw at the
        // end is what renews it. An equal grade therefore means that nothing changed; after
        // handing over the lead, the new grade differs and counts as success.
        if (member->GuildMemberGrade() == eCurGuildGrade) {
            GlobalTopUI::OpenOkPopUp("STRING_CODE_CHANGE_GUILD_GRADE_FAILED");
            // Returns the dropdown to the grade that still holds, without raising
            // OnDropDownValueChanged.
            if (m_dropdownChangeGuildGrade)
                m_dropdownChangeGuildGrade->SetWithoutNotify(IndexOfGrade(eCurGuildGrade));
        } else {
            GlobalTopUI::OpenOkPopUp(PopupText::Finished(StringData::FormatLocalizedString(
                "STRING_CODE_CHANGE_GUILD_GRADE_SUCCESS", RichText::Escape(member->name()),
                StringData::GetTextGuildMemberGrade(member->GuildMemberGrade()))));
        }
    }
    // Comes after the comparison and before the redraw, which reads the new grade from this
    // object. A user who was opened as a friend becomes a GuildMember here, and the guild tab
    // appears.
    if (member)
        m_userInfo = member;
    RefreshAll();
}

} // namespace orvex
