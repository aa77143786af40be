/*
 * Runs the stages that players fight: starts, wins, sweeps, refills of the day's entries and
 * first-clear claims. A Mission is built for one request; it looks the stage up, refuses a closed
 * one, and then reads and changes the account's StageResult for that stage and difficulty. What a
 * win took and gave travels in a Haul, which Report copies into the reply. Adventure and robot
 * stages share this path through templates, while Hell has its own start and end. An end request
 * builds its own Mission, so it checks everything anew.
 */
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "server/game/Battles.h"
#include "server/game/Guilds.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

using enum EResultCode;

// The client applies only a win, so a start checks what the run will cost, and the win pays it.

constexpr int Hell = 2;
// The power board gives out the same item id as a prize.
constexpr int EntryTicket = 1005;
constexpr int RewardWaiting = static_cast<int>(EMissionFirstClearRewardState::MCRS_NOT_RECV_REWARD);
constexpr int RewardReceived = static_cast<int>(EMissionFirstClearRewardState::MCRS_RECV_REWARD);

// Decides which stamina is charged, and whether the mission event and the quests apply.
enum class EStageKind { ADVENTURE, ROBOT };
using enum EStageKind;

/// What one won run took and gave.
struct Haul {
    // The gold as granted, with the event and the buff already in it.
    int gold = 0;
    int exp = 0;
    /// Before the lists below, which the client adds on top.
    Gauge stamina;
    Gauge robotStamina;
    // The entry ticket, if one was needed, and after it the ticket of a sweep.
    List<S_ITEM> usedItems;
    List<S_REWARD> firstClearRewards;
    List<S_REWARD> rewards;
};

/// One difficulty of an adventure or robot stage that is open to the player.
class Mission {
public:
    Mission(Turn& turn, EStageKind kind, int id, int difficulty)
        : m_turn(turn), m_kind(kind), m_difficulty(difficulty),
          m_stage(turn.tables["CONTENT_STAGE"].Get(id, RC_NOT_EXIST_MAP)),
          m_terms(m_stage.Records("m_dicDiffInfo").Get(difficulty))
    {
        // A stage has to be asked for as its own kind, or a robot stage could be run on ordinary
        // stamina. The terms must exist before anything below reads them.
        Require(m_terms && IsRobotStage(turn, id) == (kind == ROBOT), RC_NOT_EXIST_MAP);
        turn.RequireOpen(m_terms.Int("m_iOpenConditions"));
    }

    // A snapshot that does not follow later changes; writing goes through ChangeResult.
    StageResult result() const { return m_turn.account.stages.Get(m_stage.id()).results[m_difficulty]; }

    bool hasEntryLeft() const
    {
        // A limit below 1 means no limit. With a limit of 3, a player with 2 entries today gets in
        // and one with 3 does not.
        const int limit = m_terms.Int("m_iEntryLimitCount");
        return limit < 1 || result().entriesToday < limit;
    }

    /// Beyond the day's limit, an entry ticket lets the player in.
    void RequireAffordable() const
    {
        const Account& account = m_turn.account;
        Require(hasEntryLeft() || account.items.Get(EntryTicket) > 0, RC_NOT_ENOUGH_ENTRY_COUNT);
        const Gauge& gauge = m_kind == ROBOT ? account.robotStamina : account.stamina;
        Require(gauge.value >= m_terms.Int("m_iEntryStamina"), RC_NOT_ENOUGH_STAMINA);
    }

    Haul PayAndWin(int grade)
    {
        RequireAffordable();
        const EPriceType stamina = m_kind == ROBOT ? EPriceType::PT_TITANFRAME_STAMINA : EPriceType::PT_STAMINA;
        m_turn.Charge(stamina, m_terms.Int("m_iEntryStamina"));
        List<S_ITEM> usedItems;
        // The ticket must be settled before Win counts this entry. With a limit of 3 and 2 entries
        // used none is due, but after Win the count would be 3 and one would be taken.
        if (!hasEntryLeft())
            usedItems.Add(m_turn.ChargeItem(EntryTicket, 1));

        Haul haul = Win(grade);
        haul.usedItems = std::move(usedItems);
        return haul;
    }

