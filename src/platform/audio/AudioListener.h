#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Sound is heard while at least one listener is enabled. Sounds have no place in the world.
class AudioListener final : public Component {
public:
    static void Describe(Type<AudioListener>& type);

    static bool isAnyEnabled();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace orvex
