#pragma once

#include "tables/TableData.h"

#include <functional>
#include <string>
#include <utility>

namespace orvex {

class KestrelData;

/// An item. Keyed by item id.
class ItemData final : public TableData<int, ItemData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_ITEM";
    static constexpr bool isFolio = true;
    static void Describe(Type<ItemData>& type);

    ENUM(TYPE, NONE, KESTREL_PIECE, KESTREL_EQUIP, CONSUMABLE, EQUIP_MATERIAL, TREASURE, TITANFRAME_SUMMON_RECHARGE,
         PIECE_CHEST, POWER_BALL, ORB_CHEST, KESTREL_SELECT_TICKET, TITANFRAME_PARTS_METERIAL);

    static constexpr int MAX_MATERIAL_COUNT = 5;
    static constexpr int KESTREL_SKILL_UPGRADE_MATERIAL_GROUP_ID = 500050001;

    struct CraftMaterial {
        static void Describe(Type<CraftMaterial>& type);

        int m_iID = 0;
        int m_iCount = 0;
    };

    struct CraftData {
        static void Describe(Type<CraftData>& type);

        /// How many of this item one swap takes. Of a hero ticket: the pieces it gives.
        int m_iSwapCount = 0;
        List<CraftMaterial> m_lstCombines;
        /// A price list.
        int m_iSwapPrice = 0;
        /// The item that this one becomes; 0 or less for none.
        int m_iSwapID = 0;
    };

    /// The items claimed so far by one question of the kind "can the player afford all this?".
    class ItemCounter {
    public:
        using Holdings = std::function<int(int itemId)>;

        /// Counts against the player's inventory.
        ItemCounter();
        explicit ItemCounter(Holdings holdings) : m_holdings(std::move(holdings)) {}

        /// Claims an amount. True while all claims on the item are covered.
        bool CountItem(int iItemID, int iAmount);
        /// Claims what is held of an amount and returns the rest, which is to be crafted.
        int InsufficientAmount(int iItemID, int iAmount);
        /// Claims each material, crafting where possible. Materials without an item row are passed over.
        bool ClaimMaterials(const List<CraftMaterial>& materials);
        void Clear() { m_dicItemCounter.Clear(); }

    private:
        Holdings m_holdings;
        Dictionary<int, int> m_dicItemCounter;
    };

    /// The hero that a piece belongs to.
    static Ref<const KestrelData> GetPieceKestrelData(int iKestrelPieceID);
    static bool IsKestrelSelectTicket(int iItemId);

    bool isSellAvailable() const { return m_iSellPrice > 0; }
    bool isCraftAvailable() const { return m_iRecipeID > 0; }
    bool isUseAvailable() const;
    bool isKestrelSelectTicket() const { return m_eItemType == TYPE::KESTREL_SELECT_TICKET; }
    int GetKestrelSelectTicketPieceCount() const { return isKestrelSelectTicket() ? m_craftData.m_iSwapCount : 0; }

    /// Whether this equipment has a next grade and, unless that is ignored, the player has its materials.
    bool IsEquipUpgradable(bool bIgnoreMaterialCount) const;
    /// Whether this equipment material can be swapped now.
    bool IsEnoughMaterials() const;
    /// Claims an amount of this item, crafting the shortfall from its recipe. True while all claims are covered.
    bool RecursiveMaterialCounter(ItemCounter& counter, int iAmount) const { return Claim(counter, iAmount, 0); }

    /// The items of one group are grades of the same thing.
    int m_iGroupID = 0;
    int m_iGrade = 0;
    TYPE m_eItemType{};
    std::string m_szName;
    std::string m_szDesc;
    int m_iMerge = 0;
    int m_iSellPrice = 0;
    CraftData m_craftData;
    int m_iItemTime = 0;
    int m_iRewardId = 0;
    std::string m_szIconPath;
    /// The reward packs in which it can be found.
    List<int> m_lstRewardPackIds;
    /// The item that is its recipe; 0 or less when it cannot be crafted.
    int m_iRecipeID = 0;

private:
    bool Claim(ItemCounter& counter, int amount, int depth) const;
};

} // namespace orvex
