#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ParticleSystem;

/// Destroys its node once all particle systems below it have stopped.
class ParticleAutoDestruction final : public Component {
public:
    static void Describe(Type<ParticleAutoDestruction>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    List<Handle<ParticleSystem>> particleSystems;
};

} // namespace orvex
