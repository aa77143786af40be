#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/rewards/PriceData.h"

namespace orvex {

class Character;

/// What something costs. `iBuyCount` is the number of earlier purchases, 0 for a one-off price.
class PriceListData final : public TableData<int, PriceListData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_PRICELIST";
    static constexpr bool isFolio = true;
    static void Describe(Type<PriceListData>& type);

    /// Free; all entries together; one entry a purchase, the last one repeating; paid outside the game.
    ENUM(LIST_TYPE, NONE, ALL_COST, INCREASE_COST, MARKET_COST);

    static constexpr int MAX_PRICE_COUNT = 11;

    /// The rift energy that a hero's next paid entry costs.
    static PriceData GetRiftPEnergyCost(const Ref<Character>& character);
    static PriceData GetRiftPEnergyCost(int paidRiftEnterCount);

    /// The first entry to pay, or the zero price.
    PriceData GetPrice(int iBuyCount) const { return GetPrices(iBuyCount).Get(0); }
    /// Every entry to pay within the game.
    List<PriceData> GetPrices(int iBuyCount) const;

    /// Whether the player can pay. If not, the first currency that is short is pointed out.
    bool CheckCondition(int iBuyCount) const;
    /// The first currency that is short, or `NONE`.
    PRICE_TYPE GetNotEnoughCondition(int iBuyCount) const;
    /// Whether every entry can be paid, whatever the list's type.
    bool IsEnoughCondition() const;

    const List<PriceData>& listPriceData() const { return m_lstPriceData; }

    LIST_TYPE m_eListType{};
    List<PriceData> m_lstPriceData;
};

} // namespace orvex
