/*
 * Runs the window in which a player looks for a guild, with its sections for searching, for
 * applications and for invitations. The window itself switches the sections on and off, keeps the
 * tab texts current and opens the founding popup. The sections draw their rows from the lists in
 * GuildManager, which they follow only while enabled, and read the current list on being enabled
 * to catch up. Requests go out through GuildManager, and results come back through its events, so
 * no method here waits for a reply.
 */
#include "features/guild/members/UIPanelGuildJoin.h"

#include "features/guild/members/UIPanelGuildJoinItem.h"
#include "features/guild/members/UIPopupGuildCreate.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "startup/popups/TypedText.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIPriceListData.h"

#include <algorithm>

namespace orvex {

REFLECT(UIPanelGuildJoin, UIFocusWindow)
{
    FIELDS(m_objSearch, m_objJoinRequest, m_objJoinInvited, m_objGuildMakeBtn, m_txtRequestCount, m_txtInvitedCount);
    FIELDS(m_priceGuildCreate);
    METHODS(OnClickSearchList, OnClickRequestList, OnClickInvitedList, OnClickCreateGuild);
}

REFLECT(UIGuildSearch, Component)
{
    FIELDS(m_gridGuilds, m_txtJoinType, m_txtMinMemberCount, m_txtMaxMemberCount, m_txtCountry, m_inputName);
    FIELDS(m_btnSearchCondition, m_btnSearchName);
    METHODS(OnClickPrevType, OnClickNextType, OnClickDecMinMemberCount, OnClickIncMinMemberCount);
    METHODS(OnClickDecMaxMemberCount, OnClickIncMaxMemberCount, OnClickChangeCountry, OnClickSearchCondition);
    METHODS(OnClickSearchName, OnClickSearchNameDelete);
}

REFLECT(UIGuildJoinRequest, Component)
{
    FIELDS(m_gridGuilds);
}

REFLECT(UIGuildJoinInvite, Component)
{
    FIELDS(m_gridGuilds);
}

using enum EGuildType;

namespace {

Handle<GuildManager> Guild()
{
    return GuildManager::Instance();
}

/// Search rows are filled as results; the other rows as applications or invitations.
void ListGuilds(const Handle<UIGridRoot>& grid, const GuildManager::Guilds& guilds,
                const std::function<void(UIPanelGuildJoinItem&, const S_GUILD_BASIC_INFO&)>& fill)
{
    if (!grid)
        return;
    // The list is rebuilt whole on a change, so rows of guilds that have gone do not linger.
    grid->ClearItems();
    for (const auto& [guid, guild] : guilds) {
        // A row that cannot be created is skipped and the rest are still tried.
        if (const auto row = grid->CreateItem<UIPanelGuildJoinItem>())
            fill(*row, guild);
    }
}

} // namespace

// ---- The window ----

void UIPanelGuildJoin::OnStart()
{
    UIFocusWindow::OnStart();
    const auto guild = Guild();
    // Tells OnDestroy that there are handlers to remove, as a window can be destroyed without
    // having started.
    m_bSubscribed = true;
    guild->onRequestGuilds.Add(this, &UIPanelGuildJoin::OnChangedRequestList);
    guild->onInvitedGuilds.Add(this, &UIPanelGuildJoin::OnChangedInvitedList);
    // Called by hand so that the tabs have their texts before the first change arrives.
    OnChangedRequestList(guild->requestJoinGuildList());
    OnChangedInvitedList(guild->invitedJoinGuildList());
    m_priceGuildCreate->InitPriceList(VornDefines::PRICE_LIST_ID_GUILD_CREATE, 0, 1);
}

void UIPanelGuildJoin::OnDestroy()
{
    // The manager may be gone first at shutdown, so its presence is checked before it is used.
    if (m_bSubscribed && GuildManager::IsInstantiated()) {
        Guild()->onRequestGuilds.Remove(this, &UIPanelGuildJoin::OnChangedRequestList);
        Guild()->onInvitedGuilds.Remove(this, &UIPanelGuildJoin::OnChangedInvitedList);
    }
    UIFocusWindow::OnDestroy();
}

void UIPanelGuildJoin::OnFocused()
{
    UIFocusWindow::OnFocused();
    // Checked at each focus, not once at the start, because the player may have joined or left a
    // guild in between. Only a player without a member record sees the button.
    SetActiveEx(m_objGuildMakeBtn, !Guild()->GetGuildMemberMine());
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelGuildJoin::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
}

void UIPanelGuildJoin::OnClickSearchList(bool isOn)
{
    SetActiveEx(m_objSearch, isOn);
}

void UIPanelGuildJoin::OnClickRequestList(bool isOn)
{
    SetActiveEx(m_objJoinRequest, isOn);
}

void UIPanelGuildJoin::OnClickInvitedList(bool isOn)
{
    SetActiveEx(m_objJoinInvited, isOn);
}

void UIPanelGuildJoin::OnChangedRequestList(const GuildManager::Guilds&)
{
    // This text shows no count, so the list is not used; the invitations below do show theirs.
    TextEx::SetLocalizedText(m_txtRequestCount, "STRING_CODE_GUILD_JOIN_LIST");
}

void UIPanelGuildJoin::OnChangedInvitedList(const GuildManager::Guilds& lstGuilds)
{
    // Two invitations read as the tab's name followed by 2 and the maximum, in the form "(2/max)".
    if (m_txtInvitedCount)
        m_txtInvitedCount->text(Format("{0} ({1}/{2})", StringData::GetLocalizedString("STRING_CODE_GUILD_INVITE_LIST"),
                                       lstGuilds.Count(), GuildManager::MAX_JOIN_INVITED_COUNT));
}

void UIPanelGuildJoin::OnClickCreateGuild()
{
    // A player exactly at the required level passes; one below it gets the message and the popup
    // is not opened.
    if (UserManager::UserLevel() < VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_GUILD_CREATE_USER_LEVEL_LIMIT", VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL)));
        return;
    }
    if (const auto popup = UIWindowManager::Open<UIPopupGuildCreate>(WindowNames::GUILD_CREATE_WINDOW_NAME))
        popup->InitGuildCreate();
}

// ---- The search ----

void UIGuildSearch::OnStart()
{
    m_inputName->onValueChanged.Add(this, &UIGuildSearch::OnValueChanged);
    // Writes the starting conditions to the labels. The setters would not do it, as they return
    // early when the value is unchanged.
    ApplyJoinType();
    ApplyMinMember();
    ApplyMaxMember();
    OnChangedCountry(m_eSelectedCountry);
}

void UIGuildSearch::OnEnable()
{
    // Only the typed name is emptied; the chosen type, counts and country stay as they were.
    m_inputName->text("");
    const auto guild = Guild();
    // Added before the request below, so the handler is in place when the results arrive.
    guild->onSearchGuilds.Add(this, &UIGuildSearch::OnChangedSearchList);
    // Earlier results are shown again without asking the server. Only an empty list starts a
    // search, with the conditions as they stand.
    if (guild->searchGuildList().IsEmpty())
        OnClickSearchCondition();
    OnChangedSearchList(guild->searchGuildList());
}

void UIGuildSearch::OnDisable()
{
    if (GuildManager::IsInstantiated())
        Guild()->onSearchGuilds.Remove(this, &UIGuildSearch::OnChangedSearchList);
}

void UIGuildSearch::OnChangedSearchList(const GuildManager::Guilds& lstGuilds)
{
    ListGuilds(m_gridGuilds, lstGuilds,
               [](UIPanelGuildJoinItem& row, const S_GUILD_BASIC_INFO& guild) { row.InitGuildItem(guild); });
}

void UIGuildSearch::SetJoinType(EGuildType eType)
{
    // Guilds that take members by invitation only cannot be chosen as a search condition.
    if (eType == EGT_PRIVATE || eType == m_eJoinType)
        return;
    m_eJoinType = eType;
    ApplyJoinType();
}

void UIGuildSearch::OnClickNextType()
{
    // Stepping relies on the numeric order of EGuildType. It stops at EGT_PUBLIC_AUTH and does not
    // wrap round to EGT_NONE.
    if (int(m_eJoinType) >= int(EGT_PRIVATE))
        SetJoinType(EGT_NONE);
    else if (m_eJoinType != EGT_PUBLIC_AUTH)
        SetJoinType(EGuildType(int(m_eJoinType) + 1));
}

void UIGuildSearch::OnClickPrevType()
{
    // EGT_NONE is the lower end, so a further step back does nothing.
    if (m_eJoinType != EGT_NONE)
        SetJoinType(EGuildType(int(m_eJoinType) - 1));
}

void UIGuildSearch::ApplyJoinType()
{
    TextEx::SetLocalizedText(m_txtJoinType, StringData::GetTextIDGuildType(m_eJoinType));
}

void UIGuildSearch::SetMinMemberCount(int iMin)
{
    // Neither setter checks the range or the other bound; the click handlers do that before and
    // after the call.
    if (iMin == m_iMinMember)
        return;
    m_iMinMember = iMin;
    ApplyMinMember();
}

void UIGuildSearch::SetMaxMemberCount(int iMax)
{
    if (iMax == m_iMaxMember)
        return;
    m_iMaxMember = iMax;
    ApplyMaxMember();
}

void UIGuildSearch::OnClickDecMinMemberCount()
{
    // Lowering the minimum cannot take it past the maximum, so only the lower limit is checked.
    SetMinMemberCount(std::max(MinMembers, m_iMinMember - 1));
}

void UIGuildSearch::OnClickIncMinMemberCount()
{
    SetMinMemberCount(std::min(MaxMembers, m_iMinMember + 1));
    // Keeps the minimum from passing the maximum by pushing the maximum along: with both at 5, a
    // step up makes both 6. At 30 the minimum stays and nothing moves.
    if (m_iMaxMember < m_iMinMember)
        SetMaxMemberCount(m_iMinMember);
}

void UIGuildSearch::OnClickDecMaxMemberCount()
{
    SetMaxMemberCount(std::max(MinMembers, m_iMaxMember - 1));
    // The mirror of the rule above: with both at 5, lowering the maximum to 4 takes the minimum to
    // 4 as well.
    if (m_iMaxMember < m_iMinMember)
        SetMinMemberCount(m_iMaxMember);
}

void UIGuildSearch::OnClickIncMaxMemberCount()
{
    SetMaxMemberCount(std::min(MaxMembers, m_iMaxMember + 1));
}

void UIGuildSearch::ApplyMinMember()
{
    SetTextEx(m_txtMinMemberCount, Format("{0}", m_iMinMember));
}

void UIGuildSearch::ApplyMaxMember()
{
    SetTextEx(m_txtMaxMemberCount, Format("{0}", m_iMaxMember));
}

void UIGuildSearch::OnClickChangeCountry()
{
    const auto popup = UIWindowManager::Open<UIPopupGuildCountrySelect>(WindowNames::GUILD_COUNTRY_SELECT_POPUP_NAME);
    // The popup gets the present choice to start from and hands the new one to OnChangedCountry.
    // The search itself waits for its button.
    if (popup)
        popup->InitCountrySelect({this, &UIGuildSearch::OnChangedCountry}, m_eSelectedCountry);
}

void UIGuildSearch::OnChangedCountry(Country eCountry)
{
    SetTextEx(m_txtCountry, StringData::LocalizedCountryNameString(eCountry));
    m_eSelectedCountry = eCountry;
}

void UIGuildSearch::OnClickSearchCondition()
{
    Guild()->RequestSearchGuild(m_eJoinType, m_iMinMember, m_iMaxMember, int(m_eSelectedCountry));
}

void UIGuildSearch::OnClickSearchName()
{
    // The length is counted in UTF-16 units, not bytes: a Hangul syllable is three bytes in UTF-8
    // but counts as one here. A shorter name sends nothing.
    if (m_inputName && int(Text::ToUtf16(m_inputName->text()).size()) >= GuildManager::MIN_GUILD_NAME_LENGTH)
        Guild()->RequestSearchGuild(m_inputName->text());
}

void UIGuildSearch::OnClickSearchNameDelete()
{
    m_inputName->text("");
}

void UIGuildSearch::OnValueChanged(const std::string& szInputMessage)
{
    // Writes the text back without emoji as it is typed, so the name search reads an already
    // filtered field.
    m_inputName->text(TypedText::WithoutEmoji(szInputMessage));
}

// ---- Applications and invitations ----

void UIGuildJoinRequest::OnEnable()
{
    // Subscribed only while the section is enabled; changes made while it is hidden are picked up
    // by the direct call below.
    Guild()->onRequestGuilds.Add(this, &UIGuildJoinRequest::OnChangedRequestList);
    OnChangedRequestList(Guild()->requestJoinGuildList());
}

void UIGuildJoinRequest::OnDisable()
{
    if (GuildManager::IsInstantiated())
        Guild()->onRequestGuilds.Remove(this, &UIGuildJoinRequest::OnChangedRequestList);
}

void UIGuildJoinRequest::OnChangedRequestList(const GuildManager::Guilds& lstGuilds)
{
    // The true marks the rows as the player's own applications, which gives them a cancel button.
    ListGuilds(m_gridGuilds, lstGuilds,
               [](UIPanelGuildJoinItem& row, const S_GUILD_BASIC_INFO& guild) { row.InitGuildJoinItem(guild, true); });
}

void UIGuildJoinInvite::OnEnable()
{
    Guild()->onInvitedGuilds.Add(this, &UIGuildJoinInvite::OnChangedInvitedList);
    OnChangedInvitedList(Guild()->invitedJoinGuildList());
}

void UIGuildJoinInvite::OnDisable()
{
    if (GuildManager::IsInstantiated())
        Guild()->onInvitedGuilds.Remove(this, &UIGuildJoinInvite::OnChangedInvitedList);
}

void UIGuildJoinInvite::OnChangedInvitedList(const GuildManager::Guilds& lstGuilds)
{
    // The false marks the rows as invitations, which gives them buttons to accept and deny.
    ListGuilds(m_gridGuilds, lstGuilds,
               [](UIPanelGuildJoinItem& row, const S_GUILD_BASIC_INFO& guild) { row.InitGuildJoinItem(guild, false); });
}

} // namespace orvex
