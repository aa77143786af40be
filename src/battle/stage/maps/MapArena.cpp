#include "battle/stage/maps/MapArena.h"

#include "battle/actors/ActorController.h"
#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(MapArena, Component)
{
    FIELDS(m_transCenterLeft, m_ctrlCenter);
}

namespace {

/// Across the arena and away from the centre line, for the leader and then the other slots. The attackers' places are
/// these turned half a circle.
constexpr std::array<Vector2, 5> kDefencePlaces{{{6, 2}, {7, 3}, {5, 3}, {8, 4}, {4, 4}}};
constexpr float Width = MapArena::MAX_VALUE / MapArena::GRID_SCALE;

/// The number, without its sign, of a place across the arena and away from the centre line.
int Pack(float across, float away)
{
    const int column =
        Math::TruncateToInt(Math::Clamp(across * MapArena::GRID_SCALE, MapArena::MIN_VALUE_X, MapArena::MAX_VALUE));
    const int row =
        Math::TruncateToInt(Math::Clamp(away * MapArena::GRID_SCALE, MapArena::MIN_VALUE_Y, MapArena::MAX_VALUE));
    // Column and row are held in range already. A cap at MAX_SQURE_VALUE would fold the far corner into the cell in
    // front of it.
    return column + MapArena::MAX_VALUE * row;
}

} // namespace

void MapArena::OnStart()
{
    if (!m_transCenterLeft)
        return;
    const float heading = m_transCenterLeft->eulerAngles().y;
    m_quatRotation = Quaternion::Euler(0, -heading, 0);
    m_quatRotationBack = Quaternion::Euler(0, heading, 0);
}

Vector3 MapArena::ToArena(Vector3 pos) const
{
    return m_quatRotation * (pos - m_transCenterLeft->position());
}

Vector3 MapArena::ToWorld(float x, float z) const
{
    return m_quatRotationBack * Vector3(x, 0, z) + (m_transCenterLeft ? m_transCenterLeft->position() : Vector3::zero);
}

int MapArena::GetDefencePositionNo(Vector3 pos) const
{
    if (!m_transCenterLeft)
        return 0;
    const Vector3 place = ToArena(pos);
    return Pack(place.x, place.z);
}

int MapArena::GetAttackPositionNo(Vector3 pos) const
{
    if (!m_transCenterLeft)
        return 0;
    const Vector3 place = ToArena(pos);
    return -Pack(place.x, -place.z);
}

int MapArena::GetPositionNo(Vector3 pos) const
{
    return m_transCenterLeft && ToArena(pos).z < 0 ? GetAttackPositionNo(pos) : GetDefencePositionNo(pos);
}

MapArena::Cell MapArena::DecodePosition(int iPosNo)
{
    Cell cell{Math::Abs(iPosNo % MAX_VALUE), iPosNo / MAX_VALUE};
    // The last column packs to a multiple of MAX_VALUE, which reads as the row beyond; it is the row before, or two
    // neighbouring cells would share a number.
    if (cell.column == 0 && iPosNo != 0) {
        cell.column = MAX_VALUE;
        cell.row -= iPosNo > 0 ? 1 : -1;
    }
    return cell;
}

Vector3 MapArena::GetPosition(int iPosNo) const
{
    const Cell cell = DecodePosition(iPosNo);
    return ToWorld(static_cast<float>(cell.column) / GRID_SCALE, static_cast<float>(cell.row) / GRID_SCALE);
}

Vector3 MapArena::GetDefaultPosition(int iPartyIndex, bool bDefence) const
{
    const Vector2 place = kDefencePlaces[iPartyIndex > 0 && iPartyIndex < std::ssize(kDefencePlaces) ? iPartyIndex : 0];
    return bDefence ? ToWorld(place.x, place.y) : ToWorld(Width - place.x, -place.y);
}

void MapArena::SetActiveWall(bool bActive)
{
    SetActiveEx(m_transCenterLeft, bActive);
}

} // namespace orvex
