#include "protocol/hero/HeroList.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

P_KESTREL_LIST_ACK ListHeroes(Turn& turn, const P_KESTREL_LIST_REQ&)
{
    auto reply = Success<P_KESTREL_LIST_ACK>();
    for (const auto& [id, hero] : turn.account.heroes) {
        reply.AddKestrelList(P_KESTREL_LIST_ACK::Types::S_MY_KESTREL::CreateBuilder()
                                 .SetBasicInfo(ToWire(hero))
                                 .SetGuildRaidHp(hero.raidHealth)
                                 .SetLastDimRiftTime(hero.lastRiftTime)
                                 .SetDimRiftCount(hero.riftEntriesToday)
                                 .SetDimRiftInitTime(turn.now));
    }
    return reply.Build();
}

P_SET_LEADER_KESTREL_ACK SetLeader(Turn& turn, const P_SET_LEADER_KESTREL_REQ& request)
{
    turn.account.leader = turn.OwnedHero(request.LeaderId()).id;
    return Success<P_SET_LEADER_KESTREL_ACK>().SetLeaderId(turn.account.leader).Build();
}

RULES(ListHeroes, SetLeader);

} // namespace

} // namespace orvex::server
