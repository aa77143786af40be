#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ActorController;

/// Converts between places on an arena map and the numbers under which decks store them. A number packs a column and
/// a row of tenths of a unit; it is negative on the attacker's half, and 0 means no place.
class MapArena final : public Component {
public:
    static constexpr float GRID_SCALE = 10;
    static constexpr int MIN_VALUE_X = 1;
    static constexpr int MIN_VALUE_Y = 10;
    static constexpr int MAX_VALUE = 120;
    static constexpr int MAX_SQURE_VALUE = MAX_VALUE * MAX_VALUE;

    /// The column across the arena, 1 to `MAX_VALUE`, and the row away from the centre line, negative on the
    /// attacker's half, of a stored number other than 0.
    struct Cell {
        int column = 0;
        int row = 0;
    };

    static void Describe(Type<MapArena>& type);

    /// The one decoding of a stored number, which decks, the arena and the deck views share.
    static Cell DecodePosition(int iPosNo);

    // A place outside the half is held at its edge.
    int GetDefencePositionNo(Vector3 pos) const;
    int GetAttackPositionNo(Vector3 pos) const;
    /// On whichever half the place is.
    int GetPositionNo(Vector3 pos) const;
    Vector3 GetPosition(int iPosNo) const;
    Vector3 GetDefaultPosition(int iPartyIndex, bool bDefence) const;
    void SetActiveWall(bool bActive);

    /// The grid's origin, at the left end of the centre line. It carries the wall between the halves.
    Handle<Node> m_transCenterLeft;
    /// What the camera looks at while the heroes are placed.
    Handle<ActorController> m_ctrlCenter;

private:
    void OnStart() override;
    Vector3 ToArena(Vector3 pos) const;
    Vector3 ToWorld(float x, float z) const;

    Quaternion m_quatRotation;
    Quaternion m_quatRotationBack;
};

} // namespace orvex
