#pragma once

#include "platform/scene/Component.h"

#include <limits>
#include <string_view>

namespace orvex {

class Label;

/// The one tooltip. It hides itself a while after it was last filled.
class UICommonTextTooltip final : public Component {
public:
    static constexpr auto COMMON_TEXT_TOOLTIP_NAME = "COMMON_TOOLTIP";

    static void Describe(Type<UICommonTextTooltip>& type);

    /// At a world position.
    static void ShowTooltip(std::string_view szText, Vector3 position, bool bLocalized);
    /// At the origin of `parent`, with the text localised.
    static void ShowTooltip(std::string_view szText, Handle<Node> parent);
    static void HideTooltip();

private:
    static constexpr float Never = std::numeric_limits<float>::max();

    void OnUpdate() override;
    void Fill(std::string_view text);

    static inline Handle<UICommonTextTooltip> s_currentTooltip;

    Handle<Label> m_txtDesc;
    float m_fShowDuration = 2;
    float m_fHideTime = Never;
};

} // namespace orvex
