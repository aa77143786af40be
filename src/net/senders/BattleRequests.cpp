/*
 * Gathers the five hero ids of a deck or list for the battle senders, pauses quest notices, and
 * stops a battle's stopwatch to read its time.
 */
#include "net/senders/BattleRequests.h"

#include "foundation/TimeManager.h"
#include "state/IDeck.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

BattleHeroes HeroesOf(const IDeck& deck)
{
    // Each uid is narrowed to int before the list overload picks the five positions.
    return HeroesOf(deck.charUIDs().Map([](int64_t uid) { return int(uid); }));
}

BattleHeroes HeroesOf(const List<int>& ids)
{
    return {ids.Get(0), ids.Get(1), ids.Get(2), ids.Get(3), ids.Get(4)};
}

void PauseNotices()
{
    UIPopupQuestNotice::PauseNotice();
}

int StopBattleClock(std::string_view stopwatch)
{
    const auto clock = TimeManager::Instance();
    clock->Stop(stopwatch);
    return clock->ElapsedTime(stopwatch);
}

} // namespace orvex
