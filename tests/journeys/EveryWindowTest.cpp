#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/runtime/DateTime.h"
#include "screens/equipment/UIEquipIcon.h"
#include "screens/heroes/UIPanelCharacterInven.h"
#include "screens/heroes/UIPanelKestrelShop.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPanelTeamSet.h"
#include "server/game/Turn.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <optional>

// Every window name has a row in one of these tables but for these, which have no place where a player opens them:
// - "ENCHANT_SELECT", "TITANFRAME_MISSION_SELECT", "EVOLUTION_RESULT", "SHOP_CHEST_10_RESULT", "POPUP_DIM_WAR_RANK",
//   "POPUP_DIM_WAR_REWARD_GET", "SERIES_PACKAGE_BANNER_NAME", "POPUP_TITANFRAME_ITEM_EXTRACTOR" and
//   "POPUP_TITANFRAME_REWARD_BOX" name no window;
// - "GUILD_MEMBER_INFO" and "SURVEY" are only ever closed by name, and nothing opens them;
// - no screen opens the robot information popup ("POPUP_TITANFRAME_INFO") or the hero's level-up popup
//   ("POPUP_LEVEL_UP"), nothing shows the level-up banner ("LEVEL_UP_NOTICE"), and nothing opens the account
//   transfer's question ("ESCALATION_POPUP");
// - the chest result ("SHOP_CHEST_RESULT") is staged by the lobby guide alone;
// - the league's choice of the season's reward hero ("POPUP_DIM_WAR_REWARD_SELECT") has no way out but the choice,
//   which `OpenLeague` makes.
// The journey has yet to take the player to these, which come with an event, a season's end, a rift's tier, an advert
// or the first login: "DIM_WAR_SEASON_REWARD_NAME", "KESTREL_SERIES_SELECT", "MAIL_AD_BONUS", "PACKAGE_POPUP",
// "POPUP_DIM_RIFT_TIER_UP", "POPUP_ORB_BOX" and "SERIES_PACKAGE_POPUP_NAME".

