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

RULES(ListRobots, SummonRobot);

} // namespace

} // namespace orvex::server
