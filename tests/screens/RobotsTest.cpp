#include "battle/actors/ActorObject.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/robot/Robot.h"
#include "screens/robots/RobotShowcase.h"
#include "screens/robots/UIPanelTitanframe.h"
#include "screens/robots/UIPopupTitanframeInfo.h"
#include "screens/robots/UIPopupTitanframeSkillInfo.h"
#include "screens/robots/UITitanframeItem.h"
#include "screens/robots/UITitanframeSkillIcon.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Pictures.h"
#include "support/QueuedRequests.h"
#include "support/RobotCrew.h"
#include "support/WindowTest.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeOpenData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UINewIcon.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UITitanframeKestrelIcon.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace orvex {
namespace {

constexpr int RobotStrike = 303201; // an active skill of the first robot
constexpr int RobotAttack = 303200; // its normal attack
constexpr int HeroPassive = 103212; // a passive, for the type that a normal attack keeps

/// The robot skill cards of the gallery, with the skill popup a name away.
class RobotSkills : public WindowTest {
protected:
    RobotSkills() { Screen::Resize(1280, 720); }

    static std::string TextOf(const Handle<Label>& label)
    {
        return label->node()->activeInHierarchy() ? label->text() : "(hidden)";
    }

    /// What a bound label of the popup or card reads.
    static std::string Field(const std::string& className, const std::string& field, int index = 0)
    {
        const auto nodes = ByField(className, field, index).find();
        return nodes.IsEmpty() ? "(none)" : TextOf(nodes[0]->GetComponent<Label>());
    }

    static std::string Shown(const std::string& field) { return Field("UIPopupTitanframeSkillInfo", field); }

    Handle<UIPopupTitanframeSkillInfo> Popup() const
    {
        return UIWindowManager::Find<UIPopupTitanframeSkillInfo>(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME);
    }

