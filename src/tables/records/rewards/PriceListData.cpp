/*
 * Turns a price list and a number of earlier purchases into the entries that are due, and tests
 * those against what the player holds. GetPrices picks the entries by list type, and the price,
 * shortage and payment checks build on it, except that the shortage check reads a market list
 * whole.
 */
#include "tables/records/rewards/PriceListData.h"

#include "foundation/VornDefines.h"
#include "state/character/Character.h"
#include "tables/records/RecordContext.h"

#include <algorithm>

namespace orvex {

REFLECT(PriceListData, TableRow)
{
    FIELDS(m_eListType, m_lstPriceData);
}

PriceData PriceListData::GetRiftPEnergyCost(const Ref<Character>& character)
{
    return character ? GetRiftPEnergyCost(character->PaidRiftEnterCount()) : PriceData();
}

PriceData PriceListData::GetRiftPEnergyCost(int paidRiftEnterCount)
{
    const auto prices = GetTableData(VornDefines::PRICE_LIST_ID_RIFT_PENERGY_PRICE);
    // Without a character or a table row, the cost is a default price with amount 0.
    return prices ? prices->GetPrice(paidRiftEnterCount) : PriceData();
}

List<PriceData> PriceListData::GetPrices(int iBuyCount) const
{
    if (m_eListType == LIST_TYPE::ALL_COST)
        return m_lstPriceData;
    // With three entries, counts 0, 1, 2 and 7 pick entries 0, 1, 2 and 2. The empty test has to
    // come first, because clamping to an upper bound of -1 is undefined.
    if (m_eListType == LIST_TYPE::INCREASE_COST && !m_lstPriceData.IsEmpty())
        return {m_lstPriceData[std::clamp(iBuyCount, 0, m_lstPriceData.Count() - 1)]};
    return {};
}

bool PriceListData::CheckCondition(int iBuyCount) const
{
    const PRICE_TYPE shortCurrency = GetNotEnoughCondition(iBuyCount);
    if (shortCurrency != PRICE_TYPE::NONE)
        RecordContext::OpenNotEnoughPrice(shortCurrency);
    return shortCurrency == PRICE_TYPE::NONE;
}

PRICE_TYPE PriceListData::GetNotEnoughCondition(int iBuyCount) const
{
    // A market list shows no price in the game, but its entries must still be affordable.
    const List<PriceData> due = m_eListType == LIST_TYPE::MARKET_COST ? m_lstPriceData : GetPrices(iBuyCount);
    // Reading the currency straight off the result relies on Find giving a default price when no
    // entry is short; CheckCondition takes the resulting NONE as payable.
    return due.Find([](const PriceData& price) { return !price.IsEnoughCondition(); }).m_ePriceType;
}

bool PriceListData::IsEnoughCondition() const
{
    return std::ranges::all_of(m_lstPriceData, &PriceData::IsEnoughCondition);
}

} // namespace orvex
