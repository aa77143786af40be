#include "battle/actors/ActorObject.h"
#include "battle/stage/cameras/LobbyCamera.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "features/quests/UIQuestReItem.h"
#include "features/social/UIPanelFriendItem.h"
#include "features/social/UIPopupOtherUserInfo.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "lobby/hub/UILobbyScene.h"
#include "lobby/scene/LobbyScene.h"
#include "lobby/scene/UILobbyContent3D.h"
#include "lobby/scene/UILobbyContentNameTag.h"
#include "platform/animation/Animator.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "server/game/Turn.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tests/support/GameContent.h"
#include "tests/support/Journey.h"
#include "tests/support/ScreenFaults.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {
namespace {

/// One below what level 6 takes, at which the tower opens.
constexpr int ExpBelowLevel6 = 10 * 5 * 8 - 1;
constexpr int StaminaSeconds = 300;

std::string TextOf(const Target& target)
{
    return target.Shown()[0]->GetComponent<Label>()->text();
}

bool IsThe3DLobbyShown()
{
    const auto markers = SceneManager::FindComponents<LobbySceneEnabler>(true);
    return !markers.IsEmpty() &&
           markers.FindAll([](const auto& marker) { return !marker->activeInHierarchy(); }).IsEmpty();
}

/// The shapes at which the 3D lobby's names are judged.
const std::vector<WindowShape> NameShapes{
    {1280, 720, "1280"}, {1024, 768, "1024"}, {720, 1280, "720"}, {432, 768, "432"}, {2560, 1080, "2560"}};

/// The same picture at 16:9, 4:3 and 20:9.
void ScreenshotEachShape(Driver& player, const std::string& name)
{
    player.ScreenshotShapes("lobby/" + name, {{1024, 768, "4x3"}, {1600, 720, "20x9"}, {1280, 720, "16x9"}}, {}, 30);
}

/// The hub's buttons of one side, with where each shows and the rectangles of its texts, which may stand below it.
struct ShownButton {
    std::string name;
    Rect rect;
    List<Rect> texts;
};

List<ShownButton> ShownButtons(std::string_view side)
{
    List<ShownButton> shown;
    for (const auto& button : UILobbyScene::lobbySceneUI()->node()->Find(side)->children()) {
        if (!button->activeInHierarchy())
            continue;
        ShownButton each{button->name(), Canvas::ScreenRectOf(*button), {}};
        for (const auto& label : button->GetComponentsInChildren<Label>())
            if (!label->text().empty())
                each.texts.Add(Canvas::ScreenRectOf(*label->node()));
        shown.Add(each);
    }
    return shown;
}

/// Each text of a button lies clear of every other button and its texts.
void ExpectApart(const List<ShownButton>& buttons)
{
    for (const auto& one : buttons)
        for (const auto& other : buttons) {
            if (one.name == other.name)
                continue;
            EXPECT_FALSE(one.rect.Overlaps(other.rect)) << one.name << " and " << other.name;
            for (const auto& text : one.texts) {
                EXPECT_FALSE(text.Overlaps(other.rect)) << "a text of " << one.name << " on " << other.name;
                for (const auto& otherText : other.texts)
                    EXPECT_FALSE(text.Overlaps(otherText)) << "texts of " << one.name << " and " << other.name;
            }
        }
}

/// What of the hub stands over the 3D lobby: its columns' and its buffs' buttons with their captions, its bars, and the
/// idle hint over the bottom one.
List<Rect> HubOverTheHalls()
{
    List<Rect> hub;
    for (const std::string_view side : {"Offers", "Shortcuts", "Buffs"})
        for (const auto& button : ShownButtons(side)) {
            hub.Add(button.rect);
            hub.AddRange(button.texts);
        }
    for (const std::string_view bar : {"Hub/TopBar", "Hub/Contents", "Hub/Contents/IdleHint"})
        for (const auto& shown : ByName(std::string(bar)).Shown())
            hub.Add(Canvas::ScreenRectOf(*shown));
    return hub;
}

/// The plates of a hall's name that show: the name's and the lock's, each as wide as its text.
List<Handle<Node>> PlatesOf(const UILobbyContentNameTag& tag)
{
    return tag.GetComponentInChildren<Label>()->node()->parent()->parent()->children().FindAll(
        [](const Handle<Node>& plate) { return plate->activeInHierarchy(); });
}

/// Each name that shows is drawn whole over the scene: along three lines across each of its plates, at a quarter, a
/// half and three quarters of its height, every pixel differs from the picture without the names, where a pillar or a
/// roof in front of the name would leave it unchanged.
void ExpectNamesDrawnOverTheScene(const List<Handle<UILobbyContentNameTag>>& seen)
{
    const Ref<Texture> with = Graphics::CaptureScreen();
    for (const auto& tag : seen)
        tag->covered(true);
    const Ref<Texture> without = Graphics::CaptureScreen();
    for (const auto& tag : seen)
        tag->covered(false);
    for (const auto& tag : seen)
        for (const auto& plate : PlatesOf(*tag)) {
            const Rect rect = Canvas::ScreenRectOf(*plate);
            // Past the soft edge of the plate's last pixel, and its rounded ends at a quarter of its height.
            const int inset = 1 + Math::CeilToInt(rect.height * 0.07f);
            for (const float share : {0.25f, 0.5f, 0.75f}) {
                const int y = Math::FloorToInt(rect.yMin() + rect.height * share);
                List<int> hidden;
                for (int x = Math::CeilToInt(rect.xMin()) + inset; x < Math::FloorToInt(rect.xMax()) - inset; ++x)
                    if (with->GetPixel(x, y) == without->GetPixel(x, y))
                        hidden.Add(x);
                EXPECT_TRUE(hidden.IsEmpty())
                    << "\"" << plate->GetComponentInChildren<Label>()->text() << "\" is hidden by the scene from x "
                    << hidden[0] << " at y " << y << ", " << hidden.Count() << " pixels";
            }
        }
}

/// Each hall's name that shows lies whole on the screen, its name and its lock, clear of the hub's buttons and bars
/// and of the other names that show, and drawn over the scene; a name that does not show would be cut by one of them or
/// by the window's edge.
/// With `isEveryNameShown`, as in the opening view, every hall shows its name. Gives the names that show.
List<Handle<UILobbyContentNameTag>> ExpectHallNamesClear(bool isEveryNameShown)
{
    const Rect screen{Vector2::zero, Screen::size()};
    const auto tags = SceneManager::FindComponents<UILobbyContentNameTag>();
    const auto seen = tags.FindAll([](const Handle<UILobbyContentNameTag>& tag) { return !tag->covered(); });
    if (isEveryNameShown)
        EXPECT_EQ(seen.Count(), SceneManager::FindComponents<UILobbyContent3D>().Count()) << "a hall shows no name";
    const List<Rect> hub = HubOverTheHalls();
    // No text of a name is drawn smaller than the hub's smallest, 12 of its units, and a name grows no further.
    const auto bar = ByName("Hub/TopBar").Shown()[0];
    const float leastPixels = 12 * Canvas::ScreenRectOf(*bar).height / bar->rect().height;
    List<std::pair<std::string, Rect>> shown;
    for (const auto& tag : seen) {
        const auto name = tag->GetComponentInChildren<Label>();
        const std::string hall = name->text();
        float smallest = Math::Infinity;
        for (const auto& text : tag->GetComponentsInChildren<Label>()) {
            if (text->text().empty() || text->node()->rect().height <= 0)
                continue;
            const float drawn =
                text->shownFontSize() * Canvas::ScreenRectOf(*text->node()).height / text->node()->rect().height;
            EXPECT_GE(drawn, leastPixels - 0.05f)
                << hall << ": \"" << text->text() << "\" is drawn " << drawn << " pixels high of " << leastPixels;
            smallest = Math::Min(smallest, drawn);
        }
        if (tag->node()->localScale().x > 1)
            EXPECT_NEAR(smallest, leastPixels, 0.05f) << hall << " has grown past the least height";
        for (const auto& plate : PlatesOf(*tag)) {
            const Rect rect = Canvas::ScreenRectOf(*plate);
            EXPECT_TRUE(screen.Contains(rect.min()) && screen.Contains(rect.max())) << hall << " runs off the screen";
            for (const Rect& part : hub)
                EXPECT_FALSE(rect.Overlaps(part))
                    << hall << " under the hub at " << part.center().x << "," << part.center().y;
            for (const auto& [other, otherRect] : shown)
                EXPECT_FALSE(rect.Overlaps(otherRect)) << hall << " and " << other;
            shown.Add({hall, rect});
        }
    }
    for (const auto& tag : tags) {
        if (!tag->covered())
            continue;
        const Rect area = *tag->ScreenArea();
        const bool isOnScreen =
            area.xMin() >= 0 && area.yMin() >= 0 && area.xMax() <= screen.xMax() && area.yMax() <= screen.yMax();
        const bool isCut = !isOnScreen || hub.Exists([&](const Rect& part) { return part.Overlaps(area); }) ||
                           shown.Exists([&](const auto& other) { return other.second.Overlaps(area); });
        EXPECT_TRUE(isCut) << tag->GetComponentInChildren<Label>(true)->text() << " is hidden though it stands clear";
    }
    ExpectNamesDrawnOverTheScene(seen);
    return seen;
}

/// At every shape of `NameShapes`, each hall shows its name whole, in English and in French, whose names and locks run
/// longer: `picture` and `picture-french`.
void ExpectEveryHallNameClearInEachLanguage(Driver& player, const std::string& picture)
{
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH}) {
        SCOPED_TRACE(EnumName(language));
        StringData::currentLanguage(language);
        player.ScreenshotShapes(
            language == LANGUAGE::ENGLISH ? picture : picture + "-french", NameShapes,
            [](int, int) { ExpectHallNamesClear(true); }, 30);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// The hall that opens a content.
Handle<UILobbyContent3D> HallOf(UILobbyContentMenu::CONTENT_TYPE content)
{
    return SceneManager::FindComponents<UILobbyContent3D>().Find(
        [&](const Handle<UILobbyContent3D>& hall) { return hall->Content_Type() == content; });
}

/// A point of the window where a tap reaches the hall itself, past every name and the hub, or nothing.
std::optional<Vector2> OpenSpotOf(const UILobbyContent3D& hall)
{
    const Handle<Collider> body = hall.GetComponent<Collider>();
    const Bounds box = body->bounds();
    // Across the middle of the box, from its foot up, a tenth of its size apart.
    for (int up = -4; up <= 4; ++up)
        for (int across = -3; across <= 3; ++across) {
            const Vector3 point = box.center + Vector3::Scale(Vector3(across, up, 0) / 10, box.size());
            const Vector2 spot = Camera::main()->WorldToScreenPoint(point).xy();
            const auto hit = Physics::Raycast(Camera::main()->ScreenPointToRay(spot));
            if (hit && hit->collider == body && !PointerInputModule::HitTest(spot))
                return spot;
        }
    return std::nullopt;
}

/// Turns the wheel over the middle of the window by `notches` at each of `frames` frames: a zoom, or with Shift a turn
/// round the square.
void TurnTheWheel(Driver& player, float notches, int frames, bool isShifted)
{
    Input::Push(PointerInput{PointerInput::Action::Move, Screen::size() / 2});
    if (isShifted)
        Input::Push(KeyInput{Key::Shift, true});
    for (int frame = 0; frame < frames; ++frame) {
        Input::Push(WheelInput{{0, notches}});
        player.Step();
    }
    if (isShifted)
        Input::Push(KeyInput{Key::Shift, false});
    player.Step();
}

/// The button of the friend list's row of one friend that opens that friend's profile.
Target ProfileButtonOfFriend(int64_t guid)
{
    return Target("the profile button of friend " + std::to_string(guid), [guid] {
        return ByMethod("UIPanelFriendItem.OnClickFriendInfo").Shown().FindAll([guid](const Handle<Node>& button) {
            const auto row = button->GetComponentInParent<UIPanelFriendItem>();
            return row && row->friendUID() == guid;
        });
    });
}

} // namespace

