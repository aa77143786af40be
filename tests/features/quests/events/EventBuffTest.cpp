/*
 * Checks how running buffs appear as lobby icons, as fixed icons on the adventure HUD and in the
 * tooltip that a press opens. The fixture sets the server clock to the world's start, and its
 * helpers store game and guild buffs whose ends are counted from that clock. A test starts its
 * buffs, spawns a screen, runs a few frames and reads the labels out of the node tree. Moving the
 * clock forward ends a buff without waiting for it.
 */
#include "features/quests/events/UIEventBuffTooltip.h"
#include "features/quests/events/UIEventBuffTooltipValue.h"
#include "features/quests/events/UIIconBuffEvent.h"
#include "features/quests/events/UIIconBuffEventLobby.h"
#include "features/quests/events/UIIconBuffEventLobbyList.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "hud/UIAdventureHUD.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "support/WindowTest.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using Type = EventBuff::TYPE;
using Texts = std::vector<std::string>;

/// Buffs that run from now on, and the lobby or a battle to see them in.
class EventBuffs : public WindowTest {
protected:
    EventBuffs()
    {
        UILobbyScene::RestoreDefaults();
        OrvexRPGNetwork::SetServerTime(OrvexRPGNetwork::DateTimeToServerTime(World::StartTime()));
    }

    static DateTime In(int seconds) { return ServerClock::currentServerTime.AddSeconds(seconds); }

    // Stores the value and the end first, then refreshes the type so that the refresh works on the
    // new data. The value is a fraction: 0.15 is shown as 15%.
    static void RunGameBuff(Type type, float value, int seconds)
    {
        UserManager::SetBuffEvent(type, value, In(seconds));
        UserManager::RefreshBuff(type);
    }

    // The end is a timestamp in seconds here, where a game buff takes a DateTime, and the type is
    // passed as its number.
    static void RunGuildBuff(Type type, float value, int seconds)
    {
        UserManager::SetGuildBuff(ToInt(type), value, ServerClock::CurrentTimeStamp() + seconds);
    }

    static void MoveClock(int seconds)
    {
        OrvexRPGNetwork::SetServerTime(ServerClock::CurrentTimeStamp() + seconds);
        // The clock jumps over the moments at which buffs end, so each type is refreshed against
        // the new time.
        for (const Type type : EnumValues<Type>())
            UserManager::RefreshBuff(type);
    }

    // Gives one "value time" string for each visible line, such as "15% 1h", in tree order. The
    // list is empty both when there is no tooltip and when it is hidden.
    static Texts Lines()
    {
        Texts lines;
        const auto tooltip = UIEventBuffTooltip::currentTooltip();
        if (!tooltip || !tooltip->node()->activeInHierarchy())
            return lines;
        for (const auto& line : tooltip->GetComponentsInChildren<UIEventBuffTooltipValue>()) {
            if (line->node()->activeInHierarchy() && line->node()->parent()->name() == "Lines")
                lines.push_back(line->node()->FindDescendant("Value")->GetComponent<Label>()->text() + " " +
                                line->node()->FindDescendant("Time")->GetComponent<Label>()->text());
        }
        return lines;
    }

    List<Handle<UIIconBuffEventLobby>> LobbyIcons() const
    {
        return hub->GetComponentsInChildren<UIIconBuffEventLobby>().FindAll(
            [](const auto& icon) { return icon->node()->activeInHierarchy(); });
    }

    // Null until a test spawns the hub, so LobbyIcons may be called only after that.
    Handle<Node> hub;
};

