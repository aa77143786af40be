#include "protocol/robot/Robot.h"
#include "protocol/robot/RobotParts.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

#include <cmath>

namespace orvex::server {

namespace {

P_TITANFRAME_LIST_ACK ListRobots(Turn& turn, const P_TITANFRAME_LIST_REQ&)
{
    const List<Robot> robots = turn.account.robots.Values();
    auto reply = Success<P_TITANFRAME_LIST_ACK>();
    for (const Robot& robot : robots)
        reply.AddTitanframeList(ToWire(turn.account, robot, turn.now));
    for (const int part : turn.account.robotParts.Keys()) {
        const bool isFitted = robots.Exists([&](const Robot& robot) { return robot.parts.Contains(part); });
        const int level = turn.account.robotParts[part];
        reply.AddPartsList(S_TITANFRAME_PARTS::CreateBuilder().SetPartsId(part).SetPartsLv(level).SetEquip(isFitted));
    }
    return reply.Build();
}

/// Outside hell a robot comes once a battle. The client counts that, and this reply tells it that it has.
P_TITANFRAME_SUMMON_ACK SummonRobot(Turn& turn, const P_TITANFRAME_SUMMON_REQ& request)
{
    return Success<P_TITANFRAME_SUMMON_ACK>().SetId(turn.OwnedRobot(request.Id()).id).SetTFSummonCount(1).Build();
}

/// A robot comes once the account owns every hero of its opening row. The first one is free, as the guide gives it;
/// later ones cost the row's price in gold.
P_TITANFRAME_GET_ACK GetRobot(Turn& turn, const P_TITANFRAME_GET_REQ& request)
{
    const Row opening = turn.tables["CONTENT_TITANFRAME_OPEN"].Get(request.Id(), EResultCode::RC_NOT_EXIST_TITANFRAME);
    Require(!turn.account.robots.ContainsKey(request.Id()), EResultCode::RC_INVALID_PACKET);
    for (const int hero : opening.Ints("m_lstNeedKestrelIds"))
        Require(turn.account.heroes.ContainsKey(hero), EResultCode::RC_NOT_OWN_KESTREL_TITANFRAME);
    if (turn.account.equippedRobot > 0)
        turn.Charge(EPriceType::PT_GOLD, opening.Int("m_iActivatePrice"));

    const Robot& robot = turn.AddRobot(request.Id());
    auto reply = Success<P_TITANFRAME_GET_ACK>();
    reply.SetId(robot.id).SetEnergy(robot.energy.value).SetEnergyTime(robot.energy.time);
    const auto part = [&robot](int slot) { return robot.parts.Get(slot); };
    reply.SetEquip1Id(part(0)).SetEquip2Id(part(1)).SetEquip3Id(part(2));
    return reply.SetEquip4Id(part(3)).SetEquip5Id(part(4)).SetEquip6Id(part(5)).Build();
}

/// The request names the level that the robot has, so that a repeated tap buys no second step; the next level's row
/// of growth gives its gold and items.
P_TITANFRAME_ENCHANT_ACK EnchantRobot(Turn& turn, const P_TITANFRAME_ENCHANT_REQ& request)
{
    Robot& robot = turn.OwnedRobot(request.Id());
    Require(request.Enchant() == robot.enchant, EResultCode::RC_INVALID_PACKET);
    const int next = robot.enchant + 1;
    const List<Row> steps = turn.tables["CONTENT_TITANFRAME_GROW"].rows().FindAll(
        [&](Row row) { return row.Int("m_iTitanframeId") == robot.id && row.Int("m_iEnchant") == next; });
    Require(!steps.IsEmpty(), EResultCode::RC_ALREADY_MAX_ENCHANT_LV);

    auto reply = Success<P_TITANFRAME_ENCHANT_ACK>();
    reply.SetUseGold(turn.Charge(EPriceType::PT_GOLD, steps[0].Int("m_iEnchantPrice")).PriceCount());
    for (const Row need : steps[0].Records("m_lstNeedItems")) {
        if (need.Int("m_iCount") > 0)
            reply.AddUseItemList(turn.ChargeItem(need.Int("m_iId"), need.Int("m_iCount")));
    }
    robot.enchant = next;
    return reply.SetId(robot.id).SetEnchant(next).Build();
}

/// The old robot must be the one that is equipped, so that two screens cannot both equip from the same state.
P_TITANFRAME_EQUIP_ACK EquipRobot(Turn& turn, const P_TITANFRAME_EQUIP_REQ& request)
{
    const Robot& robot = turn.OwnedRobot(request.NewId());
    Require(robot.id != turn.account.equippedRobot, EResultCode::RC_ALREADY_EQUIP_TITANFRAME);
    Require(request.OldId() == turn.account.equippedRobot, EResultCode::RC_NOT_EQUIP_TITANFRAME);
    turn.account.equippedRobot = robot.id;
    return Success<P_TITANFRAME_EQUIP_ACK>().SetOldId(request.OldId()).SetNewId(robot.id).Build();
}

// ---- Part upgrades ----

constexpr int MaxPartLevel = 30;
constexpr int MaxRunningUpgrades = 12;

/// The part that a robot of the account wears in the slot of a part type, which must be the part named.
int FittedPart(Turn& turn, int robotId, int partId, ETitanframePartsType type)
{
    const Robot& robot = turn.OwnedRobot(robotId);
    Require(turn.account.robotParts.ContainsKey(partId), EResultCode::RC_NOT_OWN_TITANFRAME_PARTS);
    Require(robot.parts.Get(static_cast<int>(type) - 1) == partId, EResultCode::RC_NOT_EQUIP_TITANFRAME_PARTS);
    return partId;
}

/// The seconds that an upgrade from a level takes.
int UpgradeSeconds(int level)
{
    const int upgrades = level - 1;
    return 60 * level + 60 + 6 * upgrades * upgrades * upgrades;
}

/// Of each material of the part's growth row in its order: the first that the item table knows is the part's own,
/// which grows as a power of the level; the others grow with the level as the power.
List<S_ITEM> UpgradeMaterials(Turn& turn, int partId, int level)
{
    const Row growth =
        turn.tables["CONTENT_TITANFRAME_PARTS_GROW"].Get(partId, EResultCode::RC_NOT_EXIST_TITANFRAME_PARTS_GROW);
    const Table& items = turn.tables["CONTENT_ITEM"];
    List<S_ITEM> materials;
    for (const auto& [item, coefficient] : growth["m_dicNeedItem"].members()) {
        const int id = std::stoi(item);
        if (!items.Find(id))
            continue;
        const float power = coefficient.AsFloat();
        const float base = float(level);
        const float count = materials.IsEmpty() ? std::pow(base, power) : (base - 2) + std::pow(power, base);
        materials.Add(MakeItem(id, int(std::ceil(count))));
    }
    return materials;
}

/// Crystals for the rest of an upgrade: a crystal buys a minute, a little more at higher levels.
int FinishNowPrice(float seconds, int level)
{
    const float upgrades = float(level - 1);
    return int(std::ceil(seconds / ((upgrades * upgrades - 1) * 0.01783591f + 60)));
}

/// The materials go at the start; at most twelve upgrades run at once, over all robots.
P_TITANFRAME_PARTS_ENCHANT_START_ACK StartPartUpgrade(Turn& turn, const P_TITANFRAME_PARTS_ENCHANT_START_REQ& request)
{
    const int part = FittedPart(turn, request.TitanframeId(), request.PartsId(), request.PartsTpye());
    const int level = turn.account.robotParts[part];
    Require(level < MaxPartLevel, EResultCode::RC_ALREADY_MAX_ENCHANT_LV);
    Require(!turn.account.partUpgrades.ContainsKey(part), EResultCode::RC_ALREADY_TITANFRAME_PARTS_ENCHANT);
    Require(turn.account.partUpgrades.Count() < MaxRunningUpgrades, EResultCode::RC_EXCEED_TITANFRAME_PARTS_ENCHANT);

    auto reply = Success<P_TITANFRAME_PARTS_ENCHANT_START_ACK>();
    for (const S_ITEM& material : UpgradeMaterials(turn, part, level))
        reply.AddUseItemList(turn.ChargeItem(material.Id(), material.Count()));
    const PartUpgrade& upgrade =
        turn.account.partUpgrades.GetOrAdd(part) = {turn.now, turn.now + UpgradeSeconds(level)};
    reply.SetPartsId(part).SetTitanframeId(request.TitanframeId()).SetIsTutorial(request.IsTutorial());
    return reply.SetStartTime(upgrade.start).SetEndTime(upgrade.end).Build();
}

/// Free once its time is up; before that it costs crystals for the seconds left.
P_TITANFRAME_PARTS_ENCHANT_END_ACK EndPartUpgrade(Turn& turn, const P_TITANFRAME_PARTS_ENCHANT_END_REQ& request)
{
    const int part = FittedPart(turn, request.TitanframeId(), request.PartsId(), request.PartsType());
    Require(turn.account.partUpgrades.ContainsKey(part), EResultCode::RC_NOT_EXIST_TITANFRAME_PARTS_ENCHANT);
    const int left = turn.account.partUpgrades[part].end - turn.now;
    int& level = turn.account.robotParts[part];

    auto reply = Success<P_TITANFRAME_PARTS_ENCHANT_END_ACK>();
    if (left > 0) {
        Require(request.IsPaid(), EResultCode::RC_TITANFRAME_PARTS_ENCHANT_ENDTIME);
        reply.SetPrice(turn.Charge(EPriceType::PT_GEM, FinishNowPrice(float(left), level)));
    }
    turn.account.partUpgrades.Remove(part);
    ++level;
    return reply.SetTitanframeId(request.TitanframeId()).SetPartsId(part).SetIsPaid(left > 0).Build();
}

/// The upgrades that are running or wait to be ended, and whether the hangar's lesson has been taken.
P_TITANFRAME_PARTS_ENCHANT_INFO_ACK ListPartUpgrades(Turn& turn, const P_TITANFRAME_PARTS_ENCHANT_INFO_REQ&)
{
    constexpr int64_t HangarLesson = int64_t(1) << 42;
    auto reply = Success<P_TITANFRAME_PARTS_ENCHANT_INFO_ACK>();
    reply.SetTutorial((turn.account.tutorials & HangarLesson) != 0 ? 1 : 0);
    for (const auto& [part, upgrade] : turn.account.partUpgrades) {
        reply.AddTitanframePartsEnchantList(S_TITANFRAME_PARTS_ENCHANT::CreateBuilder()
                                                .SetPartsId(part)
                                                .SetStartTime(upgrade.start)
                                                .SetEndTime(upgrade.end));
    }
    return reply.Build();
}

/// The price list of a paid refill; each refill of the day takes the next price.
constexpr int EnergyChargePrices = 20190603;
constexpr int EnergyChargeAmount = 50;

/// A paid refill adds half a robot's energy, up to full. A full robot is refused, so that nothing is paid for nothing.
P_TITANFRAME_ENERGY_CHARGE_ACK ChargeRobotEnergy(Turn& turn, const P_TITANFRAME_ENERGY_CHARGE_REQ& request)
{
    Robot& robot = turn.OwnedRobot(request.TitanframeId());
    Require(robot.energy.value < Robot::FullEnergy, EResultCode::RC_ENOUGH_TITANFRAME_ENERGY);
    const S_PRICE price = turn.ChargePriceList(EnergyChargePrices, robot.chargesToday).price();
    robot.energy.value = std::min(robot.energy.value + EnergyChargeAmount, Robot::FullEnergy);
    if (robot.energy.value >= Robot::FullEnergy)
        robot.energy.time = turn.now;
    ++robot.chargesToday;
    auto reply = Success<P_TITANFRAME_ENERGY_CHARGE_ACK>().SetTitanframeId(robot.id).SetPrice(price);
    reply.SetTitanframeEnergy(robot.energy.value).SetTitanframeEnergyTime(robot.energy.time);
    return reply.SetChargeCount(robot.chargesToday).Build();
}

/// Collects every ended upgrade of the robot's parts at once: each part goes up a level.
P_TITANFRAME_PARTS_ENCHANT_ALL_END_ACK CollectPartUpgrades(Turn& turn,
                                                           const P_TITANFRAME_PARTS_ENCHANT_ALL_END_REQ& request)
{
    const Robot& robot = turn.OwnedRobot(request.TitanframeId());
    auto& upgrades = turn.account.partUpgrades;
    const List<int> running = robot.parts.FindAll([&](int part) { return upgrades.ContainsKey(part); });
    Require(!running.IsEmpty(), EResultCode::RC_NOT_EXIST_TITANFRAME_PARTS_ENCHANT);
    const List<int> ended = running.FindAll([&](int part) { return upgrades[part].end <= turn.now; });
    Require(!ended.IsEmpty(), EResultCode::RC_TITANFRAME_PARTS_ENCHANT_ENDTIME);

    auto reply = Success<P_TITANFRAME_PARTS_ENCHANT_ALL_END_ACK>().SetTitanframeId(robot.id);
    for (const int part : ended) {
        int& level = turn.account.robotParts.GetOrAdd(part);
        level = std::min(std::max(level, 1) + 1, MaxPartLevel);
        upgrades.Remove(part);
        reply.AddPartsList(part);
    }
    return reply.Build();
}

RULES(ListRobots, SummonRobot, GetRobot, EnchantRobot, EquipRobot, StartPartUpgrade, EndPartUpgrade, ListPartUpgrades,
      ChargeRobotEnergy, CollectPartUpgrades);

} // namespace

} // namespace orvex::server
