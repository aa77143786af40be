#include "protocol/runtime/MessageSchema.h"

#include <algorithm>

namespace orvex {

const EnumSchema::Member* EnumSchema::Find(int32_t number) const
{
    // Most enumerations count up from their first member without a gap.
    const uint32_t position = static_cast<uint32_t>(number) - static_cast<uint32_t>(members.front().number);
    if (position < members.size() && members[position].number == number)
        return &members[position];

    const auto found = std::ranges::lower_bound(members, number, {}, &Member::number);
    return found != members.end() && found->number == number ? &*found : nullptr;
}

} // namespace orvex
