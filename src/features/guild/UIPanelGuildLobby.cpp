/*
 * Runs the guild's main screen: its tabs, the master and his impeachment, attendance and the raid
 * ranking. OnStart subscribes to GuildManager and fills the panel from what the manager already
 * holds, and OnDestroy undoes the subscriptions; InitGuildLobby brings a kept window up to date at
 * each open. Between events, OnUpdate runs three countdowns that rewrite their texts only when the
 * whole second changes. The flags for the block, the day's attendance and the running vote carry
 * state between event handlers, countdowns and buttons. The vote and attendance buttons only send
 * requests, and the panel changes when the manager reports back.
 */
#include "features/guild/UIPanelGuildLobby.h"

#include "features/guild/activities/UIPanelGuildQuest.h"
#include "features/guild/activities/UIPopupGuildAttendInfo.h"
#include "features/guild/activities/UIPopupGuildReward.h"
#include "features/guild/members/UIPanelGuildMember.h"
#include "features/guild/members/UIPopupGuildCreate.h"
#include "features/guild/members/UIPopupGuildRequestList.h"
#include "features/guild/raid/UIGuildRaidRankItem.h"
#include "foundation/DefineData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

#include <cmath>
#include <limits>

namespace orvex {

REFLECT(UIPanelWithGuildCoin, UIFocusWindow) {}

REFLECT(UIPanelGuildLobby::EditGuildInfoButtonUI)
{
    FIELDS(button, objDisable);
}

REFLECT(UIPanelGuildLobby::ImpeachMasterVoteDoneUI)
{
    FIELDS(objRoot, objCheck);
}

REFLECT(UIPanelGuildLobby::ImpeachMasterUI)
{
    FIELDS(objBtnImpeachReq, objVoteProgress, voteDoneYes, voteDoneNo, objVoteNotice, txtVoteRemainTime);
    FIELDS(txtDescImmediately, txtDescTimeDone);
}

REFLECT(UIPanelGuildLobby, UIPanelWithGuildCoin)
{
    FIELDS(m_uiEditGuildListButton, m_uiEditSymbolButton, m_uiEditInfoButton, m_impeachMaster, m_txtMasterName);
    FIELDS(m_txtMasterDate, m_txtGuildDate, m_txtGuildRaidTopScore, m_txtAttendanceToday, m_txtAttendanceYesterday);
    FIELDS(m_objAttendanceLock, m_txtAttendanceInitTime, m_sliderAttendanceInitTime, m_arrObjBlockContents);
    FIELDS(m_arrTxtBlockRemainTime, m_ObjNewContents, m_arrToggle, m_arrToggleContents, m_arrToggleText);
    FIELDS(m_rankGridRoot, m_rankScrollRect, m_btnRequestList, m_myGuildRankItem, m_guildRaidContents);
    METHODS(OnToggleValueChange_Info, OnToggleValueChange_Member, OnToggleValueChange_Trade, OnToggleValueChange_Raid,
            OnToggleValueChange_Quest, OnToggleValueChange_Buff);
    METHODS(OnClickEditGuildList, OnClickEditSymbol, OnClickEditGuildInfo, OnClickGuildRequestList);
    METHODS(OnClickImpeachMasterReq, OnClickImpeachMasterYes, OnClickImpeachMasterNo, OnClickShop, OnClickAttendance);
    METHODS(OnClickAttendanceHelp, OnClickReward);
}

namespace {

using enum EGuildMemberGrade;
using EToggleType = UIPanelGuildLobby::EToggleType;

constexpr auto PanelTitle = "길드 로비";
constexpr auto ShortDatePattern = "yyyy-MM-dd";
/// Shown while the player's own record, and so the end of his first day, is not known.
constexpr auto UnknownTime = "--:--:--";

// True once the manager exists, which does not say that the player belongs to a guild;
// isJoinedGuild() answers that. SetMyGuildRankItem and IsPossibleManagedGuild do not ask it and
// leave that to their callers.
bool HasGuild()
{
    return GuildManager::IsInstantiated();
}

Handle<GuildManager> Guild()
{
    return GuildManager::Instance();
}

std::string TimeCount(int seconds)
{
    return StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS);
}

// Rounds to the nearest whole percent for display: 0.666 reads 67, where a plain cast would give
// 66. The member counts shown with it are worked out from the unrounded ratio.
int PercentOf(float ratio)
{
    return Math::RoundToInt(ratio * 100);
}

} // namespace

