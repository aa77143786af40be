/*
 * Gathers the particle systems once at the start, and destroys the node in the first update that
 * finds none of them alive.
 */
#include "ui/utilities/ParticleAutoDestruction.h"

#include "platform/particles/ParticleSystem.h"

namespace orvex {

REFLECT(ParticleAutoDestruction, Component) {}

void ParticleAutoDestruction::OnStart()
{
    particleSystems = GetComponentsInChildren<ParticleSystem>();
}

void ParticleAutoDestruction::OnUpdate()
{
    // Handles that have become null count as finished, and so does an empty list.
    if (!particleSystems.Exists([](const Handle<ParticleSystem>& system) { return system && system->IsAlive(false); }))
        Destroy(node());
}

} // namespace orvex
