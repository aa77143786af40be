#pragma once

#include "protocol/common/ResultCode.h"

#include <exception>

namespace orvex::server {

/// Ends a request with a result code. Whatever the request had changed is forgotten.
struct Refusal : std::exception {
    explicit Refusal(EResultCode code) : code(code) {}
    const char* what() const noexcept override { return "The server refused"; }

    EResultCode code;
};

[[noreturn]] inline void Refuse(EResultCode code)
{
    throw Refusal(code);
}

inline void Require(bool condition, EResultCode otherwise)
{
    if (!condition)
        Refuse(otherwise);
}

} // namespace orvex::server
