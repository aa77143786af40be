#pragma once

#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"

namespace orvex {

/// The sky, the light that comes from all around, and the fog.
struct Atmosphere {
    static void Describe(Type<Atmosphere>& type);

    Color skyTop{0.22f, 0.45f, 0.85f, 1};
    /// Also what lies below the horizon.
    Color skyHorizon{0.74f, 0.86f, 0.96f, 1};
    /// What falls on surfaces that face up, and down.
    Color ambientSky{0.56f, 0.6f, 0.7f, 1};
    Color ambientGround{0.4f, 0.36f, 0.36f, 1};
    bool fog = false;
    Color fogColor{0.74f, 0.86f, 0.96f, 1};
    float fogStart = 25;
    float fogEnd = 80;
};

/// Gives a scene its atmosphere. Of the enabled ones, the one enabled last counts.
class Environment final : public Component {
public:
    static void Describe(Type<Environment>& type);

    static Handle<Environment> current();
    /// The fog switch of the current environment; off without one.
    static bool fog();
    static void fog(bool value);

    Atmosphere& atmosphere() { return m_atmosphere; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere m_atmosphere;
};

} // namespace orvex
