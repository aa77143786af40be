#include "assets/ClientConfig.h"
#include "battle/actors/ActorObject.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIIconDimWarLeague.h"
#include "features/pvp/UIItemDimWarRank.h"
#include "features/pvp/UIPanelDimWarLobby.h"
#include "features/pvp/UIPanelDimWarMatch.h"
#include "features/pvp/UIPanelDimWarRanking.h"
#include "features/pvp/UIPopupDimWarReward.h"
#include "features/pvp/UIPopupDimWarRewardInfo.h"
#include "features/social/UIPopupOtherUserInfo.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "protocol/league/League.h"
#include "protocol/social/Friend.h"
#include "protocol/social/Visit.h"
#include "screens/team/UIKestrelDeck.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "support/IdleMotions.h"
#include "support/QueuedRequests.h"
#include "support/ScreenFaults.h"
#include "support/WindowTest.h"
#include "ui/GlobalTopUI.h"
#include "ui/fitting/UIScaleToFit.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace orvex {
namespace {

constexpr int Monday = 1'767'571'200; // 2026-01-05 00:00, the start of a league week
constexpr int Noon = Monday + 2 * 86'400 + 12 * 3600;

/// The offline test account in the league, on a Wednesday noon.
class LeagueScreens : public WindowTest {
protected:
    LeagueScreens()
    {
        Screen::Resize(1280, 720);
        SpawnTestAccount();
        OrvexRPGNetwork::SetServerTime(Noon);
        UserManager::UserLevel().Value(40);
        InGameEventManager::Instance();
        ClientConfig::EscalationDimWarEndPlayStartTime = DateTime::MinValue;
        ClientConfig::EscalationDimWarEndPlayEndTime = DateTime::MinValue;
    }

    ~LeagueScreens() override
    {
        ClientConfig::EscalationDimWarEndPlayStartTime = DateTime::MinValue;
        ClientConfig::EscalationDimWarEndPlayEndTime = DateTime::MinValue;
        EngineManager::onLogOut.Raise();
        QueuedRequests::Take();
    }

    static Handle<DimWarManager> League() { return DimWarManager::Instance(); }

    /// The week's standing as the server would tell it.
    static void Stand(int points, int wins = 0, int losses = 0, int plays = 0, int claimed = 0)
    {
        auto info = P_DIM_WAR_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetPoint(points);
        info.SetWeekReward(ERewardRecvState::RRS_RECV).SetWin(wins).SetLose(losses).SetWinning(0);
        info.SetRefreshCount(0).SetRefreshInitTime(Noon - 60).SetLeague(ELeagueId::SILVER).SetLeagueRank(3);
        info.SetUserCount(7).SetRank(3).SetLastBattleTime(0).SetWeekId(202602).SetTopLeague(ELeagueId::SILVER);
        OrvexRPGNetwork::Deliver(
            info.SetTodayPlayCount(plays).SetSeasonReward(510321000).SetDayRewardState(claimed).Build());
        QueuedRequests::Take();
    }

    /// An opponent with `count` of the test account's five arena cards, from `first`.
    static std::optional<S_DIM_WAR_ENEMY> Opponent(int enemyNo, int first, int count, EDimWarEnemyState state)
    {
        const List<legacy::sCard>& all = StandaloneServer::Instance()->listArenaEnemy;
        List<legacy::sCard> cards;
        for (int i = first; i < first + count && all.HasIndex(i); ++i)
            cards.Add(all[i]);
        auto enemy = NetworkManager::GetDimWarEnemy(enemyNo, cards);
        if (enemy)
            enemy = enemy->ToBuilder().SetState(state).Build();
        return enemy;
    }

    static std::string Text(const std::string& className, const std::string& field, int index = 0)
    {
        const auto nodes = ByField(className, field, index).find();
        if (nodes.IsEmpty())
            return "(none)";
        return nodes[0]->activeInHierarchy() ? nodes[0]->GetComponent<Label>()->text() : "(hidden)";
    }

    /// The shown components of a kind below a node.
    template <class T>
    static List<Handle<T>> ShownBelow(const Handle<Node>& root)
    {
        return root->GetComponentsInChildren<T>(true).FindAll(
            [](const Handle<T>& each) { return each->node()->activeInHierarchy(); });
    }

    /// The match screen with three opponents, of five, four and three cards, the first waiting to be fought; its
    /// shown opponents' cells.
    List<Handle<UIPanelDimWarMatchEnemyItem>> OpenMatch(EDimWarEnemyState second, EDimWarEnemyState third)
    {
        auto enemies = P_DIM_WAR_ENEMY_DECK_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
        enemies.SetEnemy1Info(*Opponent(1, 0, 5, EDimWarEnemyState::DES_BATTLE_WAIT));
        enemies.SetEnemy2Info(*Opponent(2, 0, 4, second));
        enemies.SetEnemy3Info(*Opponent(3, 1, 3, third));
        const auto match = Open<UIPanelDimWarMatch>("DIM_WAR_MATCH");
        match->InitDimWarMatch();
        OrvexRPGNetwork::Deliver(enemies.Build());
        player.Step();
        return ShownBelow<UIPanelDimWarMatchEnemyItem>(match->node());
    }

