/*
 * Pins down when an observable value calls its observers and when it lets go of them. A Watcher
 * writes down the previous and the present value at each call, so the order and number of its
 * entries show which registrations ran. The last test covers the conversions of the wrapped number
 * types.
 */
#include "foundation/Observable.h"

#include "support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;

// Its entries read "previous>present", both taken from the target at the time of the call.
struct Watcher : Object {
    void Note(const ObInt& target) { seen.push_back(Format("{0}>{1}", target.PreValue(), target)); }

    std::vector<std::string> seen;
};

TEST(Observable, TellsOnlyOfRealChangesOncePerRegistration)
{
    ObInt gold(5);
    Watcher watcher;
    gold.AddObserver({&watcher, &Watcher::Note}, true);
    gold.AddObserver({&watcher, &Watcher::Note});
    gold.Value(5);
    ++gold;
    gold.DelObserver({&watcher, &Watcher::Note});
    gold.Value(9);
    // The immediate call gives 0>5 and writing 5 again gives nothing. Two registrations of one
    // observer both hear 5>6, and a single removal leaves one to hear 6>9.
    EXPECT_THAT(watcher.seen, ElementsAre("0>5", "5>6", "5>6", "6>9"));
}

TEST(Observable, APassSurvivesWritesAndRemovalsByItsObservers)
{
    ObInt level;
    Watcher watcher;
    const auto cap = [&](ObInt& target) {
        target.Value(Math::Min(target.Value(), 60));
        target.DelObserver({&watcher, &Watcher::Note});
    };
    level.AddObserver({Forever, cap});
    level.AddObserver({&watcher, &Watcher::Note});
    level.Value(70);
    level.Value(1);
    // Writing 70 makes the cap write 60, which starts a second pass inside the first. Each pass
    // goes on with the observers it began with, so the watcher is called twice although it has
    // been removed, and both calls see the newest pair. The write of 1 no longer reaches it.
    EXPECT_THAT(watcher.seen, ElementsAre("70>60", "70>60"));
}

TEST(Observable, DropsAFailingObserverAndGoesOn)
{
    World world;
    ObInt value;
    Watcher watcher;
    const auto errors = world.CaptureErrors([&] {
        value.AddObserver([] { Fail("at once"); }, true);
        value.AddObserver([] { Fail("later"); });
        value.AddObserver({&watcher, &Watcher::Note});
        value.Value(1);
        value.Value(2);
    });
    // One error comes from the immediate call and one from the first change; the second change
    // adds none, as both observers are gone by then.
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_THAT(watcher.seen, ElementsAre("0>1", "1>2"));
}

/// A window shown again under another adds its observer once; where the call that it asks for at once fails, the
/// observer goes, as it would not have been added on a first show: it was kept and called at every change after.
TEST(Observable, AddedOnceIsCalledAtOnceEachTimeAndDroppedWhereThatFails)
{
    struct Refusing : Watcher {
        void NoteUnlessRefusing(const ObInt& target)
        {
            // Noted before failing, so the refused call also appears in the list.
            Note(target);
            if (refusing)
                Fail("refused");
        }
        bool refusing = false;
    };
    World world;
    ObInt value;
    Refusing watcher;
    const ObInt::EventChanged observer{&watcher, &Refusing::NoteUnlessRefusing};
    const auto errors = world.CaptureErrors([&] {
        value.AddObserverOnce(observer, true);
        value.AddObserverOnce(observer, true);
        value.Value(1);
        watcher.refusing = true;
        value.AddObserverOnce(observer, true);
        watcher.refusing = false;
        value.Value(2);
    });
    EXPECT_EQ(errors.Count(), 1);
    // Two immediate calls give 0>0, the single registration gives one 0>1, and the refused call
    // gives the other. The write of 2 finds no observer.
    EXPECT_THAT(watcher.seen, ElementsAre("0>0", "0>0", "0>1", "0>1"));
}

TEST(Observable, WrapsAndConverts)
{
    ObEncByte count(255);
    EXPECT_EQ((++count).Value(), 0);
    // Going to int drops the fraction towards zero, and a value too large stops at the limit,
    // whereas the byte starts again from 0.
    EXPECT_EQ(int(ObEncFloat(-2.9f)), -2);
    EXPECT_EQ(int(ObDouble(1e20)), INT32_MAX);
    EXPECT_EQ(ObDecimal(1.5L).ToString("F2"), "1.50");
}

} // namespace
} // namespace orvex
