// The scenario actions of the lobby's guide: each presses a lobby button for the player, opens the window that button
// would open, sends its request, or closes a window the guide is done with.

#include "assets/DeckSaveData.h"
#include "battle/stage/scenario/ScenarioAction.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/TutorialPointers.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIPanelDimRiftSelect.h"
#include "features/pvp/UIPanelDimWarLobby.h"
#include "foundation/StringData.h"
#include "lobby/hub/UILobbyScene.h"
#include "lobby/research/ResearchScene.h"
#include "lobby/research/UIResearchHUD.h"
#include "modes/EventDungeonManager.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/SceneManager.h"
#include "screens/equipment/UIPopupEquipEvolution.h"
#include "screens/equipment/UIPopupEquipInfo.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "screens/items/UIPopupChest.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/stages/UIPanelSeasonTowerList.h"
#include "screens/team/UIPanelHellModeTeamSet.h"
#include "state/AdventureDeck.h"
#include "state/GameItem.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orvex {

namespace {

using TYPE = ScenarioAction::TYPE;

/// The guide's fixed places: the first mission, its quest and the first robot mission.
constexpr int FirstMissionMap = 601010000;
// The quest button claims this one whatever values its row holds.
constexpr int FirstQuest = 710010001;
constexpr int FirstRobotMissionMap = 660010001;

// Cuts toward zero: 3.9 gives 3 and -0.5 gives 0. A float holds every whole number exactly only up
// to 16777216, so a larger id in a row's value may arrive rounded.
constexpr int Truncated(float value)
{
    return static_cast<int>(value);
}

// The handle may be empty, so the rows test it before they press anything in the window.
template <class T>
Handle<T> Open(std::string_view name)
{
    return UIWindowManager::Open<T>(name);
}

// A row that uses this in place of Open counts on an earlier step having opened the window, and
// does nothing if the handle is empty.
template <class T>
Handle<T> Find(std::string_view name)
{
    return UIWindowManager::Find<T>(name);
}

// Goes through the window's own close handler, so whatever the window does there runs as well.
// Close below asks the window manager directly.
void CloseThroughHandler(std::string_view name)
{
    if (const auto window = Find<UIFocusWindow>(name))
        window->OnClickClose();
}

void Close(std::string_view name)
{
    UIWindowManager::Close(name);
}

/// The mission list at the area and stage of the row's two values.
void MapSelect(Handle<UIPanelMissionSelect> window, const ScenarioAction& row, int difficulty)
{
    if (!window)
        return;
    // Truncated once and used twice, so the stage the window is set up with is also the one
    // clicked. Values of 2 and 5 open area 2 and click stage 5.
    const int stage = Truncated(row.m_fValue2);
    window->InitWindow(Truncated(row.m_fValue1), stage, difficulty, false);
    window->OnClickStage(stage);
}

void OpenFirstMission(int difficulty)
{
    UILobbyScene::OpenAdventureWindow(FirstMissionMap, difficulty, false, false, false);
}

// Without a target, GuideHeroId falls back to the row's own value. A step may therefore clear it
// only when no later step needs the same hero. The chosen equipment slot is not touched.
void ClearTarget()
{
    if (TutorialLobby::s_lTutorialTargetKestrelUid != 0)
        TutorialLobby::s_lTutorialTargetKestrelUid = 0;
}

// COUNT means that no slot was chosen, and the popups then show the weapon.
// RequestGuideEquipUpgrade does not share this fallback: for COUNT it does nothing.
KESTREL_EQUIP TargetSlotOrWeapon()
{
    const auto slot = TutorialLobby::TutorialTargetKestrelEquipKind;
    return slot == KESTREL_EQUIP::COUNT ? KESTREL_EQUIP::WEAPON : slot;
}

// The scroll and the release row both come through here, so each acts on whichever selector the
// scene search returns at that moment.
Handle<UITutorialScrollObjectSelector> FirstListPointer()
{
    return SceneManager::FindComponent<UITutorialScrollObjectSelector>();
}

} // namespace