    /// Five places in one line, each the same gap from the next, where an ultrawide screen's lines of three and of
    /// two, side by side, each kept its own spare room and left a place's width empty between them.
    static void ExpectEvenlyInOneLine(const List<Handle<UIKestrelDeckSlot>>& places)
    {
        const Rect first = Canvas::ScreenRectOf(*places[0]->node());
        const Rect second = Canvas::ScreenRectOf(*places[1]->node());
        const float gap = second.x - (first.x + first.width);
        for (int place = 1; place + 1 < places.Count(); ++place) {
            const Rect left = Canvas::ScreenRectOf(*places[place]->node());
            const Rect right = Canvas::ScreenRectOf(*places[place + 1]->node());
            EXPECT_FLOAT_EQ(right.y, first.y) << "place " << place + 1 << " left the first one's line";
            EXPECT_NEAR(right.x - (left.x + left.width), gap, 0.5f) << "after place " << place;
        }
    }

    bool Shows(const std::string& className, const std::string& field, int index = 0) const
    {
        const auto nodes = ByField(className, field, index).find();
        return !nodes.IsEmpty() && nodes[0]->activeInHierarchy();
    }
};

// ---- The lobby ----

TEST_F(LeagueScreens, TheClosingPeriodCoversTheStartButton)
{
    struct Case {
        const char* name;
        int startFromNow;
        int endFromNow;
        bool coveredAtOnce;
        bool coveredLater;
    };
    const Case cases[] = {
        {"under way", -60, 3600, true, true},
        {"over", -7200, -60, false, false},
        {"to come, covering once it starts", 2, -60, false, true},
    };
    Stand(130);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        OrvexRPGNetwork::SetServerTime(Noon);
        ClientConfig::EscalationDimWarEndPlayStartTime = DateTime::FromUnixSeconds(Noon + each.startFromNow);
        ClientConfig::EscalationDimWarEndPlayEndTime = DateTime::FromUnixSeconds(Noon + each.endFromNow);
        const auto lobby = Open<UIPanelDimWarLobby>("DIM_WAR_LOBBY");
        lobby->InitDimWarLobby();
        player.Step();
        EXPECT_EQ(Shows("UIPanelDimWarLobby", "m_objDisableStart"), each.coveredAtOnce);
        OrvexRPGNetwork::SetServerTime(Noon + 3);
        world.RunSeconds(1.2f, 0.1f);
        EXPECT_EQ(Shows("UIPanelDimWarLobby", "m_objDisableStart"), each.coveredLater);
        lobby->OnClickClose();
        player.Step();
        lobby->node()->FindDescendant("Closed")->SetActive(false);
    }
}

TEST_F(LeagueScreens, TheBadgeFollowsThePointsAndShowsThemBelowEveryLeague)
{
    const auto lobby = Open<UIPanelDimWarLobby>("DIM_WAR_LOBBY");
    lobby->InitDimWarLobby();
    Stand(130);
    player.Step();
    EXPECT_EQ(Text("UIIconDimWarLeague", "m_txtLeagueName"), "Silver");
    EXPECT_EQ(Text("UIIconDimWarLeague", "m_txtRankPoint"), "130");
    League()->point().Value(1540);
    player.Step();
    EXPECT_EQ(Text("UIIconDimWarLeague", "m_txtRankPoint"), "1,540");
    EXPECT_EQ(Text("UIIconDimWarLeague", "m_txtLeagueName"), "Challenger III");

    // Below the first league's threshold there is no league at all.
    const auto badge =
        ByField("UIIconDimWarLeague", "m_txtLeagueName").find()[0]->GetComponentInParent<UIIconDimWarLeague>();
    badge->InitDimWarLeague(-5);
    EXPECT_EQ(Text("UIIconDimWarLeague", "m_txtLeagueName"), "(hidden)");
    EXPECT_EQ(Text("UIIconDimWarLeague", "m_txtRankPoint"), "-5");
    player.Screenshot("league/lobby");
}

/// The attack team's heroes stand whole across their places through the leap that they play between their waits, in
/// every shape, where Maren's shield and Lumi's wing were cut straight by their places' right edges at 1280x720; their
/// heads stay in sight as the team screen's do, and the row, in one line or two, is drawn at one scale.
TEST_F(LeagueScreens, TheLobbysHeroesStandWholeAcrossTheirPlacesThroughTheirLeap)
{
    // Long enough for the rest of a leap, the longest wait and a whole leap.
    constexpr float MostSeconds = 14;
    const struct {
        int width, height;
        float scale;
    } scales[] = {{1280, 720, 1.0186f}, {1024, 768, 1.2308f}, {800, 600, 0.7545f},  {1280, 1024, 1.2846f},
                  {720, 1280, 1.7449f}, {432, 768, 0.5432f},  {2560, 1080, 1.0371f}};
    const auto lobby = Open<UIPanelDimWarLobby>("DIM_WAR_LOBBY");
    lobby->InitDimWarLobby();
    Stand(130);
    world.RunSeconds(1, 0.05f);
    const auto whole = [&](int width, int height) {
        world.RunSeconds(0.2f, 0.05f);
        const auto heroes = ShownFigures(*lobby->node());
        ASSERT_EQ(heroes.Count(), 5);
        const bool played = PlayIdleMotions(world, heroes, MostSeconds, ExpectWholeAcrossItsPlace);
        EXPECT_TRUE(played) << "a hero did not leap";
        // One scale for the whole row, a tall screen's two lines, three over two, too, where Maren shrunk alone to
        // keep her raised hammer inside stood at 60% of Pip, and the two lines stood at two scales.
        const auto scale = std::ranges::find_if(
            scales, [&](const auto& each) { return each.width == width && each.height == height; });
        ASSERT_NE(scale, std::end(scales));
        for (const Handle<UICharacterModel>& hero : heroes)
            EXPECT_NEAR(hero->drawnScale(), scale->scale, 0.0005f) << hero->actorObject()->node()->name();
    };
    player.ScreenshotShapes("league/lobby-leap",
                            {{1280, 720}, {1024, 768}, {800, 600}, {1280, 1024}, {720, 1280}, {432, 768}, {2560, 1080}},
                            whole);
}

