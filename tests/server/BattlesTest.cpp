#include "protocol/league/League.h"
#include "protocol/mission/DayOfWeek.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/rift/Rift.h"
#include "protocol/robot/RobotMission.h"
#include "protocol/tower/EventDungeon.h"
#include "protocol/tower/SeasonTower.h"
#include "protocol/tower/Tower.h"
#include "server/rules/ArenaPlaces.h"
#include "support/GuildRaidFixture.h"

#include <set>

namespace orvex::server {
namespace {

using enum EResultCode;

constexpr int Stage = 601010000;
constexpr int RobotStage = 660010001;
// A test begins on a Wednesday, and the guild's first day is over on the Thursday.
constexpr int Thursday = 610000401;
constexpr int EventGuest = 103550000;
constexpr int RaidBoss = 1;
// The event quest that counts the stamina spent.
constexpr const char* SpentStamina = ".eventQuests.1000";

/// The leaves of a document that differ between two of its versions, by their paths.
void CollectChanges(const Json& before, const Json& after, const std::string& path, std::set<std::string>& changes)
{
    if (before.isObject() && after.isObject()) {
        std::set<std::string> names;
        for (const auto& [name, value] : before.members())
            names.insert(name);
        for (const auto& [name, value] : after.members())
            names.insert(name);
        for (const std::string& name : names) {
            const Json* old = before.Find(name);
            const Json* now = after.Find(name);
            CollectChanges(old ? *old : Json(), now ? *now : Json(), path + "." + name, changes);
        }
    } else if (before.isArray() && after.isArray() && before.Count() == after.Count()) {
        for (int index = 0; index < before.Count(); ++index)
            CollectChanges(before[index], after[index], path + "." + std::to_string(index), changes);
    } else if (!(before == after)) {
        changes.insert(path);
    }
}

/// A veteran in a guild of two with a raid boss up; each mode's battle is started, and the game quits before its end.
class QuitBattles : public GuildRaidFixture {
protected:
    QuitBattles()
    {
        SetLeagueDefence();
        EXPECT_EQ(ResultOf(Whole(New<P_GUILD_RAID_OPEN_REQ>().SetGuildGuid(guild).SetRaidNo(1).SetMonsterId(RaidBoss))),
                  RC_SUCCESS);
    }

    /// The player's account and guild, quests left out: a start may count as a try.
    Json Ledger()
    {
        Json account = ToJson(client.account());
        Json::Members kept;
        for (const auto& [name, value] : account.members()) {
            if (name != "quests")
                kept.emplace_back(name, value);
        }
        kept.emplace_back("guild", ToJson(Read()));
        return Json::Object(std::move(kept));
    }

    std::set<std::string> ChangesSince(const Json& before)
    {
        std::set<std::string> changes;
        CollectChanges(before, Ledger(), "", changes);
        return changes;
    }

    List<int> Team() { return client.account().heroes.Keys(); }

    template <class Request>
    auto WithTeam()
    {
        const List<int> team = Team();
        auto request = New<Request>();
        request.SetKestrelId1(team[0]).SetKestrelId2(team[1]).SetKestrelId3(team[2]).SetKestrelId4(team[3]);
        return request.SetKestrelId5(team[4]);
    }

    WireMessage StartLeague()
    {
        const int week = Granted<P_DIM_WAR_INFO_ACK>(New<P_DIM_WAR_INFO_REQ>()).WeekId();
        const auto opponents = Granted<P_DIM_WAR_ENEMY_DECK_ACK>(New<P_DIM_WAR_ENEMY_DECK_REQ>().SetWeekId(week));
        return Whole(WithTeam<P_DIM_WAR_START_REQ>()
                         .SetEnemyNo(1)
                         .SetEnemyGuid(opponents.Enemy1Info().BasicInfo().Guid())
                         .SetWeekId(week));
    }

