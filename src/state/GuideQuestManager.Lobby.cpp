/*
 * Decides when the guide quest popup may show in the lobby, and takes the player to where a step
 * is done. The popup needs finished tutorials, the focus on the hub and no tutorial that is due. A
 * request that comes too early is kept as a reservation, which a later Refresh redeems. On a move,
 * mission steps open the map selection and the others go through GoToPlaceOf, where a tutorial
 * still to be seen can come before the screen itself.
 */
#include "state/GuideQuestManager.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "ui/Places.h"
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
    // The focus has to lie on the hub itself, so the lobby is not free while another window holds
    // it.
    return hub && UIFocusWindow::GetFocusedWindow().get() == hub.get() &&
           TutorialLobby::CheckTutorialCondition() == TUTORIAL_KIND::NONE;
}

// Each of the following gives whether the player was moved. A lesson shown in this run and given up halfway is not
// reserved again: the home would not start it, and the player would stay where they were.

/// The lobby runs a reserved tutorial from its home view.
bool GoHomeForTutorial(TUTORIAL_KIND kind)
{
    // Reserved before the click, since the home view is what acts on the reservation.
    TutorialLobby::s_eReservedTutorialKind = kind;
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->OnClickHomeButton();
    return true;
}

bool GoToMission(const GuideQuestData& step)
{
    const int difficulty = GuideQuestManager::GetCurrentClearTypeDifficulty(step.m_eType);
    // A goal value names one map, which is opened directly; 0 names none, so the player gets the
    // selection at that difficulty.
    if (step.m_iGoalValue != 0)
        CommonUI::OpenMapSelectOrReadyWindow(step.m_iGoalValue, difficulty, /*bOpenPopup*/ true);
    else
        CommonUI::OpenMapSelectWindow(difficulty, /*bSelectClearedMap*/ false);
    return true;
}

bool GoToShop()
{
    if (!TutorialLobby::IsDoneOrShown(TUTORIAL_KIND::SHOP))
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
    // The order matters: hasHeroForIt may also set the tutorial's target, as
    // AimTutorialAtEquipment does, and must not do so for a tutorial that will not run.
    return !TutorialLobby::IsDoneOrShown(tutorial) && hasHeroForIt() ? GoHomeForTutorial(tutorial) : GoToHeroList();
}

// Both answers whether there is equipment to upgrade and points the tutorial at its slot. The
// former target stays when nothing is found.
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
    if (!TutorialLobby::IsDoneOrShown(TUTORIAL_KIND::KESTREL_LEVELUP) && UserManager::IsKestrelLevelUpAvailable())
        return GoHomeForTutorial(TUTORIAL_KIND::KESTREL_LEVELUP);
    if (const auto refinery = UIWindowManager::Open<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
        refinery->InitWindow(nullptr);
    return true;
}

bool GoToRobots()
{
    if (!TutorialLobby::IsDoneOrShown(TUTORIAL_KIND::TITANFRAME))
        return GoHomeForTutorial(TUTORIAL_KIND::TITANFRAME);
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->OnClickTitanframe();
    return true;
}

bool GoToPlaceOf(EQuestType type)
{
    switch (type) {
    case EQuestType::ENTER_DAILY_DUNGEON: return Places::GoToDailyDungeons();
    case EQuestType::ENTER_ARENA: return Places::GoToLeague();
    case EQuestType::ENTER_TOWNER: return Places::GoToTower();
    case EQuestType::BUY_ITEM: return GoToShop();
    case EQuestType::UPGRADE_KESTREL_EQUIP:
        return GoToHeroes(TUTORIAL_KIND::KESTREL_EQUIP_UPGRADE, AimTutorialAtEquipment);
    case EQuestType::EXP_REFINERY: return GoToRefinery();
    case EQuestType::UPGRADE_KESTREL:
        return GoToHeroes(TUTORIAL_KIND::KESTREL_UPGRADE, UserManager::IsKestrelUpgradable);
    case EQuestType::SUMMON_KESTREL:
        return GoToHeroes(TUTORIAL_KIND::KESTREL_SUMMON, UserManager::IsKestrelSummonAvilable);
    case EQuestType::START_RESEARCH: return Places::GoToResearch();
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
    // A type without a place of its own reports that the player was not moved.
    default: return false;
    }
}

} // namespace

bool GuideQuestManager::CheckOpenCondition()
{
    if (AreTutorialsFinished() && IsLobbyFree())
        return true;
    // A failed check also forgets the hero that a tutorial was aimed at, so calling this is more
    // than a question.
    TutorialLobby::s_lTutorialTargetKestrelUid = 0;
    return false;
}

bool GuideQuestManager::Refresh()
{
    // Leaves before CheckOpenCondition can run, which would clear the target hero in the middle of
    // the tutorials.
    if (!AreTutorialsFinished())
        return false;
    // In a free lobby the result tells whether the popup was opened just now; without a
    // reservation nothing happens.
    if (CheckOpenCondition())
        return isReservedOpenPopup && OpenGuideQuestPopup();
    if (const auto popup = UIWindowManager::Find<UIFocusWindow>(WindowNames::GUIDE_QUEST_WINDOW_NAME);
        popup && popup->node()->activeSelf()) {
        // The lobby is no longer free, so an open popup has to go. Reserving it first lets a later
        // Refresh bring it back.
        ReserveOpenPopup();
        popup->OnClickClose();
    }
    return false;
}

bool GuideQuestManager::OpenGuideQuestPopup(bool force)
{
    // With force the popup neither waits for a free lobby nor touches the tutorial's target hero.
    if (!force && !CheckOpenCondition()) {
        ReserveOpenPopup();
        return false;
    }
    if (!Places::OpenGuideQuest())
        return false;
    // Cleared only once the popup is open, so that a failed attempt leaves an earlier reservation
    // standing for the next Refresh.
    isReservedOpenPopup = false;
    return true;
}

bool GuideQuestManager::OnMoveGuideQuestPlace(const Ref<const GuideQuestData>& step)
{
    // The hub is checked here because the helpers below report a move even when they find no hub
    // to click on.
    if (!UILobbyScene::lobbySceneUI() || !currentGuideQuestData || !step)
        return false;
    return IsQuestTypeMissionClear(currentGuideQuestData->m_eType) ? GoToMission(*step) : GoToPlaceOf(step->m_eType);
}

} // namespace orvex
