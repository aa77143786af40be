#pragma once

#include "startup/PlinthManager.h"

namespace orvex {

class Component;
class Label;
class ShopBMData;

/// The price on a package page's buy button: the store's localised price of the page's product. The store's product
/// list may arrive after the page is built, so a page that follows the store shows its price again when it does.
class StorePrice {
public:
    /// Shows the store's price of `product` in `label`; empty while the store holds no price for it.
    static void Show(Label& label, const ShopBMData& product);

    /// Has `page` run `show` each time the store lists its products anew: added in OnEnable, and removed with
    /// `Unfollow` in OnDisable.
    template <class Page>
    static void Follow(Page* page, void (Page::*show)())
    {
        PlinthManager::onProductsListed.Add(page, show);
    }
    static void Unfollow(const Component* page);
};

} // namespace orvex
