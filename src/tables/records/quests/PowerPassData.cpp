/*
 * Decides whether a pass season is open and keeps tier lists gathered from `PowerPassTierData`.
 * The lists are mutable caches filled through const methods, and nothing here empties them, so
 * tier rows must be loaded before the first call.
 */
#include "tables/records/quests/PowerPassData.h"

#include "protocol/event/EventTypes.h"
#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(PowerPassData, TableRow)
{
    FIELDS(m_iPassId, m_szPassImagePath, m_szPassIconPath, m_szMegaPassIconPath, m_szMegaPassBMShopIconPath,
           m_startTime, m_endTime, MaxTier);
}

bool PowerPassData::CheckTimeValid() const
{
    // Without an event manager the period alone decides; with one, a rate of zero closes the pass
    // even within its period.
    if (RecordContext::HasEventManager() && !RecordContext::EventRate(EInGameEventType::EET_BM_PASS_EVENT))
        return false;
    return RecordContext::IsNowWithin(m_startTime, m_endTime);
}

const List<Ref<const PowerPassTierData>>& PowerPassData::PassTierInfo() const
{
    if (m_passTierInfo.IsEmpty())
        m_passTierInfo = PowerPassTierData::GetTierInfoList(m_iPassId);
    return m_passTierInfo;
}

const List<int>& PowerPassData::RewardTiers(List<int>& cache, bool isMegaPass) const
{
    // Empty doubles as "not gathered yet", so a track without rewards is scanned again on each
    // call.
    if (cache.IsEmpty()) {
        cache = PowerPassTierData::GetRewardExistTierList(m_iPassId, isMegaPass);
        cache.Sort();
    }
    return cache;
}

} // namespace orvex
