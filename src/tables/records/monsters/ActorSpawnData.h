#pragma once

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

#include <cstdint>
#include <utility>

namespace orvex {

class Character;
class SpawnInfo;

/// An actor that is about to be spawned.
class ActorSpawnData final : public Object {
public:
    ActorSpawnData(Ref<Character> character, bool isBoss, float actorWeight)
        : character(std::move(character)), isBoss(isBoss), actorWeight(actorWeight)
    {}

    /// Makes the monster of a spawn entry. Nothing without an entry or for an unknown monster.
    static Ref<ActorSpawnData> CreateSpawnActor(int64_t uid, const Ref<const SpawnInfo>& spawnInfo);

    Ref<Character> character;
    bool isBoss;
    float actorWeight;
};

} // namespace orvex
