#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"

namespace orvex {

ENUM(LightType, Directional, Point);

/// Lights the lit materials. A camera uses the brightest directional light, which shines along its node's forward
/// axis, and the point light nearest to it. Without a directional light a soft one shines over the camera's shoulder.
class Light final : public Component {
public:
    static void Describe(Type<Light>& type);

    /// The enabled lights.
    static const List<Handle<Light>>& All();

    LightType type() const { return m_type; }
    void type(LightType value) { m_type = value; }
    Color color() const { return m_color; }
    void color(Color value) { m_color = value; }
    float intensity() const { return m_intensity; }
    void intensity(float value) { m_intensity = value; }
    /// How far a point light reaches.
    float range() const { return m_range; }
    void range(float value) { m_range = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    LightType m_type = LightType::Directional;
    Color m_color{1, 0.96f, 0.88f, 1};
    float m_intensity = 1;
    float m_range = 10;
};

} // namespace orvex
