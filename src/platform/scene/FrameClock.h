#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace orvex {

/// The state behind `Time`, which only the frame loop moves. It adds up in doubles, so long runs lose nothing.
struct FrameClock {
    static constexpr double StartTime = 30;
    /// After a stall the game goes on from where it was instead of leaping ahead.
    static constexpr float LongestFrame = 1.0f / 3;

    void BeginFrame(float seconds);
    /// Takes one fixed step off the time that has built up; false when too little has.
    bool TakeFixedStep();
    double realTime() const;

    double time = StartTime;
    double unscaledTime = StartTime;
    double fixedBacklog = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    int64_t frameCount = 0;
    bool isInFixedStep = false;
    /// When the present frame began; absent while a test drives the clock.
    std::optional<std::chrono::steady_clock::time_point> frameStart;
};

extern FrameClock frameClock;

} // namespace orvex
