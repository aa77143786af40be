#include "features/quests/events/UIPopupEvent.h"
#include "features/quests/events/UIPopupPushReward.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/item/ItemUse.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "support/QueuedRequests.h"
#include "support/SortKeys.h"
#include "support/WindowTest.h"
#include "ui/UIGridRoot.h"
#include "ui/filters/UISortConditionIcon.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;
using enum EInGameEventType;
using Texts = std::vector<std::string>;
using Requests = std::vector<EPacketID>;
using enum EPacketID;

class EventList : public WindowTest {
protected:
    EventList() { ServerClock::currentServerTime = World::StartTime(); }

    /// Start and end are seconds from now.
    InGameEventManager::S_INGAME_EVENT Event(EInGameEventType type, int start, int end, int exp = 0, int gold = 0,
                                             int all = 0, int difficulty = 0)
    {
        auto event = InGameEventManager::CreateIngameEvent(type, ServerClock::currentServerTime.AddSeconds(end));
        return event.ToBuilder()
            .SetSeq(++m_seq)
            .SetStartTime(ServerClock::CurrentTimeStamp() + start)
            .SetUserExpBonusRate(exp)
            .SetGoldBonusRate(gold)
            .SetDropAllBonusRate(all)
            .SetDifficulty(difficulty)
            .SetDrop1ItemId(1006)
            .SetDrop1BonusRate(0)
            .Build();
    }

    Handle<UIPopupEvent> OpenList()
    {
        const auto popup = Open<UIPopupEvent>("INGAME_EVENT");
        popup->InitPopupEvent();
        world.RunFrames(2);
        return popup;
    }

    static Texts Shown(const Handle<Component>& root, std::string_view name)
    {
        Texts texts;
        for (const auto& row : root->GetComponentsInChildren<UIPopupEventItem>()) {
            for (const auto& label : row->GetComponentsInChildren<Label>()) {
                if (label->node()->name() == name && label->node()->activeInHierarchy())
                    texts.push_back(label->text());
            }
        }
        return texts;
    }

    Handle<InGameEventManager> events = InGameEventManager::Instance();

private:
    int m_seq = 0;
};

TEST(EventTitles, EachTypeHasItsTitleAndMissionsClampTheirDifficulty)
{
    struct Case {
        EInGameEventType type;
        int difficulty;
        std::string_view key;
        bool formatted;
    };
    const Case cases[] = {
        {EET_MISSION, -2, "STRING_CODE_INGAME_EVENT_TITLE_MISSION_EASY", false},
        {EET_MISSION, 1, "STRING_CODE_INGAME_EVENT_TITLE_MISSION_NORMAL", false},
        {EET_MISSION, 2, "STRING_CODE_INGAME_EVENT_TITLE_MISSION_HARD", false},
        {EET_MISSION, 7, "STRING_CODE_INGAME_EVENT_TITLE_UNKNOWN", false},
        {EET_DOW, 0, "STRING_CODE_INGAME_EVENT_TITLE_DOW", false},
        {EET_QUEST_REWARD, 0, "STRING_CODE_INGAME_EVENT_TITLE_QUEST_REWARD", true},
        {EET_TITANFRAME_MISSION_STAMINA, 0, "STRING_CODE_INGAME_EVENT_TITLE_TITANFRAME_MISSION_STAMINA", true},
        {EET_PUSH_REWARD, 0, "STRING_CODE_INGAME_EVENT_TITLE_UNKNOWN", false},
    };
    for (const Case& c : cases) {
        const InGameEventData event{.eInGameEventType = c.type, .difficulty = c.difficulty, .expRate = 35};
        EXPECT_EQ(UIPopupEventItem::TitleOf(event),
                  c.formatted ? StringData::FormatLocalizedString(c.key, 35) : StringData::GetLocalizedString(c.key))
            << c.key;
    }
}

