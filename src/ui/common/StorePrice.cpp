#include "ui/common/StorePrice.h"

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "startup/PlinthManager.h"
#include "tables/records/shops/ShopBMData.h"

namespace orvex {

void StorePrice::Show(Label& label, const ShopBMData& product)
{
    // Without the store's manager nothing is listed yet, and asking must not make one.
    const auto store = PlinthManager::IsInstantiated() ? PlinthManager::Instance() : nullptr;
    label.text(store ? store->GetProductInfo(product.m_iId).GetPriceString() : "");
}

void StorePrice::Follow(const Callback<>& show)
{
    PlinthManager::onProductsListed.Add(show);
}

void StorePrice::Unfollow(const Component* owner)
{
    PlinthManager::onProductsListed.RemoveAll(owner);
}

} // namespace orvex
