#include "protocol/robot/Robot.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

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

/// The old robot must be the one that is equipped, so that two screens cannot both equip from the same state.
P_TITANFRAME_EQUIP_ACK EquipRobot(Turn& turn, const P_TITANFRAME_EQUIP_REQ& request)
{
    const Robot& robot = turn.OwnedRobot(request.NewId());
    Require(robot.id != turn.account.equippedRobot, EResultCode::RC_ALREADY_EQUIP_TITANFRAME);
    Require(request.OldId() == turn.account.equippedRobot, EResultCode::RC_NOT_EQUIP_TITANFRAME);
    turn.account.equippedRobot = robot.id;
    return Success<P_TITANFRAME_EQUIP_ACK>().SetOldId(request.OldId()).SetNewId(robot.id).Build();
}

RULES(ListRobots, SummonRobot, GetRobot, EquipRobot);

} // namespace

} // namespace orvex::server