TEST_F(EventList, TheListNumbersItsOwnEventsAndShowsTheirBonusesInOrder)
{
    events->CollectInGameEvent({Event(EET_MISSION, -60, 3600, 20, 50, 10, 0), Event(EET_PUSH_REWARD, -60, 1800),
                                Event(EET_QUEST_REWARD, -60, 7200, 30), Event(EET_MISSION, 90, 9000, 0, 0, 0, 1)});
    const auto popup = OpenList();
    player.Screenshot("events/list");
    ASSERT_EQ(events->InGameEventDataList().Count(), 4);
    ASSERT_EQ(popup->GetComponentsInChildren<UIPopupEventItem>().Count(), 3);
    EXPECT_EQ(Shown(popup, "Number"), (Texts{"1", "2", "3"})) << "the push reward takes no number";
    EXPECT_EQ(Shown(popup, "Title"), (Texts{"Normal missions bonus", "Quest rewards +30%", "Hard missions bonus"}));
    EXPECT_EQ(Shown(popup, "Ends"), (Texts{StringData::FormatTimeRemain(3600), StringData::FormatTimeRemain(7200)}));
    EXPECT_EQ(Shown(popup, "Starts"), (Texts{"Until it starts: " + StringData::FormatTimeRemain(90)}));

    const auto rows = popup->GetComponentsInChildren<UIPopupEventItem>();
    Texts bonuses;
    for (const auto& label : rows[0]->GetComponentsInChildren<Label>()) {
        if (label->text().starts_with('+'))
            bonuses.push_back(label->text());
    }
    EXPECT_EQ(bonuses, (Texts{"+20%", "+50%", "+10%"})) << "experience, gold, all drops";
    EXPECT_EQ(rows[1]->GetComponentsInChildren<UIItemIcon>().Count(), 0) << "only missions and dungeons show icons";
    EXPECT_EQ(rows[2]->GetComponentsInChildren<UIItemIcon>().Count(), 0) << "no rate above 0";
}

/// A row's name and time take a second line at their size where they do not stand on one beside the rewards, as in
/// French on a phone narrower than 432 pixels, where the time until an event starts shrank to the smallest text; the
/// row grows to hold them and its rewards stay whole.
TEST_F(EventList, ARowsNameAndTimeKeepTheirSizeInFrenchInEveryShape)
{
    events->CollectInGameEvent(
        {Event(EET_MISSION, -60, 50000, 20, 50, 0, 2), Event(EET_MISSION, 50000, 90000, 20, 50)});
    StringData::currentLanguage(LANGUAGE::FRENCH);
    const auto popup = OpenList();
    player.ScreenshotShapes("events/list-french", {{1280, 720}, {432, 768}, {390, 844}, {432, 540}, {540, 540}},
                            [&](int, int) {
                                for (const auto& row : popup->GetComponentsInChildren<UIPopupEventItem>()) {
                                    const Rect card = Canvas::ScreenRectOf(*row->node());
                                    for (const auto& label : row->GetComponentsInChildren<Label>()) {
                                        if (!label->node()->activeInHierarchy())
                                            continue;
                                        EXPECT_EQ(label->shownFontSize(), float(label->fontSize()))
                                            << '"' << label->plainText() << "\" shrinks";
                                        EXPECT_FALSE(label->overflows()) << label->plainText();
                                        const Rect area = Canvas::ScreenRectOf(*label->node());
                                        EXPECT_TRUE(area.yMin() >= card.yMin() && area.yMax() <= card.yMax())
                                            << '"' << label->plainText() << "\" runs past its row";
                                    }
                                }
                            });
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(EventList, AComingEventTurnsToItsEndCountdownAtItsStartWithoutARebuild)
{
    events->CollectInGameEvent({Event(EET_DOW, 2, 100)});
    const auto popup = OpenList();
    const auto row = popup->GetComponentInChildren<UIPopupEventItem>();
    EXPECT_EQ(Shown(popup, "Ends"), Texts{});
    ServerClock::currentServerTime = ServerClock::currentServerTime.AddSeconds(2);
    world.RunSeconds(1.2f, 0.1f);
    EXPECT_EQ(popup->GetComponentInChildren<UIPopupEventItem>(), row);
    EXPECT_EQ(Shown(popup, "Starts"), Texts{});
    EXPECT_EQ(Shown(popup, "Ends"), Texts{StringData::FormatTimeRemain(98)});
}

TEST_F(EventList, TheListFollowsTheManagerOnlyWhileItHasTheFocus)
{
    const auto popup = OpenList();
    EXPECT_EQ(Shown(popup, "Number"), Texts{}) << "none of the list's own";
    events->CollectInGameEvent({Event(EET_DOW, -1, 100)});
    events->NotifyChanged();
    EXPECT_EQ(Shown(popup, "Number"), Texts{"1"});
    popup->OnUnfocused({});
    events->CollectInGameEvent({});
    events->NotifyChanged();
    EXPECT_EQ(Shown(popup, "Number"), Texts{"1"});
}

class HeroChoice : public WindowTest {
protected:
    HeroChoice()
    {
        ServerClock::currentServerTime = World::StartTime();
        SpawnTestAccount();
        auto event = InGameEventManager::CreateIngameEvent(EET_PUSH_REWARD, ServerClock::currentServerTime.AddDays(20));
        InGameEventManager::Instance()->CollectInGameEvent({event.ToBuilder()
                                                                .SetSeq(1)
                                                                .SetUserExpBonusRate(Hour)
                                                                .SetDrop1ItemId(1)
                                                                .SetDrop1BonusRate(10)
                                                                .SetDrop2ItemId(2)
                                                                .SetDrop2BonusRate(8)
                                                                .SetDrop3ItemId(3)
                                                                .SetDrop3BonusRate(6)
                                                                .SetDrop4ItemId(4)
                                                                .SetDrop4BonusRate(4)
                                                                .Build()});
        UserManager::PushRewardCoolTime().Value(Hour);
        GoOnline();
    }

    static constexpr int Hour = 3600;

    Handle<UIPopupPushReward> OpenChoice()
    {
        const auto popup = Open<UIPopupPushReward>("PUSH_REWARD_KESTREL_SELECT");
        popup->InitPushRewardPopup();
        world.RunSeconds(0.3f, 0.05f);
        return popup;
    }
};

TEST_F(HeroChoice, AHeroMustBeChosenBeforeThePopupLetsGo)
{
    UserManager::PushRewardSelectedKestrelId().Value(0);
    UserManager::PushRewardSelectedRewardCount().Value(0);
    const auto popup = OpenChoice();
    player.Screenshot("events/hero-choice");
    const auto cards = popup->GetComponentsInChildren<UIKestrelIcon>();
    ASSERT_FALSE(cards.IsEmpty());
    EXPECT_EQ(cards.Count(), popup->listedKestrels().Count());

    player.Back();
    popup->OnClickClose();
    EXPECT_TRUE(popup->node()->activeInHierarchy()) << "no choice yet";
    // A close button that the popup shows would do nothing.
    EXPECT_FALSE(player.Sees(InWindow("PUSH_REWARD_KESTREL_SELECT", ByMethod("OnClickClose"))));
    popup->OnClickSelect();
    EXPECT_EQ(QueuedRequests::Take(), Requests{}) << "no card tapped";

    // The first press of a key sorts it descending, the second ascending.
    player.Tap(ByText("Level"));
    EXPECT_EQ(popup->sortType(), UIPopupPushReward::ENUM_SORT_TYPE::LEVEL_DESC);

    const int hero = int(popup->listedKestrels().First()->charID());
    popup->OnClickKestrel(hero);
    popup->OnClickSelect();
    player.Tap(player.WaitFor(ByMethod("OnClickYesEvent")));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_PUSH_REWARD_EVENT_SELECT_REQ});
}

