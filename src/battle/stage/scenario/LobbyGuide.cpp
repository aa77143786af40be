// The scenario actions of the lobby's guide: each presses a lobby button for the player, opens the window that button
// would open, sends its request, or closes a window the guide is done with.

#include "assets/DeckSaveData.h"
#include "battle/stage/scenario/ScenarioAction.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/TutorialPointers.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "features/guild/members/UIPanelGuildJoin.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIPanelDimRiftSelect.h"
#include "features/pvp/UIPanelDimWarLobby.h"
#include "features/quests/UIPanelQuestRe.h"
#include "features/quests/UIPopupGuideQuest.h"
#include "features/shop/UIPanelShop.h"
#include "features/shop/UIShopSpecial.h"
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
#include "screens/orbs/UIPanelOrbManage.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "screens/stages/UIPanelMissionSelect.h"
#include "screens/stages/UIPanelSeasonTowerList.h"
#include "screens/stages/UIPanelTowerSelect.h"
#include "screens/team/UIPanelHellModeTeamSet.h"
#include "screens/team/UIPanelTeamSet.h"
#include "screens/team/UIPanelTeamSetSeries.h"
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
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <cmath>

namespace orvex {

namespace {

using TYPE = ScenarioAction::TYPE;

/// The guide's fixed places: the first mission, its quest and the first robot mission.
constexpr int FirstMissionMap = 601010000;
constexpr int FirstQuest = 710010001;
constexpr int FirstRobotMissionMap = 660010001;

constexpr int Truncated(float value)
{
    return static_cast<int>(value);
}

template <class T>
Handle<T> Open(std::string_view name)
{
    return UIWindowManager::Open<T>(name);
}

template <class T>
Handle<T> Find(std::string_view name)
{
    return UIWindowManager::Find<T>(name);
}

void CloseThroughHandler(std::string_view name)
{
    if (const auto window = Find<UIFocusWindow>(name))
        window->OnClickClose();
}

void MapSelect(Handle<UIPanelMissionSelect> window, int area, int stage, int difficulty)
{
    if (!window)
        return;
    window->InitWindow(area, stage, difficulty, false);
    window->OnClickStage(stage);
}

void ClearTarget()
{
    if (TutorialLobby::s_lTutorialTargetKestrelUid != 0)
        TutorialLobby::s_lTutorialTargetKestrelUid = 0;
}

KESTREL_EQUIP TargetSlotOrWeapon()
{
    const auto slot = TutorialLobby::TutorialTargetKestrelEquipKind;
    return slot == KESTREL_EQUIP::COUNT ? KESTREL_EQUIP::WEAPON : slot;
}

Handle<UITutorialScrollObjectSelector> FirstListPointer()
{
    return SceneManager::FindComponent<UITutorialScrollObjectSelector>();
}

} // namespace

int ScenarioAction::GuideHeroId() const
{
    const int64_t target = TutorialLobby::s_lTutorialTargetKestrelUid;
    return target != 0 ? static_cast<int>(static_cast<uint32_t>(target & 0xffffffff)) : Truncated(m_fValue1);
}

Ref<Character> ScenarioAction::GuideHero() const
{
    return UserManager::GetCharacterID(GuideHeroId());
}

bool ScenarioAction::IsLobbyGuideAction(TYPE type)
{
    const int value = ToInt(type);
    const auto within = [value](int first, int last) { return value >= first && value <= last; };
    return within(11, 38) || within(200, 217) || within(603, 617) || within(624, 625) || within(627, 633) ||
           value == 640 || within(642, 644) || within(648, 654);
}

void ScenarioAction::DoLobbyGuideAction()
{
    switch (m_eType) {
    case TYPE::LOBBY_HOME_SHOP_BUTTON:
        if (const auto shop = Open<UIPanelShop>(WindowNames::SHOP_GAME_WINDOW_NAME))
            shop->InitShop(SHOP_MODE::ITEM);
        return;
    case TYPE::LOBBY_SHOP_CHEST_BUTTON:
    case TYPE::LOBBY_SPECIAL_SHOP_BUTTON:
        if (const auto shop = Open<UIShopSpecial>(WindowNames::SHOP_SPECIAL_WINDOW_NAME))
            shop->ShowCategory(UIShopSpecial::CATEGORY::SUMMON);
        return;
    case TYPE::LOBBY_SHOP_CHEST_RESULT_CLOSE:
        UIWindowManager::Close(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME);
        return;
    case TYPE::LOBBY_SHOP_CLOSE: UIWindowManager::Close(WindowNames::SHOP_SPECIAL_WINDOW_NAME); return;
    case TYPE::LOBBY_SHOP_CHEST_SINGLE_OPEN_BUTTON:
        if (const auto chest = Open<UIPopupChest>(WindowNames::SHOP_CHEST_RESULT_WINDOW_NAME))
            chest->OnClickChestObject();
        return;
    case TYPE::LOBBY_HOME_KESTREL_BUTTON: Open<UIFocusWindow>(WindowNames::CHARACTER_INVEN_WINDOW_NAME); return;
    case TYPE::LOBBY_KESTREL_SELECT_BUTTON: CommonUI::OpenKestrelInfoPopup(GuideHeroId()); return;
    case TYPE::LOBBY_KESTREL_EQUIP_BUTTON:
        if (const auto hero = GuideHero()) {
            if (const auto popup = Open<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME))
                popup->InitToggleInfo(hero, TargetSlotOrWeapon());
        }
        return;
    case TYPE::LOBBY_KESTREL_EQUIP_UPGRADE_BUTTON: RequestGuideEquipUpgrade(); return;
    case TYPE::LOBBY_KESTREL_EQUIP_CLOSE_BUTTON: UIWindowManager::Close(WindowNames::EQUIP_INFO_WINDOW_NAME); return;
    case TYPE::LOBBY_KESTREL_INFO_CLOSE: UIWindowManager::Close(WindowNames::CHARACTER_WINDOW_NAME); return;
    case TYPE::LOBBY_KESTREL_INVEN_CLOSE: UIWindowManager::Close(WindowNames::CHARACTER_INVEN_WINDOW_NAME); return;
    case TYPE::LOBBY_KESTREL_SUMMON_BUTTON:
        GlobalTopUI::CloseYesNoPopup();
        NetworkManager::RequestKestrelGet(GuideHeroId());
        ClearTarget();
        return;
    case TYPE::LOBBY_HOME_MISSION_BUTTON:
        UILobbyScene::OpenAdventureWindow(FirstMissionMap, 0, false, false, false);
        return;
    case TYPE::LOBBY_MISSION_MAP_SELECT_BUTTON:
        MapSelect(Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME), Truncated(m_fValue1),
                  Truncated(m_fValue2), 0);
        return;
    case TYPE::LOBBY_MISSION_READY_KESTREL_SELECT_BUTTON:
        if (const auto hero = GuideHero())
            UIKestrelIcon::selectedKestrel(hero->UID());
        return;
    case TYPE::LOBBY_MISSION_READY_KESTREL_DECK_BUTTON: PutGuideHeroInDeck(); return;
    case TYPE::LOBBY_MISSION_READY_START_BUTTON:
        NetworkManager::RequestGameStart(FirstMissionMap, static_cast<uint8_t>(AdventureDeck::CurrentDeckNo() & 0xff),
                                         0, 0);
        return;
    case TYPE::LOBBY_HOME_QUEST_BUTTON:
        if (const auto quests = Open<UIPanelQuestRe>(WindowNames::QUEST_RE_WINDOW_NAME))
            quests->InitQuests();
        return;
    case TYPE::LOBBY_QUEST_ACHIEVEMENT_BUTTON:
        if (const auto quests = Open<UIPanelQuestRe>(WindowNames::QUEST_RE_WINDOW_NAME))
            quests->ShowQuestType(QuestData::TYPE::ACHIEVEMENT);
        return;
    case TYPE::LOBBY_QUEST_REQUEST_REWARD_BUTTON: NetworkManager::RequestQuestComplete(FirstQuest); return;
    case TYPE::LOBBY_REWARD_CLOSE_BUTTON: UIWindowManager::Close(WindowNames::REWARD_INFO_WINDOW_NAME); return;
    case TYPE::LOBBY_QUEST_CLOSE_BUTTON: UIWindowManager::Close(WindowNames::QUEST_RE_WINDOW_NAME); return;
    case TYPE::LOBBY_KESTREL_UPGRADE_BUTTON:
        if (const auto hero = GuideHero()) {
            NetworkManager::RequestKestrelUpgrade(hero->UID());
            ClearTarget();
        }
        return;
    case TYPE::LOBBY_KESTREL_UPGRADE_CLOSE_BUTTON:
        UIWindowManager::Close(WindowNames::UPGRADE_RESULT_WINDOW_NAME);
        return;
    case TYPE::LOBBY_SHOW_ATTEND_REWARD_INFO:
        UITutorialCanvas::CloseTutorialCanvas();
        if (OrvexRPGNetwork::IsInstantiated())
            OrvexRPGNetwork::Instance()->SEND_P_ACCOUNT_LINK_REQ(UserManager::UserNo());
        return;
    case TYPE::LOBBY_VS_DWAR_BUTTON:
        if (const auto league = Open<UIPanelDimWarLobby>(WindowNames::DIM_WAR_LOBBY_WINDOW_NAME))
            league->InitDimWarLobby();
        return;
    case TYPE::LOBBY_VS_DOW_BUTTON:
        if (const auto dungeons = Open<UIPanelDailyMapSelect>(WindowNames::DOW_SELECT_WINDOW_NAME))
            dungeons->ShowMapSelect(1);
        return;
    case TYPE::LOBBY_VS_DOW_SELECT_BUTTON: OpenTodaysDungeon(); return;
    case TYPE::LOBBY_MISSION_HARD_BUTTON:
    case TYPE::LOBBY_MISSION_HARD_MAP_SELECT_BUTTON:
        UILobbyScene::OpenAdventureWindow(FirstMissionMap, 1, false, false, false);
        return;
    case TYPE::LOBBY_VS_DWAR_MATCHING_TAB_BUTTON:
        if (const auto league = Open<UIPanelDimWarLobby>(WindowNames::DIM_WAR_LOBBY_WINDOW_NAME)) {
            league->InitDimWarLobby();
            league->OnClickStart();
        }
        return;
    case TYPE::LOBBY_MISSION_TEAM_SETTING_OPEN:
        if (const auto team = Open<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME))
            team->InitTeamSet(PLAY_MODE::MISSION, FirstMissionMap, DIFFICULTY::NORMAL);
        return;
    case TYPE::LOBBY_MISSION_TEAM_SETTING_CLOSE: UIWindowManager::Close(WindowNames::TEAM_SETTING_WINDOW_NAME); return;
    case TYPE::LOBBY_TUTORIAL_END_DIVIDE_POINT: SplitTheGuide(); return;
    case TYPE::LOBBY_OPEN_3D_LOBBY: UILobbyScene::Open3DLobbyForce(); return;
    case TYPE::LOBBY_VS_TOWER_BUTTON:
        if (const auto tower = Open<UIPanelTowerSelect>(WindowNames::TOWER_SELECT_WINDOW_NAME))
            tower->InitWindow();
        return;
    case TYPE::LOBBY_VS_DWAR_SELECT_REWARD: ClaimLeagueReward(); return;
    case TYPE::LOBBY_TITANFRAME_BUTTON: Open<UIFocusWindow>(WindowNames::TITANFRAME_WINDOW_NAME); return;
    case TYPE::LOBBY_RESEARCH_BUTTON: ResearchScene::EnterResearch(); return;
    case TYPE::LOBBY_RESEARCH_SLOT_BUTTON:
        if (const auto research = UIResearchHUD::s_currentResearchHUD())
            research->OnClickResearchSlot(0);
        return;
    case TYPE::LOBBY_GUIDEQUEST_BUTTON:
        if (const auto guide = Open<UIPopupGuideQuest>(WindowNames::GUIDE_QUEST_WINDOW_NAME))
            guide->InitGuideQuest();
        return;
    case TYPE::LOBBY_GUILD_BUTTON: Open<UIFocusWindow>(WindowNames::GUILD_JOIN_WINDOW_NAME); return;
    case TYPE::LOBBY_KESTREL_LEVEL_BUTTON:
        if (const auto info = Find<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME))
            info->OnClickExpRefinery();
        return;
    case TYPE::LOBBY_KESTREL_LEVEL_UP_BUTTON:
        if (const auto refinery = Find<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
            refinery->OnClickSliderValueLevel(1);
        return;
    case TYPE::LOBBY_KESTREL_REFINERY_START_BUTTON:
        if (const auto refinery = Find<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
            refinery->OnClickStartRefinery();
        ClearTarget();
        return;
    case TYPE::LOBBY_KESTREL_EQUIP_EVO_BUTTON:
        if (const auto hero = GuideHero()) {
            if (const auto popup = Open<UIPopupEquipEvolution>(WindowNames::EQUIP_EVOLUTION_WINDOW_NAME))
                popup->InitPopup(hero, TargetSlotOrWeapon());
            ClearTarget();
        }
        return;
    case TYPE::LOBBY_KESTREL_LEVELUP_CONFIRM_BUTTON:
        CloseThroughHandler(WindowNames::UPGRADE_RESULT_WINDOW_NAME);
        return;
    case TYPE::LOBBY_MISSION_SCROLL_SELECT_MAP:
        if (const auto map = Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME)) {
            map->InitWindow(Truncated(m_fValue1), 1, 0, false);
            map->ScrollMapSelect(Truncated(m_fValue2) + 1);
        }
        return;
    case TYPE::LOBBY_KESTREL_REFINERY_CLOSE_BUTTON: CloseThroughHandler(WindowNames::EXP_REFINERY_WINDOW_NAME); return;
    case TYPE::LOBBY_SCROLL_SELECT:
        if (const auto pointer = FirstListPointer())
            pointer->SetScrollObjectByIndex(static_cast<int>(std::ceil(m_fValue1)));
        return;
    case TYPE::LOBBY_SCROLL_RELEASE:
        if (const auto pointer = FirstListPointer())
            pointer->ReleaseScrollRect();
        return;
    case TYPE::LOBBY_TITANMISSION_BUTTON: UILobbyScene::OpenAdventureWindow(0, 0, false, false, true); return;
    case TYPE::LOBBY_TITANMISSION_MAP_SELECT_BUTTON:
        MapSelect(Open<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME), Truncated(m_fValue1),
                  Truncated(m_fValue2), 0);
        return;
    case TYPE::LOBBY_TITANMISSION_TEAM_SETTING_BUTTON:
        if (const auto team = Open<UIPanelTeamSetSeries>(WindowNames::SERIES_TEAM_SETTING_WINDOW_NAME))
            team->InitTeamSet(FirstRobotMissionMap, DIFFICULTY::NORMAL);
        return;
    case TYPE::LOBBY_KESTREL_ORB_MANAGE_BUTTON:
        if (const auto orbs = Open<UIPanelOrbManage>(WindowNames::ORB_MANAGE_WINDOW_NAME))
            orbs->InitOrbManage(UIPanelCharacterInfo::CurrentCharacterKestrel());
        return;
    case TYPE::LOBBY_DRIFT_BUTTON:
        if (const auto rifts = Open<UIPanelDimRiftSelect>(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME))
            rifts->InitDimRiftSelect(false);
        return;
    case TYPE::LOBBY_DRIFT_SELET_BUTTON:
        if (const auto rifts = Find<UIPanelDimRiftSelect>(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME))
            rifts->OpenCurrentRift();
        return;
    case TYPE::DRIFT_SELECT:
        if (const auto rifts = Find<UIPanelDimRiftSelect>(WindowNames::DIM_RIFT_SELECT_WINDOW_NAME)) {
            if (const auto pointer = SceneManager::FindComponent<UITutorialDRiftSelector>())
                pointer->SetButtonGrid(rifts->GetRiftCount());
        }
        return;
    case TYPE::LOBBY_EDG_BUTTON:
        if (EventDungeonManager::IsInstantiated())
            EventDungeonManager::Instance()->GotoEventDungeon();
        return;
    case TYPE::LOBBY_SEASONTOWER_BUTTON:
        if (const auto towers = Open<UIPanelSeasonTowerList>(WindowNames::SEASON_TOWER_LIST_WINDOW_NAME))
            towers->InitWindow();
        return;
    case TYPE::LOBBY_SEASONTOWER_SELECT_BUTTON:
        if (const auto towers = Open<UIPanelSeasonTowerList>(WindowNames::SEASON_TOWER_LIST_WINDOW_NAME))
            towers->OpenTutorialSeason();
        return;
    case TYPE::GUIDE_QUEST_MISSION_BUTTON:
        UILobbyScene::OpenAdventureWindow(FirstMissionMap, 0, false, false, false);
        UIWindowManager::Close(WindowNames::GUIDE_QUEST_WINDOW_NAME);
        return;
    case TYPE::LOBBY_TITANFRAME_HANGER_BUTTON:
        if (const auto hub = UILobbyScene::lobbySceneUI())
            hub->OpenTitanframeLobby(true);
        return;
    case TYPE::LOBBY_TITANFRAME_HANGER_PARTS_UPGRADE:
        if (const auto hangar = Open<UIPanelTitanframeHanger>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME))
            hangar->OnClickParts(ToInt(TitanframePartsData::PARTS_TYPE::WEAPON));
        return;
    case TYPE::LOBBY_TITANFRAME_HANGER_ICON:
        if (const auto hangar = Open<UIPanelTitanframeHanger>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME))
            hangar->OnClickTitanframeIcon();
        return;
    case TYPE::LOBBY_TITANFRAME_PARTS_UPGRADE: RequestGuideRobotPartEnchant(); return;
    case TYPE::LOBBY_BACK_BUTTON:
        if (const auto hub = UILobbyScene::lobbySceneUI())
            hub->OnClickBackButton();
        return;
    case TYPE::LOBBY_MISSION_EPIC_BUTTON:
        MapSelect(Find<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME), Truncated(m_fValue1),
                  Truncated(m_fValue2), ToInt(DIFFICULTY::HELL));
        return;
    case TYPE::LOBBY_MISSION_EPIC_TEAM_SETTING_OPEN: OpenEpicTeam(); return;
    default: return; // The rows that the guide no longer uses do nothing.
    }
}