/// A player one point short of level 6 opens the tower by a sweep, walks the 3D lobby, picks another leader, sets the
/// music and the language, and finds them again after a restart, with the stamina filling up meanwhile.
TEST_F(Journey, Lobby)
{
    const Target TowerLock = ByField("UILobbyScene", "m_objLockTowerButton");
    const Target StaminaLabel = ByField("UIUserAccountInfo", "m_textStamina");
    PrepareReturningPlayer(EAccount::VETERAN);
    server.Edit(userNumber, [](server::Turn& turn) {
        turn.account.exp = ExpBelowLevel6;
        turn.account.stamina = {60, turn.now};
    });
    GameContent::FillBundleCache();
    Launch();
    WaitForLobby();
    AnswerGreetings();
    EXPECT_EQ(UserManager::UserLevel().Value(), 5);
    EXPECT_TRUE(player.Sees(TowerLock));
    EXPECT_TRUE(player.Sees(ByName("Hub/Contents/Bar"))) << "the contents run past the edge without a sign";
    ScreenshotEachShape(player, "hub");

    // The 3D lobby: the camera flies in, and the halls stand around the square with their names.
    player.Tap(ByMethod("UILobbyScene.OnClickShow3DLobby"));
    player.Wait(1.5f);
    ASSERT_TRUE(LobbyScene::isInLobbyNow());
    EXPECT_TRUE(IsThe3DLobbyShown());
    EXPECT_TRUE(player.Sees(ByText("Endless Tower")));
    EXPECT_TRUE(player.Sees(ByText("Unlocks at level 6.")));
    ScreenshotEachShape(player, "3d");
    // At every shape each hall shows its name whole, on the screen and clear of the hub's columns, and so do the longer
    // French names and locks.
    ExpectEveryHallNameClearInEachLanguage(player, "lobby/3d-names");
    player.Tap(ByMethod("UILobbyScene.OnClickShow2DLobby"));
    player.Wait(1.5f);
    EXPECT_FALSE(IsThe3DLobbyShown());
    EXPECT_TRUE(player.CanTap(ByMethod("UILobbyScene.OnClickShow3DLobby")));

    // A sweep brings the sixth level, which opens the tower. Home stands in the bar only on a screen away from the
    // hub: a popup over the hub keeps its settings button.
    const auto barShows = [](const char* button) { return !ByField("UILobbyScene", button).Shown().IsEmpty(); };
    player.Tap(ByText("Mission map"));
    player.Wait(0.5f);
    EXPECT_TRUE(barShows("m_objHomeButton"));
    EXPECT_FALSE(barShows("m_objOptionButton"));
    player.Tap(player.WaitFor(ByMethod("UIStageInfo.OnClickUseSweep")));
    player.Tap(ByText("Sweep ×3"));
    player.WaitFor(ByWindow(WindowNames::USER_LEVEL_UP_WINDOW_NAME));
    player.Wait(1);
    player.Screenshot("lobby/level-up");
    EXPECT_GE(UserManager::UserLevel().Value(), 6);
    player.Tap(InWindow(WindowNames::USER_LEVEL_UP_WINDOW_NAME, ByText("OK")));
    while (UIFocusWindow::GetFocusedWindow() != UILobbyScene::lobbySceneUI()) {
        player.Back();
        player.Wait(0.5f);
    }
    EXPECT_FALSE(player.Sees(TowerLock));

    // Another leader: the account's card, the list of heroes, and one that is not the leader.
    const int formerLeader = server.AccountOf(userNumber).leader;
    player.Tap(ByMethod("UILobbyScene.OnClickUserInfo"));
    player.WaitFor(ByMethod("UIPopupUserInfo.OnClickSelectKestrel"));
    EXPECT_TRUE(barShows("m_objOptionButton"));
    EXPECT_FALSE(barShows("m_objHomeButton"));
    player.Tap(ByMethod("UIPopupUserInfo.OnClickSelectKestrel"));
    player.WaitFor(ByWindow(WindowNames::USER_INFO_KESTRELS_WINDOW_NAME));
    player.Wait(0.5f);
    player.Screenshot("lobby/leaders");
    const auto cards = SceneManager::FindComponents<UIKestrelIcon>();
    const auto other = cards.Find([&](const Handle<UIKestrelIcon>& card) {
        return card->activeInHierarchy() && card->IconKestrelID() > 0 &&
               card->IconKestrelID() != UserManager::LeaderKestrelUID().Value();
    });
    ASSERT_TRUE(other);
    const int64_t chosen = other->IconKestrelID();
    player.Tap(other);
    player.WaitUntil("the new leader", [&] { return UserManager::LeaderKestrelUID().Value() == chosen; });
    EXPECT_NE(server.AccountOf(userNumber).leader, formerLeader);
    player.Wait(0.5f);
    player.Screenshot("lobby/user-info");

    // The back key closes the popup in front, not the hub beneath it.
    player.Back();
    player.Wait(0.5f);
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::USER_INFO_WINDOW_NAME)));
    EXPECT_EQ(UIFocusWindow::GetFocusedWindow(), UILobbyScene::lobbySceneUI());

    // Quieter music and French; the stamina runs dry meanwhile.
    player.Tap(ByMethod("UILobbyScene.OnClickOption"));
    player.WaitFor(ByWindow(WindowNames::OPTION_WINDOW_NAME));
    player.Drag(ByField("UIOptionWindow", "m_sliderBGM"), {-20, 0});
    const float music = SoundManager::Instance()->volumeBGM();
    EXPECT_LT(music, 0.9f);
    player.Tap(ByText("Language"));
    player.Tap(ByField("UIOptionWindow", "m_dropLanguage"));
    player.Tap(ByText("FRANÇAIS"));
    EXPECT_EQ(StringData::currentLanguage(), LANGUAGE::FRENCH);
    player.Wait(0.5f);
    player.Screenshot("lobby/options-french");
    // The back key closes an open list first, and then the settings.
    const auto openLists = [] {
        return SceneManager::FindComponents<Dropdown>().CountIf(
            [](const Handle<Dropdown>& list) { return list->isOpen(); });
    };
    player.Tap(ByField("UIOptionWindow", "m_dropLanguage"));
    ASSERT_EQ(openLists(), 1);
    player.Back();
    player.Wait(0.5f);
    EXPECT_EQ(openLists(), 0);
    EXPECT_TRUE(player.Sees(ByWindow(WindowNames::OPTION_WINDOW_NAME)));
    player.Back();
    server.Edit(userNumber, [](server::Turn& turn) { turn.account.stamina = {0, turn.now}; });

    // After a restart the settings are as they were left, and an empty stamina counts down to its next point.
    Launch();
    WaitForLobby();
    AnswerGreetings();
    EXPECT_EQ(StringData::currentLanguage(), LANGUAGE::FRENCH);
    EXPECT_NEAR(SoundManager::Instance()->volumeBGM(), music, 0.01f);
    EXPECT_EQ(UserManager::UserStamina().Value(), 0);
    const std::string countdown = TextOf(StaminaLabel);
    EXPECT_THAT(countdown, testing::MatchesRegex("[0-4]:[0-5][0-9]"));
    player.Wait(2);
    EXPECT_NE(TextOf(StaminaLabel), countdown);
    ScreenshotEachShape(player, "hub-after-restart");
    world.RunSeconds(StaminaSeconds, 0.25f);
    EXPECT_EQ(UserManager::UserStamina().Value(), 1);
    EXPECT_THAT(TextOf(StaminaLabel), testing::StartsWith("1/"));

    player.Tap(ByMethod("UILobbyScene.OnClickOption"));
    player.WaitFor(ByText("Paramètres"));
    player.Screenshot("lobby/options-after-restart");
}

