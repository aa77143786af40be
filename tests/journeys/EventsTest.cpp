#include "features/quests/events/UIEventAttend.h"
#include "features/quests/events/UIEventBuffTooltip.h"
#include "features/quests/events/UIIconBuffEvent.h"
#include "features/quests/events/UIIconBuffEventLobby.h"
#include "features/quests/events/UIPopupPushReward.h"
#include "features/shop/UIShopFunc.h"
#include "hud/results/UIPanelResult.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "server/game/Account.h"
#include "server/game/Battles.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "tests/support/Journey.h"
#include "tests/support/PlayerState.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

void TakeRewards(Driver& player)
{
    player.Tap(InWindow(WindowNames::REWARD_INFO_WINDOW_NAME, ByText("OK")));
}

/// The buy button of the special shop's function that is called so.
Target FunctionNamed(const std::string& name)
{
    return Target("the function " + name, [=] {
        List<Handle<Node>> buttons;
        for (const auto& row : ByText(name).Shown()) {
            if (const auto function = row->GetComponentInParent<UIShopFunc>())
                buttons.Add(ByMethod("UIShopFunc.OnClick").Shown().Find([&](const Handle<Node>& button) {
                    return button->GetComponentInParent<UIShopFunc>() == function;
                }));
        }
        return buttons;
    });
}

std::string TooltipName()
{
    const auto tooltip = UIEventBuffTooltip::currentTooltip();
    if (!tooltip || !tooltip->node()->activeInHierarchy())
        return "(none)";
    return tooltip->node()->FindDescendant("Name")->GetComponent<Label>()->text();
}

const Target FirstHeroCard("the first hero of the choice", [] {
    const auto popup = UIWindowManager::Find<UIPopupPushReward>(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME);
    List<Handle<Node>> cards;
    if (popup) {
        for (const auto& card : popup->GetComponentsInChildren<UIKestrelIcon>())
            cards.Add(card->node());
    }
    return cards.IsEmpty() ? cards : List<Handle<Node>>{cards[0]};
});

/// From the lobby: the packages' event attendance tab.
void OpenEventAttendance(Driver& player)
{
    const Target packages = ByMethod("UILobbyScene.OnClickEventPackage");
    player.ScrollTo(packages);
    player.Tap(packages);
    player.Tap(InWindow(WindowNames::EVENT_PACKAGE_WINDOW_NAME, ByText("Event Attendance")));
    player.Wait(0.5f);
}

/// Claims the day that the lobby offers by itself, as the hub takes the focus back from the day's gifts: the packages
/// open on the event attendance's tab, and close with its reward.
void ClaimOfferedEventDay(Driver& player, const std::string& picture)
{
    player.WaitFor(ByWindow(WindowNames::EVENT_PACKAGE_WINDOW_NAME));
    player.Wait(0.5f);
    player.Screenshot("journeys/events/" + picture);
    const auto attendance = SceneManager::FindComponent<UIEventAttend>();
    EXPECT_TRUE(attendance && attendance->node()->activeInHierarchy()) << "the packages open on another tab";
    player.Tap(ByMethod("UIEventAttendItem.OnClickReceive"));
    TakeRewards(player);
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::EVENT_PACKAGE_WINDOW_NAME)));
}

void ChooseTheFirstHero(Driver& player)
{
    player.Tap(FirstHeroCard);
    player.Tap(ByText("Choose"));
    player.Tap(ByMethod("OnClickYesEvent"));
}

const Target LobbyBuff("a buff of the lobby", [] {
    return ByField("UIIconBuffEventLobby", "m_txtTime").Shown().Map([](const Handle<Node>& time) {
        return time->parent();
    });
});

} // namespace