/// A hero chosen on another screen before is not this choice: no card is highlighted while Choose is locked.
TEST_F(HeroChoice, TheListOpensWithNoCardChosen)
{
    UserManager::PushRewardSelectedKestrelId().Value(0);
    UserManager::PushRewardSelectedRewardCount().Value(0);
    ASSERT_FALSE(UserManager::userKestrels().IsEmpty());
    for (const auto& [id, hero] : UserManager::userKestrels())
        UIKestrelIcon::selectedKestrel(hero->UID());
    const auto popup = OpenChoice();
    EXPECT_TRUE(InWindow("PUSH_REWARD_KESTREL_SELECT", ByField("UIKestrelIcon", "m_objSelected")).Shown().IsEmpty());
    EXPECT_FALSE(InWindow("PUSH_REWARD_KESTREL_SELECT", ByField("UIPopupPushReward", "m_objDisableSelectButton"))
                     .Shown()
                     .IsEmpty());
    popup->OnClickSelect();
    EXPECT_EQ(QueuedRequests::Take(), Requests{});
}

/// A chosen card of the first line keeps the frame around it whole inside the list in every shape, where the grid
/// stood flush against the list's top and its edge cut the frame's top off.
TEST_F(HeroChoice, AChosenCardOfTheFirstLineKeepsItsFrameWholeInEveryShape)
{
    UserManager::PushRewardSelectedKestrelId().Value(0);
    UserManager::PushRewardSelectedRewardCount().Value(0);
    const auto popup = OpenChoice();
    player.TapFirstOnceSettled(InWindow("PUSH_REWARD_KESTREL_SELECT", ByMethod("UIKestrelIcon.OnClickIcon")));
    const auto chosen = InWindow("PUSH_REWARD_KESTREL_SELECT", ByField("UIKestrelIcon", "m_objSelected"));
    const auto view = popup->GetComponentInChildren<ScrollView>();
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {720, 1280}, {1024, 768}, {2560, 1080}}, [&](int, int) {
        const auto frames = chosen.Shown();
        ASSERT_EQ(frames.Count(), 1);
        const Rect shown = Canvas::ScreenRectOf(*view->viewport());
        const Rect frame = Canvas::ScreenRectOf(*frames[0]);
        EXPECT_LE(frame.yMax(), shown.yMax()) << "the frame's top";
        EXPECT_GE(frame.xMin(), shown.xMin()) << "the frame's left";
        EXPECT_LE(frame.xMax(), shown.xMax()) << "the frame's right";
    });
}