void ScenarioAction::RequestGuideEquipUpgrade() const
{
    const auto hero = GuideHero();
    if (!hero)
        return;
    const auto slot = TutorialLobby::TutorialTargetKestrelEquipKind;
    const auto item = slot == KESTREL_EQUIP::COUNT ? nullptr : hero->GetEquipItem(slot);
    if (!item)
        return;
    if (hero->GetEquipGrade(slot) >= KestrelData::EquipData::MAX_ENCHANT_GRADE) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CANT_UPGRADE_EQUIP_ANYMORE");
        return;
    }
    for (const auto& material : item->m_craftData.m_lstCombines) {
        const auto held = UserManager::GetItemID(material.m_iID);
        if (!held || held->amount() < material.m_iCount) {
            CommonUI::OpenNotEnoughPrice(PRICE_TYPE::ITEM);
            return;
        }
    }
    const auto price = PriceListData::GetTableData(item->m_craftData.m_iSwapPrice);
    if (!price || !price->CheckCondition(0))
        return;
    NetworkManager::RequestEquipUpgrade(hero->UID(), item->TID, slot);
    ClearTarget();
}

void ScenarioAction::PutGuideHeroInDeck() const
{
    const auto hero = GuideHero();
    if (!hero)
        return;
    const auto deck = AdventureDeck::GetDeck();
    if (!deck)
        return;
    const auto record = DeckSaveData::CreateSaveData(deck, Truncated(m_fValue2), hero->UID());
    UIKestrelIcon::selectedKestrel(0);
    ClearTarget();
    deck->RequestEditDeck(record);
}

