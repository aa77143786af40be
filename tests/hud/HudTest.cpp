#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/ActorPartController.h"
#include "battle/combat/BuffObject.h"
#include "battle/combat/DamageMeter.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/scenario/UIDialogScreen.h"
#include "foundation/StringData.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIBossGauge.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/floating/UIFloatingSCT.h"
#include "hud/floating/UISpeechBubble.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "modes/pve/AdventureScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Font.h"
#include "platform/text/Typeface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/EngineManager.h"
#include "startup/SceneObject.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/Arena.h"
#include "support/Content.h"
#include "support/Driver.h"
#include "support/HudParty.h"
#include "support/ScreenFaults.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIGridRoot.h"

#include <algorithm>
#include <map>
#include <set>

namespace orvex {
namespace {

/// The five heroes and a wave with its boss on the meadow, under the battle's HUD and floating bars, set up as the PvE
/// scene sets them up.
class HudBattle : public HudParty {
protected:
    HudBattle()
    {
        camera->fieldOfView(42);
        for (int i = 0; i < 4; ++i)
            arena.AddMonster(Arena::Gloop + 100 * i, {float(i) * 1.6f - 2.4f, 0, 3});
        boss = arena.AddMonster(Arena::Monolith, {0.5f, 0, 5.5f}, 14);

        // A day-of-week dungeon lets the player's robot join.
        AdventureScene::playMode(PLAY_MODE::DAY_OF_WEEK);
        UserManager::userTitanframe(Character::CreateTitanframe(Arena::Hearthguard, 6));
        const auto overlay = MakeOverlay();
        bars = Spawn<UIFloatingCanvas>("010_Bundles/UI/Ingame/FloatingCanvas", overlay);
        StartUnderHud(overlay);
        AdventureScene::onBossSpawn.Raise(boss);

        meter = hud->node()->GetComponentInChildren<UIPanelDmgMeter>(true);
        UIPanelDmgMeter::SetCurrentMeter(meter);
        meter->InitPlayerDeck(deck, true);
        arena.world.Step();
        eyeStart = camera->node()->position();
        eyeTurn = camera->node()->rotation();
    }

    ~HudBattle() override
    {
        UIPanelDmgMeter::SetCurrentMeter(nullptr);
        AdventureScene::playMode(PLAY_MODE::NONE);
        UserManager::userTitanframe(nullptr);
    }

    Vector2 OnScreen(Vector3 point) const
    {
        const Vector3 screen = camera->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }

    /// Every monster lives through whatever blows a test deals it.
    static void KeepTheMonstersAlive()
    {
        for (const auto& enemy : ActorManager::enemies()) {
            enemy->character()->fMaxHP.Value(1e9f);
            enemy->character()->SetCurHP(1e9f);
        }
    }

    /// The same, each monster standing where a test puts it and casting nothing by itself.
    static void HoldTheMonstersAlive()
    {
        KeepTheMonstersAlive();
        for (const auto& enemy : ActorManager::enemies())
            enemy->Pause(ActorController::EndlessPause);
    }

    /// Blows of 10, 11 and 12 on the boss, a frame apart.
    void HitTheBossThrice()
    {
        for (const float damage : {10.0f, 11.0f, 12.0f}) {
            boss->onDamage.Raise(nullptr, damage, 0, false, false, "");
            arena.world.Step();
        }
    }

    /// The combat texts that a fighter's floating bar holds.
    static List<Handle<UIFloatingSCT>> TextsOver(const Handle<UIActorFloating>& floating)
    {
        return floating->node()->Find("Texts")->GetComponentsInChildren<UIFloatingSCT>();
    }

    /// Slides the camera until the monster's head is seen at `spot`.
    void BringHeadTo(const Handle<ActorController>& monster, Vector2 spot)
    {
        const auto head = [&] { return OnScreen(monster->actorObject()->posHeight()); };
        for (int i = 0; i < 50 && Vector2::Distance(head(), spot) > 1; ++i) {
            const Handle<Node> eye = camera->node();
            const Vector3 point = monster->actorObject()->posHeight();
            const float perUnit = Vector2::Distance(OnScreen(point + eye->right()), head());
            const Vector2 miss = spot - head();
            eye->position(eye->position() - (eye->right() * miss.x + eye->up() * miss.y) / perUnit);
        }
        ASSERT_LT(Vector2::Distance(head(), spot), 1);
    }

    /// Puts the camera where the fixture set it, behind the party, or high above `spot` looking down on it, as a
    /// league's fight is seen.
    void LookFrom(bool above, Vector3 spot)
    {
        camera->node()->position(above ? spot + Vector3(0, 16, -4) : eyeStart);
        camera->node()->rotation(eyeTurn);
        if (above)
            camera->node()->LookAt(spot);
    }

    /// Stands the first of `fighters` at `places`, in metres across and along the field from `front`, the distances
    /// along it taken `along` times, and the others aside, out of the view; returns those that stand in it.
    static List<Handle<ActorController>> StandInView(const List<Handle<ActorController>>& fighters,
                                                     const std::vector<Vector2>& places, Vector3 front, float along = 1)
    {
        List<Handle<ActorController>> here;
        for (int i = 0; i < fighters.Count(); ++i) {
            const bool in = i < int(places.size());
            const Vector2 at = in ? places[size_t(i)] : Vector2(40, 0);
            fighters[i]->node()->position(front + Vector3::right * at.x + Vector3::forward * at.y * along);
            if (in)
                here.Add(fighters[i]);
        }
        return here;
    }

    /// The lord of the abyss that a hell mission's robot duels.
    static constexpr int GnarlTheTollTaker = 12001100;

    Handle<ActorController> boss;
    Handle<UIFloatingCanvas> bars;
    Handle<UIPanelDmgMeter> meter;
    /// Where the camera stands behind the party once the battle has started.
    Vector3 eyeStart;
    Quaternion eyeTurn;
};

TEST_F(HudBattle, ShowsBothSidesTheirHealthSkillsAndDamage)
{
    arena.world.RunSeconds(4);
    player.Screenshot("hud/battle");
    player.Tap(ByMethod("UIBtnDmgMeter.OnClick"));
    player.Step(2);
    player.Screenshot("hud/meter");

    // The middle card is the first hero, and every card shows its hero's health.
    const auto cards = hud->node()->GetComponentsInChildren<UICharacterControl>();
    ASSERT_GE(cards.Count(), 5);
    EXPECT_EQ(cards[2]->actorCtrl(), ActorManager::partyMembers()[0]);
    EXPECT_EQ(cards[0]->actorCtrl(), ActorManager::partyMembers()[3]);
    const auto lead = ActorManager::partyMembers()[0];
    const auto hp = cards[2]->node()->GetComponentsInChildren<Label>().Find(
        [](const Handle<Label>& label) { return label->node()->name() == "Points"; });
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->text(), Format("{0} / {1}", int64_t(lead->character()->fCurHP), int64_t(lead->character()->fMaxHP)));

    // Heroes and enemies have bars of their own colours.
    const auto heroBar = bars->FloatingOf(lead);
    const auto enemyBar = bars->FloatingOf(ActorManager::enemies()[0]);
    ASSERT_TRUE(heroBar && enemyBar);
    EXPECT_TRUE(meter->isVisible());
    EXPECT_GT(DmgMeterActor::AccumAllPlayerDeal(), 0);
}

/// Each line of the damage meter keeps its name clear of its bar in every shape and language, where on a narrow phone
/// in Indonesian "Damage diberikan" ran into its bar.
TEST_F(HudBattle, TheDamageMetersNamesStandClearOfTheirBars)
{
    constexpr float GapUnits = 4, SmallestText = 12;
    arena.world.RunSeconds(2);
    player.Tap(ByMethod("UIBtnDmgMeter.OnClick"));
    player.Step(2);
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::INDONESIAN}) {
        SCOPED_TRACE(ToText(language));
        StringData::currentLanguage(language);
        meter->node()->GetComponentInChildren<UIGridRoot>()->ClearItems();
        meter->InitPlayerDeck(deck, true);
        player.Step(2);
        const auto clear = [&](int, int) {
            const float perUnit = float(Screen::height()) / Canvas::RootOf(*meter->node())->node()->sizeDelta().y;
            int lines = 0;
            for (const auto& line : meter->node()->GetComponentsInChildren<UIPanelDmgMeterItem>()) {
                const auto labels = line->node()->GetComponentsInChildren<Label>();
                const auto bar = line->node()->GetComponentInChildren<Slider>();
                if (labels.IsEmpty() || !bar || !bar->node()->activeInHierarchy())
                    continue;
                const Handle<Label>& name = labels[0];
                const Rect ink = orvex::OnScreen(*name->node(), name->InkArea());
                EXPECT_LE(ink.xMax() + GapUnits * perUnit, Canvas::ScreenRectOf(*bar->node()).xMin())
                    << name->plainText();
                EXPECT_GE(DrawnFontSize(*name), SmallestText) << name->plainText();
                ++lines;
            }
            EXPECT_GE(lines, 5);
        };
        player.ScreenshotShapes(Concat("hud/meter-", ToText(language)),
                                {{1280, 720}, {432, 768, "narrow"}, {720, 1280, "tall"}, {2560, 1080, "wide"}}, clear);
    }
    StringData::currentLanguage(LANGUAGE::ENGLISH);
}

TEST_F(HudBattle, TheHudAndTheBarsDrawEachKindOfPictureInFewBatches)
{
    // A kind of picture (texture and material) takes one batch at least, and more only where a shape of another kind
    // must lie between two of its shapes. A control that kept the next card's pictures out of their batches would add
    // some for every card.
    constexpr size_t SplitBatchLimit = 15;
    arena.world.RunSeconds(4);
    const auto& batches = hud->node()->parent()->GetComponent<Canvas>()->Paint().geometry->batches;
    std::set<std::pair<const Texture*, const Material*>> kinds;
    for (const CanvasBatch& batch : batches)
        kinds.emplace(batch.texture.get(), batch.material.get());
    EXPECT_LE(batches.size(), kinds.size() + SplitBatchLimit) << "of " << kinds.size() << " kinds";
}

TEST_F(HudBattle, TheClocksIconLeadsTheTimeInsideTheStagePanelAndGoesWithIt)
{
    arena.world.Step(2);
    const auto stage = ByName("Stage").Shown();
    const auto clock = ByName("Clock").Shown();
    ASSERT_EQ(stage.Count(), 1);
    ASSERT_EQ(clock.Count(), 1);
    ASSERT_GT(clock[0]->childCount(), 0);
    const auto iconNode = clock[0]->GetChild(0);
    const Rect panel = Canvas::ScreenRectOf(*stage[0]);
    const Rect icon = Canvas::ScreenRectOf(*iconNode);
    EXPECT_GT(icon.xMin(), panel.xMin());
    EXPECT_LE(icon.xMax(), Canvas::ScreenRectOf(*clock[0]).xMin()) << "the icon lies over the time";
    EXPECT_TRUE(panel.Contains(icon.center()));

    // A time limit takes the clock's place, and its icon with it.
    AdventureScene::SetLimitPlayTime(300, false);
    arena.world.Step(2);
    EXPECT_FALSE(iconNode->activeInHierarchy());
    AdventureScene::SetLimitPlayTime(0, false);
}

/// The boss's gauge lies between the stage panel and the top row's buttons, in each shape of window; on a narrow
/// phone, which leaves no room between them, it lies across the window below them and the damage meter's button. The
/// record, opened, stands below that button and clear of the gauge, whose bars lay over its title on a narrow phone.
TEST_F(HudBattle, TheBossGaugeStandsBetweenTheStagePanelAndTheTopButtons)
{
    player.Tap(ByMethod("UIBtnDmgMeter.OnClick"));
    player.Step(2);
    ASSERT_TRUE(meter->isVisible());
    const auto between = [&](int width, int height) {
        const auto gauge = ByField("UIBossGauge", "m_objHP").Shown();
        ASSERT_EQ(gauge.Count(), 1);
        const Rect boss = Canvas::ScreenRectOf(*gauge[0]);
        const Rect stage = Canvas::ScreenRectOf(*ByName("Stage").Shown().First());
        const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
        const Rect button = Canvas::ScreenRectOf(*ByName("Meter").Shown().First());
        if (width < 720) {
            EXPECT_LE(boss.yMax(), std::min({stage.yMin(), options.yMin(), button.yMin()}));
            EXPECT_GE(boss.xMin(), 0);
            EXPECT_LE(boss.xMax(), float(width));
        } else {
            EXPECT_GE(boss.xMin(), stage.xMax());
            EXPECT_LE(boss.xMax(), options.xMin());
        }
        EXPECT_GT(boss.width, float(width) / 4) << "the gauge is too narrow to read";
        const Rect record = Canvas::ScreenRectOf(*meter->node());
        EXPECT_FALSE(record.Overlaps(boss)) << "the record, from " << record.min().ToString() << " to "
                                            << record.max().ToString() << ", lies under the gauge";
        EXPECT_LE(record.yMax(), button.yMin()) << "the record lies under its button";
        player.Screenshot(Format("hud/boss-gauge-{0}x{1}", width, height));
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}, {432, 768}}, between);
}

/// A monster whose head the camera shows behind the top row or the damage meter's button below it, as at the back of a
/// field seen from above, has its bar below them, in each shape of window.
TEST_F(HudBattle, ABarBehindTheTopRowOrTheDamageMeterStandsBelowIt)
{
    const auto monster = ActorManager::enemies()[3];
    const Vector3 start = camera->node()->position();
    const auto belowTheRow = [&](int, int) {
        for (const char* row : {"Options", "Meter"}) {
            SCOPED_TRACE(row);
            const Rect above = Canvas::ScreenRectOf(*ByName(row).Shown().First());
            // The camera slides until the head is seen just inside the row's lower edge.
            BringHeadTo(monster, {above.center().x, above.yMin() + 4});
            arena.world.Step(2);
            const Rect drawn = Canvas::ScreenRectOf(*bars->FloatingOf(monster)->node());
            EXPECT_LE(drawn.yMax(), above.yMin() + 0.5f) << "the bar lies under the row";
            EXPECT_GT(drawn.yMin(), 0) << "the bar left the screen";
            camera->node()->position(start);
        }
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, belowTheRow);
}

/// A monster at the window's edge, as beside a close-up that hides the top row, keeps its bar and the mark of its dodge
/// whole within the window while its head is in sight, at the top as at the foot, and shows nothing once its bar has
/// left the window, in each shape: the top and the foot cut its bar, and its mark poked in from below.
TEST_F(HudBattle, ABarAtTheWindowsEdgeStaysWholeOrIsNotSeen)
{
    HoldTheMonstersAlive();
    UIIngameHUD::SetVisible(false);
    const auto monster = ActorManager::enemies()[3];
    const Handle<UIActorFloating> floating = bars->FloatingOf(monster);
    const Handle<Node> bar = floating->node()->Find("Bar");
    const Handle<Node> dodge = floating->dodgeMark();
    ASSERT_TRUE(bar && dodge);
    // The mark of the dodge is seen, or not, with the bar, though it stands in a layer of its own.
    const auto isSeen = [](const Node& part) {
        const auto groups = part.GetComponentsInParent<GroupOpacity>();
        return std::ranges::none_of(groups, [](const Handle<GroupOpacity>& group) { return group->alpha() <= 0; });
    };
    const Vector3 start = camera->node()->position();
    const auto atTheEdge = [&](int width, int height) {
        // Within half a pixel.
        const Rect window(-0.5f, -0.5f, float(width) + 1, float(height) + 1);
        BringHeadTo(monster, {float(width) / 2, float(height) / 2});
        arena.world.Step(2);
        const Rect whole = Canvas::ScreenRectOf(*floating->node());
        const Rect gauge = Canvas::ScreenRectOf(*bar);
        struct Case {
            const char* where;
            /// Of the head, from the window's foot.
            float y;
            bool seen;
        };
        // Each row strikes and steers monsters of its own, whose bars no row before has moved.
        const Case cases[] = {
            {"just inside the top", float(height) - 2, true},
            {"just inside the foot", 2, true},
            {"with half its bar below the foot", whole.yMin() - gauge.center().y, true},
            {"below the foot", -whole.height - 10, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            BringHeadTo(monster, {float(width) / 2, c.y});
            monster->onDodge.Raise();
            arena.world.Step(2);
            EXPECT_EQ(isSeen(*bar), c.seen);
            EXPECT_EQ(isSeen(*dodge), c.seen);
            if (!c.seen)
                continue;
            for (const Handle<Node>& part : {bar, dodge}) {
                const Rect drawn = Canvas::ScreenRectOf(*part);
                EXPECT_TRUE(window.Contains(drawn.min()) && window.Contains(drawn.max()))
                    << part->name() << " at " << drawn.x << ", " << drawn.y << " is cut by the window's edge";
            }
        }
        camera->node()->position(start);
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {720, 1280}, {2560, 1080}}, atTheEdge);
    UIIngameHUD::SetVisible(true);
}