int ScenarioAction::GuideHeroId() const
{
    const int64_t target = TutorialLobby::s_lTutorialTargetKestrelUid;
    // The hero's id is the low half of the target's uid. A target of 0x500000065 gives 0x65, which
    // is 101. With no target set, the row's first value is the id.
    return target != 0 ? static_cast<int>(static_cast<uint32_t>(target & 0xffffffff)) : Truncated(m_fValue1);
}

// The result may be empty, so each row tests it before sending a request or opening a window for
// the hero.
Ref<Character> ScenarioAction::GuideHero() const
{
    return UserManager::GetCharacterID(GuideHeroId());
}

bool ScenarioAction::IsLobbyGuideAction(TYPE type)
{
    const int value = ToInt(type);
    // Both ends belong to the range, so 633 and 642 are guide actions while 641 is not. The ranges
    // rest on the numeric values of TYPE: a new guide action needs a value covered here as well as
    // a row in the table. A covered type without a row is accepted here and then does nothing.
    const auto within = [value](int first, int last) { return value >= first && value <= last; };
    return within(11, 38) || within(200, 217) || within(603, 617) || within(624, 625) || within(627, 633) ||
           value == 640 || within(642, 644) || within(648, 654);
}

// The rows of the guide, each a button of the lobby that it presses. The rows that the guide no longer uses have
// none and do nothing.
const ScenarioAction::LobbyGuideRow ScenarioAction::s_lobbyGuideRows[] = {
    // Shops
    {TYPE::LOBBY_HOME_SHOP_BUTTON, [](ScenarioAction&) { Places::OpenItemShop(SHOP_MODE::ITEM); }},
    {TYPE::LOBBY_SHOP_CHEST_BUTTON, [](ScenarioAction&) { Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::SUMMON); }},
    {TYPE::LOBBY_SPECIAL_SHOP_BUTTON, [](ScenarioAction&) { Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::SUMMON); }},
    {TYPE::LOBBY_SHOP_CHEST_RESULT_CLOSE, [](ScenarioAction&) { Close(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME); }},
    {TYPE::LOBBY_SHOP_CLOSE, [](ScenarioAction&) { Close(WindowNames::SHOP_SPECIAL_WINDOW_NAME); }},
    {TYPE::LOBBY_SHOP_CHEST_SINGLE_OPEN_BUTTON,
     [](ScenarioAction&) {
         if (const auto chest = Open<UIPopupChest>(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME))
             chest->OnClickChestObject();
     }},

    // Heroes and their equipment
    {TYPE::LOBBY_HOME_KESTREL_BUTTON, [](ScenarioAction&) { Places::OpenHeroes(); }},
    {TYPE::LOBBY_KESTREL_SELECT_BUTTON, [](ScenarioAction& row) { CommonUI::OpenKestrelInfoPopup(row.GuideHeroId()); }},
    {TYPE::LOBBY_KESTREL_EQUIP_BUTTON,
     [](ScenarioAction& row) {
         // The hero is looked up before the popup opens, so that a missing hero does not leave an
         // empty popup on the screen.
         if (const auto hero = row.GuideHero()) {
             if (const auto popup = Open<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME))
                 popup->InitToggleInfo(hero, TargetSlotOrWeapon());
         }
     }},
    {TYPE::LOBBY_KESTREL_EQUIP_UPGRADE_BUTTON, [](ScenarioAction& row) { row.RequestGuideEquipUpgrade(); }},
    {TYPE::LOBBY_KESTREL_EQUIP_CLOSE_BUTTON, [](ScenarioAction&) { Close(WindowNames::EQUIP_INFO_WINDOW_NAME); }},
    {TYPE::LOBBY_KESTREL_INFO_CLOSE, [](ScenarioAction&) { Close(WindowNames::CHARACTER_WINDOW_NAME); }},
    {TYPE::LOBBY_KESTREL_INVEN_CLOSE, [](ScenarioAction&) { Close(WindowNames::CHARACTER_INVEN_WINDOW_NAME); }},
    {TYPE::LOBBY_KESTREL_SUMMON_BUTTON,
     [](ScenarioAction& row) {
         GlobalTopUI::CloseYesNoPopup();
         // The target stays for the team's place that follows, where clearing it put a fixed hero of the series
         // there in place of the one summoned.
         NetworkManager::RequestKestrelGet(row.GuideHeroId());
     }},
    {TYPE::LOBBY_KESTREL_UPGRADE_BUTTON,
     [](ScenarioAction& row) {
         if (const auto hero = row.GuideHero()) {
             // The request wants the UID of the hero the user owns, not the id that GuideHeroId
             // returns.
             NetworkManager::RequestKestrelUpgrade(hero->UID());
             // Cleared only after the request went out. If the hero was not found, the target
             // stays and the step can be run again.
             ClearTarget();
         }
     }},
    {TYPE::LOBBY_KESTREL_UPGRADE_CLOSE_BUTTON, [](ScenarioAction&) { Close(WindowNames::UPGRADE_RESULT_WINDOW_NAME); }},
    {TYPE::LOBBY_KESTREL_LEVEL_BUTTON,
     [](ScenarioAction&) {
         if (const auto info = Find<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME))
             info->OnClickExpRefinery();
     }},
    {TYPE::LOBBY_KESTREL_LEVEL_UP_BUTTON,
     [](ScenarioAction&) {
         if (const auto refinery = Find<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
             refinery->OnClickSliderValueLevel(1);
     }},
    {TYPE::LOBBY_KESTREL_REFINERY_START_BUTTON,
     [](ScenarioAction&) {
         if (const auto refinery = Find<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
             refinery->OnClickStartRefinery();
         // Runs whether or not the refinery was found, unlike the upgrade row, which keeps its
         // target when it sends nothing.
         ClearTarget();
     }},
    {TYPE::LOBBY_KESTREL_EQUIP_EVO_BUTTON,
     [](ScenarioAction& row) {
         if (const auto hero = row.GuideHero()) {
             if (const auto popup = Open<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME))
                 popup->InitPopup(hero, TargetSlotOrWeapon());
             // The popup already has the hero and the slot, so clearing the target here does not
             // change what it shows.
             ClearTarget();
         }
     }},
    {TYPE::LOBBY_KESTREL_LEVELUP_CONFIRM_BUTTON,
     [](ScenarioAction&) { CloseThroughHandler(WindowNames::UPGRADE_RESULT_WINDOW_NAME); }},
    {TYPE::LOBBY_KESTREL_REFINERY_CLOSE_BUTTON,
     [](ScenarioAction&) { CloseThroughHandler(WindowNames::EXP_REFINERY_WINDOW_NAME); }},
    {TYPE::LOBBY_KESTREL_ORB_MANAGE_BUTTON,
     [](ScenarioAction&) { Places::OpenOrbs(UIPanelCharacterInfo::CurrentCharacterKestrel()); }},

    // Missions and their team
    {TYPE::LOBBY_HOME_MISSION_BUTTON, [](ScenarioAction&) { OpenFirstMission(0); }},
    {TYPE::LOBBY_MISSION_HARD_BUTTON, [](ScenarioAction&) { OpenFirstMission(1); }},
    {TYPE::LOBBY_MISSION_HARD_MAP_SELECT_BUTTON, [](ScenarioAction&) { OpenFirstMission(1); }},
    {TYPE::GUIDE_QUEST_MISSION_BUTTON,
     [](ScenarioAction&) {
         OpenFirstMission(0);
         Close(WindowNames::GUIDE_QUEST_WINDOW_NAME);
     }},
    {TYPE::LOBBY_MISSION_MAP_SELECT_BUTTON,
     [](ScenarioAction& row) { MapSelect(Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME), row, 0); }},
    {TYPE::LOBBY_MISSION_EPIC_BUTTON,
     [](ScenarioAction& row) {
         // The same step as the plain map row, except for the difficulty handed to the window.
         MapSelect(Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME), row, ToInt(DIFFICULTY::HELL));
     }},
    {TYPE::LOBBY_MISSION_SCROLL_SELECT_MAP,
     [](ScenarioAction& row) {
         if (const auto map = Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME)) {
             // The window is set up at stage 1, and the row's second value serves only for the
             // scroll, which counts from one higher. Values of 2 and 4 open area 2 at stage 1 and
             // scroll to 4 + 1 = 5.
             map->InitWindow(Truncated(row.m_fValue1), 1, 0, false);
             map->ScrollMapSelect(Truncated(row.m_fValue2) + 1);
         }
     }},
    {TYPE::LOBBY_MISSION_READY_KESTREL_SELECT_BUTTON,
     [](ScenarioAction& row) {
         // The icons share one selection, which PutGuideHeroInDeck sets back to 0. The target is
         // kept here because that step looks the same hero up again.
         if (const auto hero = row.GuideHero())
             UIKestrelIcon::selectedKestrel(hero->UID());
     }},
    {TYPE::LOBBY_MISSION_READY_KESTREL_DECK_BUTTON, [](ScenarioAction& row) { row.PutGuideHeroInDeck(); }},
    {TYPE::LOBBY_MISSION_READY_START_BUTTON,
     [](ScenarioAction&) {
         // Only the low byte of the deck number is sent, so 258 would go out as 2. The map is
         // fixed and does not come from the row.
         NetworkManager::RequestGameStart(FirstMissionMap, static_cast<uint8_t>(AdventureDeck::CurrentDeckNo() & 0xff),
                                          0, 0);
     }},
    {TYPE::LOBBY_MISSION_TEAM_SETTING_OPEN,
     [](ScenarioAction&) { Places::OpenTeamSet(PLAY_MODE::MISSION, FirstMissionMap, DIFFICULTY::NORMAL); }},
    {TYPE::LOBBY_MISSION_TEAM_SETTING_CLOSE, [](ScenarioAction&) { Close(WindowNames::TEAM_SETTING_WINDOW_NAME); }},
    {TYPE::LOBBY_MISSION_EPIC_TEAM_SETTING_OPEN, [](ScenarioAction& row) { row.OpenEpicTeam(); }},
    {TYPE::LOBBY_TITANMISSION_BUTTON,
     [](ScenarioAction&) { UILobbyScene::OpenAdventureWindow(0, 0, false, false, true); }},
    {TYPE::LOBBY_TITANMISSION_MAP_SELECT_BUTTON,
     [](ScenarioAction& row) { MapSelect(Open<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME), row, 0); }},
    {TYPE::LOBBY_TITANMISSION_TEAM_SETTING_BUTTON,
     [](ScenarioAction&) { Places::OpenRobotMissionTeamSet(FirstRobotMissionMap, DIFFICULTY::NORMAL); }},

    // Quests
    {TYPE::LOBBY_HOME_QUEST_BUTTON, [](ScenarioAction&) { Places::OpenQuests(); }},
    {TYPE::LOBBY_QUEST_ACHIEVEMENT_BUTTON, [](ScenarioAction&) { Places::OpenAchievements(); }},
    {TYPE::LOBBY_QUEST_REQUEST_REWARD_BUTTON, [](ScenarioAction&) { NetworkManager::RequestQuestComplete(FirstQuest); }},
    {TYPE::LOBBY_REWARD_CLOSE_BUTTON, [](ScenarioAction&) { Close(WindowNames::REWARD_INFO_WINDOW_NAME); }},
    {TYPE::LOBBY_QUEST_CLOSE_BUTTON, [](ScenarioAction&) { Close(WindowNames::QUEST_RE_WINDOW_NAME); }},
    {TYPE::LOBBY_GUIDEQUEST_BUTTON, [](ScenarioAction&) { Places::OpenGuideQuest(); }},

    // The league, the dungeons, the towers and the rift
    {TYPE::LOBBY_VS_DWAR_BUTTON, [](ScenarioAction&) { Places::OpenLeagueLobby(); }},
    {TYPE::LOBBY_VS_DWAR_MATCHING_TAB_BUTTON,
     [](ScenarioAction&) {
         if (const auto league = Open<UIPanelDimWarLobby>(WindowNames::DIM_WAR_LOBBY_WINDOW_NAME)) {
             // This row may have opened the window just now, so the lobby is initialised before
             // its start button is pressed.
             league->InitDimWarLobby();
             league->OnClickStart();
         }
     }},
    {TYPE::LOBBY_VS_DWAR_SELECT_REWARD, [](ScenarioAction& row) { row.ClaimLeagueReward(); }},
    {TYPE::LOBBY_VS_DOW_BUTTON, [](ScenarioAction&) { Places::OpenDailyDungeons(1); }},
    {TYPE::LOBBY_VS_DOW_SELECT_BUTTON, [](ScenarioAction& row) { row.OpenTodaysDungeon(); }},
    {TYPE::LOBBY_VS_TOWER_BUTTON, [](ScenarioAction&) { Places::OpenTowerSelect(); }},
    {TYPE::LOBBY_SEASONTOWER_BUTTON, [](ScenarioAction&) { Places::OpenSeasonTowers(); }},
    {TYPE::LOBBY_SEASONTOWER_SELECT_BUTTON,
     [](ScenarioAction&) {
         if (const auto towers = Open<UIPanelSeasonTowerList>(WindowNames::SEASON_TOWER_LIST_WINDOW_NAME))
             towers->OpenTutorialSeason();
     }},
    {TYPE::LOBBY_EDG_BUTTON,
     [](ScenarioAction&) {
         // The manager is used only if it already exists. Otherwise the step does nothing.
         if (EventDungeonManager::IsInstantiated())
             EventDungeonManager::Instance()->GotoEventDungeon();
     }},
    {TYPE::LOBBY_DRIFT_BUTTON, [](ScenarioAction&) { Places::OpenRiftSelect(false); }},
    {TYPE::LOBBY_DRIFT_SELET_BUTTON,
     [](ScenarioAction&) {
         if (const auto rifts = Find<UIPanelDimRiftSelect>(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME))
             rifts->OpenCurrentRift();
     }},
    {TYPE::DRIFT_SELECT,
     [](ScenarioAction&) {
         const auto rifts = Find<UIPanelDimRiftSelect>(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME);
         // Needs both at once: the window knows how many rifts there are, and the pointer lays out
         // its grid by that number.
         if (const auto pointer = SceneManager::FindComponent<UITutorialDRiftSelector>(); rifts && pointer)
             pointer->SetButtonGrid(rifts->GetRiftCount());
     }},

    // Robots, research and the guild
    {TYPE::LOBBY_TITANFRAME_BUTTON, [](ScenarioAction&) { Places::OpenRobots(); }},
    {TYPE::LOBBY_TITANFRAME_HANGER_BUTTON,
     [](ScenarioAction&) {
         if (const auto hub = UILobbyScene::lobbySceneUI())
             hub->OpenTitanframeLobby(true);
     }},
    {TYPE::LOBBY_TITANFRAME_HANGER_PARTS_UPGRADE,
     [](ScenarioAction&) {
         // Picks the weapon, the same part that RequestGuideRobotPartEnchant sends to be
         // enchanted.
         if (const auto hangar = Open<UIPanelTitanframeHanger>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME))
             hangar->OnClickParts(ToInt(TitanframePartsData::PARTS_TYPE::WEAPON));
     }},
    {TYPE::LOBBY_TITANFRAME_HANGER_ICON,
     [](ScenarioAction&) {
         if (const auto hangar = Open<UIPanelTitanframeHanger>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME))
             hangar->OnClickTitanframeIcon();
     }},
    {TYPE::LOBBY_TITANFRAME_PARTS_UPGRADE, [](ScenarioAction& row) { row.RequestGuideRobotPartEnchant(); }},
    {TYPE::LOBBY_RESEARCH_BUTTON, [](ScenarioAction&) { ResearchScene::EnterResearch(); }},
    {TYPE::LOBBY_RESEARCH_SLOT_BUTTON,
     [](ScenarioAction&) {
         if (const auto research = UIResearchHUD::s_currentResearchHUD())
             research->OnClickResearchSlot(0);
     }},
    {TYPE::LOBBY_GUILD_BUTTON, [](ScenarioAction&) { Places::OpenGuildJoin(); }},

    // The tutorial itself and the lobby
    {TYPE::LOBBY_SHOW_ATTEND_REWARD_INFO,
     [](ScenarioAction&) {
         // The canvas closes even when there is no network object to send the request.
         // SplitTheGuide arrives at this row as well, by changing its record's type.
         UITutorialCanvas::CloseTutorialCanvas();
         if (OrvexRPGNetwork::IsInstantiated())
             OrvexRPGNetwork::Instance()->SEND_P_ACCOUNT_LINK_REQ(UserManager::UserNo());
     }},
    {TYPE::LOBBY_TUTORIAL_END_DIVIDE_POINT, [](ScenarioAction& row) { row.SplitTheGuide(); }},
    {TYPE::LOBBY_OPEN_3D_LOBBY, [](ScenarioAction&) { UILobbyScene::Open3DLobbyForce(); }},
    {TYPE::LOBBY_BACK_BUTTON,
     [](ScenarioAction&) {
         if (const auto hub = UILobbyScene::lobbySceneUI())
             hub->OnClickBackButton();
     }},
    {TYPE::LOBBY_SCROLL_SELECT,
     [](ScenarioAction& row) {
         // Rounds up where the other rows truncate: 2.2 selects index 3, while 2 stays 2.
         if (const auto pointer = FirstListPointer())
             pointer->SetScrollObjectByIndex(static_cast<int>(std::ceil(row.m_fValue1)));
     }},
    {TYPE::LOBBY_SCROLL_RELEASE,
     [](ScenarioAction&) {
         if (const auto pointer = FirstListPointer())
             pointer->ReleaseScrollRect();
     }},
};

