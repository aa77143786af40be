/*
 * Tests when routines start, resume and end, read from the order of the notes they leave in the
 * log. The fixture runs one frame and drops its log, so each test begins with a probe that has had
 * its start hook. NoteAfter starts a routine that waits for one thing and then writes one note,
 * and Step returns what a further frame has logged.
 */
#include "Probe.h"
#include "platform/scene/Engine.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Time.h"
#include "support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

/// A local whose destructor shows in the log.
struct Farewell {
    ~Farewell() { probe->Note("unwound"); }
    Probe* probe;
};

// The arguments are taken by value, because the suspended routine outlives the call that made it
// and must hold them itself.
template <class Awaited>
Routine CoNoteAfter(Handle<Probe> probe, Awaited awaited, std::string what)
{
    co_await awaited;
    probe->Note(what);
}

class Routines : public testing::Test {
protected:
    Routines()
    {
        world.Step();
        Probe::TakeLog();
    }

    /// The log of one more frame.
    std::string Step(float seconds = World::FrameSeconds)
    {
        world.Step(seconds);
        return Probe::TakeLog();
    }

    template <class Awaited>
    RoutineHandle NoteAfter(Awaited awaited, std::string what)
    {
        return probe->StartRoutine(CoNoteAfter(probe, std::move(awaited), std::move(what)));
    }

    World world;
    // Stands after the world, since members are made in this order and destroyed in reverse: the
    // probe needs a world to be made in.
    Handle<Probe> probe = Probe::Make("a");
};

TEST_F(Routines, TheFirstStepRunsInsideTheStartUnlessTheNodeIsHidden)
{
    // The condition already holds, so the routine ends within its start and the handle that comes
    // back is empty.
    EXPECT_FALSE(NoteAfter(Until([] { return true; }), "at once"));
    EXPECT_EQ(Probe::TakeLog(), "a.at once");

    probe->SetActive(false);
    EXPECT_FALSE(NoteAfter(Until([] { return true; }), "never"));
    EXPECT_EQ(Step(), "a.disable");
}

TEST_F(Routines, EachWaitFollowsItsOwnClock)
{
    bool isReady = false;
    NoteAfter(Seconds(0.25f), "game");
    NoteAfter(RealSeconds(0.25f), "real");
    NoteAfter(EndOfFrame(), "end");
    NoteAfter(NextFrame(), "next");
    NoteAfter(NextFixedStep(), "fixed");
    NoteAfter(Until([&] { return isReady; }), "ready");

    Time::timeScale(0);
    // With game time stopped only the waits for the next frame and for the end of the frame are
    // over.
    EXPECT_EQ(Step(0.125f), "a.next a.end");
    EXPECT_EQ(Step(0.125f), "a.real");
    Time::timeScale(2);
    isReady = true;
    // At double speed this frame brings 0.25 s of game time, the whole of the first wait, as the
    // two frames before brought none.
    EXPECT_EQ(Step(0.125f), "a.fixed a.game a.ready");
}

/// A wait on the unscaled clock begun in a frame whose work has taken an hour lasts its time, as one begun in any
/// other.
TEST_F(Routines, AnUnscaledWaitCountsTheFramesNotTheWorkInsideOne)
{
    Engine::Post({Forever, [this] {
                      // Sets the frame's start an hour back, as if its work had taken that long.
                      // The hour must not count: the wait still needs two further frames of 0.125
                      // s.
                      frameClock.frameStart = std::chrono::steady_clock::now() - std::chrono::hours(1);
                      NoteAfter(RealSeconds(0.25f), "real");
                  }});
    EXPECT_EQ(Step(0.125f), "");
    EXPECT_EQ(Step(0.125f), "");
    EXPECT_EQ(Step(0.125f), "a.real");
}

TEST_F(Routines, TwoEndsOfFrameAreTwoFrames)
{
    // The probe is a parameter, not a capture: captures live in the lambda object, which is gone
    // by the time the routine resumes.
    probe->StartRoutine([](Handle<Probe> probe) -> Routine {
        co_await CoNoteAfter(probe, EndOfFrame(), "one");
        co_await CoNoteAfter(probe, EndOfFrame(), "two");
    }(probe));
    EXPECT_EQ(Step(), "a.one");
    EXPECT_EQ(Step(), "a.two");
}

TEST_F(Routines, WaitersResumeInTheFrameInWhichTheirChildEnds)
{
    // The outer routine is the older one, so its turn in the frame has passed when its child ends.
    const RoutineHandle outer = probe->StartRoutine([](Handle<Probe> probe) -> Routine {
        co_await probe->StartRoutine(CoNoteAfter(probe, NextFrame(), "child"));
        probe->Note("outer");
    }(probe));
    NoteAfter(outer, "first");
    NoteAfter(outer, "second");
    EXPECT_EQ(Step(), "a.child a.outer a.first a.second");

    EXPECT_TRUE(outer && !outer.isRunning());
    // Waiting for a routine that has already ended does not suspend, so the note comes within the
    // start.
    NoteAfter(outer, "late comer");
    EXPECT_EQ(Probe::TakeLog(), "a.late comer");

    const RoutineHandle endless = NoteAfter(Seconds(1000), "never");
    NoteAfter(endless, "released");
    // Stopping a routine also frees whoever waits for it, though its own note is never written.
    endless.Stop();
    EXPECT_EQ(Step(), "a.released");
}

TEST_F(Routines, OneThatEndsItsOwnNodeRunsToItsNextWaitAndUnwinds)
{
    const struct {
        void (*end)(Probe&);
        const char* log;
    } cases[] = {
        {[](Probe& p) { p.StopAllRoutines(); }, "b.after b.unwound"},
        {[](Probe& p) { p.SetActive(false); }, "b.disable b.after b.unwound"},
        {[](Probe& p) { DestroyImmediate(p.node()); }, "b.disable b.destroy b.after b.unwound"},
    };
    for (const auto& [end, log] : cases) {
        const auto victim = Probe::Make("b");
        Step();
        // Takes a plain pointer because a handle would be empty once the node is destroyed, and
        // the steps after that still write to the log.
        victim->StartRoutine([](Probe* self, void (*end)(Probe&)) -> Routine {
            const Farewell farewell{self};
            co_await NextFrame();
            end(*self);
            self->Note("after");
            co_await NextFrame();
            self->Note("never");
        }(victim.get(), end));
        EXPECT_EQ(Step(), log);
        EXPECT_EQ(Step(), "");
    }
}

TEST_F(Routines, DisablingTheComponentDoesNotStopThem)
{
    NoteAfter(NextFrame(), "still running");
    // Only the component is switched off here; hiding its node would end the routine, as the test
    // above shows.
    probe->enabled(false);
    EXPECT_EQ(Step(), "a.disable a.still running");
}

TEST_F(Routines, AnErrorInANestedOneEndsTheWholeRoutineAndNoOther)
{
    const RoutineHandle failing = probe->StartRoutine([](Handle<Probe> probe) -> Routine {
        const Farewell farewell{probe.get()};
        // The empty handle does no harm until the wait is over and the note is due. The error then
        // passes through the outer routine, which unwinds without reaching its own note, and the
        // waiter is released all the same.
        co_await CoNoteAfter(nullptr, NextFrame(), "never");
        probe->Note("never");
    }(probe));
    NoteAfter(failing, "waiter");

    EXPECT_THAT(world.CaptureErrors([&] { world.Step(); }),
                testing::ElementsAre("Probe on a, routine: Use of an empty Handle"));
    EXPECT_EQ(Probe::TakeLog(), "a.unwound a.waiter");
}

} // namespace
} // namespace orvex
