#include "platform/ui/Mask.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(Mask, Component) {}

} // namespace orvex