/// A veteran looks at the running events, buys a gold boost and sees it in the lobby and in a battle, claims the event
/// attendance on two days, and takes the pieces of a hero that a push reward lets them choose.
TEST_F(Journey, Events)
{
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    TakeRewards(player);

    // The event attendance gives its first day, and nothing more on the same day.
    ClaimOfferedEventDay(player, "attendance-first");
    EXPECT_EQ(server.AccountOf(userNumber).eventAttendance.days, 1);
    AnswerGreetings();
    OpenEventAttendance(player);
    EXPECT_FALSE(player.Sees(ByMethod("UIEventAttendItem.OnClickReceive")));
    player.Back();

    // The lobby announces the running events, and its tile opens their list.
    player.Tap(ByMethod("UILobbyScene.OnClickInGameEvent"));
    player.WaitFor(ByWindow("INGAME_EVENT"));
    player.Wait(0.5f);
    player.Screenshot("journeys/events/list");
    player.Back();

    // A gold boost from the special shop runs from now on.
    player.ScrollTo(ByText("Special shop"));
    player.Tap(ByText("Special shop"));
    player.Tap(ByText("Functions"));
    player.Tap(FunctionNamed("Gold Boost"));
    player.Tap(ByMethod("OnClickYesEvent"));
    player.WaitUntil("the boost", [&] { return server.AccountOf(userNumber).goldBuffEndTime > 0; });
    player.Tap(ByText("OK"));
    player.Back();

    player.WaitFor(LobbyBuff);
    player.Hold(LobbyBuff, 0.3f, [&] {
        player.Screenshot("journeys/events/buff-lobby");
        EXPECT_EQ(TooltipName(), "Gold Bonus");
    });
    EXPECT_EQ(TooltipName(), "(none)") << "it hides as the finger lifts";

    // The push reward asks for a hero first; its pieces come after the wait.
    player.Tap(ByMethod("UILobbyScene.OnClickPushRewardIcon"));
    player.WaitFor(ByWindow(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME));
    player.Wait(0.5f);
    player.Screenshot("journeys/events/hero-choice");
    ChooseTheFirstHero(player);
    player.WaitUntil("the choice", [&] { return server.AccountOf(userNumber).pushReward.hero != 0; });
    EXPECT_GT(server.AccountOf(userNumber).pushReward.pieces, 0);
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME)));

    // A day on the gift is ready, and the lobby's icon takes it.
    WallClock::Advance(TimeSpan::FromHours(21));
    player.Wait(1);
    player.Tap(ByMethod("UILobbyScene.OnClickPushRewardIcon"));
    player.WaitFor(ByWindow(WindowNames::REWARD_INFO_WINDOW_NAME));
    player.Screenshot("journeys/events/hero-pieces");
    TakeRewards(player);
    EXPECT_EQ(server.AccountOf(userNumber).pushReward.hero, 0);

    // The next choice is asked for at once, and the popup holds until it is made.
    player.WaitFor(FirstHeroCard);
    player.Back();
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME)));
    ChooseTheFirstHero(player);
    player.WaitUntil("the next choice", [&] { return server.AccountOf(userNumber).pushReward.hero != 0; });

    // A new day has begun meanwhile: the next day of the event attendance is offered, and the first is not again.
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    TakeRewards(player);
    ClaimOfferedEventDay(player, "attendance-next");
    EXPECT_EQ(server.AccountOf(userNumber).eventAttendance.days, 2);
    AnswerGreetings();

    // The boost lights its icon in a battle too, fought on the difficulty that the day's mission bonus raises.
    int now = 0;
    server.Edit(userNumber, [&](server::Turn& turn) { now = turn.now; });
    const int bonusDifficulty = server::MissionEventOfDay(now).difficulty;
    player.Tap(ByText("Adventure"));
    player.WaitFor(ByMethod("UIStageInfo.OnClickStart"));
    player.Tap(ByText(bonusDifficulty == 0 ? "Normal" : "Hard"));
    player.Tap(ByMethod("UIStageInfo.OnClickStart"));
    StartMission(2, "journeys/events/battle");
    const Target goldIcon("the battle's gold boost", [] {
        return ByField("UIIconBuffEvent", "m_objIcon").Shown().Map([](const Handle<Node>& lit) {
            return lit->parent();
        });
    });
    player.Hold(goldIcon, 0.3f, [&] {
        player.Screenshot("journeys/events/buff-battle");
        EXPECT_EQ(TooltipName(), "Gold Bonus");
    });

    // The result marks the gold and the experience that the day's bonus raised.
    player.WaitUntil(
        "the result",
        [] {
            const auto panel = SceneManager::FindComponent<UIPanelResult>();
            return panel && panel->node()->activeInHierarchy();
        },
        400);
    player.Wait(3);
    player.Screenshot("journeys/events/result");
    EXPECT_EQ(ByField("UIItemIcon", "m_objBonus").Shown().Count(), 2);
    server.Settle();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(userNumber)), ClientState()), "");
}

} // namespace orvex
