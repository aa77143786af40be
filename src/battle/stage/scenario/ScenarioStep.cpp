/*
 * Plays a scripted scene as a chain of beats, one at a time. The factories load a prefab and
 * InitStep numbers its beats and queues the first. UpdateNextDialog then either updates the
 * running beat or starts the queued one once its conditions hold. A click ends the running beat,
 * which fires its actions, hands on its pause and releases what it played, and then the next beat
 * is tried at once. The latest step created is kept in s_curStep, through which ShowEndingDialog
 * reaches it.
 */
#include "battle/stage/scenario/ScenarioStep.h"

#include "assets/AssetManager.h"
#include "battle/actors/ActorController.h"
#include "hud/UIControlHUD.h"
#include "modes/pve/AdventureScene.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "state/character/Character.h"
#include "tables/records/characters/ICharacterData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

REFLECT(ScenarioDialog, Beat)
{
    FIELDS(m_bBlockScreen, m_dialogPlay, m_arActorEffects, m_arActions);
}

REFLECT(ScenarioStep, Component)
{
    // The running and queued beats are not listed, since InitStep sets them afresh.
    FIELDS(m_objBlockScreen, m_arrScenarios, m_arScreen, m_compDialogManager);
    METHODS(OnClickAction);
}

namespace {

// Any other difficulty gets an empty suffix and so shares the plain prefab name. The views point
// at literals, so they stay valid after the return.
std::string_view DifficultySuffix(DIFFICULTY eDiff)
{
    switch (eDiff) {
    case DIFFICULTY::HARD: return "_hard";
    case DIFFICULTY::HELL: return "_hell";
    default: return "";
    }
}

void SwitchBattleCamera(bool isScenario)
{
    if (const auto adventure = AdventureScene::currentAdventureScene())
        adventure->CameraSwiching(isScenario);
}

template <class Command>
bool HasFirstActors(const List<Command>& commands)
{
    // An empty list passes, while one command without a first actor fails the whole list.
    return std::ranges::all_of(commands, [](const Command& command) { return bool(command.m_actor.first()); });
}

} // namespace

// ---- ScenarioDialog ----

void ScenarioDialog::InitDialog(int iIndex)
{
    // The index is the beat's slot in the step's list; Play adds one to it to find where the
    // search for the next beat starts.
    m_iIndex = iIndex;
    InitConditions();
}

bool ScenarioDialog::CheckValid() const
{
    // A beat must have a pause, a dialog or a screen. One that has only moves, effects or actions
    // counts as empty, and Play drops it without running its actions.
    if (m_ePause == PAUSE_TYPE::PAUSE_NONE && m_dialogPlay.m_eType == DialogPlay::TYPE::NONE && m_iScreenIndex < 0)
        return false;
    if (!HasFirstActors(m_arActorPlays) || !HasFirstActors(m_arActorMoves) || !HasFirstActors(m_arActorEffects))
        return false;
    // A camera set to NONE needs no actor; any other type does.
    return m_cameraPlay.m_eType == CameraPlay::TYPE::NONE || m_cameraPlay.m_actor.first();
}

void ScenarioDialog::ActiveDialog()
{
    StartPause();
    for (auto& play : m_arActorPlays)
        play.PlayAction();
    for (auto& move : m_arActorMoves)
        move.PlayMove();
    for (auto& effect : m_arActorEffects)
        effect.PlayEffect();
    m_cameraPlay.PlayCamera();
}

void ScenarioDialog::UpdateDialog()
{
    UpdateActors();
    for (auto& effect : m_arActorEffects)
        effect.UpdateEffect();
}

void ScenarioDialog::ActionDialog(const Ref<ScenarioDialog>& nextDialog)
{
    // The actions run while the beat's pause, actors and camera are still held; the releases come
    // after.
    m_action.DoAction();
    for (auto& action : m_arActions)
        action.DoAction();
    // The next beat is handed over for the pause to carry on into; after the last beat it is null.
    ContinuePause(nextDialog);

    for (const auto& play : m_arActorPlays)
        play.ReleaseAction();
    for (const auto& move : m_arActorMoves)
        move.ReleaseMove();
    for (const auto& effect : m_arActorEffects)
        effect.ReleaseEffect();
    m_cameraPlay.ReleaseCamera();
}

// ---- ScenarioStep ----

Handle<ScenarioStep> ScenarioStep::CreateMissionScenario(const Ref<const MapAdventureData>& mapData, DIFFICULTY eDiff)
{
    if (!mapData)
        return nullptr;
    return Create(Format(FORMAT_SCENARIO_PREFAB, mapData->m_iArea, mapData->m_iStage, DifficultySuffix(eDiff)));
}

Handle<ScenarioStep> ScenarioStep::CreateEventDungeonScenario(const Ref<const EventDungeonMapListData>& mapData,
                                                              int diff)
{
    if (!mapData)
        return nullptr;
    // Here the difficulty goes into the path as a number, not as a suffix.
    return Create(Format(FORMAT_EVENTDUNGEON_PREFAB, mapData->m_szMapPointFilename, diff));
}

Handle<ScenarioStep> ScenarioStep::Create(std::string_view path)
{
    const auto instance = AssetManager::CreateInstance(path);
    if (!instance)
        return nullptr;
    const auto step = instance->GetComponent<ScenarioStep>();
    if (!step) {
        // Without this the loaded instance would stay in the scene, since the caller gets only
        // null and has nothing to destroy.
        Destroy(instance);
        return nullptr;
    }
    step->InitStep();
    return step;
}

void ScenarioStep::ShowEndingDialog()
{
    // Forcing skips only the conditions of a waiting beat. If one is already running, this call
    // merely updates it.
    if (s_curStep)
        s_curStep->UpdateNextDialog(true);
}

