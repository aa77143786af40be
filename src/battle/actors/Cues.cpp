/*
 * Starts pooled effects and sounds without handing back anything to stop them by.
 */
#include "battle/actors/Cues.h"

#include "assets/ManagedObject.h"
#include "assets/ObjectPoolManager.h"
#include "foundation/SoundManager.h"

namespace orvex::Cues {

void PlayAt(std::string_view effectPath, Vector3 position)
{
    if (effectPath.empty())
        return;
    if (const auto effect = ObjectPoolManager::PopInstance(effectPath))
        effect->node()->position(position);
}

void PlaySound(std::string_view clipPath)
{
    // Instance() is asked for only when the manager exists; without one the sound is dropped.
    if (!clipPath.empty() && SoundManager::IsInstantiated())
        SoundManager::Instance()->PlayEffect(clipPath);
}

} // namespace orvex::Cues