/// A visit shows the friend's heroes walking about the square, one more each second up to ten, and the robot on its
/// stand; leaving brings the player's own lobby back, without them.
TEST_F(Journey, LobbyVisit)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    const auto friends = server.AccountOf(userNumber).friends;
    ASSERT_FALSE(friends.IsEmpty());
    const int64_t host = friends.begin()->key;

    // The way back to the lobby puts a sped-up game back to its own pace.
    EngineManager::baseTimeScale.Value(2);
    EngineManager::SetGameSpeed(2);
    // From the friend list to the friend's profile, and its visit button.
    player.Tap(ByMethod("UILobbyScene.OnClickFriend"));
    player.Tap(ProfileButtonOfFriend(host));
    player.WaitFor(ByWindow(WindowNames::OTHER_USER_INFO_WINDOW_NAME));
    ASSERT_EQ(UIWindowManager::Find<UIPopupOtherUserInfo>(WindowNames::OTHER_USER_INFO_WINDOW_NAME)->userInfo()->Guid(),
              host);
    player.Tap(InWindow(WindowNames::OTHER_USER_INFO_WINDOW_NAME, ByMethod("UIPopupOtherUserInfo.OnClickVisitUser")));
    player.WaitUntil("the visited lobby", [] {
        const auto lobby = LobbyScene::current();
        return lobby && lobby->isSceneLoaded() && UILobbyScene::lobbySceneUI();
    });
    EXPECT_TRUE(UserManager::IsVisitOtherUser());
    EXPECT_EQ(EngineManager::baseTimeScale.Value(), 1);
    EXPECT_EQ(EngineManager::playTimeScale.Value(), 1);
    const int heroes = UserManager::userKestrels().Count();
    const int shown = std::min(heroes, 10);
    player.Wait(2.5f);
    EXPECT_GE(LobbyScene::current()->spawnedKestrelCount(), 2);
    EXPECT_LT(LobbyScene::current()->spawnedKestrelCount(), shown);
    player.WaitUntil("every hero's model", [&] { return LobbyScene::current()->spawnedKestrelCount() == shown; });
    player.WaitUntil("the models' set-up", [] { return !LobbyScene::current()->isSpawningKestrels(); });
    player.Wait(2);
    EXPECT_TRUE(LobbyScene::current()->titanframeModel());
    ScreenshotEachShape(player, "visit");

    // A screen over the whole lobby puts the models away, and the lobby brings them back when it is in front again.
    const auto lobby = LobbyScene::current();
    lobby->OnUnfocused(false);
    EXPECT_FALSE(lobby->titanframeModel()->activeSelf());
    EXPECT_FALSE(lobby->LobbyCamera()->enabled());
    lobby->OnFocused(true);
    EXPECT_TRUE(lobby->titanframeModel()->activeSelf());
    EXPECT_TRUE(lobby->LobbyCamera()->enabled());
    EXPECT_EQ(lobby->spawnedKestrelCount(), shown);

    // The back key leaves for home, as the leave button does.
    player.Back();
    player.WaitUntil("the own lobby", [] {
        const auto lobby = LobbyScene::current();
        return lobby && !UserManager::IsVisitOtherUser() && UILobbyScene::lobbySceneUI() &&
               UILobbyScene::lobbySceneUI()->isStarted();
    });
    player.Wait(1);
    EXPECT_FALSE(player.Sees(ByText("Leave the game?")));
    EXPECT_EQ(LobbyScene::current()->spawnedKestrelCount(), 0);
    EXPECT_FALSE(IsThe3DLobbyShown());
}