// bDisable counts only for a button that shows: it stays visible, but cannot be pressed and has
// objDisable turned on. Hiding a button leaves its interactable state as it was, and the next call
// that shows it writes that state anew.
void UIPanelGuildLobby::EditGuildInfoButtonUI::SetActive(bool bActive, bool bDisable) const
{
    if (!button)
        return;
    button->SetActive(bActive);
    if (!bActive)
        return;
    button->interactable(!bDisable);
    SetActiveEx(objDisable, bDisable);
}

// Asks the manager at each call and keeps nothing, so a changed grade counts from the next focus
// on.
bool UIPanelGuildLobby::IsPossibleManagedGuild()
{
    const EGuildMemberGrade grade = Guild()->GetMyGuildGrade();
    return grade == GUILD_MASTER || grade == GUILD_SUB_MASTER;
}

// Whole seconds left, rounded up so that a count does not read 0 before its moment: 0.2 seconds
// left gives 1, and a date that is now or past gives 0.
int UIPanelGuildLobby::SecondsUntil(DateTime date)
{
    // The open date of a player whose record is missing is the largest date of all, whose distance in seconds is
    // far beyond 32 bits.
    const double seconds = std::ceil((date - ServerClock::currentServerTime).totalSeconds());
    if (seconds <= 0)
        return 0;
    // The largest int is exact as a double, so this test catches each value that the cast could
    // not hold: 3,000,000,000 seconds come out as 2,147,483,647.
    return seconds >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(seconds);
}

// ---- Lifetime ----

void UIPanelGuildLobby::OnStart()
{
    UIPanelWithGuildCoin::OnStart();
    if (HasGuild()) {
        const auto guild = Guild();
        // Remembered so that OnDestroy removes the handlers only where they were added.
        m_bSubscribed = true;
        guild->onGuildMembers.Add(this, &UIPanelGuildLobby::OnChangedGuildMember);
        // Draws the members already held without waiting for a change, and takes from them the
        // block date that OnUpdate counts towards.
        OnChangedGuildMember(guild->guildMembers());
        guild->onGuildMasterImpeachVoteStart.Add(this, &UIPanelGuildLobby::OnGuildMasterImpeachVoteStart);
        guild->onGuildMasterImpeachMyVote.Add(this, &UIPanelGuildLobby::OnGuildMasterImpeachMyVote);
        guild->todayAttendanceCount().AddObserver({this, &UIPanelGuildLobby::OnChangedAttendanceToday}, true);
        guild->yesterdayAttendanceCount().AddObserver({this, &UIPanelGuildLobby::OnChangedAttendanceYesterday}, true);
        guild->onGuildRaidTopRank.Add(this, &UIPanelGuildLobby::_OnChangedRaidTopRank);
        // Applied at once: the opener's request for the ranking can be answered before this first frame, and the
        // ranking then stayed empty until the next open.
        _OnChangedRaidTopRank();
        // Called at once, or the best score of a guild that was known before the first show would read 0.
        guild->RaidTopScore().AddObserver({this, &UIPanelGuildLobby::OnChangedRaidTopScore}, true);
        guild->onGuildQuestUpdate.Add(this, &UIPanelGuildLobby::RefreshGuildQuestNew);
    }
    if (GuildManager::isJoinedGuild())
        HubServices::SetTutorialLobby(TUTORIAL_KIND::GUILD_JOIN);
}

// Mirrors OnStart: a handler added there must be removed here too, or the manager, which can
// outlive the panel, would keep a binding to it. The manager is asked for again because it can
// also be the first to go.
void UIPanelGuildLobby::OnDestroy()
{
    if (m_bSubscribed && HasGuild()) {
        const auto guild = Guild();
        guild->onGuildMembers.Remove(this, &UIPanelGuildLobby::OnChangedGuildMember);
        guild->onGuildMasterImpeachVoteStart.Remove(this, &UIPanelGuildLobby::OnGuildMasterImpeachVoteStart);
        guild->onGuildMasterImpeachMyVote.Remove(this, &UIPanelGuildLobby::OnGuildMasterImpeachMyVote);
        guild->todayAttendanceCount().DelObserver({this, &UIPanelGuildLobby::OnChangedAttendanceToday});
        guild->yesterdayAttendanceCount().DelObserver({this, &UIPanelGuildLobby::OnChangedAttendanceYesterday});
        guild->onGuildRaidTopRank.Remove(this, &UIPanelGuildLobby::_OnChangedRaidTopRank);
        guild->RaidTopScore().DelObserver({this, &UIPanelGuildLobby::OnChangedRaidTopScore});
        guild->onGuildQuestUpdate.Remove(this, &UIPanelGuildLobby::RefreshGuildQuestNew);
    }
    UIPanelWithGuildCoin::OnDestroy();
}

