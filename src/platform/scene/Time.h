#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. All but the real time are constant within a frame. Main thread only.
namespace orvex::Time {

/// Game time: it follows the time scale, and starts well above 0 so that 0 can mean "unset".
float time();
/// The game time that this frame covers; inside a fixed step, the step's length.
float deltaTime();

float unscaledTime();
float unscaledDeltaTime();

/// The unscaled time in full precision, for stopwatches over a long session: the real time as the frame began.
double preciseUnscaledTime();

/// Time since start-up, which also moves on within a frame unless a test drives the clock. For measuring the machine,
/// such as a download's speed: what decides a battle or a screen reads the clocks above, which stand still within a
/// frame, so that a game played again frame by frame goes as it went.
float realTime();

/// At 0 the fixed steps stop; updates and routines go on.
float timeScale();
void timeScale(float scale);

float fixedDeltaTime();
void fixedDeltaTime(float seconds);

int64_t frameCount();

} // namespace orvex::Time