    // Pays the rewards and records the clear without charging anything. PayAndWin puts the price
    // in front of it, and Hell calls it directly.
    Haul Win(int grade)
    {
        Haul haul;
        // The event rate is applied first, and the player's buff works on the result.
        haul.gold = BuffedGold(m_turn, EventBonus(m_terms.Int("m_iRewardGold"), &MissionEvent::goldRate));
        haul.exp = BuffedExp(m_turn, EventBonus(m_terms.Int("m_iRewardUserExp"), &MissionEvent::expRate));
        m_turn.Grant(ERewardType::RW_GOLD, 0, haul.gold);
        m_turn.Grant(ERewardType::RW_USEREXP, 0, haul.exp);
        // Stamina out of a pack must not be in this reading, or the client would count it twice.
        haul.stamina = m_turn.account.stamina;
        haul.robotStamina = m_turn.account.robotStamina;

        // Has to come before the clear is counted below, as clears would then no longer be 0.
        if (result().clears == 0 || result().firstClearReward == RewardWaiting)
            haul.firstClearRewards = GrantFirstClearReward();
        haul.rewards = m_turn.GrantPack(m_terms.Int("m_iRewardPack"));

        StageResult& won = ChangeResult();
        ++won.clears;
        ++won.entriesToday;
        // The best grade only rises here, so a poorer run later does not take away the right to
        // sweep.
        won.bestGrade = std::max(won.bestGrade, grade);
        AdvanceQuests();
        return haul;
    }

    Haul Sweep()
    {
        // A sweep is a win without a fight, so it needs an earlier clear at the best grade. Its
        // own ticket comes on top of the stamina and entry that PayAndWin takes.
        Require(result().clears > 0, RC_IS_NOT_CLEARED_MAP);
        Require(result().bestGrade == BestClearGrade, RC_NOT_ENOUGH_CLEAR_GRADE);
        const S_ITEM ticket = ChargeSweepTicket(m_turn);
        Haul haul = PayAndWin(BestClearGrade);
        haul.usedItems.Add(ticket);
        return haul;
    }

    List<S_REWARD> GrantFirstClearReward()
    {
        // Indexed by difficulty 0 to 2, and at() throws beyond that. Mind the names: difficulty 1
        // reads the Normal column here, while AdvanceQuests calls it HARD.
        constexpr std::array Packs = {"m_iFirstClearRewardEasy", "m_iFirstClearRewardNormal",
                                      "m_iFirstClearRewardHard"};
        // Marks the reward as received, which is what makes a later claim through ClaimFirstClear
        // fail.
        ChangeResult().firstClearReward = RewardReceived;
        return m_turn.GrantPack(std::max(0, m_stage.Int(Packs.at(m_difficulty))));
    }

    S_PRICE BuyEntriesBack()
    {
        Require(m_terms.Int("m_iEntryLimitCount") > 0, RC_NOT_ENABLE_INIT_MISSION);
        Require(!hasEntryLeft(), RC_EXIST_ENTRY_COUNT);
        StageResult& today = ChangeResult();
        today.entriesToday = 0;
        // The price goes by the resets made before this one: with resetsToday at 0 it passes 0 and
        // leaves the field at 1.
        return m_turn.ChargePriceList(m_terms.Int("m_iRechargeList"), today.resetsToday++).price();
    }

private:
    // The member pointer picks the event's gold or experience rate. Robot stages get the plain
    // amount.
    int EventBonus(int amount, int MissionEvent::*rate) const
    {
        return m_kind == ADVENTURE ? WithMissionEvent(m_turn.now, m_difficulty, amount, rate) : amount;
    }

    StageResult& ChangeResult() { return m_turn.account.stages.GetOrAdd(m_stage.id()).results[m_difficulty]; }

    void AdvanceQuests()
    {
        if (m_kind == ROBOT)
            return;
        const std::string difficulty = std::array{"NORMAL", "HARD", "HELL"}.at(m_difficulty);
        // A win at difficulty 1 in area 3 advances CONTENT_MISSION_CLEAR,
        // CONTENT_MISSION_CLEAR_HARD and, for area 3, CONTENT_MISSION_REPEAT_CLEAR_HARD.
        m_turn.AdvanceQuests("CONTENT_MISSION_CLEAR");
        m_turn.AdvanceQuests("CONTENT_MISSION_CLEAR_" + difficulty);
        // The tutorial's stage lies in no area.
        if (const int area = m_stage.Int("m_iArea"); area > 0)
            m_turn.AdvanceQuests("CONTENT_MISSION_REPEAT_CLEAR_" + difficulty, 1, area);
    }

    Turn& m_turn;
    EStageKind m_kind;
    int m_difficulty;
    Row m_stage;
    Row m_terms;
};