void UIPanelGuildLobby::InitGuildLobby()
{
    RefreshGuildMemeberCount();
    // Mended: the window is kept, and a guild founded after leaving another showed the old guild's founding date and
    // master date, written at the first show only; they are written at each open.
    if (HasGuild()) {
        OnChangedGuildMember(Guild()->guildMembers());
        SetTextEx(m_txtGuildDate, Guild()->GuildCreatedTime().ToString(ShortDatePattern));
    }
    SetToggleOn(EToggleType::INFO, true);
    // Called directly as well, so that the content and the request for a fresh ranking do not hang
    // on whether a toggle that was on already reports a change.
    OnToggleValueChange_Info(true);
    RefreshGuildQuestNew();
}

void UIPanelGuildLobby::OnFocused()
{
    UIPanelWithGuildCoin::OnFocused();
    if (HasGuild()) {
        const bool canManage = IsPossibleManagedGuild();
        // The two buttons exclude each other: a player who cannot manage the guild gets the one to
        // the guild list, and one who can gets the one to the join requests.
        m_uiEditGuildListButton.SetActive(!canManage, false);
        SetActiveEx(m_btnRequestList, canManage);
    }
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelGuildLobby::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPanelWithGuildCoin::OnUnfocused(gotFocusWindow);
}

// ---- Members and the master ----

void UIPanelGuildLobby::RefreshGuildMemeberCount()
{
    const Handle<Label> caption = m_arrToggleText.Get(int(EToggleType::MEMBER));
    if (!caption || !HasGuild())
        return;
    caption->text(Format("{0} <size=16>{1}/{2}</size>", StringData::GetLocalizedString("STRING_CODE_GUILD_MEMBER"),
                         Guild()->guildMembers().Count(), GuildManager::MAX_GUILD_MEMBER_COUNT));
}

// Redraws what hangs on the member list: the master's name, the player's rights, the new member's
// block and the count. It runs at the start, at each InitGuildLobby and at each change, so it must
// bear being repeated with the same list.
void UIPanelGuildLobby::OnChangedGuildMember(const GuildManager::Members& dicMembers)
{
    if (!HasGuild())
        return;
    Ref<GuildMember> master = GuildManager::GetGuildMaster(dicMembers);
    const int64_t me = UserManager::UserNo();
    // A player who is the master shares the master's record. Anyone else is looked up by number,
    // and if he is not in the list, the block date and the overlays stay as they were.
    const Ref<GuildMember> playerInfo = master && master->Guid() == me ? master : dicMembers.Get(me);
    ApplyGuildMasterInfo(master, playerInfo);
    if (playerInfo) {
        m_dateOpenContents = playerInfo->dateOpenContents();
        // Set before the two calls below, as the quest mark reads it. UpdateBlockContents compares
        // with it too, so it acts only when the block really ends and not on the first frame after
        // this.
        m_bBlockContents = GuildManager::IsBlockContents(m_dateOpenContents);
        ShowBlockOverlays(m_bBlockContents);
        RefreshGuildQuestNew();
    }
    RefreshGuildMemeberCount();
}

// A missing master clears the name and a missing manager the date, while a missing player leaves
// the buttons as they were.
void UIPanelGuildLobby::ApplyGuildMasterInfo(const Ref<GuildMember>& master, const Ref<GuildMember>& playerInfo)
{
    if (m_txtMasterName)
        m_txtMasterName->playerName(master ? master->name() : "");
    SetTextEx(m_txtMasterDate, HasGuild() ? Guild()->MasterChangedTime().ToString(ShortDatePattern) : "");
    if (playerInfo)
        ApplyPlayerGrade(playerInfo->GuildMemberGrade());
}

