#include "platform/io/Encoding.h"
#include "platform/io/Nrbf.h"
#include "platform/runtime/Reflect.h"
#include "protocol/rift/Rift.h"
#include "server/game/Battles.h"
#include "server/game/Rules.h"
#include "server/game/StartingAccounts.h"

#include <cmath>
#include <cstdlib>

namespace orvex::server {

namespace {

using enum EResultCode;

// The rift: the table's rifts take turns, one every fortnight, counted from 1970 so that every request agrees. A player
// climbs stages by wins against recorded teams of other players, pays P-energy for heroes who have had their free
// entry, and gathers D-energy, which pays the energy quests and ranks the player when the rift is over.

constexpr int RiftCondition = 120;
constexpr int RiftDays = 14;
constexpr int RiftLength = RiftDays * SecondsPerDay;
constexpr int TeamSize = 5;
constexpr int OpponentCount = 3;
constexpr int DailyPEnergy = 100;
constexpr int MostPEnergy = 500;
constexpr int EntryPriceList = 46;
/// Seconds after a free entry before the hero has the next one.
constexpr int FreeEntryCoolTime = 10800;
constexpr float DEnergyWeight = 0.05f;
constexpr int LastRankedByPlace = 200;
constexpr int NotJoined = static_cast<int>(ERewardRecvState::RRS_NOT_JOIN);
constexpr int NotReceived = static_cast<int>(ERewardRecvState::RRS_NOT_RECV);
constexpr int Received = static_cast<int>(ERewardRecvState::RRS_RECV);

// ---- The snapshot that the client reads: the same classes and fields as its writer's ----

struct SnapshotHero final : public Object {
    static void Describe(Type<SnapshotHero>& type);

    int Id = 0;
    int Evolution = 0;
    int Enchant = 0;
    uint8_t Equip1Lv = 0, Equip2Lv = 0, Equip3Lv = 0, Equip4Lv = 0, Equip5Lv = 0, Equip6Lv = 0;
    int Skill1Lv = 0, Skill2Lv = 0, Skill3Lv = 0, Skill4Lv = 0, Skill5Lv = 0, Skill6Lv = 0;
    int Exp = 0;
    Array<int> OrbID;
    Array<int64_t> OrbSerial;
};

struct Snapshot final : public Object {
    static void Describe(Type<Snapshot>& type);