/// The combat texts that stack over a monster and the name of the skill it casts, seen just below the top row's
/// buttons, the damage meter's button or the boss's gauge, stay below them, and over a monster at the window's side
/// within it, in each shape of window; the texts never cover the name.
TEST_F(HudBattle, CombatTextsAndSkillNamesStayBelowTheTopRowAndWithinTheWindow)
{
    // The monsters, the boss with its gauge among them, live through the party's blows while this one stands at each
    // place.
    KeepTheMonstersAlive();
    const auto monster = ActorManager::enemies()[3];
    const Handle<UIActorFloating> floating = bars->FloatingOf(monster);
    const Handle<Node> texts = floating->node()->Find("Texts");
    const Handle<UISpeechBubble> bubble = floating->usedBubble();
    ASSERT_TRUE(bubble);
    const Vector3 start = camera->node()->position();
    struct Case {
        const char* shown;
        bool numbers, name;
    };
    const Case cases[] = {{"numbers", true, false}, {"a skill's name", false, true}, {"both", true, true}};
    const auto inSight = [&](int width, int height) {
        // Within half a pixel: a stack kept in by the window's edge stands against it.
        const Rect window(-0.5f, -0.5f, float(width) + 1, float(height) + 1);
        const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
        const Rect meter = Canvas::ScreenRectOf(*ByName("Meter").Shown().First());
        const Rect gauge = Canvas::ScreenRectOf(*ByField("UIBossGauge", "m_objHP").Shown().First());
        for (const Case& c : cases) {
            for (const Vector2 spot :
                 {Vector2(options.center().x, options.yMin() + 4), Vector2(meter.center().x, meter.yMin() + 4),
                  Vector2(gauge.center().x, gauge.yMin() + 4), Vector2(4, float(height) / 2)}) {
                SCOPED_TRACE(Format("{0}, the head at {1}, {2}", c.shown, spot.x, spot.y));
                BringHeadTo(monster, spot);
                if (c.name)
                    bubble->ShowBubble("Smash", 0, 30);
                for (int hit = 0; c.numbers && hit < 6; ++hit) {
                    monster->onDamage.Raise(nullptr, float(1000 + hit), 0, false, false, "");
                    arena.world.Step();
                }
                arena.world.RunSeconds(0.3f);
                const auto expectInSight = [&](const Rect& drawn, const std::string& what) {
                    EXPECT_TRUE(window.Contains(drawn.min()) && window.Contains(drawn.max()))
                        << what << " leaves the window";
                    for (const Rect& row : UIIngameHUD::BarCeilingsOnScreen())
                        EXPECT_FALSE(drawn.Overlaps(row)) << what << " lies over the top row";
                };
                const Rect name = Canvas::ScreenRectOf(*bubble->node());
                if (c.name)
                    expectInSight(name, "the skill's name");
                // Where the room above the bar cannot hold the stack, the oldest leave and the newest stay.
                std::vector<std::string> shown;
                for (const auto& label : texts->GetComponentsInChildren<Label>()) {
                    if (label->text().empty())
                        continue;
                    // The party's own blows fall on it too.
                    if (label->text().size() == 4 && label->text().starts_with("100"))
                        shown.push_back(label->text());
                    const Rect drawn = Canvas::ScreenRectOf(*label->node());
                    expectInSight(drawn, label->text());
                    if (c.name)
                        EXPECT_FALSE(drawn.Overlaps(name)) << label->text() << " lies over the skill's name";
                }
                std::ranges::sort(shown);
                std::vector<std::string> newest;
                for (int hit = 6 - int(shown.size()); c.numbers && hit < 6; ++hit)
                    newest.push_back(std::to_string(1000 + hit));
                EXPECT_EQ(shown, newest) << "the numbers shown are the newest";
                EXPECT_TRUE(!c.numbers || !shown.empty()) << "no number shows";
                bubble->InitBubble();
                arena.world.RunSeconds(1);
            }
        }
        camera->node()->position(start);
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {720, 1280}, {2560, 1080}}, inSight);
}

/// The combat texts over a monster beside another that casts a skill and dodges stand clear of the skill's name and of
/// the mark of the dodge, rising above them or, just below the top row, hanging below them, in each shape of window:
/// the neighbour's numbers were drawn over them. The newest number shows.
TEST_F(HudBattle, CombatTextsStandClearOfANeighboursWords)
{
    HoldTheMonstersAlive();
    const auto caster = ActorManager::enemies()[1];
    const auto neighbour = ActorManager::enemies()[2];
    // Side by side, as a wave closes in on the party.
    neighbour->node()->position(caster->position() + Vector3::right * 0.4f);
    const Handle<UISpeechBubble> name = bars->FloatingOf(caster)->usedBubble();
    const Handle<Node> texts = bars->FloatingOf(neighbour)->node()->Find("Texts");
    ASSERT_TRUE(name && texts);
    const Vector3 start = camera->node()->position();
    const auto clear = [&](int width, int height) {
        const Rect window({}, Vector2(float(width), float(height)));
        const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
        for (const Vector2 spot : {Vector2(float(width) / 2, float(height) / 2),
                                   Vector2(options.center().x - float(width) / 8, options.yMin() - 4)}) {
            SCOPED_TRACE(Format("the caster's head at {0}, {1}", spot.x, spot.y));
            BringHeadTo(caster, spot);
            name->ShowBubble("Smash", 0, 30);
            caster->onDodge.Raise();
            for (int hit = 0; hit < 4; ++hit) {
                neighbour->onDamage.Raise(nullptr, float(1000 + hit), 0, false, false, "");
                arena.world.Step();
            }
            arena.world.RunSeconds(0.3f);
            const Rect said = Canvas::ScreenRectOf(*name->node());
            const Rect dodged = Canvas::ScreenRectOf(*bars->FloatingOf(caster)->dodgeMark());
            ASSERT_TRUE(bars->FloatingOf(caster)->dodgeMark()->activeInHierarchy());
            std::vector<std::string> shown;
            for (const auto& label : texts->GetComponentsInChildren<Label>()) {
                if (label->text().empty())
                    continue;
                // The party's own blows fall on it too.
                if (label->text().size() == 4 && label->text().starts_with("100"))
                    shown.push_back(label->text());
                const Rect drawn = Canvas::ScreenRectOf(*label->node());
                EXPECT_FALSE(drawn.Overlaps(said)) << label->text() << " lies over the neighbour's skill name";
                EXPECT_FALSE(drawn.Overlaps(dodged)) << label->text() << " lies over the neighbour's dodge";
                EXPECT_TRUE(window.Contains(drawn.min()) && window.Contains(drawn.max()))
                    << label->text() << " leaves the window";
                for (const Rect& row : UIIngameHUD::BarCeilingsOnScreen())
                    EXPECT_FALSE(drawn.Overlaps(row)) << label->text() << " lies over the top row";
            }
            // Where it has no room to hang clear of the HUD's pieces along the bottom, its oldest leave early.
            std::ranges::sort(shown);
            std::vector<std::string> newest;
            for (int hit = 4 - int(shown.size()); hit < 4; ++hit)
                newest.push_back(std::to_string(1000 + hit));
            EXPECT_EQ(shown, newest) << "the numbers shown are the newest";
            EXPECT_FALSE(shown.empty()) << "no number shows";
            if (spot.y > float(height) / 2)
                player.Screenshot(Format("hud/neighbours-name-{0}x{1}", width, height));
            name->InitBubble();
            arena.world.RunSeconds(1);
        }
        camera->node()->position(start);
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, clear);
}

/// Every skill's name and every dodge's mark is drawn over every bar, mark and number, whichever fighter came first and
/// whether or not the one that stands behind it casts too: a hero's "Kindling Leap" lost its letters under the mark of
/// the monster that the party aimed at, of three monsters in a file who cast at once one's bar covered another's
/// "Smash", and a neighbour's mark covered a "Miss".
TEST_F(HudBattle, EveryNameAndMissIsDrawnOverEveryBarAndMark)
{
    // The monsters live through the party's blows, whose numbers show among the bars.
    HoldTheMonstersAlive();
    // Aside, so that its parts' bars, which the names keep clear of, leave the file's words over one another's bars.
    boss->node()->position(boss->position() + Vector3::right * 40);
    const List<Handle<ActorController>> enemies = ActorManager::enemies();
    ASSERT_LT(bars->FloatingOf(enemies[1])->node()->siblingIndex(),
              bars->FloatingOf(enemies[3])->node()->siblingIndex());
    struct Case {
        const char* file;
        /// From the front, each a step behind the one before it, whose words stand on its bar and mark.
        std::vector<int> monsters;
        /// Those at the front who cast.
        int casters;
        bool frontDodges;
    };
    const Case cases[] = {
        {"a caster added first, before a neighbour", {1, 2}, 1, false},
        {"a caster added later, before a neighbour", {2, 1}, 1, false},
        {"a dodger added first, before a neighbour", {1, 2}, 0, true},
        {"three casters, the first added at the front, which dodges", {1, 2, 3}, 3, true},
        {"three casters, the last added at the front", {3, 2, 1}, 3, false},
        {"three casters, the first added in the middle", {2, 1, 3}, 3, false},
    };
    const Vector3 front = enemies[1]->position();
    const auto wordsOverBars = [&](int width, int height) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            List<Handle<UIActorFloating>> file;
            for (size_t i = 0; i < c.monsters.size(); ++i) {
                const Handle<ActorController> monster = enemies[c.monsters[i]];
                monster->node()->position(front + Vector3::forward * 0.6f * float(i));
                // The last monster that the party aims at shows the target's mark.
                if (i > 0)
                    UIIngameHUD::onTargetChanged.Raise(monster);
                file.Add(bars->FloatingOf(monster));
            }
            List<std::pair<Handle<UIActorFloating>, Handle<Node>>> words;
            for (int i = 0; i < c.casters; ++i) {
                file[i]->usedBubble()->ShowBubble("Smash", 0, 30);
                words.Add({file[i], file[i]->usedBubble()->node()->Find("Bubble")});
            }
            if (c.frontDodges) {
                enemies[c.monsters[0]]->onDodge.Raise();
                words.Add({file[0], file[0]->dodgeMark()});
            }
            arena.world.Step(2);
            const auto order = DrawOrder();
            const auto placeOf = [&](const Node& node) {
                const auto found = order.find(&node);
                return found == order.end() ? -1 : found->second;
            };
            const auto isAWord = [&](const Handle<UIActorFloating>& floating, const Node& node) {
                return node.IsChildOf(floating->usedBubble()->node()) || node.IsChildOf(floating->dodgeMark());
            };
            int covering = 0;
            for (const auto& [owner, word] : words) {
                ASSERT_TRUE(word->activeInHierarchy());
                const Rect said = Canvas::ScreenRectOf(*word);
                for (const Handle<UIActorFloating>& other : file) {
                    for (const Handle<Graphic>& drawn : other->node()->GetComponentsInChildren<Graphic>()) {
                        if (isAWord(other, *drawn->node()))
                            continue;
                        if (other != owner && said.Overlaps(Canvas::ScreenRectOf(*drawn->node())))
                            ++covering;
                        EXPECT_GT(placeOf(*word), placeOf(*drawn->node()))
                            << drawn->node()->path() << " is drawn over " << word->path();
                    }
                }
            }
            EXPECT_GT(covering, 0) << "no bar or mark stands where another's word does";
            if (c.casters == 3 && c.frontDodges)
                player.Screenshot(Format("hud/words-over-bars-{0}x{1}", width, height));
            for (const Handle<UIActorFloating>& floating : file)
                floating->usedBubble()->InitBubble();
            arena.world.RunSeconds(UIActorFloating::DODGE_DURATION + 0.5f);
        }
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {2560, 1080}}, wordsOverBars);
}

/// The captions of the top row's buttons keep a gap above the lit event buffs below the row, at each shape that a
/// live resize takes the window to: the camera's "View" touched the first buff's icon.
TEST_F(HudBattle, TheTopRowsCaptionsStandClearOfTheEventBuffs)
{
    // Pixels between a caption and a buff, at the least.
    constexpr float Gap = 2;
    const auto clearOfTheBuffs = [&](int, int) {
        const List<Handle<Node>> lit = ByName("Lit").Shown();
        ASSERT_FALSE(lit.IsEmpty()) << "no event buff is lit";
        int captions = 0;
        for (const auto& caption : ByName("Options").Shown().First()->GetComponentsInChildren<Label>()) {
            if (caption->text().empty())
                continue;
            ++captions;
            const Rect words = Canvas::ScreenRectOf(*caption->node());
            const Rect spaced = words.WithRoomAround(Gap);
            for (const auto& buff : lit)
                EXPECT_FALSE(spaced.Overlaps(Canvas::ScreenRectOf(*buff)))
                    << "\"" << caption->text() << "\" touches " << buff->path();
        }
        EXPECT_GT(captions, 0) << "no button of the top row has a caption";
    };
    player.ScreenshotShapes("hud/top-row-captions",
                            {{1280, 720}, {1024, 768}, {800, 600}, {720, 1280}, {432, 768}, {2560, 1080}},
                            clearOfTheBuffs);
}

/// No skill's name covers the Miss of a dodge, its own fighter's or a neighbour's, and no Miss another, in crowds of
/// monsters who cast and dodge at once, in the middle of the view and just below the top row with its lit event buffs,
/// in each shape of window; every name and Miss still shows, in the window and below the top row and the buffs. A name
/// stood 12 units over its own fighter's Miss, the names of those behind a fighter who dodged fell on its Miss, the
/// Misses of neighbours who dodged at once lay over one another, and names and Misses rose under the buffs.
TEST_F(HudBattle, NoSkillsNameOrMissCoversAMiss)
{
    HoldTheMonstersAlive();
    const List<Handle<ActorController>> enemies = ActorManager::enemies();
    struct Fighter {
        /// From the first, in metres across the view and away from the camera.
        float across, behind;
        bool casts, dodges;
    };
    struct Case {
        const char* crowd;
        std::vector<Fighter> fighters;
    };
    const Case cases[] = {
        {"one who casts and dodges", {{0, 0, true, true}}},
        {"a caster beside one who dodges", {{0, 0, true, false}, {0.4f, 0, false, true}}},
        {"two who cast behind one who dodges",
         {{0, 0, false, true}, {0, 0.6f, true, false}, {0.3f, 1.2f, true, false}}},
        {"four side by side and in pairs, who all cast and dodge",
         {{0, 0, true, true}, {0.5f, 0, true, true}, {0.25f, 0.6f, true, true}, {0.75f, 0.6f, true, true}}},
    };
    const Vector3 front = enemies[0]->position();
    const Vector3 start = camera->node()->position();
    const auto isSeen = [](const Node& part) {
        const auto groups = part.GetComponentsInParent<GroupOpacity>();
        return std::ranges::none_of(groups, [](const Handle<GroupOpacity>& group) { return group->alpha() <= 0; });
    };
    const auto namesClear = [&](int width, int height) {
        // Within half a pixel.
        const Rect window(-0.5f, -0.5f, float(width) + 1, float(height) + 1);
        const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
        // The event buffs under the top row's buttons are part of the ceiling that the words keep under.
        ASSERT_FALSE(ByName("Lit").Shown().IsEmpty()) << "no event buff is lit";
        for (const Case& c : cases) {
            for (const Vector2 spot :
                 {Vector2(float(width) / 2, float(height) / 2), Vector2(options.center().x, options.yMin() - 4)}) {
                SCOPED_TRACE(Format("{0}, the first head at {1}, {2}", c.crowd, spot.x, spot.y));
                List<Handle<UIActorFloating>> crowd;
                for (size_t i = 0; i < c.fighters.size(); ++i) {
                    const Fighter& fighter = c.fighters[i];
                    enemies[int(i)]->node()->position(front + Vector3::right * fighter.across +
                                                      Vector3::forward * fighter.behind);
                    crowd.Add(bars->FloatingOf(enemies[int(i)]));
                }
                BringHeadTo(enemies[0], spot);
                for (size_t i = 0; i < c.fighters.size(); ++i) {
                    if (c.fighters[i].casts)
                        crowd[int(i)]->usedBubble()->ShowBubble("Smash", 0, 30);
                    if (c.fighters[i].dodges)
                        enemies[int(i)]->onDodge.Raise();
                }
                arena.world.Step(3);
                List<Rect> names, misses;
                for (size_t i = 0; i < c.fighters.size(); ++i) {
                    const Handle<Node> name = crowd[int(i)]->usedBubble()->node()->Find("Bubble");
                    const Handle<Node> miss = crowd[int(i)]->dodgeMark();
                    EXPECT_EQ(name->activeInHierarchy() && isSeen(*name), c.fighters[i].casts) << "the name of " << i;
                    EXPECT_EQ(miss->activeInHierarchy() && isSeen(*miss), c.fighters[i].dodges) << "the Miss of " << i;
                    if (c.fighters[i].casts)
                        names.Add(Canvas::ScreenRectOf(*name));
                    if (c.fighters[i].dodges)
                        misses.Add(Canvas::ScreenRectOf(*miss));
                }
                const List<Rect> ceilings = UIIngameHUD::BarCeilingsOnScreen();
                for (size_t i = 0; i < misses.size(); ++i) {
                    const Rect& miss = misses[int(i)];
                    EXPECT_TRUE(window.Contains(miss.min()) && window.Contains(miss.max()))
                        << "a Miss at " << miss.x << ", " << miss.y << " leaves the window";
                    for (const Rect& row : ceilings)
                        EXPECT_FALSE(miss.Overlaps(row))
                            << "a Miss at " << miss.x << ", " << miss.y << " lies under the top row";
                    for (size_t j = i + 1; j < misses.size(); ++j)
                        EXPECT_FALSE(miss.Overlaps(misses[int(j)]))
                            << "the Miss at " << miss.x << ", " << miss.y << " covers the one at " << misses[int(j)].x
                            << ", " << misses[int(j)].y;
                }
                for (const Rect& name : names) {
                    EXPECT_TRUE(window.Contains(name.min()) && window.Contains(name.max()))
                        << "a name at " << name.x << ", " << name.y << " leaves the window";
                    for (const Rect& row : UIIngameHUD::BarCeilingsOnScreen())
                        EXPECT_FALSE(name.Overlaps(row))
                            << "a name at " << name.x << ", " << name.y << " lies over the top row";
                    for (const Rect& miss : misses)
                        EXPECT_FALSE(name.Overlaps(miss)) << "the name at " << name.x << ", " << name.y
                                                          << " covers the Miss at " << miss.x << ", " << miss.y;
                }
                if (c.fighters.size() == 4 && spot.y > float(height) / 2)
                    player.Screenshot(Format("hud/names-clear-of-misses-{0}x{1}", width, height));
                for (const Handle<UIActorFloating>& floating : crowd)
                    floating->usedBubble()->InitBubble();
                arena.world.RunSeconds(UIActorFloating::DODGE_DURATION + 0.5f);
            }
        }
        camera->node()->position(start);
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, namesClear);
}

