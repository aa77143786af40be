#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Object.h"

namespace orvex {

/// A value that holds until a moment on the server's clock: a bonus, a buff or a sale.
class GameEvent : public Object {
public:
    GameEvent(float fNewValue, DateTime dateNewEnd) : fValue(fNewValue), dateEnd(dateNewEnd) {}

    /// Both ends count as on.
    bool isEventOn() const;
    /// Negative once the end has passed.
    TimeSpan remainTime() const;
    void SetEvent(float fNewValue, DateTime dateNewEnd);

    float fValue;
    DateTime dateStart;
    DateTime dateEnd;
};

class EventSale final : public GameEvent {
public:
    EventSale(int iItemID, float fNewValue, DateTime dateNewEnd)
        : GameEvent(fNewValue, dateNewEnd), salesItemID(iItemID)
    {}

    int salesItemID;
};

} // namespace orvex