// Works out what the player may do from his grade, the master's absence and a running vote. The
// vote flag is read anew from the manager here, so a vote that has begun or ended since is picked
// up.
void UIPanelGuildLobby::ApplyPlayerGrade(EGuildMemberGrade eGrade)
{
    m_bMasterImpeachVoteProgress = HasGuild() && Guild()->isMasterImpeachVote();
    // A master who cannot be found counts as absent. One who can must be away for longer than the
    // bound: a last login exactly MasterAbsentSeconds ago gives false, and one second more gives
    // true.
    bool absent = true;
    if (const auto master = HasGuild() ? Guild()->GetGuildMaster() : nullptr)
        absent = (ServerClock::currentServerTime - master->lastLoginDate()).totalSeconds() > MasterAbsentSeconds;

    bool offerImpeachment = false;
    // The master is not offered his own impeachment, so offerImpeachment stays false in this
    // branch. During a vote his edit buttons stay in view but are disabled.
    if (eGrade == GUILD_MASTER) {
        m_uiEditSymbolButton.SetActive(true, m_bMasterImpeachVoteProgress);
        m_uiEditInfoButton.SetActive(true, m_bMasterImpeachVoteProgress);
    } else {
        const bool isSubMaster = eGrade == GUILD_SUB_MASTER;
        m_uiEditSymbolButton.SetActive(isSubMaster, m_bMasterImpeachVoteProgress);
        m_uiEditInfoButton.SetActive(isSubMaster, m_bMasterImpeachVoteProgress);
        // Sub-masters and plain members are offered the request alike, but not during a vote, when
        // the vote's own nodes show instead.
        offerImpeachment = absent && !m_bMasterImpeachVoteProgress;
    }
    RefreshMasterImpeach(offerImpeachment);
}

// ---- Impeachment ----

void UIPanelGuildLobby::RefreshMasterImpeach(bool bMasterImpeachEnableReq)
{
    SetActiveEx(m_impeachMaster.objBtnImpeachReq, bMasterImpeachEnableReq);
    // Forgets the second last shown, so that the next UpdateImpeachCountDown writes its texts
    // again even if the second is the same.
    m_iMasterImpeachVoteRemainSeconds = -1;
    SetActiveEx(m_impeachMaster.objVoteProgress, m_bMasterImpeachVoteProgress);
    SetActiveEx(m_impeachMaster.objVoteNotice, m_bMasterImpeachVoteProgress);
    if (!m_bMasterImpeachVoteProgress || !HasGuild())
        return;
    // Both roots appear once the player has voted, and the check goes to his choice: after
    // EV_AGREE the yes side is checked and the no side is not.
    const EVote myVote = Guild()->masterImpeachMyVote();
    SetActiveEx(m_impeachMaster.voteDoneYes.objRoot, myVote != EVote::EV_NONE);
    SetActiveEx(m_impeachMaster.voteDoneYes.objCheck, myVote == EVote::EV_AGREE);
    SetActiveEx(m_impeachMaster.voteDoneNo.objRoot, myVote != EVote::EV_NONE);
    SetActiveEx(m_impeachMaster.voteDoneNo.objCheck, myVote == EVote::EV_DISAGREE);
}

// The flag comes first, because RefreshMasterImpeach shows the vote's nodes by it; false takes the
// request button away while the vote runs.
void UIPanelGuildLobby::OnGuildMasterImpeachVoteStart()
{
    m_bMasterImpeachVoteProgress = true;
    RefreshMasterImpeach(false);
}

// Serves both a vote that was cast and the end of the whole vote. While voting goes on, only the
// impeachment part is redrawn; at the end, the outcome is told by comparing the two masters.
void UIPanelGuildLobby::OnGuildMasterImpeachMyVote(bool bVoteEnd, const Ref<GuildMember>& myInfo,
                                                   const Ref<GuildMember>& masterOld, const Ref<GuildMember>& masterNew)
{
    if (!bVoteEnd)
        return RefreshMasterImpeach(false);
    // No new master, or the same one, means that the master stays: the rights are worked out again
    // and no popup opens. Without his own record the player is treated as a plain member, who gets
    // no edit buttons.
    if (!masterNew || (masterOld && masterOld->Guid() == masterNew->Guid()))
        return ApplyPlayerGrade(myInfo ? myInfo->GuildMemberGrade() : GUILD_MEMBER);
    ApplyGuildMasterInfo(masterNew, myInfo);
    GlobalTopUI::OpenOkPopUp("STRING_CODE_GUILD_MASTER_IMPEACH_DONE_IMM");
}