/// The five places stand as wide as one another, to the pixel, the line of three's as the line of two's, and within the
/// team's panel down to a phone narrower than 432 pixels, where at 414x736 and 390x844 the fifth ran past the panel's
/// edge.
TEST_F(LeagueScreens, TheLobbysPlacesStandAsWideAndWithinTheTeamsPanel)
{
    const auto lobby = Open<UIPanelDimWarLobby>("DIM_WAR_LOBBY");
    lobby->InitDimWarLobby();
    Stand(130);
    const auto even = [&](int, int) {
        const Rect panel = Canvas::ScreenRectOf(*lobby->node()->FindDescendant("Team"));
        const auto& places = lobby->node()->GetComponentInChildren<UIKestrelDeck>()->deckSlots();
        const float width = Canvas::ScreenRectOf(*places[0]->node()).width;
        for (const Handle<UIKestrelDeckSlot>& place : places) {
            const Rect drawn = Canvas::ScreenRectOf(*place->node());
            EXPECT_NEAR(drawn.width, width, 1) << place->node()->name();
            EXPECT_TRUE(drawn.xMin() >= panel.xMin() && drawn.xMax() <= panel.xMax()) << "a place runs past the panel";
        }
    };
    player.ScreenshotShapes("", {{1280, 720}, {800, 600}, {432, 768}, {414, 736}, {390, 844}}, even);
}