/// Fills whichever of the fields this kind of reply has.
void Report(auto& reply, const Haul& haul)
{
    reply.SetRewardGold(haul.gold).SetRewardUserExp(haul.exp);
    reply.AddRangeFirstClearReward(haul.firstClearRewards).AddRangeRewardList(haul.rewards);
    // Decided at compile time, so a reply type without these setters still compiles. The used
    // items belong to this branch and are left out together with the stamina.
    if constexpr (requires { reply.SetStamina(0); })
        reply.SetStamina(haul.stamina.value).SetStaminaTime(haul.stamina.time).AddRangeUseItemList(haul.usedItems);
    if constexpr (requires { reply.SetTitanframeStamina(0); })
        reply.SetTitanframeStamina(haul.robotStamina.value).SetTitanframeStaminaTime(haul.robotStamina.time);
}

P_MISSION_START_ACK StartMission(Turn& turn, const P_MISSION_START_REQ& request)
{
    Require(request.Difficult() != Hell, RC_NOT_EXIST_MAP);
    // Built for its checks alone: the constructor refuses a closed stage, and RequireAffordable
    // refuses a player who could not pay for the win.
    Mission(turn, ADVENTURE, request.MapId(), request.Difficult()).RequireAffordable();
    RequireTeam(turn, TeamOf(request));

    auto reply = Started<P_MISSION_START_ACK>(request);
    LendHelper(turn, request.FGuid(), reply);
    return reply.SetMapId(request.MapId()).SetDifficult(request.Difficult()).Build();
}

P_TITANFRAME_MISSION_START_ACK StartRobotMission(Turn& turn, const P_TITANFRAME_MISSION_START_REQ& request)
{
    Mission(turn, ROBOT, request.MapId(), request.Difficult()).RequireAffordable();
    return Started<P_TITANFRAME_MISSION_START_ACK>(request)
        .SetMapId(request.MapId())
        .SetDifficult(request.Difficult())
        .SetTitanframeId(turn.OwnedRobot(request.TitanframeId()).id)
        .Build();
}

template <EStageKind Kind, class Reply, class Request>
Reply End(Turn& turn, const Request& request)
{
    Require(Kind == ROBOT || request.Difficult() != Hell, RC_NOT_EXIST_MAP);
    Mission mission(turn, Kind, request.MapId(), request.Difficult());
    auto reply = Success<Reply>();
    // A loss charges and records nothing; the reply only repeats the request.
    if (request.IsWin()) {
        Report(reply, mission.PayAndWin(GradeOfWin(request.ClearGrade())));
        // An ordinary if, so TeamOf must compile for the robot request too, although it runs only
        // for adventures.
        if (Kind == ADVENTURE)
            AdvanceGuildQuest(turn, TeamOf(request));
    }
    reply.SetMapId(request.MapId()).SetDifficult(request.Difficult());
    return reply.SetIsWin(request.IsWin()).SetClearGrade(request.ClearGrade()).Build();
}

template <EStageKind Kind, class Reply, class Request>
Reply Sweep(Turn& turn, const Request& request)
{
    auto reply = Success<Reply>();
    Report(reply, Mission(turn, Kind, request.MapId(), request.Difficult()).Sweep());
    if (Kind == ADVENTURE)
        AdvanceGuildQuest(turn, {});
    return reply.SetMapId(request.MapId()).SetDifficult(request.Difficult()).Build();
}

template <EStageKind Kind, class Reply, class Request>
Reply ResetEntries(Turn& turn, const Request& request)
{
    Mission mission(turn, Kind, request.MapId(), request.Difficult());
    auto reply = Success<Reply>();
    // BuyEntriesBack must run before the reset count is read below, so that the reply includes
    // this reset.
    reply.SetMapId(request.MapId()).SetDifficult(request.Difficult()).SetPrice(mission.BuyEntriesBack());
    return reply.SetEntryCount(0).SetResetCount(mission.result().resetsToday).Build();
}

/// A win pays its first-clear reward at once; this is for a record in which one was left waiting.
P_MISSION_FIRST_CLEAR_REWARD_ACK ClaimFirstClear(Turn& turn, const P_MISSION_FIRST_CLEAR_REWARD_REQ& request)
{
    // The kind is taken from the stage itself, so this one request serves both kinds.
    Mission mission(turn, IsRobotStage(turn, request.MapId()) ? ROBOT : ADVENTURE, request.MapId(),
                    request.Difficult());
    Require(mission.result().clears > 0, RC_NO_CLEAR_MISSION);
    Require(mission.result().firstClearReward == RewardWaiting, RC_ALREADY_RECV_REWARD);
    return Success<P_MISSION_FIRST_CLEAR_REWARD_ACK>()
        .SetMapId(request.MapId())
        .SetDifficult(request.Difficult())
        .AddRangeReward(mission.GrantFirstClearReward())
        .Build();
}

