/*
 * Fills new accounts at three levels of progress: a newcomer, a veteran with nearly everything,
 * and the made-up players, whose strength grows with their number. `StartAccount` comes first in
 * each case, since the other two build on the number, heroes and leader it sets; `MakeUpPlayer`
 * calls it itself, while `MakeVeteran` expects it to have run. All work on the turn's own account
 * and take heroes, items and levels from the tables. Befriending is the exception, as it also
 * writes to the other players' accounts.
 */
#include "server/game/StartingAccounts.h"

#include "protocol/common/MakeReward.h"
#include "protocol/mission/MissionRecords.h"
#include "server/game/Social.h"

namespace orvex::server {

namespace {

constexpr int SweepTicket = 1004;
constexpr int EntryTicket = 1005;
constexpr int ExpGem = 1006;
constexpr int PowerToken = 1100;
constexpr int RobotSummon = 20000;
constexpr int TeamSize = 5;
constexpr int BestGrade = 3;

constexpr std::array<const char*, MadeUpPlayerCount> MadeUpNicks = {
    "Pebblewick", "Mossy Otter", "Tinker Jo",  "Lantern",     "Brindle",  "Saffron Fox",
    "Nightjar",   "Old Thistle", "Copperleaf", "Marsh Baron", "Starling", "Grey Comet",
};

/// Beyond the table, that of its last level.
int ExpForLevel(const Table& levels, int level)
{
    // The total less the level's own need is the experience at which the level begins: a row with
    // a total of 500 and a need of 200 gives 300.
    const Row row = levels.Find(level) ? levels.Find(level) : levels.rows().Last();
    return row.Int("m_iExpTotal") - row.Int("m_iExpNeed");
}

void GrantItems(Turn& turn, std::initializer_list<std::pair<int, int>> stacks)
{
    for (const auto& [id, count] : stacks)
        turn.account.items.GetOrAdd(id) += count;
}

/// The heroes that the newcomers' attendance board gives, which would be no gift to one who has them already.
HashSet<int> HeroesOfTheWelcomeBoard(Turn& turn, int board)
{
    HashSet<int> heroes;
    for (const Row day : turn.tables["Attendance_Return"].Where("m_iGroupId", board))
        if (FromJson<ERewardType>(day["m_eRewardType01"]) == ERewardType::RW_KESTREL)
            heroes.Add(day.Int("m_iRewardId01"));
    return heroes;
}

// Reads the account's series and attendance board, so both must be set before. The heroes come in
// table order, and the first one becomes the leader.
void GrantStartingHeroes(Turn& turn)
{
    constexpr int StartingHeroes = 3;
    constexpr int PiecesForUpgrades = 10;
    const HashSet<int> gifts = HeroesOfTheWelcomeBoard(turn, turn.account.newcomerAttendance.board);
    for (const Row hero : turn.tables["CONTENT_KESTREL"].Where("m_iSeriesID", turn.account.series)) {
        if (gifts.Contains(hero.id()))
            continue;
        // Tested before adding, so the fourth hero that is no gift brings only its pieces and ends
        // the loop. A series with three such heroes or fewer never gets here.
        if (turn.account.heroes.Count() == StartingHeroes) {
            // The tutorial summons the next one.
            GrantItems(turn, {{hero.Int("m_iKestrelPieceID"), hero.Int("m_iKestrelPiece")}});
            break;
        }
        turn.AddHero(hero.id());
        GrantItems(turn, {{hero.Int("m_iKestrelPieceID"), PiecesForUpgrades}});
    }
    turn.account.leader = turn.account.heroes.Keys().Get(0);
}

void GrantStartingStock(Turn& turn)
{
    constexpr int Materials = 10;
    Account& account = turn.account;
    account.gold = 30'000;
    account.crystals = 300;
    account.stamina = account.robotStamina = {turn.levelRow().Int("m_iMaxStamina"), turn.now};
    GrantItems(turn, {{SweepTicket, 10}, {EntryTicket, 5}, {ExpGem, 20}, {RobotSummon, 3}});
    for (const Row material : turn.tables["CONTENT_ITEM"].Where("m_eItemType", "EQUIP_MATERIAL")) {
        if (material.Int("m_iGrade") <= 1)
            GrantItems(turn, {{material.id(), Materials}});
    }
}

/// Raises the account and the first heroes of the table, beside those it has, to one level.
void Train(Turn& turn, int level, int heroCount, int evolution)
{
    Account& account = turn.account;
    // The experience goes in first, so that the level row read below for decks and hero level is
    // that of the new level.
    account.exp = ExpForLevel(turn.tables["CONTENT_USER_EXP"], level);
    account.extraDecks = turn.levelRow().Int("m_iDeckCount") - 1;
    for (const Row hero : turn.tables["CONTENT_KESTREL"].rows()) {
        // Heroes already owned count towards `heroCount`: with three from the start and a count of
        // 7, four are added.
        if (account.heroes.Count() < heroCount && !account.heroes.ContainsKey(hero.id()))
            turn.AddHero(hero.id());
    }

    const int heroLevel = std::min(level, turn.levelRow().Int("m_iMaxKestrelLevel"));
    for (auto& [id, hero] : account.heroes) {
        hero.exp = ExpForLevel(turn.tables["CONTENT_KESTREL_EXP"], heroLevel);
        // Never lowers a hero that is already further evolved. The equipment then follows the
        // result: evolution 1 gives step 0 in each slot, evolution 4 three times
        // `StepsPerEvolution`.
        hero.evolution = std::max(hero.evolution, evolution);
        hero.equipment = List<int>::Filled(Hero::Slots, (hero.evolution - 1) * Hero::StepsPerEvolution);
    }
}

void EquipFirstRobot(Turn& turn)
{
    // An empty table gives a row that tests false, and the account stays without a robot.
    if (const Row robot = turn.tables["CONTENT_TITANFRAME"].rows().Get(0))
        turn.account.equippedRobot = turn.AddRobot(robot.id()).id;
}

void GrantOrbs(Turn& turn, int count)
{
    const List<Row>& orbs = turn.tables["ORB_LIST"].rows();
    // Spreads the picks over the table: 24 out of 100 orbs take every fourth, from index 0 to 92.
    // When more are asked for than exist, the quotient is 0 and the step is held at 1, so each orb
    // comes once. A count of 0 never enters the loop, and so never divides by it.
    for (int index = 0; index < std::min(count, orbs.Count()); ++index)
        turn.Grant(ERewardType::RW_ORB, orbs[index * std::max(1, orbs.Count() / count)].id(), 1);
}

void ClearAllStages(Turn& turn)
{
    StageResult won{.clears = 1, .bestGrade = BestGrade};
    won.firstClearReward = static_cast<int>(EMissionFirstClearRewardState::MCRS_RECV_REWARD);
    for (const Row stage : turn.tables["CONTENT_STAGE"].rows())
        turn.account.stages.Set(stage.id(), {List<StageResult>::Filled(StageProgress::Difficulties, won)});
}

/// Friends whose heroes can be borrowed, a request to answer and one that has been sent.
void MakeFriends(Turn& turn)
{
    // These are numbers of made-up players, whose side of the friendship is written as well.
    for (const int number : {6, 8, 10, 12})
        SetFriendship(turn, number, EFriendState::FS_FRIEND);
    SetFriendship(turn, 5, EFriendState::FS_RECV);
    SetFriendship(turn, 7, EFriendState::FS_SEND);
}

void ClimbTower(Turn& turn, int floor)
{
    TowerProgress& tower = turn.account.tower;
    // Held to the number of floors in the table. The team is the first five heroes owned, so they
    // must be granted before. Taking the smaller size keeps `Resize` from padding a short team
    // with empty places.
    tower.floor = std::min(floor, turn.tables["Stage_Tower"].rows().Count());
    tower.team = turn.account.heroes.Keys();
    tower.team.Resize(std::min(TeamSize, tower.team.Count()));
}

} // namespace

void StartAccount(Turn& turn, int64_t number, int series)
{
    const Table& allSeries = turn.tables["CONTENT_KESTREL_SERIES"];
    // Without a series there is neither a fallback below nor a hero to lead, so this is refused
    // before the account is touched.
    Require(!allSeries.rows().IsEmpty(), EResultCode::RC_WRONG_TABLE_INFO);

    Account& account = turn.account;
    account.number = number;
    account.nick = "Rookie" + std::to_string(number);
    account.series = allSeries.Find(series) ? series : allSeries.rows().First().id();
    account.createdTime = account.lastSeenTime = turn.now;
    // Has to precede `GrantStartingHeroes`, which leaves out the heroes that this board will give.
    account.newcomerAttendance.board = 1;
    account.guideQuest.id = 1;
    account.tutorials = NewcomerLessons;
    GrantStartingHeroes(turn);
    GrantStartingStock(turn);
    // Two rewards are the most that `SendMail` accepts.
    SendMail(turn, account, EMailCode::MC_LAUNCHING_SPEACIAL_REWARD,
             {MakeReward(ERewardType::RW_GEM, 0, 100), MakeReward(ERewardType::RW_ITEM, ExpGem, 10)});
}

// Overwrites what a newcomer was given, so it must run after `StartAccount` and not before.
void MakeVeteran(Turn& turn)
{
    constexpr int Level = 40;
    constexpr int Evolution = 4;
    constexpr int Stack = 300;
    // The mailbox lists each hero invitation as a letter of its own, so a stack would overfill it.
    constexpr int Invitations = 2;
    constexpr int Orbs = 24;
    constexpr int TowerFloors = 5;

    Account& account = turn.account;
    account.nick = "Veteran" + std::to_string(account.number);
    account.hasChosenNick = true;
    account.tutorials = INT64_MAX;
    account.guideQuest = {};
    account.guideEndTime = turn.now;
    account.newcomerAttendance = {};

    // One hero is left to be summoned, and the leader has the special skill.
    Train(turn, Level, turn.tables["CONTENT_KESTREL"].rows().Count() - 1, Evolution);
    turn.OwnedHero(account.leader).evolution = Hero::MaxEvolution;
    EquipFirstRobot(turn);
    GrantOrbs(turn, Orbs);
    ClearAllStages(turn);
    ClimbTower(turn, TowerFloors);
    MakeFriends(turn);

    account.gold = 5'000'000;
    account.crystals = 50'000;
    account.honor = account.friendPoints = account.guildCoins = account.piecePoints = account.riftPoints = 10'000;
    // Only the values change; the times stay as `StartAccount` set them.
    account.stamina.value = account.robotStamina.value = 500;
    for (const Row item : turn.tables["CONTENT_ITEM"].rows()) {
        const std::string type = item.String("m_eItemType");
        if (type != "KESTREL_EQUIP")
            account.items.Set(item.id(), type == "KESTREL_SELECT_TICKET" ? Invitations : Stack);
    }
    // Set by its id, so the veteran has it whatever the loop above made of the item table.
    account.items.Set(PowerToken, Stack);
}

// Numbers start at 1, and one without a nick makes `at` throw. Number 1 trains to level 4 with
// five heroes at evolution 1 and gets no orb; number 12 asks for level 48, nine heroes, evolution
// 5, six orbs and floor 12.
void MakeUpPlayer(Turn& turn, int number)
{
    const List<Row>& series = turn.tables["CONTENT_KESTREL_SERIES"].rows();
    // Neighbouring numbers get different series where there are several. The test for an empty
    // table avoids a remainder by zero and leaves the refusal to `StartAccount`.
    StartAccount(turn, number, series.IsEmpty() ? 0 : series[number % series.Count()].id());

    Account& account = turn.account;
    account.nick = MadeUpNicks.at(number - 1);
    account.hasChosenNick = account.isMadeUp = true;
    account.country = "US";
    Train(turn, 4 * number, TeamSize + number / 3, 1 + number / 3);
    // Chosen after `Train`, when the heroes are complete: number 12 with nine heroes is led by the
    // one at index 3.
    account.leader = account.heroes.Keys()[number % account.heroes.Count()];
    GrantOrbs(turn, number / 2);
    ClimbTower(turn, number);
    if (number > MadeUpPlayerCount / 3)
        EquipFirstRobot(turn);
}

} // namespace orvex::server
