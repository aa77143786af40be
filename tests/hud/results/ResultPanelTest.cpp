#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "hud/results/UIAdventurePanel.h"
#include "hud/results/UIPanelPause.h"
#include "hud/results/UIPanelResult.h"
#include "modes/AutoMissionManager.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "protocol/mission/HellMission.h"
#include "protocol/mission/Mission.h"
#include "protocol/social/SocialRecords.h"
#include "startup/EngineManager.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/social/GameUser.h"
#include "support/Content.h"
#include "support/Driver.h"
#include "support/GameContent.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex {
namespace {

constexpr int FirstStage = 601010000;

class ResultPanel : public GameContentTest {
protected:
    ResultPanel() { panel->node()->SetActive(false); }

    bool Shows(const std::string& name) const
    {
        const auto node = panel->node()->FindDescendant(name);
        return node && node->activeInHierarchy();
    }

    static Handle<Node> MakeCanvas()
    {
        const Handle<Node> canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        return canvas;
    }

    /// The first stage's end, won at the second clear grade.
    static P_MISSION_END_ACK WonFirstStage()
    {
        return P_MISSION_END_ACK::CreateBuilder()
            .SetResult(EResultCode::RC_SUCCESS)
            .SetMapId(FirstStage)
            .SetDifficult(0)
            .SetIsWin(true)
            .SetClearGrade(2)
            .BuildPartial();
    }

    Handle<Node> canvas = MakeCanvas();
    Handle<UIPanelResult> panel = Spawn<UIPanelResult>("010_Bundles/UI/Ingame/ResultPanel", canvas);
    Driver player{world};
};

TEST_F(ResultPanel, AnEndThatCouldNotBeSentShowsAFailureWithAWayOn)
{
    panel->ResultMission(P_MISSION_END_ACK(), false, nullptr);
    world.RunSeconds(2);
    EXPECT_FALSE(panel->isClear());
    EXPECT_TRUE(Shows("Failed"));
    EXPECT_FALSE(Shows("Clear"));
    EXPECT_FALSE(Shows("Rewards"));
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickContinue")));
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickLobby")));
}

TEST_F(ResultPanel, AutoRepeatCountsDownUnlessCancelledAndBringsBackTheButtons)
{
    UserManager::MissionAutoMode(true);
    panel->ResultMission(WonFirstStage(), false, nullptr);
    const auto count = panel->node()->FindDescendant("Count")->GetComponent<Label>();
    const auto mask = panel->node()->FindDescendant("Mask")->GetComponent<Image>();
    EXPECT_EQ(count->text(), "5");
    EXPECT_FALSE(player.Sees(ByMethod("UIPanelResult.OnClickRetry")));

    List<std::string> counted;
    for (int second = 0; second < 4; ++second) {
        world.RunSeconds(1);
        counted.Add(count->text());
    }
    EXPECT_EQ(counted, (List<std::string>{"4", "3", "2", "1"}));
    EXPECT_NEAR(mask->fillAmount(), 0.8f, 0.02f);

    player.Tap(ByMethod("UIPanelResult.OnClickCancelAuto"));
    EXPECT_FALSE(UserManager::MissionAutoMode());
    EXPECT_EQ(panel->autoRemainTime(), 0);
    world.RunSeconds(2);
    EXPECT_EQ(count->text(), "1") << "The count stopped for good";
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickRetry")));
    EXPECT_TRUE(player.CanTap(ByMethod("UIPanelResult.OnClickContinue")));
}

/// The pointer that a guide waiting in the lobby puts on Continue stands beside that button, clear of the rewards and
/// of the other buttons, and the panel stands whole within a desktop's window and a narrow phone's.
TEST_F(ResultPanel, ThePointerToContinueStandsBesideIt)
{
    panel->ResultMission(WonFirstStage(), false, nullptr);
    world.RunSeconds(2);
    const auto pointer = panel->node()->FindDescendant("Pointer");
    pointer->SetActive(true);
    const auto besideIt = [&](int, int) {
        const Rect at = Canvas::ScreenRectOf(*pointer);
        for (const char* other : {"Rewards", "Lobby", "Retry", "Continue"})
            EXPECT_FALSE(at.Overlaps(Canvas::ScreenRectOf(*panel->node()->FindDescendant(other)))) << other;
        EXPECT_NEAR(at.center().y, Canvas::ScreenRectOf(*panel->node()->FindDescendant("Continue")).center().y, 1);
        const Rect screen({}, Screen::size());
        for (const Rect area : {at, Canvas::ScreenRectOf(*panel->node()->FindDescendant("Body"))})
            EXPECT_TRUE(screen.Contains(area.min()) && screen.Contains(area.max())) << "runs off the window";
    };
    player.ScreenshotShapes("hud/result", {{432, 768}, {1280, 720}}, besideIt);
}

/// The victors' look keeps the party off an ultrawide window's edges from the canvas width at which the result stands
/// at the window's right: a template that moved the result there from another width alone left the party squeezed
/// at the left edge, or kept from the edges where the result stood in the middle.
TEST_F(ResultPanel, StandsAtTheRightFromTheWidthAtWhichTheVictorsLookGivesThePartyItsSides)
{
    const auto room = panel->node()->FindDescendant("Room");
    ASSERT_TRUE(room);
    const auto column = room->GetComponent<ColumnLayout>();
    ASSERT_TRUE(column);
    EXPECT_EQ(column->alignEndFrom(), FollowCamera::ResultAtTheRightFrom);
}

/// While the word on the stars keeps the band at the window's foot, on a window no taller than 16:9 the panel stands at
/// its right, and stays there once the word is tapped away, so that the party has the room at its left: it stood in
/// the middle and left the party a strip 260 pixels wide at 1280x720. A taller window keeps it in the middle, and a
/// result without the word at the foot in the middle.
TEST_F(ResultPanel, StandsAtTheRightWhileTheWordOnTheStarsKeepsTheFootOfAShortWindow)
{
    constexpr float Pixels = 1;
    const auto body = panel->node()->FindDescendant("Body");
    const auto place = [&](int width, int height) {
        Screen::Resize(width, height);
        world.RunSeconds(1);
        const Rect box = Canvas::ScreenRectOf(*body);
        return std::pair{float(width) - box.xMax(), box.xMin()};
    };
    const struct {
        bool spoken;
        int width;
        int height;
        bool atTheRight;
    } cases[] = {
        {false, 1280, 720, false}, {true, 1280, 720, true}, {true, 2160, 1080, true},
        {true, 1920, 1200, false}, {true, 432, 768, false}, {true, 1280, 720, true},
    };
    for (const auto& [spoken, width, height, atTheRight] : cases) {
        TutorialLobby::s_eTutorialKind = spoken ? TUTORIAL_KIND::CLEAR_GRADE : TUTORIAL_KIND::NONE;
        panel->ResultMission(WonFirstStage(), false, nullptr);
        const auto [right, left] = place(width, height);
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + (spoken ? " under the word" : ""));
        if (atTheRight)
            EXPECT_LT(right, left / 2) << "stands " << right << " pixels from the right, " << left << " from the left";
        else
            EXPECT_NEAR(right, left, Pixels);
    }
    // Tapped away, the word leaves the panel where it stood.
    TutorialLobby::s_eTutorialKind = TUTORIAL_KIND::NONE;
    const auto [right, left] = place(1280, 720);
    EXPECT_LT(right, left / 2) << "stands " << right << " pixels from the right, " << left << " from the left";
}