/// The choice's four sort keys keep their words at their size in every language, two and two where one line does not
/// hold them, as French "Puissance" and Indonesian "Kekuatan" on a phone narrower than 432 pixels, where they shrank
/// to the smallest text; split so, they are one group still: a key that sorts turns the others off.
TEST_F(HeroChoice, TheSortKeysKeepTheirSizeInEveryShapeAndStayOneGroup)
{
    const auto popup = OpenChoice();
    ExpectTheFourSortKeysKeepTheirSizeAndStayOneGroup(player, *popup, "events/hero-choice-keys-french");
}

/// Each key's first press sorts descending and the next one ascending; another key starts again from descending.
TEST_F(HeroChoice, EachSortKeyTurnsBetweenItsTwoDirections)
{
    using SORT = UIPopupPushReward::ENUM_SORT_TYPE;
    UserManager::PushRewardSelectedKestrelId().Value(0);
    const auto popup = OpenChoice();
    const struct {
        const char* key;
        SORT sort;
    } taps[] = {
        {"OnClickSortLevel", SORT::LEVEL_DESC},  {"OnClickSortLevel", SORT::LEVEL_ASC},
        {"OnClickSortLevel", SORT::LEVEL_DESC},  {"OnClickSortPower", SORT::POWER_DESC},
        {"OnClickSortPower", SORT::POWER_ASC},   {"OnClickSortGrade", SORT::GRADE_DESC},
        {"OnClickSortGrade", SORT::GRADE_ASC},   {"OnClickSortSeries", SORT::SERIES_DESC},
        {"OnClickSortSeries", SORT::SERIES_ASC}, {"OnClickSortPower", SORT::POWER_DESC},
    };
    // Levels that tell the two directions apart: the owned heroes at 5, 4, 3..., the others at 1.
    int level = 5;
    for (const auto& [id, hero] : UserManager::userKestrels())
        hero->m_iLevel.Value(std::max(level--, 2));
    for (const auto& tap : taps) {
        player.Tap(InWindow("PUSH_REWARD_KESTREL_SELECT", ByMethod(Concat("UIPopupPushReward.", tap.key))));
        EXPECT_EQ(popup->sortType(), tap.sort) << tap.key;
        world.RunSeconds(0.3f, 0.05f);
        // The cards are built again in the new order.
        std::vector<int64_t> listed, shown;
        for (const auto& hero : popup->listedKestrels())
            listed.push_back(hero->UID());
        for (const auto& card : popup->GetComponentsInChildren<UIKestrelIcon>())
            shown.push_back(card->IconKestrelID());
        EXPECT_EQ(shown, listed) << tap.key;
        if (tap.sort == SORT::LEVEL_DESC || tap.sort == SORT::LEVEL_ASC) {
            const int first = popup->listedKestrels().First()->m_iLevel.Value();
            const int last = popup->listedKestrels().Last()->m_iLevel.Value();
            EXPECT_EQ(std::pair(first, last), tap.sort == SORT::LEVEL_DESC ? std::pair(5, 1) : std::pair(1, 5));
        }
    }
}

/// A hero-select ticket asks about its own piece count and spends the ticket on the chosen hero.
TEST_F(HeroChoice, ATicketsChoiceSendsTheTicketAndTheHero)
{
    constexpr int Ticket = 2100;
    const auto popup = Open<UIPopupPushReward>("PUSH_REWARD_KESTREL_SELECT");
    popup->InitKestrelSelectTicket(Ticket);
    world.RunSeconds(0.3f, 0.05f);
    ASSERT_EQ(popup->mode(), UIPopupPushReward::SELECT_MODE::Kestrel_Select_Ticket);
    const auto hero = popup->listedKestrels().First();
    popup->OnClickKestrel(hero->charID());
    popup->OnClickSelect();
    player.WaitFor(
        ByText(Concat("Take 20 pieces of ", StringData::GetLocalizedString(hero->m_kestrelData()->m_szName), "?")));
    player.Tap(ByMethod("OnClickYesEvent"));
    const auto sent = QueuedRequests::TakeOf<P_ITEM_USE_KESTREL_SELECT_TICKET_REQ>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ItemId(), Ticket);
    EXPECT_EQ(sent[0].KestrelId(), hero->charID());
    EXPECT_EQ(sent[0].Guid(), UserManager::UserNo());
}