    Handle<Node> gallery = Spawn("010_Bundles/UI/Widgets/RobotGallery");
    List<Handle<UITitanframeSkillIcon>> cards = gallery->GetComponentsInChildren<UITitanframeSkillIcon>();
};

TEST_F(RobotSkills, ACardWithoutASkillShowsOnlyItsCover)
{
    ASSERT_EQ(cards.Count(), 4);
    cards[0]->InitSkillIcon(SkillData::GetTableData(RobotStrike, 1), 1);
    cards[0]->ShowNewIcons(true);
    cards[0]->InitSkillIcon(nullptr, 1);
    world.RunSeconds(0.1f, 0.05f);

    const auto cover = cards[0]->node()->FindDescendant("Cover");
    EXPECT_TRUE(cover->activeInHierarchy());
    const auto labels = cards[0]->GetComponentsInChildren<Label>(true);
    for (const auto& label : labels)
        EXPECT_EQ(label->text(), "") << label->node()->name();
    EXPECT_FALSE(cards[0]->node()->FindDescendant("New")->activeInHierarchy());
}

TEST_F(RobotSkills, ACardKeepsItsHighestLevelAndOpensThePopupWithIt)
{
    const auto card = cards[1];
    card->InitSkillIcon(SkillData::GetTableData(RobotStrike, 1), 3);
    card->InitSkillIcon(SkillData::GetTableData(RobotStrike, 1), 2);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(TextOf(card->GetComponentsInChildren<Label>()[0]), "Ash Landing");

    player.Tap(card->node());
    world.RunSeconds(0.1f, 0.05f);
    const auto popup = Popup();
    ASSERT_TRUE(popup && popup->node()->activeInHierarchy());
    gallery->SetActive(false);
    EXPECT_EQ(popup->skillData()->m_iSkillID, RobotStrike);
    const std::vector<std::string> shown = {Shown("m_txtSkillName"), Shown("m_txtSkillLevel"), Shown("m_txtSkillType")};
    EXPECT_EQ(shown, (std::vector<std::string>{"Ash Landing", "Lv.3", "Active skill"}));
    // The type stands once, beside the level; the description goes on from the cooldown.
    const std::string desc = Shown("m_txtSkillDesc");
    EXPECT_THAT(desc, testing::Not(testing::HasSubstr("Active skill")));
    EXPECT_THAT(desc, testing::StartsWith("Cool-down"));
    player.Screenshot("robots/skill-16x9");

    Screen::Resize(720, 1280);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("robots/skill-tall");
    Screen::Resize(1024, 768);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("robots/skill-4x3");

    player.Tap(
        InWindow(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME, ByMethod("UIPopupTitanframeSkillInfo.OnClickClose")));
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

TEST_F(RobotSkills, OnlyActiveAndPassiveSkillsSetTheType)
{
    const auto popup = Open<UIPopupTitanframeSkillInfo>(WindowNames::POPUP_TITANFRAME_SKILL_INFO_NAME);
    popup->InitWindow(HeroPassive, 2);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(Shown("m_txtSkillType"), "Passive skill");
    EXPECT_EQ(Shown("m_txtSkillLevel"), "Lv.2");
    EXPECT_THAT(Shown("m_txtSkillDesc"), testing::Not(testing::StartsWith("Passive skill")));
    EXPECT_THAT(Shown("m_txtSkillDesc"), testing::Not(testing::StartsWith("\n")));

    popup->InitWindow(RobotAttack, 1);
    EXPECT_EQ(popup->skillData()->m_iSkillID, RobotAttack);
    EXPECT_EQ(Shown("m_txtSkillType"), "Passive skill");

    // An unknown skill changes nothing.
    popup->InitWindow(999999, 5);
    EXPECT_EQ(popup->skillData()->m_iSkillID, RobotAttack);
    EXPECT_EQ(Shown("m_txtSkillLevel"), "Lv.1");
}

/// The offline test account, which owns both robots and has the first equipped.
class RobotInfo : public WindowTest {
protected:
    RobotInfo()
    {
        Screen::Resize(1280, 720);
        SpawnTestAccount();
    }

    static std::vector<std::string> Stats()
    {
        std::vector<std::string> texts;
        for (const char* field : {"m_txtTitanframeLevel", "m_txtTitanframeAtk", "m_txtTitanframeDef",
                                  "m_txtTitanframeHp", "m_txtTitanframeSpd"}) {
            const auto nodes = ByField("UIPopupTitanframeInfo", field).find();
            texts.push_back(nodes.IsEmpty() ? "(none)" : nodes[0]->GetComponent<Label>()->text());
        }
        return texts;
    }

    /// Plays `model`'s idle strike to its end, each frame a step of the clock, and fails in the first frame that draws
    /// it out of `stage`; `wider` is called in each frame that draws it wider than those before.
    void StrikeWithin(const Handle<ActorObject>& model, const Handle<Node>& stage,
                      const std::function<void()>& wider = {})
    {
        // The robot's box on the screen is measured in pixels; a pixel is the most it may be off by.
        constexpr float Pixel = 1;
        constexpr float LongestStrikeSeconds = 3;
        const Rect room = Canvas::ScreenRectOf(*stage);
        model->PlayAttack(RobotShowcase::IdleAttack);
        float widest = 0;
        for (float passed = 0; passed < LongestStrikeSeconds && model->IsPlayAttack(RobotShowcase::IdleAttack);
             passed += FrameSeconds) {
            world.RunSeconds(FrameSeconds, FrameSeconds);
            const Rect drawn = DrawnRectOf(model->node(), stage);
            ASSERT_TRUE(drawn.xMin() >= room.xMin() - Pixel && drawn.xMax() <= room.xMax() + Pixel &&
                        drawn.yMin() >= room.yMin() - Pixel && drawn.yMax() <= room.yMax() + Pixel)
                << "the strike, at " << passed << " s, reaches from " << drawn.min().ToString() << " to "
                << drawn.max().ToString() << ", out of the stage, from " << room.min().ToString() << " to "
                << room.max().ToString();
            if (drawn.width > widest && wider)
                wider();
            widest = Math::Max(widest, drawn.width);
        }
    }

    static constexpr int Hearthguard = 303200000;
    static constexpr float FrameSeconds = 0.05f;
};

TEST_F(RobotInfo, ThePopupReadsLevelThirtyWhileItsStatsFollowTheRobotsParts)
{
    const auto popup = Open<UIPopupTitanframeInfo>(WindowNames::POPUP_TITANFRAME_INFO_NAME);
    popup->InitTitanframeInfo(Hearthguard);
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(UserManager::CharTitanframe(), popup->titanframe());
    EXPECT_EQ(UserManager::GetUserTitanframeInfo(Hearthguard)->EquipPartsTotalLevel(), 7);
    EXPECT_EQ(Stats(), (std::vector<std::string>{"Lv.30", "465", "48", "9,900", "1.6"}));
    ASSERT_TRUE(popup->model());
    EXPECT_TRUE(popup->model()->node()->activeInHierarchy());
    player.Screenshot("robots/info-16x9");
    Screen::Resize(720, 1280);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("robots/info-tall");
    Screen::Resize(1024, 768);
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("robots/info-4x3");

    // A weapon at level 3 makes the robot level 9: its attack rises, the level shown does not.
    const auto robot = UserManager::GetUserTitanframeInfo(Hearthguard);
    const auto slot = TitanframeInfo::PARTS_TYPE(1);
    const int part = robot->GetData()->m_dicDefaultEquip.Get(ToInt(slot));
    ASSERT_GT(part, 0);
    robot->SetTitanframeParts(
        slot, S_TITANFRAME_PARTS::CreateBuilder().SetPartsId(part).SetPartsLv(3).SetEquip(true).Build());
    popup->InitTitanframeInfo(Hearthguard);
    EXPECT_EQ(robot->EquipPartsTotalLevel(), 9);
    EXPECT_EQ(UserManager::CharTitanframe(), popup->titanframe());
    EXPECT_EQ(Stats(), (std::vector<std::string>{"Lv.30", "536", "48", "9,900", "1.6"}));

    player.Tap(InWindow(WindowNames::POPUP_TITANFRAME_INFO_NAME, ByMethod("UIPopupTitanframeInfo.OnClickClose")));
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_FALSE(popup->node()->activeInHierarchy());
    EXPECT_FALSE(popup->model());
}

/// The popup's robot strikes within its stage in every shape, turned towards what it is as the collection's robot is,
/// where, turned towards the viewer, its sword swept past the stage into the popup's frame, and on a narrow phone past
/// the window's edge.
TEST_F(RobotInfo, TheRobotStrikesWithinItsStageInEveryShape)
{
    const auto popup = Open<UIPopupTitanframeInfo>(WindowNames::POPUP_TITANFRAME_INFO_NAME);
    popup->InitTitanframeInfo(Hearthguard);
    // The robot has dropped onto its stage.
    world.RunSeconds(2, FrameSeconds);
    const auto strike = [&](int, int) { StrikeWithin(popup->model(), popup->node()->FindDescendant("Stage")); };
    player.ScreenshotShapes({}, {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}}, strike);
}

/// The popup's texts read whole in every shape and language, each stat's name over its value, where on a narrow phone
/// the stats' names broke inside a word, "Attac k", "Defe nce" and "Healt h".
TEST_F(RobotInfo, ItsTextsBreakNoWordInAnyShape)
{
    const auto popup = Open<UIPopupTitanframeInfo>(WindowNames::POPUP_TITANFRAME_INFO_NAME);
    const auto whole = [&](int, int) {
        for (const auto& label : popup->node()->GetComponentsInChildren<Label>())
            EXPECT_FALSE(label->splitsWord()) << '"' << label->plainText() << "\" breaks inside a word";
    };
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(ToText(language));
        StringData::currentLanguage(language);
        popup->InitTitanframeInfo(Hearthguard);
        world.RunSeconds(0.5f, FrameSeconds);
        player.ScreenshotShapes(Concat("robots/info-", ToText(language)),
                                {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}}, whole);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(RobotInfo, AnUnknownRobotChangesNothing)
{
    const auto popup = Open<UIPopupTitanframeInfo>(WindowNames::POPUP_TITANFRAME_INFO_NAME);
    const auto before = UserManager::CharTitanframe();
    popup->InitTitanframeInfo(-1);
    popup->InitTitanframeInfo(999);
    EXPECT_EQ(UserManager::CharTitanframe(), before);
    EXPECT_FALSE(popup->titanframe());
}

/// The collection on the offline test account: both robots owned, the first equipped.
class RobotCollection : public RobotInfo {
protected:
    Handle<UIPanelTitanframe> OpenCollection()
    {
        const auto window = Open<UIPanelTitanframe>(WindowNames::TITANFRAME_WINDOW_NAME);
        world.RunSeconds(0.3f, 0.05f);
        return window;
    }

