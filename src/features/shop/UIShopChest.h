#pragma once

#include "features/shop/UIShopTabBase.h"

namespace orvex {

/// The tab of the chests, which has no refresh to count down.
class UIShopChest final : public UIShopTabBase {
public:
    static void Describe(Type<UIShopChest>& type);

protected:
    void OnUpdate() override {}
};

} // namespace orvex