TEST(BuffTimes, TheLobbyShowsTheLargestWholeUnit)
{
    struct Case {
        TimeSpan left;
        std::string_view text;
    };
    // The remainder is dropped, not rounded: 59 minutes 59 seconds is still "59m+". The plus
    // stands for what was left out, so plain seconds carry none.
    const Case cases[] = {
        {TimeSpan(1, 3, 0, 0), "1d+"}, {TimeSpan(5, 0, 0), "5h+"},    {TimeSpan(0, 42, 10), "42m+"},
        {TimeSpan(0, 0, 30), "30s"},   {TimeSpan(0, 59, 59), "59m+"}, {TimeSpan(0, 0, 0), "0s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIIconBuffEventLobby::ShortTime(c.left), c.text);
}

TEST_F(EventBuffs, TheLobbyListsRunningGameBuffsBeforeGuildBuffsAndDropsOneThatEnds)
{
    // The odd seconds keep the remaining time above the full hour while frames run. 27 hours is 1
    // day and 3 hours, hence "1d+" below.
    RunGameBuff(Type::USER_EXP_UP, 0.5f, 5 * 3600 + 30);
    RunGameBuff(Type::GOLD_UP, 0.15f, 27 * 3600);
    RunGuildBuff(Type::GOLD_UP, 0.1f, 6 * 3600 + 90);
    hub = Spawn("010_Bundles/UI/Lobby/Hub");
    StandTheScreensUnderTheTopBar(*windows, *hub);
    world.RunFrames(3);
    player.Screenshot("events/buffs-lobby");

    auto icons = LobbyIcons();
    ASSERT_EQ(icons.Count(), 3);
    const auto timeOf = [](const Handle<UIIconBuffEventLobby>& icon) {
        return icon->node()->FindDescendant("Time")->GetComponent<Label>()->text();
    };
    EXPECT_EQ(timeOf(icons[0]), "1d+") << "gold comes before experience";
    EXPECT_EQ(timeOf(icons[1]), "5h+");
    EXPECT_EQ(timeOf(icons[2]), "6h+") << "the guild's last";
    EXPECT_TRUE(icons[2]->node()->FindDescendant("Guild")->activeSelf());
    EXPECT_TRUE(icons[0]->node()->FindDescendant("GoldUp")->activeSelf());
    EXPECT_FALSE(icons[0]->node()->FindDescendant("UserExpUp")->activeSelf());

    // A press without a release keeps the tooltip open for the checks that follow.
    icons[0]->OnPointerDown({});
    world.RunFrames(1);
    player.Screenshot("events/buffs-lobby-tooltip");
    EXPECT_EQ(UIEventBuffTooltip::currentTooltip()->node()->FindDescendant("Name")->GetComponent<Label>()->text(),
              "Gold Bonus");
    player.Hold(icons[0], 0.3f);
    EXPECT_THAT(Lines(), testing::IsEmpty()) << "lifting the finger hides it";

    // This is exactly the experience buff's length, so it has nothing left. The guild's 6 hours 90
    // seconds become 1 hour 60 seconds, shown as "1h+".
    MoveClock(5 * 3600 + 30);
    world.RunFrames(2);
    icons = LobbyIcons();
    ASSERT_EQ(icons.Count(), 2);
    EXPECT_EQ(timeOf(icons[1]), "1h+") << "the experience buff has ended";
}

TEST_F(EventBuffs, AFixedIconShowsOneLineForEachRunningBuffOfItsType)
{
    RunGameBuff(Type::GOLD_UP, 0.15f, 3600);
    RunGuildBuff(Type::GOLD_UP, 0.1f, 90);
    const auto hud = Spawn<UIAdventureHUD>("010_Bundles/UI/Ingame/AdventureHUD", topLayer);
    for (const char* shown : {"Hide", "Mission"})
        hud->node()->FindDescendant(shown)->SetActive(true);
    world.RunFrames(2);

    const auto icons = hud->GetComponentsInChildren<UIIconBuffEvent>();
    ASSERT_EQ(icons.Count(), 5);
    const auto gold = icons[2];
    EXPECT_TRUE(gold->node()->FindDescendant("Lit")->activeSelf());
    EXPECT_FALSE(icons[0]->node()->FindDescendant("Lit")->activeSelf());
    gold->OnPointerDown({});
    world.RunFrames(1);
    // The game buff's line comes before the guild's, and 90 seconds are written as minutes and
    // seconds.
    EXPECT_EQ(Lines(), (Texts{"15% 1h", "10% 1:30"}));
    const auto tooltip = UIEventBuffTooltip::currentTooltip()->node();
    EXPECT_TRUE(tooltip->FindDescendant("Two")->activeSelf());
    EXPECT_FALSE(tooltip->FindDescendant("One")->activeSelf());
    EXPECT_EQ(tooltip->FindDescendant("Name")->GetComponent<Label>()->text(), "Gold Bonus");

    // One second past the guild buff's 90. The game buff keeps 3600 - 91 = 3509 seconds, which is
    // 58:29, and the open tooltip must follow without a new press.
    MoveClock(91);
    world.RunFrames(1);
    EXPECT_EQ(Lines(), (Texts{"15% 58:29"})) << "the guild's line hid itself; the other counts on";
}

TEST_F(EventBuffs, AFixedIconsTimeFitsUnderItInEveryLanguage)
{
    const auto hud = Spawn<UIAdventureHUD>("010_Bundles/UI/Ingame/AdventureHUD", topLayer);
    for (const char* shown : {"Hide", "Mission"})
        hud->node()->FindDescendant(shown)->SetActive(true);
    const auto time = hud->GetComponentsInChildren<UIIconBuffEvent>()[2]->node()->FindDescendant("Time");
    // One time just under three hours and one just under two days, each tried in every language.
    // Starting the same type again replaces the buff before it.
    for (const int seconds : {2 * 3600 + 59 * 60 + 30, 47 * 3600 + 30}) {
        RunGameBuff(Type::GOLD_UP, 0.15f, seconds);
        for (const auto& [language, name] : StringData::s_dicOptionLanguage) {
            StringData::currentLanguage(language);
            world.RunFrames(2);
            EXPECT_FALSE(time->GetComponent<Label>()->overflows())
                << name << ": " << time->GetComponent<Label>()->text();
        }
    }
    // The language is static and outlives the test, so it is put back for those that follow.
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(EventBuffs, WithNeitherBuffRunningThereIsNoTooltip)
{
    // Neither buff is running: the game buff was not started and the guild's is null. The call has
    // to cope with both and leave the tooltip absent or inactive.
    UIEventBuffTooltip::ShowTooltip(UserManager::GetGameBuff(Type::HP_UP), nullptr, {}, true);
    world.RunFrames(1);
    EXPECT_THAT(Lines(), testing::IsEmpty());
    const auto tooltip = UIEventBuffTooltip::currentTooltip();
    EXPECT_TRUE(!tooltip || !tooltip->node()->activeInHierarchy());
}

} // namespace
} // namespace orvex