/// The lobby's Defence team and Find opponents keep their names at their size in every language, one under the other
/// where they do not stand so side by side, where French "Équipe de défense" and "Trouver des adversaires" shrank on a
/// phone narrower than 432 pixels, to the smallest text, and at 432x540; both stay whole within the team's panel.
TEST_F(LeagueScreens, TheLobbysButtonsKeepTheirNamesAtTheirSizeInEveryLanguageAndShape)
{
    const auto lobby = Open<UIPanelDimWarLobby>("DIM_WAR_LOBBY");
    lobby->InitDimWarLobby();
    Stand(130);
    const auto atTheirSize = [&](int, int) {
        const Rect panel = Canvas::ScreenRectOf(*lobby->node()->FindDescendant("Team"));
        for (const char* method : {"UIPanelDimWarLobby.OnClickDefenseTeamSet", "UIPanelDimWarLobby.OnClickStart"}) {
            const auto buttons = ByMethod(method).Shown();
            ASSERT_EQ(buttons.Count(), 1) << method;
            const Rect drawn = Canvas::ScreenRectOf(*buttons[0]);
            EXPECT_TRUE(drawn.xMin() >= panel.xMin() && drawn.xMax() <= panel.xMax()) << method << " runs past";
            const auto name = buttons[0]->GetComponentInChildren<Label>();
            EXPECT_EQ(name->shownFontSize(), float(name->fontSize())) << '"' << name->plainText() << "\" shrinks";
        }
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(EnumName(language));
        StringData::currentLanguage(language);
        player.ScreenshotShapes(language == LANGUAGE::FRENCH ? "league/lobby-buttons-french" : "",
                                {{1280, 720}, {800, 600}, {432, 768}, {390, 844}, {432, 540}, {675, 540}}, atTheirSize);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// On a tall screen, and on a 4:3 or 5:4 one, the five places stand in two lines, three over two, where one line of
/// five held them small, on a 4:3 screen some 100 pixels tall in places of 470; a 16:9 screen and a small 4:3 window,
/// whose height holds no two lines, keep one. The league's badge is drawn no larger than on a 4:3 screen, where a tall
/// phone's drew it at three and a half times its size; a wide screen's is drawn at most 2.4 times its size, with a
/// margin around it in its panel, where a 16:9 screen's stood its points against the buttons at 3.07.
TEST_F(LeagueScreens, OnATallScreenThePlacesStandInTwoLinesAndTheBadgeKeepsItsSize)
{
    const auto lobby = Open<UIPanelDimWarLobby>("DIM_WAR_LOBBY");
    lobby->InitDimWarLobby();
    Stand(130);
    const auto badgeScale = [&] {
        return lobby->node()
            ->FindDescendant("Standing")
            ->FindDescendant("Badge")
            ->GetComponent<UIScaleToFit>()
            ->Scale();
    };
    const struct {
        int width, height;
        float scale;
    } badges[] = {{1280, 720, 2.4f}, {1024, 768, 2.4f}, {2560, 1080, 2.4f}, {720, 1280, 2.2662f}, {432, 768, 1.0149f}};
    for (const auto& [width, height, scale] : badges) {
        Screen::Resize(width, height);
        player.Step(2);
        EXPECT_NEAR(badgeScale(), scale, 0.0005f) << width << "x" << height;
    }
    Screen::Resize(1024, 768);
    player.Step(2);
    const float wideBadge = badgeScale();
    for (const auto& [width, height, twoLines] :
         {std::tuple{720, 1280, true}, std::tuple{1080, 1920, true}, std::tuple{1024, 768, true},
          std::tuple{1280, 1024, true}, std::tuple{1280, 720, false}, std::tuple{2560, 1080, false},
          std::tuple{800, 600, false}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        if (height > width)
            EXPECT_LE(badgeScale(), wideBadge);
        const auto places = ShownBelow<UIKestrelDeckSlot>(lobby->node());
        ASSERT_EQ(places.Count(), 5);
        const auto top = [&](int place) { return Canvas::ScreenRectOf(*places[place]->node()).y; };
        const Rect first = Canvas::ScreenRectOf(*places[0]->node());
        for (const int place : {1, 2})
            EXPECT_FLOAT_EQ(top(place), first.y) << "place " << place;
        EXPECT_FLOAT_EQ(top(4), top(3));
        if (twoLines)
            EXPECT_GE(std::abs(top(3) - first.y), first.height) << "the last two stand in the first three's line";
        else
            ExpectEvenlyInOneLine(places);
    }
    player.Screenshot("league/lobby-1080x1920");
    Screen::Resize(1280, 720);
}

// ---- The match screen ----

TEST_F(LeagueScreens, EachOpponentTakesTheLayoutOfItsTeamAndABeatenOneIsCovered)
{
    Stand(130, 2, 0, 5, 1);
    const auto cells = OpenMatch(EDimWarEnemyState::DES_BATTLE_LOSE, EDimWarEnemyState::DES_BATTLE_WIN);
    ASSERT_EQ(cells.Count(), 3);
    const auto shows = [&](int cell, const char* part) {
        return cells[cell]->node()->FindDescendant(part)->activeInHierarchy();
    };
    EXPECT_TRUE(shows(0, "Five"));
    EXPECT_FALSE(shows(0, "Four"));
    EXPECT_TRUE(shows(1, "Four"));
    EXPECT_EQ(cells[1]->node()->FindDescendant("Four")->GetComponent<GridLayout>()->columns(), 2);
    EXPECT_EQ(cells[2]->node()->FindDescendant("Four")->GetComponent<GridLayout>()->columns(), 3);
    EXPECT_EQ(ShownBelow<UIKestrelIcon>(cells[2]->node()).Count(), 3);
    EXPECT_FALSE(shows(0, "Beaten"));
    EXPECT_FALSE(shows(1, "Beaten"));
    EXPECT_TRUE(shows(2, "Beaten"));
    EXPECT_EQ(cells[0]->enemyNo(), 1);
    const std::string power = Text("UIPanelDimWarMatchEnemyItem", "m_txtCombatPower");
    // The deck's power of 7,493.82 rises to the next whole number and stands in plain digits.
    EXPECT_EQ(power, "7494");

    // Five battles with the first step claimed: the second is due, the third is not.
    EXPECT_EQ(Text("UIPanelDimWarMatch", "m_txtDailyRewardProgress"), "5/10");
    EXPECT_FALSE(Shows("UIPanelDimWarMatch", "m_arCompleteDailyReward", 0));
    EXPECT_TRUE(Shows("UIPanelDimWarMatch", "m_arDisableDailyReward", 0));
    EXPECT_TRUE(Shows("UIPanelDimWarMatch", "m_arCompleteDailyReward", 1));
    EXPECT_FALSE(Shows("UIPanelDimWarMatch", "m_arCompleteDailyReward", 2));
    player.Screenshot("league/match");
    // The beaten opponent's tick and the claimed step's stand clear of the words and counts beneath them.
    for (const LayoutFault& fault : FindLayoutFaults())
        ADD_FAILURE() << fault.path << " " << fault.what;

    player.Tap(InWindow("DIM_WAR_MATCH", ByMethod("OnClickReceiveReward(1)")));
    const auto claims = QueuedRequests::TakeOf<P_DIM_WAR_DAY_REWARD_REQ>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].RewardType(), EDimWarDayRewardType::DDRT_5_TIMES);

    // A beaten opponent cannot be fought; one that won may be fought again.
    player.Tap(InWindow("DIM_WAR_MATCH", ByText("Fight")).Shown()[1]);
    player.Step();
    EXPECT_TRUE(UIWindowManager::Find<UIFocusWindow>("TEAM_SETTING"));
}

/// An opponent's cards are drawn as large as their band holds, every full team's at one scale and a smaller team's at
/// that scale or smaller, as its own band holds it: a wide screen's cell
/// keeps them near their design width, the cells of a 4:3 screen and of a small 4:3 window take the height that it has
/// over a 16:9 one and stand the cards in two lines there, and a tall screen's cell across the whole width, in a taller
/// band, draws them larger, where they kept 64 units. On a wide screen the opponents start under the top bar, where a
/// 4:3 screen stood them in its middle, and then at a 16:9 screen's height over a band of a quarter of it at the foot;
/// on an ultrawide screen a team of four in two lines drew every opponent's cards at its 71 units.
TEST_F(LeagueScreens, AnOpponentsCardsTakeTheRoomOfTheirCellInEveryShape)
{
    Stand(130, 2, 0, 5, 1);
    const auto cells = OpenMatch(EDimWarEnemyState::DES_BATTLE_WAIT, EDimWarEnemyState::DES_BATTLE_WAIT);
    ASSERT_EQ(cells.Count(), 3);
    // The width of a cell's first card, in the canvas's units.
    const auto cardWidth = [&](int cell) {
        const auto card = ShownBelow<UIKestrelIcon>(cells[cell]->node())[0];
        const float unitsPerPixel =
            Canvas::RootOf(*card->node())->node()->sizeDelta().y / static_cast<float>(Screen::height());
        return Canvas::ScreenRectOf(*card->node()).width * unitsPerPixel;
    };
    // How far below the window's top the first opponent stands, in the canvas's units.
    const auto below = [&] {
        const Rect drawn = Canvas::ScreenRectOf(*cells[0]->node());
        const float unitsPerPixel =
            Canvas::RootOf(*cells[0]->node())->node()->sizeDelta().y / static_cast<float>(Screen::height());
        return (static_cast<float>(Screen::height()) - drawn.yMax()) * unitsPerPixel;
    };
    const float underTheBar = below();
    struct Case {
        int width, height;
        float five, four, three;
    };
    // The cards stand 300 units wide, as five do, and 70 tall, or 145 for four in two lines on a wide screen, in a band
    // of a third of the width less the cell's padding, 168 tall: 377 units wide on a wide screen, where they are drawn
    // at about their own size, and 520 on an ultrawide one, whose four in two lines are drawn smaller, as their band
    // holds them, beside the full team and the three at the full team's scale;
    // five stand in two lines, three over two, in a taller band on a 4:3 screen, 372 units wide and 460 tall, and on
    // a 5:4 one, and on a small 4:3 window, 307 wide, where they were drawn at 57 units with their levels at the
    // smallest text's, and on a 16:10 screen, whose 800 units are as high as that window's; and in one across the
    // width, 220 tall, on a tall phone, 884 units wide, where four stand in one line, and on a narrow one, 500 units
    // wide.
    for (const auto& [width, height, five, four, three] : {
             Case{1280, 720, 70.44f, 70.44f, 70.44f},
             Case{1280, 800, 101.96f, 101.96f, 101.96f},
             Case{1024, 768, 118.71f, 118.71f, 118.71f},
             Case{800, 600, 96.34f, 96.34f, 96.34f},
             Case{1280, 1024, 118.71f, 118.71f, 118.71f},
             Case{2560, 1080, 96.98f, 71.06f, 96.98f},
             Case{720, 1280, 165.01f, 165.01f, 165.01f},
             Case{432, 768, 93.33f, 93.33f, 93.33f},
         }) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        player.Step(2);
        EXPECT_NEAR(cardWidth(0), five, 0.05f);
        EXPECT_NEAR(cardWidth(1), four, 0.05f);
        EXPECT_NEAR(cardWidth(2), three, 0.05f);
        if (width > height)
            EXPECT_NEAR(below(), underTheBar, 0.5f) << "the opponents stand below the top bar as at 1280x720";
        for (const LayoutFault& fault : FindLayoutFaults())
            ADD_FAILURE() << fault.path << " " << fault.what;
        player.Screenshot(Format("league/match-{0}x{1}", width, height));
    }
    Screen::Resize(1280, 720);
}