/// No fighter's bar lies over another's in a crowd of fighters who stand close, monsters side by side, in a file and in
/// pairs, and heroes among monsters in a melee, seen from behind the party and from above as a league's fight is, in
/// the middle of the view and just below the top row, in each shape of window: the bars of a league fight's crowd lay
/// over one another. The nearest fighter keeps its bar over its head, and every bar stays within the window and below
/// the top row.
TEST_F(HudBattle, NoFightersBarLiesOverAnothersInACrowd)
{
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const List<Handle<ActorController>> monsters = ActorManager::enemies().FindAll(
        [](const Handle<ActorController>& enemy) { return enemy->bornType() != BORN_TYPE::ENEMY_BOSS; });
    List<Handle<ActorController>> heroes = ActorManager::partyMembers();
    heroes.RemoveRange(2, heroes.Count() - 2);
    ASSERT_EQ(monsters.Count(), 4);
    List<Handle<ActorController>> crowd = monsters;
    crowd.AddRange(heroes);
    // Everyone else stands aside, out of the view.
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (!crowd.Contains(actor))
            actor->node()->position(actor->position() + Vector3::right * 40);
    }
    struct Case {
        const char* crowd;
        /// Of the monsters, then of the heroes, from the first monster, in metres across and along the field.
        std::vector<Vector2> monsters, heroes;
    };
    const Case cases[] = {
        {"two side by side", {{0, 0}, {0.3f, 0}}, {}},
        {"three in a file", {{0, 0}, {0, 0.4f}, {0.1f, 0.8f}}, {}},
        {"four in pairs", {{0, 0}, {0.4f, 0}, {0.2f, 0.3f}, {0.6f, 0.3f}}, {}},
        {"a melee", {{0, 0}, {0.5f, 0.1f}, {-0.3f, 0.4f}}, {{0.2f, -0.4f}, {-0.2f, -0.3f}}},
    };
    const Vector3 front = monsters[0]->position();
    const auto barsApart = [&](int width, int height) {
        const Rect window(-0.5f, -0.5f, float(width) + 1, float(height) + 1);
        const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
        for (const bool fromAbove : {false, true}) {
            for (const Case& c : cases) {
                for (const Vector2 spot :
                     {Vector2(float(width) / 2, float(height) / 2), Vector2(options.center().x, options.yMin() - 4)}) {
                    SCOPED_TRACE(Format("{0}{1}, the farthest head at {2}, {3}", c.crowd,
                                        fromAbove ? " seen from above" : "", spot.x, spot.y));
                    LookFrom(fromAbove, front);
                    List<Handle<ActorController>> here = StandInView(monsters, c.monsters, front);
                    here.AddRange(StandInView(heroes, c.heroes, front));
                    // The farthest, whose head stands highest on the screen, is brought to the spot.
                    BringHeadTo(
                        monsters[int(std::ranges::max_element(c.monsters, {}, &Vector2::y) - c.monsters.begin())],
                        spot);
                    arena.world.Step(2);
                    List<Rect> shown;
                    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
                        const auto floating = bars->FloatingOf(*actor);
                        if (const auto bar = floating ? floating->ShownBarOnScreen() : std::nullopt)
                            shown.Add(*bar);
                    }
                    const List<Rect> ceilings = UIIngameHUD::BarCeilingsOnScreen();
                    for (const auto& fighter : here) {
                        const std::optional<Rect> bar = bars->FloatingOf(fighter)->ShownBarOnScreen();
                        ASSERT_TRUE(bar) << "a bar does not show";
                        const std::string where = "the bar at " + bar->min().ToString();
                        EXPECT_TRUE(window.Contains(bar->min()) && window.Contains(bar->max()))
                            << where << " leaves the window";
                        for (const Rect& row : ceilings)
                            EXPECT_FALSE(bar->Overlaps(row)) << where << " lies under the top row";
                        for (const Rect& other : shown) {
                            if (other != *bar)
                                EXPECT_FALSE(bar->Overlaps(other))
                                    << where << " lies over the one at " << other.min().ToString();
                        }
                    }
                    const auto depth = [&](const Handle<ActorController>& fighter) {
                        return camera->WorldToScreenPoint(fighter->actorObject()->posHeight()).z;
                    };
                    // Near the top row and the window's edge the bars are kept in sight, each as far as it must.
                    const bool middle = spot.y < float(height) / 2 + 1;
                    if (middle) {
                        const auto nearest = *std::ranges::min_element(here, {}, depth);
                        const Vector3 placed = bars->FloatingOf(nearest)->node()->position();
                        const Vector2 head = OnScreen(nearest->actorObject()->posHeight());
                        EXPECT_LT(Vector2::Distance(Vector2(placed.x, placed.y), head), 0.5f)
                            << "the nearest's bar leaves its head";
                    }
                    const bool pairs = c.monsters.size() == 4;
                    if (!c.heroes.empty() || (pairs && fromAbove && !middle))
                        player.Screenshot(Format("hud/bars-apart-{0}x{1}-{2}-{3}{4}", width, height,
                                                 pairs ? "pairs" : "melee", middle ? "middle" : "top",
                                                 fromAbove ? "-above" : ""));
                }
            }
        }
        LookFrom(false, front);
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {720, 1280}, {2560, 1080}}, barsApart);
}

/// The marks over a fighter, the party leader's, the target's and a weak point's, are drawn over the bars of the
/// fighters behind it, in a file of monsters led by the target, a file of heroes led by the leader or all steered at
/// once, and a melee, seen from behind the party and from above, in each shape of window: a farther fighter's bar, set
/// over its head just above a nearer one's, was drawn over the nearer one's mark, and hid which monster was the target.
TEST_F(HudBattle, ANearerFightersMarksAreDrawnOverTheBarsBehindIt)
{
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const List<Handle<ActorController>> monsters = ActorManager::enemies().FindAll(
        [](const Handle<ActorController>& enemy) { return enemy->bornType() != BORN_TYPE::ENEMY_BOSS; });
    const Handle<ActorController> leader = ActorManager::partyLeader();
    List<Handle<ActorController>> heroes{leader};
    for (const auto& hero : ActorManager::partyMembers()) {
        if (hero != leader)
            heroes.Add(hero);
    }
    struct Case {
        const char* crowd;
        /// Of the monsters, the first the target, then of the heroes, the first the leader: in metres across and
        /// along the field from the first monster.
        std::vector<Vector2> monsters, heroes;
        bool allSteered;
    };
    const Case cases[] = {
        {"a file of monsters led by the target, weak at the front", {{0, 0}, {0.1f, 0.6f}, {-0.1f, 1.2f}}, {}, false},
        {"a file of heroes led by the leader", {}, {{0, 0}, {0.1f, 0.6f}, {-0.1f, 1.2f}}, false},
        {"a file of heroes all steered at once", {}, {{0, 0}, {0.1f, 0.6f}, {-0.1f, 1.2f}}, true},
        {"a melee", {{0.4f, 0.5f}, {-0.2f, 1}}, {{0, 0}, {0.3f, 0.9f}}, false},
    };
    const Vector3 front = monsters[0]->position();
    // At the feet: a tall hero behind a small monster has its head nearer the camera.
    const auto depthOf = [&](const Handle<ActorController>& fighter) {
        return camera->WorldToScreenPoint(fighter->position()).z;
    };
    const auto drawnIn = [](const Handle<UIActorFloating>& floating, std::initializer_list<const char*> names) {
        List<Handle<Node>> drawn;
        for (const char* name : names) {
            for (const Handle<Graphic>& graphic : floating->node()->Find(name)->GetComponentsInChildren<Graphic>()) {
                if (graphic->node()->activeInHierarchy())
                    drawn.Add(graphic->node());
            }
        }
        return drawn;
    };
    const auto marksOverBars = [&](int width, int height) {
        int covered = 0;
        for (const bool fromAbove : {false, true}) {
            // Seen from above, a file is drawn taller on the screen: its fighters stand closer so as to meet there.
            const float along = fromAbove ? 0.5f : 1;
            for (const Case& c : cases) {
                SCOPED_TRACE(Format("{0}{1}", c.crowd, fromAbove ? " seen from above" : ""));
                LookFrom(fromAbove, front);
                List<Handle<ActorController>> here = StandInView(monsters, c.monsters, front, along);
                here.AddRange(StandInView(heroes, c.heroes, front, along));
                boss->node()->position(front + Vector3::right * 40);
                UIIngameHUD::onTargetChanged.Raise(c.monsters.empty() ? nullptr : monsters[0]);
                monsters[0]->onWeakPoint.Raise(!c.monsters.empty());
                UIControlHUD::onSetAllControl.Raise(c.allSteered);
                arena.world.Step(2);
                const auto order = DrawOrder();
                for (const auto& nearer : here) {
                    const Handle<UIActorFloating> own = bars->FloatingOf(nearer);
                    for (const Handle<Node>& mark : drawnIn(own, {"Leader", "Target", "WeakPoint"})) {
                        const Rect place = Canvas::ScreenRectOf(*mark);
                        for (const auto& farther : here) {
                            const Handle<UIActorFloating> behind = bars->FloatingOf(farther);
                            if (depthOf(farther) <= depthOf(nearer) || !behind->ShownBarOnScreen())
                                continue;
                            for (const Handle<Node>& bar : drawnIn(behind, {"Bar", "BossBar"})) {
                                if (!place.Overlaps(Canvas::ScreenRectOf(*bar)))
                                    continue;
                                ++covered;
                                EXPECT_GT(order.at(mark.get()), order.at(bar.get()))
                                    << bar->path() << " of a fighter behind is drawn over " << mark->path();
                            }
                        }
                    }
                }
                if (!c.monsters.empty() && !c.heroes.empty())
                    player.Screenshot(
                        Format("hud/marks-over-bars-{0}x{1}{2}", width, height, fromAbove ? "-above" : ""));
            }
        }
        EXPECT_GT(covered, 0) << "no bar behind a fighter stands where its mark does";
        UIControlHUD::onSetAllControl.Raise(false);
        LookFrom(false, front);
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {720, 1280}, {2560, 1080}}, marksOverBars);
}

/// Heroes walk across in front of a boss and a crowd of monsters who stand still, seen from behind the party and from
/// above, at three shapes: each bar moved clear of a nearer one's holds its place from frame to frame while it stays
/// clear, moves only where that place now meets another's bar or the HUD, or to go back, and once the heroes and the
/// crowd have gone stands over its fighter again. Each frame sought the least way anew, and bars leapt 30 pixels and
/// more between frames.
TEST_F(HudBattle, ACrowdsBarsHoldTheirPlacesWhileHeroesWalkUnderThem)
{
    // As far as a bar follows its fighter's sway in a frame, in screen pixels; the leaps were 30 pixels and more.
    constexpr float Drift = 5;
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const List<Handle<ActorController>> heroes = ActorManager::partyMembers();
    List<Handle<ActorController>> still = ActorManager::enemies();
    // The crowd: the monsters in two pairs before the boss; apart, each where the wave put it.
    const Vector3 at = boss->position();
    List<Vector3> apart;
    for (const auto& fighter : still)
        apart.Add(fighter->position());
    const auto crowd = [&](bool together) {
        const Vector2 places[] = {{-0.5f, -1.2f}, {0.2f, -1.2f}, {-0.2f, -0.8f}, {0.5f, -0.8f}};
        for (int i = 0, placed = 0; i < still.Count(); ++i) {
            const bool in = together && still[i] != boss && placed < 4;
            const Vector2 spot = in ? places[placed++] : Vector2::zero;
            still[i]->node()->position(in ? at + Vector3::right * spot.x + Vector3::forward * spot.y : apart[i]);
        }
    };
    const Vector3 start = camera->node()->position();
    const Quaternion turn = camera->node()->rotation();
    const auto barOf = [&](const Handle<ActorController>& fighter) {
        const auto floating = bars->FloatingOf(fighter);
        return floating ? floating->ShownBarOnScreen() : std::nullopt;
    };
    const auto heroesAt = [&](float across) {
        for (int i = 0; i < heroes.Count(); ++i)
            heroes[i]->node()->position(at + Vector3::right * (across + 0.4f * float(i)) +
                                        Vector3::forward * (-1.8f + 0.2f * float(i % 2)));
    };
    const auto steady = [&](int, int) {
        for (const bool fromAbove : {false, true}) {
            SCOPED_TRACE(fromAbove ? "seen from above" : "seen from behind the party");
            camera->node()->position(fromAbove ? at + Vector3(0, 16, -4) : start);
            camera->node()->rotation(turn);
            if (fromAbove)
                camera->node()->LookAt(at);
            // Where each bar stands with the heroes far aside, the crowd apart and then together.
            heroesAt(40);
            const auto barsNow = [&] {
                arena.world.Step(2);
                std::map<int, Rect> rects;
                for (int i = 0; i < still.Count(); ++i) {
                    if (const auto bar = barOf(still[i]))
                        rects[i] = *bar;
                }
                return rects;
            };
            crowd(false);
            const std::map<int, Rect> overHeads = barsNow();
            crowd(true);
            const std::map<int, Rect> inCrowd = barsNow();
            std::map<int, Rect> was;
            int held = 0;
            for (int frame = 0; frame <= 240; ++frame) {
                heroesAt(-4 + 8 * float(frame) / 240);
                arena.world.Step();
                List<Rect> shown;
                for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
                    if (const auto bar = barOf(actor))
                        shown.Add(*bar);
                }
                std::map<int, Rect> now;
                for (int i = 0; i < still.Count(); ++i) {
                    const auto bar = barOf(still[i]);
                    if (!bar)
                        continue;
                    now[i] = *bar;
                    const auto before = was.find(i);
                    if (before == was.end())
                        continue;
                    const Rect& last = before->second;
                    if (Vector2::Distance(last.min(), bar->min()) < Drift) {
                        held += Vector2::Distance(bar->min(), inCrowd.at(i).min()) >= Drift;
                        continue;
                    }
                    // Where it stood last frame, give or take its fighter's sway, now meets another's bar or the
                    // HUD's pieces, or it goes back over its head or to its place in the crowd without the heroes.
                    const Rect swayed = last.WithRoomAround(Drift);
                    List<Rect> keptOff = UIIngameHUD::FloorsOnScreen();
                    keptOff.AddRange(UIIngameHUD::BarCeilingsOnScreen());
                    for (const Rect& other : shown) {
                        if (other != *bar)
                            keptOff.Add(other);
                    }
                    const bool must =
                        std::ranges::any_of(keptOff, [&](const Rect& other) { return other.Overlaps(swayed); });
                    const Vector3 placed = bars->FloatingOf(still[i])->node()->position();
                    const bool home = Vector2::Distance(Vector2(placed.x, placed.y),
                                                        OnScreen(still[i]->actorObject()->posHeight())) < Drift;
                    EXPECT_TRUE(must || home || Vector2::Distance(bar->min(), inCrowd.at(i).min()) < Drift)
                        << "a bar went from " << last.min().ToString() << " to " << bar->min().ToString()
                        << " at frame " << frame << " where the place that it left stood clear";
                }
                was = std::move(now);
            }
            EXPECT_GT(held, 0) << "no bar was moved clear of the heroes' and held";
            // The heroes gone and the crowd apart, each bar stands over its fighter again.
            heroesAt(40);
            crowd(false);
            const std::map<int, Rect> back = barsNow();
            EXPECT_EQ(back.size(), overHeads.size());
            for (const auto& [i, bar] : back) {
                if (overHeads.contains(i))
                    EXPECT_LT(Vector2::Distance(overHeads.at(i).min(), bar.min()), Drift)
                        << "a bar stays moved from its fighter after its crowd has gone";
            }
        }
        camera->node()->position(start);
        camera->node()->rotation(turn);
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {2560, 1080}}, steady);
}

/// Fighters crowded together, as in a close-up on a narrow phone, keep each one's numbers clear of the others' numbers,
/// bars and the target's mark, its own or a neighbour's, low or high in its bob: the stack hit first keeps its place
/// unless it would rise under a neighbour's bar or over a mark, and a stack that moves stands just clear of what it
/// would cover. Each keeps its own rise and scales.
TEST_F(HudBattle, CrowdedFightersNumbersStandClearOfEachOthersNumbersAndBars)
{
    constexpr float Gap = 2;
    constexpr Vector2 Home{0, 60};
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const auto front = ActorManager::enemies()[1];
    const auto other = ActorManager::enemies()[2];
    // The rest of the wave stands aside, out of the view.
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy != front && enemy != other)
            enemy->node()->position(enemy->position() + Vector3::right * 40);
    }
    const Vector3 otherHome = other->position();
    struct Case {
        const char* crowd;
        Vector3 offset;
        bool otherHitFirst;
        enum { None, Front, Other } targeted;
        bool frontStays, otherStays;
    };
    // Seen from behind the party, the further one stands higher on the screen.
    const Case cases[] = {
        {"side by side", Vector3::right * 0.4f, false, Case::None, true, false},
        {"side by side, the other hit first", Vector3::right * 0.4f, true, Case::None, false, true},
        {"side by side, the front one targeted", Vector3::right * 0.4f, false, Case::Front, false, false},
        {"one behind the other", Vector3::forward * 1.2f, false, Case::None, false, false},
        {"one behind the other, the one behind hit first", Vector3::forward * 1.2f, true, Case::None, false, true},
        {"one behind the other, the front one targeted", Vector3::forward * 1.2f, false, Case::Front, false, false},
        {"one behind the other, the one behind targeted", Vector3::forward * 1.2f, true, Case::Other, false, false},
        {"far apart", Vector3::right * 3, false, Case::None, true, true},
        {"far apart, the other targeted", Vector3::right * 3, false, Case::Other, true, false},
    };
    const auto unionOf = [](const List<Rect>& rects) {
        Rect area = rects[0];
        for (const Rect& each : rects)
            area = area.Union(each);
        return area;
    };
    const Vector3 start = camera->node()->position();
    const auto apart = [&](int width, int height) {
        for (int i = 0; const Case& c : cases) {
            SCOPED_TRACE(c.crowd);
            other->node()->position(front->position() + c.offset);
            BringHeadTo(front, Vector2(float(width) / 2, float(height) / 2));
            // The case says which one, if any, shows the target's mark.
            const auto markOf = [&](const Handle<ActorController>& fighter) {
                return bars->FloatingOf(fighter)->node()->Find("Target");
            };
            markOf(front)->SetActive(false);
            markOf(other)->SetActive(false);
            // Where the shown mark reaches over the whole of its bob.
            std::optional<Rect> reach;
            if (c.targeted != Case::None) {
                const auto targeted = c.targeted == Case::Front ? front : other;
                UIIngameHUD::onTargetChanged.Raise(targeted);
                for (int frame = 0; frame < 60; ++frame) {
                    arena.world.Step();
                    const Rect now = Canvas::ScreenRectOf(*markOf(targeted));
                    reach = reach ? reach->Union(now) : now;
                }
            }
            List<Handle<ActorController>> order{front, other};
            if (c.otherHitFirst)
                order.Reverse();
            for (const auto& fighter : order) {
                for (const float damage : {1234.0f, 56789.0f, 4321.0f}) {
                    fighter->onDamage.Raise(nullptr, damage, 0, damage > 50000, false, "");
                    arena.world.Step();
                }
            }
            arena.world.RunSeconds(0.3f);

            for (const auto& [fighter, stays] : {std::pair(front, c.frontStays), std::pair(other, c.otherStays)}) {
                const Handle<UIActorFloating> mine = bars->FloatingOf(fighter);
                const Handle<UIActorFloating> theirs = bars->FloatingOf(fighter == front ? other : front);
                const Handle<Node> texts = mine->node()->Find("Texts");
                const std::string who = fighter == front ? "the front one's" : "the other's";
                EXPECT_EQ(texts->anchoredPosition() == Home, stays) << who << " numbers stay at their place";
                std::vector<float> rise;
                for (const auto& text : texts->GetComponentsInChildren<UIFloatingSCT>()) {
                    rise.push_back(text->stackedPosition().y);
                    const bool critical =
                        text->node()->FindDescendant("Value")->GetComponent<Label>()->text() == "56789";
                    EXPECT_EQ(text->node()->localScale().x,
                              critical ? bars->m_sizeEnemyCriDmgSCT : bars->m_sizeEnemyDmgSCT);
                }
                std::ranges::sort(rise);
                ASSERT_EQ(rise.size(), 3u) << who;
                for (int step = 0; step < 3; ++step)
                    EXPECT_NEAR(rise[step], float(step) * UIFloatingSCT::STACK_OFFSET.y, 0.001f) << who;

                const List<Rect> drawn = mine->TextsDrawnOnScreen();
                const Rect bar = *theirs->ShownBarOnScreen();
                List<Rect> below{bar};
                if (reach)
                    below.Add(*reach);
                for (const Rect& number : drawn) {
                    for (const Rect& under : below)
                        EXPECT_FALSE(number.Overlaps(under))
                            << who << " number lies under the neighbour's bar or a mark";
                    for (const Rect& their : theirs->TextsDrawnOnScreen()) {
                        EXPECT_FALSE(number.Overlaps(their)) << who << " number lies over the neighbour's";
                        below.Add(their);
                    }
                }
                if (stays)
                    continue;
                // Risen just clear of the highest of what it would cover, or, where the top row leaves no room for
                // that, hung below its own bar.
                const Rect area = unionOf(drawn);
                if (area.yMax() < mine->ShownBarOnScreen()->yMin())
                    continue;
                float highest = -Math::Infinity;
                for (const Rect& under : below) {
                    if (under.xMax() > area.xMin() && under.xMin() < area.xMax() && under.yMax() <= area.yMin() + 0.01f)
                        highest = Math::Max(highest, under.yMax());
                }
                EXPECT_NEAR(area.yMin() - highest, Gap, 0.01f) << who << " numbers rise just clear";
            }
            if (width == 432)
                player.Screenshot(Format("hud/crowded-numbers-{0}", i));
            arena.world.RunSeconds(1);
            ++i;
        }
        other->node()->position(otherHome);
        camera->node()->position(start);
    };
    player.ScreenshotShapes("", {{432, 768}, {1280, 720}}, apart);
}

