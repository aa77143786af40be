#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/scene/Component.h"
#include "protocol/event/EventTypes.h"
#include "tables/records/rewards/PriceListData.h"

#include <functional>

namespace orvex {

class Image;
class Label;

/// Shows a price list as amounts beside currency icons, one slot for each entry.
class UIPriceListData final : public Component {
public:
    static void Describe(Type<UIPriceListData>& type);

    /// The prices of `amount` units at a discount factor, rounded up.
    static List<PriceData> ShownPrices(List<PriceData> prices, int amount, std::optional<float> rate);
    static bool CanPay(const List<PriceData>& prices, const std::function<int(PRICE_TYPE)>& holdingOf);

    /// Shows what `iAmount` units cost after `iBuyCount` earlier purchases. False when there is no price to show.
    bool InitPriceList(const Ref<const PriceListData>& priceListData, int iBuyCount = 0, int iAmount = 1);
    bool InitPriceList(int iPriceListID, int iBuyCount = 0, int iAmount = 1);
    /// Shows or hides every amount and icon.
    void SetActive(bool bActive);

    /// Has later fills apply the discount of a running event. Only the hero upgrade event has one.
    void SetIngameEvent(EInGameEventType eEventType);
    void ClearIngameEvent() { bIsSetEvent = false; }

    /// The player can pay everything that the last fill showed.
    bool m_bEnoughPrice = false;

private:
    void ShowAmounts(const List<PriceData>& prices);
    void ShowIcons(const List<PriceData>& prices);

    List<Handle<Label>> m_arTxtPriceAmount;
    List<Handle<Image>> m_arImgPriceIcon;
    EInGameEventType eIngameEventType{};
    bool bIsSetEvent = false;
    /// Each amount's outline as the template has it, by slot. It shows only on an event price.
    Dictionary<int, float> m_outlines;
};

} // namespace orvex
