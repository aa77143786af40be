#include "state/GuideQuestManager.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIPanelDimWarLobby.h"
#include "features/quests/UIPopupGuideQuest.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/UILobbyScene.h"
#include "lobby/research/ResearchScene.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "screens/stages/UIPanelDailyMapSelect.h"
#include "screens/stages/UIPanelTowerSelect.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

using EQuestType = GuideQuestData::EQuestType;

bool AreTutorialsFinished()
{
    return TutorialManager::isTutorialComplete() && TutorialLobby::s_bLobbyTutorialFinished;
}

bool IsLobbyFree()
{
    const auto hub = UILobbyScene::lobbySceneUI();
    return hub && UIFocusWindow::GetFocusedWindow().get() == hub.get() &&
           TutorialLobby::CheckTutorialCondition() == TUTORIAL_KIND::NONE;
}

// Each of the following gives whether the player was moved.

bool RefuseBelowLevel(int level)
{
    GlobalTopUI::OpenContentsUserLevelLimitPopup(level);
    return false;
}

/// The lobby runs a reserved tutorial from its home view.
bool GoHomeForTutorial(TUTORIAL_KIND kind)
{
    TutorialLobby::s_eReservedTutorialKind = kind;
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->OnClickHomeButton();
    return true;
}

bool GoToMission(const GuideQuestData& step)
{
    const int difficulty = GuideQuestManager::GetCurrentClearTypeDifficulty(step.m_eType);
    if (step.m_iGoalValue != 0)
        CommonUI::OpenMapSelectOrReadyWindow(step.m_iGoalValue, difficulty, /*bOpenPopup*/ true);
    else
        CommonUI::OpenMapSelectWindow(difficulty, /*bSelectClearedMap*/ false);
    return true;
}

bool GoToDailyDungeon()
{
    if (UserManager::UserLevel() < VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL)
        return RefuseBelowLevel(VornDefines::DOW_ENTRY_LIMIT_USER_LEVEL);
    if (const auto screen = UIWindowManager::Open<UIPanelDailyMapSelect>(UILobbyScene::DOW_SELECT_WINDOW_NAME))
        screen->ShowMapSelect(UIPanelDailyMapSelect::lastDifficulty());
    return true;
}

bool GoToLeague()
{
    if (!DimWarManager::IsDimWarAvailable())
        return RefuseBelowLevel(VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL);
    if (const auto lobby = UIWindowManager::Open<UIPanelDimWarLobby>(UILobbyScene::DIM_WAR_LOBBY_WINDOW_NAME))
        lobby->InitDimWarLobby();
    return true;
}

bool GoToTower()
{
    if (!UserManager::isTowerAvailable())
        return RefuseBelowLevel(VornDefines::TOWER_ENTRY_LIMIT_USER_LEVEL);
    if (const auto screen = UIWindowManager::Open<UIPanelTowerSelect>(WindowNames::TOWER_SELECT_WINDOW_NAME))
        screen->InitWindow();
    return true;
}

bool GoToShop()
{
    if (!UserManager::DidTutorialKind(TUTORIAL_KIND::SHOP))
        return GoHomeForTutorial(TUTORIAL_KIND::SHOP);
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->OnClickShop(SHOP_MODE::ITEM);
    return true;
}

bool GoToHeroList()
{
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->OnClickKestrels();
    return true;
}

/// The hero list, unless a tutorial is still to be seen and has a hero to be shown on.
bool GoToHeroes(TUTORIAL_KIND tutorial, bool (*hasHeroForIt)())
{
    return !UserManager::DidTutorialKind(tutorial) && hasHeroForIt() ? GoHomeForTutorial(tutorial) : GoToHeroList();
}

bool AimTutorialAtEquipment()
{
    KESTREL_EQUIP slot{};
    if (!UserManager::IsKestrelEquipUpgradable(slot, EEquipUpgradableCheck::CHECK_UPGRADE, true))
        return false;
    TutorialLobby::TutorialTargetKestrelEquipKind = slot;
    return true;
}

