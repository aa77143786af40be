/*
 * Looks up help texts by their type instead of their row key, and fills shop prices into the gacha
 * text.
 */
#include "tables/records/account/HelpInfoData.h"

#include "foundation/StringData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/shops/ShopBMData.h"

namespace orvex {

REFLECT(HelpInfoData, TableRow)
{
    FIELDS(m_eInfoType, m_szTitle, m_szDesc);
}

Ref<const HelpInfoData> HelpInfoData::GetTableData(EInfoType eInfoType)
{
    if (eInfoType == EInfoType::MAX)
        return nullptr;
    // If several rows share a type, the first in table order wins.
    return Find([&](const HelpInfoData& row) { return row.m_eInfoType == eInfoType; });
}

List<Ref<const HelpInfoData>> HelpInfoData::GetBMPassInfoDataList()
{
    return FindAll([](const HelpInfoData& row) { return row.m_eInfoType == EInfoType::BM_PASS_INFORMATION; });
}

std::string HelpInfoData::GetBMGachaInfoDescString(const Ref<const ShopBMData>& shopBMData) const
{
    // Any other type, a missing shop row or one with its info switched off gives an empty text.
    if (m_eInfoType != EInfoType::BM_GACHA_INFORMATION || !shopBMData || !shopBMData->m_bShowInfo)
        return {};
    const auto prices = PriceListData::GetTableData(shopBMData->m_iPriceValue);
    // Without a price list each amount is 0, and the text is still formatted.
    const auto amount = [&](int buyCount) { return prices ? prices->GetPrice(buyCount).m_iAmount : 0; };
    return StringData::FormatLocalizedString(m_szDesc, amount(0), amount(1), amount(2), amount(3), amount(4));
}

} // namespace orvex