    WireMessage StartRift()
    {
        const int rift = Granted<P_DIM_RIFT_INFO_ACK>(New<P_DIM_RIFT_INFO_REQ>()).DimRiftNo();
        const auto found = Granted<P_DIM_RIFT_REFRESH_ENEMY_ACK>(
            New<P_DIM_RIFT_REFRESH_ENEMY_REQ>().SetDimRiftNo(rift).SetMyCombatPower(250'000));
        return Whole(
            WithTeam<P_DIM_RIFT_START_REQ>()
                .SetDimRiftNo(rift)
                .SetMyDeckInfo(S_DIM_RIFT_DECK::CreateBuilder().SetCombatPower(1000).SetNick("me").SetDeckInfo("mine"))
                .SetEnemyDeckInfo(found.GetEnemyDeckInfoList(0)));
    }

    /// Starts the battle, and the summon of its robot where the mode has one.
    void Begin(const WireMessage& start, const std::optional<WireMessage>& summon)
    {
        ASSERT_EQ(ResultOf(start), RC_SUCCESS);
        if (summon)
            ASSERT_EQ(ResultOf(*summon), RC_SUCCESS);
    }
};

/// What each mode takes as its battle begins stays taken when the game quits before the end, whatever the battle
/// would have come to; what only an end gives is not given. The missions, the robot missions and both dungeons charge
/// only a win, so a battle left unended costs nothing, as a lost one does; the towers take their stamina and the rift
/// its energy at the start; an unended league match or rift fight is lost at the next login, and a raid fight deals no
/// damage. A hell battle's robot drains its energy on the field, and the end reports the drain, so a hell battle quit
/// after its robot came takes none. The player can start the mode again after the login.
TEST_F(QuitBattles, ABattleLeftUnendedKeepsItsStartsCostAndGivesNothingOfItsEnd)
{
    const int robot = client.account().equippedRobot;
    struct Case {
        const char* mode;
        std::function<WireMessage()> start;
        std::set<std::string> changes;
        std::optional<WireMessage> summon = {};
        std::function<void(Turn&)> prepare = {};
    };
    const std::vector<Case> cases = {
        {"a normal mission", [this] { return Whole(WithTeam<P_MISSION_START_REQ>().SetMapId(Stage)); }, {}},
        {"a hard mission",
         [this] { return Whole(WithTeam<P_MISSION_START_REQ>().SetMapId(Stage).SetDifficult(1)); },
         {}},
        {"a robot mission",
         [robot] { return Whole(New<P_TITANFRAME_MISSION_START_REQ>().SetMapId(RobotStage).SetTitanframeId(robot)); },
         {}},
        {"a hell mission whose robot came",
         [this, robot] { return Whole(WithTeam<P_HELL_MISSION_START_REQ>().SetMapId(Stage).SetTitanframeId(robot)); },
         {},
         Whole(New<P_HELL_MISSION_TITANFRAME_SUMMON_REQ>().SetMapId(Stage).SetTitanframeId(robot))},
        {"a weekday dungeon",
         [this] { return Whole(WithTeam<P_DOW_START_REQ>().SetMapId(Thursday)); },
         {},
         {},
         // The day's record, as the day's first look at the dungeons makes it.
         [](Turn& turn) { turn.account.weekdayDungeons.GetOrAdd(4); }},
        {"an event dungeon",
         [] {
             return Whole(New<P_EVENT_DUNGEON_START_REQ>().SetDungeonId(1).SetDiff(1).SetFriendKestrelId(EventGuest));
         },
         {}},
        {"the tower",
         [this] { return Whole(WithTeam<P_TOWER_START_REQ>().SetFloor(6)); },
         {".stamina.value", ".tower.enteredFloor", SpentStamina}},
        {"the season tower",
         [this] { return Whole(WithTeam<P_SEASON_TOWER_START_REQ>().SetSeasonId(1).SetFloor(1)); },
         {".stamina.value", ".seasonTower.enteredFloor", SpentStamina}},
        {"a league match",
         [this] { return StartLeague(); },
         {".league.losses", ".league.playsToday", ".league.lastBattleTime", ".league.opponents.0.state",
          ".league.topLeague"}},
        // The heroes have had their free entry of the day, and a loss costs a win.
        {"a rift fight",
         [this] { return StartRift(); },
         {".riftEnergy", ".rift.normalWins", ".rift.deck", ".rift.deckPower", ".heroes.103210000.riftEntriesToday",
          ".heroes.103220000.riftEntriesToday", ".heroes.103230000.riftEntriesToday",
          ".heroes.103240000.riftEntriesToday", ".heroes.103250000.riftEntriesToday"},
         {},
         [](Turn& turn) {
             turn.account.rift.normalWins = 1;
             for (auto& [id, hero] : turn.account.heroes)
                 hero.lastRiftTime = turn.now;
         }},
        {"a guild raid fight",
         [this] {
             return Whole(
                 New<P_GUILD_RAID_START_REQ>().SetGuildGuid(guild).SetRaidNo(1).SetMonsterId(RaidBoss).AddKestrelList(
                     leader()));
         },
         {}},
    };

    const Account original = client.account();
    const Guild originalGuild = Read();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mode);
        Edit([&](Turn& turn) { turn.account = original; });
        EditGuild([&](Guild& g) { g = originalGuild; });
        // Building the start asks for what it needs first: the league's opponents, the rift's offer.
        const WireMessage start = each.start();
        if (each.prepare)
            Edit(each.prepare);
        const Json before = Ledger();
        Begin(start, each.summon);
        client.LogIn();
        EXPECT_EQ(ChangesSince(before), each.changes);
        EXPECT_EQ(ResultOf(each.start()), RC_SUCCESS) << "the mode starts again";
    }
}

} // namespace
} // namespace orvex::server