bool GoToRefinery()
{
    if (!UserManager::DidTutorialKind(TUTORIAL_KIND::KESTREL_LEVELUP) && UserManager::IsKestrelLevelUpAvailable())
        return GoHomeForTutorial(TUTORIAL_KIND::KESTREL_LEVELUP);
    if (const auto refinery = UIWindowManager::Open<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
        refinery->InitWindow(nullptr);
    return true;
}

bool GoToResearch()
{
    if (!ResearchManager::IsResearchAvailable())
        return RefuseBelowLevel(VornDefines::RESEARCH_ENTRY_LIMIT_USER_LEVEL);
    ResearchScene::EnterResearch();
    return true;
}

bool GoToRobots()
{
    if (!UserManager::DidTutorialKind(TUTORIAL_KIND::TITANFRAME))
        return GoHomeForTutorial(TUTORIAL_KIND::TITANFRAME);
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->OnClickTitanframe();
    return true;
}

bool GoToPlaceOf(EQuestType type)
{
    switch (type) {
    case EQuestType::ENTER_DAILY_DUNGEON: return GoToDailyDungeon();
    case EQuestType::ENTER_ARENA: return GoToLeague();
    case EQuestType::ENTER_TOWNER: return GoToTower();
    case EQuestType::BUY_ITEM: return GoToShop();
    case EQuestType::UPGRADE_KESTREL_EQUIP:
        return GoToHeroes(TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE, AimTutorialAtEquipment);
    case EQuestType::EXP_REFINERY: return GoToRefinery();
    case EQuestType::UPGRADE_KESTREL:
        return GoToHeroes(TUTORIAL_KIND::KESTREL_UPGRADE, UserManager::IsKestrelUpgradable);
    case EQuestType::SUMMON_KESTREL:
        return GoToHeroes(TUTORIAL_KIND::KESTREL_SUMMON, UserManager::IsKestrelSummonAvilable);
    case EQuestType::START_RESEARCH: return GoToResearch();
    case EQuestType::SUMMON_TITANFRAME: return GoToRobots();
    case EQuestType::USE_SWEEP_ITEM:
        CommonUI::OpenMapSelectWindow(int(DIFFICULTY::NORMAL), /*bSelectClearedMap*/ true);
        return true;
    case EQuestType::ENCHANT_KESTREL:
        if (const auto hub = UILobbyScene::lobbySceneUI())
            hub->OnClickEnchant();
        return true;
    case EQuestType::DAILY_QUEST:
        if (const auto hub = UILobbyScene::lobbySceneUI())
            hub->OnClickQuest();
        return true;
    default: return false;
    }
}

} // namespace

bool GuideQuestManager::CheckOpenCondition()
{
    if (AreTutorialsFinished() && IsLobbyFree())
        return true;
    TutorialLobby::s_lTutorialTargetKestrelUid = 0;
    return false;
}

bool GuideQuestManager::Refresh()
{
    if (!AreTutorialsFinished())
        return false;
    if (CheckOpenCondition())
        return isReservedOpenPopup && OpenGuideQuestPopup();
    if (const auto popup = UIWindowManager::Find<UIFocusWindow>(WindowNames::GUIDE_QUEST_WINDOW_NAME);
        popup && popup->node()->activeSelf()) {
        ReserveOpenPopup();
        popup->OnClickClose();
    }
    return false;
}

bool GuideQuestManager::OpenGuideQuestPopup(bool force)
{
    if (!force && !CheckOpenCondition()) {
        ReserveOpenPopup();
        return false;
    }
    const auto popup = UIWindowManager::Open<UIPopupGuideQuest>(WindowNames::GUIDE_QUEST_WINDOW_NAME);
    if (!popup)
        return false;
    popup->InitGuideQuest();
    isReservedOpenPopup = false;
    return true;
}

bool GuideQuestManager::OnMoveGuideQuestPlace(const Ref<const GuideQuestData>& step)
{
    if (!UILobbyScene::lobbySceneUI() || !currentGuideQuestData || !step)
        return false;
    return IsQuestTypeMissionClear(currentGuideQuestData->m_eType) ? GoToMission(*step) : GoToPlaceOf(step->m_eType);
}

} // namespace orvex