/// The special offer greets the player once in its cool time, also when the lobby is loaded again, as after a battle.
TEST_F(Journey, TheSpecialOfferWaitsOutItsCoolTimeOverAReturnToTheLobby)
{
    const auto countOffers = [](int& offers) {
        return [&offers](int) { offers += IsWindowShown(WindowNames::PACKAGE_POPUP) ? 1 : 0; };
    };
    EnterLobby();
    int offers = 0;
    AnswerGreetings(countOffers(offers));
    ASSERT_EQ(offers, 1) << "the veteran is offered a package";

    LobbyScene::EnterLobby();
    WaitForLobby();
    int offersAgain = 0;
    AnswerGreetings(countOffers(offersAgain));
    EXPECT_EQ(offersAgain, 0);
}

/// The special offer's way to the shop leads to the shop: the greetings still to come wait for the next return to the
/// hub instead of opening over it.
TEST_F(Journey, TheSpecialOffersWayToTheShopIsNotCoveredByTheNextGreeting)
{
    using W = WindowNames;
    EnterLobby();
    AnswerGreetingsUntil(player, W::PACKAGE_POPUP);
    // Friend points that came in meanwhile are a greeting that the hub's next focus tells.
    UserManager::receivedFriendPoint = 10;
    player.Tap(InWindow(W::PACKAGE_POPUP, ByMethod("OnClickMove")));
    player.WaitUntil("the special shop", [] { return IsWindowShown(W::SHOP_SPECIAL_WINDOW_NAME); });
    player.Wait(2);
    const auto focused = UIFocusWindow::GetFocusedWindow();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused, UIWindowManager::FindInstance(W::SHOP_SPECIAL_WINDOW_NAME)->GetComponent<UIFocusWindow>())
        << focused->node()->name() << " has the focus over the shop";
    EXPECT_EQ(UserManager::receivedFriendPoint, 10) << "the friend points were told over the shop";
    player.Screenshot("lobby/offer-to-shop");

    player.Back();
    player.WaitUntil("the friend points told in the hub", [] { return UserManager::receivedFriendPoint == 0; });
}

/// The day's gifts greet the player by themselves once a day: closed unclaimed with their close, they come back neither
/// at once nor at the next return to the lobby, and the mailbox still opens them; the next start greets again.
TEST_F(Journey, TheDaysGiftsGreetOnceADay)
{
    using W = WindowNames;
    const auto gifts = {W::ATTEND_REWARD_WINDOW_NAME, W::EVENT_PACKAGE_WINDOW_NAME};
    const auto shownGift = [&]() -> std::string {
        for (const char* window : gifts) {
            if (IsWindowShown(window))
                return window;
        }
        return {};
    };
    const auto closeEachGreeting = [&] {
        for (int greeting = 0; greeting < 8; ++greeting) {
            player.Wait(1.5f);
            const std::string gift = shownGift();
            if (!gift.empty())
                player.Tap(InWindow(gift, ByMethod("OnClickClose")));
            else if (player.CanTap(InWindow(W::PACKAGE_POPUP, ByMethod("OnClickClose"))))
                player.Tap(InWindow(W::PACKAGE_POPUP, ByMethod("OnClickClose")));
            else
                return;
        }
        ADD_FAILURE() << "the greetings keep coming";
    };
    EnterLobby();
    player.WaitFor(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    closeEachGreeting();
    EXPECT_EQ(UIFocusWindow::GetFocusedWindow(), UILobbyScene::lobbySceneUI());
    ASSERT_TRUE(UserManager::IsAttendTodayAvailable()) << "nothing was claimed";

    LobbyScene::EnterLobby();
    WaitForLobby();
    player.Wait(3);
    EXPECT_EQ(shownGift(), "") << "a gift came back with the return to the lobby";

    player.Tap(ByMethod("UILobbyScene.OnClickPostBox"));
    player.Tap(player.WaitFor(InWindow(W::POST_BOX_WINDOW_NAME, ByMethod("OnClickAttend"))));
    player.WaitFor(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));

    Launch();
    WaitForLobby();
    player.WaitFor(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
}

/// The day's gifts and a newcomer's welcome gifts keep their Claim button on the screen and within reach in a window
/// too short for their lines of days, as 432x640 and 432x540, where the popup ran past the screen's foot and the
/// button stood below it; the days scroll instead, and the button claims the day's gift there.
TEST_F(Journey, TheGiftsKeepTheirClaimOnAShortWindow)
{
    using W = WindowNames;
    const std::vector<WindowShape> shortShapes{{432, 640}, {432, 540}};
    const auto claimInReach = [&](const std::string& window, const std::string& claimCall) {
        return [&, window, claimCall](int, int) {
            const Target claim = InWindow(window, ByMethod(claimCall));
            const Rect screen{Vector2::zero, Screen::size()};
            const Rect button = Canvas::ScreenRectOf(*claim.Shown()[0]);
            EXPECT_TRUE(screen.Contains(button.min()) && screen.Contains(button.max())) << "Claim runs off";
        };
    };
    EnterLobby(EAccount::NEWCOMER);
    player.WaitFor(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    player.Wait(0.5f);
    player.ScreenshotShapes("lobby/daily-gifts", shortShapes,
                            claimInReach(W::ATTEND_REWARD_WINDOW_NAME, "OnClickReward"));
    Screen::Resize(432, 540);
    player.Step(3);
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByMethod("OnClickReward")));
    player.WaitUntil("the day's gift claimed", [] { return !UserManager::IsAttendTodayAvailable(); });
    Screen::Resize(1280, 720);
    AnswerGreetings();

    player.Tap(ByMethod("UILobbyScene.OnClickNewReturnAttend"));
    player.WaitFor(InWindow(W::ATTEND_NEW_USER_WINDOW_NAME, ByText("Claim")));
    player.Wait(0.5f);
    player.ScreenshotShapes("lobby/welcome-gifts", shortShapes,
                            claimInReach(W::ATTEND_NEW_USER_WINDOW_NAME, "OnClickAttend"));
}

