#include "features/shop/StorePrice.h"

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "tables/records/shops/ShopBMData.h"

namespace orvex {

void StorePrice::Show(Label& label, const ShopBMData& product)
{
    label.text(PlinthManager::Instance()->GetProductInfo(product.m_iId).GetPriceString());
}

void StorePrice::Unfollow(const Component* page)
{
    PlinthManager::onProductsListed.RemoveAll(page);
}

} // namespace orvex
