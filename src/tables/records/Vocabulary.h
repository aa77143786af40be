#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

// Enumerations that table rows store and that many other classes speak in. They stand here, below all of them, and
// each is aliased into the class it belongs to.

namespace orvex {

/// The element of a character (`VornDefines::CHARACTER_PROPERTY`).
ENUM(CHARACTER_PROPERTY, NONE = -1, WHITE, RED, YELLOW, GREEN, BLUE, PINK, BLACK);

/// A currency (`PriceData::PRICE_TYPE`). The numbers are those of the wire's price and reward types.
ENUM(PRICE_TYPE, NONE = 0, ITEM = 4, STAMINA, GOLD, CRYSTAL, HONOR, FRIEND_POINT, USER_EXP, R_COIN, GUILD_COIN,
     REAL_MONEY, PIECE_POINT, TITANFRAME_STAMINA, ORB, DIM_RIFT_POINT, DIM_RIFT_PENERGY, POWER_TOKEN);

/// The difficulty of a mission (`MapAdventureData::DIFFICULTY`). The server counts from 1 instead.
ENUM_OF(DIFFICULTY, uint8_t, NORMAL, HARD, HELL, END);

/// How a stage is won (`StageCondition::CLEAR_TYPE`).
ENUM(CLEAR_TYPE, NORMAL = 1, ENDURE, DEFENSE);

/// The mode an adventure battle is played in (`AdventureScene::PLAY_MODE`).
ENUM(PLAY_MODE, NONE, MISSION, DAY_OF_WEEK, TOWER, ENVENT_DUNGEON, TITANFRAME_MISSION, SEASON_TOWER);

/// An attachment point of an actor's model (`ActorObject::NODE`).
ENUM(ACTOR_NODE, NONE, HEIGHT, CENTER, BOTTOM, WEAPON_TOP, WEAPON_BOTTOM);

/// A hero's colour (`KestrelData::COLOR`).
ENUM(KESTREL_COLOR, RED = 1, YELLOW, GREEN, PINK, BLUE, BLACK, WHITE, SILVER, GOLD, CYAN, GREY, VIOLET, ORANGE);

/// A hero's class in a team (`KestrelData::POSITION`).
ENUM(KESTREL_POSITION, NONE, TANKER, DEALER, SUPPORTER);

/// An equipment slot of a hero (`KestrelData::EQUIP`).
ENUM(KESTREL_EQUIP, WEAPON, HELMET, SUIT, BOOTS, GLOVE, ACCESSORY, COUNT);

/// What an enchant slot raises (`EnchantData::ENCHANTTYPE`).
ENUM(ENCHANTTYPE, EQUIP, SKILL, KESTREL);

/// The kind of a quest, and its tab of the quest window (`QuestData::TYPE`).
ENUM(QUEST_TYPE, ACHIEVEMENT = 1, DAILY, WEEKLY, STAGE_MISSION, AREA_REPEAT, COLLECT_KESTREL, GUIDE_QUEST);

/// A timed bonus (`EventBuff::TYPE`), and the key of the guild buff that gives it.
ENUM(EVENT_BUFF_TYPE, ATTACK_UP = 1, HP_UP, GOLD_UP, USER_EXP_UP, KESTREL_EXP_UP);

} // namespace orvex