/// A day's gift claimed on a server whose clock has since gone back, as after a play some days ahead, is not offered
/// again at each start for the server to refuse: the board waits for the day after the claim's.
TEST_F(Journey, AGiftClaimedAheadOfTheServersClockWaitsForItsDay)
{
    using W = WindowNames;
    constexpr int DaysAhead = 3;
    server.clock().Advance(TimeSpan::FromDays(DaysAhead));
    EnterLobby();
    player.Tap(InWindow(W::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    player.Tap(InWindow(W::REWARD_INFO_WINDOW_NAME, ByText("OK")));
    EXPECT_EQ(server.AccountOf(userNumber).dailyAttendance.days, 1);

    server.clock().Advance(TimeSpan::FromDays(-DaysAhead));
    Launch();
    WaitForLobby();
    player.Wait(3);
    EXPECT_FALSE(IsWindowShown(W::ATTEND_REWARD_WINDOW_NAME)) << "the board greets with a claim the server refuses";
    EXPECT_FALSE(UserManager::IsAttendTodayAvailable());
    EXPECT_EQ(server.AccountOf(userNumber).dailyAttendance.days, 1);
}

/// The hub's shapes from a narrow phone to an ultrawide screen, each reached by a live resize from 1280x720.
const std::vector<WindowShape> TileShapes{{432, 768},  {432, 900},  {432, 960},  {672, 1024}, {720, 1024},
                                          {720, 1280}, {960, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}};

/// The names of the hub's tiles that an edge of what the bar shows cuts, partly in sight.
List<std::string> TilesCutByTheBar()
{
    // A page's first tile stands where the bar's clip begins: within half a pixel counts as whole.
    constexpr float Rounding = 0.5f;
    const auto bar = ByName("Hub/Contents").Shown()[0]->GetComponentInChildren<ScrollView>();
    const Rect view = ShownOnScreen(*bar);
    List<std::string> cut;
    for (const Handle<Node>& tile : bar->content()->children()) {
        const Rect rect = Canvas::ScreenRectOf(*tile);
        if (tile->activeInHierarchy() && rect.xMax() > view.xMin() + Rounding && rect.xMin() < view.xMax() - Rounding &&
            (rect.xMin() < view.xMin() - Rounding || rect.xMax() > view.xMax() + Rounding))
            cut.Add(tile->GetComponentInChildren<Label>()->plainText());
    }
    return cut;
}

/// At every shape the tiles of the hub's bar lie whole in it or wholly past its edge, in one row as in more, where a
/// single row's last tile in sight was cut at the end mark; `tiles` of them show.
void ExpectTilesWholeInTheirRows(Driver& player, const std::string& name, int tiles)
{
    const auto check = [&](int, int) {
        const auto bar = ByName("Hub/Contents").Shown()[0]->GetComponentInChildren<ScrollView>();
        const auto grid = bar->content()->GetComponent<GridLayout>();
        const int shown = static_cast<int>(
            bar->content()->children().FindAll([](const Handle<Node>& tile) { return tile->activeSelf(); }).Count());
        EXPECT_EQ(shown, tiles);
        EXPECT_EQ(TilesCutByTheBar(), List<std::string>{}) << grid->linesInUse().y << " rows";
    };
    player.ScreenshotShapes("lobby/" + name, TileShapes, check, 30);
}

/// Over 30 still frames at each of a short, a short tall and a narrow phone's window and a 16:9 screen, the hub is laid
/// out no more.
void ExpectLaidOutNoMoreWhileStill(Driver& player)
{
    constexpr int StillFrames = 30;
    const auto laidOutNoMore = [&](int, int) {
        const uint64_t passes = Layout::passCount();
        player.Step(StillFrames);
        EXPECT_EQ(Layout::passCount() - passes, 0u) << "layout passes over " << StillFrames << " still frames";
    };
    player.ScreenshotShapes("", {{432, 540}, {432, 640}, {432, 768}, {1280, 720}}, laidOutNoMore, 31);
}

/// A newcomer's eight tiles keep to the columns that a narrow phone's width holds, two rows of them where its height
/// holds two, and the last two on a page of their own.
TEST_F(Journey, TheNewcomersTilesStandWholeInTheirRows)
{
    EnterLobby(EAccount::NEWCOMER);
    AnswerGreetings();
    ExpectTilesWholeInTheirRows(player, "hub-tiles-newcomer", 8);
}

/// A veteran's twenty-one tiles fill as many rows as a tall window holds, as many across as its width holds clear of
/// the bar's marks, and turn a page for the rest.
TEST_F(Journey, TheVeteransTilesStandWholeInTheirRows)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    ExpectTilesWholeInTheirRows(player, "hub-tiles-veteran", 21);
}

/// A newcomer's hub: its buttons stand apart and keep their places while the replies bring more of them, the hint
/// stands clear of the chat line.
TEST_F(Journey, TheNewcomersHubHoldsStillAndApart)
{
    EnterLobby(EAccount::NEWCOMER);
    player.Wait(0.5f);
    const auto first = ShownButtons("Offers");
    AnswerGreetings();
    player.Wait(5);
    const auto settled = ShownButtons("Offers");
    for (const auto& button : first) {
        const auto later = std::ranges::find(settled, button.name, &ShownButton::name);
        ASSERT_NE(later, settled.end()) << button.name;
        EXPECT_EQ(later->rect, button.rect) << button.name << " moved";
    }
    EXPECT_GT(settled.Count(), first.Count()) << "nothing came later, which this journey is about";
    ExpectApart(settled);
    ExpectApart(ShownButtons("Shortcuts"));

    // The pass's picture stands on its ring.
    const auto pass = UILobbyScene::lobbySceneUI()->node()->Find("Offers/Pass");
    ASSERT_TRUE(pass->activeInHierarchy());
    const Vector2 ring = Canvas::ScreenRectOf(*pass->GetChild(0)).center();
    const Vector2 picture = Canvas::ScreenRectOf(*ByField("UILobbyScene", "m_sprNormalPassIcon").Shown()[0]).center();
    EXPECT_LT((ring - picture).magnitude(), 2) << "the pass's picture is off its ring";

    // The hint that the idle hub gives stands clear of the newest chat line.
    player.WaitFor(ByField("UILobbyScene", "m_objLobbyIdle"), 30);
    EXPECT_FALSE(Canvas::ScreenRectOf(*ByName("Hub/Contents/IdleHint").Shown()[0])
                     .Overlaps(Canvas::ScreenRectOf(*ByName("Hub/Play/ChatLine").Shown()[0])));
    player.Screenshot("lobby/hub-newcomer");

    // Its few contents fit on the screen, and so show no bar.
    EXPECT_FALSE(player.Sees(ByName("Hub/Contents/Bar")));

    // A notice drops below the top bar, and leaves the currencies to be read.
    UIPopupQuestNotice::NoticeQuestComplete(GameConstants::QUEST_ID_TUTORIAL_QUEST);
    const auto notice = player.WaitFor(ByWindow(WindowNames::QUEST_NOTICE_WINDOW_NAME), 2);
    player.Wait(0.5f);
    EXPECT_FALSE(Canvas::ScreenRectOf(*notice).Overlaps(Canvas::ScreenRectOf(*ByName("Hub/TopBar").Shown()[0])));
    player.Screenshot("lobby/notice");
}

/// A newcomer's middle stands clear of the columns' buttons, their texts and the guide's "Next step" tag on a short
/// narrow window: at 432x540 its Adventure button lay over the Event and Pass buttons, and then, moved beside the
/// offers' last line, its heading under the tag; it stands there without the heading.
TEST_F(Journey, TheNewcomersMiddleStandsClearOfItsButtonsOnAShortWindow)
{
    EnterLobbyAsNewcomer();
    // The offers that the replies bring take the offers' third line there.
    player.WaitFor(ByName("Hub/Offers/Event"), 5);
    const auto clearOfTheButtons = [&](int, int) {
        for (const auto& part : UILobbyScene::lobbySceneUI()->node()->Find("Play")->children()) {
            if (!part->activeInHierarchy())
                continue;
            const Rect rect = Canvas::ScreenRectOf(*part);
            for (const std::string_view side : {"Offers", "Shortcuts"})
                for (const auto& button : ShownButtons(side)) {
                    EXPECT_FALSE(rect.Overlaps(button.rect)) << part->name() << " over " << button.name;
                    for (const Rect& text : button.texts)
                        EXPECT_FALSE(rect.Overlaps(text)) << part->name() << " over a text of " << button.name;
                }
        }
    };
    player.ScreenshotShapes("lobby/hub-newcomer", {{432, 540}, {432, 640}}, clearOfTheButtons, 31);
}

/// A still hub is laid out no more, on a short or narrow phone's window as on a 16:9 screen: at 432x540 and 432x640 its
/// middle took its aside back in and out again in each frame, each turn a layout pass.
TEST_F(Journey, AStillHubIsLaidOutNoMoreOnAnyShape)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    ExpectLaidOutNoMoreWhileStill(player);
}