void ScenarioAction::OpenTodaysDungeon() const
{
    int day = ToInt(OrvexRPGNetwork::currentLocalTime().dayOfWeek());
    if (day == ToInt(DayOfWeek::Sunday))
        day = ToInt(DayOfWeek::Monday);
    if (!StageDailyDungeonData::GetDailyDungeon(1, StageDailyDungeonData::DAILY_NO(day)))
        return;
    if (const auto dungeons = Open<UIPanelDailyMapSelect>(WindowNames::DOW_SELECT_WINDOW_NAME))
        dungeons->ShowMapSelect(1);
}

void ScenarioAction::ClaimLeagueReward() const
{
    if (!DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    if (league->rewardRecvState() == ERewardRecvState::RRS_NOT_RECV)
        NetworkManager::RequestDimWarReward(league->weekId());
    else if (league->SelectedRewardKestrelPieceId() == 0)
        league->ShowSeasonRewardSelectPopup();
}

void ScenarioAction::SplitTheGuide()
{
    if (UserManager::UserNo() % 2 != 0)
        return;
    // The record stays a row 200 from here on: run again, it repeats that row without ending the tutorial.
    m_eType = TYPE::LOBBY_SHOW_ATTEND_REWARD_INFO;
    DoAction();
    TutorialManager::FinishTutorial();
}

void ScenarioAction::RequestGuideRobotPartEnchant() const
{
    Ref<TitanframeInfo> robot = UserManager::LeaderTitanframeInfo();
    if (!robot) {
        for (const auto& [id, info] : UserManager::UserTitanframeInfo()) {
            if (info &&
                (info->m_eState == TitanframeInfo::STATE::READY || info->m_eState == TitanframeInfo::STATE::EQUIPPED)) {
                robot = info;
                break;
            }
        }
    }
    if (!robot)
        return;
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
    if (const auto mission = MapAdventureData::GetTableData(FirstMissionMap)) {
        team->InitTeamSet(mission);
        return;
    }
    if (const auto map = Open<UIPanelMissionSelect>(WindowNames::MAP_SELECT_WINDOW_NAME))
        map->OnClickStart();
}

} // namespace orvex
