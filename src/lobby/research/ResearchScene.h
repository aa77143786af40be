#pragma once

#include "platform/runtime/List.h"
#include "platform/scene/Routine.h"
#include "startup/SceneObject.h"

#include <optional>

namespace orvex {

class Character;
class MapBase;
class PartyFormation;
class ResearchCamera;
class ResearchSlot;
struct FormationData;

/// The scene object of the research lab. It loads the lab map and stands, at each running slot, the research
/// subject with the slot's researchers around it; slot changes rebuild their slot, and leaving goes back to the lobby.
///
///     EnterResearch -> loading -> ResearchScene made -> "ResearchScene" loaded -> LoadMap -> OnMapLoaded
///     -> InitResearch -> the five slots built one after another -> ExitResearch -> the next scene load destroys it
class ResearchScene final : public SceneObject {
public:
    static constexpr auto RESEARCH_FORMATION_NAME = "research";
    static constexpr auto MapName = "B2_Research";
    static constexpr int SlotCount = 5;
    static constexpr float ResearcherSpeed = 0.2f;

    static void Describe(Type<ResearchScene>& type);
    static void RestoreDefaults();

    static void EnterResearch();
    static void ExitResearch(bool bGotoLobbyScene);
    /// Moves the lab's camera to a running slot's subject.
    static void FocusResearchSlot(int iSlotNo);
    /// The current scene object is the lab.
    static Handle<ResearchScene> current();
    static bool isEndResearch() { return s_bEndResearch; }

    /// Rebuilds one slot; the research manager's slot event.
    void OnResearchSlot(int iSlotNo, Ref<ResearchSlot> slotInfo);
    bool IsSlotInitializing(int iSlotIndex) const;
    void ClearResearchSlotInit();
    void ClearResearchSlotInit(int iSlotIndex, bool bStop);

    int initCount() const { return m_iInitCount; }
    Handle<MapBase> map() const { return m_curMapBase; }

    ResearchScene() { isManualDestroy = true; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnStart() override {}
    void OnUpdate() override;

    void OnSceneLoaded(const std::string& sceneName);
    void LoadMap();
    void OnMapLoaded(Handle<MapBase> mapBase);
    void InitResearch();
    void UpdateResearchSlot();
    void _UpdateResearcherTarget();
    void OnModelLoadComplete(Handle<ActorController> actor);
    void OnLogOut();
    Routine CoInitResearchSlot(Ref<ResearchSlot> slot, Handle<Node> tranSlot, Handle<PartyFormation> formation);
    Routine CoInitResearchers(List<Ref<Character>> researchers, std::optional<FormationData> formation,
                              Handle<ActorController> target);

    static inline bool s_bEndResearch = false;

    Handle<ResearchCamera> m_camResearch;
    Handle<MapBase> m_curMapBase;
    Handle<PartyFormation> m_formationData;
    List<std::optional<RoutineHandle>> m_arrSlotRoutine = List<std::optional<RoutineHandle>>::Filled(SlotCount);
    int m_iInitCount = 0;
    Handle<Node> m_transContentsTutorial;
};

} // namespace orvex
