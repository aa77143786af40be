/*
 * Answers whether the player can use, upgrade or craft an item. Each affordability question runs
 * through one `ItemCounter`, which adds up claims so that two needs for the same item cannot both
 * count the same stock. `Claim` takes what is held, then recurses into the recipe and its
 * materials for the rest. Nothing is taken from the inventory; only the counter changes.
 */
#include "tables/records/items/ItemData.h"

#include "tables/records/RecordContext.h"
#include "tables/records/heroes/KestrelData.h"

#include <algorithm>

namespace orvex {

REFLECT(ItemData::CraftMaterial)
{
    FIELDS(m_iID, m_iCount);
}

REFLECT(ItemData::CraftData)
{
    FIELDS(m_iSwapCount, m_lstCombines, m_iSwapPrice, m_iSwapID);
}

REFLECT(ItemData, TableRow)
{
    FIELDS(m_iGroupID, m_iGrade, m_eItemType, m_szName, m_szDesc, m_iMerge, m_iSellPrice, m_craftData, m_iItemTime,
           m_iRewardId, m_szIconPath, m_lstRewardPackIds, m_iRecipeID);
}

ItemData::ItemCounter::ItemCounter() : m_holdings([](int id) { return RecordContext::HeldItemAmount(id).value_or(0); })
{}

bool ItemData::ItemCounter::CountItem(int iItemID, int iAmount)
{
    int& claimed = m_dicItemCounter.GetOrAdd(iItemID);
    claimed += iAmount;
    // The claim stays recorded even when it fails. With 10 held, two claims of 6 give true, then
    // false, as 12 exceeds 10.
    return m_holdings(iItemID) >= claimed;
}

int ItemData::ItemCounter::InsufficientAmount(int iItemID, int iAmount)
{
    int& claimed = m_dicItemCounter.GetOrAdd(iItemID);
    const int wanted = claimed + iAmount;
    // Capped at the holdings, so the crafted part is not claimed as stock. With 5 held, 3 claimed
    // and 4 more wanted, the claim becomes 5 and 2 are left to craft.
    claimed = std::min(m_holdings(iItemID), wanted);
    return wanted - claimed;
}

bool ItemData::ItemCounter::ClaimMaterials(const List<CraftMaterial>& materials)
{
    // Stops at the first material that fails, leaving later ones unclaimed.
    return std::ranges::all_of(materials, [&](const CraftMaterial& material) {
        const auto item = GetTableData(material.m_iID);
        return !item || item->RecursiveMaterialCounter(*this, material.m_iCount);
    });
}

Ref<const KestrelData> ItemData::GetPieceKestrelData(int iKestrelPieceID)
{
    if (iKestrelPieceID < 0)
        return nullptr;
    return KestrelData::Find([&](const KestrelData& hero) { return hero.pieceItemID() == iKestrelPieceID; });
}

bool ItemData::IsKestrelSelectTicket(int iItemId)
{
    const auto item = GetTableData(iItemId);
    return item && item->isKestrelSelectTicket();
}

bool ItemData::isUseAvailable() const
{
    switch (m_eItemType) {
    case TYPE::TREASURE:
    case TYPE::TITANFRAME_SUMMON_RECHARGE:
    case TYPE::PIECE_CHEST:
    case TYPE::ORB_CHEST:
    case TYPE::KESTREL_SELECT_TICKET: return true;
    default: return false;
    }
}

bool ItemData::IsEquipUpgradable(bool bIgnoreMaterialCount) const
{
    if (m_eItemType != TYPE::KESTREL_EQUIP || m_craftData.m_iSwapID < 1)
        return false;
    return bIgnoreMaterialCount || ItemCounter().ClaimMaterials(m_craftData.m_lstCombines);
}

bool ItemData::IsEnoughMaterials() const
{
    if (m_eItemType != TYPE::EQUIP_MATERIAL || m_craftData.m_iSwapID < 1)
        return false;
    ItemCounter counter;
    // One counter serves both calls, so an item needed by both must be held in the combined
    // amount.
    return RecursiveMaterialCounter(counter, m_craftData.m_iSwapCount) &&
           counter.ClaimMaterials(m_craftData.m_lstCombines);
}

bool ItemData::Claim(ItemCounter& counter, int amount, int depth) const
{
    if (!isCraftAvailable())
        return counter.CountItem(TID, amount);

    // Only a recipe that needs its own product nests this deep.
    constexpr int MaxDepth = 32;
    // A circular recipe would recurse without end even at a shortfall of 0, because recipes are
    // walked regardless.
    if (depth > MaxDepth)
        return false;

    // Even without a shortfall the recipe is walked, so that earlier claims on its materials are tested.
    const int shortfall = counter.InsufficientAmount(TID, amount);
    const auto recipe = GetTableData(m_iRecipeID);
    // The recipe is itself an item that gets used up, once per missing piece times its swap count.
    if (!recipe || !recipe->Claim(counter, recipe->m_craftData.m_iSwapCount * shortfall, depth + 1))
        return false;
    return std::ranges::all_of(recipe->m_craftData.m_lstCombines, [&](const CraftMaterial& material) {
        const auto item = GetTableData(material.m_iID);
        // Unlike in `ClaimMaterials`, a material without a row fails the claim here.
        return item && item->Claim(counter, material.m_iCount * shortfall, depth + 1);
    });
}

} // namespace orvex