TEST_F(LeagueScreens, TheDayCountStopsAtTenAndTheHonorEventRaisesTheSteps)
{
    Stand(130, 0, 0, 12);
    const auto match = Open<UIPanelDimWarMatch>("DIM_WAR_MATCH");
    match->InitDimWarMatch();
    player.Step();
    EXPECT_EQ(Text("UIPanelDimWarMatch", "m_txtDailyRewardProgress"), "10/10");

    // The third league pays 26, 52 and 104; half as much again is rounded up.
    const auto sees = [&](const std::string& amount) { return player.Sees(InWindow("DIM_WAR_MATCH", ByText(amount))); };
    EXPECT_TRUE(sees("x26"));
    InGameEventManager::Instance()->CollectInGameEvent({InGameEventManager::CreateIngameEvent(
        EInGameEventType::EET_DIM_WAR_HONOR, ServerClock::currentServerTime.AddDays(1))});
    InGameEventManager::Instance()->UpdateInGameEvent();
    player.Step();
    EXPECT_TRUE(sees("x39"));
    EXPECT_TRUE(sees("x78"));
    InGameEventManager::Instance()->Clear();
}

TEST_F(LeagueScreens, ARefreshWaitsForThreeBattlesAndIsFreeOnceItsTimeHasCome)
{
    const auto match = Open<UIPanelDimWarMatch>("DIM_WAR_MATCH");
    Stand(130, 2, 0);
    match->OnClickRefresh();
    player.Step();
    EXPECT_TRUE(player.Sees(ByText("Play three league battles this week before you look for new opponents.")));
    EXPECT_TRUE(QueuedRequests::TakeOf<P_DIM_WAR_REFRESH_ENEMY_REQ>().empty());
    GlobalTopUI::CloseOkPopup();

    Stand(130, 2, 1);
    // The free refresh falls due 600 s after the last: exactly then it is free.
    OrvexRPGNetwork::SetServerTime(Noon - 60 + 600);
    match->OnClickRefresh();
    const auto free = QueuedRequests::TakeOf<P_DIM_WAR_REFRESH_ENEMY_REQ>();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].RefreshType(), ERefreshType::RT_FREE_REFRESH);

    OrvexRPGNetwork::SetServerTime(Noon);
    League()->refreshCount().Value(2);
    match->OnClickRefresh();
    player.Step();
    // The third paid refresh of the rising list costs its third entry.
    EXPECT_TRUE(player.Sees(ByText("Find new opponents for 15 Crystals? (refresh 2)")));
}

/// The clock to the free refresh counts down the whole seconds left and reads "00:00:00" where none are left: before
/// the first list, at the moment the refresh falls due and after it, when the time left would be negative.
TEST_F(LeagueScreens, TheRefreshClockCountsDownToTheFreeRefreshAndStandsAtZeroOnceItIsDue)
{
    Open<UIPanelDimWarMatch>("DIM_WAR_MATCH");
    player.Step();
    EXPECT_EQ(Text("UIPanelDimWarMatch", "m_txtRefreshRemainTime"), "00:00:00") << "before the first list";
    // The free refresh falls due 600 s after the last, 540 s after noon.
    Stand(130, 3, 0);
    OpenMatch(EDimWarEnemyState::DES_BATTLE_WAIT, EDimWarEnemyState::DES_BATTLE_WAIT);
    struct Case {
        int now;
        std::string shown;
    };
    for (const Case& moment : {Case{Noon, "00:09:00"}, Case{Noon + 539, "00:00:01"}, Case{Noon + 540, "00:00:00"},
                               Case{Noon + 3600, "00:00:00"}}) {
        OrvexRPGNetwork::SetServerTime(moment.now);
        player.Step();
        EXPECT_EQ(Text("UIPanelDimWarMatch", "m_txtRefreshRemainTime"), moment.shown) << moment.now - Noon;
    }
}

