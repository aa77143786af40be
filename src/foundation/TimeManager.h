#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Dictionary.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// A wall clock that runs on while the game is paused, and stopwatches that leave the pauses out.
class TimeManager final : public SingletonComponent<TimeManager> {
public:
    static void Describe(Type<TimeManager>& type);

    /// The local time now, in milliseconds since the year 1.
    static uint64_t GetSystemTick();
    /// `GetSystemTick` as of this frame.
    uint64_t Ticks() const { return currentTick; }
    /// Seconds between the last two frames. Negative when the wall clock was set back.
    float DeltaTime() const { return float(diffTick) / 1000; }
    /// Seconds since this clock was made.
    float Time() const;

    // An empty name means the one unnamed stopwatch.

    void Begin(std::string_view szName = {});
    void Stop(std::string_view szName = {});
    /// The whole seconds from `Begin` to `Stop`, less those spent paused. A named stopwatch gives them once, then 0.
    int ElapsedTime(std::string_view szName = {});
    /// Restarts the unnamed stopwatch, and forgets the named one.
    void Reset(std::string_view szName = {});

    void OnPauseGame();
    void OnResumeGame();

private:
    /// A moment of real time, with the length of all pauses up to it.
    struct Mark {
        double time = 0;
        double paused = 0;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    Mark Now() const;
    int SecondsPlayedSince(Mark start) const;

    DateTime currentBegin = DateTime::Now();
    uint64_t currentTick = GetSystemTick();
    int64_t diffTick = 0;

    std::optional<double> fGamePauseStartTime;
    /// All the pauses that have ended.
    double fGamePauseElapsedTime = 0;

    Mark startTime;
    int elapsedTime = 0;
    Dictionary<std::string, Mark> dicStartTime;
    Dictionary<std::string, int> dicElapsedTime;
};

} // namespace orvex