/// A newcomer's still hub, with the guide's box over it, is laid out no more: the box took its width and a rounding off
/// it in turn, resizing itself and its portrait in each frame, each turn a layout pass.
TEST_F(Journey, ANewcomersStillHubWithTheGuidesBoxIsLaidOutNoMore)
{
    EnterLobbyAsNewcomer();
    player.WaitFor(ByName("Hub/Offers/Event"), 5);
    ASSERT_TRUE(player.Sees(ByField("UITutorialGuidePointer", "m_transBox")));
    ExpectLaidOutNoMoreWhileStill(player);
}

/// On a small tall window, and on the narrow shapes up to a tall phone's, the top bar holds every balance and button
/// whole and within reach, the columns stand between it and the bottom bar, and the middle of the hub stands clear of
/// its columns of buttons and of the bottom bar, as on the other shapes, which keep their one line of balances. The
/// idle hint above the bottom bar stands clear of the middle's chat line, where at 432x768, 390x844 and 540x960 it lay
/// over the line, and a room kept for it had the middle cover the Chat and Event buttons at 390x844. At 432x640 the
/// offers stand three abreast and the middle a little smaller, where it lay over the Event button and its countdown
/// and the robot missions' tile over the Chat button, and beside the right column, which leaves the hint clear of its
/// chat line, where the hint lay over it.
TEST_F(Journey, TheHubsMiddleStandsClearOfItsColumnsAndBarOnASmallTallWindow)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    Vorn5DataManager::isIdleSuggestionOn(true);
    // The hint stays until the next touch, through the resizes.
    const auto hint = player.WaitFor(ByField("UILobbyScene", "m_objLobbyIdle"), 30);
    const auto clearOfItsBars = [&](int width, int) {
        const Rect screen{Vector2::zero, Screen::size()};
        const Rect topBar = Canvas::ScreenRectOf(*ByName("Hub/TopBar").Shown()[0]);
        int controls = 0;
        for (const auto& button : ByName("Hub/TopBar").Shown()[0]->GetComponentsInChildren<Button>()) {
            const Rect rect = Canvas::ScreenRectOf(*button->node());
            EXPECT_TRUE(screen.Contains(rect.min()) && screen.Contains(rect.max()))
                << button->node()->name() << " runs off";
            EXPECT_TRUE(player.CanTap(button->node())) << button->node()->name() << " is out of reach";
            ++controls;
        }
        EXPECT_EQ(controls, 7) << "the account, five balances and the settings";
        EXPECT_EQ(player.Sees(ByName("TopBar/SecondLine")), width < 720) << "the balances take a second line";
        const Rect bar = Canvas::ScreenRectOf(*ByName("Hub/Contents").Shown()[0]);
        for (const std::string_view side : {"Offers", "Shortcuts"}) {
            const Rect column = Canvas::ScreenRectOf(*UILobbyScene::lobbySceneUI()->node()->Find(side));
            EXPECT_FALSE(column.Overlaps(topBar)) << side << " under the top bar";
            EXPECT_FALSE(column.Overlaps(bar)) << side << " reaches into the bottom bar";
        }
        for (const auto& part : UILobbyScene::lobbySceneUI()->node()->Find("Play")->children()) {
            if (!part->activeInHierarchy())
                continue;
            const Rect rect = Canvas::ScreenRectOf(*part);
            EXPECT_TRUE(screen.Contains(rect.min()) && screen.Contains(rect.max())) << part->name() << " runs off";
            EXPECT_FALSE(rect.Overlaps(bar)) << part->name() << " under the bottom bar";
            for (const std::string_view side : {"Offers", "Shortcuts"})
                for (const auto& button : ShownButtons(side)) {
                    EXPECT_FALSE(rect.Overlaps(button.rect)) << part->name() << " over " << button.name;
                    // A countdown hangs below its shortcut.
                    for (const Rect& text : button.texts)
                        EXPECT_FALSE(rect.Overlaps(text)) << part->name() << " over a text of " << button.name;
                }
        }
        EXPECT_TRUE(hint->activeInHierarchy()) << "the hint went";
        const Rect chatLine = Canvas::ScreenRectOf(*ByName("Hub/Play/ChatLine").Shown()[0]);
        const Rect hintRect = Canvas::ScreenRectOf(*hint);
        EXPECT_FALSE(hintRect.Overlaps(chatLine))
            << "the hint's top at " << hintRect.yMax() << " over the chat line's foot at " << chatLine.yMin();
        // The bar's figures and the contents' names keep their size: the boxes give them room.
        for (const std::string texts : {"Hub/TopBar", "Hub/Contents"})
            for (const auto& label : ByName(texts).Shown()[0]->GetComponentsInChildren<Label>()) {
                if (label->activeInHierarchy() && !label->plainText().empty())
                    EXPECT_EQ(label->shownFontSize(), label->fontSize()) << '"' << label->plainText() << "\" shrinks";
            }
    };
    const std::vector<WindowShape> shapes{{432, 768},  {414, 736},  {390, 844},  {432, 640},  {480, 800}, {540, 960},
                                          {600, 1024}, {1280, 720}, {1024, 768}, {720, 1280}, {960, 1280}};
    player.ScreenshotShapes("lobby/hub", shapes, clearOfItsBars, 31);

    // A screen opened on the narrow window starts below both lines of the bar.
    Screen::Resize(432, 768);
    player.Tap(ByMethod("UILobbyScene.OnClickQuest"));
    const auto quests = player.WaitFor(ByWindow(WindowNames::QUEST_RE_WINDOW_NAME));
    player.Wait(0.5f);
    const Rect topBar = Canvas::ScreenRectOf(*ByName("Hub/TopBar").Shown()[0]);
    for (const auto& part : quests->children())
        if (part->activeInHierarchy())
            EXPECT_FALSE(Canvas::ScreenRectOf(*part).Overlaps(topBar)) << part->name() << " under the top bar";
    Screen::Resize(1280, 720);
}

