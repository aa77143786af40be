#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace orvex {

/// A smooth path through points, and a rider (mostly a camera) that it carries along them. A fraction runs from 0 at
/// the first point to 1 at the last, and spends as long between any two neighbours.
///
/// While it plays, each late update places the rider and turns it to the look point, else to the look target, else
/// along the path.
class CameraRail : public Component {
public:
    static void Describe(Type<CameraRail>& type);

    /// Local to the rail's node.
    const List<Vector3>& points() const { return m_points; }
    void points(List<Vector3> value) { m_points = std::move(value); }
    Handle<Node> rider() const { return m_rider; }
    void rider(Handle<Node> value) { m_rider = value; }
    Handle<Node> lookTarget() const { return m_lookTarget; }
    void lookTarget(Handle<Node> value) { m_lookTarget = value; }
    std::optional<Vector3> lookPoint() const { return m_lookPoint; }
    void lookPoint(std::optional<Vector3> value) { m_lookPoint = value; }
    /// Metres that the rider stands back beyond the path's point, away from what it looks at, and above it.
    float drawBack() const { return m_drawBack; }
    float rise() const { return m_rise; }
    void drawBack(float metres, float rise = 0);

    /// Seconds of game time from end to end; negative to run backwards. At 0 only `fraction` moves the rider.
    float duration() const { return m_duration; }
    void duration(float value) { m_duration = value; }
    float fraction() const { return m_fraction; }
    /// Clamped to 0..1. The rider moves at once.
    void fraction(float value);

    /// It stays true at the end of the rail, where the rider goes on watching its target.
    bool isPlaying() const { return m_isPlaying; }
    void Play() { m_isPlaying = true; }
    void Pause() { m_isPlaying = false; }

    /// In the world.
    Vector3 PositionAt(float fraction) const;
    /// Of length 1, or zero where the path stands still.
    Vector3 DirectionAt(float fraction) const;
    float NearestFraction(Vector3 position) const;

protected:
    void PlaceRider();

private:
    void OnLateUpdate() override;

    List<Vector3> m_points;
    Handle<Node> m_rider;
    Handle<Node> m_lookTarget;
    float m_duration = 0;
    float m_fraction = 0;
    bool m_isPlaying = true;
    std::optional<Vector3> m_lookPoint;
    float m_drawBack = 0;
    float m_rise = 0;
};

} // namespace orvex
