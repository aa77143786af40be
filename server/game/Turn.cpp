/*
 * Carries one request from the loaded account to the saved one. CatchUp first applies the time
 * that has passed, the rule then works on the account in memory, and Finish settles the quests,
 * saves and hands over the queued messages. Other players' accounts are loaded on demand and kept
 * until Finish saves them too.
 */
#include "server/game/Turn.h"

namespace orvex::server {

namespace {

using enum EResultCode;

constexpr int StaminaInterval = 300;
constexpr int RobotStaminaInterval = 600;
constexpr int RobotEnergyInterval = 900;
constexpr int SeasonLength = 28 * SecondsPerDay;
/// A player who comes back after this long gets the returning player's attendance board.
constexpr int LongAbsence = 14 * SecondsPerDay;
constexpr int ReturnerBoard = 51;
constexpr int MailLifetime = 30 * SecondsPerDay;

} // namespace

Turn::Turn(Services& services, Platform& platform, int group, Account player)
    : account(std::move(player)), tables(services.tables), random(services.random), platform(platform),
      now(services.clock.now()), m_services(services), m_group(group)
{}

Period Turn::season() const
{
    const int firstDay = StartOfDay(account.createdTime);
    // The division drops the remainder, which gives the number of whole seasons gone: 30 days
    // after the first day it is 1, so the season runs from day 28 to day 56.
    const int start = firstDay + (now - firstDay) / SeasonLength * SeasonLength;
    return {start, start + SeasonLength};
}

void Turn::RequireOpen(int condition) const
{
    const Row row = tables["CONTENT_OPEN_CONDITION"].Find(condition);
    if (!row)
        return;
    Require(account.exp >= row.Int("m_iConUserExp"), RC_NOT_ENOUGH_USER_LEVEL);
    const int stage = row.Int("m_iClearStageID");
    const int difficulty = List<std::string>{"NORMAL", "HARD", "HELL"}.IndexOf(row.String("m_eClearStageDiff"));
    Require(stage < 1 || HasCleared(stage, difficulty), RC_NOT_ENOUGH_OPEN_CON);
}

bool Turn::HasCleared(int stage, int difficulty) const
{
    return account.stages.Get(stage).results.Get(difficulty).clears > 0;
}

Hero& Turn::OwnedHero(int id)
{
    Require(account.heroes.ContainsKey(id), RC_NOT_OWN_KESTREL);
    return account.heroes[id];
}

Robot& Turn::OwnedRobot(int id)
{
    Require(account.robots.ContainsKey(id), RC_NOT_OWN_TITANFRAME);
    return account.robots[id];
}

void Turn::PushTo(int64_t player, const WireMessage& message)
{
    m_pushes.Add({player, message});
}

Account& Turn::OtherPlayer(int64_t number)
{
    if (!m_others.contains(number)) {
        auto saved = Records<Account>("account").Find(number);
        // The player's own number is refused, because a second copy of the account would be saved
        // over the first in Finish.
        Require(saved && number != account.number, RC_NOT_EXIST_ACCOUNT);
        m_others.emplace(number, std::move(*saved));
    }
    // Later calls return the same copy, so changes add up, and a std::map keeps earlier references
    // valid when more accounts are loaded.
    return m_others.at(number);
}

List<Account> Turn::OtherPlayers()
{
    return Records<Account>("account").All().FindAll(
        [&](const Account& other) { return other.number != account.number; });
}

void Turn::CatchUp()
{
    // The tests down to the long absence compare with the previous visit, so they must run before
    // lastSeenTime is set. Seen at 23:50 and again at 00:10 starts a new day; three days away
    // starts just one.
    if (StartOfDay(now) > account.lastSeenTime)
        StartNewDay();
    if (StartOfWeek(now) > account.lastSeenTime)
        RestartQuests("WEEKLY");
    if (season().start > account.lastSeenTime)
        StartNewSeason();
    if (now - account.lastSeenTime >= LongAbsence)
        account.returnerAttendance = {.board = ReturnerBoard};
    account.lastSeenTime = now;

    account.mails.RemoveAll([&](int64_t, const Mail& mail) { return now - mail.time >= MailLifetime; });
    // Counted from the stored purchase time, not from the start of the day.
    if (now - account.staminaPurchaseTime >= SecondsPerDay)
        account.staminaPurchases = 0;

    const int maxStamina = levelRow().Int("m_iMaxStamina");
    account.stamina.Regenerate(now, StaminaInterval, maxStamina);
    account.robotStamina.Regenerate(now, RobotStaminaInterval, maxStamina);
    for (auto& [id, robot] : account.robots)
        robot.energy.Regenerate(now, RobotEnergyInterval, Robot::FullEnergy);
}

void Turn::StartNewDay()
{
    RestartQuests("DAILY");
    account.pieceShop = {};
    account.productsBoughtToday.Clear();
    account.tower.entriesToday = 0;
    for (auto& [id, hero] : account.heroes)
        hero.riftEntriesToday = 0;
    for (auto& [id, robot] : account.robots) {
        // Energy above full is kept.
        robot.energy.value = std::max(robot.energy.value, Robot::FullEnergy);
        robot.chargesToday = 0;
    }
    for (auto& [id, stage] : account.stages) {
        for (StageResult& result : stage.results)
            result.entriesToday = result.resetsToday = 0;
    }
    // An event dungeon starts over by its own rule (see the dungeon rules).
    for (auto& [id, dungeon] : account.weekdayDungeons)
        dungeon.entriesToday = 0;
}

void Turn::StartNewSeason()
{
    account.eventQuests.Clear();
    account.eventAttendance = {};
    account.seasonTower = {};
}

List<Turn::Pushed> Turn::Finish()
{
    // The order matters: the guide reads counts that the standing quests raise, and both may add
    // messages or changes that must be in before the account is saved and the queue is moved out.
    RaiseStandingQuests();
    RaiseGuideQuest();
    PushChangedQuests();

    auto accounts = Records<Account>("account");
    accounts.Save(account.number, account);
    for (const auto& [number, other] : m_others)
        accounts.Save(number, other);
    return std::move(m_pushes);
}

} // namespace orvex::server