    std::optional<std::string> UID;
    int CombatPower = 0;
    std::optional<std::string> Nickname;
    List<Ref<SnapshotHero>> KestrelInfoList;
};

REFLECT_AS(SnapshotHero, "Seed.DimRiftDeckInfo::KestrelInfo")
{
    FIELDS(Id, Evolution, Enchant, Equip1Lv, Equip2Lv, Equip3Lv, Equip4Lv, Equip5Lv, Equip6Lv);
    FIELDS(Skill1Lv, Skill2Lv, Skill3Lv, Skill4Lv, Skill5Lv, Skill6Lv, Exp, OrbID, OrbSerial);
}

REFLECT_AS(Snapshot, "Seed.DimRiftDeckInfo")
{
    FIELDS(UID, CombatPower, Nickname, KestrelInfoList);
}

constexpr Nrbf::WriteOptions SnapshotOptions{.classNamespace = "Vorn5", .library = "Orvex.Game", .listCapacity = 5};
constexpr int OrbSlots = 6;

Ref<SnapshotHero> SnapshotOf(const Account& owner, const Hero& hero)
{
    const auto record = MakeRef<SnapshotHero>();
    record->Id = hero.id;
    record->Evolution = hero.evolution;
    record->Enchant = hero.step;
    record->Exp = hero.exp;
    int slot = 0;
    for (uint8_t* grade : {&record->Equip1Lv, &record->Equip2Lv, &record->Equip3Lv, &record->Equip4Lv,
                           &record->Equip5Lv, &record->Equip6Lv})
        *grade = static_cast<uint8_t>(hero.equipment.Get(slot++));
    slot = 0;
    for (int* level : {&record->Skill1Lv, &record->Skill2Lv, &record->Skill3Lv, &record->Skill4Lv, &record->Skill5Lv,
                       &record->Skill6Lv})
        *level = std::max(1, hero.skills.Get(slot++));
    record->OrbID = Array<int>::Filled(OrbSlots, 0);
    record->OrbSerial = Array<int64_t>::Filled(OrbSlots, 0);
    for (const auto& [serial, orb] : owner.orbs) {
        if (orb.wearer != hero.id)
            continue;
        const int free = record->OrbID.IndexOf(0);
        if (free >= 0) {
            record->OrbID[free] = orb.id;
            record->OrbSerial[free] = serial;
        }
    }
    return record;
}

/// A made-up player's five heroes of most experience, with a combat power inside the band.
std::string MadeUpSnapshot(const Account& owner, int combatPower)
{
    List<Hero> heroes = owner.heroes.Values();
    heroes.SortBy([](const Hero& hero) { return -hero.exp; });
    const auto snapshot = MakeRef<Snapshot>();
    snapshot->CombatPower = combatPower;
    snapshot->Nickname = owner.nick;
    for (int slot = 0; slot < std::min(TeamSize, heroes.Count()); ++slot)
        snapshot->KestrelInfoList.Add(SnapshotOf(owner, heroes[slot]));
    return Base64::Encode(Nrbf::Write(*snapshot, SnapshotOptions));
}

// ---- The calendar ----

int CurrentRiftNumber(int now)
{
    return now / RiftLength + 1;
}

int StartOfRift(int number)
{
    return (number - 1) * RiftLength;
}

/// The table's row for a rift number; empty when the table has none.
Row RiftRowOf(const Turn& turn, int number)
{
    const List<Row>& rifts = turn.tables["DRIFT_DATA"].rows();
    return rifts.IsEmpty() || number <= 0 ? Row() : rifts.Get((number - 1) % rifts.Count());
}

/// A made-up player's D-energy in any rift: the strongest gather the most.
int DEnergyOf(const Account& player, int number)
{
    constexpr int MadeUpStep = 3000;
    if (player.isMadeUp)
        return MadeUpStep * static_cast<int>(player.number * player.number);
    if (player.rift.number == number)
        return player.rift.dEnergy;
    return player.previousRift.number == number ? player.previousRift.dEnergy : 0;
}

struct Standing {
    int rank = 0;
    int userCount = 0;
};

/// Among the made-up players and those who took part, by D-energy.
Standing StandingIn(Turn& turn, int number, int dEnergy)
{
    Standing standing{1, 1};
    for (const Account& other : turn.OtherPlayers()) {
        const int theirs = DEnergyOf(other, number);
        if (!other.isMadeUp && theirs == 0)
            continue;
        ++standing.userCount;
        if (theirs > dEnergy)
            ++standing.rank;
    }
    return standing;
}

/// A new rift keeps the one before with the player's place in it, when the player took part.
void StartRift(Turn& turn, int number)
{
    RiftProgress& rift = turn.account.rift;
    if (rift.number == number - 1 && rift.dEnergy > 0) {
        const Standing standing = StandingIn(turn, rift.number, rift.dEnergy);
        turn.account.previousRift = {rift.number,   rift.dEnergy,       rift.claimedQuest,
                                     standing.rank, standing.userCount, NotReceived};
    } else if (turn.account.previousRift.number != number - 1) {
        turn.account.previousRift = {};
    }
    rift = {.number = number, .pEnergyTime = rift.pEnergyTime, .deck = rift.deck, .deckPower = rift.deckPower};
}

RiftProgress& CatchUpRift(Turn& turn)
{
    turn.RequireOpen(RiftCondition);
    RiftProgress& rift = turn.account.rift;
    if (const int number = CurrentRiftNumber(turn.now); rift.number != number)
        StartRift(turn, number);
    // The daily gift, as the client counts it too.
    if (rift.pEnergyTime < StartOfDay(turn.now)) {
        rift.pEnergyTime = turn.now;
        turn.account.riftEnergy =
            std::max(turn.account.riftEnergy, std::min(turn.account.riftEnergy + DailyPEnergy, MostPEnergy));
    }
    return rift;
}

/// Refuses a request for a rift that is over.
RiftProgress& OpenRift(Turn& turn, int number)
{
    RiftProgress& rift = CatchUpRift(turn);
    Require(number == rift.number, RC_DIM_RIFT_NEW_RIFT_START);
    return rift;
}

P_DIM_RIFT_INFO_ACK DescribeRift(Turn& turn, const P_DIM_RIFT_INFO_REQ&)
{
    const RiftProgress& rift = CatchUpRift(turn);
    const FinishedRift& previous = turn.account.previousRift;
    auto reply = Success<P_DIM_RIFT_INFO_ACK>();
    reply.SetDEnergy(rift.dEnergy).SetWinCount(rift.normalWins).SetWinning(rift.promotionWins).SetStage(rift.stage);
    reply.SetPEnergy(turn.account.riftEnergy).SetDimRiftNo(rift.number).SetDEnergyQuestId(rift.claimedQuest);
    reply.SetDimRiftId(RiftRowOf(turn, rift.number) ? RiftRowOf(turn, rift.number).id() : 0);
    reply.SetDimRiftEndTime(StartOfRift(rift.number + 1)).SetLastPEnergyTime(rift.pEnergyTime);
    if (const Row before = RiftRowOf(turn, rift.number - 1)) {
        const bool tookPart = previous.number == rift.number - 1 && previous.number > 0;
        reply.SetPrevDimRiftId(before.id()).SetPrevDimRiftNo(tookPart ? previous.number : 0);
        reply.SetPrevDimRiftReward(static_cast<ERewardRecvState>(tookPart ? previous.reward : NotJoined));
    }
    if (const Row next = RiftRowOf(turn, rift.number + 1))
        reply.SetReserveDimRiftId1(next.id()).SetReserveDimRiftStartTime1(StartOfRift(rift.number + 1));
    // The table's rows take turns: one that is also the previous rift is not announced again.
    if (const Row after = RiftRowOf(turn, rift.number + 2); after && after.id() != reply.PrevDimRiftId())
        reply.SetReserveDimRiftId2(after.id()).SetReserveDimRiftStartTime2(StartOfRift(rift.number + 2));
    return reply.Build();
}

// ---- Stages ----

Row StageOf(const Turn& turn, const RiftProgress& rift)
{
    return turn.tables["DRIFT_STAGE"].Get(rift.stage, RC_NOT_EXIST_DIM_RIFT_STAGE_INFO);
}

/// The stage's weight for the wins so far; the top stage goes on for ever at its last one.
float WeightOf(Row stage, std::string_view column, const RiftProgress& rift)
{
    const Json& weights = stage[column];
    const int count = weights.Count();
    const int index =
        stage.Int("m_iNextStageID") != 0 ? rift.normalWins + rift.promotionWins : std::min(rift.normalWins, count - 1);
    return index >= 0 && index < count ? weights[index].AsFloat() : 0.0f;
}

bool IsInPromotionSeries(Row stage, const RiftProgress& rift)
{
    return stage.Int("m_iNextStageID") > 0 && rift.normalWins == stage.Int("m_iNormalWinCount") &&
           rift.promotionWins < stage.Int("m_iPromotionWinCount");
}

/// A win counts towards the stage, and a full promotion series moves the player up.
void CountWin(Turn& turn, RiftProgress& rift, Row stage)
{
    if (rift.normalWins < stage.Int("m_iNormalWinCount"))
        ++rift.normalWins;
    else if (IsInPromotionSeries(stage, rift))
        ++rift.promotionWins;
    const int next = stage.Int("m_iNextStageID");
    if (next > 0 && rift.promotionWins >= stage.Int("m_iPromotionWinCount") && turn.tables["DRIFT_STAGE"].Find(next)) {
        rift.stage = next;
        rift.normalWins = rift.promotionWins = 0;
    }
}

/// A loss costs a win, and a promotion series that was running starts over.
void CountLoss(RiftProgress& rift, Row stage)
{
    const int need = stage.Int("m_iNormalWinCount");
    const int mostAtRisk = stage.Int("m_iNextStageID") > 0 ? need - 1 : need;
    if (rift.normalWins > mostAtRisk) {
        if (IsInPromotionSeries(stage, rift))
            rift.normalWins = rift.promotionWins = 0;
    } else if (rift.normalWins > 0) {
        --rift.normalWins;
    }
}

// ---- Opponents ----

/// The player's combat power weighted by the stage, as the client weighs it to find the band.
int MatchedPower(Turn& turn, const RiftProgress& rift, int combatPower)
{
    const float power =
        static_cast<float>(combatPower) * WeightOf(StageOf(turn, rift), "m_lstMatchCombatPowerWeight", rift);
    return static_cast<int>(std::floor(power));
}

bool IsInBand(Row band, int power)
{
    const int most = band.Int("m_iMaxCombatPower");
    return band.Int("m_iMinCombatPower") <= power && (most == 0 || power <= most);
}

/// The band of combat power that the player is matched in, as the client finds it.
Row BandOf(Turn& turn, int matched)
{
    for (const Row band : turn.tables["DRIFT_MATCH"].rows()) {
        if (IsInBand(band, matched))
            return band;
    }
    Refuse(RC_NOT_EXIST_DIM_RIFT_MATCH_INFO);
}

// Opponents are offered within a tenth or two of the player's matched power, not anywhere in the band: the first band
// spans nought to 300,000, and its opponents stood at 75,000, 150,000 and 225,000 whatever the player's power.
constexpr int NearestPercent = 80;
constexpr int FarthestPercent = 120;
constexpr int MadeUpPercents[OpponentCount] = {90, 100, 110};

int PercentOf(int power, int percent)
{
    return static_cast<int>(static_cast<int64_t>(power) * percent / 100);
}

bool IsNear(int matched, int power)
{
    return PercentOf(matched, NearestPercent) <= power && power <= PercentOf(matched, FarthestPercent);
}

/// A combat power near the matched power, inside the band, for the k-th made-up opponent.
int PowerNear(Row band, int matched, int k)
{
    const int least = band.Int("m_iMinCombatPower");
    const int most = band.Int("m_iMaxCombatPower");
    const int power = std::max(least, PercentOf(matched, MadeUpPercents[k % OpponentCount]));
    return most == 0 ? power : std::min(most, power);
}

/// Recorded teams of other players near the player's power first, then made-up players' teams written for a power near
/// the player's.
void DrawOpponents(Turn& turn, RiftProgress& rift, Row band, int matched)
{
    rift.opponentNicks.Clear();
    rift.opponentPowers.Clear();
    rift.opponentDecks.Clear();
    List<Account> others = turn.OtherPlayers();
    const auto offer = [&](const std::string& nick, int power, const std::string& deck) {
        rift.opponentNicks.Add(nick);
        rift.opponentPowers.Add(power);
        rift.opponentDecks.Add(deck);
    };
    for (const Account& other : others) {
        if (rift.opponentDecks.Count() < OpponentCount && !other.rift.deck.empty() &&
            IsInBand(band, other.rift.deckPower) && IsNear(matched, other.rift.deckPower))
            offer(other.nick, other.rift.deckPower, other.rift.deck);
    }
    List<Account> madeUp = others.FindAll([](const Account& other) {
        return other.isMadeUp && other.rift.deck.empty() && other.heroes.Count() >= TeamSize;
    });

    for (int k = 0; rift.opponentDecks.Count() < OpponentCount && !madeUp.IsEmpty(); ++k) {
        const Account owner = madeUp.RemoveAt(turn.random.Range(0, madeUp.Count()));
        const int power = PowerNear(band, matched, k);
        offer(owner.nick, power, MadeUpSnapshot(owner, power));
    }
    Require(!rift.opponentDecks.IsEmpty(), RC_CAN_NOT_MATCH);
    rift.band = band.id();
}

P_DIM_RIFT_REFRESH_ENEMY_ACK OfferOpponents(Turn& turn, const P_DIM_RIFT_REFRESH_ENEMY_REQ& request)
{
    RiftProgress& rift = OpenRift(turn, request.DimRiftNo());
    Require(request.MyCombatPower() > 0, RC_CAN_NOT_MATCH);
    const int matched = MatchedPower(turn, rift, request.MyCombatPower());
    const Row band = BandOf(turn, matched);
    DrawOpponents(turn, rift, band, matched);

    auto reply = Success<P_DIM_RIFT_REFRESH_ENEMY_ACK>();
    reply.SetMyCombatPower(request.MyCombatPower()).SetMatchCombatSectionId(band.id());
    for (int index = 0; index < rift.opponentDecks.Count(); ++index) {
        reply.AddEnemyDeckInfoList(S_DIM_RIFT_DECK::CreateBuilder()
                                       .SetCombatPower(rift.opponentPowers[index])
                                       .SetNick(rift.opponentNicks[index])
                                       .SetDeckInfo(rift.opponentDecks[index]));
    }
    return reply.Build();
}

// ---- The battle ----

bool HasFreeEntry(const Turn& turn, const Hero& hero)
{
    return hero.lastRiftTime < StartOfDay(turn.now) || turn.now - hero.lastRiftTime >= FreeEntryCoolTime;
}

/// The P-energy that a hero's entry costs: nothing for the free one, then the price list's rising amounts.
int EntryCost(const Turn& turn, const Hero& hero)
{
    if (HasFreeEntry(turn, hero))
        return 0;
    const List<Row> prices = turn.tables["CONTENT_PRICELIST"].Get(EntryPriceList).Records("m_lstPriceData");
    return prices.IsEmpty() ? 0 : prices[std::clamp(hero.riftEntriesToday, 0, prices.Count() - 1)].Int("m_iAmount");
}

void CountEntry(Turn& turn, Hero& hero)
{
    if (HasFreeEntry(turn, hero))
        hero.lastRiftTime = turn.now;
    else
        ++hero.riftEntriesToday;
}

P_DIM_RIFT_START_ACK StartRiftBattle(Turn& turn, const P_DIM_RIFT_START_REQ& request)
{
    RiftProgress& rift = OpenRift(turn, request.DimRiftNo());
    const List<int> team = TeamOf(request);
    Require(team.Count() == TeamSize, RC_DIM_RIFT_KESTREL_COUNT);
    RequireTeam(turn, team);
    Require(request.HasEnemyDeckInfo() && request.HasMyDeckInfo(), RC_NOT_EXIST_DIM_RIFT_MATCH_INFO);
    const S_DIM_RIFT_DECK& enemy = request.EnemyDeckInfo();
    const int offered = rift.opponentNicks.FindIndex([&](const std::string& nick) { return nick == enemy.Nick(); });
    Require(offered >= 0 && rift.opponentPowers[offered] == enemy.CombatPower(), RC_WRONG_MATCH_SECTION);

    int cost = 0;
    for (const int id : team)
        cost += EntryCost(turn, turn.OwnedHero(id));
    const int fromEnergy = std::min(cost, turn.account.riftEnergy);
    turn.Charge(EPriceType::PT_DIM_RIFT_PENERGY, fromEnergy);
    turn.Charge(EPriceType::PT_GEM, cost - fromEnergy);
    for (const int id : team)
        CountEntry(turn, turn.OwnedHero(id));

    GiveUpRiftBattle(turn);
    rift.deck = request.MyDeckInfo().DeckInfo();
    rift.deckPower = request.MyDeckInfo().CombatPower();
    rift.fighting = enemy.CombatPower();
    // Fault: dropping the offer here refused the next start of a game that quit before this reply came, which still
    // holds the offer; it stays until the next search replaces it.
    turn.AdvanceQuests("CONTENT_DIM_RIFT_TRY");

    auto reply = Started<P_DIM_RIFT_START_ACK>(request);
    return reply.SetUsePEnergy(fromEnergy).SetUseGem(cost - fromEnergy).SetEnemyDeckInfo(enemy).Build();
}

P_DIM_RIFT_END_ACK EndRiftBattle(Turn& turn, const P_DIM_RIFT_END_REQ& request)
{
    RiftProgress& rift = OpenRift(turn, request.DimRiftNo());
    Require(rift.fighting >= 0, RC_NOT_EXIST_DIM_RIFT_INFO);
    const int enemyPower = std::exchange(rift.fighting, -1);
    const Row stage = StageOf(turn, rift);

    auto reply = Success<P_DIM_RIFT_END_ACK>();
    int gain = 0, points = 0;
    if (request.IsWin()) {
        const float rate = WeightOf(stage, "m_lstEarnRiftEnergyWeight", rift) * DEnergyWeight;
        gain = static_cast<int>(std::floor(static_cast<float>(enemyPower) * rate));
        points = stage.Int("m_iRewardRiftPoint");
        rift.dEnergy += gain;
        turn.Grant(ERewardType::RW_DIM_RIFT_POINT, 0, points);
        CountWin(turn, rift, stage);
        turn.AdvanceQuests("CONTENT_DIM_RIFT_TRY_ACHIEVE");
    } else {
        CountLoss(rift, stage);
    }
    return reply.SetGainDEnergy(gain)
        .SetIsWin(request.IsWin())
        .SetStage(rift.stage)
        .SetGainDimRiftPoint(points)
        .Build();
}

// ---- Rewards ----

/// The quest that is due: the first of the rift's chain, or the one after the last claimed. Empty when all are.
Row DueQuest(const Turn& turn, const RiftProgress& rift)
{
    const Table& quests = turn.tables["DRIFT_DENERGY_RE"];
    if (rift.claimedQuest != 0)
        return quests.Find(quests.Get(rift.claimedQuest).Int("m_iNextQuestId"));
    const Row row = RiftRowOf(turn, rift.number);
    const List<Row> chain = row ? quests.Where("m_iSubType", row.Int("m_iEnergyQuestSubType")) : List<Row>();
    return chain.Find([](Row quest) { return quest.Int("m_iIndex") == 1; });
}

P_DIM_RIFT_DENERGY_REWARD_ACK ClaimEnergyQuest(Turn& turn, const P_DIM_RIFT_DENERGY_REWARD_REQ& request)
{
    RiftProgress& rift = OpenRift(turn, request.DimRiftNo());
    const Row quest = DueQuest(turn, rift);
    Require(quest && quest.id() == request.DEnergyQuestId(), RC_WRONG_DIM_RIFT_QUEST);
    Require(rift.dEnergy >= quest.Int("m_iConditionValue"), RC_NOT_ENOUGH_DIM_RIFT_ENERGY);
    const List<int> packs = RiftRowOf(turn, rift.number).Ints("m_lstEnergyQuestRewards");
    rift.claimedQuest = quest.id();
    const List<S_REWARD> rewards = turn.GrantPack(packs.Get(quest.Int("m_iIndex") - 1));
    return Success<P_DIM_RIFT_DENERGY_REWARD_ACK>().AddRangeRewardList(rewards).Build();
}

FinishedRift& PreviousRift(Turn& turn, int number)
{
    CatchUpRift(turn);
    FinishedRift& previous = turn.account.previousRift;
    Require(number > 0 && previous.number == number, RC_NOT_EXIST_DIM_RIFT_INFO);
    return previous;
}

P_DIM_RIFT_PREV_RANK_ACK DescribePreviousRift(Turn& turn, const P_DIM_RIFT_PREV_RANK_REQ& request)
{
    const FinishedRift& previous = PreviousRift(turn, request.PrevDimRiftNo());
    return Success<P_DIM_RIFT_PREV_RANK_ACK>()
        .SetDEnergy(previous.dEnergy)
        .SetRank(previous.rank)
        .SetUserCount(previous.userCount)
        .SetPrevDEnergyQuestId(previous.claimedQuest)
        .Build();
}

/// The rank band's row: places up to 200 by place, the rest by their share of the players.
Row RankBandOf(const Turn& turn, int rank, int userCount)
{
    const bool byPercent = rank > LastRankedByPlace;
    if (rank <= 0 || (byPercent && userCount == 0))
        return {};
    const float place =
        byPercent ? static_cast<float>(rank) / static_cast<float>(userCount) * 100 : static_cast<float>(rank);
    return turn.tables["DRIFT_RANK_RE"].rows().Find([&](Row band) {
        return (band.String("m_eValueType") == "Percent") == byPercent &&
               static_cast<float>(band.Int("m_iMinRank")) < place &&
               place <= static_cast<float>(band.Int("m_iMaxRank"));
    });
}

P_DIM_RIFT_PREV_REWARD_ACK ClaimPreviousRift(Turn& turn, const P_DIM_RIFT_PREV_REWARD_REQ& request)
{
    FinishedRift& previous = PreviousRift(turn, request.PrevDimRiftNo());
    Require(previous.reward == NotReceived, RC_ALREADY_RECV_REWARD);
    previous.reward = Received;

    auto reply = Success<P_DIM_RIFT_PREV_REWARD_ACK>();
    reply.SetRank(previous.rank).SetDEnergy(previous.dEnergy).SetUserCount(previous.userCount);
    reply.SetPrevDEnergyQuestId(previous.claimedQuest);
    const Row band = RankBandOf(turn, previous.rank, previous.userCount);
    const Row rift = RiftRowOf(turn, previous.number);
    if (band && rift)
        reply.AddRangeRewardList(turn.GrantPack(rift.Ints("m_lstRankRewards").Get(band.Int("m_iIndex") - 1)));
    return reply.Build();
}

RULES(DescribeRift, OfferOpponents, StartRiftBattle, EndRiftBattle, ClaimEnergyQuest, DescribePreviousRift,
      ClaimPreviousRift);

} // namespace

void GiveUpRiftBattle(Turn& turn)
{
    RiftProgress& rift = turn.account.rift;
    if (std::exchange(rift.fighting, -1) >= 0 && rift.number == CurrentRiftNumber(turn.now))
        CountLoss(rift, StageOf(turn, rift));
}

} // namespace orvex::server
