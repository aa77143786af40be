/*
 * Shows a price list as amounts and currency icons and records whether the player can pay it.
 * InitPriceList scales the prices with ShownPrices, tests them with CanPay and fills the slots,
 * where slot n of labels and icons belongs to price n. SetIngameEvent has to run before it, since
 * the event flag decides the rate and the labels' look.
 */
#include "ui/widgets/UIPriceListData.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/records/RecordContext.h"

namespace orvex {

REFLECT(UIPriceListData, Component)
{
    FIELDS(m_arTxtPriceAmount, m_arImgPriceIcon);
}

namespace {

constexpr auto EventPriceColor = "#FFFFFFFF";

/// The widget counts only the currencies that shops take.
int HoldingOf(PRICE_TYPE currency)
{
    switch (currency) {
    case PRICE_TYPE::GOLD:
    case PRICE_TYPE::CRYSTAL:
    case PRICE_TYPE::HONOR:
    case PRICE_TYPE::FRIEND_POINT:
    case PRICE_TYPE::GUILD_COIN:
    case PRICE_TYPE::PIECE_POINT: return RecordContext::HeldCurrency(currency).value_or(0);
    // A currency outside the list counts as none held, so a price above 0 in it cannot be paid.
    default: return 0;
    }
}

} // namespace

List<PriceData> UIPriceListData::ShownPrices(List<PriceData> prices, int amount, std::optional<float> rate)
{
    for (PriceData& price : prices) {
        price.m_iAmount *= amount;
        // Rounded up once, after the multiplication: a price of 5 taken 3 times at a rate of 0.5
        // costs 7.5, so 8. Rounding each unit would make it 9.
        if (rate)
            price.m_iAmount = Math::CeilToInt(float(price.m_iAmount) * *rate);
    }
    return prices;
}

bool UIPriceListData::CanPay(const List<PriceData>& prices, const std::function<int(PRICE_TYPE)>& holdingOf)
{
    // Each price is tested alone against the whole holding; an empty list counts as payable.
    return !prices.Exists([&](const PriceData& price) { return holdingOf(price.m_ePriceType) < price.m_iAmount; });
}

bool UIPriceListData::InitPriceList(const Ref<const PriceListData>& priceListData, int iBuyCount, int iAmount)
{
    if (!priceListData) {
        m_bEnoughPrice = false;
        ShowAmounts({});
        // Without a price list the amounts are hidden, but each icon slot still shows gold.
        ShowIcons(List<PriceData>::Filled(m_arImgPriceIcon.Count(), {PRICE_TYPE::GOLD}));
        return false;
    }

    const std::optional<float> rate = bIsSetEvent ? RecordContext::EventRate(eIngameEventType) : std::nullopt;
    const List<PriceData> prices = ShownPrices(priceListData->GetPrices(iBuyCount), iAmount, rate);
    m_bEnoughPrice = CanPay(prices, HoldingOf);
    ShowAmounts(prices);
    ShowIcons(prices);
    // Tells whether there is a price to show, not whether it can be paid; that is in
    // m_bEnoughPrice.
    return !prices.IsEmpty();
}

bool UIPriceListData::InitPriceList(int iPriceListID, int iBuyCount, int iAmount)
{
    return InitPriceList(PriceListData::GetTableData(iPriceListID), iBuyCount, iAmount);
}

void UIPriceListData::SetActive(bool bActive)
{
    for (const auto& label : m_arTxtPriceAmount) {
        if (label)
            label->node()->SetActive(bActive);
    }
    for (const auto& icon : m_arImgPriceIcon) {
        if (icon)
            icon->node()->SetActive(bActive);
    }
}

void UIPriceListData::SetIngameEvent(EInGameEventType eEventType)
{
    // A different event type switches the event look off again, and the stored type is then not
    // read.
    bIsSetEvent = eEventType == EInGameEventType::EET_KESTREL_ENCHANT_GOLD && RecordContext::HasEventManager();
    if (bIsSetEvent)
        eIngameEventType = eEventType;
}

void UIPriceListData::ShowAmounts(const List<PriceData>& prices)
{
    for (int slot = 0; slot < m_arTxtPriceAmount.Count(); ++slot) {
        const Handle<Label> label = m_arTxtPriceAmount[slot];
        if (!label)
            continue;
        if (prices.HasIndex(slot)) {
            const std::string amount = StringData::FormatNumberWithCommaString(prices[slot].m_iAmount);
            label->text(bIsSetEvent ? Format("<color={0}>{1}</color>", EventPriceColor, amount) : amount);
            // Only the first outline seen is kept, before it is set to 0. A label with outline 2
            // thus gets its 2 back in a later event fill, where reading it again would give 0.
            m_outlines.TryAdd(slot, label->outline());
            label->outline(bIsSetEvent ? m_outlines[slot] : 0);
        }
        label->node()->SetActive(prices.HasIndex(slot));
    }
}

void UIPriceListData::ShowIcons(const List<PriceData>& prices)
{
    for (int slot = 0; slot < m_arImgPriceIcon.Count(); ++slot) {
        const Handle<Image> icon = m_arImgPriceIcon[slot];
        if (!icon)
            continue;
        const Ref<Sprite> sprite =
            prices.HasIndex(slot) ? VornDefines::GetMoneySprite(prices[slot].m_ePriceType) : nullptr;
        // A currency without a sprite keeps the slot's former image, and the slot is still shown.
        if (sprite) {
            icon->sprite(sprite);
            icon->SetNativeSize();
        }
        icon->node()->SetActive(prices.HasIndex(slot));
    }
}

} // namespace orvex
