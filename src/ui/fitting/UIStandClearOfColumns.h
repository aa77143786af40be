#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Keeps a block that stands in the middle of the screen clear of the columns at its sides. Where the screen is too
/// narrow for a part of the block beside the columns' lowest shown children, the block moves down until every part
/// stands below what it would cross, though not onto the floor under it. On a wide screen it stays where it was put.
class UIStandClearOfColumns final : public Component {
public:
    static void Describe(Type<UIStandClearOfColumns>& type);

    /// How far down, in the canvas's units, the block must move from where it was put: 0 where nothing is crossed.
    float Drop() const;

    List<Handle<Node>> m_columns;
    Handle<Node> m_floor;
    float m_gap = 8;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vector2 m_designed;
};

} // namespace orvex
