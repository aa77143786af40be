#pragma once

#include "platform/runtime/Reflect.h"
#include "tables/records/Vocabulary.h"

#include <string>

namespace orvex {

/// An amount of one currency.
struct PriceData {
    static void Describe(Type<PriceData>& type);

    using PRICE_TYPE = orvex::PRICE_TYPE;

    /// Whether the player can pay it. A currency that the client does not count is left to the server, and passes.
    bool IsEnoughCondition() const;
    /// As in "Gold 1,200".
    std::string ToString() const;

    bool operator==(const PriceData&) const = default;

    PRICE_TYPE m_ePriceType{};
    int m_iAmount = 0;
};

} // namespace orvex