/// In a tight crowd, as a rift's fight on a narrow phone shows, the hits and heals of neighbours who are hit in turn
/// stand clear of one another, in the middle of the view and just below the top row, in each shape of window: each
/// stack stood over its own fighter and they lay over one another in one column. Every newest number still shows, in
/// the window and below the top row; an older one leaves early only where its stack has no room to hang clear of the
/// rest and of the HUD's pieces along the bottom.
TEST_F(HudBattle, NumbersOfATightCrowdStandClearOfOneAnother)
{
    // A boss's number holds its place over a neighbour's that comes onto it for no more frames than this.
    constexpr int HoldFramesAtMost = 3;
    // The frames over which the numbers settle once the last blow has fallen: 0.3 seconds.
    constexpr int SettlingFrames = 18;
    HoldTheMonstersAlive();
    const List<Handle<ActorController>> enemies = ActorManager::enemies();
    /// From the first, in metres across the view and away from the camera, as the rift's crowd stands.
    const Vector2 crowd[] = {{0, 0}, {0.4f, 0}, {0.2f, 0.5f}, {0.6f, 0.5f}, {-0.2f, 0.5f}};
    ASSERT_GE(enemies.size(), std::size(crowd));
    const Vector3 front = enemies[0]->position();
    const Vector3 start = camera->node()->position();
    // For how many frames in a row, at the most, a boss's number has held its place over what came onto it.
    int longestHold = 0;
    const auto clear = [&](int width, int height) {
        // Within half a pixel.
        const Rect window(-0.5f, -0.5f, float(width) + 1, float(height) + 1);
        const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
        for (const Vector2 spot :
             {Vector2(float(width) / 2, float(height) / 2), Vector2(options.center().x, options.yMin() - 60)}) {
            SCOPED_TRACE(Format("the first head at {0}, {1}", spot.x, spot.y));
            List<Handle<UIActorFloating>> floatings;
            for (size_t i = 0; i < std::size(crowd); ++i) {
                enemies[int(i)]->node()->position(front + Vector3::right * crowd[i].x + Vector3::forward * crowd[i].y);
                floatings.Add(bars->FloatingOf(enemies[int(i)]));
            }
            BringHeadTo(enemies[0], spot);
            const auto step = [&] {
                arena.world.Step();
                for (const Handle<UIActorFloating>& floating : floatings) {
                    if (floating->showsBossGauge()) {
                        for (const auto& shown : floating->textsShown()) {
                            EXPECT_LE(shown.text->coveredFrames(), HoldFramesAtMost)
                                << "a boss's number holds its place over what came onto it";
                            longestHold = std::max(longestHold, shown.text->coveredFrames());
                        }
                    }
                }
            };
            // Hit in turn, a frame apart, as a party's blows and heals fall on a crowd: a blow with a bonus, a heal,
            // a critical hit.
            for (int round = 0; round < 3; ++round) {
                for (size_t i = 0; i < std::size(crowd); ++i) {
                    const auto& enemy = enemies[int(i)];
                    if (round == 1)
                        enemy->onHeal.Raise(2861.0f + float(i));
                    else
                        enemy->onDamage.Raise(nullptr, round == 0 ? 4019.0f : 63503.0f, round == 0 ? 928.0f : 0,
                                              round == 2, false, "");
                    step();
                }
            }
            for (int frame = 0; frame < SettlingFrames; ++frame)
                step();
            const List<Rect> ceilings = UIIngameHUD::BarCeilingsOnScreen();
            for (size_t i = 0; i < std::size(crowd); ++i) {
                for (const Rect& number : floatings[int(i)]->TextsDrawnOnScreen()) {
                    EXPECT_TRUE(window.Contains(number.min()) && window.Contains(number.max()))
                        << "a number of " << i << " at " << number.x << ", " << number.y << " leaves the window";
                    for (const Rect& row : ceilings)
                        EXPECT_FALSE(number.Overlaps(row)) << "a number of " << i << " at " << number.x << ", "
                                                           << number.y << " lies under the top row";
                    for (size_t j = i + 1; j < std::size(crowd); ++j) {
                        for (const Rect& their : floatings[int(j)]->TextsDrawnOnScreen())
                            EXPECT_FALSE(number.Overlaps(their))
                                << "a number of " << i << " at " << number.x << ", " << number.y << " lies over one of "
                                << j << " at " << their.x << ", " << their.y;
                    }
                }
            }
            for (size_t i = 0; i < std::size(crowd); ++i) {
                EXPECT_TRUE(std::ranges::any_of(floatings[int(i)]->textsShown(),
                                                [](const auto& shownText) {
                                                    return shownText.text->node()
                                                               ->FindDescendant("Value")
                                                               ->template GetComponent<Label>()
                                                               ->text() == "63503";
                                                }))
                    << "the newest number of " << i << " shows";
            }
            player.Screenshot(
                Format("hud/crowd-numbers-{0}x{1}-{2}", width, height, spot.y > float(height) / 2 ? "top" : "middle"));
            arena.world.RunSeconds(1.5f);
        }
        camera->node()->position(start);
    };
    player.ScreenshotShapes("", {{432, 768}, {720, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}}, clear);
    // The crowd's numbers keep coming onto the boss's, which holds its place faint for as long as it may and is then
    // let go, where one held for good lay over theirs.
    EXPECT_EQ(longestHold, HoldFramesAtMost) << "the crowd brings no number onto the boss's for long";
}

/// Two neighbours hit at once by blows close in value, as the robot's pairs of hits fall: where the second number
/// stood beside the first, two pixels off, their outlines touched and "384" and "387" read as "384387". A number beside
/// another stands at least a drawn digit off it, outline and all, or above or below it, and at the window's sides its
/// label stays on the screen: on a narrow phone one set off beside the other kept its letters in and its box, as wide
/// as the longest number, half out.
TEST_F(HudBattle, TwoNumbersAtOnePlaceReadAsTwo)
{
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const List<Handle<ActorController>> enemies = ActorManager::enemies();
    const Vector3 front = enemies[0]->position();
    const Vector3 start = camera->node()->position();
    // The widest of the digits as drawn, outline and all, at the number's size on the screen.
    const auto digitOf = [](const Handle<UIActorFloating>& floating) {
        const Handle<Label> value = floating->node()
                                        ->Find("Texts")
                                        ->GetComponentInChildren<UIFloatingSCT>()
                                        ->node()
                                        ->FindDescendant("Value")
                                        ->GetComponent<Label>();
        const float scale = Canvas::ScreenRectOf(*value->node()).width / value->node()->rect().width;
        const bool bold = value->bold() || (value->font() && value->font()->bold());
        float widest = 0;
        for (const char digit : std::string_view("0123456789")) {
            Typeface& face = Typeface::For(char32_t(digit), bold);
            const std::string one(1, digit);
            widest =
                std::max(widest, float(face.Rasterise(face.Shape(one, 0, 1).at(0).index,
                                                      float(value->fontSize()) * scale, value->outline() * scale, 0)
                                           .width));
        }
        return widest;
    };
    const auto apart = [&](int width, int height) {
        const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
        for (const Vector2 spot : {Vector2(float(width) / 2, float(height) / 2),
                                   Vector2(options.center().x, options.yMin() - 60), Vector2(24, float(height) / 2)}) {
            // Across the view from the first, in metres, and whether the second blow falls a frame later.
            for (const auto& [across, later] :
                 {std::pair(0.0f, false), std::pair(0.0f, true), std::pair(0.25f, false), std::pair(0.5f, true)}) {
                SCOPED_TRACE(Format("the first head at {0}, {1}, the second {2} m across{3}", spot.x, spot.y, across,
                                    later ? ", a frame later" : ""));
                enemies[1]->node()->position(front + Vector3::right * across);
                BringHeadTo(enemies[0], spot);
                enemies[0]->onDamage.Raise(nullptr, 384, 0, false, false, "");
                if (later)
                    arena.world.Step();
                enemies[1]->onDamage.Raise(nullptr, 387, 0, false, false, "");
                arena.world.RunSeconds(0.3f);
                const Handle<UIActorFloating> first = bars->FloatingOf(enemies[0]);
                const Handle<UIActorFloating> second = bars->FloatingOf(enemies[1]);
                const float digit = std::max(digitOf(first), digitOf(second));
                const List<Rect> mine = first->TextsDrawnOnScreen(), theirs = second->TextsDrawnOnScreen();
                ASSERT_EQ(mine.Count(), 1);
                ASSERT_EQ(theirs.Count(), 1);
                const Rect a = mine[0], b = theirs[0];
                EXPECT_FALSE(a.Overlaps(b)) << "the two numbers lie over each other";
                if (a.yMax() > b.yMin() && b.yMax() > a.yMin()) {
                    const float gap = std::max(b.xMin() - a.xMax(), a.xMin() - b.xMax());
                    EXPECT_GE(gap, digit - 0.5f) << "side by side, " << gap << " pixels apart, a digit being " << digit;
                }
                // Within half a pixel: a number kept in by the window's side stands against it.
                const Rect window(-0.5f, -0.5f, float(width) + 1, float(height) + 1);
                for (const auto& floating : {first, second}) {
                    for (const auto& label : floating->node()->Find("Texts")->GetComponentsInChildren<Label>()) {
                        const Rect box = Canvas::ScreenRectOf(*label->node());
                        EXPECT_TRUE(label->text().empty() || (window.Contains(box.min()) && window.Contains(box.max())))
                            << label->text() << "'s box leaves the window, from " << box.xMin() << " to " << box.xMax();
                    }
                }
                if (width == 432)
                    player.Screenshot(Format("hud/two-numbers-{0}-{1}{2}",
                                             spot.y > float(height) / 2 ? "top" : "middle", int(across * 100),
                                             later ? "-later" : ""));
                arena.world.RunSeconds(1.5f);
            }
        }
        camera->node()->position(start);
        enemies[1]->node()->position(front + Vector3::right * 1.6f);
    };
    player.ScreenshotShapes("", {{432, 768}, {432, 540}, {720, 1280}, {1280, 720}, {2560, 1080}}, apart);
}

/// Where each shown label of a fighter's combat texts is drawn on the screen, with the text that it belongs to: the box
/// of its lines, which holds their outline above and below, widened by its outline at both ends.
struct DrawnLabel {
    Handle<UIFloatingSCT> text;
    std::string reads;
    Rect at;
};

List<DrawnLabel> DrawnTextsOf(const Handle<UIActorFloating>& floating)
{
    List<DrawnLabel> drawn;
    if (floating->TextsDrawnOnScreen().IsEmpty())
        return drawn;
    for (const auto& text : floating->node()->Find("Texts")->GetComponentsInChildren<UIFloatingSCT>()) {
        const Handle<GroupOpacity> fade = text->node()->FindDescendant("Motion")->GetComponent<GroupOpacity>();
        if (fade && fade->alpha() <= 0)
            continue;
        for (const Handle<Label>& label : text->node()->GetComponentsInChildren<Label>()) {
            if (label->text().empty())
                continue;
            const Rect box = Canvas::ScreenRectOf(*label->node());
            const Rect own = label->node()->rect();
            const Rect ink = label->InkArea();
            const Vector2 scale(box.width / own.width, box.height / own.height);
            const Rect lines(box.min() + Vector2::Scale(ink.min() - own.min(), scale),
                             Vector2::Scale(ink.size(), scale));
            const float outline = label->outline() * scale.x;
            drawn.Add({text, label->plainText(), lines.WithRoomAround({outline, 0})});
        }
    }
    return drawn;
}

/// Blows that fall on a fighter a frame or a few apart, as a crowd's do, piled up its numbers: each newer one pops to
/// 1.3 times its size while the older ones glide a step up in 0.2 s, and the stack lay half over itself for as long as
/// the blows kept coming. At every frame, in each shape of window and across live resizes, no two of its texts, nor
/// of its neighbour's, are drawn over one another, their arrows and descriptions included. A stack taller than the
/// room above its bar stays above it, its oldest texts leaving under the top row, the newest shown. Under the boss's
/// gauge, where not even the newest has room above the bar, the stacks of two neighbours hung below their bars, ran
/// down over the heroes' bars and the special skill's button and lay over one another: a stack that hangs keeps off
/// every bar, the neighbour's texts and the HUD's pieces along the bottom.
TEST_F(HudBattle, ACrowdedStacksNumbersAreNeverDrawnOverOneAnother)
{
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const List<Handle<ActorController>> enemies = ActorManager::enemies();
    const auto front = enemies[1], beside = enemies[2];
    for (const auto& enemy : enemies) {
        if (enemy != front && enemy != beside)
            enemy->node()->position(enemy->position() + Vector3::right * 40);
    }
    const Vector3 besideHome = beside->position();
    beside->node()->position(front->position() + Vector3::right * 3);
    struct Blow {
        float damage;
        float bonus;
        bool critical;
        const char* description;
        /// Frames until the next blow.
        int after;
    };
    // A heal is a blow of no damage and no description.
    const Blow blows[] = {
        {869, 201, false, "", 0},  {819, -205, false, "", 1},        {64, -16, false, "", 1}, {12345, 0, true, "", 1},
        {0, 0, false, nullptr, 2}, {0, 0, false, "Absorbed 799", 2}, {147, 34, false, "", 3}, {133, 31, false, "", 3},
        {93, 0, false, "", 4},     {61, -16, false, "", 6},          {116, 0, false, "", 9},  {129, 0, true, "", 12},
    };
    const auto deal = [&](const Handle<ActorController>& fighter, const Blow& blow) {
        if (!blow.description)
            fighter->onHeal.Raise(2861.0f);
        else
            fighter->onDamage.Raise(nullptr, blow.damage, blow.bonus, blow.critical, false, blow.description);
    };
    int overlapping = 0, frames = 0;
    const auto expectApart = [&](const std::string& when) {
        ++frames;
        List<DrawnLabel> drawn = DrawnTextsOf(bars->FloatingOf(front));
        drawn.AddRange(DrawnTextsOf(bars->FloatingOf(beside)));
        std::string first;
        int pairs = 0;
        for (int a = 0; a < drawn.Count(); ++a) {
            for (int b = a + 1; b < drawn.Count(); ++b) {
                if (drawn[a].text == drawn[b].text || !drawn[a].at.Overlaps(drawn[b].at))
                    continue;
                if (pairs++ == 0) {
                    const Rect both = drawn[a].at.Intersection(drawn[b].at);
                    first = Format("\"{0}\" at {1}, {2} is drawn over \"{3}\" at {4}, {5}, {6} by {7} pixels",
                                   drawn[a].reads, drawn[a].at.x, drawn[a].at.y, drawn[b].reads, drawn[b].at.x,
                                   drawn[b].at.y, both.width, both.height);
                }
            }
        }
        if (pairs == 0)
            return;
        ++overlapping;
        ADD_FAILURE() << when << ": " << first << (pairs > 1 ? Format(", and {0} pairs more", pairs - 1) : "");
    };
    // A stack taller than the room above its bar hung below it, under the HUD's strip and the special skill's button
    // and out of the window's foot. Each text stands in the window, above its own bar and clear of the HUD's rows.
    int astray = 0;
    // Under the boss's gauge, where not even the newest has room above the bar, and beside a neighbour's stack that
    // rose there first, a stack hangs below its bar.
    bool mayHang = false, close = false;
    const auto expectInSight = [&](const std::string& when) {
        // Within half a pixel.
        const Rect window(-0.5f, -0.5f, float(Screen::width()) + 1, float(Screen::height()) + 1);
        List<Rect> rows = UIIngameHUD::FloorPiecesOnScreen();
        rows.AddRange(UIIngameHUD::BarCeilingsOnScreen());
        List<std::pair<Handle<ActorController>, Rect>> shownBars;
        for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
            if (const auto floating = bars->FloatingOf(*actor); floating && floating->ShownBarOnScreen())
                shownBars.Add({actor, *floating->ShownBarOnScreen()});
        }
        for (const auto& fighter : {front, beside}) {
            const std::optional<Rect> bar = bars->FloatingOf(fighter)->ShownBarOnScreen();
            for (const DrawnLabel& label : DrawnTextsOf(bars->FloatingOf(fighter))) {
                // Met by a rounding, a row's edge is not reached.
                const Rect inner(label.at.x + 0.01f, label.at.y + 0.01f, label.at.width - 0.02f,
                                 label.at.height - 0.02f);
                std::string fault;
                if (!window.Contains(label.at.min()) || !window.Contains(label.at.max()))
                    fault = "leaves the window";
                else if (std::ranges::any_of(rows, [&](const Rect& row) { return inner.Overlaps(row); }))
                    fault = "lies under the HUD";
                else if (bar && !mayHang && label.at.yMin() < bar->yMin())
                    fault = Format("hangs below its bar at {0}", bar->yMin());
                if (fault.empty())
                    continue;
                if (astray++ == 0)
                    ADD_FAILURE() << when << " at " << Screen::width() << "x" << Screen::height() << ": \""
                                  << label.reads << "\" at " << label.at.x << ", " << label.at.y << " " << fault;
            }
            // Its letters, as the neighbours' numbers, keep off every bar, its own that it hangs under included.
            for (const Rect& letters : bars->FloatingOf(fighter)->TextsDrawnOnScreen()) {
                for (const auto& [owner, place] : shownBars) {
                    if (!letters.Overlaps(place))
                        continue;
                    if (astray++ == 0)
                        ADD_FAILURE() << when << " at " << Screen::width() << "x" << Screen::height() << ": a text at "
                                      << letters.x << ", " << letters.y << " lies over the bar of "
                                      << (owner == fighter ? "its own" : "another") << " at " << place.x << ", "
                                      << place.y;
                }
            }
        }
    };
    // The blows fall on the one and, a frame behind, on the other, and every frame until the last fades is looked at;
    // `resizes` are made on the way, before these blows. The one's head stands at 40 % of the window's height, or
    // `high`, just under the boss's gauge.
    const auto fight = [&](int width, int height, const std::vector<std::pair<int, WindowShape>>& resizes, bool high) {
        const Rect gauge = Canvas::ScreenRectOf(*ByField("UIBossGauge", "m_objHP").Shown().First());
        BringHeadTo(front, Vector2(float(width) / 2, high ? gauge.yMin() + 4 : float(height) * 0.4f));
        for (int i = 0; const Blow& blow : blows) {
            bool resized = false;
            for (const auto& [at, shape] : resizes) {
                if (at == i) {
                    Screen::Resize(shape.width, shape.height);
                    resized = true;
                }
            }
            deal(front, blow);
            arena.world.Step();
            expectApart(Format("the blow {0}", i));
            // In the frame of a resize too, they stand in the new window; where a stack has no room for all, the
            // oldest leave and the newest shows.
            expectInSight(Format("the blow {0}{1}", i, resized ? " in the frame of a resize" : ""));
            Handle<UIFloatingSCT> latest;
            for (const auto& text :
                 bars->FloatingOf(front)->node()->Find("Texts")->GetComponentsInChildren<UIFloatingSCT>()) {
                if (!latest || text->shownOrder() > latest->shownOrder())
                    latest = text;
            }
            const List<DrawnLabel> shown = DrawnTextsOf(bars->FloatingOf(front));
            EXPECT_TRUE(std::ranges::any_of(shown, [&](const DrawnLabel& label) { return label.text == latest; }))
                << "the blow " << i << "'s text is not drawn at " << Screen::width() << "x" << Screen::height();
            deal(beside, blow);
            arena.world.Step();
            expectApart(Format("the blow {0} on the other", i));
            expectInSight(Format("the blow {0} on the other", i));
            for (int frame = 0; frame < blow.after; ++frame) {
                arena.world.Step();
                expectApart(Format("{0} frames after the blow {1}", frame + 1, i));
                expectInSight(Format("{0} frames after the blow {1}", frame + 1, i));
            }
            ++i;
        }
        if (width == 432 || !resizes.empty())
            player.SavePicture(Format("hud/crowded-stack-{0}x{1}{2}{3}{4}", width, height, high ? "-high" : "",
                                      close ? "-close" : "", resizes.empty() ? "" : "-resized"));
        for (int frame = 0; frame < 80; ++frame) {
            arena.world.Step();
            expectApart(Format("{0} frames after the last blow", frame + 1));
            expectInSight(Format("{0} frames after the last blow", frame + 1));
        }
    };
    player.ScreenshotShapes("", {{1280, 720}, {1920, 1200}, {432, 768}, {2560, 1080}}, [&](int width, int height) {
        // Apart in metres: beside, and as close as a crowd's neighbours stand.
        for (const float apart : {3.0f, 0.9f}) {
            beside->node()->position(front->position() + Vector3::right * apart);
            for (const bool high : {false, true}) {
                SCOPED_TRACE(Format("{0} m apart{1}", apart, high ? ", under the gauge" : ""));
                close = apart < 1;
                mayHang = high || close;
                fight(width, height, {}, high);
            }
        }
        mayHang = close = false;
        beside->node()->position(front->position() + Vector3::right * 3);
    });
    Screen::Resize(1920, 1200);
    arena.world.Step();
    fight(1920, 1200, {{2, {432, 768}}, {4, {2560, 1080}}, {6, {1280, 720}}}, false);
    EXPECT_EQ(overlapping, 0) << "frames of " << frames << " show texts drawn over one another";
    EXPECT_EQ(astray, 0) << "texts of " << frames << " frames stand out of sight or below their bars";
    Screen::Resize(1280, 720);
    arena.world.Step();
    beside->node()->position(besideHome);
}

