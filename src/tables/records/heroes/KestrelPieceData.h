#pragma once

#include "tables/TableData.h"

namespace orvex {

/// What one upgrade step of a hero costs.
struct KestrelUpgradeData {
    static void Describe(Type<KestrelUpgradeData>& type);

    /// The gold, less the discount of a running event.
    int GetUseGold() const;

    int m_iReqPieceAmount = 0;
    int m_iReqGoldAmount = 0;
};

/// The costs of the upgrade steps within one evolution. Keyed by evolution. An unknown step costs nothing.
class KestrelPieceData final : public TableData<int, KestrelPieceData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_KESTREL_PIECE";
    static void Describe(Type<KestrelPieceData>& type);

    static constexpr int MAX_UPGRADE_PER_RARITY = 6;

    static KestrelUpgradeData GetUpgradeData(int rarity, int upgrade);
    static int GetRequirePieceAmount(int rarity, int upgrade)
    {
        return GetUpgradeData(rarity, upgrade).m_iReqPieceAmount;
    }
    static int GetRequireGoldAmount(int rarity, int upgrade) { return GetUpgradeData(rarity, upgrade).GetUseGold(); }
    static int GetEnergyCost(int rarity);

    KestrelUpgradeData GetUpgradeData(int upgrade) const;
    int GetRequirePieceAmount(int upgrade) const { return GetUpgradeData(upgrade).m_iReqPieceAmount; }
    int GetRequireGoldAmount(int upgrade) const { return GetUpgradeData(upgrade).GetUseGold(); }

    Array<KestrelUpgradeData> m_arUpgradeData = List<KestrelUpgradeData>::Filled(MAX_UPGRADE_PER_RARITY);
    int m_iEnergyCost = 0;
};

} // namespace orvex
