#pragma once

#include "platform/runtime/Callback.h"

namespace orvex {

class Component;
class Label;
class ShopBMData;

/// The price of a product sold for real money, as a page, row or popup shows it: the store's localised price. The
/// store's product list may arrive after the price is shown, so whatever shows it follows the store and shows it again
/// when the list does.
class StorePrice {
public:
    /// Shows the store's price of `product` in `label`; empty while the store holds no price for it.
    static void Show(Label& label, const ShopBMData& product);

    /// Has `show` run each time the store lists its products anew: added in its owner's OnEnable, and removed with
    /// `Unfollow` in its OnDisable.
    static void Follow(const Callback<>& show);
    static void Unfollow(const Component* owner);
};

} // namespace orvex