namespace orvex {
namespace {

using W = WindowNames;

/// A window of the game and how a player opens it from the hub, by taps alone.
struct Way {
    std::string_view window;
    std::function<void(Driver&)> reach;
    /// What the player does in the window before its button closes it, when the button waits for that.
    std::function<void(Driver&)> beforeClose = {};
    /// The control that closes it, when it is not the close or back button.
    std::optional<std::string> closeCall = std::nullopt;
    /// Set when the window by its design stays open on the back key: it is then closed by its control.
    bool staysOnBackKey = false;
    /// Set for a passage or a notice that has no button and no back key, and closes itself when it has played.
    bool closesItself = false;
    /// Set when the window is laid out for a tall phone too: its picture is then also taken at 720x1280.
    bool fitsTall = false;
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

/// Each reach in turn.
std::function<void(Driver&)> Steps(std::vector<std::function<void(Driver&)>> steps)
{
    return [steps](Driver& player) {
        for (const auto& step : steps)
            step(player);
    };
}

/// A tap on the control bound to that call, once it is there.
std::function<void(Driver&)> Tap(const std::string& call)
{
    return [call](Driver& player) { player.Tap(ByMethod(call)); };
}

/// The hero inventory's first hero that the player owns, whose information opens.
void OpenOwnedHero(Driver& player)
{
    Hub("OnClickKestrels")(player);
    player.WaitUntil("the inventory", [] { return IsShown(W::CHARACTER_INVEN_WINDOW_NAME); });
    const auto inven = UIWindowManager::Find<UIPanelCharacterInven>(W::CHARACTER_INVEN_WINDOW_NAME);
    const auto shelf = inven->node()->GetComponentInChildren<UIScrollKestrelList>();
    const int owned =
        shelf->m_iKestrelList().FindIndex([](int64_t id) { return bool(UserManager::GetCharacterID(int(id))); });
    ASSERT_GE(owned, 0);
    player.Tap(shelf->cards()[owned]);
    player.WaitUntil("the hero info", [] { return IsShown(W::CHARACTER_WINDOW_NAME); });
}

/// The hero inventory's first hero that the player lacks, whose pieces make the hero.
void HeroFromItsPieces(Driver& player)
{
    Hub("OnClickKestrels")(player);
    player.WaitUntil("the inventory", [] { return IsShown(W::CHARACTER_INVEN_WINDOW_NAME); });
    const auto inven = UIWindowManager::Find<UIPanelCharacterInven>(W::CHARACTER_INVEN_WINDOW_NAME);
    const auto shelf = inven->node()->GetComponentInChildren<UIScrollKestrelList>();
    const int lacking =
        shelf->m_iKestrelList().FindIndex([](int64_t id) { return !UserManager::GetCharacterID(int(id)); });
    ASSERT_GE(lacking, 0);
    const Target card(shelf->cards()[lacking]);
    if (!player.CanTap(card))
        player.ScrollTo(card);
    player.Tap(card);
    player.Tap(ByMethod("OnClickYesEvent"));
}

/// From the hero's information, a tap on the icon of the equipment in that slot.
std::function<void(Driver&)> EquipmentIcon(int slot)
{
    return [slot](Driver& player) {
        const auto info = UIWindowManager::FindInstance(W::CHARACTER_WINDOW_NAME);
        player.Tap(info->GetComponentsInChildren<UIEquipIcon>()[slot]);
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

/// The roulette's spin, and the reward that it shows.
void SpinTheRoulette(Driver& player)
{
    player.Tap(ByMethod("UIPopupTowerRoulette.OnClickStartRoulette"));
    player.Tap(player.WaitFor(InWindow(W::REWARD_INFO_WINDOW_NAME, ByText("OK")), 60));
}

/// The question before a purchase that costs something; a free one asks none.
void ConfirmIfAsked(Driver& player)
{
    player.Wait(0.5f);
    if (player.CanTap(ByMethod("OnClickYesEvent")))
        player.Tap(ByMethod("OnClickYesEvent"));
}

/// In the equipment's information, the icon of the first material that its next step takes.
void FirstMaterial(Driver& player)
{
    const auto grid = ByField("UIPopupEquipInfo", "m_gridMaterialRoot").find();
    ASSERT_FALSE(grid.IsEmpty());
    const auto icons = grid[0]->GetComponentsInChildren<UIItemIcon>().FindAll(
        [](const Handle<UIItemIcon>& icon) { return icon->node()->activeInHierarchy(); });
    ASSERT_FALSE(icons.IsEmpty());
    player.Tap(icons[0]);
}

/// In the time enchant's picker of its first slot, the last hero listed.
void EnchantPick(Driver& player)
{
    if (!IsShown(W::ENCHANT_WINDOW_NAME))
        Hub("OnClickEnchant")(player);
    player.Tap(InWindow(W::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Choose")));
    player.WaitUntil("the picker", [] { return IsShown(W::KESTREL_SELECT_WINDOW_NAME); });
    player.Wait(0.5f);
    const auto picker = UIWindowManager::FindInstance(W::KESTREL_SELECT_WINDOW_NAME);
    Handle<UIKestrelIcon> card;
    for (const auto& each : picker->GetComponentsInChildren<UIKestrelIcon>()) {
        if (each->node()->activeInHierarchy() && player.CanTap(each))
            card = each;
    }
    ASSERT_TRUE(card);
    player.Tap(card);
}

/// The time enchant with an enchant running in its first slot, started on the last hero listed if none runs.
void EnchantRunning(Driver& player)
{
    const Target hurry = InWindow(W::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Hurry"));
    Hub("OnClickEnchant")(player);
    player.Wait(0.5f);
    if (player.CanTap(hurry))
        return;
    EnchantPick(player);
    player.Tap(ByMethod("UIPopupEnchantInfo.OnClickYes"));
    player.WaitFor(hurry);
}

/// The first slot's running enchant, asked to finish at once for crystals.
void EnchantHurried(Driver& player)
{
    EnchantRunning(player);
    player.Tap(InWindow(W::ENCHANT_WINDOW_NAME, ByName("Slot0/Buttons/Hurry")));
}

/// The hero's weapon raised to the top step of its evolution, where its icon leads to the evolution.
void WeaponAtItsTopStep(Driver& player)
{
    constexpr int MostSteps = 6;
    OpenOwnedHero(player);
    for (int step = 0; step < MostSteps && !IsShown(W::EQUIP_EVOLUTION_WINDOW_NAME); ++step) {
        EquipmentIcon(0)(player);
        player.Wait(1);
        if (IsShown(W::EQUIP_INFO_WINDOW_NAME)) {
            player.Tap(ByMethod("UIPopupEquipInfo.OnClickUpgrade"));
            player.Wait(1);
            player.Back();
            player.Wait(0.5f);
        }
    }
}

/// A goal's icon in the hero book, which tells where its heroes are found; a goal that waits for its reward first pays.
void BookGoalBriefing(Driver& player)
{
    constexpr int MostTries = 3;
    Hub("OnClickKestrelBook")(player);
    for (int attempt = 0; attempt < MostTries && !IsShown(W::MISSION_BRIEFING_WINDOW_NAME); ++attempt) {
        player.Tap(ByMethod("UIRewardItem.OnClickIcon"));
        player.Wait(1);
        if (IsShown(W::REWARD_INFO_WINDOW_NAME))
            player.Tap(InWindow(W::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    }
}

/// In the hero shop, the purchase of the first hero that the player does not own.
void BuyAHero(Driver& player)
{
    Hub("OnClickKestrelShop")(player);
    player.Tap(Target("the purchase of a hero not owned", [] {
        return ByMethod("UIKestrelShopItem.OnClickPurchase").Shown().FindAll([](const Handle<Node>& button) {
            const auto row = button->GetComponentInParent<UIKestrelShopItem>();
            return row && row->kestrelData() && !UserManager::GetCharacterID(row->kestrelData()->TID);
        });
    }));
    player.Tap(ByMethod("OnClickYesEvent"));
}

/// A popup's close button, a screen's own back button, the popup's button that closes it, or the top bar's back
/// button over the hub's screens.
Target CloseButtonOf(std::string_view window)
{
    const std::string name(window);
    return {"the close button of " + name, [name] {
                for (const Target& each :
                     {InWindow(name, ByName("Header/Close")), InWindow(name, ByName("Header/Back")),
                      InWindow(name, ByMethod("OnClickClose")), ByMethod("UILobbyScene.OnClickBackButton")}) {
                    if (const auto shown = each.Shown(); !shown.IsEmpty())
                        return shown;
                }
                return List<Handle<Node>>();
            }};
}

/// The back key, until the hub has the focus again. The robot base's doors take a while to open and close.
void BackToHub(Driver& player)
{
    constexpr float MostSecondsAPress = 5;
    for (int press = 0; press < 8 && !HubHasFocus(); ++press) {
        const auto before = UIFocusWindow::GetFocusedWindow();
        player.Back();
        player.Wait(0.5f);
        const bool moved = [&] {
            for (float waited = 0; waited < MostSecondsAPress; waited += 0.5f) {
                if (HubHasFocus() || UIFocusWindow::GetFocusedWindow() != before)
                    return true;
                player.Wait(0.5f);
            }
            return false;
        }();
        if (!moved)
            break;
    }
    ASSERT_TRUE(HubHasFocus()) << "the back key does not lead to the hub";
}

/// Opens the window and closes it by the back key; opens it again, takes its picture at 16:9 and 4:3 (and tall, where
/// it is laid out for that) and closes it by its close button.
void Visit(Driver& player, const Way& way)
{
    const std::string name(way.window);
    SCOPED_TRACE(name);
    const Target close = way.closeCall ? InWindow(name, ByMethod(*way.closeCall)) : CloseButtonOf(name);
    const auto open = [&] {
        way.reach(player);
        player.WaitUntil(name + " shown", [&] { return IsShown(name); });
        player.Wait(0.5f);
    };
    const auto expectClosed = [&] {
        constexpr float MostSecondsToClose = 5;
        for (float waited = 0; waited < MostSecondsToClose && IsShown(name); waited += 0.5f)
            player.Wait(0.5f);
        if (IsShown(name)) {
            player.Screenshot("every-window/" + name + "-left-open");
            const auto focused = UIFocusWindow::GetFocusedWindow();
            FAIL() << name << " did not close; " << (focused ? focused->node()->name() : "nothing") << " has the focus"
                   << (GlobalTopUI::isWaiting() ? ", and the wait layer is up" : "")
                   << (UITutorialCanvas::isActiveCanvas() || !TutorialLobby::s_bLobbyTutorialFinished
                           ? ", and a guide runs"
                           : "");
        }
        BackToHub(player);
    };

    if (way.closesItself) {
        open();
        player.Screenshot("every-window/" + name);
        player.Back();
        EXPECT_TRUE(IsShown(name)) << "the back key cut the passage short";
        player.WaitUntil(name + " played", [&] { return !IsShown(name); });
        return BackToHub(player);
    }

    // The back key first: what a button waits for may be done only once.
    open();
    player.Back();
    if (way.staysOnBackKey) {
        player.Wait(0.5f);
        EXPECT_TRUE(IsShown(name)) << "the back key closed it";
        player.Tap(close);
    }
    ASSERT_NO_FATAL_FAILURE(expectClosed());

    open();
    player.Screenshot("every-window/" + name);
    // And at 4:3, where the interface narrows.
    Screen::Resize(1024, 768);
    player.Wait(0.5f);
    player.Screenshot("every-window/" + name + "-4x3");
    if (way.fitsTall) {
        Screen::Resize(720, 1280);
        player.Wait(0.5f);
        player.Screenshot("every-window/" + name + "-tall");
    }
    Screen::Resize(1280, 720);
    player.Wait(0.5f);
    if (way.beforeClose)
        way.beforeClose(player);
    player.Tap(close);
    ASSERT_NO_FATAL_FAILURE(expectClosed());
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
        {W::INGAME_EVENT_NAME, Hub("OnClickInGameEvent")},
        {W::EVENT_DUNGEON,
         [](Driver& player) {
             player.WaitFor(ByText("Event dungeon"));
             Hub("OnClickEventDungeon")(player);
         }},
        // Without a browser on the desktop, the community page opens in the game.
        {W::WebPageWindowName, Hub("OnClickFacebook")},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows of a hero, from the inventory's first owned hero.
TEST_F(Journey, EveryWindowOfAHero)
{
    const auto hero = [](const std::string& call) {
        return Steps({OpenOwnedHero, Tap("UIPanelCharacterInfo." + call)});
    };
    const Way ways[] = {
        {W::CHARACTER_WINDOW_NAME, OpenOwnedHero},
        {W::CHARACTER_DETAIL_WINDOW_NAME, hero("OnClickKestrelStatDetail")},
        {W::SKILL_INFO_WINDOW_NAME, hero("OnClickSkill(0)")},
        {W::SPECIALSKILL_INFO_WINDOW_NAME, hero("OnClickSpecialSkill")},
        {W::COMBO_INFO_WINDOW_NAME,
         Steps({hero("OnChangedComboToggle"), Tap("UIPanelCharacterInfo.OnClickComboSkill(0)")})},
        {W::ITEM_FIND_WINDOW_NAME, hero("OnClickFindKestrelPieceItem")},
        {W::ORB_MANAGE_WINDOW_NAME, hero("OnClickManageOrb")},
        {W::TEAM_SETTING_WINDOW_NAME, hero("OnClickTeamSet")},
        {W::EXP_REFINERY_WINDOW_NAME, hero("OnClickExpRefinery")},
        {W::KESTREL_SELECT_WINDOW_NAME,
         Steps({hero("OnClickExpRefinery"), Tap("UIPanelExpRefinery.OnClickSelectKestrel")})},
        {W::EXP_REFINERY_UPGRADE_WINDOW_NAME,
         Steps({hero("OnClickExpRefinery"), Tap("UIPanelExpRefinery.OnClickUpgrade")})},
        {W::EQUIP_INFO_WINDOW_NAME, Steps({OpenOwnedHero, EquipmentIcon(0)})},
        {W::ITEM_INFO_WINDOW_NAME, Steps({OpenOwnedHero, EquipmentIcon(0), FirstMaterial})},
        {W::EQUIP_EVOLUTION_WINDOW_NAME, WeaponAtItsTopStep},
        {W::KESTREL_GET_NOTICE_WINDOW_NAME, HeroFromItsPieces, {}, {}, false, true},
        {W::UPGRADE_RESULT_WINDOW_NAME, hero("OnClickKestrelUpgrade")},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows on the way into a mission.
TEST_F(Journey, EveryWindowOfTheMissions)
{
    const auto map = Hub("OnClickAdventure");
    const auto team = Steps({map, Tap("UIStageInfo.OnClickStart")});
    const Way ways[] = {
        {W::MISSION_SWEEP_WINDOW_NAME, Steps({map, Tap("UIStageInfo.OnClickUseSweep")})},
        {W::READY_FRIEND_WINDOW_NAME, Steps({team, Tap("UIPanelTeamSet.OnClickSelectFriend")})},
        // The count before the next run of an auto repeat stays on the back key; its stop button ends it.
        {W::MISSION_AUTO_READY_SHOP_WINDOW_NAME,
         Steps({team, Tap("UIPanelTeamSet.OnClickAuto")}),
         {},
         "UIPopupReadyShopAuto.OnClickCancelAuto",
         true},
        {W::PROPERTY_INFO, Steps({team, Tap("UIKestrelDeck.OnClickPropertyInfo")})},
        {W::HELLMODE_TEAMSET_WINDOW_NAME,
         Steps({map, [](Driver& player) { player.Tap(ByText("Hell")); }, Tap("UIStageInfo.OnClickStart")}),
         {},
         {},
         false,
         false,
         true},
        {W::MISSION_BRIEFING_WINDOW_NAME, BookGoalBriefing},
        {W::SERIES_TEAM_SETTING_WINDOW_NAME,
         Steps({Hub("OnClickTitanframeMission"), Tap("UIStageInfo.OnClickStart")}),
         {},
         {},
         false,
         false,
         true},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows of the player's account, its options and his name.
TEST_F(Journey, EveryWindowOfTheAccount)
{
    const auto accountTab = Steps({Hub("OnClickOption"), Tap("UIOptionWindow.OnClickCategory(2)")});
    const Way ways[] = {
        {W::USER_INFO_KESTRELS_WINDOW_NAME,
         Steps({Hub("OnClickUserInfo"), Tap("UIPopupUserInfo.OnClickSelectKestrel")})},
        {W::SERVER_LIST, Steps({Hub("OnClickUserInfo"), Tap("UIPopupUserInfo.OnClickChangeServer")})},
        {W::CREDIT_POPUP_NAME, Steps({accountTab, Tap("UIOptionWindow.OnClickCredit")})},
        {W::COUPON_POPUP_NAME, Steps({accountTab, Tap("UIOptionWindow.OnClickCoupon")})},
        {W::NICKNAME_CHANGE_WINDOW_NAME,
         Steps({Hub("OnClickBuyPackage"), [](Driver& player) { player.Tap(ByText("Functions")); },
                Tap("UIShopFunc.OnClick")})},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows of a guild, before and after the player founds one.
TEST_F(Journey, EveryWindowOfTheGuild)
{
    const auto guild = Hub("OnClickGuild");
    const auto lobby = [&](const std::string& call) { return Steps({guild, Tap("UIPanelGuildLobby." + call)}); };
    const Way outside[] = {
        {W::GUILD_CREATE_WINDOW_NAME, Steps({guild, Tap("UIPanelGuildJoin.OnClickCreateGuild")})},
        {W::GUILD_COUNTRY_SELECT_POPUP_NAME, Steps({guild, Tap("UIGuildSearch.OnClickChangeCountry")})},
    };
    const Way inside[] = {
        {W::GUILD_LOBBY_WINDOW_NAME, guild},
        {W::GUILD_SYMBOL_EDIT_WINDOW_NAME, lobby("OnClickEditSymbol")},
        {W::GUILD_CHANGE_INFO_WINDOW_NAME, lobby("OnClickEditGuildInfo")},
        {W::GUILD_ATTEND_INFO_WINDOW_NAME, lobby("OnClickAttendanceHelp")},
        {W::GUILD_REQUEST_LIST_NAME, lobby("OnClickGuildRequestList"), {}, {}, false, false, true},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : outside)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));

    // The founding's price finishes an achievement, whose notice drops in and goes by itself.
    const auto found =
        Steps({guild, Tap("UIPanelGuildJoin.OnClickCreateGuild"), [](Driver& player) {
                   player.Type(ByField("UIPopupGuildCreate", "m_inputGuildName"), "Lantern Keepers");
                   player.Tap(InWindow(W::GUILD_CREATE_WINDOW_NAME, ByMethod("UIPopupGuildCreate.OnClickCreate")));
                   player.WaitFor(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText("Lantern Keepers")));
               }});
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::QUEST_NOTICE_WINDOW_NAME, found, {}, {}, false, true}));
    for (const Way& way : inside)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));

    // A founder's quests and attendance open after his first day in the guild; each day takes one attendance.
    const auto aDayLater = [this](Driver&) {
        WallClock::Advance(TimeSpan::FromDays(1));
        Launch();
        WaitForLobby();
        player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
        AnswerGreetings();
    };
    const Way nextDays[] = {
        {W::GUILD_QUEST_REWARD,
         Steps({guild, [](Driver& player) { player.Tap(InWindow(W::GUILD_LOBBY_WINDOW_NAME, ByText("Quests"))); },
                Tap("UIPanelGuildLobby.OnClickReward")})},
        {W::GUILD_ATTEND_GET_WINDOW_NAME, Steps({aDayLater, lobby("OnClickAttendance")})},
    };
    aDayLater(player);
    for (const Way& way : nextDays)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows of the league, the rift, the towers and the power board.
TEST_F(Journey, EveryWindowOfTheContests)
{
    const auto text = [](const std::string& shown) { return [shown](Driver& player) { player.Tap(ByText(shown)); }; };
    const auto rift = Steps({Hub("OnClickDimRift"), [](Driver& player) {
                                 player.Tap(InWindow(W::DIM_RIFT_SELECT_WINDOW_NAME, ByText("Enter")));
                             }});
    const auto tower = [](const std::string& call) {
        return Steps({Hub("OnClickTower"), Tap("UIPanelTowerSelect." + call)});
    };
    const Way ways[] = {
        {W::DIM_WAR_MATCH_WINDOW_NAME, Steps({OpenLeague, text("Find opponents")})},
        {W::DIM_WAR_RANK_WINDOW_NAME, Steps({OpenLeague, text("Rankings")})},
        {W::DIM_WAR_REWARD_INFO_POPUP_NAME, Steps({OpenLeague, Tap("UIPanelDimWarLobby.OnClickRewardInfo")})},
        {W::DIM_RIFT_REWARD_POPUP_NAME,
         Steps({Hub("OnClickDimRift"), Tap("UIPanelDimRiftSelectItem.OnClickShowInfo")})},
        {W::DIM_RIFT_LOBBY_WINDOW_NAME, rift},
        {W::DIM_RIFT_REWARD_INFO_POPUP_NAME, Steps({rift, Tap("UIPanelDimRiftLobby.OnClickShowInfo")})},
        {W::TOWER_RANKING_WINDOW_NAME, tower("OnClickRanking")},
        // Its button closes it once the day's spin is taken; the back key closes it before.
        {W::TOWER_ROULETTE_WINDOW_NAME, tower("OnClickRoulette"), SpinTheRoulette, "UIPopupTowerRoulette.OnClickClose"},
        {W::SEASON_TOWER_SELECT_WINDOW_NAME,
         Steps({Hub("OnClickSeasonTower(false)"), Tap("UIPanelSeasonTowerItem.OnClickEnter")})},
        {W::POWER_BOARD_WINDOW_NAME, Steps({Hub("OnClickPowerBoard"), Tap("UIPopupPowerBoardInfo.OnClickEnter")})},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows of the robot base. The robot information popup is opened by no screen, so it has no row.
TEST_F(Journey, EveryWindowOfTheRobotBase)
{
    const auto hangar = Steps({Hub("OnClickTitanframeLobby"), [](Driver& player) {
                                   player.WaitFor(ByWindow(W::TITANFRAME_HANGER_WINDOW_NAME), 10);
                                   player.Wait(3);
                               }});
    const Way ways[] = {
        {W::POPUP_TITANFRAME_LOBBY_DOOR_NAME, Hub("OnClickTitanframeLobby"), {}, {}, false, true},
        {W::TITANFRAME_HANGER_WINDOW_NAME, hangar},
        {W::POPUP_TITANFRAME_SKILL_INFO_NAME,
         Steps({hangar,
                [](Driver& player) { player.Tap(InWindow(W::TITANFRAME_HANGER_WINDOW_NAME, ByText("Skills"))); },
                Tap("UITitanframeSkillIcon.OnClickSkillInfo")})},
        {W::TITANFRAME_PARTS_WINDOW_NAME,
         Steps({hangar, [](Driver& player) { player.Tap(ByField("UIPanelTitanframeHanger", "m_partsObject", 0)); }})},
        {W::TITANFRAME_PARTS_UPGRADE_POPUP_NAME,
         Steps({hangar, [](Driver& player) { player.Tap(ByField("UIPanelTitanframeHanger", "m_partsObject", 0)); },
                Tap("UIPanelTitanframePartsUpgrade.OnClickEnchantStart"),
                [](Driver& player) { player.Tap(ByText("OK")); },
                [](Driver& player) {
                    player.Tap(player.WaitFor(ByMethod("UIPanelTitanframePartsUpgrade.OnClickResearchImmediately")));
                    player.Tap(ByText("OK"));
                }})},
        {W::TITANFRAME_LOBBY_WINDOW_NAME, Steps({hangar, Tap("UIPanelTitanframeHanger.OnClickTitanframeIcon")})},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows of the shops' goods.
TEST_F(Journey, EveryWindowOfTheShops)
{
    const auto summons = Steps({Hub("OnClickBuyPackage"), [](Driver& player) { player.Tap(ByText("Summons")); }});
    // The crystal chest is the last of the summons.
    const auto chest = [](const std::string& call) {
        return [call](Driver& player) {
            player.Tap(Target("the crystal chest's " + call, [call] {
                const auto controls = ByMethod("UIShopChestItem." + call).Shown();
                return controls.IsEmpty() ? List<Handle<Node>>{} : List<Handle<Node>>{controls.Last()};
            }));
        };
    };
    const auto contents = Steps({summons, chest("OnClick")});
    const Way ways[] = {
        {W::ITEM_SET_LIST_WINDOW_NAME, contents},
        {W::REWARD_INFO_WINDOW_NAME,
         Steps({Hub("OnClickBuyPackage"), [](Driver& player) { player.Tap(ByText("Gold")); },
                Tap("UIShopItem.OnClickBuy"), ConfirmIfAsked})},
        {W::INFORMATION_POPUP_NAME, Steps({summons, chest("OnClickInfo")})},
        {W::ORB_UPGRADE_POPUP_NAME, Steps({Hub("OnClickOrbFactory"), Tap("UIPanelOrbFactory.OnClickAutoSelect"),
                                           Tap("UIPanelOrbFactory.OnClickUpgrade")})},
        {W::ENCHANT_INFO_POPUP_NAME, EnchantPick},
        {W::ENCHANT_NOWCOMPLETE_POPUP_NAME, EnchantHurried},
        {W::ENCHANT_COMPLETE_POPUP_NAME, Steps({EnchantHurried, Tap("UIPopupEnchantCompleteNow.OnClickYse")})},
        {W::NORMAL_GACHA_POPUP_NAME, Steps({contents, Tap("UIPopupItemSetList.OnClickBuyItem"), ConfirmIfAsked})},
        // The piece draw, the first of the summons, is bought from the stand-in store; its balls stay on the back key.
        {W::PIECE_GACHA_POPUP_NAME,
         Steps({summons, Tap("UIShopChestItem.OnClick"), Tap("UIPopupItemSetList.OnClickBuyItem"), ConfirmIfAsked}),
         {},
         std::nullopt,
         true},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows of the mailbox and of the friends.
TEST_F(Journey, EveryWindowOfTheMail)
{
    const auto mail = Hub("OnClickPostBox");
    const auto chests = Steps({mail, [](Driver& player) { player.Tap(ByText("Chests")); }});
    const Way ways[] = {
        {W::ATTEND_REWARD_WINDOW_NAME, Steps({mail, Tap("UIPanelPost.OnClickAttend")}), {}, {}, false, false, true},
        {W::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME, Steps({mail, Tap("UIPostItem.OnClickTicketUse")})},
        {W::ITEM_USE_TREASURE,
         Steps({chests, Tap("UIPanelChestInvenItem.OnClickChest"), Tap("UIPopupItemSetList.OnClickBuyItem")})},
        {W::OTHER_USER_INFO_WINDOW_NAME, Steps({Hub("OnClickFriend"), Tap("UIPanelFriendItem.OnClickFriendInfo")})},
    };
    EnterLobby(EAccount::VETERAN);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The windows that the hub offers a new player: the guide's quest and the new player's attendance.
TEST_F(Journey, EveryWindowOfANewcomer)
{
    const Way ways[] = {
        {W::GUIDE_QUEST_WINDOW_NAME, Hub("OnClickGuideQuest"), {}, {}, false, false, true},
        {W::ATTEND_NEW_USER_WINDOW_NAME, Hub("OnClickNewReturnAttend"), {}, {}, false, false, true},
    };
    EnterLobby(EAccount::NEWCOMER);
    AnswerGreetings();
    for (const Way& way : ways)
        ASSERT_NO_FATAL_FAILURE(Visit(player, way));
}

/// The attendance of a player who comes back after a long absence.
TEST_F(Journey, EveryWindowOfAReturningPlayer)
{
    constexpr int DaysAway = 15;
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.lastSeenTime = turn.now - DaysAway * 24 * 3600; });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    ASSERT_NO_FATAL_FAILURE(
        Visit(player, {W::ATTEND_RETURN_USER_WINDOW_NAME, Hub("OnClickNewReturnAttend"), {}, {}, false, false, true}));
}

/// The piece-point shop offers to trade the pieces of a hero who has grown as far as heroes grow.
TEST_F(Journey, EveryWindowOfAFullyGrownHero)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) {
        for (auto& [id, hero] : turn.account.heroes) {
            hero.evolution = server::Hero::MaxEvolution;
            hero.step = server::Hero::StepsPerEvolution - 1;
        }
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    // The offer comes as the piece-point goods are listed: when the shop is first made, and on their tab.
    const auto piecePoints = Steps({Hub("OnClickShop(ITEM)"), [](Driver& player) {
                                        player.Wait(0.5f);
                                        if (!IsShown(W::PIECE_SHOP_SELL_WINDOW_NAME))
                                            player.Tap(InWindow(W::SHOP_GAME_WINDOW_NAME, ByText("Piece Points")));
                                    }});
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::PIECE_SHOP_SELL_WINDOW_NAME, piecePoints}));

    // A team whose heroes have all grown takes a special skill as it is set, and its icon opens the choice.
    const auto team =
        Steps({Hub("OnClickAdventure"), Tap("UIStageInfo.OnClickStart"), [](Driver& player) {
                   player.Wait(1);
                   const auto screen = UIWindowManager::Find<UIPanelTeamSet>(W::TEAM_SETTING_WINDOW_NAME);
                   const auto& list = screen->kestrelDeck()->scrollKestrel();
                   player.Tap(list->cards()[0]);
                   player.Tap(InWindow(W::TEAM_SETTING_WINDOW_NAME, ByField("UIKestrelDeck", "m_arrDeckSlot", 0)));
               }});
    ASSERT_NO_FATAL_FAILURE(
        Visit(player, {W::TEAM_SETTING_SPECIAL_SKILL_SELECT, Steps({team, Tap("UIKestrelDeck.OnClickSpecialSkill")})}));
}

/// The commander's level-up, brought by three sweeps at a time from a low level, where every three runs pass a level.
TEST_F(Journey, EveryWindowOfALevelUp)
{
    // One point below the second level.
    constexpr int ExpBelowLevel2 = 10 * 1 * 4 - 1;
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.exp = ExpBelowLevel2; });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    const auto sweeps = Steps({Hub("OnClickAdventure"), Tap("UIStageInfo.OnClickUseSweep"),
                               [](Driver& player) { player.Tap(ByText("Sweep ×3")); }});
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::USER_LEVEL_UP_WINDOW_NAME, sweeps}));
}

/// A player who has not chosen his name yet names himself from his profile.
TEST_F(Journey, EveryWindowOfAnUnnamedPlayer)
{
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.hasChosenNick = false; });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    ASSERT_NO_FATAL_FAILURE(
        Visit(player, {W::POPUP_INIT_NICKNAME_WINDOW_NAME,
                       Steps({Hub("OnClickUserInfo"), Tap("UIPopupUserInfo.OnClickChangeNickname")})}));
}

/// Two heroes of the hero shop that the player lacks, bought one after the other into the heroes' reward.
TEST_F(Journey, EveryWindowOfAHeroPurchase)
{
    constexpr int Lumi = 103250000, Coralie = 102750000;
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) {
        for (const int hero : {Lumi, Coralie}) {
            ASSERT_NE(turn.account.leader, hero);
            turn.account.heroes.Remove(hero);
            for (auto& [serial, orb] : turn.account.orbs) {
                if (orb.wearer == hero)
                    orb.wearer = 0;
            }
        }
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    ASSERT_NO_FATAL_FAILURE(Visit(player, {W::KESTREL_REWARD_POPUP_NAME, BuyAHero}));
}

} // namespace orvex