void ScenarioStep::OnCreate()
{
    s_curStep = this;
    if (!m_compDialogManager)
        m_compDialogManager = node()->GetOrAddComponent<DialogManager>();
}

void ScenarioStep::OnDestroy()
{
    // A newer step may have taken the pointer over before this one is destroyed, and it must not
    // be cleared then.
    if (s_curStep.get() == this)
        s_curStep = nullptr;
}

void ScenarioStep::InitStep()
{
    m_curScenario = nullptr;
    m_nextScenario = nullptr;
    // Empty slots are skipped but still count. With slots [empty, A, empty, B], A gets index 1 and
    // B gets 3, and A is queued.
    for (int i = 0; i < m_arrScenarios.Count(); ++i) {
        const auto& beat = m_arrScenarios[i];
        if (!beat)
            continue;
        beat->InitDialog(i);
        if (!m_nextScenario)
            m_nextScenario = beat;
    }
}

Ref<ScenarioDialog> ScenarioStep::FirstBeatFrom(int index) const
{
    // A negative index starts at 0, and one past the end finds nothing. In the example of
    // InitStep, playing A searches from 2 and finds B at 3.
    for (int i = std::max(index, 0); i < m_arrScenarios.Count(); ++i) {
        if (m_arrScenarios[i])
            return m_arrScenarios[i];
    }
    return nullptr;
}

void ScenarioStep::UpdateNextDialog(bool bForce)
{
    // While a beat runs, the conditions of the next are not looked at; only a click moves on.
    if (m_curScenario) {
        m_curScenario->UpdateDialog();
        return;
    }
    if (!m_nextScenario)
        return;
    if (!bForce && !m_nextScenario->CheckConditions()) {
        // The battle keeps its own camera for as long as the next beat has to wait.
        SwitchBattleCamera(false);
        return;
    }
    // This must come before Play, which switches the camera back if the beat turns out not to be
    // valid.
    SwitchBattleCamera(true);
    Play(m_nextScenario);
}

// The beat is taken by value because the caller passes m_nextScenario, which is overwritten below;
// a reference would then name the following beat.
void ScenarioStep::Play(Ref<ScenarioDialog> beat)
{
    m_curScenario = beat;
    m_nextScenario = FirstBeatFrom(beat->dialogIndex() + 1);

    if (!beat->CheckValid()) {
        // A beat that would show nothing, or whose actors are missing, passes on only its pause.
        beat->ContinuePause(m_nextScenario);
        m_curScenario = nullptr;
        SwitchBattleCamera(false);
        return;
    }
    ShowDialog(beat->m_dialogPlay);
    beat->ActiveDialog();
    // This sets the block both ways, so it also lifts one that the previous beat kept up through
    // m_bBlockInputUntilNext.
    if (m_objBlockScreen)
        m_objBlockScreen->SetActive(beat->m_bBlockScreen);
    if (const auto screen = m_arScreen.Get(beat->m_iScreenIndex))
        screen->SetActive(true);
}

void ScenarioStep::ShowDialog(const DialogPlay& dialogData)
{
    const auto screen = m_compDialogManager ? m_compDialogManager->GetScreen(dialogData.m_eType) : nullptr;
    if (!screen)
        return;
    // Only a change of screen hides the old one; the same screen is simply filled again.
    if (screen != m_curDialogScreen) {
        HideDialog();
        m_curDialogScreen = screen;
    }

    std::string portrait = dialogData.m_szImage;
    std::string title = dialogData.m_szTitle;
    // The title is filled in only inside this branch, so a beat with its own portrait and no title
    // stays untitled, even for a party speaker.
    if (portrait.empty()) {
        const auto speaker = dialogData.m_actor.first();
        if (const auto character = speaker ? speaker->character() : nullptr) {
            portrait = character->characterData()->m_szIconPath;
            // An enemy speaker gets a face but no name of its own.
            if (title.empty() && dialogData.m_actor.m_eType == Actor::TYPE::PARTY_INDEX)
                title = character->name();
        }
    }
    // A story told in battle leaves the cards, the HUD's buttons and the fighters in sight; a lobby tutorial's step
    // speaks over the lobby, whose boxes stand where their layout puts them.
    screen->clearOfFighters(static_cast<bool>(UIControlHUD::currentControlHUD));
    screen->InitDialog(std::move(portrait), std::move(title), dialogData.m_szText, {this, &ScenarioStep::OnClickAction},
                       dialogData.GetDialogType(), 0);
}

void ScenarioStep::HideDialog()
{
    if (m_curDialogScreen)
        m_curDialogScreen->isActive(false);
}

void ScenarioStep::OnClickAction()
{
    // A click that arrives between beats is ignored.
    if (!m_curScenario)
        return;
    HideDialog();
    const bool keepsBlock = m_curScenario->m_bBlockInputUntilNext;
    const auto ending = m_curScenario;
    // The beat still counts as running during its actions, so an UpdateNextDialog call made from
    // one of them cannot start the next beat early.
    ending->ActionDialog(m_nextScenario);
    // This has to be cleared before the last line, or UpdateNextDialog would update the finished
    // beat and return.
    m_curScenario = nullptr;
    // A kept block stays up until the next valid beat sets its own, which leaves no gap for input
    // in between.
    if (!keepsBlock && m_objBlockScreen)
        m_objBlockScreen->SetActive(false);
    for (const auto& screen : m_arScreen) {
        if (screen)
            screen->SetActive(false);
    }
    // The next beat starts within the same click if its conditions already hold; otherwise the
    // battle camera returns.
    UpdateNextDialog(false);
}

} // namespace orvex
