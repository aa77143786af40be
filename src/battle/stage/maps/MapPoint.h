#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Node.h"

namespace orvex {

/// A step of the party's route, or a place where monsters appear.
struct MapPoint {
    ENUM(PointType, START, SPAWN);

    static constexpr auto ROOT_MAP_POINT_NAME = "ROOT_MapPoint";

    static void Describe(orvex::Type<MapPoint>& type);

    MapPoint() = default;
    /// Makes its node, with this local pose, under `root` or else under `GetRoot()`.
    MapPoint(PointType eType, Vector3 posPoint, Quaternion rot, Handle<Node> root);

    static MapPoint CreateMapPoint(PointType eType, Vector3 posPoint, Quaternion rot, Handle<Node> root = nullptr);
    static void DeleteMapPoint(MapPoint& point) { point.Delete(); }
    static Handle<Node> GetRoot();

    /// Destroys its node at once.
    void Delete();

    PointType Type() const { return m_eType; }
    std::string pointName() const { return EnumName(m_eType); }
    /// The party leaps from here to the next scene.
    bool JumpToNext() const { return m_bJumpToNext; }
    void JumpToNext(bool value) { m_bJumpToNext = value; }
    Handle<Node> pointTransform() const { return m_transform; }
    Vector3 localPosition() const { return m_transform ? m_transform->localPosition() : Vector3::zero; }
    Quaternion localRotation() const { return m_transform ? m_transform->localRotation() : Quaternion::identity; }

    PointType m_eType{};
    Handle<Node> m_transform;
    bool m_bJumpToNext = false;
};

} // namespace orvex