/// The hub's row shows the mark at an edge only while a tile goes on past it, at its start and at its end: on a
/// newcomer's row at 864x720 the hero shop stood whole in sight at the row's end under the mark, which only its
/// padding's overflow showed.
TEST_F(Journey, TheHubsRowMarksNoTileWhollyInSight)
{
    EnterLobbyAsNewcomer();
    const Handle<ScrollView> view = ByName("Hub/Contents").Shown()[0]->GetComponentInChildren<ScrollView>();
    const auto clearOfTheMarks = [&](int, int) {
        for (const float at : {0.0f, 1.0f}) {
            SCOPED_TRACE(at);
            view->horizontalPosition(at);
            player.Wait(0.3f);
            const Rect shown = Canvas::ScreenRectOf(*view->viewport());
            for (const Handle<Node>& mark : {view->startMark(), view->endMark()}) {
                if (!mark->activeInHierarchy())
                    continue;
                for (const auto& tile : view->content()->children()) {
                    const Rect rect = Canvas::ScreenRectOf(*tile);
                    if (tile->activeInHierarchy() && shown.Intersection(rect) == rect)
                        EXPECT_FALSE(rect.Overlaps(Canvas::ScreenRectOf(*mark)))
                            << mark->name() << " lies over " << tile->name() << ", whole in sight";
                }
            }
        }
        view->horizontalPosition(0);
    };
    player.ScreenshotShapes("lobby/hub-row-marks",
                            {{864, 720}, {1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            clearOfTheMarks);
}

/// A drag across a third of the hub's row that stops before the button lifts, as a mouse's does, turns its page, and
/// one back turns it back, where the row sprang back to the page that it had left.
TEST_F(Journey, TheHubsRowTurnsAPageForADragThatStopsBeforeItEnds)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    const Handle<ScrollView> view = ByName("Hub/Contents").Shown()[0]->GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(view->endMark()->activeInHierarchy());
    const Rect shown = Canvas::ScreenRectOf(*view->viewport());
    const Vector2 from(shown.center().x + shown.width / 6, shown.center().y);
    const Vector2 to = from - Vector2(shown.width / 3, 0);
    const auto holdStill = [&] { player.Wait(1); };
    player.DragBetween(from, to, 0.3f, holdStill);
    player.Wait(1);
    const float turned = view->horizontalPosition();
    EXPECT_GT(turned, 0.01f);
    EXPECT_TRUE(view->startMark()->activeInHierarchy());

    player.DragBetween(to, from, 0.3f, holdStill);
    player.Wait(1);
    EXPECT_LT(view->horizontalPosition(), 0.01f);
}

/// The top bar hidden on a narrow window, as a visit hides it, gives back the room of its second line to the screens
/// below it, and takes it again once it shows.
TEST_F(Journey, TheHubsTopBarGivesBackItsSecondLineWhileHidden)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    const Handle<Node> screens = ByName("Hub/Screens").Shown()[0];
    const float designedTop = screens->offsetMax().y;
    Screen::Resize(432, 768);
    player.Wait(0.5f);
    ASSERT_TRUE(player.Sees(ByName("TopBar/SecondLine")));
    const float droppedTop = screens->offsetMax().y;
    ASSERT_LT(droppedTop, designedTop);

    const Handle<Node> bar = ByName("Hub/TopBar").Shown()[0];
    bar->SetActive(false);
    player.Wait(0.5f);
    EXPECT_EQ(screens->offsetMax().y, designedTop);
    bar->SetActive(true);
    player.Wait(0.5f);
    EXPECT_EQ(screens->offsetMax().y, droppedTop);
    Screen::Resize(1280, 720);
}

/// A newcomer's quests: every tab offers a claim only on a full bar, and no two rows of a tab share a name.
TEST_F(Journey, TheNewcomersQuestsClaimOnlyFullBars)
{
    EnterLobby(EAccount::NEWCOMER);
    AnswerGreetings();
    player.Tap(ByText("Quests"));
    for (const std::string tab : {"Achievements", "Daily", "Weekly", "Areas"}) {
        SCOPED_TRACE(tab);
        player.Tap(InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByText(tab)));
        player.Wait(0.5f);
        std::set<std::string> names;
        for (const auto& row : SceneManager::FindComponents<UIQuestReItem>()) {
            if (!row->activeInHierarchy() || row->node()->parent()->name() == "Report")
                continue;
            const auto texts =
                row->GetComponentsInChildren<Label>().Map([](const auto& label) { return label->text(); });
            const std::string name = texts[0];
            EXPECT_TRUE(names.insert(name).second) << name << " names two rows";
            if (std::ranges::find(texts, "Claim") != texts.end())
                EXPECT_EQ(row->GetComponentInChildren<Slider>()->value(), 1)
                    << name << " is claimable on a bar short of full";
        }
        player.Screenshot("lobby/newcomer-quests-" + tab);
    }
}

/// What the reward icons below `root` show, each as its picture and its amount.
std::multiset<std::string> ShownRewards(const Handle<Node>& root)
{
    std::multiset<std::string> shown;
    for (const auto& icon : root->GetComponentsInChildren<UIItemIcon>()) {
        if (!icon->activeInHierarchy())
            continue;
        const auto picture = icon->node()->Find("Face/Window/Picture")->GetComponent<Image>()->sprite();
        const auto amount = icon->node()->Find("Face/Amount")->GetComponentInChildren<Label>();
        shown.insert(Concat(picture ? picture->name() : "(none)", " ", amount->plainText()));
    }
    return shown;
}

/// The evening's free stamina: its row among the daily quests shows every reward that its claim gives, the robots'
/// stamina beside the heroes', each whole in every shape, where a narrow phone's row cut the second at its edge.
TEST_F(Journey, TheEveningsFreeStaminaShowsEveryRewardItGives)
{
    EnterGreetedLobby();
    WallClock::Advance(TimeSpan::FromHours(8.5));
    player.Tap(ByText("Quests"));
    player.Tap(InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByText("Daily")));
    player.Wait(1);
    const Handle<Node> name = player.WaitFor(InWindow(WindowNames::QUEST_RE_WINDOW_NAME, ByText("Supper Time")));
    const auto row = name->GetComponentInParent<UIQuestReItem>()->node();
    const auto offered = ShownRewards(row);
    EXPECT_EQ(offered.size(), 2) << "the row shows " << offered.size() << " rewards";
    const auto wholeInTheirView = [&](int, int) {
        const Handle<ScrollView> view = row->GetComponentInChildren<ScrollView>();
        const Rect shown = Canvas::ScreenRectOf(*view->viewport());
        for (const auto& icon : view->content()->GetComponentsInChildren<UIItemIcon>()) {
            const Rect rect = Canvas::ScreenRectOf(*icon->node());
            if (icon->activeInHierarchy())
                EXPECT_EQ(shown.Intersection(rect), rect) << "a reward stands cut at the edge of the row's rewards";
        }
    };
    player.ScreenshotShapes("lobby/quests-supper-time",
                            {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, wholeInTheirView);

    const server::Account before = server.AccountOf(userNumber);
    player.Tap(Target("the row's claim", [&] {
        return ByText("Claim").Shown().FindAll([&](const Handle<Node>& claim) { return claim->IsChildOf(row); });
    }));
    const Handle<Node> popup = player.WaitFor(ByWindow(WindowNames::REWARD_INFO_WINDOW_NAME));
    player.Wait(0.5f);
    EXPECT_EQ(ShownRewards(popup), offered);
    const server::Account after = server.AccountOf(userNumber);
    EXPECT_GT(after.stamina.value, before.stamina.value);
    EXPECT_GT(after.robotStamina.value, before.robotStamina.value);
}

