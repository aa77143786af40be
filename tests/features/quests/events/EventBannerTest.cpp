/*
 * Checks the lobby's banner carousel, from the arithmetic of its move and the dates of a banner to
 * swipes, dots and taps, and then the series popup with its mark for the day. Which banners the
 * carousel holds depends on the server's date when it is built, so the date is set before the hub
 * is spawned. Moves and rests run on the world's time, so each check first runs the world just
 * short of or just past the moment it is about.
 */
#include "features/quests/events/UIEventBanner.h"
#include "features/quests/events/UIEventBannerItem.h"
#include "features/quests/events/UIPopupSeriesBanner.h"
#include "foundation/ServerClock.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/Time.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "support/WindowTest.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

void SetServerDate(DateTime date)
{
    OrvexRPGNetwork::SetServerTime(OrvexRPGNetwork::DateTimeToServerTime(date));
}

/// The carousel where the lobby carries it, in the weeks when the game's two banners run.
class Carousel : public WindowTest {
protected:
    // Puts the lobby scene's static state back before each test, so that none inherits what
    // another left there.
    Carousel() { UILobbyScene::RestoreDefaults(); }

    // The default date lies in the weeks when both banners run; the date must be set before the
    // spawn, as the carousel chooses its banners by it.
    void Start(DateTime date = {2018, 2, 1, 12})
    {
        SetServerDate(date);
        hub = Spawn("010_Bundles/UI/Lobby/Hub");
        StandTheScreensUnderTheTopBar(*windows, *hub);
        carousel = hub->GetComponentInChildren<UIEventBanner>();
        world.RunFrames(3);
    }

    float StripX() const { return carousel->node()->FindDescendant("Strip")->localPosition().x; }
    bool DefaultShown() const { return carousel->node()->FindDescendant("Default")->activeSelf(); }

    /// A swipe across the strip, in screen pixels to the right.
    void Swipe(float pixels)
    {
        // The second that follows is longer than the half-second move, so the strip is at rest
        // when read, and far shorter than the twelve-second rest, so it does not move on by
        // itself.
        player.Drag(carousel, {pixels, 0}, 0.25f);
        world.RunSeconds(1, 0.05f);
    }

    Handle<Node> hub;
    Handle<UIEventBanner> carousel;
};

TEST(BannerMove, StepsInWholeUnitsAndEndsOnTheDot)
{
    const float now = Time::time();
    struct Case {
        float from, to, elapsed, duration, expected;
    };
    // Flooring works the same in both directions: 0.0078125 of 0.5 seconds is 1/64, and 1080 / 64
    // = 16.875, so the way back stands at -1063.125 and gives -1064. Past the duration the
    // position stays at the target, and a duration of 0 gives the target at once.
    const Case cases[] = {
        {0, -1080, 0, 0.5f, 0},
        {0, -1080, 0.125f, 0.5f, -270},
        {0, -1080, 0.25f, 0.5f, -540},
        {0, -1080, 0.0078125f, 0.5f, -17}, // -16.875, floored toward minus infinity
        {-1080, 0, 0.0078125f, 0.5f, -1064},
        {0, -1080, 0.5f, 0.5f, -1080},
        {0, -1080, 0.75f, 0.5f, -1080},
        {5, 5, 0.25f, 0.5f, 5},
        {0, -1080, 0.25f, 0, -1080},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIEventBanner::LerpPosition(c.from, c.to, now - c.elapsed, c.duration), c.expected)
            << c.from << " to " << c.to << " after " << c.elapsed;
}

TEST(BannerDates, ShowFromTheFirstDayToTheStartOfTheLastAndNeverWithADateThatDoesNotParse)
{
    const EventBannerInfo banner(1, "a.png", "", "2018-01-25", "2018-03-13");
    // The month has one digit where the format wants two, so the date does not parse and the
    // banner stays hidden, even on days within its range.
    const EventBannerInfo broken(1, "a.png", "", "2018-1-25", "2018-03-13");
    struct Case {
        DateTime now;
        bool shown;
    };
    // Both ends are midnights and both count as shown: the first second of 13 March is in, the
    // next one is out.
    for (const Case& c : {Case{{2018, 1, 24, 23, 59, 59}, false}, Case{{2018, 1, 25}, true}, Case{{2018, 3, 13}, true},
                          Case{{2018, 3, 13, 0, 0, 1}, false}}) {
        SetServerDate(c.now);
        EXPECT_EQ(banner.CheckShowDate(), c.shown) << c.now.ToString();
        EXPECT_FALSE(broken.CheckShowDate());
    }
}