/// A live resize in the middle of a fight, the numbers over a boss under its gauge and over a fighter in a crowd take
/// their places in the new window at once, and then move no more than their clip raises them: the places that they
/// held from frame to frame, in pixels of the former window, outlived the resize, and the numbers glided across the new
/// window from them, a few pixels a frame for dozens of frames.
TEST_F(HudBattle, NumbersTakeTheirPlacesInAResizedWindowAtOnce)
{
    // Their clip, and a hung stack's making room for its rise, move them by less than this share of a step a frame.
    constexpr float Drift = 1.0f / 8;
    // Frames between the blows, and after the last before the resize, as long as a step of the stack takes.
    constexpr int BlowEvery = 3, Blows = 5, Settled = 13;
    // Frames that the canvas takes to lay itself out in the new window; then frames looked at.
    constexpr int LaidOut = 2, Looked = 30;
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const Handle<ActorController> fighter = ActorManager::enemies()[1];
    struct Resize {
        WindowShape from, to;
    };
    const Resize resizes[] = {
        {{1280, 720}, {432, 768}},
        {{432, 768}, {2560, 1080}},
        {{2560, 1080}, {1280, 720}},
    };
    for (const Resize& resize : resizes) {
        SCOPED_TRACE(
            Format("{0}x{1} to {2}x{3}", resize.from.width, resize.from.height, resize.to.width, resize.to.height));
        Screen::Resize(resize.from.width, resize.from.height);
        player.Step(LaidOut);
        for (int blow = 0; blow < Blows; ++blow) {
            for (const auto& struck : {boss, fighter})
                struck->onDamage.Raise(nullptr, float(300 + blow), 0, blow % 2 == 0, false, "");
            player.Step(BlowEvery);
        }
        player.Step(Settled);
        Screen::Resize(resize.to.width, resize.to.height);
        player.Step(LaidOut);
        std::map<const UIFloatingSCT*, Vector2> was;
        int followed = 0;
        for (int frame = 0; frame < Looked; ++frame) {
            std::map<const UIFloatingSCT*, Vector2> now;
            for (const auto& struck : {boss, fighter}) {
                for (const DrawnLabel& label : DrawnTextsOf(bars->FloatingOf(struck))) {
                    now[label.text.get()] = label.at.center();
                    const auto before = was.find(label.text.get());
                    if (before == was.end())
                        continue;
                    ++followed;
                    const Vector2 moved = label.at.center() - before->second;
                    const float most =
                        Drift * UIFloatingSCT::STACK_OFFSET.y * label.text->node()->parent()->worldScale().y;
                    EXPECT_TRUE(moved.magnitude() <= most)
                        << "\"" << label.reads << "\" went from " << before->second.ToString() << " to "
                        << label.at.center().ToString() << " " << frame << " frames after the resize";
                }
            }
            was = std::move(now);
            arena.world.Step();
        }
        EXPECT_GT(followed, Looked) << "the numbers are not followed";
        arena.world.RunSeconds(1.5f);
    }
    Screen::Resize(1280, 720);
    arena.world.Step();
}

/// Whatever the canvas lifts a combat text by to keep it clear of the newer ones, it keeps its clip's motion and its
/// stack's glide, to single precision: it pops from 0.4 of its size to 1.3 in 0.1 s and is back at its size at 0.22 s,
/// easing at each key, rises 8 units by then and 36 by its end at 1 s, fading from 0.65 s; and each newer text sends it
/// a step of 32 units higher, evenly in 0.2 s from wherever it stands.
TEST_F(HudBattle, ACombatTextKeepsItsPopRiseFadeAndGlide)
{
    constexpr float Frame = 1.0f / 64;
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const auto monster = ActorManager::enemies()[1];
    const Handle<UIActorFloating> floating = bars->FloatingOf(monster);
    monster->onDamage.Raise(nullptr, 869, 201, false, false, "");
    const Handle<UIFloatingSCT> text = TextsOver(floating).First();
    const Handle<Node> motion = text->node()->FindDescendant("Motion");
    // Newer blows come before these frames: the second mid-way through the first glide, which the third restarts.
    constexpr int Blows[] = {17, 21};
    struct Row {
        int frame;
        float scale, rise, alpha, stacked;
    };
    const Row rows[] = {
        {1, 0.459052f, 0.115329f, 1, 0},  {4, 1.01523f, 1.57013f, 1, 0},      {6, 1.28989f, 3.12008f, 1, 0},
        {7, 1.29479f, 3.96591f, 1, 0},    {14, 1.0001f, 7.99923f, 1, 0},      {16, 1, 8.12107f, 1, 0},
        {17, 1, 8.2762f, 1, 2.5f},        {20, 1, 9.08794f, 1, 10},           {21, 1, 9.46497f, 1, 14.21875f},
        {32, 1, 16.234f, 1, 60.625f},     {33, 1, 17.0175f, 1, 64},           {42, 1, 24.4787f, 0.999055f, 64},
        {50, 1, 30.6285f, 0.683594f, 64}, {63, 1, 35.9667f, 0.00580102f, 64},
    };
    bool lifted = false;
    for (int frame = 1, next = 0; frame <= 64; ++frame) {
        if (std::ranges::find(Blows, frame) != std::end(Blows))
            monster->onDamage.Raise(nullptr, 12, 0, false, false, "");
        arena.world.Step(Frame);
        const bool clearOfNewer = floating->textsShown().Exists(
            [&](const UIActorFloating::ShownText& shown) { return shown.text == text && shown.lift.y > 0; });
        lifted = lifted || (clearOfNewer && text->node()->localPosition() != text->stackedPosition());
        if (next == int(std::size(rows)) || rows[next].frame != frame)
            continue;
        SCOPED_TRACE(Format("at {0} s", float(frame) * Frame));
        const Row& row = rows[next++];
        EXPECT_NEAR(motion->localScale().x, row.scale, 1e-5f);
        EXPECT_NEAR(motion->anchoredPosition().y, row.rise, 1e-4f);
        EXPECT_NEAR(motion->GetComponent<GroupOpacity>()->alpha(), row.alpha, 1e-5f);
        EXPECT_NEAR(text->stackedPosition().y, row.stacked, 1e-4f);
    }
    EXPECT_TRUE(lifted) << "the canvas never lifted the text clear of the newer ones";
    EXPECT_FALSE(TextsOver(floating).Contains(text)) << "the text outlived its clip";
}

/// On a narrow phone the stage panel narrows beside the top row's buttons, and a long name takes a second line at its
/// size.
TEST_F(HudBattle, TheStagePanelStandsClearOfTheTopButtonsOnANarrowPhone)
{
    Screen::Resize(432, 768);
    const auto panel = ByName("Stage").Shown();
    ASSERT_EQ(panel.Count(), 1);
    const Handle<Label> name = panel[0]->FindDescendant("Title")->GetComponent<Label>();
    name->text("[Normal] Millbrook Meadow (1-1)");
    name->node()->SetActive(true);
    arena.world.Step(2);
    const Rect stage = Canvas::ScreenRectOf(*ByName("Stage").Shown().First());
    const Rect options = Canvas::ScreenRectOf(*ByName("Options").Shown().First());
    EXPECT_LE(stage.xMax(), options.xMin()) << "the stage's name runs under the view button";
    EXPECT_EQ(name->shownFontSize(), name->fontSize());
    EXPECT_FALSE(name->overflows());
    EXPECT_FALSE(stage.Overlaps(Canvas::ScreenRectOf(*ByName("Meter").Shown().First()))) << "over the meter's button";
    player.SavePicture("hud/stage-432x768");
    Screen::Resize(1280, 720);
}

/// The buttons that steer the party stand clear of the party's strip in each shape of window: on a tall one, and on a
/// 640x480 one whose canvas is 960 units wide, the strip reaches below them, where at 640x480 they lay over the last
/// card's skills.
TEST_F(HudBattle, TheSteeringButtonsStandClearOfThePartysStrip)
{
    const auto clearOfTheStrip = [](int, int height) {
        const Rect screen(Vector2::zero, Screen::size());
        const Rect strip = Canvas::ScreenRectOf(*ByName("Strip").Shown().First());
        const Rect controls = Canvas::ScreenRectOf(*ByName("Controls").Shown().First());
        EXPECT_FALSE(controls.Overlaps(strip));
        EXPECT_EQ(controls.Intersection(screen), controls) << "on the screen";
        EXPECT_LT(controls.yMin(), float(height) / 3) << "in reach at the bottom";
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {640, 480}}, clearOfTheStrip);
}

/// On a narrow phone the party's strip of five cards and the robot narrows to the window: every card, its skills and
/// its texts stay whole within it, side by side, and the steering buttons stand clear above.
TEST_F(HudBattle, ThePartysStripFitsANarrowPhone)
{
    Screen::Resize(432, 768);
    arena.world.Step(2);
    for (const LayoutFault& fault : FindLayoutFaults())
        if (fault.path.find("/Party/") != std::string::npos || fault.path.find("/ControlsRoom/") != std::string::npos)
            ADD_FAILURE() << fault.path << ": " << fault.what;
    const Rect strip = Canvas::ScreenRectOf(*ByName("Strip").Shown().First());
    EXPECT_GE(strip.xMin(), 0);
    EXPECT_LE(strip.xMax(), 432);
    const auto cards = ByField("UICharacterControl", "m_imgPortrait").Shown();
    ASSERT_EQ(cards.Count(), 5);
    const Rect robot = Canvas::ScreenRectOf(*ByName("Robot").Shown().First());
    EXPECT_TRUE(strip.Contains(robot.center()));
    for (int i = 0; i + 1 < cards.Count(); ++i)
        EXPECT_NEAR(Canvas::ScreenRectOf(*cards[i]).center().y, Canvas::ScreenRectOf(*cards[i + 1]).center().y, 1)
            << "the cards stand in one line";
    EXPECT_FALSE(Canvas::ScreenRectOf(*ByName("Controls").Shown().First()).Overlaps(strip));
    player.SavePicture("hud/strip-432x768");
    Screen::Resize(1280, 720);
}

/// A mission shows no robot, so its strip narrows by a slot: its five cards, their skills and the strip's background
/// stay together within the window at every shape, the party set up on a narrow phone or on a wide screen, and the
/// skills stand clear of the background's lower edge.
TEST_F(HudBattle, AMissionsStripHoldsItsFiveCardsWithinItsBackground)
{
    AdventureScene::playMode(PLAY_MODE::MISSION);
    const auto check = [&](int width, int) {
        ASSERT_FALSE(player.Sees(ByName("Strip/Cards/Robot")));
        const Rect back = Canvas::ScreenRectOf(*ByName("Strip/Back").Shown().First());
        EXPECT_GE(back.xMin(), 0);
        EXPECT_LE(back.xMax(), float(width));
        ASSERT_EQ(ByField("UICharacterControl", "m_imgPortrait").Shown().Count(), 5);
        ExpectCardsWithinTheirStrip();
    };
    for (const auto& [width, height] : {std::pair{432, 768}, std::pair{1280, 720}}) {
        SCOPED_TRACE(Format("set up at {0}x{1}", width, height));
        Screen::Resize(width, height);
        arena.world.Step(2);
        ActorManager::onPartyCreated.Raise();
        player.ScreenshotShapes("", {{432, 768}, {1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}, {432, 768}},
                                check);
    }
    Screen::Resize(432, 768);
    arena.world.Step(2);
    player.SavePicture("hud/mission-strip-432x768");
    Screen::Resize(1280, 720);
}

/// A hell mission's duel: the party's strip gives way to the robot's card and the boss's, each named on its face. At
/// every shape, reached by live resizes, both cards, their names at their size and their skills stand whole within
/// the window, the names within their faces, and neither card lies under the steering buttons.
TEST_F(HudBattle, TheDuelsCardsShowTheRobotAndTheBossNamedWholeAtEveryShape)
{
    const auto gnarl = arena.AddMonster(GnarlTheTollTaker, {1.5f, 0, 6});
    arena.world.Step();
    BattleContext::SwitchToHellHud();
    hud->InitHellTitanframe(ActorManager::partyMembers().First());
    hud->InitHellBoss(gnarl);
    arena.world.Step(2);
    const auto check = [&](int width, int height) {
        const Rect screen(Vector2::zero, Vector2(float(width), float(height)));
        for (const LayoutFault& fault : FindLayoutFaults())
            if (fault.path.find("/Hell/") != std::string::npos)
                ADD_FAILURE() << fault.path << ": " << fault.what;
        const Rect controls = Canvas::ScreenRectOf(*ByName("Controls").Shown().First());
        for (const char* card : {"Hell/Robot", "Hell/Boss"}) {
            SCOPED_TRACE(card);
            const auto shown = ByName(card).Shown();
            ASSERT_EQ(shown.Count(), 1);
            const Rect rect = Canvas::ScreenRectOf(*shown.First());
            EXPECT_EQ(rect.Intersection(screen), rect) << "on the screen";
            EXPECT_FALSE(rect.Overlaps(controls)) << "clear of the steering buttons";
            const auto name = ByName(Concat(card, "/Face/Line/Level")).Shown();
            ASSERT_EQ(name.Count(), 1);
            const auto& label = *name.First()->GetComponent<Label>();
            EXPECT_GE(DrawnFontSize(label), 15) << label.text();
        }
        EXPECT_EQ(ByName("Hell/Boss/Face/Line/Level").Shown().First()->GetComponent<Label>()->text(),
                  "Gnarl the Toll-Taker");
    };
    player.ScreenshotShapes("hud/duel", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}},
                            check);
}

