/*
 * Sets up the engine's shared state for one test and gives it back afterwards. Step is the way
 * every driven frame goes: the hook, the wall clock, the recording, then the engine; the Run
 * methods only decide how often to call it. Errors reach OnError, which fails the test, unless
 * CaptureErrors has put its own handler in front.
 */
#include "support/World.h"

#include "platform/io/BackgroundWork.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameClock.h"
#include "support/Recording.h"
#include "support/StackTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace orvex {

namespace {

/// An error in an update comes back every frame; the first few say it all.
constexpr int MostErrorsShown = 3;

std::string MakeTemporaryFolder()
{
    // mkdtemp overwrites the six X's in place, so the string itself ends up holding the folder's
    // real name.
    std::string path = std::filesystem::temp_directory_path() / "orvex-test-XXXXXX";
    if (!mkdtemp(path.data()))
        Fail("Cannot create " + path);
    return path;
}

} // namespace

World::World(uint64_t seed) : m_folder(MakeTemporaryFolder())
{
    m_formerHandler = SetErrorHandler([this](const ErrorReport& report) { OnError(report); });
    Random::Seed(seed);
    WallClock::Set(StartTime());
    Folders::data(m_folder + "/data");
    Preferences::Reload();
}

World::~World()
{
    // Shutdown and the remaining background work can still report errors or use files, so the
    // handler and the folder are given up only after both.
    Engine::Shutdown();
    BackgroundWork::WaitUntilIdle();
    WallClock::Reset();
    SetErrorHandler(m_formerHandler);
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

DateTime World::StartTime()
{
    return {2027, 1, 13, 10};
}

void World::Step(float seconds)
{
    if (beforeFrame)
        beforeFrame();
    WallClock::Advance(TimeSpan(std::llround(static_cast<double>(seconds) * TimeSpan::TicksPerSecond)));
    if (recording)
        recording->AddFrame(seconds);
    Engine::RunFrame(seconds);
}

void World::Stall()
{
    frameClock.frameStart = std::chrono::steady_clock::now() - std::chrono::hours(1);
}

void World::Push(InputEvent input)
{
    // The recording comes first because the event is moved away below.
    if (recording)
        recording->Push(input);
    Input::Push(std::move(input));
}

void World::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Step();
}

void World::RunSeconds(float seconds, float frameSeconds)
{
    // Rounding keeps float error from costing a frame: one second at 1/60 gives 60 frames. Less
    // than half a frame gives none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        Step(frameSeconds);
}

bool World::RunUntil(const std::function<bool()>& condition, float limitSeconds)
{
    for (long frames = std::lround(limitSeconds / FrameSeconds); frames > 0 && !condition(); --frames) {
        BackgroundWork::WaitUntilIdle();
        Step();
    }
    // Asked once more, since the last frame may have fulfilled it. The condition must bear
    // repeated calls.
    return condition();
}

List<std::string> World::CaptureErrors(const std::function<void()>& action)
{
    List<std::string> errors;
    const ErrorHandler former =
        SetErrorHandler([&](const ErrorReport& report) { errors.Add(report.context + ": " + report.message); });
    // A shared pointer runs its deleter even for null, so the former handler returns also when the
    // action throws.
    const std::shared_ptr<void> restore(nullptr, [&](void*) { SetErrorHandler(former); });
    action();
    return errors;
}

void World::OnError(const ErrorReport& report)
{
    if (++m_unexpectedErrors <= MostErrorsShown)
        ADD_FAILURE() << "Error in " << report.context << ": " << report.message << "\n" << DescribeTrace(report.trace);
}

} // namespace orvex
