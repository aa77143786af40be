/*
 * Keeps the figures of the running season pass and derives the tier reached and the next reward on
 * each track. Figures may come before the pass itself: SetTierPoint and SetLastRewardReceivedTier
 * store them, and OpenPowerPass works out the rest once the pass is known. An expired period or a
 * log-out leads to ClearPassInfo, after which another pass can be opened.
 */
#include "state/pass/PowerPassManager.h"

#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "platform/runtime/Reflect.h"
#include "startup/EngineManager.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/quests/PowerPassTierData.h"

namespace orvex {

namespace {

void RefreshLobbyPassIcon()
{
    HubServices::SetPassIcon();
}

} // namespace

REFLECT(PowerPassManager, Component) {}

void PowerPassManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &PowerPassManager::OnLogOut);
}

void PowerPassManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &PowerPassManager::OnLogOut);
}

DateTime PowerPassManager::CurrentPassEndTime() const
{
    return m_CurrpassData ? m_CurrpassData->m_endTime : DateTime::MinValue;
}

bool PowerPassManager::ShowTierUp()
{
    // 0 stands for no recorded tier, so the first call gives false. Later, a recorded 3 against
    // tier 4 gives true until the caller records 4.
    if (m_iLastSavedNotifiedTier == 0)
        m_iLastSavedNotifiedTier = m_iTier;
    return m_iLastSavedNotifiedTier < m_iTier;
}

int PowerPassManager::GetPassRewardReceivableCount() const
{
    if (!m_CurrpassData || !m_CurrpassData->CheckTimeValid())
        return 0;
    return (m_normalTrack.CanClaim(m_iTier) ? 1 : 0) + (m_bHaveMegaPass && m_megaTrack.CanClaim(m_iTier) ? 1 : 0);
}

void PowerPassManager::OpenPowerPass(int iPassID, int startTime, int endTime)
{
    if (m_CurrpassData && !CheckPassEnd())
        return;

    m_CurrpassData = PowerPassData::GetTableData(iPassID);
    if (!m_CurrpassData) {
        ClearPassInfo();
        return;
    }
    m_CurrpassData->SetStartTime(VornDefines::GetDateTime(startTime));
    m_CurrpassData->SetEndTime(VornDefines::GetDateTime(endTime));
    m_iCurrentPassID.Value(iPassID);
    // A period that is already over undoes the opening, so this check has to follow the writing of
    // the dates.
    if (CheckPassEnd())
        return;

    // Points that came before the pass were looked up without its id, so the tier is worked out
    // again now that the id is set.
    SetTierPoint(m_iTierPoint);
    // A tier that was reached before the pass opened is no news.
    if ((m_iTier > 1 && m_iTier.PreValue() == 1) || (m_iTier == 1 && m_iTier.PreValue() == 0))
        m_iLastSavedNotifiedTier = m_iTier;

    if (m_megaTrack.receivableTier == NotComputed)
        SetLastRewardReceivedTier(m_megaTrack.lastReceivedTier, true);
    if (m_normalTrack.receivableTier == NotComputed)
        SetLastRewardReceivedTier(m_normalTrack.lastReceivedTier, false);
    RefreshLobbyPassIcon();
}

void PowerPassManager::ClearPassInfo()
{
    m_iLastSavedNotifiedTier = 0;
    m_iTier.Value(1);
    m_iTierPoint.Value(0);
    m_iCurrentPassID.Value(0);
    for (Track* track : {&m_normalTrack, &m_megaTrack}) {
        track->lastReceivedTier.Value(0);
        // This mark makes the next OpenPowerPass look up the claimable tier afresh.
        track->receivableTier.Value(NotComputed);
    }
    m_bHaveMegaPass = false;
    m_CurrpassData = nullptr;
    s_onUpdateTierReward.Clear();
}

bool PowerPassManager::CheckPassEnd()
{
    if (!m_CurrpassData || m_CurrpassData->CheckTimeValid())
        return false;
    ClearPassInfo();
    return true;
}

void PowerPassManager::SetTierPoint(int iTierPoint)
{
    m_iTierPoint.Value(iTierPoint);
    if (const auto reached = PowerPassTierData::GetFromTierPoint(m_iCurrentPassID, iTierPoint))
        m_iTier.Value(reached->m_iTier);
}

void PowerPassManager::SetLastRewardReceivedTier(int iTier, bool bIsMegaPass)
{
    Track& track = bIsMegaPass ? m_megaTrack : m_normalTrack;
    if (m_CurrpassData) {
        const List<int>& tiers =
            bIsMegaPass ? m_CurrpassData->MegaRewardTierList() : m_CurrpassData->NormalRewardTierList();
        // With rewards at tiers 1, 5 and 10, a claim of 5 makes 10 the next. After 10 the index
        // runs past the list and the old value stays, so CanClaim turns false.
        track.receivableTier.Value(tiers.Get(tiers.IndexOf(iTier) + 1, track.receivableTier));
    }
    track.lastReceivedTier.Value(iTier);
    // Both figures of the track are set by now, so a listener that reads them back sees the new
    // state.
    if (m_CurrpassData)
        s_onUpdateTierReward.Raise(track.receivableTier);

    // The tier's displays also show what can be claimed.
    m_iTier.OnChanged();
}

void PowerPassManager::SetMegaPass(bool bHaveMegaPass)
{
    m_bHaveMegaPass = bHaveMegaPass;
    RefreshLobbyPassIcon();
}

} // namespace orvex