/// A lesson's box below the top row moves aside for the monsters that it speaks of. Where they stand in a file from
/// below the box down to the cards, no lower place is free of them, and the box slides sideways off their bars.
TEST_F(HudBattle, ALessonsBoxSlidesOffTheMonstersBarsWhereNoLowerPlaceIsFree)
{
    const auto dialog = Spawn<UIDialogScreen>("010_Bundles/Tuto/BattleDialog", MakeOverlay());
    ASSERT_TRUE(dialog);
    dialog->InitDialog({}, "STRING_TUTO_PIP", "STRING_TUTO_AIM", {Forever, [] {}}, UIDialogScreen::TYPE::RIGHT, 0);
    arena.world.Step(2);
    const auto box = [] { return Canvas::ScreenRectOf(*ByName("Boxright").Shown().First()); };
    const Rect atRest = box();
    float cards = 0;
    for (const auto& card : SceneManager::FindComponents<UICharacterControl>())
        cards = std::max(cards, Canvas::ScreenRectOf(*card->node()).yMax());
    // The monsters' feet in a file down the right of the box, from its top to just above the cards.
    const auto enemies = ActorManager::enemies();
    for (int i = 0; i < enemies.Count(); ++i) {
        const float y = atRest.yMax() - (atRest.yMax() - cards - 40) * float(i) / float(enemies.Count() - 1);
        const Ray ray = camera->ScreenPointToRay({atRest.xMax() - 60, y});
        const Vector3 feet = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
        enemies[i]->cachedTransform()->position(feet);
    }
    arena.world.Step(2);
    player.SavePicture("hud/lesson-aside");
    const Rect shown = box();
    EXPECT_GT(shown.yMin(), cards) << "the box came down over the cards";
    for (const auto& enemy : enemies) {
        const Rect bar =
            Canvas::ScreenRectOf(*bars->FloatingOf(enemy)->node()->FindDescendant(enemy == boss ? "BossBar" : "Bar"));
        EXPECT_FALSE(shown.Overlaps(bar)) << "the box lies over the bar of " << enemy->node()->name();
        EXPECT_FALSE(shown.Contains(OnScreen(enemy->position()))) << "the box lies over " << enemy->node()->name();
    }
    EXPECT_GE(shown.xMin(), 0);
    EXPECT_LE(shown.xMax(), 1280);
}

TEST_F(HudBattle, TapsOnTheGroundMoveTheLeaderAndTapsOnAnEnemyPickItsTarget)
{
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader);
    player.TapAt(OnScreen({-3, 0, 0.5f}));
    EXPECT_TRUE(leader->isManualMoving());
    EXPECT_NEAR(leader->manualMoveTarget().x, -3, 1);
    // A released tap no longer renews the order.
    leader->StopManualMoving();
    player.Step(3);
    EXPECT_FALSE(leader->isManualMoving());

    const auto enemy = ActorManager::enemies()[1];
    player.TapAt(OnScreen(enemy->position() + Vector3::up * 0.5f));
    EXPECT_EQ(leader->targetController(), Handle<IActorController>(enemy));
}

/// The enemy mark stands over the player's target alone: it leaves a monster once the target moves on to another, to
/// a part of the boss or to nothing, and the boss's own bar shows none while one of its parts is the target.
TEST_F(HudBattle, TheTargetMarkLeavesAMonsterOnceTheTargetMovesOn)
{
    const Handle<ActorController> first = ActorManager::enemies()[0], second = ActorManager::enemies()[1];
    const Handle<IActorController> core = boss->subParts().First();
    List<Handle<IActorController>> marked;
    for (const auto& enemy : ActorManager::enemies()) {
        marked.Add(enemy);
        for (const auto& part : enemy->subParts())
            marked.Add(part);
    }
    // Each by its place in the list of enemies and their parts.
    const auto shownMarks = [&] {
        std::vector<int> shown;
        for (int i = 0; i < marked.Count(); ++i) {
            if (bars->FloatingOf(marked[i])->node()->Find("Target")->activeInHierarchy())
                shown.push_back(i);
        }
        return shown;
    };
    struct Step {
        const char* target;
        Handle<IActorController> ctrl;
    };
    const Step steps[] = {
        {"a monster", first},         {"another monster", second}, {"the first again", first},
        {"a part of the boss", core}, {"the boss itself", boss},   {"nothing", nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.target);
        UIIngameHUD::onTargetChanged.Raise(step.ctrl);
        const std::vector<int> expected = step.ctrl ? std::vector{marked.IndexOf(step.ctrl)} : std::vector<int>{};
        EXPECT_EQ(shownMarks(), expected);
    }
}

TEST_F(HudBattle, AHeroCardMakesItsHeroTheLeaderAndTheAllButtonSteersEveryone)
{
    const auto other = ActorManager::partyMembers()[4];
    player.Tap(CardOf(other)->node()->Find("Face"));
    EXPECT_EQ(ActorManager::partyLeader(), other);

    player.Tap(ByMethod("OnClickAllKestrels"));
    EXPECT_TRUE(UIControlHUD::IsControlAllKestrels());
    player.TapAt(OnScreen({2, 0, 0}));
    for (const auto& hero : ActorManager::partyMembers())
        EXPECT_TRUE(hero->isManualMoving());

    // Choosing one hero again steers that one alone.
    player.Tap(CardOf(ActorManager::partyMembers()[1])->node()->Find("Face"));
    EXPECT_FALSE(UIControlHUD::IsControlAllKestrels());
}

TEST_F(HudBattle, AHerosSkillIsNamedOnceAboveTheHero)
{
    const auto hero = ActorManager::partyLeader();
    const auto skill = hero->GetSkillObjectManual();
    ASSERT_TRUE(skill);
    hero->onCastSkill.Raise(skill);
    player.Step(2);
    const std::string name = StringData::GetLocalizedString(skill->skillData()->m_szName);
    const auto shown = ByText(name).Shown();
    ASSERT_EQ(shown.Count(), 1) << "the skill's name shows once";
    EXPECT_TRUE(shown.First()->IsChildOf(bars->FloatingOf(hero)->usedBubble()->node())) << "above the hero";
}

TEST_F(HudBattle, TwoMonstersSideBySideHaveTheirSkillsNamedApart)
{
    const auto skill = ActorManager::partyLeader()->GetSkillObjectManual();
    ASSERT_TRUE(skill);
    const auto& enemies = ActorManager::enemies();
    for (int i = 0; i < 2; ++i)
        enemies[i]->onCastSkill.Raise(skill);
    player.Step(2);
    const auto shown = ByText(StringData::GetLocalizedString(skill->skillData()->m_szName)).Shown();
    ASSERT_EQ(shown.Count(), 2);
    const Rect first = Canvas::ScreenRectOf(*shown[0]), second = Canvas::ScreenRectOf(*shown[1]);
    ASSERT_LT(std::abs(first.center().x - second.center().x), first.width) << "the monsters stand close enough";
    EXPECT_FALSE(first.Overlaps(second));
}

/// The layout faults of the shown parts of a card whose path holds `part`, a line each, "path: fault".
std::string FaultsOfTheCard(const Handle<UICharacterControl>& card, std::string_view part)
{
    List<std::string> faults;
    const std::string path = card->node()->path() + "/";
    for (const LayoutFault& fault : FindLayoutFaults()) {
        if (fault.path.starts_with(path) && fault.path.find(part) != std::string::npos)
            faults.Add(fault.path + ": " + fault.what);
    }
    return Text::Join("\n", faults);
}

TEST_F(HudBattle, AFallenHerosCardTurnsGreyAndTakesNoOrders)
{
    const auto fallen = ActorManager::partyMembers()[3];
    const auto card = CardOf(fallen);
    fallen->Die();
    player.Step();
    EXPECT_TRUE(card->node()->Find("Face/Dead")->activeSelf());
    // The skull leaves the fallen hero's level readable.
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}},
                            [&](int, int) { EXPECT_EQ(FaultsOfTheCard(card, "/Face/"), ""); });
    for (const char* skill : {"Skills/Skill1/Disabled", "Skills/Skill2/Disabled"})
        EXPECT_TRUE(card->node()->Find(skill)->activeSelf()) << skill << " still looks ready";
    EXPECT_FALSE(card->actorCtrl());
    const auto leader = ActorManager::partyLeader();
    player.Tap(card->node()->Find("Face"));
    EXPECT_EQ(ActorManager::partyLeader(), leader);
}

/// A hero's buff shows on its card with the whole seconds that it has left, readable at every shape.
TEST_F(HudBattle, ABuffOnAHerosCardCountsItsSecondsReadably)
{
    constexpr int Haste = 830009; // five seconds of quicker blows
    const auto hero = ActorManager::partyLeader();
    BuffObject::CreateBuff(Haste, nullptr, hero, hero, false);
    arena.world.Step(2);
    const auto card = CardOf(hero);
    const auto seconds = card->node()->FindDescendant("Buffs")->GetComponentsInChildren<Label>().FindAll(
        [](const Handle<Label>& label) { return label->node()->name() == "Seconds"; });
    ASSERT_EQ(seconds.Count(), 1);
    EXPECT_EQ(seconds[0]->text(), "5");
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            [&](int, int) { EXPECT_EQ(FaultsOfTheCard(card, "/Buffs/"), ""); });
}

TEST_F(HudBattle, ASkillIsAimedByHandAndCastOrGivenUpOverTheCancelMark)
{
    const auto hero = ActorManager::partyLeader();
    const auto card = CardOf(hero);
    const Target skill = card->node()->Find("Skills/Skill1");
    const int skillId = hero->SkillIndexToID(int(KestrelData::SKILLSLOT::SKILL1));
    ASSERT_TRUE(arena.world.RunUntil([&] { return hero->IsSkillReservable(skillId, true); }, 30));

    // Given up over the cancel mark: nothing is reserved, and the skill stays ready.
    player.Tap(skill);
    ASSERT_TRUE(SkillCastManager::Instance()->IsStartCast());
    const Vector2 cancel = Canvas::ScreenRectOf(*hud->node()->FindDescendant("Cancel")).center();
    player.DragBetween(OnScreen({0, 0, -1}), cancel);
    EXPECT_FALSE(SkillCastManager::Instance()->IsStartCast());
    EXPECT_EQ(hero->GetReservedSkill(), 0);
    EXPECT_TRUE(hero->IsSkillReservable(skillId, true));

    // Released on the ground: reserved, and perhaps cast already.
    player.Tap(skill);
    ASSERT_TRUE(SkillCastManager::Instance()->IsStartCast());
    player.DragBetween(OnScreen({0, 0, -1}), OnScreen({1, 0, 3}));
    EXPECT_FALSE(SkillCastManager::Instance()->IsStartCast());
    EXPECT_TRUE(hero->GetReservedSkill() == skillId || hero->GetSkillObject(skillId)->IsSkillCoolDown());
}

/// One finger of several on the screen, with its own id.
struct Finger {
    World& world;
    int id;
    Vector2 at;

    void Send(PointerInput::Action action)
    {
        world.Push(PointerInput{action, at, id});
        world.Step();
    }
    void Down(Vector2 point)
    {
        at = point;
        Send(PointerInput::Action::Down);
    }
    /// Moves on by frames, far enough for a drag.
    void MoveTo(Vector2 point)
    {
        constexpr int Frames = 6;
        const Vector2 from = at;
        for (int frame = 1; frame <= Frames; ++frame) {
            at = Vector2::Lerp(from, point, static_cast<float>(frame) / Frames);
            Send(PointerInput::Action::Move);
        }
    }
    void Up() { Send(PointerInput::Action::Up); }
};

/// Where the fingers of a case go: the aim's finger holds the skill's aim at `aim`, the other touches `elsewhere`.
struct FingerPlaces {
    Vector2 aim, elsewhere, cancel;
};

struct BesideTheAim {
    const char* name;
    /// Before the skill's finger goes down.
    std::function<void(Finger& other, const FingerPlaces& at)> before;
    /// While the skill's finger holds the aim.
    std::function<void(Finger& other, const FingerPlaces& at)> during;
    bool letGoOnTheCancelMark;
    bool cast;
};

class TwoFingersInABattle : public HudBattle, public testing::WithParamInterface<BesideTheAim> {};

/// A skill dragged off its card by one finger while another finger rests, drags, taps or lifts on the ground: the aim
/// follows its own finger whichever went down first, only its finger lets it go, and only over the mark is it given up.
/// The aim read the first finger down, so that the ring and the cast went where the other rested, another finger's
/// tap or drag on the ground cast the aim as it lifted, and the mark gave the aim up, or not, by the other finger.
TEST_P(TwoFingersInABattle, TheAimFollowsItsOwnFingerAndOnlyItsLiftLetsItGo)
{
    const BesideTheAim& beside = GetParam();
    HoldTheMonstersAlive();
    const auto hero = ActorManager::partyLeader();
    const int skillId = hero->SkillIndexToID(int(KestrelData::SKILLSLOT::SKILL1));
    ASSERT_TRUE(arena.world.RunUntil([&] { return hero->IsSkillReservable(skillId, true); }, 30));
    const Vector2 skill = Canvas::ScreenRectOf(*CardOf(hero)->node()->Find("Skills/Skill1")).center();
    const FingerPlaces at{OnScreen({1, 0, 3}), OnScreen({-2, 0, 1}),
                          Canvas::ScreenRectOf(*hud->node()->FindDescendant("Cancel")).center()};
    Finger aiming{arena.world, 1, {}}, other{arena.world, 2, {}};
    const auto caster = SkillCastManager::Instance();

    if (beside.before)
        beside.before(other, at);
    aiming.Down(skill);
    aiming.MoveTo(at.aim);
    ASSERT_TRUE(caster->IsStartCast());
    if (beside.during)
        beside.during(other, at);
    ASSERT_TRUE(caster->IsStartCast()) << "another finger let the aim go";
    arena.world.Step();
    EXPECT_LT(Vector2::Distance(caster->GetInputPosition(), at.aim), 1) << "the ring is not under the aim's finger";

    if (beside.letGoOnTheCancelMark)
        aiming.MoveTo(at.cancel);
    aiming.Up();
    EXPECT_FALSE(caster->IsStartCast());
    if (beside.cast) {
        EXPECT_TRUE(hero->GetReservedSkill() == skillId || hero->GetSkillObject(skillId)->IsSkillCoolDown());
    } else {
        EXPECT_EQ(hero->GetReservedSkill(), 0);
        EXPECT_TRUE(hero->IsSkillReservable(skillId, true));
    }
    other.Up();
}

INSTANTIATE_TEST_SUITE_P(
    HudBattle, TwoFingersInABattle,
    testing::Values(BesideTheAim{"a-second-finger-presses-and-rests",
                                 {},
                                 [](Finger& other, const FingerPlaces& at) { other.Down(at.elsewhere); },
                                 false,
                                 true},
                    BesideTheAim{"a-second-finger-moves-on-the-ground",
                                 {},
                                 [](Finger& other, const FingerPlaces& at) {
                                     other.Down(at.elsewhere);
                                     other.MoveTo(at.elsewhere + Vector2(60, 40));
                                 },
                                 false,
                                 true},
                    BesideTheAim{"a-second-finger-drags-and-lifts",
                                 {},
                                 [](Finger& other, const FingerPlaces& at) {
                                     other.Down(at.elsewhere);
                                     other.MoveTo(at.elsewhere + Vector2(60, 40));
                                     other.Up();
                                 },
                                 false,
                                 true},
                    BesideTheAim{"a-second-finger-taps-the-ground",
                                 {},
                                 [](Finger& other, const FingerPlaces& at) {
                                     other.Down(at.elsewhere);
                                     other.Up();
                                 },
                                 false,
                                 true},
                    BesideTheAim{"the-first-finger-rests-elsewhere",
                                 [](Finger& other, const FingerPlaces& at) { other.Down(at.elsewhere); },
                                 {},
                                 false,
                                 true},
                    BesideTheAim{"the-first-finger-drags-and-lifts",
                                 [](Finger& other, const FingerPlaces& at) {
                                     other.Down(at.elsewhere);
                                     other.MoveTo(at.elsewhere + Vector2(60, 40));
                                 },
                                 [](Finger& other, const FingerPlaces&) { other.Up(); }, false, true},
                    BesideTheAim{"over-the-mark-while-the-first-finger-rests-elsewhere",
                                 [](Finger& other, const FingerPlaces& at) { other.Down(at.elsewhere); },
                                 {},
                                 true,
                                 false},
                    BesideTheAim{"elsewhere-while-the-first-finger-rests-on-the-mark",
                                 [](Finger& other, const FingerPlaces& at) { other.Down(at.cancel); },
                                 {},
                                 false,
                                 true},
                    BesideTheAim{"over-the-mark-while-a-second-finger-rests-elsewhere",
                                 {},
                                 [](Finger& other, const FingerPlaces& at) { other.Down(at.elsewhere); },
                                 true,
                                 false}),
    [](const auto& test) {
        std::string name = test.param.name;
        std::erase(name, '-');
        return name;
    });

TEST_F(HudBattle, TheBossGaugeFollowsTheBossThroughItsBarsOfColour)
{
    const auto gauge = hud->node()->GetComponentInChildren<UIBossGauge>(true);
    const auto left = Cast<Label>(gauge->node()->FindDescendant("Left")->GetComponent<Label>());
    const auto front = gauge->node()->FindDescendant("Front")->GetComponent<Slider>();
    const auto& health = boss->character();
    const float maximum = health->fMaxHP;
    struct Case {
        float share;
        std::string bars;
        float fill;
    };
    for (const Case& at : {Case{1, "x3", 1}, Case{5.0f / 6, "x3", 0.5f}, Case{0.5f, "x2", 0.5f},
                           Case{1.0f / 6, "x1", 0.5f}, Case{0, "x1", 0}}) {
        SCOPED_TRACE(at.share);
        health->SetCurHP(maximum * at.share);
        EXPECT_EQ(left->text(), at.bars);
        EXPECT_NEAR(front->value(), at.fill, 1e-3f);
    }
}

/// Whatever the boss's maximum, the gauge shows the HP left to the bar and a slain boss's last bar empty: for 1,400,
/// 2,260 and 100,000 among others the last bar stood full at 0 HP, single precision having taken one bar too many.
TEST_F(HudBattle, TheBossGaugeShowsTheHPLeftAtTheEdgesOfItsBarsForAnyMaximum)
{
    const auto gauge = hud->node()->GetComponentInChildren<UIBossGauge>(true);
    const auto left = Cast<Label>(gauge->node()->FindDescendant("Left")->GetComponent<Label>());
    const auto front = gauge->node()->FindDescendant("Front")->GetComponent<Slider>();
    const auto& health = boss->character();
    constexpr int Bars = 3;
    // The bars that the gauge shows: those behind the front one, and the front one's fill.
    const auto barsShown = [&] { return float(std::stoi(left->text().substr(1)) - 1) + front->value(); };
    for (const float maximum : {300.0f, 1400.0f, 2085.0f, 2260.0f, 9999.0f, 100000.0f}) {
        SCOPED_TRACE(maximum);
        health->fMaxHP.Value(maximum);
        const float edge = maximum / Bars;
        for (const float hp : {maximum, 2 * edge + 1, 2 * edge, 2 * edge - 1, edge + 1, edge, edge - 1, 1.0f}) {
            SCOPED_TRACE(hp);
            health->SetCurHP(hp);
            EXPECT_NEAR(barsShown(), hp / edge, 1e-4f);
        }
        health->SetCurHP(maximum);
        EXPECT_EQ(left->text(), "x3");
        EXPECT_EQ(front->value(), 1);
        health->SetCurHP(0);
        EXPECT_EQ(left->text(), "x1");
        EXPECT_EQ(front->value(), 0);
    }
}

