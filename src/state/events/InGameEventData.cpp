/*
 * Converts an event from the server's message into plain fields and reads its bonuses from them.
 * From fills the struct once; the getters then only interpret it according to the event's type.
 */
#include "state/events/InGameEventData.h"

#include "foundation/VornDefines.h"

namespace orvex {

InGameEventData InGameEventData::From(const S_INGAME_EVENT& event)
{
    // The message has seven numbered slots instead of a list. They are gathered here so that one
    // filter below can drop those without an id or a rate: {0, 0} and {15, 0} go, {15, 20} stays.
    const List<InGameEventDropItem> drops{
        {event.Drop1ItemId(), event.Drop1BonusRate()}, {event.Drop2ItemId(), event.Drop2BonusRate()},
        {event.Drop3ItemId(), event.Drop3BonusRate()}, {event.Drop4ItemId(), event.Drop4BonusRate()},
        {event.Drop5ItemId(), event.Drop5BonusRate()}, {event.Drop6ItemId(), event.Drop6BonusRate()},
        {event.Drop7ItemId(), event.Drop7BonusRate()},
    };
    return {
        .eInGameEventType = event.Type(),
        .startTime = VornDefines::GetDateTime(event.StartTime()),
        .endTime = VornDefines::GetDateTime(event.EndTime()),
        .difficulty = event.Difficulty(),
        .expRate = event.UserExpBonusRate(),
        .goldRate = event.GoldBonusRate(),
        .dropAllRate = event.DropAllBonusRate(),
        .dropItemList = drops.FindAll([](InGameEventDropItem drop) { return drop.id >= 1 && drop.rate >= 1; }),
    };
}

float InGameEventData::GetBonusRate() const
{
    using enum EInGameEventType;
    switch (eInGameEventType) {
    case EET_EXP_TOWER_EXP:
    case EET_QUEST_REWARD:
    case EET_DOW_ENTRY:
    case EET_DIM_WAR_HONOR:
    case EET_ATTENDANCE_REWARD:
    // A bonus adds to the full amount: 50 gives 1.5.
    case EET_GACHA_PROB: return static_cast<float>(expRate + 100) * 0.01f;
    case EET_EXP_TOWER_GOLD:
    case EET_KESTREL_ENCHANT_GOLD:
    case EET_MISSION_STAMINA:
    // A discount takes from it: 30 gives 0.7, and 120 would give -0.2, which is raised to 0.
    case EET_TITANFRAME_MISSION_STAMINA: return std::max(static_cast<float>(100 - expRate) * 0.01f, 0.0f);
    // This 0 means "no factor", so a caller has to test for it before multiplying.
    default: return 0;
    }
}

int InGameEventData::GetDropBonusRate(int iItemId) const
{
    if (eInGameEventType != EInGameEventType::EET_MISSION && eInGameEventType != EInGameEventType::EET_DOW)
        return 0;
    return dropItemList.Find([&](InGameEventDropItem drop) { return drop.id == iItemId; }).rate;
}

int InGameEventData::GetPushRewardItemCount(int iGrade) const
{
    return dropItemList.Find([&](InGameEventDropItem drop) { return drop.id == iGrade; }).rate;
}

} // namespace orvex
