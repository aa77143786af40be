#pragma once

#include "platform/runtime/Error.h"

#include <gmock/gmock.h>

namespace orvex {

/// Matches a function that raises an error whose message holds `part`.
inline auto Raises(const std::string& part)
{
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

} // namespace orvex
