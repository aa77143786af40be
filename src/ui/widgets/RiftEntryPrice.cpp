/*
 * Reads a hero's free-entry state and writes it to widgets that the caller passes in, keeping
 * nothing itself. Show sets the price either way, while UpdateCountdown only ever hides it, so a
 * later paid entry needs Show again.
 */
#include "ui/widgets/RiftEntryPrice.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/ui/Label.h"
#include "state/character/Character.h"
#include "tables/records/rewards/PriceListData.h"
#include "ui/widgets/UIPriceListData.h"

namespace orvex {

int RiftEntryPrice::Show(const Ref<Character>& hero, const Handle<UIPriceListData>& price)
{
    // Zero means a free entry as well as a missing hero or widget; the caller can't tell which.
    if (!hero || !price)
        return 0;

    const bool isFree = hero->IsAvailableFreeRiftEnter();
    SetActiveEx(price, !isFree);
    if (isFree)
        return 0;
    price->InitPriceList(VornDefines::PRICE_LIST_ID_RIFT_PENERGY_PRICE, hero->PaidRiftEnterCount());
    return PriceListData::GetRiftPEnergyCost(hero).m_iAmount;
}

void RiftEntryPrice::UpdateCountdown(const Ref<Character>& hero, const Handle<UIPriceListData>& price,
                                     const Handle<Label>& countdown)
{
    if (!hero || !price || !countdown)
        return;

    const int seconds = hero->FreeRiftEnterRemainTime();
    // At exactly 0 seconds the label goes, and so does the price.
    countdown->SetActive(seconds > 0);
    if (seconds > 0)
        countdown->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
    else
        Hide(price);
}

void RiftEntryPrice::Hide(const Handle<UIPriceListData>& price)
{
    SetActiveEx(price, false);
}

} // namespace orvex
