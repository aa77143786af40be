/*
 * Lists the friends whose leader may come along as a helper, and runs the battle button that calls
 * that hero in. The chosen friend is one static number; a change raises an event that makes rows
 * redraw their marks and closes the focused popup. Opening the popup only asks for fresh friends,
 * and the rows are built when UserManager reports the update. Each row counts down its helper's
 * rest and keeps its button locked meanwhile. The summon button changes its look on the scene's
 * answer, not on the tap.
 */
#include "screens/team/UIPopupReadyFriend.h"

#include "features/social/UIPanelFriend.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "modes/pve/AdventureScene.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/social/Friend.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

// ---- A row ----

REFLECT(UIPopupReadyFriendItem, Component)
{
    FIELDS(m_iconKestrel, m_txtName, m_objHelperBlock, m_txtHelperCooltime, m_txtGuildName, m_txtLastLoginTime,
           m_objAlreadyJoinedKestrel, m_objSelected);
    METHODS(OnClickSelect);
}

// Choosing the same friend again raises no event. The value is stored before the event, so a
// listener that reads it back gets the new one.
void UIPopupReadyFriendItem::selectedFriend(int64_t lGuid)
{
    if (lGuid == s_selectedFriend)
        return;
    s_selectedFriend = lGuid;
    onSelectFriend.Raise(lGuid);
}

// A null user gives a row with number 0, which equals the value for no helper, so its mark shows
// while nobody is chosen.
void UIPopupReadyFriendItem::InitFriendItem(const Ref<IUser>& user)
{
    // The countdown never yields -1, so the next update is sure to write the time and the block
    // mark, even at 0 seconds.
    m_iLastHelperRemainSeconds = -1;
    int level = 0;
    std::string nick;
    Ref<Character> leader;
    m_lUID = 0;
    if (user) {
        m_lUID = user->Guid();
        level = user->userLevel();
        nick = user->name();
        leader = user->leaderKestrel();
        // The rest lasts 72,000 seconds, or 20 hours: help given at 10:00 makes the friend ready
        // at 06:00 the next day.
        if (const auto helper = Cast<Friend>(user))
            m_dateHelperTime = helper->lastHelpDate().AddSeconds(HelperCoolSeconds);
        // UpdateHelperCooltime does nothing while this label is inactive, so it has to be switched
        // on here.
        m_txtHelperCooltime->SetActive(true);
        m_txtGuildName->playerName(user->guildName());
        const int past = int((ServerClock::currentServerTime - user->lastLoginDate()).totalSeconds());
        m_txtLastLoginTime->text(StringData::FormatTimePast(past, false));
        m_objAlreadyJoinedKestrel->SetActive(false);
        if (const auto deck = AdventureDeck::GetDeck(); deck && leader) {
            // A 0 in the deck matches no leader, whatever the leader's own number is.
            const bool joined = deck->charUIDs().Exists([&](int64_t uid) { return uid != 0 && uid == leader->UID(); });
            m_objAlreadyJoinedKestrel->SetActive(joined);
        }
    }
    if (m_iconKestrel)
        m_iconKestrel->InitKestrel(leader);
    SetNameTextEx(m_txtName, StringData::FormatUserLevelName(level, nick));
    // The event tells of changes only, so a new row has to take over the current choice by itself.
    OnSelectedItem(selectedFriend());
    RefreshTap();
}

void UIPopupReadyFriendItem::OnSelectedItem(int64_t lGuid)
{
    m_objSelected->SetActive(lGuid == m_lUID);
}

// Works as a switch: tapping friend 42 while 42 is chosen sets the choice to 0. Numbers that have
// left the friend list are ignored.
void UIPopupReadyFriendItem::OnClickSelect()
{
    if (!UserManager::userFriendLists().ContainsKey(m_lUID))
        return;
    selectedFriend(m_lUID == selectedFriend() ? 0 : m_lUID);
}

