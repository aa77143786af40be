#include "hud/robot/SummonRecharge.h"

#include "foundation/ServerClock.h"
#include "state/UserManager.h"

namespace orvex {

SummonRecharge::EChange SummonRecharge::Update()
{
    auto& counter = UserManager::UserTitanframeSummon();
    const int maximum = UserManager::UserMaxTitanframeSummon().Value();
    if (counter.Value() >= maximum) {
        m_seconds.reset();
        UserManager::titanframeRechargeUpdateTime(ServerClock::currentServerTime);
        return EChange::FULL;
    }
    if (!m_seconds)
        return EChange::NONE;
    const int seconds = Math::CeilToInt(UserManager::fTitanframeRechargeRemainTime());
    if (seconds == *m_seconds)
        return EChange::NONE;
    m_seconds = seconds;
    if (seconds > 0)
        return EChange::NEW_SECOND;
    counter.Value(Math::Min(counter.Value() + 1, maximum));
    UserManager::titanframeRechargeUpdateTime(ServerClock::currentServerTime);
    return EChange::RECHARGED;
}

} // namespace orvex