TEST_F(HudBattle, NewerCombatTextsPushTheEarlierOnesUp)
{
    const auto floating = bars->FloatingOf(boss);
    ASSERT_TRUE(floating);
    // Held under its gauge, the boss's bar hangs its stack below it; the others stand aside and leave it the room
    // there, where among their bars the oldest of three popping numbers would leave early.
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        actor->Pause(ActorController::EndlessPause);
        if (actor != boss)
            actor->node()->position(actor->position() + Vector3::right * 40);
    }
    HitTheBossThrice();
    arena.world.RunSeconds(UIFloatingSCT::STACK_DURATION + 0.05f);
    const auto heightOf = [&](const std::string& number) {
        for (const auto& text : TextsOver(floating)) {
            if (text->node()->FindDescendant("Value")->GetComponent<Label>()->text() == number)
                return text->node()->localPosition().y;
        }
        Fail("No combat text reads " + number);
    };
    EXPECT_FLOAT_EQ(heightOf("10"), 2 * UIFloatingSCT::STACK_OFFSET.y);
    EXPECT_FLOAT_EQ(heightOf("11"), UIFloatingSCT::STACK_OFFSET.y);
    EXPECT_FLOAT_EQ(heightOf("12"), 0);

    // Once they have popped, the numbers stand apart, and clear of the bar below them.
    arena.world.RunSeconds(0.3f);
    List<Rect> numbers;
    for (const auto& text : TextsOver(floating))
        numbers.Add(Canvas::ScreenRectOf(*text->node()->FindDescendant("Value")));
    const Rect bar = Canvas::ScreenRectOf(*floating->node()->FindDescendant("Bar"));
    for (int i = 0; i < numbers.Count(); ++i) {
        EXPECT_FALSE(numbers[i].Overlaps(bar)) << i;
        for (int j = i + 1; j < numbers.Count(); ++j)
            EXPECT_FALSE(numbers[i].Overlaps(numbers[j])) << i << " and " << j;
    }
}

/// A text with a description line, as an absorbed or a defended blow shows, stands clear of the newer texts below it on
/// a narrow phone and on a wide window: the description reached down over the number that came a step below it.
TEST_F(HudBattle, ACombatTextsDescriptionStandsClearOfTheNewerTextsBelowIt)
{
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    const auto monster = ActorManager::enemies()[1];
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy != monster)
            enemy->node()->position(enemy->position() + Vector3::right * 40);
    }
    struct Blow {
        float damage;
        const char* description;
    };
    struct Case {
        const char* blows;
        std::vector<Blow> sequence;
    };
    const Case cases[] = {
        {"an absorbed blow, then a plain one", {{0, "Absorbed 799"}, {146, ""}}},
        {"two absorbed blows, then a plain one", {{0, "Absorbed 799"}, {0, "Absorbed 168"}, {146, ""}}},
        {"a plain blow between two absorbed ones", {{0, "Absorbed 799"}, {1185, ""}, {0, "Absorbed 168"}}},
    };
    const auto apart = [&](int width, int height) {
        for (int i = 0; const Case& c : cases) {
            SCOPED_TRACE(c.blows);
            BringHeadTo(monster, Vector2(float(width) / 2, float(height) / 2));
            for (const Blow& blow : c.sequence) {
                monster->onDamage.Raise(nullptr, blow.damage, 0, false, false, blow.description);
                arena.world.Step();
            }
            // Once they have popped and made room.
            arena.world.RunSeconds(0.3f);
            const List<Rect> drawn = bars->FloatingOf(monster)->TextsDrawnOnScreen();
            ASSERT_EQ(drawn.Count(), int(c.sequence.size()) + std::ranges::count_if(c.sequence, [](const Blow& blow) {
                                         return *blow.description != 0;
                                     }));
            for (int a = 0; a < drawn.Count(); ++a) {
                for (int b = a + 1; b < drawn.Count(); ++b)
                    EXPECT_FALSE(drawn[a].Overlaps(drawn[b]))
                        << "texts " << a << " and " << b << " lie over each other";
            }
            if (width == 432)
                player.Screenshot(Format("hud/described-numbers-{0}", i));
            arena.world.RunSeconds(1);
            ++i;
        }
    };
    player.ScreenshotShapes("", {{432, 768}, {1280, 720}}, apart);
}

/// A lesson that holds the game still a frame after a blow, as the first battle's skill lesson does, left the numbers
/// pushed only part of the way up, half over each other, for as long as the lesson waited.
TEST_F(HudBattle, CombatTextsFinishMakingRoomWhileTheGameIsHeldStill)
{
    const auto floating = bars->FloatingOf(boss);
    ASSERT_TRUE(floating);
    HitTheBossThrice();
    EngineManager::TimeStop(true);
    arena.world.RunSeconds(UIFloatingSCT::STACK_DURATION + 0.05f);
    std::vector<float> heights;
    for (const auto& text : TextsOver(floating))
        heights.push_back(text->node()->localPosition().y);
    EngineManager::TimeStop(false);
    const float step = UIFloatingSCT::STACK_OFFSET.y;
    EXPECT_THAT(heights,
                testing::UnorderedElementsAre(testing::FloatEq(0), testing::FloatEq(step), testing::FloatEq(2 * step)));
}

/// A blow, a critical hit, a heal and a bar that empties lay out the floating bars and texts by themselves, where each
/// new text laid out the whole HUD, and they stand where the HUD's own pass puts them.
TEST_F(HudBattle, CombatTextsAndBarsAreLaidOutWithoutTheHud)
{
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    arena.world.RunSeconds(1);
    const Handle<Node> overlay = hud->node()->parent();
    const auto monster = ActorManager::enemies()[0];
    const Handle<Node> texts = bars->FloatingOf(monster)->node()->Find("Texts");
    const uint32_t version = overlay->layoutVersion();
    monster->onDamage.Raise(nullptr, 1234, 0, false, false, "");
    arena.world.Step();
    monster->onDamage.Raise(nullptr, 5678, 12, true, true, "");
    monster->onHeal.Raise(40);
    monster->character()->SetCurHP(monster->character()->fMaxHP / 3);
    arena.world.Step();
    EXPECT_EQ(overlay->layoutVersion(), version) << "the HUD was laid out";

    List<std::pair<std::string, Rect>> alone;
    for (const auto& label : texts->GetComponentsInChildren<Label>())
        alone.Add({label->text(), Canvas::ScreenRectOf(*label->node())});
    EXPECT_GE(alone.Count(), 9);
    overlay->InvalidateLayout();
    Canvas::UpdateAll();
    for (int i = 0; const auto& label : texts->GetComponentsInChildren<Label>()) {
        EXPECT_EQ(Canvas::ScreenRectOf(*label->node()), alone[i].second) << alone[i].first;
        ++i;
    }
}

/// Each kind of number, at its side's scale, is drawn shorter than the step by which a newer one pushes it up, so that
/// one fighter's numbers stand apart: critical hits, drawn larger than the step, touched each other.
TEST_F(HudBattle, EachKindOfNumberIsShorterThanTheStepBetweenNumbers)
{
    constexpr float LeastGap = 4;
    const auto text = UIFloatingSCT::CreateSCT(UIFloatingSCT::DAMAGE_SCT);
    ASSERT_TRUE(text);
    const Handle<Label> value = text->node()->FindDescendant("Value")->GetComponent<Label>();
    const bool bold = value->bold() || (value->font() && value->font()->bold());
    // From the top of the tallest digit to the foot of the lowest, outline and all.
    const auto inked = [&](float scale) {
        float top = -Math::Infinity, foot = Math::Infinity;
        for (const char digit : std::string_view("0123456789+")) {
            Typeface& face = Typeface::For(char32_t(digit), bold);
            const std::string one(1, digit);
            const GlyphBitmap bitmap = face.Rasterise(face.Shape(one, 0, 1).at(0).index,
                                                      float(value->fontSize()) * scale, value->outline() * scale, 0);
            top = std::max(top, float(bitmap.top));
            foot = std::min(foot, float(bitmap.top - bitmap.height));
        }
        return top - foot;
    };
    struct Case {
        const char* kind;
        float scale;
    };
    for (const Case& each :
         {Case{"a hero's damage", bars->m_sizePlayerDmgSCT}, Case{"a hero's critical hit", bars->m_sizePlayerCriDmgSCT},
          Case{"a hero's heal", bars->m_sizePlayerHealSCT}, Case{"a monster's damage", bars->m_sizeEnemyDmgSCT},
          Case{"a monster's critical hit", bars->m_sizeEnemyCriDmgSCT},
          Case{"a monster's heal", bars->m_sizeEnemyHealSCT}})
        EXPECT_LE(inked(each.scale) + LeastGap, UIFloatingSCT::STACK_OFFSET.y)
            << each.kind << " at " << each.scale << " is drawn " << inked(each.scale) << " tall";
    text->OnAnimationEnd();

    // Three critical hits on a monster and on a hero, the fight held, once they have popped, for the eye.
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    for (const float damage : {12345.0f, 12346.0f, 12347.0f}) {
        ActorManager::enemies()[0]->onDamage.Raise(nullptr, damage, 0, true, false, "");
        ActorManager::partyMembers()[0]->onDamage.Raise(nullptr, damage, 0, true, false, "");
        arena.world.Step();
    }
    arena.world.RunSeconds(0.5f);
    player.Screenshot("hud/critical-hits");
}

/// A deck without a special skill hides its button whole, and the column of the buttons that steer the party gives its
/// place back to the fight at each shape, where it kept the button's empty place above them and on a narrow phone held
/// the fight some fifty pixels higher than the cards needed.
TEST_F(HudBattle, WithoutASpecialSkillTheSteeringButtonsKeepNoEmptyPlaceAboveThem)
{
    const Handle<Node> controls = ByName("Controls").Shown().First();
    const Handle<Node> special = hud->node()->GetComponentInChildren<UISpecialSkillIcon>()->node();
    ASSERT_TRUE(controls && special);
    const float withTheButton = Canvas::ScreenRectOf(*controls).height;
    AdventureScene::onInitializedSpecialSkill.Raise(0);
    arena.world.Step(2);
    EXPECT_FALSE(special->activeInHierarchy()) << "the button of a skill that the deck lacks shows";
    const auto noEmptyPlace = [&](int width, int height) {
        std::optional<Rect> buttons;
        for (const auto& button : controls->GetComponentsInChildren<Control>()) {
            if (button->node()->activeInHierarchy())
                buttons = buttons ? buttons->Union(Canvas::ScreenRectOf(*button->node()))
                                  : Canvas::ScreenRectOf(*button->node());
        }
        ASSERT_TRUE(buttons);
        const Rect column = Canvas::ScreenRectOf(*controls);
        // The labels below the buttons, and a pixel of rounding.
        const float labels = 20 * float(height) / Canvas::RootOf(*controls)->node()->sizeDelta().y;
        EXPECT_LE(column.yMax(), buttons->yMax() + 1)
            << width << "x" << height << ": the column reaches above its buttons";
        EXPECT_LE(column.height, buttons->height + labels + 1) << width << "x" << height;
    };
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}}, noEmptyPlace);
    EXPECT_LT(Canvas::ScreenRectOf(*controls).height, withTheButton);
}

TEST_F(HudBattle, TheSpecialSkillStopsTimeUntilOneOfItsHeroesIsChosenToCastIt)
{
    const auto button = hud->node()->GetComponentInChildren<UISpecialSkillIcon>();
    ASSERT_TRUE(button && button->IsActive());
    const Handle<Node> ready = button->node()->Find("Icon/Ready");
    ASSERT_TRUE(arena.world.RunUntil([&] { return ready->activeSelf(); }, 60));

    player.Tap(button->node()->Find("Icon"));
    EXPECT_TRUE(UISpecialSkillIcon::IsSelectSkillKestrel());
    EXPECT_TRUE(EngineManager::isTimeStopped());
    player.Screenshot("hud/special");

    const auto special = SkillData::GetTableData(deck->specialSkillID(), 1);
    const auto& needed = special->m_lstSpecialSkillNeedKestrelID;
    const auto caster = ActorManager::partyMembers().Find(
        [&](const Handle<ActorController>& hero) { return needed.Contains(hero->character()->charID()); });
    player.Tap(CardOf(caster)->node()->Find("Face"));
    EXPECT_FALSE(UISpecialSkillIcon::IsSelectSkillKestrel());
    EXPECT_EQ(ActorManager::partyLeader(), caster);
    EXPECT_TRUE(SkillCastManager::Instance()->IsStartCast() || caster->isSpecialSkillCasting() ||
                caster->GetReservedSkill() == deck->specialSkillID());
}

TEST(HudControl, AFingerLeftOnTheGroundByTheLastBattleOrdersNothingInTheNext)
{
    Arena arena;
    const auto hero = arena.AddHero(Arena::Tavi, {0, 0, 0});
    arena.Start();
    {
        const auto first = Spawn<UIControlHUD>("010_Bundles/UI/Ingame/AdventureHUD");
        const auto camera = Node::Create("Camera")->AddComponent<Camera>();
        camera->node()->tag("MainCamera");
        camera->node()->position({0, 10, -10});
        camera->node()->LookAt(Vector3::zero);
        first->InitControlHUD(
            true, true, [] { return true; }, [] { return true; });
        Driver player(arena.world);
        // The finger goes down on the ground and the battle ends before it comes up.
        PointerInput down{PointerInput::Action::Down, {640, 300}};
        Input::Push(down);
        arena.world.Step();
        first->OnPonitDownBackgroud(PointerEvent{.position = down.position});
        ASSERT_TRUE(hero->isManualMoving());
        Destroy(first->node());
        Destroy(camera->node());
        arena.world.Step();
    }
    hero->StopManualMoving();
    const auto second = Spawn<UIControlHUD>("010_Bundles/UI/Ingame/AdventureHUD");
    arena.world.RunFrames(3);
    EXPECT_FALSE(hero->isManualMoving());
    Destroy(second->node());
}

/// A HUD whose layout has no robot's or hell boss's card takes the duel's fighters without them, where the robot's
/// coming stopped on the card that was not there.
TEST(HudControl, AHudWithoutTheDuelsCardsTakesTheDuelsFighters)
{
    Arena arena;
    const auto robot = arena.AddHero(Arena::Tavi, {0, 0, 0});
    arena.Start();
    const auto hud = Spawn<UIAdventureHUD>("010_Bundles/UI/Ingame/AdventureHUD");
    const Handle<Node> duel = hud->node()->FindDescendant("Hell");
    ASSERT_TRUE(duel && duel->Find("Robot") && duel->Find("Boss"));
    Destroy(duel->Find("Robot"));
    Destroy(duel->Find("Boss"));
    arena.world.Step();
    EXPECT_NO_THROW(hud->InitHellTitanframe(robot));
    EXPECT_NO_THROW(hud->InitHellBoss(robot));
    Destroy(hud->node());
}

/// As far as a number's pop and glide take it in a frame, besides the rise, in screen pixels.
constexpr float NumbersDriftPixels = 8;

/// Whether a combat text that `moved` from one frame to the next, over a stack whose step is `step` pixels, leapt: down
/// or across by more than its drift, or up by more than a step of the stack and its drift.
bool Leapt(Vector2 moved, float step)
{
    return Math::Abs(moved.x) > NumbersDriftPixels || moved.y < -NumbersDriftPixels ||
           moved.y > step + NumbersDriftPixels;
}

/// Whether a combat text that `moved` from one frame to the next, over a stack whose step is `step` pixels, leapt far:
/// by more than three steps of the stack, across the fight or to the other side of its bar.
bool LeaptFar(Vector2 moved, float step)
{
    constexpr float FarSteps = 3;
    return moved.magnitude() > FarSteps * step;
}

/// Where the middle of each shown number over `floating` stands on the screen, which its pop keeps.
std::map<const UIFloatingSCT*, Vector2> NumbersMiddles(const Handle<UIActorFloating>& floating)
{
    std::map<const UIFloatingSCT*, Vector2> middles;
    for (const auto& text : floating->node()->Find("Texts")->GetComponentsInChildren<UIFloatingSCT>()) {
        const Handle<Node> value = text->node()->FindDescendant("Value");
        if (!value->GetComponent<Label>()->text().empty())
            middles[text.get()] = Canvas::ScreenRectOf(*value).center();
    }
    return middles;
}

/// A boss alone under its gauge, hit every few frames, at heights where the room above its bar holds a number while it
/// is small but not once it has popped and risen: each of its numbers moves from frame to frame only as its clip and
/// the newer numbers raise it, never down or across by more than a few pixels, nor up by more than a step of the stack.
/// Each newer number stood above the bar while small and sent the older away, then leapt below the bar as it grew, and
/// back above with the next, by 150 pixels and more.
TEST_F(HudBattle, ABossesNumbersUnderItsGaugeMoveOnlyAsTheirStackRaisesThem)
{
    HoldTheMonstersAlive();
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        actor->Pause(ActorController::EndlessPause);
        if (actor != boss)
            actor->node()->position(actor->position() + Vector3::right * 40);
    }
    const Handle<UIActorFloating> floating = bars->FloatingOf(boss);
    const Vector3 start = camera->node()->position();
    const auto steady = [&](int width, int height, std::initializer_list<float> belowTheGauge) {
        for (const float below : belowTheGauge) {
            SCOPED_TRACE(Format("the head {0} pixels below the gauge", below));
            const Rect gauge = Canvas::ScreenRectOf(*ByField("UIBossGauge", "m_objHP").Shown().First());
            BringHeadTo(boss, Vector2(float(width) / 2, gauge.yMin() - below));
            std::map<const UIFloatingSCT*, Vector2> was;
            int followed = 0;
            for (int frame = 0; frame < 150; ++frame) {
                if (frame % 7 == 0)
                    boss->onDamage.Raise(nullptr, float(300 + frame), 0, frame % 3 == 0, false, "");
                arena.world.Step();
                std::map<const UIFloatingSCT*, Vector2> now = NumbersMiddles(floating);
                for (const auto& [text, at] : now) {
                    const auto before = was.find(text);
                    if (before == was.end())
                        continue;
                    ++followed;
                    const float step = UIFloatingSCT::STACK_OFFSET.y * text->node()->parent()->worldScale().y;
                    EXPECT_FALSE(Leapt(at - before->second, step))
                        << text->node()->FindDescendant("Value")->GetComponent<Label>()->text() << " went from "
                        << before->second.ToString() << " to " << at.ToString() << " at frame " << frame << " at "
                        << width << "x" << height;
                }
                was = std::move(now);
            }
            EXPECT_GT(followed, 100) << "the numbers are not followed";
            if (below == *belowTheGauge.begin())
                player.Screenshot(Format("hud/boss-numbers-{0}x{1}", width, height));
            arena.world.RunSeconds(1.5f);
        }
        camera->node()->position(start);
    };
    player.ScreenshotShapes("", {{1280, 720}}, [&](int width, int height) { steady(width, height, {60, 80, 100}); });
    player.ScreenshotShapes("", {{432, 768}}, [&](int width, int height) { steady(width, height, {100, 120}); });
}