/// A lost mission's advice and its buttons stand within the panel and the window in every shape, a narrow phone's
/// included, where the advice kept a desktop's width and ran past both sides of the panel.
TEST_F(ResultPanel, ALossesAdviceFitsEveryShape)
{
    panel->ResultMission(P_MISSION_END_ACK(), false, nullptr);
    world.RunSeconds(2);
    ASSERT_TRUE(Shows("Guide"));
    EXPECT_TRUE(player.Sees(ByMethod("UIPanelResult.OnClickShopItem")) ||
                player.Sees(ByMethod("UIPanelResult.OnClickShopChest")) ||
                player.Sees(ByMethod("UIPanelResult.OnClickFriend")))
        << "an advice with its button";
    player.ExpectFitsEveryShape("hud/result-loss");
}

/// A loss's buttons hold their names on one line wherever they stand side by side, in the languages whose names run
/// longest too: on a narrow phone just wider than where they stacked, "Upgrade heroes" broke into two lines that
/// filled its button from top to foot.
TEST_F(ResultPanel, TheButtonsOfALossHoldTheirNamesOnOneLine)
{
    panel->ResultMission(P_MISSION_END_ACK(), false, nullptr);
    world.RunSeconds(2);
    const auto oneLine = [&](int, int) {
        const Handle<Node> buttons = panel->node()->FindDescendant("Buttons");
        const auto labels = buttons->GetComponentsInChildren<Label>();
        ASSERT_GE(labels.Count(), 4);
        for (const auto& label : labels) {
            const float lineHeight = labels[0]->InkArea().height;
            EXPECT_NEAR(label->InkArea().height, lineHeight, 0.25f * lineHeight) << label->text();
            EXPECT_FALSE(label->overflows()) << label->text();
        }
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        StringData::currentLanguage(language);
        SCOPED_TRACE(EnumName(language));
        player.ScreenshotShapes(Concat("hud/result-loss-buttons-", Text::ToLower(EnumName(language))),
                                {{540, 960}, {600, 1000}, {480, 854}, {720, 1280}, {432, 768}, {800, 600}, {1024, 768}},
                                oneLine);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// A restart that cannot go is one popup saying why. In auto mode a shortage ends the auto-repeat; an empty team leaves
/// it on, for the cancel button to end.
TEST_F(ResultPanel, ARestartThatCannotGoSaysWhy)
{
    Spawn("Resource/GlobalTopUI");
    ASSERT_FALSE(AdventureDeck::GetDeck() && !AdventureDeck::GetDeck()->isEmptyDeck()) << "the fixture has no team";
    const struct {
        int stamina;
        bool isAuto;
        std::string_view textId;
        bool autoAfter;
    } cases[] = {
        {9999, false, "STRING_CODE_SELECT_KESTREL_TO_DECK", false},
        {9999, true, "STRING_CODE_SELECT_KESTREL_TO_DECK", true},
        {0, true, "STRING_CODE_MISSION_AUTO_STAMINA", false},
        {0, false, "STRING_CODE_ASK_BUY_STAMINA", false},
    };
    for (const auto& [stamina, isAuto, textId, autoAfter] : cases) {
        UserManager::UserStamina().Value(stamina);
        UserManager::MissionAutoMode(isAuto);
        panel->ResultMission(WonFirstStage(), false, nullptr);
        panel->RestartMission();
        EXPECT_TRUE(player.Sees(ByText(StringData::GetLocalizedString(textId)))) << textId << isAuto;
        EXPECT_EQ(UserManager::MissionAutoMode(), autoAfter) << textId << isAuto;
        player.Tap(ByMethod(isAuto || stamina > 0 ? "UIPopup.OnClickOkEvent" : "UIPopup.OnClickNoEvent"));
    }
}

S_FRIEND FriendRecord(int64_t guid, EFriendState state)
{
    const auto user = GameUser::PlayerBasicInfo().ToBuilder().SetGuid(guid).SetNick(Concat("User", guid)).Build();
    auto record = S_FRIEND::CreateBuilder().SetBasicInfo(user).SetState(state).SetDimwarPoint(0).SetTowerFloor(0);
    record.SetLastFPtSendTime(0).SetLastFPtRecvTime(0).SetLastHelperTime(0);
    record.SetLeaderEquip1Lv(0).SetLeaderEquip2Lv(0).SetLeaderEquip3Lv(0);
    record.SetLeaderEquip4Lv(0).SetLeaderEquip5Lv(0).SetLeaderEquip6Lv(0);
    record.SetLeaderSkill1Lv(1).SetLeaderSkill2Lv(1).SetLeaderSkill3Lv(1);
    return record.SetLeaderSkill4Lv(1).SetLeaderSkill5Lv(1).SetLeaderSkill6Lv(1).Build();
}

/// After a lost mission the player is told to make friends while there is room for another one; requests that are
/// still open take no room.
TEST_F(ResultPanel, TheFriendAdviceCountsOnlyFriendsAgainstTheLimit)
{
    using enum EFriendState;
    // No free chest to offer first.
    VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL = 1000;
    UserManager::UserLevel().Value(VornDefines::FRIEND_OPEN_USER_LEVEL + 1);
    UserManager::CurBenefitInfo().SetBenefitCount(BENEFIT_KIND::FRIEND_COUNT, 2);
    const struct {
        List<S_FRIEND> friends;
        bool advisesFriends;
    } cases[] = {
        {{FriendRecord(11, FS_FRIEND), FriendRecord(12, FS_SEND), FriendRecord(13, FS_RECV)}, true},
        {{FriendRecord(11, FS_FRIEND), FriendRecord(12, FS_FRIEND)}, false},
    };
    for (const auto& [friends, advisesFriends] : cases) {
        UserManager::SetFriendList(friends);
        panel->ResultMission(P_MISSION_END_ACK(), false, nullptr);
        world.Step();
        EXPECT_EQ(player.Sees(ByMethod("UIPanelResult.OnClickFriend")), advisesFriends) << friends.Count();
        EXPECT_EQ(player.Sees(ByMethod("UIPanelResult.OnClickShopItem")), !advisesFriends) << friends.Count();
    }
}

/// The heroes' advice has no button of its own: it points at the upgrade button below, so it stands only beside one.
TEST_F(ResultPanel, TheHeroesAdviceComesOnlyWithTheUpgradeButton)
{
    const auto hero = KestrelData::GetEnumerator().First();
    UserManager::SetItem(hero->pieceItemID(), hero->pieceItemID(), hero->m_iKestrelPiece, false, false);
    ASSERT_TRUE(UserManager::IsKestrelNew());
    const Target heroesAdvice = ByText(StringData::GetLocalizedString("STRING_BATTLE_GUIDE_HEROES"));

    panel->ResultMission(P_MISSION_END_ACK(), false, nullptr);
    world.Step();
    EXPECT_TRUE(player.Sees(heroesAdvice));
    EXPECT_TRUE(player.Sees(ByMethod("UIPanelResult.OnClickKestrelUpgrade")));

    panel->ResultMission(P_HELL_MISSION_END_ACK(), nullptr);
    world.Step();
    EXPECT_FALSE(player.Sees(ByMethod("UIPanelResult.OnClickKestrelUpgrade")));
    EXPECT_FALSE(player.Sees(heroesAdvice));
    EXPECT_TRUE(player.Sees(ByMethod("UIPanelResult.OnClickShopItem")) ||
                player.Sees(ByMethod("UIPanelResult.OnClickShopChest")) ||
                player.Sees(ByMethod("UIPanelResult.OnClickFriend")))
        << "another advice, with its button, takes its place";
}

TEST_F(ResultPanel, ThePausePanelFollowsTheEngineAndGivesUpBeforeTimeRunsAgain)
{
    const auto pause = Spawn<UIPanelPause>("010_Bundles/UI/Ingame/PausePanel", canvas);
    world.Step();
    EXPECT_FALSE(pause->node()->activeSelf());

    int quits = 0;
    bool wasPausedOnQuit = false;
    pause->InitPause({Forever, [&] { ++quits; }});
    pause->InitPause({Forever, [&] {
                          ++quits;
                          wasPausedOnQuit = EngineManager::isGamePaused();
                      }});
    EngineManager::PauseGame();
    world.Step();
    EXPECT_TRUE(pause->node()->activeSelf());
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    EXPECT_EQ(quits, 1) << "The second handler replaces the first, and runs once";
    EXPECT_TRUE(wasPausedOnQuit);
    EXPECT_FALSE(EngineManager::isGamePaused());
    EXPECT_FALSE(pause->node()->activeSelf());
}

/// What the look at the winners found along its lines of sight holds while every place that it was found from stays
/// within the sway of where it stood, and is found again once one moves farther, their count changes or it is
/// forgotten; moves that each stay within the sway but add up past it count from where it was found.
TEST(KeptSights, HoldWhileThePlacesStayWithinTheSway)
{
    constexpr float Sway = 0.1f;
    const List<Vector3> found{{0, 0, 0}, {1, 0, 0}};
    const struct {
        const char* what;
        List<Vector3> now;
        bool holds;
    } cases[] = {
        {"the same places", found, true},
        {"a hero swaying", {{0.09f, 0, 0}, {1, 0.05f, 0}}, true},
        {"a hero moved past the sway", {{0, 0, 0}, {1, 0, 0.11f}}, false},
        {"a hero fewer", {{0, 0, 0}}, false},
    };
    KeptSight<float> kept;
    EXPECT_EQ(kept.For(found, Sway), nullptr) << "nothing was found yet";
    for (const auto& [what, now, holds] : cases) {
        SCOPED_TRACE(what);
        kept.Keep(found, 3.5f);
        const float* answer = kept.For(now, Sway);
        EXPECT_EQ(answer != nullptr, holds);
        if (answer)
            EXPECT_EQ(*answer, 3.5f);
    }
    // Two steps, each within the sway of the last, count from where it was found.
    kept.Keep(found, 3.5f);
    EXPECT_NE(kept.For({{0.09f, 0, 0}, {1, 0, 0}}, Sway), nullptr);
    EXPECT_EQ(kept.For({{0.18f, 0, 0}, {1, 0, 0}}, Sway), nullptr) << "small moves that add up";
    kept.Forget();
    EXPECT_EQ(kept.For(found, Sway), nullptr) << "forgotten";
}

} // namespace
} // namespace orvex