void ScenarioAction::DoLobbyGuideAction()
{
    // The first row with the type wins, so a second row for the same type would never run. Without
    // a match the search returns the end of the table, which must not be read, and the action does
    // nothing. The step receives this record itself and may change it, as SplitTheGuide does.
    const auto row = std::ranges::find(s_lobbyGuideRows, m_eType, &LobbyGuideRow::type);
    if (row != std::end(s_lobbyGuideRows))
        row->step(*this);
}

// Checks everything that can be checked here before a request goes out: the hero, the slot, the
// item, the grade, the materials and the price. The target is cleared only after the request, so
// an attempt that stops at one of the checks can be repeated for the same hero.
void ScenarioAction::RequestGuideEquipUpgrade() const
{
    const auto hero = GuideHero();
    if (!hero)
        return;
    const auto slot = TutorialLobby::TutorialTargetKestrelEquipKind;
    // COUNT is no real slot, so it is sorted out before the hero is asked for the item in it.
    const auto item = slot == KESTREL_EQUIP::COUNT ? nullptr : hero->GetEquipItem(slot);
    if (!item)
        return;
    // An item that has reached the highest grade is refused too, not only one beyond it.
    if (hero->GetEquipGrade(slot) >= KestrelData::EquipData::MAX_ENCHANT_GRADE) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CANT_UPGRADE_EQUIP_ANYMORE");
        return;
    }
    // Each material must be there in full. If 10 and 5 are needed and 10 and 4 are held, the
    // second one opens the popup and nothing is sent. A material the user has no entry for counts
    // as short. The loop ends at the first shortage, so the popup opens once.
    for (const auto& material : item->m_craftData.m_lstCombines) {
        const auto held = UserManager::GetItemID(material.m_iID);
        if (!held || held->amount() < material.m_iCount) {
            CommonUI::OpenNotEnoughPrice(PRICE_TYPE::ITEM);
            return;
        }
    }
    // An item whose price has no record cannot be upgraded here. The price is tested last, after
    // the materials.
    const auto price = PriceListData::GetTableData(item->m_craftData.m_iSwapPrice);
    if (!price || !price->CheckCondition(0))
        return;
    NetworkManager::RequestEquipUpgrade(hero->UID(), item->TID, slot);
    ClearTarget();
}

