#include "battle/stage/tutorial/TutorialManager.h"

#include "assets/AssetManager.h"
#include "assets/ClientConfig.h"
#include "battle/actors/ActorController.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "lobby/scene/LobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "net/legacy/Records.h"
#include "platform/animation/Animator.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "protocol/tower/EventDungeon.h"
#include "startup/CartoonManager.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"

namespace orvex {

REFLECT(TutorialManager, Component)
{
    FIELDS(tutorialStages, tutorialLobby, resultMissionWin, resultMissionLose, m_iTitanframeId);
}

namespace {

constexpr std::string_view FirstCombatPassedKey = "KEY_FIRST_COMBAT_PASSED";

/// Only a saved login used to tell that the first battle was over, and a game ended before the login made the next
/// start play it all again.
void RememberFirstCombatPassed()
{
    Preferences::SetInt(FirstCombatPassedKey, 1);
    Preferences::Save();
}

const FrameStep restoreDefaults(Phase::Shutdown, "first-combat tutorial", &TutorialManager::RestoreDefaults);

/// The cartoons that open and close the first-combat tutorial.
constexpr int CartoonTutorialStart = 1;
constexpr int CartoonTutorialEnd = 2;
/// Real seconds from a lost battle, or from the last line of a won one, to the end: the party's last pose.
constexpr float StageEndPause = 2;
/// Real seconds that a won battle waits for its closing line to come before it ends without it.
constexpr float ClosingLinePatience = 8;

void PlayCartoon(int row)
{
    if (!ClientConfig::ShowCartoon)
        return;
    if (const auto cartoon = CartoonData::GetTableData(row))
        CartoonManager::Instance()->Begin(cartoon);
}

} // namespace

// ---- The manager ----

Handle<TutorialManager> TutorialManager::CreateManager()
{
    if (const auto existing = Existing())
        return existing;
    auto object = AssetManager::CreateInstance(PathManagerPrefab);
    if (!object)
        object = Node::Create("TutorialManager");
    return object->GetOrAddComponent<TutorialManager>();
}

void TutorialManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &TutorialManager::LogOut);
}

void TutorialManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &TutorialManager::LogOut);
}

void TutorialManager::LogOut()
{
    Destroy(node());
}

void TutorialManager::RestoreDefaults()
{
    s_eCurProgressStep.Value(ToInt(TUTORIAL_STEP::NONE));
    isShowGuideMoving = false;
    isShowPartyTargetEffects = false;
    s_onDamage = {};
}

// ---- Progress ----

Handle<TutorialManager> TutorialManager::InitTutorial(TUTORIAL_STEP iCurProgressIndex)
{
    const auto previous = curProgressStep();
    s_eCurProgressStep.Value(ToInt(iCurProgressIndex));
    isShowGuideMoving = false;
    isShowPartyTargetEffects = false;

    if (previous == TUTORIAL_STEP::FIRST_COMBAT && iCurProgressIndex == TUTORIAL_STEP::FINISHED_TUTORIAL)
        RememberFirstCombatPassed();
    Handle<TutorialManager> manager;
    if (iCurProgressIndex == TUTORIAL_STEP::FIRST_COMBAT)
        manager = CreateManager();
    FinishStep(previous);
    return manager;
}

void TutorialManager::FinishStep(TUTORIAL_STEP eTutorialStep)
{
    if (eTutorialStep != TUTORIAL_STEP::FIRST_COMBAT)
        return;
    PlayCartoon(CartoonTutorialEnd);
    AdventureScene::ExitAdventure();
}

void TutorialManager::StartStep(TUTORIAL_STEP eTutorialStep, bool bIgnoreStep)
{
    if (eTutorialStep != TUTORIAL_STEP::FIRST_COMBAT)
        return;
    PlayCartoon(CartoonTutorialStart);
    AdventureScene::EnterTutorial(TutorialMapId, DIFFICULTY::NORMAL, bIgnoreStep);
    if (ClientConfig::ShowUserAgePopup)
        UITutorialCanvas::EnableTutorialUserAgePanel(true);
}

void TutorialManager::Clear()
{
    s_eCurProgressStep.Value(ToInt(TUTORIAL_STEP::NONE));
}

bool TutorialManager::isFirstCombatPassedHere()
{
    return Preferences::GetInt(FirstCombatPassedKey) != 0;
}

void TutorialManager::FinishTutorial()
{
    if (curProgressStep() == TUTORIAL_STEP::FIRST_COMBAT)
        RememberFirstCombatPassed();
    s_eCurProgressStep.Value(ToInt(TUTORIAL_STEP::FINISHED_TUTORIAL));
    if (const auto manager = Existing())
        manager->Run(nullptr);
}