    static std::string Name()
    {
        const auto nodes = ByField("UIPanelTitanframe", "m_txtTitanframeName").find();
        return nodes.IsEmpty() ? "(none)" : nodes[0]->GetComponent<Label>()->text();
    }

    static constexpr int Breakwater = 302700000;
};

TEST_F(RobotCollection, TheFirstRobotIsSelectedAndTheArrowsWrapAroundTheList)
{
    const auto window = OpenCollection();
    ASSERT_EQ(window->GetTitanframeListCount(), 2);
    EXPECT_EQ(window->SelectedTitanframeId(), Hearthguard);
    EXPECT_EQ(UITitanframeItem::SelectedItemID(), Hearthguard);
    EXPECT_EQ(Name(), "Hearthguard");
    // The level column's heading names it, so that the value's own prefix is not read twice.
    const auto level = ByField("UIPanelTitanframe", "m_txtCurrLevel").Shown();
    ASSERT_EQ(level.Count(), 1);
    EXPECT_EQ(level[0]->parent()->GetComponentInChildren<Label>()->text(), "Level");
    ASSERT_TRUE(window->model());
    world.RunSeconds(2, 0.05f);
    player.Screenshot("robots/collection-16x9");

    const auto model = window->model();
    player.Tap(ByMethod("UIPanelTitanframe.OnClickPrevButton"));
    EXPECT_EQ(window->SelectedTitanframeId(), Breakwater);
    EXPECT_NE(window->model(), model);
    player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
    EXPECT_EQ(window->SelectedTitanframeId(), Hearthguard);
    player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
    EXPECT_EQ(Name(), "Breakwater");

    // Tapping the selected robot again keeps its model.
    const auto shown = window->model();
    window->ShowTitanframeInfo(Breakwater);
    EXPECT_EQ(window->model(), shown);

    player.ScreenshotShapes("robots/collection", {{720, 1280, "tall"}, {1024, 768, "4x3"}}, {}, 120);
}

TEST_F(RobotCollection, ItsCrewIsTheHeroesOfItsSeriesButThoseWithAHiddenSkill)
{
    const auto window = OpenCollection();
    const auto crew = [&window] {
        return window->node()->FindDescendant("Crew")->GetComponentsInChildren<UITitanframeKestrelIcon>().Count();
    };
    EXPECT_EQ(crew(), 5);

    // A hero of the series with a hidden skill stays out of it.
    constexpr int Tavi = 103210000, TavisHiddenSkill = 103217;
    const auto tavi = KestrelData::GetMutableTableData(Tavi);
    ASSERT_TRUE(tavi);
    const int former = tavi->m_arrSkillIDs[KestrelData::SKILL_INDEX_HIDDEN_SKILL];
    tavi->m_arrSkillIDs[KestrelData::SKILL_INDEX_HIDDEN_SKILL] = TavisHiddenSkill;
    window->RefreshEnchantItem();
    world.RunFrames(1);
    EXPECT_EQ(crew(), 4);
    tavi->m_arrSkillIDs[KestrelData::SKILL_INDEX_HIDDEN_SKILL] = former;
}

/// The model stands on a stage of a fixed size in the canvas, so it keeps its size in every shape of window; a tall
/// window once loaded it three times as large, and showed only its legs.
TEST_F(RobotCollection, TheModelKeepsItsSizeOnItsStageInEveryShape)
{
    const auto window = OpenCollection();
    ASSERT_TRUE(window->model());
    const float wide = window->model()->node()->localScale().x;
    const auto loadedAtItsSize = [&](int, int) {
        player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
        world.RunSeconds(1, 0.05f);
        ASSERT_TRUE(window->model());
        EXPECT_FLOAT_EQ(window->model()->node()->localScale().x, wide);
    };
    player.ScreenshotShapes("robots/collection-loaded", {{720, 1280}, {1024, 768}}, loadedAtItsSize, 0);
}

/// The first frame after a live resize stands the robot on its stage as it settles, where for a frame it stood where
/// the stage had stood in the former shape, 235 pixels too high at 2560x1080 after 1024x768.
TEST_F(RobotCollection, TheFirstFrameAfterALiveResizeStandsTheRobotOnItsStage)
{
    OpenCollection();
    const Handle<Node> stand = ByName("Showcase/Stage/Stand").Shown().First();
    const auto standing = [&] {
        const Vector2 at = Canvas::ScreenRectOf(*stand).center();
        return Format("at {0} {1}, drawn at {2}%", Math::RoundToInt(at.x), Math::RoundToInt(at.y),
                      Math::RoundToInt(100 * stand->Find("Model")->localScale().x));
    };
    const auto settled = [&](int, int) {
        const std::string first = standing();
        player.Step(3);
        EXPECT_EQ(first, standing());
    };
    player.ScreenshotShapes({}, {{432, 768}, {1280, 720}, {720, 1280}, {1024, 768}, {2560, 1080}}, settled, 1);
}

/// The robot stands beside what it is on a wide window, and over it on a narrow or tall one, where side by side the
/// robot's column ran down a tall window's whole height with its model in a small stage at the top.
TEST_F(RobotCollection, TheRobotStandsOverWhatItIsOnANarrowOrTallWindow)
{
    OpenCollection();
    for (const auto& [width, height, stacked] :
         {std::tuple{1280, 720, false}, std::tuple{1024, 768, false}, std::tuple{2560, 1080, false},
          std::tuple{720, 1280, true}, std::tuple{432, 768, true}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunSeconds(0.2f, 0.05f);
        const Rect showcase = Canvas::ScreenRectOf(*ByName("Showcase").Shown().First());
        const Rect about = Canvas::ScreenRectOf(*ByName("About").Shown().First());
        const bool sideBySide = showcase.xMax() <= about.xMin();
        const bool overIt = showcase.yMax() <= about.yMin() || about.yMax() <= showcase.yMin();
        EXPECT_EQ(sideBySide, !stacked);
        EXPECT_EQ(overIt, stacked);
        // Stacked, what the robot is stands as long as it is, at least its least height, and the robots under it,
        // where a third of a tall screen stood empty between the crew and the robots.
        const Rect crew = Canvas::ScreenRectOf(*ByName("About/ScrollView/Viewport/Content/Crew").Shown().First());
        const Rect robots = Canvas::ScreenRectOf(*ByName("Robots").Shown().First());
        const float unitsPerPixel =
            Canvas::RootOf(*ByName("Robots").Shown().First())->node()->sizeDelta().y / static_cast<float>(height);
        const float between = Math::Max(crew.yMin() - robots.yMax(), robots.yMin() - crew.yMax()) * unitsPerPixel;
        constexpr float MostBetween = 140;
        if (stacked)
            EXPECT_LE(between, MostBetween) << "between the crew and the robots";
    }
    Screen::Resize(1280, 720);
}

/// Beside the robot on a 4:3 screen its words stand at the top of their panel, where they stood with its stats and
/// its crew in the panel's middle over a band of a quarter of it empty.
TEST_F(RobotCollection, OnA4x3ScreenTheRobotsWordsStandAtTheTopOfTheirPanel)
{
    // The panel's padding and a little: no empty line above the words.
    constexpr float MostAboveTheWords = 20;
    OpenCollection();
    Screen::Resize(1024, 768);
    world.RunSeconds(0.2f, 0.05f);
    const Handle<Node> about = ByName("About").Shown().First();
    const Rect panel = Canvas::ScreenRectOf(*about);
    const Rect words = Canvas::ScreenRectOf(*ByField("UIPanelTitanframe", "m_txtTitanframeDesc").Shown().First());
    const float unitsPerPixel = Canvas::RootOf(*about)->node()->sizeDelta().y / 768.0f;
    EXPECT_LE((panel.yMax() - words.yMax()) * unitsPerPixel, MostAboveTheWords);
    Screen::Resize(1280, 720);
}

/// What the robot is reads as one block in every shape: its words, its stats and its crew stand a gap apart, where a
/// 4:3 screen spread them some 140 pixels apart down its panel, and each of the crew stands whole in the view, where on
/// a narrow phone the fifth wrapped onto a second line below the view's edge.
TEST_F(RobotCollection, WhatTheRobotIsStandsTogetherWithItsWholeCrewInSight)
{
    // The view's gap between its parts, and a little.
    constexpr float MostApartUnits = 16;
    OpenCollection();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{800, 600},
                                        std::pair{2560, 1080}, std::pair{720, 1280}, std::pair{432, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        Screen::Resize(width, height);
        world.RunSeconds(0.2f, 0.05f);
        const Handle<Node> about = ByName("About").Shown().First();
        const float scale = Canvas::RootOf(*about)->scaleFactor();
        const Rect words = Canvas::ScreenRectOf(*ByField("UIPanelTitanframe", "m_txtTitanframeDesc").Shown().First());
        const Rect stats =
            Canvas::ScreenRectOf(*ByField("UIPanelTitanframe", "m_txtCurrAtk").Shown().First()->parent()->parent());
        const Rect crew = Canvas::ScreenRectOf(*ByName("Crew").Shown().First());
        EXPECT_LE(words.yMin() - stats.yMax(), MostApartUnits * scale) << "the stats stand apart from the words";
        EXPECT_LE(stats.yMin() - crew.yMax(), MostApartUnits * scale) << "the crew stands apart from the stats";
        ExpectTheWholeCrewInSight(*about);
    }
    Screen::Resize(1280, 720);
}

/// On a narrow phone the stage gives way to what the robot is, whose scrolling part had some 190 units beside the
/// awakening, and the model stands at the stage's share of its height, its head below the name; a window with the
/// room keeps the whole stage and the model's full size. On a wide screen the stage takes its panel's height, the
/// screen's beside what the robot is and the robots, where on a 4:3 one the robot stood at the top of an empty panel,
/// and the robot grows with it as far as the stage's width lets it, in the stage's middle; on a tall one the stage
/// takes the height that the rest leaves, and the robot grows with it too. Every robot stands whole on its stage, its
/// weapon within the panel, the second measured after the first has moved the stage's stand.
TEST_F(RobotCollection, OnANarrowPhoneTheStageGivesWayToWhatTheRobotIsAndTheModelWithIt)
{
    const auto window = OpenCollection();
    // The stage's height on a 16:9 screen, where the robot has its full size.
    constexpr float GivenStage = 296;
    constexpr float LeastRoom = 280;
    // The robot's box on the screen is measured in pixels; a pixel is the most it may be off by.
    constexpr float Pixel = 1;
    // Longer than a wait's bob, and shorter than the least wait before a strike.
    constexpr float WaitSeconds = 2;
    for (int robot = 0; robot < window->GetTitanframeListCount(); ++robot) {
        SCOPED_TRACE(Name());
        // The robot has dropped onto its stage.
        world.RunSeconds(1.5f, 0.05f);
        player.ScreenshotShapes(
            Concat("robots/collection-", robot),
            {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {720, 1280, "tall"}, {432, 768, "narrow"}, {2560, 1080, "wide"}},
            [&](int width, int height) {
                // Its scrolling part has the room, or shows the whole of what it holds.
                const Handle<ScrollView> about = ByName("About").Shown().First()->GetComponentInChildren<ScrollView>();
                EXPECT_GE(about->node()->size().y, Math::Min(LeastRoom, about->content()->size().y))
                    << "what the robot is has little room";
                const Handle<Node> stage = ByName("Showcase/Stage").Shown().First();
                const float share = stage->size().y / GivenStage;
                EXPECT_EQ(share < 1, width < 720);
                EXPECT_EQ(share > 1.5f, width >= 720) << "the stage takes its panel's height";
                const float scale = ByName("Stage/Stand/Model").Shown().First()->localScale().x;
                EXPECT_LE(scale, share * 1.0001f);
                const Rect drawn = DrawnRectOf(window->model()->node(), stage);
                const Rect room = Canvas::ScreenRectOf(*stage);
                EXPECT_GE(drawn.xMin(), room.xMin() - Pixel);
                EXPECT_LE(drawn.xMax(), room.xMax() + Pixel);
                EXPECT_LE(drawn.yMax(), room.yMax() + Pixel) << "the robot reaches into its name";
                if (width * 3 == height * 4) {
                    EXPECT_GT(scale, 1) << "the robot keeps its size on a taller stage";
                    const float floor = Canvas::ScreenRectOf(*ByName("Stage/Stand/Floor").Shown().First()).center().y;
                    // Its head bobs as it waits: the band above it is the least that a wait leaves.
                    float head = drawn.yMax();
                    for (float passed = 0; passed < WaitSeconds && window->model()->IsPlayAction(ACTOR_ACTION::WAIT);
                         passed += FrameSeconds) {
                        world.RunSeconds(FrameSeconds, FrameSeconds);
                        head = Math::Max(head, DrawnRectOf(window->model()->node(), stage).yMax());
                    }
                    EXPECT_NEAR(room.yMax() - head, floor - room.yMin(), 2 * Pixel)
                        << "the robot stands at the foot of an empty band";
                }
            });
        player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
        world.RunSeconds(1, 0.05f);
    }
}

/// Each robot stands whole on its stage through the strike that it plays between its waits, at the scale that a table
/// pins for each shape, no smaller than it stood at when it was fitted as it waited alone: turned towards what it is,
/// it swings its weapon towards the viewer, where, turned towards the viewer and fitted as it waited, its sword swept
/// 100 to 240 pixels past the panel's edge and the window's in every shape. On a short phone's window, whose stage
/// gives way to its least, the robot takes the height that the stage holds, where at the stage's share it was drawn at
/// 0.25, and a little taller, at 432x640, the floor comes down with the stage too, where it stood on the floor's whole
/// rise at 0.3504, smaller than at 432x540.
TEST_F(RobotCollection, EachRobotStandsWholeOnItsStageThroughItsStrike)
{
    const struct {
        int robot, width, height;
        float scale;
    } cases[] = {
        {Hearthguard, 1280, 720, 1.4839f}, {Hearthguard, 1024, 768, 1.4839f}, {Hearthguard, 800, 600, 1.4839f},
        {Hearthguard, 720, 1280, 3.3274f}, {Hearthguard, 432, 768, 0.9899f},  {Hearthguard, 2560, 1080, 1.7838f},
        {Hearthguard, 432, 540, 0.3681f},  {Hearthguard, 432, 640, 0.4133f},  {Breakwater, 1280, 720, 1.3688f},
        {Breakwater, 1024, 768, 1.3688f},  {Breakwater, 800, 600, 1.3688f},   {Breakwater, 720, 1280, 3.0695f},
        {Breakwater, 432, 768, 0.8007f},   {Breakwater, 2560, 1080, 1.7838f}, {Breakwater, 432, 540, 0.3626f},
        {Breakwater, 432, 640, 0.3626f},
    };
    const auto window = OpenCollection();
    for (const auto& [robot, width, height, scale] : cases) {
        SCOPED_TRACE(Format("{0} at {1}x{2}", robot, width, height));
        if (window->SelectedTitanframeId() != robot) {
            player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
            // The robot has dropped onto its stage.
            world.RunSeconds(1.5f, FrameSeconds);
        }
        Screen::Resize(width, height);
        world.RunFrames(2);
        ASSERT_EQ(window->SelectedTitanframeId(), robot);
        EXPECT_NEAR(ByName("Stage/Stand/Model").Shown().First()->localScale().x, scale, 0.0001f);
        const std::string picture = Format("robots/collection-strike-{0}x{1}", width, height);
        StrikeWithin(window->model(), ByName("Showcase/Stage").Shown().First(), [&] {
            if (robot == Hearthguard)
                player.Screenshot(picture);
        });
    }
    Screen::Resize(1280, 720);
}

/// As a phone's window grows taller across the height at which the stage gives way to its least, each robot grows or
/// stays, where just above that height it stood at the stage's share, smaller than the least stage held it, and a live
/// resize across it made the robot jump: 0.3681 at 432x540 and 0.3504 at 432x640.
TEST_F(RobotCollection, OnAPhoneGrowingTallerTheRobotNeverShrinks)
{
    const int heights[] = {540, 560, 600, 640, 768};
    // A robot held by the stage's width is fitted anew at each height, within a rounding far below a pixel.
    constexpr float Rounding = 0.0001f;
    const auto window = OpenCollection();
    for (int robot = 0; robot < window->GetTitanframeListCount(); ++robot) {
        // The robot has dropped onto its stage.
        world.RunSeconds(1.5f, FrameSeconds);
        float last = 0;
        for (const int height : heights) {
            SCOPED_TRACE(Format("robot {0} at 432x{1}", robot, height));
            Screen::Resize(432, height);
            world.RunFrames(2);
            const float scale = ByName("Stage/Stand/Model").Shown().First()->localScale().x;
            EXPECT_GE(scale, last - Rounding) << "the robot shrinks as the window grows";
            last = scale;
        }
        player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
    }
    Screen::Resize(1280, 720);
}

TEST_F(RobotCollection, ARobotWithItsHeroesGatheredCanBeObtainedAndOneWithoutFallsBack)
{
    // The account owns all five heroes of the second robot's series.
    const auto robot = UserManager::GetUserTitanframeInfo(Breakwater);
    robot->SetTitanframeState(TitanframeInfo::STATE::PROGRESS);
    const auto window = OpenCollection();
    const auto item = [&window] { return window->Items()[1]; };
    ASSERT_EQ(item()->TitanframeId(), Breakwater);
    EXPECT_EQ(robot->m_eState, TitanframeInfo::STATE::FINISH_COLLECT);
    const auto count = [&item] {
        return item()->node()->FindDescendant("Count")->GetComponentInChildren<Label>(true)->text();
    };
    EXPECT_EQ(count(), "<color=#FFFFFF>5</color>/5");
    EXPECT_TRUE(ByMethod("UITitanframeItem.OnClickGet").Shown().Count() == 1);

    player.Tap(item()->node());
    EXPECT_EQ(window->SelectedTitanframeId(), Breakwater);
    EXPECT_EQ(ByMethod("UIPanelTitanframe.OnClickSummon").Shown().Count(), 1);

    const auto openData = robot->m_TitanframeOpenData;
    UserManager::DicUserCharacters().Remove(openData->m_lstNeedKestrelIds[0]);
    UserManager::onKestrelUpdated.Raise();
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(robot->m_eState, TitanframeInfo::STATE::PROGRESS);
    EXPECT_EQ(count(), "<color=#FF6B6B>4</color>/5");
    EXPECT_TRUE(ByMethod("UITitanframeItem.OnClickGet").Shown().IsEmpty());
    EXPECT_TRUE(ByMethod("UIPanelTitanframe.OnClickSummon").Shown().IsEmpty());
}

TEST_F(RobotCollection, DraggingTurnsTheModelByItsPointersTravel)
{
    const auto window = OpenCollection();
    world.RunSeconds(2, 0.05f);
    const auto stage = window->node()->FindDescendant("Stage");
    struct Case {
        const char* name;
        Vector2 offset;
        float turn;
    };
    const std::vector<Case> cases = {
        {"right", {100, 0}, -40},
        {"left", {-50, 0}, 20},
        {"right and down, the whole travel counts", {30, 40}, -20},
        {"straight down", {0, 60}, 0},
    };
    for (const Case& drag : cases) {
        const float before = window->model()->node()->localEulerAngles().y;
        player.Drag(stage, drag.offset);
        world.RunSeconds(0.1f, 0.05f);
        EXPECT_NEAR(window->model()->node()->localEulerAngles().y - before, drag.turn, 0.01f) << drag.name;
    }
}

TEST_F(RobotCollection, BeforeTheGuidesRobotTheFirstIsObtainedWithoutGold)
{
    const auto robot = UserManager::GetUserTitanframeInfo(Breakwater);
    robot->SetTitanframeState(TitanframeInfo::STATE::PROGRESS);
    UserManager::UserGold().Value(0);
    const auto window = OpenCollection();
    window->ShowTitanframeInfo(Breakwater);
    world.RunSeconds(0.1f, 0.05f);
    ASSERT_FALSE(Vorn5DataManager::isReceivedGuideQuestTitanframe());
    player.Tap(ByMethod("UIPanelTitanframe.OnClickSummon"));
    world.RunSeconds(0.1f, 0.05f);
    player.Screenshot("robots/collection-free");
    player.Tap(ByText("OK"));
    world.RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(robot->m_eState, TitanframeInfo::STATE::READY);
    EXPECT_EQ(UserManager::UserGold().Value(), 0);
}

TEST_F(RobotCollection, TheCardsAwakenShowsThePriceAndAsksBeforeItSpendsGold)
{
    const auto robot = UserManager::GetUserTitanframeInfo(Breakwater);
    robot->SetTitanframeState(TitanframeInfo::STATE::PROGRESS);
    GoOnline();
    Vorn5DataManager::isReceivedGuideQuestTitanframe(true);
    UserManager::UserGold().Value(50000);
    OpenCollection();
    player.Tap(ByMethod("UITitanframeItem.OnClickGet"));
    player.WaitFor(ByText("Activate Breakwater for 20,000 Gold?"));
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>());
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_TITANFRAME_GET_REQ});
}

