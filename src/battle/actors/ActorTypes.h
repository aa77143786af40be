#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/skills/BuffData.h"
#include "tables/records/skills/SkillEffectData.h"

#include <limits>
#include <string>

namespace orvex {

class ActorController;
class ActorObject;
class ActorPartController;
class BuffObject;
class Character;
class IActorController;
class ManagedObject;
class SkillObject;

enum class CAST_TYPE : int32_t;

/// How an actor entered the battle, which decides its side. `NONE` is a hero of the player's own deck.
ENUM(BORN_TYPE, NONE, ENEMY, ENEMY_BOSS, TITANFRAME, FRIEND, ENEMY_CAMP, PLAYER_CAMP, ENEMY_DUMMY, PLAYER_DUMMY,
     PLAYER_CLONE, ENEMY_CLONE);

/// What a behaviour profile has an actor do, and what its model is asked to play (`ActorController::ACTION`).
ENUM(ACTOR_ACTION, HOLD = -3, LOBBY_MOVE, PAUSE, NONE, STATE, WAIT, MOVE, CHASE, DIE, ATTACK, HEAL, STUN, HIT, RISE,
     DROP, FORCE_WAIT = 100);

/// Which of an actor's buffs an operation concerns.
enum class BuffSide { Buffs, Debuffs };

/// The gap to an actor that is unknown or gone: never in sight and never in range.
inline constexpr float UnreachableGap = std::numeric_limits<float>::max();

using ActorList = List<Handle<ActorController>>;

} // namespace orvex