void TutorialManager::RequestNextStep()
{
    if (!m_currentStep)
        return;
    m_bEndRequested = true;
    const auto current = curProgressStep();
    if (m_currentStep->tutorialStep() >= current && current != TUTORIAL_STEP::NONE) {
        InitTutorial(TUTORIAL_STEP(ToInt(current) + 1));
        return;
    }
    if (Cast<Stage>(m_currentStep))
        AdventureScene::ExitAdventure();
}

void TutorialManager::ClearTutorial()
{
    Run(nullptr);
    s_eCurProgressStep.Value(ToInt(TUTORIAL_STEP::NONE));
}

// ---- The running step ----

void TutorialManager::Run(Ref<TutorialStep> step, int firstDialog)
{
    m_currentStep = std::move(step);
    m_iDialogIndex = firstDialog;
    m_dicCharacters.Clear();
    m_bStageFinished = false;
    m_bEndRequested = false;
}

void TutorialManager::FinishStageBattle(bool bWin)
{
    const auto manager = Existing();
    if (!manager || !getTutorialStage() || manager->m_bStageFinished)
        return;
    manager->m_bStageFinished = true;
    manager->m_bStageWon = bWin;
    manager->m_fStageFinishedAt = Time::unscaledTime();
}

bool TutorialManager::UpdateFinishedStage()
{
    if (!m_bStageFinished || !Cast<Stage>(m_currentStep))
        return false;
    if (m_bEndRequested)
        return true;
    // A line that shows is read first, whatever the battle did, and the waits below start when it has been.
    if (UITutorialCanvas::isActiveCanvas()) {
        m_fStageFinishedAt = Time::unscaledTime();
        return true;
    }
    const auto& dialogs = m_currentStep->arDialogs();
    const int last = dialogs.Count() - 1;
    // The closing line, and the lines that show nothing just before it, which set the field for it.
    int closing = last;
    while (closing > 0 && dialogs[closing - 1]->m_iScreenIndex == UITutorialCanvas::ScreenPassOver)
        --closing;
    // By the frames' unscaled clock: the real time, read in the middle of a frame, made the pause after the battle
    // last as long again as a stall inside the frame that ended it, so a first battle played again went on elsewhere.
    const float waited = Time::unscaledTime() - m_fStageFinishedAt;
    const bool linesRead = m_iDialogIndex > last;
    if (!m_bStageWon || linesRead) {
        if (waited >= StageEndPause)
            RequestNextStep();
        return true;
    }
    // What the lines in between would teach or do has no fight left to happen in.
    if (m_iDialogIndex < closing)
        m_iDialogIndex = closing;
    if (waited >= ClosingLinePatience) {
        RequestNextStep();
        return true;
    }
    return false;
}

Ref<TutorialManager::Stage> TutorialManager::getTutorialStage()
{
    const auto manager = Existing();
    return manager ? Cast<Stage>(manager->m_currentStep) : nullptr;
}

Ref<TutorialManager::Stage> TutorialManager::SetTutorialStage(int iStage, bool bIgnoreStep)
{
    if (!bIgnoreStep && (isTutorialComplete() || !Existing()))
        return nullptr;
    const auto manager = bIgnoreStep ? CreateManager() : Existing();
    if (!manager)
        return nullptr;
    const auto stage = manager->FindStage(iStage);
    if (!stage)
        return nullptr;
    if (!bIgnoreStep && curProgressStep() < stage->tutorialStep())
        return nullptr;
    manager->SetStage(stage);
    return stage;
}

Ref<TutorialManager::Stage> TutorialManager::FindStage(int iStage) const
{
    for (const auto& stage : tutorialStages) {
        if (stage && stage->IsTutorialStage(iStage))
            return stage;
    }
    return nullptr;
}

void TutorialManager::SetStage(const Ref<Stage>& stageData)
{
    Run(stageData);
    for (const auto& card : stageData->m_arCharacters) {
        if (card.nCard_UID == 0)
            continue;
        // A later card with the same id replaces the earlier.
        if (const auto hero = Character::CreateKestrel(card))
            m_dicCharacters.Set(card.nCard_UID, hero);
    }
    stageData->InitStage();
}

void TutorialManager::EndTutorialStage()
{
    if (const auto manager = Existing())
        manager->ExitStage();
}

Ref<TutorialManager::Lobby> TutorialManager::SetTutorialLobby(bool bStartAtLobbyHome)
{
    if (isTutorialComplete() || !LobbyScene::isInLobbyNow())
        return nullptr;
    const auto manager = CreateManager();
    const auto lobby = manager->FindLobby(curProgressStep());
    if (lobby)
        manager->SetLobby(lobby, bStartAtLobbyHome);
    return lobby;
}

