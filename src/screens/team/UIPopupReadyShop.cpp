/*
 * Runs the popup shown before a stage starts, with its products and helper list, and the countdown
 * popup for automatic play. InitReadyShop stores the stage, clears the helper choice and asks for
 * friends; the list is filled when the update arrives during focus. Starting by hand sends the
 * request from here, whereas the automatic way hands the stage to AutoMissionManager and opens the
 * countdown. The countdown switches auto mode on, starts the mission through the manager when time
 * is up, and closes once the mode is off.
 */
#include "screens/team/UIPopupReadyShop.h"

#include "features/social/UIPanelFriend.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "modes/AutoMissionManager.h"
#include "net/NetworkManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/team/UIPanelHellModeTeamSet.h"
#include "screens/team/UIPanelTeamSet.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/social/Friend.h"
#include "tables/records/shops/ShopData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

// ---- A product ----

REFLECT(UIPopupReadyShopItem, Component)
{
    FIELDS(m_iShopID, m_toggleItem, m_compPrice, m_txtDesc, m_objSelected, m_objTicket, m_txtTicket);
    METHODS(OnClickItem);
}

void UIPopupReadyShopItem::OnCreate()
{
    // Item updates run the same set-up again, so price and description are read anew from the shop
    // row.
    UserManager::onItemUpdated.Add(this, &UIPopupReadyShopItem::InitReadyShopItem);
}

void UIPopupReadyShopItem::OnDestroy()
{
    UserManager::onItemUpdated.Remove(this, &UIPopupReadyShopItem::InitReadyShopItem);
}

void UIPopupReadyShopItem::InitReadyShopItem()
{
    const auto product = ShopData::GetTableData(m_iShopID);
    // Without a shop row, the description and price shown before stay.
    if (!product)
        return;
    m_szDesc = product->m_szProductDesc;
    if (m_compPrice)
        m_compPrice->InitPriceList(product->m_iPriceListID, 0, 1);
}

// The description is written whether the product is switched on or off; only the mark follows bOn.
void UIPopupReadyShopItem::OnClickItem(bool bOn)
{
    TextEx::SetLocalizedText(m_txtDesc, m_szDesc);
    SetActiveEx(m_objSelected, bOn);
}

// ---- The popup ----

REFLECT(UIPopupReadyShop, UIPopupWindowBase)
{
    FIELDS(m_arCompItems, m_gridFriendRoot, m_txtStageName, m_objAutoButton);
    METHODS(OnClickAuto, OnClickStart, OnClickFriend);
}

void UIPopupReadyShop::InitReadyShop(int iMapID, uint8_t byDifficulty, PLAY_MODE ePlayMode)
{
    // Stored first, because OnClickAuto at the end of this method and ListFriends later on work
    // from these members.
    m_iMapID = iMapID;
    m_byDifficulty = byDifficulty;
    m_ePlayMode = ePlayMode;
    for (const auto& item : m_arCompItems) {
        if (item)
            item->InitReadyShopItem();
    }
    const Ref<const IMapData> stage = ePlayMode == PLAY_MODE::DAY_OF_WEEK
                                          ? Ref<const IMapData>(StageDailyDungeonData::GetTableData(iMapID))
                                          : Ref<const IMapData>(MapAdventureData::GetTableData(iMapID));
    m_txtStageName->text(StringData::GetTextMapName(stage, byDifficulty, false));
    InitFriend();
    m_objAutoButton->SetActive(ePlayMode == PLAY_MODE::MISSION);
    // Comes last: with auto mode already on, the countdown opens at once on top of a popup that is
    // fully set up.
    if (UserManager::MissionAutoMode())
        OnClickAuto();
}

void UIPopupReadyShop::InitFriend()
{
    // The choice is shared by the whole game, so one left from an earlier stage would otherwise go
    // out with the next start request. Clearing it before the refresh also means the new rows
    // begin unmarked.
    UIPopupReadyFriendItem::selectedFriend(0);
    UserManager::RefreshFriends();
}

void UIPopupReadyShop::ListFriends()
{
    // As the ready popup always did: in a weekday dungeon, the friends whose leader it takes are left out.
    ListReadyFriends(*m_gridFriendRoot, m_ePlayMode, m_iMapID, KeepRefusedLeaders);
}

void UIPopupReadyShop::OnClickAuto()
{
    // The manager gets the map here because the countdown popup is told only the difficulty.
    if (const auto autoMission = AutoMissionManager::Instance())
        autoMission->InitMapInfo(m_iMapID, m_byDifficulty);
    if (const auto popup =
            UIWindowManager::Open<UIPopupReadyShopAuto>(WindowNames::MISSION_AUTO_READY_SHOP_WINDOW_NAME))
        popup->InitReadyShopAuto(DIFFICULTY(m_byDifficulty));
}

// Sends one request at most. The helper number goes along even when it is 0, for nobody chosen. A
// mission uses the current deck, while a weekday dungeon uses the deck kept for its own
// m_eDailyNo. An unknown map or another mode sends nothing.
void UIPopupReadyShop::OnClickStart()
{
    const int64_t helper = UIPopupReadyFriendItem::selectedFriend();
    if (m_ePlayMode == PLAY_MODE::MISSION && MapAdventureData::GetTableData(m_iMapID)) {
        NetworkManager::RequestGameStart(m_iMapID, uint8_t(AdventureDeck::CurrentDeckNo()), m_byDifficulty, helper);
    } else if (m_ePlayMode == PLAY_MODE::DAY_OF_WEEK) {
        if (const auto dungeon = StageDailyDungeonData::GetTableData(m_iMapID))
            NetworkManager::RequestDayGameStart(m_iMapID, AdventureDeck::GetDowDeck(int(dungeon->m_eDailyNo)), helper);
    }
}

