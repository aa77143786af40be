#pragma once

#include "platform/runtime/Vector.h"
#include "platform/scene/Component.h"

#include <limits>

namespace orvex {

class Label;

/// A small tooltip that names the hero evolution an equipment needs, and hides itself after a while. One instance
/// serves the whole scene.
class UIEquipTooltip final : public Component {
public:
    /// Back to how the program started, at each shutdown.
    static void RestoreDefaults();
    static void Describe(Type<UIEquipTooltip>& type);

    static constexpr auto EQUIP_TOOLTIP_WINDOW_NAME = "EQUIP_TOOLTIP";

    /// `position` is a world position.
    static void ShowTooltip(int iOpenGrade, Vector3 position);
    static void HideTooltip();
    void InitEquip(int iOpenGrade, Vector3 position);

    float m_fShowDuration = 2.0f;

private:
    static constexpr float Never = std::numeric_limits<float>::max();

    void OnUpdate() override;

    Handle<Label> m_txtDesc;
    float m_fHideTime = Never;
    static inline Handle<UIEquipTooltip> s_currentTooltip;
};

} // namespace orvex