/// A newcomer's 3D lobby shows every hall's name at every shape and no robot, since the account has none yet, and the
/// hub's captions over its bright scenery are outlined.
TEST_F(Journey, TheNewcomers3DLobbyShowsOnlyWhatTheyHave)
{
    EnterLobby(EAccount::NEWCOMER);
    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickShow3DLobby"));
    player.Wait(1.5f);
    ASSERT_TRUE(IsThe3DLobbyShown());
    player.Screenshot("lobby/3d-newcomer");
    // Its longer column of shortcuts and its locks leave the names less room, above the idle hint's place too, and the
    // French words, the hub's longer.
    ExpectEveryHallNameClearInEachLanguage(player, "lobby/3d-names-newcomer");
    EXPECT_FALSE(LobbyScene::current()->titanframeModel());
    const auto figures = SceneManager::FindComponents<Animator>().FindAll(
        [](const Handle<Animator>& figure) { return figure->activeInHierarchy(); });
    EXPECT_TRUE(figures.IsEmpty()) << figures[0]->node()->parent()->name() << " shows a figure";

    // A text on a badge or a tag has a backing of its own; the others stand on the scenery itself.
    for (const std::string_view side : {"Offers", "Shortcuts"}) {
        const auto column = UILobbyScene::lobbySceneUI()->node()->Find(side);
        for (const auto& label : column->GetComponentsInChildren<Label>()) {
            bool backed = false;
            for (auto above = label->node()->parent(); above->parent() != column; above = above->parent())
                backed = backed || above->GetComponent<Image>();
            if (!label->text().empty() && !backed)
                EXPECT_GT(label->outline(), 0) << label->text() << " is hard to read over the scenery";
        }
    }

    // The wheel takes the camera out and back, and with Shift round the square; it stays above the scenery, looking
    // down at the square.
    Input::Push(PointerInput{PointerInput::Action::Move, {640, 400}});
    const auto turn = [&](float notches, bool isShifted) {
        if (isShifted)
            Input::Push(KeyInput{Key::Shift, true});
        for (int notch = 0; notch < 30; ++notch) {
            Input::Push(WheelInput{{0, notches}});
            player.Step();
        }
        if (isShifted)
            Input::Push(KeyInput{Key::Shift, false});
        player.Step();
        const Handle<Node> camera = Camera::main()->node();
        EXPECT_GT(camera->position().y, 10) << "after " << notches << (isShifted ? " turned" : " zoomed");
        EXPECT_LT(Vector3::Dot(camera->forward(), Vector3::up), -0.3f);
    };
    turn(-1, false);
    turn(2, false);
    turn(1, true);
    player.Screenshot("lobby/3d-turned");
}

/// A screen opened from the 3D lobby, as the friends, brings the hub back in its 2D view when it closes, as every start
/// of the hub does: the choice of the 3D view is cleared, and the 3D lobby is a tap away again.
TEST_F(Journey, AScreenOpenedFromThe3DLobbyReturnsToThe2DHub)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickShow3DLobby"));
    player.Wait(1.5f);
    ASSERT_TRUE(IsThe3DLobbyShown());
    ASSERT_TRUE(Vorn5DataManager::IsEnter3DLobby());

    player.Tap(ByMethod("UILobbyScene.OnClickFriend").Shown()[0]);
    player.WaitFor(ByWindow(WindowNames::FRIEND_WINDOW_NAME));
    player.Back();
    player.Wait(1.5f);
    ASSERT_EQ(UIFocusWindow::GetFocusedWindow(), UILobbyScene::lobbySceneUI());
    EXPECT_FALSE(IsThe3DLobbyShown());
    EXPECT_EQ(UILobbyScene::lobbyMode(), UILobbyScene::LOBBY_MODE::LOBBY_2D);
    EXPECT_FALSE(Vorn5DataManager::IsEnter3DLobby());
    EXPECT_TRUE(player.CanTap(ByMethod("UILobbyScene.OnClickShow3DLobby")));
}

/// However the player turns, zooms out or pans the 3D lobby, at every shape and through the live resizes between them,
/// each hall's name shows only whole and clear of the hub, which leaves a name it would cut undrawn; a tap on a name,
/// or on a hall, still opens that hall.
TEST_F(Journey, TheHallsNamesStandClearOfTheHubHoweverTheViewTurns)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickShow3DLobby"));
    player.Wait(1.5f);
    ASSERT_TRUE(IsThe3DLobbyShown());
    // Ten degrees and a sixteenth of the zoom at 1280 wide for each notch.
    const std::pair<const char*, std::function<void()>> views[] = {
        {"turned", [&] { TurnTheWheel(player, 1, 4, true); }},
        {"turned-aside", [&] { TurnTheWheel(player, 1, 5, true); }},
        {"turned-round", [&] { TurnTheWheel(player, 1, 9, true); }},
        {"zoomed-out",
         [&] {
             TurnTheWheel(player, -1, 18, true);
             TurnTheWheel(player, -1, 20, false);
         }},
        {"zoomed-out-turned", [&] { TurnTheWheel(player, -1, 6, true); }},
        {"panned",
         [&] {
             TurnTheWheel(player, 1, 20, false);
             player.DragBetween({640, 300}, {1040, 340}, 0.5f);
         }},
    };
    for (const auto& [view, move] : views) {
        SCOPED_TRACE(view);
        move();
        player.ScreenshotShapes(
            std::string("lobby/3d-") + view, NameShapes, [](int, int) { ExpectHallNamesClear(false); }, 30);
    }

    // Drawn aside, the friends' hall stands in the open with its name, and the robots' hall too.
    const auto shown = ExpectHallNamesClear(false);
    const auto friends = HallOf(UILobbyContentMenu::CONTENT_TYPE::FRIEND);
    ASSERT_TRUE(shown.Contains(friends->nameTag())) << "the friends' hall shows no name";
    player.Tap(friends->nameTag()->GetComponentInChildren<Button>()->node());
    player.WaitFor(ByWindow(WindowNames::FRIEND_WINDOW_NAME), 2);
    // The hub comes back in its flat view, once the camera has flown out, and the 3D one as it was left.
    player.Back();
    player.Wait(1);
    player.Tap(ByMethod("UILobbyScene.OnClickShow3DLobby"));
    player.Wait(1.5f);
    const std::optional<Vector2> robots = OpenSpotOf(*HallOf(UILobbyContentMenu::CONTENT_TYPE::TITANFRAME));
    ASSERT_TRUE(robots) << "the robots' hall stands nowhere in the open";
    player.TapAt(*robots);
    player.WaitFor(ByWindow(WindowNames::TITANFRAME_WINDOW_NAME), 2);
}

/// The first frame after a live resize draws the 3D lobby's picture where it settles below the hub's columns, also
/// where the top bar takes a line or gives one back and moves them, where the picture was placed by where the columns
/// had stood in the frame before.
TEST_F(Journey, TheFirstFrameAfterALiveResizeDrawsTheHallsBelowTheColumns)
{
    EnterLobby(EAccount::VETERAN);
    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickShow3DLobby"));
    player.Wait(1.5f);
    ASSERT_TRUE(IsThe3DLobbyShown());
    const Camera& camera = *LobbyScene::current()->LobbyCamera()->Camera();
    const auto picture = [&] {
        return Format("drawn at {0}%, {1}% of the height lower", Math::RoundToInt(100 * camera.pictureScale()),
                      Math::RoundToInt(-100 * camera.lensShift().y));
    };
    const auto settled = [&](int, int) {
        const std::string first = picture();
        player.Step(3);
        EXPECT_EQ(first, picture());
    };
    player.ScreenshotShapes({}, NameShapes, settled, 1);
}

/// A newcomer's hub advertises the guide, and its button opens it; while a lesson is under way it says why not.
TEST_F(Journey, TheNewcomersGuideOpensFromTheHub)
{
    EnterLobby(EAccount::NEWCOMER);
    AnswerGreetings();
    EXPECT_TRUE(player.Sees(ByText("Next step")));
    player.Tap(ByMethod("UILobbyScene.OnClickGuideQuest"));
    player.WaitFor(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME), 2);
    player.Wait(0.5f);
    player.Screenshot("lobby/guide-newcomer");
    player.Back();
    player.Wait(0.5f);

    TutorialLobby::s_bLobbyTutorialFinished = false;
    player.Tap(ByMethod("UILobbyScene.OnClickGuideQuest"));
    EXPECT_TRUE(player.Sees(ByText("The guide opens once the lesson under way is over.")));
    EXPECT_FALSE(player.Sees(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME)));
    TutorialLobby::s_bLobbyTutorialFinished = true;
}

} // namespace orvex