// ---- The rankings ----

TEST_F(LeagueScreens, TheFriendRankingPlacesThePlayerAmongFriendsWithPoints)
{
    using enum EFriendState;
    UserManager::UserNo().Value(7);
    Stand(1000);
    const auto user = [](int64_t guid, int points) {
        auto friendRecord = S_FRIEND::CreateBuilder().SetBasicInfo(
            GameUser::PlayerBasicInfo().ToBuilder().SetGuid(guid).SetNick(Concat("Friend", guid)).Build());
        friendRecord.SetState(FS_FRIEND).SetDimwarPoint(points).SetLastFPtSendTime(0).SetLastFPtRecvTime(0);
        return friendRecord.SetLastHelperTime(0).SetTowerFloor(0).BuildPartial();
    };
    League()->SetFriendRankers({user(11, 1200), user(12, 800)});
    const auto ranking = Open<UIPanelDimWarRanking>("DIM_WAR_RANK");
    ranking->ClearInfo();
    player.Tap(InWindow("DIM_WAR_RANK", ByText("Friends")));
    player.Step();

    EXPECT_TRUE(player.Sees(ByText("200 more points")));
    EXPECT_EQ(Text("UIItemDimWarRank", "m_txtRank"), "Rank 2");
    // A rank among friends is no share of the league's players, in the list or in the standing.
    for (const char* share : {"(0%)", "(42.9%)"})
        EXPECT_FALSE(player.Sees(InWindow("DIM_WAR_RANK", ByText(share)))) << share;
    player.Screenshot("league/ranking-friends");
}