// Returns early while the second is unchanged, so the ratios and the three texts are worked out
// when the count moves and not at each frame.
void UIPanelGuildLobby::UpdateImpeachCountDown()
{
    if (!m_bMasterImpeachVoteProgress || !HasGuild())
        return;
    const auto guild = Guild();
    const int secs = guild->GetMasterImpeachVoteRemainScecond();
    if (secs == m_iMasterImpeachVoteRemainSeconds)
        return;
    m_iMasterImpeachVoteRemainSeconds = secs;
    if (secs < 1) {
        // Cleared before the refresh, which hides the vote's nodes by it. It also makes the next
        // frames return at the top, where they would otherwise end the same vote again.
        m_bMasterImpeachVoteProgress = false;
        RefreshMasterImpeach(false);
        guild->SetGuildMasterImpeachVoteEnd();
        return;
    }
    SetTextEx(m_impeachMaster.txtVoteRemainTime,
              Format("({0})", StringData::FormatLocalizedString("STRING_CODE_GUILD_N_REMAIN", TimeCount(secs))));
    const float agree = DefineData<float>::GetValue("GUILD_MASTER_IMPEACH_AGREE_MIN_RATIO");
    const float disagree = DefineData<float>::GetValue("GUILD_MASTER_IMPEACH_DISAGREE_MAX_RATIO");
    SetTextEx(m_impeachMaster.txtDescImmediately,
              StringData::FormatLocalizedString("STRING_CODE_GUILD_MASTER_IMPEACH_DESC_IMM", PercentOf(agree),
                                                guild->GetGuildMemberCountByRatio(agree)));
    SetTextEx(m_impeachMaster.txtDescTimeDone,
              StringData::FormatLocalizedString("STRING_CODE_GUILD_MASTER_IMPEACH_DESC_TIMEDONE", PercentOf(disagree),
                                                guild->GetGuildMemberCountByRatio(disagree)));
}

// ---- Every frame ----

void UIPanelGuildLobby::OnUpdate()
{
    // The block goes first: UpdateAttendanceCountDown shows the seconds that UpdateBlockContents
    // has just stored in m_iLastBlockRemainTime, and it reads the flag that is kept there.
    UpdateBlockContents();
    UpdateAttendanceCountDown();
    UpdateImpeachCountDown();
}

void UIPanelGuildLobby::ShowBlockOverlays(bool bBlock)
{
    for (const auto& overlay : m_arrObjBlockContents)
        SetActiveEx(overlay, bBlock);
}

// Counts down to m_dateOpenContents and notices when the block ends. The overlays and the quest
// mark are touched only when the flag flips, as neither depends on the seconds.
void UIPanelGuildLobby::UpdateBlockContents()
{
    const bool isBlock = GuildManager::IsBlockContents(m_dateOpenContents);
    if (isBlock) {
        const int remaining = SecondsUntil(m_dateOpenContents);
        if (remaining != m_iLastBlockRemainTime) {
            m_iLastBlockRemainTime = remaining;
            const std::string shown = m_dateOpenContents == DateTime::MaxValue ? UnknownTime : TimeCount(remaining);
            for (const auto& text : m_arrTxtBlockRemainTime)
                SetTextEx(text, shown);
        }
    }
    if (isBlock != m_bBlockContents) {
        m_bBlockContents = isBlock;
        ShowBlockOverlays(isBlock);
        RefreshGuildQuestNew();
    }
}

