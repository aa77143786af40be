/*
 * Registers the chest tab's type, whose list handling comes from UIShopTabBase.
 */
#include "features/shop/UIShopChest.h"

namespace orvex {

REFLECT(UIShopChest, UIShopTabBase) {}

} // namespace orvex
