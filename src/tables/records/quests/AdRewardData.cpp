/*
 * Steps along the advert reward chain and finds an entry's icon, in both cases by scanning the
 * rows for a matching `m_iId`.
 */
#include "tables/records/quests/AdRewardData.h"

namespace orvex {

REFLECT(AdRewardData, TableRow)
{
    FIELDS(m_iId, m_iNextId, m_iRewardId, m_iRewardCount, m_eRewardType, m_szIconPath);
}

int AdRewardData::GetNextRewardDataId(int iRewardDataID)
{
    const auto entry = Find([&](const AdRewardData& row) { return row.m_iId == iRewardDataID; });
    // An unknown id and a row that names itself as next look the same to the caller.
    return entry ? entry->m_iNextId : iRewardDataID;
}

std::string AdRewardData::GetIconPath(int iRewardDataID)
{
    const auto entry = Find([&](const AdRewardData& row) { return row.m_iId == iRewardDataID; });
    return entry ? entry->m_szIconPath : std::string();
}

} // namespace orvex