/// A boss in a free fight, its monsters and the heroes walking and striking about it and its numbers coming a few
/// frames apart: its stack hung under its gauge holds its newest numbers, the oldest leaving as they rise to the bar,
/// and stays within half the window below its bar, also where its own skill's name hangs far below it, where it grew
/// down with every number as the newer pushed the older up and ran 400 pixels down over the fight and past its parts'
/// bars. Its numbers leap from one frame to the next, and leap far across the fight, in no more of the frames that
/// follow them than counted below: at 1280x720 they leapt in 56 of 210, sideways by a digit whenever a neighbour's
/// number came near, and over the bars or across past the numbers that the crowd's walk and their stack's rise brought
/// against them.
TEST_F(HudBattle, ABossesNumbersInAFreeFightStayNearItsBar)
{
    struct ShapeLeaps {
        int width;
        int height;
        int leapsAtMost;
        int farLeapsAtMost;
        /// How many times at least, over the fight, a number stands faint where it holds its place.
        int faintAtLeast;
    };
    // The leaps counted in this fight as the numbers glide off their neighbours' and hang near the bar, and hold for a
    // few frames where they stood on the screen over what passes onto them, also while their stack leaps, and the
    // stack rises clear of the neighbours' numbers but not of their bars, its first number measured at its settled
    // size: 7 of 198 followed frames at 1280x720, none of them far, where they leapt in 8 of 198, 1 far, as the first
    // number grew into a neighbour's bar, in 9 of 196, 2 far, as a neighbour's bar raised the stack into the room under
    // the gauge, in 17 of 196, 6 far, as they held where the stack leapt to, in 39 of 197, 17 far, before they held at
    // all, and in 56 of 210 before they glided; none at 432x768, as before, where the stack hangs near its bar rather
    // than past the crowd's names. At 1280x720 a number is drawn faint, holding or coming back from a hold, 46 times
    // over the fight, none at 432x768.
    constexpr ShapeLeaps FreeFightLeapsAtMost[] = {{1280, 720, 7, 0, 40}, {432, 768, 0, 0, 0}};
    constexpr int Frames = 240;
    // A number holds its place faint over a bar or a number that comes onto it for no more frames than this.
    constexpr int FaintFramesAtMost = 3;
    // It fades there and back a frame's step at a time, never at once.
    constexpr float EaseStepAtMost =
        (1 - UIFloatingSCT::CoveringAlpha) / std::min(UIFloatingSCT::DimmingFrames, UIFloatingSCT::BrighteningFrames) +
        1e-4f;
    KeepTheMonstersAlive();
    const Handle<UIActorFloating> floating = bars->FloatingOf(boss);
    const auto fight = [&](const ShapeLeaps& shape) {
        const auto [width, height, leapsAtMost, farLeapsAtMost, faintAtLeast] = shape;
        int shown = 0, followed = 0, leaps = 0, farLeaps = 0, faint = 0;
        std::map<const UIFloatingSCT*, Vector2> was;
        // How strongly each number was drawn when last seen, by the count of its showing.
        std::map<const UIFloatingSCT*, std::pair<uint64_t, float>> alphaWas;
        // For how many frames in a row each number has been drawn faint.
        std::map<const UIFloatingSCT*, int> faintFor;
        for (int frame = 0; frame < Frames; ++frame) {
            if (frame % 3 == 0 || frame % 7 == 0)
                boss->onDamage.Raise(nullptr, float(300 + frame), 0, frame % 5 == 0, false, "");
            arena.world.Step();
            std::map<const UIFloatingSCT*, Vector2> now;
            if (!floating->TextsDrawnOnScreen().IsEmpty())
                now = NumbersMiddles(floating);
            for (const auto& [text, at] : now) {
                if (const auto before = was.find(text); before != was.end()) {
                    ++followed;
                    const float step = UIFloatingSCT::STACK_OFFSET.y * text->node()->parent()->worldScale().y;
                    leaps += Leapt(at - before->second, step);
                    farLeaps += LeaptFar(at - before->second, step);
                }
                const Handle<GroupOpacity> fade = text->node()->GetComponent<GroupOpacity>();
                const float alpha = fade ? fade->alpha() : 1;
                if (const auto before = alphaWas.find(text);
                    before != alphaWas.end() && before->second.first == text->shownOrder())
                    EXPECT_LE(std::abs(alpha - before->second.second), EaseStepAtMost)
                        << "a number blinks from " << before->second.second << " to " << alpha << " at frame " << frame;
                alphaWas[text] = {text->shownOrder(), alpha};
                faint += alpha < 1;
                const int inARow = alpha < 1 ? faintFor[text] + 1 : 0;
                faintFor[text] = inARow;
                EXPECT_LE(inARow, FaintFramesAtMost + UIFloatingSCT::BrighteningFrames)
                    << "a number stays faint at frame " << frame;
                EXPECT_LE(text->coveredFrames(), FaintFramesAtMost) << "a number holds its place at frame " << frame;
            }
            was = std::move(now);
            const std::optional<Rect> bar = floating->ShownBarOnScreen();
            ASSERT_TRUE(bar) << "the boss's bar is not seen at frame " << frame;
            for (const DrawnLabel& label : DrawnTextsOf(floating)) {
                ++shown;
                EXPECT_GE(label.at.yMin(), bar->yMin() - float(height) / 2)
                    << "\"" << label.reads << "\" stands " << bar->yMin() - label.at.yMin()
                    << " pixels below the boss's bar at frame " << frame << " at " << width << "x" << height;
            }
            if (frame == Frames / 2)
                player.Screenshot(Format("hud/boss-free-fight-{0}x{1}", width, height));
        }
        EXPECT_GT(shown, Frames) << "the boss's numbers are not shown";
        EXPECT_GT(followed, Frames / 2) << "the boss's numbers are not followed";
        EXPECT_GE(faint, faintAtLeast) << "no number held its place faint over what came onto it at " << width << "x"
                                       << height;
        EXPECT_LE(leaps, leapsAtMost) << "the boss's numbers leapt in " << leaps << " of " << followed << " frames at "
                                      << width << "x" << height;
        EXPECT_LE(farLeaps, farLeapsAtMost) << "the boss's numbers leapt far in " << farLeaps << " of " << followed
                                            << " frames at " << width << "x" << height;
    };
    for (const ShapeLeaps& shape : FreeFightLeapsAtMost)
        player.ScreenshotShapes("", {{shape.width, shape.height}}, [&](int, int) { fight(shape); });
}

/// A combat text set off its stack stands, before it is placed anew, where it stood moved as its stack moved it, while
/// its stack glides, rises or is raised a step; where its stack leaps farther, across its bar or past a neighbour's, it
/// stands where it stood on the screen, where it leapt with its stack.
TEST(FloatingTexts, ANumberFollowsItsStackByNoMoreThanAStep)
{
    constexpr float Step = 32;
    constexpr Vector2 Stood{600, 500}, StackedWas{600, 480};
    struct Case {
        const char* stack;
        Vector2 stackedNow;
        Vector2 stands;
    };
    const Case cases[] = {
        {"still", {600, 480}, {600, 500}},
        {"glides up", {600, 483}, {600, 503}},
        {"raised a step by a newer number", {600, 512}, {600, 532}},
        {"glides down and across", {596, 476}, {596, 496}},
        {"leaps down past a neighbour's bar", {600, 290}, {600, 500}},
        {"flips above its bar", {600, 750}, {600, 500}},
        {"leaps sideways", {640, 480}, {600, 500}},
        {"leaps a step and a hair", {600, 512.5f}, {600, 500}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stack);
        EXPECT_EQ(UIFloatingCanvas::StoodLastFrame(Stood, StackedWas, each.stackedNow, Step), each.stands);
    }
}

/// Whether one of the numbers over `floating` that stood above its bar last frame, or below it, as `wasAbove` holds,
/// now stands on the other side of it; `wasAbove` then holds where each stands now.
bool FlipsOverItsBar(const Handle<UIActorFloating>& floating, std::map<const UIFloatingSCT*, bool>& wasAbove)
{
    std::map<const UIFloatingSCT*, bool> above;
    bool flipped = false;
    if (const std::optional<Rect> bar = floating->ShownBarOnScreen()) {
        for (const auto& [text, middle] : NumbersMiddles(floating)) {
            above[text] = middle.y > bar->center().y;
            if (const auto was = wasAbove.find(text); was != wasAbove.end() && was->second != above[text])
                flipped = true;
        }
    }
    wasAbove = std::move(above);
    return flipped;
}

/// Monsters crowding a boss under its gauge, who all cast and dodge at once, fill the room below its bar with their
/// names and Misses: the boss's numbers stand within their reach below its bar, over the words, which are drawn over
/// them, at every frame, where they went on down past every word to 250 pixels below the bar at 1280x720. They stay on
/// their side of the bar from frame to frame, where each new number stood above the bar while small and the stack
/// flipped there and back, in 12 of 30 frames at 1280x720 and 5 at 432x768.
TEST_F(HudBattle, ABossesNumbersStayWithinTheirReachUnderACrowdsWords)
{
    // How far below its bar a boss's hung stack reaches, in steps of the stack.
    constexpr float ReachSteps = 7;
    constexpr int Frames = 30;
    HoldTheMonstersAlive();
    const Handle<UIActorFloating> floating = bars->FloatingOf(boss);
    const auto crowded = [&](int width, int height) {
        const Rect gauge = Canvas::ScreenRectOf(*ByField("UIBossGauge", "m_objHP").Shown().First());
        BringHeadTo(boss, Vector2(float(width) / 2, gauge.yMin() - 60));
        List<Handle<ActorController>> crowd = ActorManager::enemies();
        crowd.Remove(boss);
        for (const auto& monster : crowd) {
            monster->node()->position(boss->position());
            bars->FloatingOf(monster)->usedBubble()->ShowBubble("Smash", 0, 30);
            monster->onDodge.Raise();
        }
        int shown = 0, flips = 0;
        std::map<const UIFloatingSCT*, bool> wasAbove;
        for (int frame = 0; frame < Frames; ++frame) {
            if (frame % 4 == 0)
                boss->onDamage.Raise(nullptr, float(300 + frame), 0, false, false, "");
            arena.world.Step();
            flips += FlipsOverItsBar(floating, wasAbove);
            const float step = UIFloatingSCT::STACK_OFFSET.y * floating->node()->Find("Texts")->worldScale().y;
            const float reach = Canvas::ScreenRectOf(*floating->node()).yMin() - ReachSteps * step;
            for (const DrawnLabel& label : DrawnTextsOf(floating)) {
                ++shown;
                EXPECT_GE(label.at.yMin(), reach - 0.5f)
                    << "\"" << label.reads << "\" stands " << reach - label.at.yMin()
                    << " pixels past its reach at frame " << frame << " at " << width << "x" << height;
            }
            if (frame == Frames / 2)
                player.Screenshot(Format("hud/boss-under-words-{0}x{1}", width, height));
        }
        EXPECT_GE(shown, Frames) << "the boss's numbers are not shown";
        EXPECT_EQ(flips, 0) << "the boss's numbers flipped across its bar in " << flips << " frames at " << width << "x"
                            << height;
        for (const auto& monster : crowd)
            bars->FloatingOf(monster)->usedBubble()->InitBubble();
        arena.world.RunSeconds(1.5f);
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}}, crowded);
}

/// In a free fight the monsters in front of the boss cast their skills, and their names stand clear of the boss's bar
/// and its parts', as of a Miss, and of their casters' own bars, at every shape: the names of the boss's warden fight
/// piled over its bar under the gauge, and its health could not be read while they showed; a name sent below a
/// neighbour's lay over its own monster's bar.
TEST_F(HudBattle, SkillsNamesStandClearOfABossesBarAndOfTheirOwn)
{
    constexpr int Frames = 240;
    KeepTheMonstersAlive();
    const auto fight = [&](int width, int height) {
        int named = 0, covering = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            arena.world.Step();
            List<Rect> bossBars;
            for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
                const auto floating = bars->FloatingOf(*actor);
                if (floating && floating->showsBossGauge())
                    if (const auto bar = floating->ShownBarOnScreen())
                        bossBars.Add(*bar);
            }
            for (const auto& [owner, word] : bars->wordsOnScreen()) {
                ++named;
                List<Rect> covered = bossBars;
                if (const auto own = owner->ShownBarOnScreen())
                    covered.Add(*own);
                for (const Rect& bar : covered) {
                    if (word.Overlaps(bar) && covering++ < 3)
                        ADD_FAILURE() << "a word at " << word.min().ToString() << " lies over a bar at "
                                      << bar.min().ToString() << " at frame " << frame << " at " << width << "x"
                                      << height;
                }
            }
            if (frame == Frames / 2)
                player.Screenshot(Format("hud/boss-names-{0}x{1}", width, height));
        }
        EXPECT_GT(named, 0) << "no monster cast a skill";
        EXPECT_EQ(covering, 0) << "words lay over a boss's bar or their own";
    };
    player.ScreenshotShapes("", {{1280, 720}, {432, 768}, {2560, 1080}}, fight);
}

/// A fighter's only number shown stands clear of a neighbour's bar that its fighter has brought onto where the number
/// appears, or beside it, as its numbers do when more than one shows: a boss's was drawn over that bar for as long as
/// it showed, and any other's, which stood at its stack's place, over a bar beside it at the window's edge for a few of
/// the frames that it showed.
TEST_F(HudBattle, ALoneNumberStandsClearOfANeighboursBar)
{
    // The other monsters stand this far aside, out of the view's middle.
    constexpr float AsideUnits = 40;
    // The steps over which the neighbour's bar is steered onto or beside where the fighter's number appeared.
    constexpr int SteeringSteps = 60;
    // The frames over which the number is watched once it is struck: two thirds of a second.
    constexpr int ShownFrames = 40;
    HoldTheMonstersAlive();
    const List<Handle<ActorController>> wave =
        ActorManager::enemies().FindAll([&](const Handle<ActorController>& enemy) { return enemy != boss; });
    ASSERT_GE(wave.Count(), 3);
    struct Case {
        const char* struck;
        Handle<ActorController> fighter;
        Handle<ActorController> neighbour;
        // Where the fighter's head is brought to, at 1280x720: its numbers appear a little above it.
        Vector2 headAt;
        // Where the middle of the neighbour's bar is steered to, from the middle of the fighter's first number.
        Vector2 barFromNumber;
    };
    const Case cases[] = {
        {"a boss in the view's middle, the bar on its number", boss, wave[0], {640, 420}, {0, 0}},
        {"a monster at the window's right edge, the bar beside its number", wave[1], wave[2], {1250, 420}, {-80, 0}},
    };
    for (const auto& actor : ActorManager::actorsCopyEnumerator())
        actor->Pause(ActorController::EndlessPause);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.struck);
        std::map<const ActorController*, Vector3> homes;
        for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
            homes[actor.get()] = actor->position();
            if (actor != c.fighter && actor != c.neighbour)
                actor->node()->position(actor->position() + Vector3::right * AsideUnits);
        }
        const Handle<UIActorFloating> floating = bars->FloatingOf(c.fighter);
        LookFrom(false, {});
        BringHeadTo(c.fighter, c.headAt);
        arena.world.Step(2);
        c.fighter->onDamage.Raise(nullptr, 345.0f, 0, false, false, "");
        arena.world.Step(20);
        const auto numbers = NumbersMiddles(floating);
        ASSERT_EQ(numbers.size(), 1u);
        const Vector2 spot = numbers.begin()->second + c.barFromNumber;
        const Handle<Node> bar = bars->FloatingOf(c.neighbour)->node();
        const Handle<Node> eye = camera->node();
        // Each step moves the neighbour a unit across to see how many pixels a unit is there, then by the pixels left.
        for (int step = 0; step < SteeringSteps; ++step) {
            const Vector2 at = Canvas::ScreenRectOf(*bar).center();
            const Vector3 p = c.neighbour->position();
            c.neighbour->node()->position(p + eye->right());
            arena.world.Step();
            const float perUnit = Math::Max(1.0f, Canvas::ScreenRectOf(*bar).center().x - at.x);
            c.neighbour->node()->position(p + (eye->right() * (spot.x - at.x) + eye->up() * (spot.y - at.y)) / perUnit);
            arena.world.Step();
        }
        const Rect barRect = Canvas::ScreenRectOf(*bar);
        ASSERT_TRUE(barRect.Contains(spot))
            << "the neighbour's bar is not where it was steered: " << barRect.x << "," << barRect.y << " "
            << barRect.width << "x" << barRect.height << " " << spot.ToString();
        arena.world.RunSeconds(3);
        ASSERT_TRUE(NumbersMiddles(floating).empty()) << "the first number has not left";
        c.fighter->onDamage.Raise(nullptr, 346.0f, 0, false, false, "");
        // Its letters as drawn against the neighbour's bar as drawn: the bar's node and the label's reach past both.
        const Handle<UIActorFloating> theirs = bars->FloatingOf(c.neighbour);
        int over = 0;
        for (int frame = 0; frame < ShownFrames; ++frame) {
            arena.world.Step();
            const std::optional<Rect> shownBar = theirs->ShownBarOnScreen();
            ASSERT_TRUE(shownBar) << "the neighbour's bar is not seen at frame " << frame;
            over += int(std::ranges::count_if(floating->TextsDrawnOnScreen(),
                                              [&](const Rect& letters) { return letters.Overlaps(*shownBar); }));
        }
        player.Screenshot(Format("hud/lone-number-clear-of-a-bar-{0}", c.fighter == boss ? "boss" : "at-the-edge"));
        EXPECT_EQ(over, 0) << "frames with the lone number over the neighbour's bar";
        arena.world.RunSeconds(3);
        for (const auto& actor : ActorManager::actorsCopyEnumerator())
            actor->node()->position(homes[actor.get()]);
    }
}

} // namespace
} // namespace orvex
