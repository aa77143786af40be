#pragma once

#include "platform/scene/Node.h"

#include <array>
#include <optional>
#include <string_view>

namespace orvex::pack {

/// The attributes that place a node. They bear on each other, so they are gathered from all layers and applied once.
class Placement {
public:
    /// False for an attribute that is none of these. Raises an error for a bad value.
    bool Read(std::string_view name, std::string_view text);

    /// The node's parent must have been placed.
    void ApplyTo(Node& node) const;

private:
    bool ReadRectangle(std::string_view name, std::string_view text);
    void ReadAnchor(std::string_view text);
    void ApplyRectangle(Node& node) const;

    std::optional<int> m_layer;
    std::optional<Vector3> m_position;
    std::optional<Vector3> m_rotation;
    std::optional<Vector3> m_scale;

    bool m_hasRectangle = false;
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    std::optional<Vector2> m_pivot;
    std::array<std::optional<float>, 2> m_size;
    Vector2 m_at;
    /// Left and bottom, and right and top.
    Vector2 m_marginMin;
    Vector2 m_marginMax;
};

} // namespace orvex::pack
