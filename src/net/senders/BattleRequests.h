#pragma once

// What the senders that start and end battles share.

#include "platform/runtime/List.h"

#include <array>
#include <string_view>

namespace orvex {

class IDeck;

/// By position, with 0 for an empty one.
using BattleHeroes = std::array<int, 5>;

BattleHeroes HeroesOf(const IDeck& deck);
BattleHeroes HeroesOf(const List<int>& ids);

/// The builder with its five hero fields set.
auto WithHeroes(auto request, const BattleHeroes& heroes)
{
    const auto [first, second, third, fourth, fifth] = heroes;
    request.SetKestrelId1(first).SetKestrelId2(second).SetKestrelId3(third).SetKestrelId4(fourth).SetKestrelId5(fifth);
    return request;
}

/// Keeps quest and reward notices from showing over the battle that the reply starts.
void PauseNotices();
/// Stops the stopwatch that the start reply began, and gives the seconds played.
int StopBattleClock(std::string_view stopwatch = {});

/// The builder with the end of a fight set: whether it was won, the heroes' and the monsters' records, and the seconds
/// played by the stopwatch that the start reply began.
auto WithOutcome(auto request, bool isWin, const auto& kestrelStats, const auto& monsterStats,
                 std::string_view stopwatch = {})
{
    request.SetIsWin(isWin).AddRangeKestrelStats(kestrelStats).AddRangeMonsterStats(monsterStats);
    request.SetPlayTime(StopBattleClock(stopwatch));
    return request;
}

} // namespace orvex
