#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

class ShopBMData;

/// A page of an information popup.
class HelpInfoData final : public TableData<int, HelpInfoData> {
public:
    static constexpr auto TABLE_NAME = "Info_desc";
    static void Describe(Type<HelpInfoData>& type);

    ENUM(EInfoType, INFORMATION_DOW = 1, INFORMATION_TOWER, INFORMATION_DWAR, INFORMATION_RE, INFORMATION_GUILD_TRADE,
         INFORMATION_GUILD_RAID, INFORMATION_GUILD_CHALL, INFORMATION_GUILD_BOOST, INFORMATION_ORB_ADMINISTRATION,
         INFORMATION_ORB_FACTORY, INFORMATION_DIM_RIFT, INFORMATION_SEASON_TOWER, INFORMATION_ENCHANT,
         INFORMATION_FACTORY, MAX, BM_PASS_INFORMATION = 501, BM_GACHA_INFORMATION = 601);

    using TableData::GetTableData;
    /// The first page of a topic.
    static Ref<const HelpInfoData> GetTableData(EInfoType eInfoType);
    static List<Ref<const HelpInfoData>> GetBMPassInfoDataList();

    /// This page's text with the first five prices of a paid gacha filled in; empty unless the product shows
    /// information.
    std::string GetBMGachaInfoDescString(const Ref<const ShopBMData>& shopBMData) const;

    EInfoType m_eInfoType{};
    std::string m_szTitle;
    std::string m_szDesc;
};

} // namespace orvex