void UIPopupReadyFriendItem::UpdateHelperCooltime()
{
    if (!m_txtHelperCooltime || !m_txtHelperCooltime->node()->activeSelf())
        return;
    const double left = (m_dateHelperTime - ServerClock::currentServerTime).totalSeconds();
    // Rounds up, so 0.2 seconds left still reads as 1 and the block stays until the time is really
    // over. A time already past gives 0.
    const int seconds = std::max(0, int(std::ceil(left)));
    // Runs in each update, but the text and marks are touched only when the whole second changes.
    if (seconds == m_iLastHelperRemainSeconds)
        return;
    m_iLastHelperRemainSeconds = seconds;
    m_txtHelperCooltime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
    m_objHelperBlock->SetActive(seconds > 0);
    // Comes after the block mark is set, because RefreshTap reads the state from the marks
    // themselves.
    RefreshTap();
}

/// The row shows every friend, but only a helper that can come now may be chosen: not one that rests, which the
/// server would refuse, nor one whose leader is in the team already.
void UIPopupReadyFriendItem::RefreshTap()
{
    // Looks at the node's own flag, so a hidden parent does not make a mark count as off. A
    // missing mark blocks nothing.
    const auto isShown = [](const Handle<Node>& mark) { return mark && mark->activeSelf(); };
    if (const auto button = GetComponent<Button>())
        button->interactable(!isShown(m_objHelperBlock) && !isShown(m_objAlreadyJoinedKestrel));
}

// ---- The list ----

bool KeepAdmittedLeaders(const StageDailyDungeonData& dungeon, CHARACTER_PROPERTY property)
{
    return dungeon.IsAvailableProperty(property);
}

bool KeepRefusedLeaders(const StageDailyDungeonData& dungeon, CHARACTER_PROPERTY property)
{
    return !dungeon.IsAvailableProperty(property);
}

void ListReadyFriends(UIGridRoot& grid, PLAY_MODE playMode, int mapId, WeekdayFriendFilter keep)
{
    grid.ClearItems();
    // Stays null outside weekday dungeons and for an unknown map, and then the filter is not asked
    // at all.
    const auto dungeon = playMode == PLAY_MODE::DAY_OF_WEEK ? StageDailyDungeonData::GetTableData(mapId) : nullptr;
    for (const auto& [guid, helper] : UserManager::userFriendLists()) {
        if (!helper || helper->state() != EFriendState::FS_FRIEND)
            continue;
        const auto& leader = helper->leaderKestrel();
        if (dungeon && leader && !keep(*dungeon, leader->characterProperty()))
            continue;
        const auto row = grid.CreateItem<UIPopupReadyFriendItem>();
        // A row that can't be made ends the whole listing, not just this friend's turn.
        if (!row)
            return;
        row->InitFriendItem(helper);
        // Index 1 leaves the child at index 0 in place. A later helper who is ready pushes the one
        // at index 1 further down.
        if (!helper->IsHelperCool())
            row->node()->SetSiblingIndex(1);
    }
}

// ---- The popup ----

REFLECT(UIPopupReadyFriend, UIPopupWindowBase)
{
    FIELDS(m_gridFriendRoot, m_txtStageName);
    METHODS(OnClickSelect, OnClickFriend);
}

void UIPopupReadyFriend::InitReadyFriend(int iMapID, int iDifficulty, PLAY_MODE ePlayMode)
{
    m_iMapID = iMapID;
    m_iDifficulty = iDifficulty;
    m_ePlayMode = ePlayMode;
    const Ref<const IMapData> stage = ePlayMode == PLAY_MODE::DAY_OF_WEEK
                                          ? Ref<const IMapData>(StageDailyDungeonData::GetTableData(iMapID))
                                          : Ref<const IMapData>(MapAdventureData::GetTableData(iMapID));
    m_txtStageName->text(StringData::GetTextMapName(stage, iDifficulty, false));
    // Asked for last, since ListFriends needs the mode and map stored above when the update
    // arrives.
    UserManager::RefreshFriends();
}

