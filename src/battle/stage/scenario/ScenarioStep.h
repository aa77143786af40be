#pragma once

#include "battle/stage/scenario/Beat.h"
#include "battle/stage/scenario/DialogManager.h"
#include "foundation/GameConstants.h"

namespace orvex {

class EventDungeonMapListData;
class MapAdventureData;

/// One beat of a scenario.
class ScenarioDialog final : public Beat {
public:
    static void Describe(Type<ScenarioDialog>& type);

    int dialogIndex() const { return m_iIndex; }
    void InitDialog(int iIndex);
    /// False for a beat that would neither show nor pause anything, and for one whose commands lack their actors.
    bool CheckValid() const;
    void ActiveDialog();
    void UpdateDialog();
    /// Ends the beat.
    void ActionDialog(const Ref<ScenarioDialog>& nextDialog);

    bool m_bBlockScreen = true;
    DialogPlay m_dialogPlay;
    List<ActorEffect> m_arActorEffects;
    List<ScenarioAction> m_arActions;

private:
    int m_iIndex = 0;
};

/// The story of one mission: beats that each wait for their conditions, play until the player advances, and run their
/// actions. It stands on the root of its template, and one is live at a time.
class ScenarioStep final : public Component {
public:
    static constexpr auto FORMAT_SCENARIO_PREFAB = "010_Bundles/Maps/Area{0}/{1}/Mission{0}-{1}{2}";
    static constexpr auto FORMAT_EVENTDUNGEON_PREFAB = "010_Bundles/Maps/EventDungeon/{0}_{1}";

    static void Describe(Type<ScenarioStep>& type);

    // Nothing for a stage without a story.
    static Handle<ScenarioStep> CreateMissionScenario(const Ref<const MapAdventureData>& mapData, DIFFICULTY eDiff);
    static Handle<ScenarioStep> CreateEventDungeonScenario(const Ref<const EventDungeonMapListData>& mapData, int diff);

    /// The beat that plays.
    static Ref<ScenarioDialog> currentDialog() { return s_curStep ? s_curStep->m_curScenario : nullptr; }
    /// The beat that waits.
    static Ref<ScenarioDialog> nextDialog() { return s_curStep ? s_curStep->m_nextScenario : nullptr; }
    /// Starts the waiting beat, whatever its conditions.
    static void ShowEndingDialog();

    void InitStep();
    void UpdateNextDialog(bool bForce);
    void ShowDialog(const DialogPlay& dialogData);
    void HideDialog();
    /// Ends the beat that plays.
    void OnClickAction();

    /// An entry may be empty.
    List<Ref<ScenarioDialog>> m_arrScenarios;

private:
    static Handle<ScenarioStep> Create(std::string_view path);

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override { UpdateNextDialog(false); }
    Ref<ScenarioDialog> FirstBeatFrom(int index) const;
    void Play(Ref<ScenarioDialog> beat);

    static inline Handle<ScenarioStep> s_curStep;

    Handle<Node> m_objBlockScreen;
    List<Handle<Node>> m_arScreen;
    Handle<DialogManager> m_compDialogManager;

    Ref<ScenarioDialog> m_curScenario, m_nextScenario;
    Handle<UIDialogScreen> m_curDialogScreen;
};

} // namespace orvex
