#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Nothing below this node is drawn or hit outside its rectangle.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type);
};

} // namespace orvex