/// The server takes gold for every robot once one is equipped, so the second since the login is asked for and paid.
TEST_F(RobotCollection, OnceTheFirstRobotIsEquippedTheNextOneCostsItsPrice)
{
    GoOnline();
    for (const int id : {Hearthguard, Breakwater})
        UserManager::GetUserTitanframeInfo(id)->SetTitanframeState(TitanframeInfo::STATE::FINISH_COLLECT);
    UserManager::goldServer(50'000);
    Vorn5DataManager::isReceivedGuideQuestTitanframe(false);
    const auto obtained = [](int id) {
        OrvexRPGNetwork::Deliver(
            P_TITANFRAME_GET_ACK::CreateBuilder().SetResult(EResultCode::RC_SUCCESS).SetId(id).SetEnergy(100).Build());
    };

    obtained(Hearthguard);
    EXPECT_EQ(UserManager::goldServer(), 50'000);
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_TITANFRAME_EQUIP_REQ});
    OrvexRPGNetwork::Deliver(P_TITANFRAME_EQUIP_ACK::CreateBuilder()
                                 .SetResult(EResultCode::RC_SUCCESS)
                                 .SetOldId(0)
                                 .SetNewId(Hearthguard)
                                 .Build());

    OpenCollection()->ShowTitanframeInfo(Breakwater);
    world.RunSeconds(0.1f, 0.05f);
    player.Tap(ByMethod("UIPanelTitanframe.OnClickSummon"));
    player.WaitFor(ByText("Activate Breakwater for 20,000 Gold?"));
    player.Tap(ByMethod("OnClickYesEvent"));
    EXPECT_EQ(QueuedRequests::Take(), std::vector<EPacketID>{EPacketID::PID_TITANFRAME_GET_REQ});
    obtained(Breakwater);
    EXPECT_EQ(UserManager::goldServer(), 30'000);
}

TEST_F(RobotCollection, TheRatingPromptNeedsTheFirstRobotAndComesOncePerUser)
{
    const auto asked = [this] {
        world.RunSeconds(0.1f, 0.05f);
        const bool shown = !ByText("Are you enjoying the game?").Shown().IsEmpty();
        if (shown)
            player.Tap(ByMethod("OnClickNoEvent"));
        world.RunSeconds(0.1f, 0.05f);
        return shown;
    };
    UserManager::IsTitanframeFirstGet(false);
    UIPanelTitanframe::OnCutSceneFinished();
    EXPECT_FALSE(asked());

    UserManager::IsTitanframeFirstGet(true);
    UIPanelTitanframe::OnCutSceneFinished();
    EXPECT_TRUE(asked());
    EXPECT_FALSE(ByText("Thank you. Tell us anytime what we could do better.").Shown().IsEmpty());
    player.Tap(ByText("OK"));

    UIPanelTitanframe::OnCutSceneFinished();
    EXPECT_FALSE(asked());
}

TEST_F(RobotCollection, OnlyAnOwnedRobotNotInUseOffersEquipWhichSwapsTheEquippedRobot)
{
    const auto window = OpenCollection();
    const auto marked = [&] {
        std::vector<int> robots;
        for (const auto& item : window->Items())
            if (item->node()->FindDescendant("Equipped")->activeInHierarchy())
                robots.push_back(item->TitanframeId());
        return robots;
    };
    EXPECT_EQ(marked(), std::vector<int>{Hearthguard});
    const Target equip = ByMethod("UIPanelTitanframe.OnClickEquip");
    // The equipped robot cannot be equipped again, nor one that is not owned.
    EXPECT_FALSE(player.Sees(equip));
    UserManager::GetUserTitanframeInfo(Breakwater)->SetTitanframeState(TitanframeInfo::STATE::FINISH_COLLECT);
    window->ShowTitanframeInfo(Breakwater);
    EXPECT_FALSE(player.Sees(equip));

    UserManager::GetUserTitanframeInfo(Breakwater)->SetTitanframeState(TitanframeInfo::STATE::READY);
    window->ShowTitanframeInfo(Hearthguard);
    player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
    player.Tap(equip);
    world.RunSeconds(0.1f, 0.05f);
    EXPECT_EQ(UserManager::GetEquippedTitanframeId(), Breakwater);
    EXPECT_EQ(UserManager::GetUserTitanframeInfo(Hearthguard)->m_eState, TitanframeInfo::STATE::READY);
    EXPECT_EQ(marked(), std::vector<int>{Breakwater});
    EXPECT_FALSE(player.Sees(equip));
    player.Tap(ByMethod("UIPanelTitanframe.OnClickNextButton"));
    EXPECT_TRUE(player.Sees(equip));
}

TEST_F(RobotCollection, AVisitorSeesNoActionButtonOrNewMark)
{
    UserManager::GetUserTitanframeInfo(Breakwater)->SetTitanframeState(TitanframeInfo::STATE::PROGRESS);
    const auto window = OpenCollection();
    window->ShowTitanframeInfo(Breakwater);
    ASSERT_FALSE(ByMethod("UIPanelTitanframe.OnClickSummon").Shown().IsEmpty());
    window->SetupVisitOtherUser(true);
    for (const auto& item : window->Items())
        item->SetupVisitOtherUser(true);
    world.RunSeconds(0.1f, 0.05f);
    for (const char* action : {"UIPanelTitanframe.OnClickSummon", "UIPanelTitanframe.OnClickEquip"})
        EXPECT_TRUE(ByMethod(action).Shown().IsEmpty()) << action;
    EXPECT_TRUE(ByName("Equipped").Shown().IsEmpty());
    for (const auto& mark : window->node()->GetComponentsInChildren<UINewIcon>())
        EXPECT_FALSE(mark->node()->activeInHierarchy());
}

} // namespace
} // namespace orvex
