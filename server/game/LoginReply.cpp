/*
 * Builds the answer to a successful login by handing one builder to a series of helpers, each
 * filling a group of fields from the account or from the turn's time. The account is only read,
 * and the helpers set separate fields, so their order is free as long as `Build` comes last. Most
 * values are copied as they stand. The weekday dungeons are different: six daily counts are packed
 * into a single number first.
 */
#include "server/game/LoginReply.h"

#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

using Reply = decltype(P_LOGIN_ACK::CreateBuilder());

// The calendar fields and the timestamp both come from the turn's one `now`, so they name the same
// second even if the request takes a while.
void AddClock(Reply& reply, int now)
{
    const DateTime date = DateTime::FromUnixSeconds(now);
    reply.SetServerYear(date.year()).SetServerMonth(date.month()).SetServerDay(date.day());
    reply.SetServerHour(date.hour()).SetServerMinute(date.minute()).SetServerSecond(date.second());
    reply.SetServerTimeStamp(now).SetClientTimeGap(0);
}

void AddProfile(Reply& reply, const Account& account)
{
    reply.SetGuid(account.number).SetNick(account.nick).SetIsNickSet(account.hasChosenNick);
    reply.SetExp(account.exp).SetLeaderId(account.leader).SetKestrelSeries(account.series);
    reply.SetGuildGuid(account.guild).SetNewTutorial(account.tutorials);
    // The account stores only the decks beyond the first, so an account with `extraDecks` 0
    // reports one deck.
    reply.SetMissionDeckCount(1 + account.extraDecks).SetExpTowerLv(account.refineryLevel);
    reply.SetAccountTransfer(static_cast<EAccountTransfer>(account.transferAnswer));
}

void AddCurrencies(Reply& reply, const Account& account)
{
    reply.SetGold(account.gold).SetGem(account.crystals).SetHPt(account.honor).SetGuildCoin(account.guildCoins);
    reply.SetFPt(account.friendPoints).SetFPtBox(account.newFriendPoints);
    reply.SetPiecePoint(account.piecePoints).SetDimRiftPoint(account.riftPoints);
    reply.SetStamina(account.stamina.value).SetStaminaTime(account.stamina.time);
}

void AddAttendance(Reply& reply, const Account& account)
{
    reply.SetAttendanceDay(account.dailyAttendance.days).SetAttendanceRewardTime(account.dailyAttendance.time);
    reply.SetEventAttendanceDay(account.eventAttendance.days).SetEventAttendanceTime(account.eventAttendance.time);
    reply.SetNewUserAttendanceId(account.newcomerAttendance.board)
        .SetNewUserAttendanceDay(account.newcomerAttendance.days)
        .SetNewUserAttendanceTime(account.newcomerAttendance.time);
    reply.SetReturnUserAttendanceId(account.returnerAttendance.board)
        .SetReturnUserAttendanceDay(account.returnerAttendance.days)
        .SetReturnUserAttendanceTime(account.returnerAttendance.time);
}

S_DOW_DUNGEON WeekdayDungeonsOf(const Account& account, int now)
{
    const auto on = [&](DayOfWeek day) { return account.weekdayDungeons.Get(static_cast<int>(day)); };
    using enum DayOfWeek;

    // One decimal digit for each day, with Monday as the lowest. The loop starts at Saturday
    // because every further day pushes the earlier ones up a place: two entries on Monday and one
    // on Wednesday give 102. A count above 9 is sent as 9, since a second digit would carry into
    // the next day's place.
    int entryDigits = 0;
    for (const DayOfWeek day : {Saturday, Friday, Thursday, Wednesday, Tuesday, Monday})
        entryDigits = 10 * entryDigits + std::min(on(day).entriesToday, 9);

    auto record = S_DOW_DUNGEON::CreateBuilder();
    record.SetEntryCount(entryDigits).SetInitTime(now);
    record.SetMonClearDiff(on(Monday).clearedDifficulty).SetMonClearGrade(on(Monday).grades);
    record.SetTueClearDiff(on(Tuesday).clearedDifficulty).SetTueClearGrade(on(Tuesday).grades);
    record.SetWedClearDiff(on(Wednesday).clearedDifficulty).SetWedClearGrade(on(Wednesday).grades);
    record.SetThuClearDiff(on(Thursday).clearedDifficulty).SetThuClearGrade(on(Thursday).grades);
    record.SetFriClearDiff(on(Friday).clearedDifficulty).SetFriClearGrade(on(Friday).grades);
    record.SetSatClearDiff(on(Saturday).clearedDifficulty).SetSatClearGrade(on(Saturday).grades);
    return record.Build();
}

} // namespace

P_LOGIN_ACK LoginReply(const Turn& turn)
{
    const Account& account = turn.account;
    Reply reply = Success<P_LOGIN_ACK>();
    AddClock(reply, turn.now);
    AddProfile(reply, account);
    AddCurrencies(reply, account);
    AddAttendance(reply, account);
    reply.SetShopInfo(ShopInfoOf(account)).SetBuyLimit(BuyLimitOf(account)).SetBuffItem(BuffItemOf(account));
    reply.SetDowDungeon(WeekdayDungeonsOf(account, turn.now)).SetAdInfo(AdvertInfoOf(turn.tables, account));
    // The day and the week are reported by their start, the event by the moment of the login
    // itself.
    reply.SetQuestInitTime(S_QUEST_INIT_TIME::CreateBuilder()
                               .SetDayInitTime(StartOfDay(turn.now))
                               .SetWeekInitTime(StartOfWeek(turn.now))
                               .SetEventInitTime(turn.now));
    return reply.Build();
}

} // namespace orvex::server
