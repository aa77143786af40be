#pragma once

#include "platform/runtime/Error.h"

namespace orvex {

/// The bytes given to a parser are malformed, or decode to a message that lacks a required field.
class InvalidMessageError : public Error {
public:
    using Error::Error;
};

/// `Build` was called while a required field was absent.
class UninitializedMessageError : public Error {
public:
    using Error::Error;
};

} // namespace orvex