// One text and one slider serve three cases. After today's attendance they show the seconds left
// in the server's day; during a new member's block, the seconds left of that; otherwise 0, as the
// player can attend now.
void UIPanelGuildLobby::UpdateAttendanceCountDown()
{
    int secs = 0;
    if (m_bAttendanceToday) {
        const float left = OrvexRPGNetwork::currentServerRemainSecondsToday();
        secs = Math::CeilToInt(left);
        // The seconds left in the day start again at midnight rather than fall below 0, so the day never rolled;
        // it rolls when the player's attendance is no longer today's.
        if (left < 0 || (HasGuild() && !Guild()->IsAttendanceToday())) {
            // The manager refreshes its counts before the flag is read again. If the attendance
            // has lapsed, the last line of this method lifts the lock in this same frame, unless
            // the block still holds it.
            if (HasGuild())
                Guild()->RefreshAttendanceCount();
            m_bAttendanceToday = HasGuild() && Guild()->IsAttendanceToday();
            secs = 0;
        }
    } else if (m_bBlockContents) {
        secs = m_iLastBlockRemainTime;
    }
    if (secs != m_iLastAttendanceRemainSeconds) {
        m_iLastAttendanceRemainSeconds = secs;
        SetTextEx(m_txtAttendanceInitTime,
                  m_dateOpenContents == DateTime::MaxValue && !m_bAttendanceToday && m_bBlockContents
                      ? UnknownTime
                      : TimeCount(secs));
        // The slider fills as the time runs out: with a quarter of SecondsPerDay left it stands at
        // 0.75, and with nothing left at 1.
        if (m_sliderAttendanceInitTime)
            m_sliderAttendanceInitTime->value(1 - float(secs) / SecondsPerDay);
    }
    // The same two conditions make OnClickAttendance do nothing, so the lock shows just when a
    // press would be ignored.
    SetActiveEx(m_objAttendanceLock, m_bAttendanceToday || m_bBlockContents);
}

// ---- Attendance, ranking and the quest mark ----

void UIPanelGuildLobby::OnChangedAttendanceToday(ObInt& count)
{
    SetTextEx(m_txtAttendanceToday, Format("{0}", count.Value()));
    // The count alone does not tell whether the player himself has attended, so the manager is
    // asked. Setting the flag here is what starts the attendance countdown.
    m_bAttendanceToday = HasGuild() && Guild()->IsAttendanceToday();
}

void UIPanelGuildLobby::OnChangedAttendanceYesterday(ObInt& count)
{
    SetTextEx(m_txtAttendanceYesterday, Format("{0}", count.Value()));
}

void UIPanelGuildLobby::OnChangedRaidTopScore(ObInt& score)
{
    // Grouped as the ranking lines below it are, where "1200" stood above the guild's own line of "1,200".
    SetTextEx(m_txtGuildRaidTopScore, StringData::FormatNumberWithCommaString(score.Value()));
}

// Draws the ranking from the answer that the manager keeps. It can therefore run before any answer
// has come, when it changes nothing, and again for the same answer, as the list is emptied before
// it is filled.
void UIPanelGuildLobby::_OnChangedRaidTopRank()
{
    if (!HasGuild())
        return;
    const auto guild = Guild();
    const auto& ack = guild->RaidTopRankAck();
    if (!ack)
        return;
    // Stored before SetMyGuildRankItem, which reads the rank and the score back from the manager.
    // An answer that lacks either one leaves both as they were.
    if (ack->HasRank() && ack->HasScore())
        guild->SetRaidRankInfo(ack->Rank(), ack->Score());
    SetMyGuildRankItem();
    // Both values live in the manager, so what an earlier fill left in them would carry over into
    // this one. They are put back after the guild's own line and before the first line of the
    // list.
    guild->PrevRaidRankScore = 0;
    guild->RaidRankSameCount = 1;
    if (m_rankGridRoot) {
        m_rankGridRoot->ClearItems();
        const auto& ranks = ack->RankListList();
        // The number handed to a line counts from 1: the entry at index 0 gets 1.
        for (int index = 0; index < ranks.Count(); ++index) {
            if (const auto line = m_rankGridRoot->CreateItem<UIGuildRaidRankItem>())
                line->InitListItem(index + 1, ranks[index]);
        }
    }
    StartRoutine(CoScrollRankToTop());
}

// Builds an entry for the player's own guild from what the manager holds, so that the same
// InitListItem draws it as draws the list, even where the guild is not among the entries of the
// answer.
void UIPanelGuildLobby::SetMyGuildRankItem()
{
    if (!m_myGuildRankItem)
        return;
    const auto guild = Guild();
    const auto own = S_GUILD_RAID_RANK::CreateBuilder()
                         .SetGuid(GuildManager::GuildGuid)
                         .SetName(guild->GuildName())
                         .SetRank(guild->RaidRank())
                         .SetScore(guild->RaidScore())
                         .SetSymbol(guild->GuildSymbol())
                         .Build();
    m_myGuildRankItem->InitListItem(guild->RaidRank(), own, false);
}

