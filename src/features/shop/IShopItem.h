#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// The common base of the rows of the special and paid shops, so that one list may hold rows of different kinds.
class IShopItem : public Component {
public:
    static void Describe(Type<IShopItem>& type);
};

} // namespace orvex
