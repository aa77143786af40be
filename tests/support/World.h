#pragma once

#include "platform/input/Input.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/List.h"

#include <functional>
#include <string>

namespace orvex {

struct Recording;

/// The engine without a display, for one test: a fixed random seed, clocks that move only with the frames that the
/// test runs, and a data folder of its own. An error caught at the boundary fails the test, with its stack, unless the
/// test expects it.
class World {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Where the wall clock starts: Wednesday, 13 January 2027, 10:00 UTC.
    static DateTime StartTime();
    /// An empty folder that is removed with the world. The game's data folder lies inside it.
    const std::string& folder() const { return m_folder; }

    /// Runs one frame, and moves the wall clock by as much.
    void Step(float seconds = FrameSeconds);
    void RunFrames(int count);
    void RunSeconds(float seconds, float frameSeconds = FrameSeconds);
    /// Runs frames until `condition` holds, holding the clock while background work is outstanding. False when it
    /// did not within `limitSeconds` of the driven clock.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 60);

    /// Runs `action`, and returns the errors caught meanwhile as "context: message" instead of failing the test.
    List<std::string> CaptureErrors(const std::function<void()>& action);

    /// As if the work of the frame under way had taken an hour so far, or, between frames, the work before the next
    /// one: what reads the real time meanwhile is an hour ahead, the frames' clocks are not. The next frame ends it.
    /// `Engine::Post(&World::Stall)` stalls inside the next frame.
    static void Stall();

    /// Hands an input to the game for the next frame, as the driver does.
    void Push(InputEvent input);

    /// Called before each frame, for what must keep pace with the clock.
    std::function<void()> beforeFrame;
    /// When set, each frame and the inputs pushed before it are written down there.
    Recording* recording = nullptr;

private:
    void OnError(const ErrorReport& report);

    std::string m_folder;
    ErrorHandler m_formerHandler;
    int m_unexpectedErrors = 0;
};

} // namespace orvex