// Waits for the end of the frame in which the lines were made, so that the position is set on the
// filled list; 1 is the top.
Routine UIPanelGuildLobby::CoScrollRankToTop()
{
    co_await EndOfFrame();
    if (m_rankScrollRect)
        m_rankScrollRect->verticalPosition(1);
}

// Marks the quest tab when there is something to do in it, and only during PLAYINGTERM. With a
// quest in hand that means a completed one; with none, it means that the player has not reached
// his point limit.
void UIPanelGuildLobby::RefreshGuildQuestNew()
{
    if (!HasGuild() || !m_ObjNewContents)
        return;
    // A new member's quest tab is covered until the block ends, and a mark on it called to what could not be done.
    if (m_bBlockContents) {
        m_ObjNewContents->SetActive(false);
        return;
    }
    const auto guild = Guild();
    const bool isPlaying = guild->m_ePlayingStatus == GuildManager::PlayingStatus::PLAYINGTERM;
    if (guild->m_currQuestInfo) {
        m_ObjNewContents->SetActive(isPlaying && guild->m_currQuestInfo->isComplete());
        return;
    }
    // Reaching the limit is enough: with a limit of 100, 100 points hide the mark, and 99 show it
    // during the term. A player without a record counts as below the limit.
    const auto mine = guild->GetQuestMemberMine();
    if (mine && mine->iPoint >= guild->m_iLimitGainPoint)
        m_ObjNewContents->SetActive(false);
    else
        m_ObjNewContents->SetActive(isPlaying);
}

// ---- Tabs ----

void UIPanelGuildLobby::EnableToggleContent(EToggleType eType)
{
    for (const auto& content : m_arrToggleContents)
        SetActiveEx(content, false);
    const Handle<Node> content = m_arrToggleContents.Get(int(eType));
    if (!content)
        return;
    content->SetActive(true);
    if (content->childCount() > 0)
        content->GetChild(0)->SetActive(true);
}

// The tab handlers act for the toggle that goes on and ignore the one that goes off, since
// EnableToggleContent hides the old content itself. The ranking asked for here is drawn by
// _OnChangedRaidTopRank.
void UIPanelGuildLobby::OnToggleValueChange_Info(bool isOn)
{
    if (!isOn)
        return;
    if (HasGuild())
        Guild()->RefreshTopRank();
    EnableToggleContent(EToggleType::INFO);
}

void UIPanelGuildLobby::OnToggleValueChange_Member(bool isOn)
{
    if (isOn)
        EnableToggleContent(EToggleType::MEMBER);
}

void UIPanelGuildLobby::OnToggleValueChange_Trade(bool isOn)
{
    // The content is the trade screen, which asks for the requests as it is shown.
    if (isOn)
        EnableToggleContent(EToggleType::TRADE);
}

void UIPanelGuildLobby::OnToggleValueChange_Raid(bool isOn)
{
    if (!isOn)
        return;
    EnableToggleContent(EToggleType::RAID);
    // Chosen after EnableToggleContent, which turns on the first child, so that MAIN has the last
    // word each time the tab is opened.
    if (m_guildRaidContents)
        m_guildRaidContents->SelectContents(UIGuildRaidContents::EGuildRaidContentsType::MAIN);
}

// Serves callers that do not hold the lobby. It gives null unless the window is found, shows and
// has its raid contents, and it does not switch to the raid tab itself.
Handle<Node> UIPanelGuildLobby::SelectGuildRaidContent(UIGuildRaidContents::EGuildRaidContentsType eType)
{
    const auto lobby = UIWindowManager::Find<UIPanelGuildLobby>(WindowNames::GUILD_LOBBY_WINDOW_NAME);
    if (!lobby || !lobby->activeInHierarchy() || !lobby->m_guildRaidContents)
        return nullptr;
    return lobby->m_guildRaidContents->SelectContents(eType);
}

