#pragma once

#include "server/game/Turn.h"

namespace orvex::server {

/// The made-up players have the numbers from 1 to this, weakest first.
constexpr int MadeUpPlayerCount = 12;

/// The team's lesson, as its bit in the set of finished lessons that the account keeps for the client.
constexpr int64_t TeamLesson = int64_t(1) << 12;

/// The lessons that a newcomer's account has taken from the start: the team's, since its three heroes stand in the team
/// already. A mask of none would read to the client as an account from before the lessons were counted, whose three
/// heroes show a summon done, so that the lesson of the summon never came.
constexpr int64_t NewcomerLessons = TeamLesson;

/// Turns an empty account into a newcomer's: three heroes of the series, and what the first tutorials spend. An unknown
/// series stands for the table's first.
void StartAccount(Turn& turn, int64_t number, int series);
/// Opens all content to a newcomer's account, and leaves room to grow.
void MakeVeteran(Turn& turn);
/// Turns an empty account into a made-up player's, with five heroes or more.
void MakeUpPlayer(Turn& turn, int number);

} // namespace orvex::server
