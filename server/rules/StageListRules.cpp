/*
 * Lists an account's stage progress in two replies, one for adventure stages and one for robot
 * stages. Both walk the same stages map and split it by IsRobotStage, so a stage appears in
 * exactly one of them. StageRecord fills the fields common to both, and the robot list adds the
 * daily counts of the first difficulty and the robot stamina.
 */
#include "protocol/mission/Mission.h"
#include "protocol/robot/RobotMission.h"
#include "server/game/Battles.h"
#include "server/game/Rules.h"

namespace orvex::server {

namespace {

/// The fields that the records of adventure and robot stages share.
template <class Record>
auto StageRecord(int id, const StageProgress& stage, int now)
{
    const auto state = [](const StageResult& result) {
        return static_cast<EMissionFirstClearRewardState>(result.firstClearReward);
    };
    // Results are indexed by difficulty, and entries 0, 1 and 2 become Diff1, Diff2 and Diff3 in
    // the record.
    const StageResult& normal = stage.results[0];
    const StageResult& hard = stage.results[1];
    const StageResult& hell = stage.results[2];

    auto record = Record::CreateBuilder();
    // Packs three grades into one decimal number: normal 3, hard 2 and hell 1 give 123. Each grade
    // must stay below 10, or it would spill into the next digit.
    record.SetMapId(id).SetInitTime(now).SetClearGrade(normal.bestGrade + 10 * hard.bestGrade + 100 * hell.bestGrade);
    record.SetDiff1ClearCount(normal.clears).SetDiff1FirstClearRewardState(state(normal));
    record.SetDiff2ClearCount(hard.clears).SetDiff2FirstClearRewardState(state(hard));
    record.SetDiff3ClearCount(hell.clears).SetDiff3FirstClearRewardState(state(hell));
    record.SetDiff2TodayCount(hard.entriesToday).SetDiff2ResetCount(hard.resetsToday);
    record.SetDiff3TodayCount(hell.entriesToday).SetDiff3ResetCount(hell.resetsToday);
    // Returned as an unbuilt builder, so that ListRobotMissions can still add its own fields.
    return record;
}

P_MISSION_LIST_ACK ListMissions(Turn& turn, const P_MISSION_LIST_REQ&)
{
    auto reply = Success<P_MISSION_LIST_ACK>();
    for (const auto& [id, stage] : turn.account.stages) {
        if (!IsRobotStage(turn, id))
            reply.AddMissionList(StageRecord<P_MISSION_LIST_ACK::Types::S_MISSION>(id, stage, turn.now));
    }
    return reply.Build();
}

P_TITANFRAME_MISSION_LIST_ACK ListRobotMissions(Turn& turn, const P_TITANFRAME_MISSION_LIST_REQ&)
{
    using Record = P_TITANFRAME_MISSION_LIST_ACK::Types::S_TITANFRAME_MISSION;
    auto reply = Success<P_TITANFRAME_MISSION_LIST_ACK>();
    reply.SetTitanframeStamina(turn.account.robotStamina.value)
        .SetTitanframeStaminaTime(turn.account.robotStamina.time);
    for (const auto& [id, stage] : turn.account.stages) {
        if (IsRobotStage(turn, id)) {
            // Only this record type is given entry and reset counts for the first difficulty;
            // ListMissions sends them for the second and third alone.
            reply.AddMissionList(StageRecord<Record>(id, stage, turn.now)
                                     .SetDiff1TodayCount(stage.results[0].entriesToday)
                                     .SetDiff1ResetCount(stage.results[0].resetsToday));
        }
    }
    return reply.Build();
}

RULES(ListMissions, ListRobotMissions);

} // namespace

} // namespace orvex::server