void UIPanelGuildLobby::OnToggleValueChange_Quest(bool isOn)
{
    if (!isOn)
        return;
    const Handle<Node> content = m_arrToggleContents.Get(int(EToggleType::QUEST));
    // Coming from another tab, the content is still hidden here, so the search passes true to take
    // in hidden nodes. The quest panel is thus set up before it shows.
    if (const auto quest = content ? content->GetComponentInChildren<UIPanelGuildQuest>(true) : nullptr)
        quest->InitQuestInfo();
    if (HasGuild())
        Guild()->RefreshGuildQuest();
    EnableToggleContent(EToggleType::QUEST);
}

void UIPanelGuildLobby::OnToggleValueChange_Buff(bool isOn)
{
    // The content is the buff screen, which asks for the buffs as it is shown.
    if (isOn)
        EnableToggleContent(EToggleType::BUFF);
}

// Turns the tab's toggle on rather than showing the content itself, so that the tab bar and the
// content stay in step; the toggle's handler does the rest.
void UIPanelGuildLobby::OnClickMembers()
{
    SetToggleOn(EToggleType::MEMBER, true);
}

void UIPanelGuildLobby::OnClickRaid()
{
    SetToggleOn(EToggleType::RAID, true);
}

void UIPanelGuildLobby::SetToggleOn(EToggleType eToggleType, bool isOn)
{
    if (const Handle<Toggle> toggle = m_arrToggle.Get(int(eToggleType)))
        toggle->isOn(isOn);
}

// ---- Buttons ----

void UIPanelGuildLobby::OnClickEditGuildList()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::GUILD_JOIN_WINDOW_NAME);
}

// This and OnClickEditGuildInfo open the same popup class and prepare it the same way; the window
// name alone tells them apart here.
void UIPanelGuildLobby::OnClickEditSymbol()
{
    if (const auto popup = UIWindowManager::Open<UIPopupGuildCreate>(WindowNames::GUILD_SYMBOL_EDIT_WINDOW_NAME))
        popup->InitGuildEditing();
}

void UIPanelGuildLobby::OnClickEditGuildInfo()
{
    if (const auto popup = UIWindowManager::Open<UIPopupGuildCreate>(WindowNames::GUILD_CHANGE_INFO_WINDOW_NAME))
        popup->InitGuildEditing();
}

void UIPanelGuildLobby::OnClickGuildRequestList()
{
    const auto popup = UIWindowManager::Open<UIPopupGuildRequestList>(WindowNames::GUILD_REQUEST_LIST_NAME);
    if (popup && HasGuild())
        popup->InitRequestList(Guild()->waitingMembers());
}

// Sends the request and changes nothing on the panel: the vote's nodes appear with
// onGuildMasterImpeachVoteStart, and the marks of the two vote buttons below follow with
// onGuildMasterImpeachMyVote.
void UIPanelGuildLobby::OnClickImpeachMasterReq()
{
    NetworkManager::RequestGuilMasterImpeachReq();
}

void UIPanelGuildLobby::OnClickImpeachMasterYes()
{
    NetworkManager::RequestGuilMasterImpeachVote(EVote::EV_AGREE);
}

void UIPanelGuildLobby::OnClickImpeachMasterNo()
{
    NetworkManager::RequestGuilMasterImpeachVote(EVote::EV_DISAGREE);
}

// Checks the block itself, so the shop stays shut to a new member whether or not an overlay covers
// the button.
void UIPanelGuildLobby::OnClickShop()
{
    if (!m_bBlockContents)
        Places::OpenItemShop(SHOP_MODE::GUILD);
}

// The flag is not set here but in OnChangedAttendanceToday, so a request that fails leaves the
// button usable for another try.
void UIPanelGuildLobby::OnClickAttendance()
{
    if (!m_bAttendanceToday && !m_bBlockContents)
        NetworkManager::RequestGuildAttendance();
}

void UIPanelGuildLobby::OnClickAttendanceHelp()
{
    if (const auto popup = UIWindowManager::Open<UIPopupGuildAttendInfo>(WindowNames::GUILD_ATTEND_INFO_WINDOW_NAME))
        popup->InitAttendInfo();
}

void UIPanelGuildLobby::OnClickReward()
{
    if (const auto popup = UIWindowManager::Open<UIPopupGuildReward>(WindowNames::GUILD_QUEST_REWARD))
        popup->InitGuildQuestRewardInfo();
}

} // namespace orvex
