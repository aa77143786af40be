#pragma once

#include "battle/stage/maps/BloomSettings.h"
#include "battle/stage/maps/MapPoint.h"
#include "platform/runtime/Event.h"

namespace orvex {

class ActorController;
struct MapSpawnData;

/// The root of a map scene: the party's route, the spawn points, and the scenery that a battle switches. Whatever a map
/// lacks is skipped.
class MapBase : public Component {
public:
    using DeleShowMap = Event<bool>;

    static constexpr auto PATH_PORTAL_EFFECT = "010_Bundles/Effect/Etc/fx_portal_blue";

    static inline DeleShowMap OnShowMap;

    static void Describe(Type<MapBase>& type);

    /// Replaces the points by those of a spawn file, and returns to the first step.
    void LoadSpawnData(const List<MapSpawnData>& mapSpawnDataList);
    void ClearPoints();
    const List<MapPoint>& listStartPositions() const { return m_lstStartPositions; }
    const List<MapPoint>& listSpawnPositions() const { return m_lstSpawnPositions; }
    Handle<Node> GetStartTransform(int iIndex) const { return m_lstStartPositions.Get(iIndex).m_transform; }

    // The party stands at the start and walks to the end. At the last step the two are the same.

    /// False after the last step.
    bool NextStep();
    bool ResetStep();
    int currentStepIndex() const { return m_iStepIndex; }
    Handle<Node> startTransform() const { return m_transStartPoint; }
    Handle<Node> endTransform() const { return m_transEndPoint; }
    Vector3 startPosition() const { return m_transStartPoint ? m_transStartPoint->position() : Vector3::zero; }
    Vector3 endPosition() const { return m_transEndPoint ? m_transEndPoint->position() : Vector3::zero; }

    /// At the end of the route.
    void CreatePortal();
    void ShowMap(bool bShow);
    void ShowEffect(int iIndex, bool bShow);
    bool IsMapBlockExist() const { return static_cast<bool>(m_objMapBlock); }
    bool IsMapBlockEnabled() const { return m_objMapBlock && m_objMapBlock->activeSelf(); }
    void ActivateMapBlock(bool bActive);
    void SetHellBossLight(bool bActive);
    void SetHellTitanframeLight(bool bActive);
    const BloomSettings& bloomSettings() const { return m_bloomSettings; }
    /// The scenery: what stands about the route, drawn but never walked through.
    const List<Handle<Node>>& mapObjects() const { return m_arrMapObjects; }

    /// The map's bloom takes the place of the mode's.
    bool m_bUseBloomSettings = false;
    /// The adventure moves it after the boss.
    Handle<Node> m_trHelicopter;

private:
    void OnCreate() override { NextStep(); }

    List<MapPoint> m_lstStartPositions;
    List<MapPoint> m_lstSpawnPositions;
    int m_iStepIndex = -1;
    Handle<Node> m_transStartPoint;
    Handle<Node> m_transEndPoint;
    List<Handle<Node>> m_arrMapObjects;
    List<Handle<Node>> m_arrMapEffects;
    Handle<Node> m_objHellBossLight;
    Handle<Node> m_objHellTitanframeLight;
    Handle<Node> m_objMapBlock;
    BloomSettings m_bloomSettings;
};

/// Marks the map of a guild raid.
class MapRaid final : public Component {
public:
    static void Describe(Type<MapRaid>& type);

    Handle<ActorController> m_ctrlCameraTarget;
};

} // namespace orvex
