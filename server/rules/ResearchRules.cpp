#include "protocol/research/Research.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

P_RESEARCH_INFO_ACK ListResearch(Turn& turn, const P_RESEARCH_INFO_REQ&)
{
    using Types = P_RESEARCH_INFO_ACK::Types;
    auto reply = Success<P_RESEARCH_INFO_ACK>();
    reply.SetSlotCount(turn.account.researchSlots);
    for (const auto& [slot, research] : turn.account.research) {
        auto record = Types::S_RESEARCH_INFO::CreateBuilder();
        record.SetSlot(slot)
            .SetResearchId(research.subject)
            .SetStartTime(research.startTime)
            .SetEndTime(research.endTime);
        SetSeries(record, "Kestrel{0}Id", research.heroes);
        reply.AddResearchList(record);
    }
    for (const auto& [subject, time] : turn.account.researchCoolTimes)
        reply.AddCoolTimeList(Types::S_RESEARCH_COOLTIME::CreateBuilder().SetResearchId(subject).SetEndCoolTime(time));
    return reply.Build();
}

RULES(ListResearch);

} // namespace

} // namespace orvex::server