void UIPopupReadyShop::OnClickFriend()
{
    if (const auto window = UIWindowManager::Open<UIPanelFriend>(WindowNames::FRIEND_WINDOW_NAME))
        window->InitFriend(UIPanelFriend::RecommendTab);
    // The friend window replaces this popup, which closes whether or not the window opened.
    OnClickClose();
}

// The friend list is rebuilt only while the popup has focus, so this subscription and the removal
// in OnUnfocused must stay a pair.
void UIPopupReadyShop::OnFocused()
{
    UserManager::onFriendsUpdated.Add(this, &UIPopupReadyShop::OnUpdatedFriendList);
    UIPopupWindowBase::OnFocused();
}

void UIPopupReadyShop::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UserManager::onFriendsUpdated.Remove(this, &UIPopupReadyShop::OnUpdatedFriendList);
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
}

// ---- The countdown ----

REFLECT(UIPopupReadyShopAuto, UIPopupWindowBase)
{
    FIELDS(m_txtTimeCount, m_imgButtonMask);
    METHODS(OnClickMissionStart, OnClickCancelAuto);
}

void UIPopupReadyShopAuto::InitReadyShopAuto(DIFFICULTY eDifficulty)
{
    // Switched on before the first update, since OnUpdate closes the popup as soon as UserManager
    // reports auto mode off.
    if (const auto autoMission = AutoMissionManager::Instance())
        autoMission->SetAutoMode(true);
    _fStartRemainTime = CountSeconds;
    m_txtTimeCount->text("5");
    m_imgButtonMask->fillAmount(0);
    m_eDifficulty = eDifficulty;
}

void UIPopupReadyShopAuto::OnUpdate()
{
    // Once the time has run out this no longer holds, so the countdown itself starts the mission
    // only once.
    if (_fStartRemainTime > 0)
        _UpdateTimeCount(Time::deltaTime());
    // Checked even after the countdown has ended, so auto mode switched off from elsewhere closes
    // the popup too.
    if (!UserManager::MissionAutoMode())
        OnClickClose();
}

void UIPopupReadyShopAuto::_UpdateTimeCount(float fDeltaTime)
{
    _fStartRemainTime -= fDeltaTime;
    if (_fStartRemainTime <= 0) {
        OnClickMissionStart();
        // The formula below would pass 1 once the time is negative, so the full mask is set
        // directly.
        m_imgButtonMask->fillAmount(1);
    } else {
        // The mask fills as time runs out: 0 at the start, 0.5 with half the time left.
        m_imgButtonMask->fillAmount(1 - _fStartRemainTime / CountSeconds);
    }
    // Rounds up, so 3.2 seconds left reads as 4. A long frame can overshoot, for example 0.5 left
    // minus 2 gives -1.5; the lower limit makes that 0 instead of -1.
    m_txtTimeCount->text(std::to_string(int(std::ceil(std::max(_fStartRemainTime, 0.0f)))));
}

// Shared by the button and the countdown, so both start the mission in the same way.
void UIPopupReadyShopAuto::OnClickMissionStart()
{
    if (const auto autoMission = AutoMissionManager::Instance())
        autoMission->ProcessMapReady(m_eDifficulty);
}

// Closes the popup directly, so cancelling works even when there is no manager to switch the mode
// off.
void UIPopupReadyShopAuto::OnClickCancelAuto()
{
    if (const auto autoMission = AutoMissionManager::Instance())
        autoMission->SetAutoMode(false);
    OnClickClose();
}

void UIPopupReadyShopAuto::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    // Both windows are looked up at each focus and kept, so that OnUnfocused can undo the change
    // on the same ones.
    hellTeamSetWindow = UIWindowManager::Find<UIPanelHellModeTeamSet>(WindowNames::HELLMODE_TEAMSET_WINDOW_NAME);
    teamSetWindow = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
    // Only a window that is found, visible and enabled has its hero models switched on; the others
    // are left as they are.
    if (hellTeamSetWindow && hellTeamSetWindow->node()->activeInHierarchy() && hellTeamSetWindow->enabled())
        hellTeamSetWindow->SetKestrelModelActive(true);
    if (teamSetWindow && teamSetWindow->node()->activeInHierarchy() && teamSetWindow->enabled())
        teamSetWindow->SetKestrelModelActive(true);
    HubServices::SetPanelTitle("팀 설정");
}

void UIPopupReadyShopAuto::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    // The state is tested again here, because a window may have been closed or hidden while this
    // popup had focus.
    if (hellTeamSetWindow && hellTeamSetWindow->node()->activeInHierarchy() && hellTeamSetWindow->enabled())
        hellTeamSetWindow->SetKestrelModelActive(false);
    if (teamSetWindow && teamSetWindow->node()->activeInHierarchy() && teamSetWindow->enabled())
        teamSetWindow->SetKestrelModelActive(false);
}

} // namespace orvex
