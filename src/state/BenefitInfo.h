#pragma once

#include "foundation/Observable.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"

#include <string>

namespace orvex {

ENUM(BENEFIT_KIND, FRIEND_COUNT, STAMINA_RECHARGE_COUNT, GOLD_RECHARGE_COUNT, CONTENT_MISSION_NORMAL_RECHARGE_COUNT,
     CONTENT_ARENA_WAITING_TIME, CONTENT_ARENA_RECHARGE_COUNT, CONTENT_DAY_OF_WEEK_RECHARGE_COUNT,
     ITEM_SHOP_REFRESH_COUNT, ITEM_SHOP_REFRESH_TIME, CONTENT_SKIRMISH_RESET_COUNT, CONTENT_SKIRMISH_AUTO_SKILL,
     CONTENT_MISSION_HARD_RECHARGE_COUNT, CONTENT_CAMP_WAR_RECHARGE_COUNT, CONTENT_TRAINING_ROOM_OPEN_COUNT,
     CONTENT_MISSION_EASY_RECHARGE_COUNT, BENEFIT_COUNT);

/// The account's limits: friends, paid recharges, the shop's refresh. A count of -1 means no limit.
class BenefitInfo {
public:
    BenefitInfo() { ClearBenefit(); }

    Dictionary<BENEFIT_KIND, ObInt>& m_dicBenefits() { return _dicBenefits; }

    /// Goes back to the defaults, and drops the observers.
    void ClearBenefit();
    void SetBenefitCount(BENEFIT_KIND eKind, int iCount);
    /// 0 for a kind without an entry.
    int GetBenefitCount(BENEFIT_KIND eKind) const;
    /// One line for each benefit that the account has.
    std::string GetBenefitText() const;

private:
    Dictionary<BENEFIT_KIND, ObInt> _dicBenefits;
};

} // namespace orvex