/// The player's own row above the league's rankers words the rank, as "Posisi 3", at its size in every language and
/// shape, where the rankers' column of figures beside it shrank the Indonesian words to the smallest text, and on a
/// phone narrower than 432 pixels broke "Peringkat" between its characters; and leaves a long name beside it its room
/// on a narrow phone, in two lines there where French "Niv.40 Veteran1001" shrank to the smallest text on one.
TEST_F(LeagueScreens, TheRankingWordsThePlayersOwnRankAtItsSize)
{
    UserManager::SetUserName("Veteran1001");
    for (const int rank : {3, 1234, 12345}) {
        auto info = P_DIM_WAR_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetPoint(125);
        info.SetWeekReward(ERewardRecvState::RRS_RECV).SetWin(0).SetLose(0).SetWinning(0).SetRefreshCount(0);
        info.SetRefreshInitTime(Noon - 60).SetLeague(ELeagueId::SILVER).SetLeagueRank(rank).SetUserCount(50000);
        info.SetRank(rank).SetLastBattleTime(0).SetWeekId(202602).SetTopLeague(ELeagueId::SILVER);
        OrvexRPGNetwork::Deliver(info.SetTodayPlayCount(0).SetSeasonReward(510321000).SetDayRewardState(0).Build());
        QueuedRequests::Take();
        for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
            SCOPED_TRACE(Format("rank {0} in language {1}", rank, int(language)));
            StringData::currentLanguage(language);
            const auto ranking = Open<UIPanelDimWarRanking>("DIM_WAR_RANK");
            ranking->ClearInfo();
            player.Tap(ByField("UIPanelDimWarRanking", "m_arToggle", 0));
            League()->SetLeagueRankers(League()->leagueId(), {});
            player.Step();
            ASSERT_THAT(ShownTexts("UIItemDimWarRank", "m_txtRank"),
                        testing::Contains(testing::Not(testing::IsEmpty())))
                << "no rank is worded";
            player.ScreenshotShapes(
                Format("league/own-rank-{0}-{1}", rank, int(language)),
                {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {414, 736}, {390, 844}, {2560, 1080}},
                [&](int, int) {
                    for (const LayoutFault& fault : FindTextFaults())
                        ADD_FAILURE() << fault.path << " " << fault.what;
                    for (const Handle<Node>& shown : ByField("UIItemDimWarRank", "m_txtRank").Shown()) {
                        const auto words = shown->GetComponent<Label>();
                        EXPECT_EQ(words->shownFontSize(), float(words->fontSize()))
                            << '"' << words->plainText() << "\" shrinks";
                    }
                });
            UIWindowManager::Close("DIM_WAR_RANK");
            player.Step();
        }
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

/// The league and total tabs' summary panels: the next league's points still to make, or the band above, with the
/// next row and reward, and nothing of the next where there is none.
TEST_F(LeagueScreens, TheSummaryPanelsTellTheNextGoalOrNothingAtTheTop)
{
    const struct {
        const char* tab;
        ELeagueId league;
        int points, rank, users;
        std::vector<std::string> goal;
        bool showsNextCard, showsNextReward;
    } cases[] = {
        // League 4 starts at 195 points.
        {"My league", ELeagueId::SILVER, 125, 40, 1000, {"70 more points"}, true, true},
        {"My league", ELeagueId::CHAMPION, 9000, 40, 1000, {}, false, false},
        // A band above is no one's standing, so it has no card.
        {"Overall", ELeagueId::SILVER, 125, 5, 1000, {"3rd place"}, false, true},
        {"Overall", ELeagueId::SILVER, 125, 150, 1000, {"Ranks 31-100"}, false, true},
        {"Overall", ELeagueId::SILVER, 125, 400, 1000, {"Top 25%"}, false, true},
        {"Overall", ELeagueId::SILVER, 125, 1, 1000, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Concat(c.tab, " ", c.rank));
        auto info = P_DIM_WAR_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetPoint(c.points);
        info.SetWeekReward(ERewardRecvState::RRS_RECV).SetWin(0).SetLose(0).SetWinning(0).SetRefreshCount(0);
        info.SetRefreshInitTime(Noon - 60).SetLeague(c.league).SetLeagueRank(3).SetUserCount(c.users).SetRank(c.rank);
        info.SetLastBattleTime(0).SetWeekId(202602).SetTopLeague(c.league).SetTodayPlayCount(0);
        OrvexRPGNetwork::Deliver(info.SetSeasonReward(510321000).SetDayRewardState(0).Build());
        QueuedRequests::Take();

        const auto ranking = Open<UIPanelDimWarRanking>("DIM_WAR_RANK");
        ranking->ClearInfo();
        player.Tap(InWindow("DIM_WAR_RANK", ByText(c.tab)));
        player.Step();
        EXPECT_EQ(ShownTexts("UIPanelDimWarRankingInfoItem", "m_txtNextGoal"), c.goal);
        EXPECT_EQ(player.Sees(ByField("UIPanelDimWarRankingInfoItem", "m_compNextRankInfo")), c.showsNextCard);
        EXPECT_EQ(player.Sees(ByField("UIPanelDimWarRankingInfoItem", "m_arNextRewardItemIcon")), c.showsNextReward);
        if (c.showsNextCard) {
            // The next league's card shows its badge and the points that it takes, and no rank: nobody holds it.
            const auto next = ByField("UIPanelDimWarRankingInfoItem", "m_compNextRankInfo").Shown();
            ASSERT_EQ(next.Count(), 1);
            const auto onCard = [&](const char* field) {
                std::vector<std::string> texts;
                for (const auto& node : ByField("UIItemDimWarRank", field).Shown()) {
                    if (node->IsChildOf(next[0]))
                        texts.push_back(node->GetComponent<Label>()->text());
                }
                return texts;
            };
            EXPECT_EQ(onCard("m_txtRank"), std::vector<std::string>{""});
            EXPECT_EQ(onCard("m_txtPoint"), std::vector<std::string>{"195"});
        }
        UIWindowManager::Close("DIM_WAR_RANK");
        player.Step();
    }
}

/// The ranking opened again, from the league's lobby as a player does, shows the standing and the language of now in
/// its summary, where its league tab kept what it showed the first time: old points, or the words of the language
/// the player had left.
TEST_F(LeagueScreens, TheRankingOpenedAgainSummarisesTheStandingOfNow)
{
    const auto stand = [](int points) {
        auto info = P_DIM_WAR_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetPoint(points);
        info.SetWeekReward(ERewardRecvState::RRS_RECV).SetWin(0).SetLose(0).SetWinning(0).SetRefreshCount(0);
        info.SetRefreshInitTime(Noon - 60).SetLeague(ELeagueId::SILVER).SetLeagueRank(3).SetUserCount(1000);
        info.SetRank(40).SetLastBattleTime(0).SetWeekId(202602).SetTopLeague(ELeagueId::SILVER).SetTodayPlayCount(0);
        OrvexRPGNetwork::Deliver(info.SetSeasonReward(510321000).SetDayRewardState(0).Build());
        QueuedRequests::Take();
    };
    const auto openFromLobby = [&] {
        const auto lobby = Open<UIPanelDimWarLobby>("DIM_WAR_LOBBY");
        lobby->OnClickRankInfo();
        player.Step();
    };
    // League 4 starts at 195 points.
    stand(125);
    openFromLobby();
    EXPECT_EQ(ShownTexts("UIPanelDimWarRankingInfoItem", "m_txtNextGoal"), std::vector<std::string>{"70 more points"});
    UIWindowManager::Close("DIM_WAR_RANK");
    player.Step();

    stand(150);
    openFromLobby();
    EXPECT_EQ(ShownTexts("UIPanelDimWarRankingInfoItem", "m_txtNextGoal"), std::vector<std::string>{"45 more points"});
    UIWindowManager::Close("DIM_WAR_RANK");
    player.Step();

    StringData::currentLanguage(LANGUAGE::INDONESIAN);
    openFromLobby();
    EXPECT_EQ(ShownTexts("UIPanelDimWarRankingInfoItem", "m_txtNextGoal"), std::vector<std::string>{"45 poin lagi"});
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST(LeagueRankRate, IsRoundedUpToOneDecimalInSinglePrecision)
{
    struct Case {
        int rank;
        int users;
        const char* text;
    };
    const Case cases[] = {{3, 7, "(42.9%)"}, {250, 1000, "(25%)"}, {1, 3, "(33.4%)"},
                          {5, 0, ""},        {-1, 10, ""},         {0, 10, ""}};
    for (const Case& each : cases)
        EXPECT_EQ(UIItemDimWarRank::FormatRankRate(each.rank, each.users), each.text) << each.rank << "/" << each.users;
}

// ---- The rewards ----

TEST(LeagueRewardScroll, CentresThePlayersRow)
{
    EXPECT_NEAR(UIPopupDimWarRewardInfo::CentredScrollValue(0.25f, 24, 15), 0.3611f, 0.0001f);
    EXPECT_EQ(UIPopupDimWarRewardInfo::CentredScrollValue(0.25f, 24, 1), 1.0f);
    EXPECT_EQ(UIPopupDimWarRewardInfo::CentredScrollValue(0.25f, 24, 24), 0.0f);
    EXPECT_EQ(UIPopupDimWarRewardInfo::CentredScrollValue(1.0f, 4, 2), 1.0f);
}

TEST_F(LeagueScreens, TheRewardListsMarkThePlayersLeagueAndTheLeaguesReached)
{
    Stand(800);
    League()->topLeague().Value(int(ELeagueId::CRYSTAL3));
    const auto popup = Open<UIPopupDimWarRewardInfo>("POPUP_DIM_WAR_REWARD_INFO");
    popup->InitRewardInfo();
    player.Tap(InWindow("POPUP_DIM_WAR_REWARD_INFO", ByText("Leagues")));
    world.RunSeconds(0.2f, 0.05f);

    const auto rows = ShownBelow<UIPopupDimWarRankInfoItem>(popup->node());
    ASSERT_EQ(rows.Count(), 24);
    // 800 points are the ninth league's, and the list starts with the 24th; the best league reached is the 11th.
    const auto part = [&](int row, const char* name) { return rows[row]->node()->FindDescendant(name)->activeSelf(); };
    EXPECT_TRUE(part(15, "Mine"));
    EXPECT_FALSE(part(14, "Mine"));
    EXPECT_FALSE(part(12, "Reached1"));
    EXPECT_TRUE(part(13, "Reached1"));
    EXPECT_TRUE(part(13, "Reached2"));
    player.Screenshot("league/rewards");
}

TEST_F(LeagueScreens, TheSeasonRewardShowsTheWeekAndLeadsToTheChoiceOfTheNextHero)
{
    Stand(1540);
    League()->SelectedRewardKestrelPieceId(0);
    auto ack = P_DIM_WAR_WEEK_REWARD_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS);
    OrvexRPGNetwork::Deliver(ack.SetRank(3).SetUserCount(7).SetPoint(1540).Build());
    player.Step();
    EXPECT_EQ(Text("UIPopupDimWarReward", "m_txtRank"), "Rank 3");
    EXPECT_EQ(Text("UIPopupDimWarReward", "m_txtRankTopRate"), "(42.9%)");
    EXPECT_EQ(Text("UIPopupDimWarReward", "m_txtPoint"), "1540");
    const auto popup = UIWindowManager::Find<UIPopupDimWarReward>("DIM_WAR_SEASON_REWARD_NAME");
    EXPECT_TRUE(ShownBelow<UIItemIcon>(popup->node()).IsEmpty());
    player.Screenshot("league/season-reward");

    player.Tap(InWindow("DIM_WAR_SEASON_REWARD_NAME", ByText("OK")));
    player.Step();
    EXPECT_TRUE(player.Sees(ByWindow("POPUP_DIM_WAR_REWARD_SELECT")));
}

// ---- Another player's league record ----

TEST_F(LeagueScreens, AProfileAsksForTheLeagueRecordOnceAndShowsIt)
{
    const auto user =
        GameUser::CreateGameUser(GameUser::PlayerBasicInfo().ToBuilder().SetGuid(11).SetNick("Ash").Build());
    const auto popup = Open<UIPopupOtherUserInfo>("OTHER_USER_INFO");
    const List<legacy::sCard> cards = StandaloneServer::Instance()->listArenaEnemy;
    GoOnline();
    popup->InitOtherUserInfo(user, UIPopupOtherUserInfo::EToggleType::DWAR, -1);
    const auto asked = QueuedRequests::TakeOf<P_USER_VISIT_DIM_WAR_INFO_REQ>();
    player.Step();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].UserGuid(), 11);

    using Hero = P_USER_VISIT_DIM_WAR_INFO_ACK::Types::S_DEFENSE_DECK;
    auto ack = P_USER_VISIT_DIM_WAR_INFO_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetRank(3);
    ack.SetScore(130).SetWin(2).SetLose(1).SetLeague(ELeagueId::SILVER);
    for (int i = 0; i < 4; ++i)
        ack.AddDefenseDeckList(Hero::CreateBuilder().SetID(cards[i].iCard_PID).SetExp(0).SetEnchant(1).SetEvolution(2));
    OrvexRPGNetwork::Deliver(ack.Build());
    player.Step();
    for (const char* text : {"Overall rank 3", "130", "2 wins, 1 losses", "(66.7% won)"})
        EXPECT_TRUE(player.Sees(InWindow("OTHER_USER_INFO", ByText(text)))) << text;
    EXPECT_EQ(InWindow("OTHER_USER_INFO", ByText("Silver")).Shown().Count(), 1) << "the league is named once";
    const auto section = popup->GetComponentInChildren<UIPopupOtherUserInfoContentDwar>(true);
    EXPECT_EQ(ShownBelow<UIKestrelIcon>(section->node()).Count(), 5);
    player.Wait(0.5f);
    player.Screenshot("league/profile");

    // The tab shown again keeps the record without a new request.
    popup->OnDwarToggleValueChanged(true);
    EXPECT_TRUE(QueuedRequests::TakeOf<P_USER_VISIT_DIM_WAR_INFO_REQ>().empty());
    EXPECT_FALSE(section->IsRequriedUserInfoDimWar());
}

} // namespace
} // namespace orvex
