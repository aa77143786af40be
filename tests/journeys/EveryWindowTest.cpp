#include "lobby/hub/UILobbyScene.h"
#include "tests/support/Journey.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

using W = WindowNames;

/// A window of the game and how a player opens it from the hub, by taps alone.
struct Way {
    std::string_view window;
    std::function<void(Driver&)> reach;
};

bool IsShown(std::string_view window)
{
    const Handle<Node> instance = UIWindowManager::FindInstance(window);
    return instance && instance->activeInHierarchy();
}

bool HubHasFocus()
{
    const auto focused = UIFocusWindow::GetFocusedWindow();
    return focused && focused == UILobbyScene::lobbySceneUI();
}

/// A tap on the hub's control bound to that call; a tile may first have to be scrolled into view along the hub's strip.
std::function<void(Driver&)> Hub(const std::string& call)
{
    return [call](Driver& player) {
        const Target control = ByMethod("UILobbyScene." + call);
        if (!player.CanTap(control))
            player.ScrollTo(control);
        player.Tap(control);
    };
}

/// The league's first visit of a season asks first for the hero whose pieces the season pays, and offers no way past
/// the choice.
void OpenLeague(Driver& player)
{
    Hub("OnClickDimWar")(player);
    player.Wait(1);
    if (!IsShown(W::DIM_WAR_REWARD_SELECT_POPUP_NAME))
        return;
    const auto picker = UIWindowManager::FindInstance(W::DIM_WAR_REWARD_SELECT_POPUP_NAME);
    const auto icons = picker->GetComponentsInChildren<UIKestrelIcon>().FindAll(
        [&](const Handle<UIKestrelIcon>& card) { return card->node()->activeInHierarchy() && player.CanTap(card); });
    ASSERT_FALSE(icons.IsEmpty());
    player.Tap(icons[0]);
    player.Tap(InWindow(W::DIM_WAR_REWARD_SELECT_POPUP_NAME, ByMethod("OnClickConfirm")));
    player.Tap(ByMethod("UIPopup.OnClickYesEvent"));
}

/// A popup's close button, or a screen's own back button, or the top bar's back button over the hub's screens.
Target CloseButtonOf(std::string_view window)
{
    const std::string name(window);
    return {"the close button of " + name, [name] {
                for (const Target& each : {InWindow(name, ByName("Close")), InWindow(name, ByName("Back")),
                                           ByMethod("UILobbyScene.OnClickBackButton")}) {
                    if (const auto shown = each.Shown(); !shown.IsEmpty())
                        return shown;
                }
                return List<Handle<Node>>();
            }};
}

/// The back key, until the hub has the focus again.
void BackToHub(Driver& player)
{
    for (int press = 0; press < 8 && !HubHasFocus(); ++press) {
        player.Back();
        player.Wait(0.5f);
    }
    ASSERT_TRUE(HubHasFocus()) << "the back key does not lead to the hub";
}

/// Opens the window, takes its picture and closes it by its close button; opens it again and closes it by the back key.
void Visit(Driver& player, const Way& way)
{
    const std::string name(way.window);
    SCOPED_TRACE(name);
    for (const bool byBackKey : {false, true}) {
        way.reach(player);
        player.WaitUntil(name + " shown", [&] { return IsShown(name); });
        player.Wait(0.5f);
        if (!byBackKey) {
            player.Screenshot("every-window/" + name);
            player.Tap(CloseButtonOf(name));
        } else {
            player.Back();
        }
        player.WaitUntil(name + " closed", [&] { return !IsShown(name); });
        BackToHub(player);
    }
}

} // namespace

/// The windows that the hub opens itself.
TEST_F(Journey, EveryWindowOfTheHub)
{
    const Way ways[] = {
        {W::CHARACTER_INVEN_WINDOW_NAME, Hub("OnClickKestrels")},
        {W::MAP_SELECT_WINDOW_NAME, Hub("OnClickAdventure")},
        {W::SHOP_GAME_WINDOW_NAME, Hub("OnClickShop(ITEM)")},
        {W::SHOP_SPECIAL_WINDOW_NAME, Hub("OnClickBuyPackage")},
        {W::QUEST_RE_WINDOW_NAME, Hub("OnClickQuest")},
        {W::POST_BOX_WINDOW_NAME, Hub("OnClickPostBox")},
        {W::DOW_SELECT_WINDOW_NAME, Hub("OnClickDow")},
        {W::GUILD_JOIN_WINDOW_NAME, Hub("OnClickGuild")},
        {W::KESTREL_BOOK_WINDOW_NAME, Hub("OnClickKestrelBook")},
        {W::TITANFRAME_WINDOW_NAME, Hub("OnClickTitanframe")},
        {W::TOWER_SELECT_WINDOW_NAME, Hub("OnClickTower")},
        {W::DIM_WAR_LOBBY_WINDOW_NAME, OpenLeague},
        {W::ORB_FACTORY_WINDOW_NAME, Hub("OnClickOrbFactory")},
        {W::DIM_RIFT_SELECT_WINDOW_NAME, Hub("OnClickDimRift")},
        {W::SEASON_TOWER_LIST_WINDOW_NAME, Hub("OnClickSeasonTower(false)")},
        {W::POWER_BOARD_INFO_POPUP_NAME, Hub("OnClickPowerBoard")},
        {W::KESTREL_SHOP_WINDOW_NAME, Hub("OnClickKestrelShop")},
        {W::ENCHANT_WINDOW_NAME, Hub("OnClickEnchant")},
        {W::EVENT_PACKAGE_WINDOW_NAME, Hub("OnClickEventPackage")},
        {W::FRIEND_WINDOW_NAME, Hub("OnClickFriend")},
        {W::CHATTING_WINDOW_NAME, Hub("OnClickChat")},
        {W::OPTION_WINDOW_NAME, Hub("OnClickOption")},
        {W::USER_INFO_WINDOW_NAME, Hub("OnClickUserInfo")},
        {W::POWER_PASS_WINDOW_NAME, Hub("OnClickPowerPass")},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        Visit(player, way);
}

} // namespace orvex