void TutorialManager::NextTutorialLobby()
{
    s_eCurProgressStep.Value(s_eCurProgressStep.Value() + 1);
    SetTutorialLobby(false);
}

Ref<TutorialManager::Lobby> TutorialManager::FindLobby(TUTORIAL_STEP eTutorialStep) const
{
    for (const auto& lobby : tutorialLobby) {
        if (lobby && lobby->tutorialStep() == eTutorialStep)
            return lobby;
    }
    return nullptr;
}

void TutorialManager::SetLobby(const Ref<Lobby>& lobbyData, bool bStartAtLobbyHome)
{
    Run(lobbyData, bStartAtLobbyHome ? lobbyData->m_iLobbyHomeDialog : lobbyData->m_iContinueDialog);
}

void TutorialManager::SetMissionResult(bool bWin)
{
    if (isTutorialComplete())
        return;
    CreateManager()->SetResult(bWin);
}

void TutorialManager::SetResult(bool bWin)
{
    Run(bWin ? Ref<TutorialStep>(resultMissionWin) : Ref<TutorialStep>(resultMissionLose));
}

Ref<Character> TutorialManager::GetCharacter(int64_t lCharUID) const
{
    return m_dicCharacters.Get(lCharUID);
}

// ---- Its dialogs ----

void TutorialManager::NextDialog()
{
    if (const auto manager = Existing()) {
        manager->ActionDialog();
        manager->UpdateDialog();
    }
}

Ref<TutorialManager::Dialog> TutorialManager::GetCurrentDialog() const
{
    return m_currentStep ? m_currentStep->arDialogs().Get(m_iDialogIndex) : nullptr;
}

void TutorialManager::ActionDialog()
{
    if (!m_currentStep)
        return;
    const int leaving = m_iDialogIndex++;
    // The step may be replaced by what the dialog's actions do.
    const auto step = m_currentStep;
    step->ActionDialog(leaving);
}

void TutorialManager::UpdateDialog()
{
    if (!m_currentStep)
        return;
    const auto step = m_currentStep;
    if (UITutorialCanvas::isActiveCanvas())
        step->UpdateDialog(m_iDialogIndex);
    else if (!step->ActiveDialog(m_iDialogIndex) && step->GivesWay(m_iDialogIndex))
        GiveWay(step);
}

void TutorialManager::GiveWay(const Ref<TutorialStep>& step)
{
    const int passedOver = m_iDialogIndex++;
    // Mended: a dialog that gave way to the next was passed over without running its actions, which were lost.
    step->RunActions(passedOver);
    // The step may be replaced by what the passed-over dialog's actions do.
    if (m_currentStep == step)
        step->ActiveDialog(m_iDialogIndex);
}

void TutorialManager::OnUpdate()
{
    if (!CartoonManager::IsHaveCartoonData() && !UpdateFinishedStage())
        UpdateDialog();
}

// ---- What stage conditions wait for ----

void TutorialManager::InitOnDamageTutorial(int enemyID)
{
    m_iOnDamageEnemyID = enemyID;
    m_bisDamage = false;
    s_onDamage = {this, &TutorialManager::OnDamageTutorial};
}

void TutorialManager::OnDamageTutorial(Handle<ActorController> actorController, Handle<Node> sct)
{
    if (!actorController || !actorController->isMonster())
        return;
    const auto character = actorController->character();
    if (!character || character->UID() != int64_t{m_iOnDamageEnemyID})
        return;
    if (sct) {
        for (const auto& animator : sct->GetComponentsInChildren<Animator>())
            animator->clock(AnimatorClock::Scaled);
    }
    s_onDamage = {};
    m_bisDamage = true;
}

void TutorialManager::InitOnEventDungeonFinishTutorial(int typeValue)
{
    m_eFinishType = FINISH_TYPE(typeValue);
    m_bIsEventDungeonFinish = false;
    AdventureScene::onResultEventDungeon.Add(this, &TutorialManager::OnEventDungeonFinishTutorial);
}

void TutorialManager::OnEventDungeonFinishTutorial(const P_EVENT_DUNGEON_END_ACK& finishData)
{
    AdventureScene::onResultEventDungeon.Remove(this, &TutorialManager::OnEventDungeonFinishTutorial);
    const bool won = finishData.IsWin();
    if ((m_eFinishType == FINISH_TYPE::WIN && won) || (m_eFinishType == FINISH_TYPE::LOSE && !won))
        m_bIsEventDungeonFinish = true;
}

} // namespace orvex
