/*
 * Describes raid records and their damage rewards to the reflection system; the underscored fields
 * back the header's accessors.
 */
#include "tables/records/guild/GuildRaidData.h"

namespace orvex {

REFLECT(RewardRaidHp, RewardData)
{
    FIELDS(m_iRewardHp);
}

REFLECT(GuildRaidData, TableRow)
{
    FIELDS(m_iUseStamina, m_iTimeLimit, m_iCoolTime, m_lHP, m_iScore, _rewardRepeat, _lstRewardResult, _lstRewardClear,
           m_szSceneName, m_szName, m_szdesc, m_szBGM);
}

} // namespace orvex