// Hell costs the robot's energy. Its replies can report neither stamina nor an entry ticket, so it takes neither.

P_HELL_MISSION_START_ACK StartHellMission(Turn& turn, const P_HELL_MISSION_START_REQ& request)
{
    // An entry ticket does not help here, so this asks hasEntryLeft and not RequireAffordable.
    Require(Mission(turn, ADVENTURE, request.MapId(), Hell).hasEntryLeft(), RC_NOT_ENOUGH_ENTRY_COUNT);
    RequireTeam(turn, TeamOf(request));
    const Robot& robot = turn.OwnedRobot(request.TitanframeId());
    const int leastEnergy = static_cast<int>(turn.tables.Define("TITANFRAME_HELL_ENTRY_LEAST_ENERGY"));
    Require(robot.energy.value >= leastEnergy, RC_NOT_ENOUGH_ENTRY_CONDITION);
    return Started<P_HELL_MISSION_START_ACK>(request).SetMapId(request.MapId()).SetTitanframeId(robot.id).Build();
}

P_HELL_MISSION_TITANFRAME_SUMMON_ACK SummonInHell(Turn& turn, const P_HELL_MISSION_TITANFRAME_SUMMON_REQ& request)
{
    const Robot& robot = turn.OwnedRobot(request.TitanframeId());
    // A summon only needs some energy left and deducts none; EndHellMission does that.
    Require(robot.energy.value > 0, RC_NOT_ENOUGH_TF_SUMMON_COUNT);
    return Success<P_HELL_MISSION_TITANFRAME_SUMMON_ACK>()
        .SetMapId(request.MapId())
        .SetTitanframeId(robot.id)
        .SetTitanframeEnergy(robot.energy.value)
        .SetTitanframeEnergyTime(robot.energy.time)
        .Build();
}

P_HELL_MISSION_END_ACK EndHellMission(Turn& turn, const P_HELL_MISSION_END_REQ& request)
{
    Mission mission(turn, ADVENTURE, request.MapId(), Hell);
    auto reply = Success<P_HELL_MISSION_END_ACK>();
    if (request.IsWin()) {
        // Win checks no limit itself, so the entry is tested here again.
        Require(mission.hasEntryLeft(), RC_NOT_ENOUGH_ENTRY_COUNT);
        Report(reply, mission.Win(GradeOfWin(request.ClearGrade())));
        AdvanceGuildQuest(turn, TeamOf(request));
    }

    Gauge& energy = turn.OwnedRobot(request.TitanframeId()).energy;
    // Energy goes on a win and a loss alike. With 30 left, a stated use of 50 takes 30 and a use
    // of -5 takes nothing. The clamp needs a value that is not negative, and this subtraction
    // keeps it so.
    energy.value -= std::clamp(request.UseEnergy(), 0, energy.value);
    reply.SetTitanframeId(request.TitanframeId())
        .SetTitanframeEnergy(energy.value)
        .SetTitanframeEnergyTime(energy.time);
    return reply.SetMapId(request.MapId()).SetIsWin(request.IsWin()).SetClearGrade(request.ClearGrade()).Build();
}

// The kind is not read from a request but fixed here, so each template must be paired with the
// packets of its own kind.
RULES(StartMission, StartRobotMission, ClaimFirstClear, StartHellMission, SummonInHell, EndHellMission,
      &End<ADVENTURE, P_MISSION_END_ACK, P_MISSION_END_REQ>,
      &End<ROBOT, P_TITANFRAME_MISSION_END_ACK, P_TITANFRAME_MISSION_END_REQ>,
      &Sweep<ADVENTURE, P_MISSION_SWEEP_ITEM_ACK, P_MISSION_SWEEP_ITEM_REQ>,
      &Sweep<ROBOT, P_TITANFRAME_MISSION_SWEEP_ITEM_ACK, P_TITANFRAME_MISSION_SWEEP_ITEM_REQ>,
      &ResetEntries<ADVENTURE, P_MISSION_ENTRY_INIT_ACK, P_MISSION_ENTRY_INIT_REQ>,
      &ResetEntries<ROBOT, P_TITANFRAME_MISSION_ENTRY_INIT_ACK, P_TITANFRAME_MISSION_ENTRY_INIT_REQ>);

} // namespace

} // namespace orvex::server
