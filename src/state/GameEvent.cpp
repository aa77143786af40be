/*
 * Measures an event against the server's clock; SetEvent leaves dateStart alone, which by default
 * lies before any real time.
 */
#include "state/GameEvent.h"

#include "foundation/ServerClock.h"

namespace orvex {

bool GameEvent::isEventOn() const
{
    return dateStart <= ServerClock::currentServerTime && ServerClock::currentServerTime <= dateEnd;
}

TimeSpan GameEvent::remainTime() const
{
    return dateEnd - ServerClock::currentServerTime;
}

void GameEvent::SetEvent(float fNewValue, DateTime dateNewEnd)
{
    fValue = fNewValue;
    dateEnd = dateNewEnd;
}

} // namespace orvex
