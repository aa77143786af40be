#pragma once

#include "platform/runtime/Scalar.h"

namespace orvex {

/// Watches the clock that gives the player a robot summon back.
class SummonRecharge {
public:
    enum class EChange { NONE, NEW_SECOND, RECHARGED, FULL };

    /// The item that gives the player a summon back at once.
    static constexpr int ItemId = 20000;
    /// Where the player holds the item, asks whether to use one, and uses it on yes.
    static void AskToUseItem();

    void Arm() { m_seconds = 0; }
    /// The whole seconds left at the last change.
    int seconds() const { return m_seconds.value_or(0); }
    /// Raises the player's counter when the clock has run out, and holds the clock while the counter is full.
    EChange Update();

private:
    /// Empty while it does not watch.
    std::optional<int> m_seconds;
};

} // namespace orvex
