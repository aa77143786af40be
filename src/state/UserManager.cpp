/*
 * Runs the store's clock: every half second or so OnUpdate brings stamina, energy, timed bonuses
 * and countdowns up to date. The shop and free-chest countdowns are worked out afresh from a
 * stored start time, so a late tick does not make them drift. OnAwake ties log-out and experience
 * changes to their handlers.
 */
#include "state/UserManager.h"

#include "foundation/LogManager.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"

namespace orvex {

namespace {

constexpr int ShopRefreshSeconds = 28800;

float SecondsUntil(DateTime deadline, DateTime now)
{
    // Stops at exactly 0, because FreeGachaAvailable compares with 0 and a negative rest would
    // read as not available.
    return std::max(float((deadline - now).totalSeconds()), 0.0f);
}

} // namespace

REFLECT(UserManager, Component) {}

void UserManager::OnAwake()
{
    Screen::keepAwake(true);
    EngineManager::onLogOut.Add(this, &UserManager::LogOut);
    s_iExp.AddObserver({this, [] { OnChangedUserExp(); }});
}

void UserManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &UserManager::LogOut);
    LogManager::ClosePlayLog();
}

bool UserManager::isUpdateTime()
{
    if (m_fNextUpdateTime > Time::time())
        return false;
    // Counted from now and not from the missed deadline, so a long pause brings one update, not a
    // burst.
    m_fNextUpdateTime = Time::time() + UPDATE_TIME_INTERVAL;
    return true;
}

void UserManager::OnUpdate()
{
    if (!isUpdateTime())
        return;
    UpdateStamina();
    UpdateTitanframeEnergy();
    UpdateTitanframeStamina();
    UpdateTitanframeRechargeRemainTime();
    UpdateFreeGachaRemainTime();
    UpdateShopGroupRemainTime();
    UpdateHonorShopGroupRemainTime();
    UpdateGuildShopGroupRemainTime();
    UpdatePiecePointShopGroupRemainTime();
    UpdateDimRiftShopGroupRemainTime();
    UpdateEvent();
}

void UserManager::UpdateFreeGachaRemainTime()
{
    s_fFreeGachaRemainTime = SecondsUntil(s_dateLastFreeGacha.AddSeconds(VornDefines::DEFINE_FREE_GACHA_COOLTIME),
                                          ServerClock::currentLocalTime());
}

void UserManager::ShopGroupState::UpdateRemainTime()
{
    // A stock updated at 10:00 has 1800 seconds left at 17:30 and 0 from 18:00 on.
    remainTime = SecondsUntil(updatedTime.AddSeconds(ShopRefreshSeconds), ServerClock::currentServerTime);
}

} // namespace orvex