void ScenarioAction::PutGuideHeroInDeck() const
{
    // Has to come before ClearTarget below, after which GuideHeroId would answer with the row's
    // first value instead of the target.
    const auto hero = GuideHero();
    if (!hero)
        return;
    const auto deck = AdventureDeck::GetDeck();
    if (!deck)
        return;
    // A place below 0 is the team's first free one, where a fixed place put the hero over one already standing there.
    const int place = m_fValue2 < 0 ? deck->FirstFreeSlot() : Truncated(m_fValue2);
    // The selection and the target are dropped even when the team has no free place. The hero
    // fetched above is still at hand for the request.
    UIKestrelIcon::selectedKestrel(0);
    ClearTarget();
    // With a second value of -1 the place comes from FirstFreeSlot. If that is below 0 as well,
    // there is nowhere to put the hero and the team stays as it is.
    if (place >= 0)
        deck->RequestEditDeck(DeckSaveData::CreateSaveData(deck, place, hero->UID()));
}

void ScenarioAction::OpenTodaysDungeon() const
{
    int day = ToInt(OrvexRPGNetwork::currentLocalTime().dayOfWeek());
    // Sunday is looked up as Monday, and the other days stand for themselves.
    if (day == ToInt(DayOfWeek::Sunday))
        day = ToInt(DayOfWeek::Monday);
    // The day only decides whether the window opens at all. The window itself gets the same 1 as
    // this lookup and is not told the day.
    if (!StageDailyDungeonData::GetDailyDungeon(1, StageDailyDungeonData::DAILY_NO(day)))
        return;
    Places::OpenDailyDungeons(1);
}