// Both events are heard only while the popup has focus. OnUnfocused must remove the same two, or a
// choice made elsewhere would still close this popup.
void UIPopupReadyFriend::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    UserManager::onFriendsUpdated.Add(this, &UIPopupReadyFriend::OnUpdatedFriendList);
    UIPopupReadyFriendItem::onSelectFriend.Add(this, &UIPopupReadyFriend::OnSelectFriend);
}

void UIPopupReadyFriend::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    UserManager::onFriendsUpdated.Remove(this, &UIPopupReadyFriend::OnUpdatedFriendList);
    UIPopupReadyFriendItem::onSelectFriend.Remove(this, &UIPopupReadyFriend::OnSelectFriend);
}

void UIPopupReadyFriend::ListFriends()
{
    ListReadyFriends(*m_gridFriendRoot, m_ePlayMode, m_iMapID, KeepAdmittedLeaders);
}

void UIPopupReadyFriend::OnClickFriend()
{
    if (const auto window = UIWindowManager::Open<UIPanelFriend>(WindowNames::FRIEND_WINDOW_NAME))
        window->InitFriend(EFriendState::FS_FRIEND);
    // Closes even if the friend window could not be opened.
    OnClickClose();
}

// ---- The summon button ----

REFLECT(UIFriendSummonIcon, Component)
{
    FIELDS(m_imgKestrel, m_arrActives, m_txtRemainDuration, m_objTimePlus, m_objFriendSpeech);
    METHODS(OnClickSummon);
}

void UIFriendSummonIcon::OnStart()
{
    AdventureScene::onSummonFriend.Add(this, &UIFriendSummonIcon::OnSummonFriend);
}

void UIFriendSummonIcon::OnDestroy()
{
    AdventureScene::onSummonFriend.Remove(this, &UIFriendSummonIcon::OnSummonFriend);
}

void UIFriendSummonIcon::OnUpdate()
{
    m_txtRemainDuration->text("");
}

// Resets the button for a new battle: without a hero it hides, otherwise it goes back to the state
// before the call. If the sprite can't be loaded, the picture is left as it was.
void UIFriendSummonIcon::InitFriendKestrel(const Ref<Character>& charKestrel)
{
    m_charFriendKestrel = charKestrel;
    if (!charKestrel) {
        node()->SetActive(false);
        return;
    }
    node()->SetActive(true);
    if (const auto& row = charKestrel->characterData(); row && m_imgKestrel) {
        if (const auto sprite = LoadSprite(row->m_szIconPath))
            SetSprite(m_imgKestrel, sprite);
    }
    m_objTimePlus->SetActive(false);
    SetSummon(false);
}

void UIFriendSummonIcon::SetSummon(bool bSummon)
{
    for (const auto& part : m_arrActives)
        SetActiveEx(part, bSummon);
}

// Only passes the request on; OnSummonFriend updates the button when the scene reports the result.
void UIFriendSummonIcon::OnClickSummon()
{
    AdventureScene::SummonFriend(m_charFriendKestrel);
}

void UIFriendSummonIcon::OnSummonFriend(bool bSummoned)
{
    if (!bSummoned) {
        // A false result drops the hero and hides the button until InitFriendKestrel is given
        // another one.
        m_charFriendKestrel = nullptr;
        node()->SetActive(false);
        return;
    }
    SetSummon(true);
    // Switching off first makes the node become active anew, so what starts on activation runs
    // again even if the bubble was already showing.
    m_objFriendSpeech->SetActive(false);
    m_objFriendSpeech->SetActive(true);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "friend choice", &UIPopupReadyFriendItem::RestoreDefaults);

} // namespace

// Writes the value directly instead of using the setter, so no row or popup is called during
// shutdown.
void UIPopupReadyFriendItem::RestoreDefaults()
{
    s_selectedFriend = 0;
}

} // namespace orvex
