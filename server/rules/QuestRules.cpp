#include "protocol/quest/Quest.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

namespace orvex::server {

namespace {

/// Only each chain's current quest: the client takes the others of its key as done.
P_QUEST_LIST_ACK ListQuests(Turn& turn, const P_QUEST_LIST_REQ&)
{
    auto reply = Success<P_QUEST_LIST_ACK>();
    for (const Row quest : turn.tables["CONTENT_QUEST_RE"].rows()) {
        if (const QuestProgress& chain = turn.QuestChainOf(quest); chain.id == quest.id())
            reply.AddQuestList(ToWire(chain));
    }
    return reply.Build();
}

P_EVENT_QUEST_LIST_ACK ListEventQuests(Turn& turn, const P_EVENT_QUEST_LIST_REQ&)
{
    auto reply = Success<P_EVENT_QUEST_LIST_ACK>();
    for (const auto& [subType, chain] : turn.account.eventQuests)
        reply.AddQuestList(ToWire(chain));
    return reply.Build();
}

P_GUIDE_QUEST_INFO_ACK DescribeGuideQuest(Turn& turn, const P_GUIDE_QUEST_INFO_REQ&)
{
    const QuestProgress& step = turn.account.guideQuest;
    return Success<P_GUIDE_QUEST_INFO_ACK>()
        .SetQuestId(step.id)
        .SetCount(step.count)
        .SetIsRecvReward(step.isDone)
        .Build();
}

RULES(ListQuests, ListEventQuests, DescribeGuideQuest);

} // namespace

} // namespace orvex::server