TEST_F(Carousel, OutsideTheBannersDatesShowsOnlyTheDefaultPicture)
{
    Start({2027, 1, 13, 10});
    player.Screenshot("events/carousel-default");
    EXPECT_TRUE(DefaultShown());
    EXPECT_EQ(carousel->bannerCount(), 0);
    EXPECT_EQ(carousel->node()->FindDescendant("Dots")->childCount(), 1) << "the dot template alone";
}

TEST_F(Carousel, RestsTwelveSecondsMovesInHalfASecondAndJumpsBackToTheFirstWithoutAMove)
{
    Start();
    player.Screenshot("events/carousel");
    ASSERT_EQ(carousel->bannerCount(), 2);
    EXPECT_FALSE(DefaultShown());
    world.RunSeconds(11.9f, 0.1f);
    EXPECT_EQ(StripX(), 0);
    // 11.9 + 0.2 = 12.1 seconds takes the carousel past its rest and into the move; another half
    // second sees the move to its end.
    world.RunSeconds(0.2f, 0.1f);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(StripX(), -1080);
    EXPECT_EQ(carousel->currentBanner(), 1);

    world.RunSeconds(12.1f, 0.1f);
    EXPECT_EQ(StripX(), 0) << "at once";
    EXPECT_EQ(carousel->currentBanner(), 0);
}

// The swipes build on each other, each starting from the banner the last one left. 25 pixels are
// too few and 31 enough; -200 at the last banner and 60 at the first change nothing.
TEST_F(Carousel, ASwipeMovesOneBannerOnlyPastItsThresholdAndTheStripHoldsAtItsEdges)
{
    Start();
    struct Case {
        float pixels;
        int banner;
    };
    // Units and pixels are taken one to one; the strip is drawn at a third.
    for (const Case c : {Case{-25, 0}, Case{-31, 1}, Case{-200, 1}, Case{40, 0}, Case{60, 0}}) {
        Swipe(c.pixels);
        EXPECT_EQ(carousel->currentBanner(), c.banner) << c.pixels;
        EXPECT_EQ(StripX(), c.banner * UIEventBanner::BANNER_OFFSET) << c.pixels;
    }
}

TEST_F(Carousel, ADotTapMovesToItsBannerWithoutStoppingTheRest)
{
    Start();
    world.RunSeconds(6, 0.1f);
    carousel->OnClickIndicator(1);
    world.RunSeconds(0.6f, 0.05f);
    EXPECT_EQ(StripX(), -1080);
    // With two banners the last index is 1, so 7 comes down to 1, where the strip already stands.
    carousel->OnClickIndicator(7);
    EXPECT_EQ(carousel->currentBanner(), 1) << "clamped";
}

TEST_F(Carousel, ATapOnABannerThatHasEndedRebuildsTheCarousel)
{
    Start();
    // One day past the end, while the banners built earlier are still on the strip; the tap makes
    // the carousel check the date again, and none is left.
    SetServerDate({2018, 3, 14});
    player.Tap(carousel);
    world.RunFrames(2);
    EXPECT_EQ(carousel->bannerCount(), 0);
    EXPECT_TRUE(DefaultShown());
}

TEST_F(Carousel, TheSeriesBannerStoresItsNotTodayMarkOnlyWhenItsToggleIsOn)
{
    SetServerDate(World::StartTime());
    UserManager::UserSeriesNo().Value(32);
    for (const bool on : {false, true}) {
        // Cleared before each round, so that the mark read after closing comes from this round's
        // toggle alone.
        UserManager::NotShowToday_SeriesPack(false);
        const auto popup = Open<UIPopupSeriesBanner>("SERIES_PACKAGE_BANNER_NAME");
        popup->InitPopup();
        world.RunFrames(2);
        if (on)
            player.Tap(ByText("Not again today"));
        world.RunFrames(1);
        EXPECT_EQ(popup->GetComponentInChildren<Toggle>()->isOn(), on);
        player.Screenshot("events/series-banner");
        player.Tap(ByMethod("OnClickClose"));
        EXPECT_EQ(UserManager::NotShowToday_SeriesPack(), on);
    }

    // The package button leads to the series' offer, which runs for two days after the guide, and closes the banner as
    // its close button does.
    UserManager::SetGuideQuestEndTime(ServerClock::CurrentTimeStamp());
    // The loop's last round left the mark set, which would let the final check pass without the
    // package button storing anything.
    UserManager::NotShowToday_SeriesPack(false);
    const auto popup = Open<UIPopupSeriesBanner>("SERIES_PACKAGE_BANNER_NAME");
    popup->InitPopup();
    world.RunFrames(2);
    player.Tap(ByText("Not again today"));
    player.Tap(ByText("See the offer"));
    EXPECT_TRUE(player.Sees(ByWindow("SERIES_PACKAGE_POPUP_NAME")));
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    EXPECT_TRUE(UserManager::NotShowToday_SeriesPack());
}

} // namespace
} // namespace orvex