/// The ticket's choice shows its Choose and its Close beneath the grid, and still its frame fits the window.
TEST_F(HeroChoice, ATicketsChoiceFitsTheWindowWithItsFrame)
{
    constexpr float PopupMarginPixels = 8;
    const auto popup = Open<UIPopupPushReward>("PUSH_REWARD_KESTREL_SELECT");
    popup->InitKestrelSelectTicket(2100);
    world.RunSeconds(0.3f, 0.05f);
    player.Screenshot("events/hero-ticket");
    const Rect frame = Canvas::ScreenRectOf(*popup->node()->FindDescendant("Frame"));
    EXPECT_GE(frame.yMin(), 0) << "the frame's top";
    EXPECT_LE(frame.yMax(), Screen::size().y) << "the frame's bottom";
    // The last line's names stand within the list scrolled to its end, where they lay past its foot.
    const auto view = popup->GetComponentInChildren<ScrollView>();
    const auto cards = view->GetComponentsInChildren<UIKestrelIcon>();
    ASSERT_FALSE(cards.IsEmpty());
    const auto lastName = cards[cards.Count() - 1]->node()->FindDescendant("Name");
    player.ScreenshotShapes("events/hero-ticket", {{720, 1280, "tall"}, {432, 768, "narrow"}}, [&](int, int) {
        // At the list's start, a card that lies whole in the list has its name whole there too: on a narrow phone the
        // last line's cards stood whole above the list's foot with their names past it.
        view->verticalPosition(1);
        player.Step(2);
        const Rect shown = Canvas::ScreenRectOf(*view->viewport());
        for (const auto& card : cards) {
            const Rect face = Canvas::ScreenRectOf(*card->node());
            if (face.min().y < shown.min().y || face.max().y > shown.max().y)
                continue;
            const auto name = card->node()->FindDescendant("Name");
            EXPECT_GE(Canvas::ScreenRectOf(*name).min().y, shown.min().y - 1)
                << name->GetComponent<Label>()->text() << " under a card in sight";
        }
        view->verticalPosition(0);
        player.Step(2);
        EXPECT_GE(Canvas::ScreenRectOf(*lastName).min().y, Canvas::ScreenRectOf(*view->viewport()).min().y - 1);
        // The sort keys keep their words at their size, where on a narrow phone they shrank.
        for (const auto& key : popup->GetComponentsInChildren<UISortConditionIcon>()) {
            const auto label = key->GetComponentInChildren<Label>();
            EXPECT_EQ(label->shownFontSize(), float(label->fontSize())) << label->text();
        }
        // Its window keeps the margin that every popup keeps from the screen's top and foot, where a narrow phone's
        // list as long as it holds brought it to 2 pixels of both.
        const Rect window = Canvas::ScreenRectOf(*popup->node()->FindDescendant("Window"));
        EXPECT_GE(window.yMin(), PopupMarginPixels) << "the window's foot";
        EXPECT_LE(window.yMax(), Screen::size().y - PopupMarginPixels) << "the window's top";
    });
}

TEST_F(HeroChoice, AChosenHeroCountsDownToItsPiecesAndThenOffersThem)
{
    const int hero = UserManager::userKestrels().begin()->value->charID();
    UserManager::PushRewardSelectedKestrelId().Value(hero);
    UserManager::PushRewardSelectedRewardCount().Value(6);
    UserManager::LastPushRewardSelectTime(ServerClock::currentServerTime);
    const auto popup = OpenChoice();
    player.Screenshot("events/hero-chosen");
    EXPECT_TRUE(player.Sees(ByText("Ready in 00:59:59")));
    EXPECT_FALSE(player.Sees(ByMethod("UIPopupPushReward.OnClickReceive")));

    // Chosen an hour earlier.
    UserManager::LastPushRewardSelectTime(UserManager::LastPushRewardSelectTime().AddSeconds(-Hour));
    world.RunSeconds(1.1f, 0.1f);
    EXPECT_TRUE(player.Sees(ByText("Collect!")));
    player.Tap(ByMethod("UIPopupPushReward.OnClickReceive"));
    EXPECT_EQ(QueuedRequests::Take(), Requests{PID_PUSH_REWARD_EVENT_RECV_REQ});
    popup->OnClickClose();
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

} // namespace
} // namespace orvex
