/*
 * Keeps a map's start and spawn points, walks through the start points as the steps of a stage,
 * and shows or hides the map's objects, effects and lights. `LoadSpawnData` replaces the points
 * and returns to the first step, after which each `NextStep` moves the current start and end
 * points along.
 */
#include "battle/stage/maps/MapBase.h"

#include "assets/AssetManager.h"
#include "battle/actors/ActorController.h"
#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "tables/records/monsters/MapSpawnData.h"

namespace orvex {

REFLECT(MapBase, Component)
{
    FIELDS(m_lstStartPositions, m_lstSpawnPositions, m_arrMapObjects, m_arrMapEffects, m_objHellBossLight,
           m_objHellTitanframeLight, m_objMapBlock, m_bloomSettings, m_bUseBloomSettings, m_trHelicopter);
}

REFLECT(MapRaid, Component)
{
    FIELDS(m_ctrlCameraTarget);
}

namespace {

/// Keeps the portal clear of the ground.
constexpr float PortalLift = 0.1f;

} // namespace

void MapBase::LoadSpawnData(const List<MapSpawnData>& mapSpawnDataList)
{
    ClearPoints();
    for (const MapSpawnData& record : mapSpawnDataList) {
        // The order of the records becomes the order of the steps. A name with both words counts
        // as a start, and one with neither is passed over.
        if (Text::Contains(record.name, "START"))
            m_lstStartPositions.Add({MapPoint::PointType::START, record.position(), record.rotation(), node()});
        else if (Text::Contains(record.name, "SPAWN"))
            m_lstSpawnPositions.Add({MapPoint::PointType::SPAWN, record.position(), record.rotation(), node()});
    }
    // This has to come after the lists are filled, since it picks the first start point from them.
    ResetStep();
}

void MapBase::ClearPoints()
{
    for (List<MapPoint>* points : {&m_lstStartPositions, &m_lstSpawnPositions}) {
        for (MapPoint& point : *points)
            point.Delete();
        points->Clear();
    }
}

bool MapBase::NextStep()
{
    // At the last step this returns before anything changes. With three start points the index
    // goes 0, 1, 2, and the next call returns false.
    if (!m_lstStartPositions.HasIndex(m_iStepIndex + 1))
        return false;
    m_transStartPoint = GetStartTransform(++m_iStepIndex);
    // The last step has no successor, so the end point stays as the step before set it: on the
    // last start point itself.
    if (const Handle<Node> next = GetStartTransform(m_iStepIndex + 1))
        m_transEndPoint = next;
    return true;
}

bool MapBase::ResetStep()
{
    // `NextStep` raises the index before using it, so -1 leads to point 0. Without start points it
    // stays at -1.
    m_iStepIndex = -1;
    NextStep();
    return true;
}

void MapBase::CreatePortal()
{
    const Handle<Node> last = GetStartTransform(m_lstStartPositions.Count() - 1);
    if (!last)
        return;
    if (const Handle<Node> portal = AssetManager::CreateInstance(PATH_PORTAL_EFFECT))
        portal->position(last->position() + Vector3::up * PortalLift);
}

void MapBase::ShowMap(bool bShow)
{
    for (const auto& object : m_arrMapObjects)
        SetActiveEx(object, bShow);
    // Raised after the objects have been switched, so listeners find them in their new state.
    OnShowMap.Raise(bShow);
}

void MapBase::ShowEffect(int iIndex, bool bShow)
{
    SetActiveEx(m_arrMapEffects.Get(iIndex), bShow);
}

void MapBase::ActivateMapBlock(bool bActive)
{
    SetActiveEx(m_objMapBlock, bActive);
}

void MapBase::SetHellBossLight(bool bActive)
{
    SetActiveEx(m_objHellBossLight, bActive);
}

void MapBase::SetHellTitanframeLight(bool bActive)
{
    SetActiveEx(m_objHellTitanframeLight, bActive);
}

} // namespace orvex
