#pragma once

#include "platform/runtime/Callback.h"

/// The delayed and repeating calls of all components. A timer ends with its callback's owner.
namespace orvex::Timers {

/// An interval of 0 or less calls once.
void Add(Callback<> call, float delay, float interval);

// An empty id stands for any method.
bool Has(Lifeline owner, MethodId method);
void Cancel(Lifeline owner, MethodId method);

/// Makes the calls that are due. A repeating timer runs at most once a frame.
void RunDue();

} // namespace orvex::Timers
