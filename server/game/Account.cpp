/*
 * Lists, record by record, the fields of a player's account that reflection gets to see, and
 * refills gauges as time passes. The lists hold no logic; the one calculation is
 * Gauge::Regenerate, which works out from a stored time how much has come back since, so that no
 * timer has to run.
 */
#include "server/game/Account.h"

#include "platform/runtime/Reflect.h"

#include <algorithm>

namespace orvex::server {

// The two belong together: `time` is the moment up to which `value` has been counted, and
// Regenerate would add a wrong amount if one were kept without the other.
REFLECT(Gauge)
{
    FIELDS(value, time);
}

REFLECT(Hero)
{
    FIELDS(id, exp, step, evolution, equipment, skills, raidHealth, lastRiftTime, riftEntriesToday);
}

REFLECT(OwnedOrb)
{
    FIELDS(id, wearer);
}

REFLECT(Robot)
{
    FIELDS(id, energy, chargesToday, parts, enchant);
}

REFLECT(PartUpgrade)
{
    FIELDS(start, end);
}

REFLECT(StageResult)
{
    FIELDS(clears, bestGrade, entriesToday, resetsToday, firstClearReward);
}

REFLECT(StageProgress)
{
    FIELDS(results);
}

REFLECT(DungeonProgress)
{
    FIELDS(clearedDifficulty, grades, entriesToday, entriesResetTime);
}

REFLECT(TowerProgress)
{
    FIELDS(floor, team, enteredFloor, entriesToday, rouletteTime);
}

REFLECT(QuestProgress)
{
    FIELDS(id, count, isDone, startTime);
}

REFLECT(Attendance)
{
    FIELDS(board, days, time);
}

REFLECT(PushReward)
{
    FIELDS(hero, pieces, time);
}

REFLECT(Attachment)
{
    FIELDS(kind, id, count);
}

REFLECT(Mail)
{
    FIELDS(code, time, attachments);
}

REFLECT(Friendship)
{
    FIELDS(state, pointSentTime, pointReceivedTime, helperTime);
}

REFLECT(RotatingShop)
{
    FIELDS(group, refreshTime, sold, paidRefreshes);
}

REFLECT(PieceShop)
{
    FIELDS(group, boughtToday);
}

REFLECT(BlackShop)
{
    FIELDS(endTime, sold, offers);
}

REFLECT(PieceDraw)
{
    FIELDS(items, counts, taken);
}

REFLECT(Purchase)
{
    FIELDS(time, count, endTime, lastClaim, hadBonus);
}

REFLECT(Pass)
{
    FIELDS(isPaid, points, freeTierClaimed, paidTierClaimed);
}

REFLECT(EnchantSlot)
{
    FIELDS(offer, hero, startTime, endTime);
}

REFLECT(TimeEnchant)
{
    FIELDS(slots, resets, resetTime);
}

REFLECT(BoardCell)
{
    FIELDS(type, id, count);
}

REFLECT(Research)
{
    FIELDS(subject, startTime, endTime, heroes);
}

REFLECT(LeagueOpponent)
{
    FIELDS(player, state);
}

REFLECT(LeagueSlot)
{
    FIELDS(hero, position);
}

// Two FIELDS calls describe one record; the second takes the results kept from a week or season
// that has ended.
REFLECT(LeagueProgress)
{
    FIELDS(week, points, wins, losses, winning, topLeague, refreshTime, paidRefreshes, lastBattleTime, day, playsToday,
           dayRewards, seasonReward, defence, opponents, fighting);
    FIELDS(weekReward, lastPoints, lastRank, lastUserCount, lastSeasonReward);
}

REFLECT(RiftProgress)
{
    FIELDS(number, stage, normalWins, promotionWins, dEnergy, claimedQuest, pEnergyTime, deck, deckPower, band,
           opponentNicks, opponentPowers, opponentDecks, fighting);
}

REFLECT(FinishedRift)
{
    FIELDS(number, dEnergy, claimedQuest, rank, userCount, reward);
}

// The calls are grouped by subject: identity and friends, currencies and stamina, belongings,
// stages, quests and attendance, shops and purchases, research and enchanting, then league and
// rift.
REFLECT(Account)
{
    FIELDS(number, nick, hasChosenNick, isMadeUp, country, series, createdTime, lastSeenTime, tutorials, lobbyView,
           transferAnswer, isLinked, guild, hasAnsweredSurvey, usedCoupons, mails, lastMailSerial, friends);
    FIELDS(exp, gold, crystals, honor, friendPoints, newFriendPoints, guildCoins, piecePoints, riftPoints, riftEnergy,
           stamina, robotStamina);
    FIELDS(items, heroes, leader, extraDecks, refineryLevel, orbs, lastOrbSerial, robots, equippedRobot, robotParts,
           partUpgrades);
    FIELDS(stages, weekdayDungeons, eventDungeons, tower, seasonTower);
    FIELDS(quests, eventQuests, guideQuest, guideEndTime, dailyAttendance, eventAttendance, newcomerAttendance,
           returnerAttendance, onTimeGiftTime, pushReward);
    FIELDS(itemShop, honorShop, guildShop, piecePointShop, riftShop, pieceShop, blackShop, purchases, pieceDraws, pass,
           freeGachaTime, nickChangeTime, staminaPurchases, staminaPurchaseTime, productsBoughtToday, goldBuffEndTime,
           heroExpBuffEndTime, expBuffEndTime, advertTime, advertReward, advertViews);
    FIELDS(researchSlots, research, researchCoolTimes, enchant, powerBoard);
    FIELDS(league, rift, previousRift);
}

// Brings the gauge up to `now`, one point per `interval`, which must not be zero. Call it before
// spending from a full gauge: otherwise the time it stood full counts as waiting, and the spent
// points come back at once.
void Gauge::Regenerate(int now, int interval, int limit)
{
    // A clock that has gone back gives 0 rather than a negative amount.
    const int due = std::max(0, now - time) / interval;
    // A value above the limit is neither raised nor lowered: 12 with a limit of 10 stays 12.
    if (value < limit) {
        value += std::min(due, limit - value);
        // Moves on by whole intervals only, so the remainder counts towards the next point. With
        // value 3, limit 10, time 1000, interval 300 and now 1700, two points are due: value
        // becomes 5 and time 1600, which leaves 100 already waited.
        time += due * interval;
    }
    // A full gauge does not save up time.
    if (value >= limit)
        time = now;
}

} // namespace orvex::server