void ScenarioAction::ClaimLeagueReward() const
{
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    // A reward not yet received comes first and is requested for the league's current week id.
    // Otherwise the popup opens if no hero piece is selected, which is an id of 0. With the reward
    // received and a piece selected, nothing happens.
    if (league->rewardRecvState() == ERewardRecvState::RRS_NOT_RECV)
        NetworkManager::RequestDimWarReward(league->weekId());
    else if (league->SelectedRewardKestrelPieceId() == 0)
        league->ShowSeasonRewardSelectPopup();
}

void ScenarioAction::SplitTheGuide()
{
    // Splits the users by whether their number is even. User 1002 goes on to the closing step and
    // the end of the tutorial, while for user 1003 the action does nothing and the record keeps
    // its type.
    if (UserManager::UserNo() % 2 != 0)
        return;
    // The record stays a row 200 from here on: run again, it repeats that row without ending the tutorial.
    m_eType = TYPE::LOBBY_SHOW_ATTEND_REWARD_INFO;
    // The type has to be changed before this call, since the action is chosen by it. With the old
    // type the call would lead back here without end.
    DoAction();
    TutorialManager::FinishTutorial();
}

void ScenarioAction::RequestGuideRobotPartEnchant() const
{
    // The leader robot is taken whatever its state. Only without one does the search go through
    // the user's robots, and it stops at the first that is ready or equipped.
    Ref<TitanframeInfo> robot = UserManager::LeaderTitanframeInfo();
    if (!robot) {
        for (const auto& [id, info] : UserManager::UserTitanframeInfo()) {
            // An entry may be empty, so it is tested before its state is read.
            if (info &&
                (info->m_eState == TitanframeInfo::STATE::READY || info->m_eState == TitanframeInfo::STATE::EQUIPPED)) {
                robot = info;
                break;
            }
        }
    }
    if (!robot)
        return;
    // A robot with no weapon part fitted has nothing to enchant, and no request is sent.
    const auto part = robot->GetPartsTypeByEquipParts(TitanframePartsData::PARTS_TYPE::WEAPON);
    if (!part)
        return;
    NetworkManager::RequestTitanframePartsEnchantStart(UserManager::UserNo(), part->PartsId(), robot->TitanframeId(),
                                                       ToInt(part->PartsType()), true);
}

void ScenarioAction::OpenEpicTeam() const
{
    const auto team = Open<UIPanelHellModeTeamSet>(WindowNames::HELLMODE_TEAMSET_WINDOW_NAME);
    if (!team)
        return;
    // The team window is already open at this point. With a mission record it is set up for that
    // mission and the step is done. Without one, the start button of the mission list is pressed
    // instead.
    if (const auto mission = MapAdventureData::GetTableData(FirstMissionMap)) {
        team->InitTeamSet(mission);
        return;
    }
    if (const auto map = Open<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME))
        map->OnClickStart();
}

} // namespace orvex
