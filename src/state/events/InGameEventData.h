#pragma once

#include "platform/runtime/DateTime.h"
#include "protocol/event/InGameEvent.h"

namespace orvex {

struct InGameEventDropItem {
    int id = 0;
    int rate = 0;
};

/// A timed event that changes the game for everybody. Rates are percentages. The default value stands for no event.
struct InGameEventData {
    using S_INGAME_EVENT = P_INGAME_EVENT_ACK::Types::S_INGAME_EVENT;

    static InGameEventData From(const S_INGAME_EVENT& event);

    /// The factor of a bonus or a discount; 0 for the types that have none.
    float GetBonusRate() const;
    int GetDropBonusRate(int iItemId) const;
    int GetPushRewardItemCount(int iGrade) const;

    EInGameEventType eInGameEventType{};
    DateTime startTime;
    DateTime endTime;
    /// Of a mission event; 3 and above means all.
    int difficulty = 0;
    /// Also carries each type's main value: a discount, a pass id, a quest sub type, an attendance group, a cool time.
    int expRate = 0;
    int goldRate = 0;
    int dropAllRate = 0;
    /// For a push-reward event, hero grades and their piece counts.
    List<InGameEventDropItem> dropItemList;
};

} // namespace orvex
