#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/ProjectileObject.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/Drawers.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/StageContext.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/cutscenes/TitanframeTransformationHandler.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "battle/stage/scenario/UIDialogScreen.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/TutorialTriggers.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "battle/stage/tutorial/UITutorialHint.h"
#include "foundation/GameConstants.h"
#include "hud/HudContext.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/results/UIPanelResult.h"
#include "lobby/hub/UILobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "platform/device/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerInputModule.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "support/CameraRig.h"
#include "support/GameContent.h"
#include "support/Journey.h"
#include "support/PlayerState.h"
#include "support/ScreenFaults.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIFocusWindow.h"
#include "ui/WindowNames.h"

#include <csignal>
#include <set>

namespace orvex {
namespace {

constexpr float TutorialSeconds = 300;
/// The heroes that the first battle lends, by their cards.
constexpr int64_t Tavi = 1;
constexpr int64_t Pip = 3;
/// The daily quest of the first visit.
constexpr int RollCall = 720010001;
/// A hero's head above its feet, in metres.
constexpr float HeadHeight = 1.2f;
/// Where an aimed skill lands, from its hero: on the ground to the left of the party and a step ahead.
constexpr Vector3 AsideOfTheParty{-2.5f, 0, 1};
/// Farther ahead of the party, where the ground beside it lies under the HUD.
constexpr Vector3 AheadOfTheParty{0, 0, 3};
/// Where a finger that drags an aim on the ground starts, from where it lets go: below it, off the heroes.
constexpr Vector2 DragFromBelow{0, 40};
/// The nickname that the newcomer chooses.
constexpr auto Newcomer = "Wren of the Vale, Keeper of the Lanterns";

/// Plays the scripted first battle by taps: reads its lines away, walks the party and aims the lent heroes' skills.
class Tutor {
public:
    explicit Tutor(Driver& player, std::string pictures = "tutorial/") : player(player), pictures(std::move(pictures))
    {}

    /// The line that the overlay shows, in its box or as a narration.
    std::string DialogText() const
    {
        const auto dialog = UITutorialCanvas::currentDialogData();
        return dialog && player.Sees(ByMethod("OnTapNext")) ? dialog->m_szText : "";
    }

    /// Whether a speech box or the narration's prompt that is up lies over a hero's card, which the lines point at.
    bool BoxCoversTheCards() const
    {
        for (const char* side : {"Boxleft", "Boxright", "TapToContinue"}) {
            for (const auto& box : ByName(side).Shown()) {
                for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
                    if (card->node()->activeInHierarchy() &&
                        Canvas::ScreenRectOf(*box).Overlaps(Canvas::ScreenRectOf(*card->node())))
                        return true;
                }
            }
        }
        return false;
    }

    /// The heroes whose feet or head a speech box that is up lies over, by their characters' ids.
    static std::string HeroesUnderTheBox()
    {
        std::string under;
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown()) {
                const Rect area = Canvas::ScreenRectOf(*box);
                for (const auto& hero : ActorManager::partyMembers()) {
                    const Vector3 feet = hero->position();
                    if (area.Contains(OnScreen(feet)) || area.Contains(OnScreen(feet + Vector3{0, HeadHeight, 0})))
                        under += Format(" {0}", hero->character()->charID());
                }
            }
        }
        return under;
    }

    /// What a speech box that is up lies over, or comes nearer to than the gap that it leaves where it moves aside: the
    /// damage meter and its record, the guide that leads the party on, the words of the hint that shows with the line,
    /// the buttons that steer the party and the cards.
    static std::string WhatTheBoxCrowds()
    {
        std::string crowded;
        const auto tutorial = UITutorialCanvas::CurrentCanvas();
        const auto hint = tutorial ? tutorial->activeScreen() : nullptr;
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown()) {
                const Rect area = Canvas::ScreenRectOf(*box);
                // Less a pixel, which rounding may take.
                const float gap = UIDialogScreen::ClearGap * area.width / box->size().x - 1;
                const Rect around = Rect::MinMax(area.min() - Vector2(gap, gap), area.max() + Vector2(gap, gap));
                const auto look = [&](const std::string& what, const Rect& part) {
                    if (around.Overlaps(part))
                        crowded += " " + what;
                };
                for (const char* part : {"Meter", "Record", "MoveOn", "Strip"}) {
                    for (const auto& shown : ByName(part).Shown())
                        look(part, Canvas::ScreenRectOf(*shown));
                }
                for (const auto& words : hint ? hint->GetComponentsInChildren<Label>() : List<Handle<Label>>()) {
                    const Rect ink = words->InkArea();
                    if (words->node()->activeInHierarchy())
                        look(words->text(), Rect::MinMax(Canvas::LocalToScreen(*words->node(), ink.min()),
                                                         Canvas::LocalToScreen(*words->node(), ink.max())));
                }
                for (const auto& button : ByName("Controls").Shown().First()->GetComponentsInChildren<Control>()) {
                    if (button->isUsable())
                        look(button->node()->name(), Canvas::ScreenRectOf(*button->node()));
                }
            }
        }
        return crowded;
    }

    /// What a speech box that is up lies over: the damage meter and its record, the words of the hint that shows with
    /// the line, and each fighter's feet, head, bar, numbers and words, by its character's id.
    static std::string WhatTheBoxLiesOver()
    {
        std::string under;
        const auto tutorial = UITutorialCanvas::CurrentCanvas();
        const auto hint = tutorial ? tutorial->activeScreen() : nullptr;
        const auto bars = UIFloatingCanvas::currentCanvas();
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown()) {
                const Rect area = Canvas::ScreenRectOf(*box);
                for (const char* part : {"Meter", "Record"}) {
                    for (const auto& shown : ByName(part).Shown()) {
                        if (area.Overlaps(Canvas::ScreenRectOf(*shown)))
                            under += Format(" {0}", part);
                    }
                }
                for (const auto& words : hint ? hint->GetComponentsInChildren<Label>() : List<Handle<Label>>()) {
                    const Rect ink = words->InkArea();
                    if (words->node()->activeInHierarchy() &&
                        area.Overlaps(Rect::MinMax(Canvas::LocalToScreen(*words->node(), ink.min()),
                                                   Canvas::LocalToScreen(*words->node(), ink.max()))))
                        under += " " + words->text();
                }
                for (const auto& actor : ActorManager::actors()) {
                    if (!actor || actor->IsDead())
                        continue;
                    List<Rect> parts{Rect(OnScreen(actor->position()), Vector2::zero),
                                     Rect(OnScreen(actor->position() + Vector3{0, HeadHeight, 0}), Vector2::zero)};
                    const auto floating = bars ? bars->FloatingOf(actor) : nullptr;
                    if (floating) {
                        if (const auto bar = floating->ShownBarOnScreen())
                            parts.Add(*bar);
                        parts.AddRange(floating->TextsDrawnOnScreen());
                        for (const auto& [owner, words] : bars->wordsOnScreen()) {
                            if (owner == floating)
                                parts.Add(words);
                        }
                    }
                    if (parts.Exists(
                            [&](const Rect& part) { return area.Overlaps(part) || area.Contains(part.min()); }))
                        under += Format(" {0}", actor->character()->charID());
                }
            }
        }
        return under;
    }

    /// What the hint that shows with the line draws on the screen: the lines of its words, and its signs.
    static List<Rect> HintDrawn()
    {
        List<Rect> drawn;
        const auto tutorial = UITutorialCanvas::CurrentCanvas();
        const auto hint = tutorial ? tutorial->activeScreen() : nullptr;
        if (hint)
            drawn = UITutorialHint::DrawnOnScreen(*hint);
        return drawn;
    }

    /// The speech boxes that are up, on the screen.
    static List<Rect> BoxesShown()
    {
        List<Rect> boxes;
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown())
                boxes.Add(Canvas::ScreenRectOf(*box));
        }
        return boxes;
    }

    /// The living fighters whose feet, middle, head or bar one of `areas` lies over, by their characters' ids.
    static std::string FightersUnder(const List<Rect>& areas)
    {
        std::string under;
        const auto bars = UIFloatingCanvas::currentCanvas();
        for (const auto& actor : ActorManager::actors()) {
            if (!actor || actor->IsDead())
                continue;
            List<Rect> parts;
            for (const float up : {0.0f, HeadHeight / 2, HeadHeight})
                parts.Add(Rect(OnScreen(actor->position() + Vector3{0, up, 0}), Vector2::zero));
            const auto floating = bars ? bars->FloatingOf(actor) : nullptr;
            if (const auto bar = floating ? floating->ShownBarOnScreen() : std::nullopt)
                parts.Add(*bar);
            if (areas.Exists([&](const Rect& area) {
                    return parts.Exists(
                        [&](const Rect& part) { return area.Overlaps(part) || area.Contains(part.min()); });
                }))
                under += Format(" {0}", actor->character()->charID());
        }
        return under;
    }

    /// Fails where the line that has come speaks of a used skill's dial while every button is drawn ready.
    static void ExpectItsDialIfItSpeaksOfOne(const std::string& text)
    {
        if (text == "STRING_TUTO_AIMED")
            EXPECT_TRUE(ADialShows()) << "the line on the dial came while every button was drawn ready";
    }

    /// Whether a skill's button on a hero's card shows the seconds that it takes to recharge.
    static bool ADialShows()
    {
        for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
            for (const char* button : {"Skill1", "Skill2"}) {
                const auto skill = card->node()->FindDescendant(button);
                const auto seconds = skill ? skill->FindDescendant("Seconds") : nullptr;
                const auto label = seconds ? seconds->GetComponent<Label>() : nullptr;
                if (card->node()->activeInHierarchy() && label && label->activeInHierarchy() &&
                    !Text::Trim(label->text()).empty())
                    return true;
            }
        }
        return false;
    }

    /// Taps where a player reads on: on the speech box that is up, else anywhere.
    void ReadOn()
    {
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown())
                return player.TapAt(Canvas::ScreenRectOf(*box).center());
        }
        player.Tap(ByMethod("OnTapNext"));
    }

    /// Taps the line away, as a player would tap anywhere on the screen. A narration still typing takes a tap more.
    void Advance(const std::string& text, const std::string& picture)
    {
        player.Wait(0.5f);
        player.Screenshot(pictures + picture);
        EXPECT_FALSE(BoxCoversTheCards()) << "the line of " << picture << " hides the hero cards";
        EXPECT_EQ(HeroesUnderTheBox(), "") << "the line of " << picture << " hides heroes";
        EXPECT_FALSE(StageContext::IsBossAppearing()) << "the line of " << picture << " hides a boss's entrance";
        for (int tap = 0; tap < 3 && DialogText() == text; ++tap) {
            ReadOn();
            player.Step(2);
        }
        EXPECT_NE(DialogText(), text) << "the line stays up";
    }

    /// Waits until the script shows this line, then taps it away.
    void Read(const std::string& text, const std::string& picture)
    {
        // As it comes: a line left unread sees its dials turn.
        const bool cameBefore = DialogText() == text;
        player.WaitUntil(
            text, [&] { return DialogText() == text; }, TutorialSeconds);
        if (!cameBefore)
            ExpectItsDialIfItSpeaksOfOne(text);
        Advance(text, picture);
    }

    static Vector2 OnScreen(Vector3 point)
    {
        const Vector3 screen = HudContext::BattleCamera()->WorldToScreenPoint(point);
        return {screen.x, screen.y};
    }

    /// How a skill is aimed: pressed on its card and dragged out to where it strikes, as the lesson says, or tapped
    /// and then dragged on the ground.
    enum class EGesture { PRESS_AND_DRAG, TAP_THEN_DRAG };

    /// Where an aimed skill lands beside `hero`: on the ground to its left and a step ahead, or where the HUD covers
    /// that, as it may where the view is close, on the ground to its right, or farther ahead; the finger that drags
    /// there from below stays on the ground too.
    static Vector3 GroundBeside(const ActorController& hero)
    {
        const auto onGround = [](Vector2 spot) {
            const auto hit = PointerInputModule::HitTest(spot);
            return hit && hit->node()->name() == "Ground";
        };
        for (const Vector3 aside : {AsideOfTheParty, Vector3::Scale(AsideOfTheParty, {-1, 1, 1}),
                                    AsideOfTheParty + AheadOfTheParty, AheadOfTheParty}) {
            const Vector2 spot = OnScreen(hero.position() + aside);
            if (onGround(spot) && onGround(spot + DragFromBelow))
                return hero.position() + aside;
        }
        return hero.position() + AsideOfTheParty;
    }

    /// Aims the hero's skill onto the ground beside the hero, clear of the party, of the cards and of the cancel mark,
    /// and lets go.
    void AimSkill(int64_t heroCard, EGesture gesture = EGesture::PRESS_AND_DRAG)
    {
        const auto hero = ActorManager::GetPartyMember(heroCard);
        ASSERT_TRUE(hero);
        const auto casts = [&] { return hero->isActiveSkillCasting(); };
        if (gesture == EGesture::PRESS_AND_DRAG) {
            // A press while the party stands between two waves has nothing to cast at, and is tried again.
            for (int attempt = 0; attempt < 10 && !casts(); ++attempt) {
                const auto button = SkillButton(heroCard, 1);
                ASSERT_TRUE(button) << "no card shows the hero's skill";
                aimedAt = GroundBeside(*hero);
                const Vector2 target = OnScreen(aimedAt);
                player.DragBetween(Canvas::ScreenRectOf(*button).center(), target, 0.4f);
                for (int frame = 0; frame < 30 && !casts(); ++frame)
                    player.Step();
            }

        } else {
            const auto aims = [] { return SkillCastManager::Instance()->IsStartCast(); };
            for (int attempt = 0; attempt < 20 && !aims(); ++attempt) {
                TapSkill(heroCard, 1);
                if (!aims())
                    player.Wait(0.25f);
            }
            ASSERT_TRUE(aims()) << "the skill is aimed";
            const Vector2 target = OnScreen(GroundBeside(*hero));
            player.Screenshot(Format("{0}aiming-{1}", pictures, heroCard));
            // The finger starts off the heroes, which a press would choose instead.
            player.DragBetween(target + DragFromBelow, target, 0.3f);
        }
        player.WaitUntil("the cast", casts, 10);
    }

    static Handle<ActorController> AnEnemy()
    {
        for (const auto& enemy : ActorManager::enemies()) {
            if (enemy && !enemy->IsDead())
                return enemy;
        }
        return nullptr;
    }

    /// The button of a skill on the card of a lent hero, once the skill is ready.
    Handle<Node> SkillButton(int64_t heroCard, int slot)
    {
        const auto hero = ActorManager::GetPartyMember(heroCard);
        if (!hero)
            return nullptr;
        player.WaitUntil("the skill to be ready", [&] {
            const auto skill = slot == 1 ? hero->GetSkillObjectManual() : hero->GetSkillObjectManual2();
            return skill && !skill->IsCoolDown() && AdventureScene::playStatus() == PLAY_STATUS::FIGHTING;
        });
        for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
            if (card->actorCtrl() == hero)
                return card->node()->FindDescendant(Format("Skill{0}", slot));
        }
        return nullptr;
    }

    /// Taps a skill on the card of a lent hero, once it is ready.
    void TapSkill(int64_t heroCard, int slot)
    {
        const auto button = SkillButton(heroCard, slot);
        ASSERT_TRUE(button) << "no card shows the hero's skill";
        player.Tap(button);
    }

    /// From the narration to the last line, as the script leads.
    void PlayThrough()
    {
        player.WaitUntil(
            "the narration", [&] { return DialogText() == "STRING_TUTO_INTRO"; }, TutorialSeconds);
        player.Wait(6);
        Read("STRING_TUTO_INTRO", "narration");
        Read("STRING_TUTO_MOVE", "move");
        WalkToTheMonsters();
        Read("STRING_TUTO_SKILL", "skill");
        AimSkill(Tavi);
        Read("STRING_TUTO_AIM", "aim");
        AimSkill(Pip);
        Read("STRING_TUTO_AIMED", "aimed");
        Read("STRING_TUTO_ROBOT", "robot");
        player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 30);
        Read("STRING_TUTO_END", "end");
    }

    /// Drags the party towards the monsters until they strike.
    void WalkToTheMonsters()
    {
        const auto leader = ActorManager::partyLeader();
        ASSERT_TRUE(leader);
        for (int drag = 0; drag < 30 && DialogText() != "STRING_TUTO_SKILL"; ++drag) {
            const auto enemy = AnEnemy();
            ASSERT_TRUE(enemy);
            const Vector3 from = leader->position();
            const Vector3 step = (enemy->position() - from).normalized() * 4.0f;
            player.DragBetween(OnScreen(from), OnScreen(from + step), 0.4f);
            player.Wait(1);
        }
    }

    /// Leads the party at the monsters by taps, reading each line away as it comes, and never touches a skill, until
    /// the battle is left. Gives the lines read, and sets when the last monster fell, in real seconds.
    List<std::string> FightWithoutSkills(float& lastMonsterFell)
    {
        List<std::string> read;
        player.WaitUntil(
            "the end of the battle",
            [&] {
                if (!AdventureScene::currentAdventureScene())
                    return true;
                if (const auto text = DialogText(); !text.empty()) {
                    if (read.IsEmpty() || read.Last() != text)
                        read.Add(text);
                    ReadOn();
                    player.Step(2);
                } else if (const auto enemy = AnEnemy(); enemy && HudContext::BattleCamera()) {
                    // A monster that the HUD hides is not tapped: the player taps what shows.
                    const Vector2 spot = OnScreen(enemy->position());
                    if (const auto hit = PointerInputModule::HitTest(spot); hit && hit->node()->name() == "Ground")
                        player.TapAt(spot);
                    player.Wait(1);
                } else if (!enemy && AdventureScene::isNoMoreMonsters() && lastMonsterFell == 0) {
                    lastMonsterFell = Time::realTime();
                }
                return false;
            },
            TutorialSeconds);
        return read;
    }

    /// Where the last skill aimed by a press and a drag was let go, on the ground.
    Vector3 aimedAt;

private:
    Driver& player;
    std::string pictures;
};

/// The skill hint's arrow, its words and Tavi's card, on the screen.
void SkillHintAndTavisCard(Rect& arrow, List<Rect>& words, Rect& card)
{
    const auto screen = UITutorialCanvas::CurrentCanvas()->activeScreen();
    ASSERT_TRUE(screen) << "no hint shows with the skill's lesson";
    List<Rect> signs;
    words.Clear();
    for (const auto& graphic : screen->GetComponentsInChildren<Graphic>()) {
        if (!graphic->node()->activeInHierarchy() || graphic->color().a <= 0)
            continue;
        if (const auto label = Cast<Label>(graphic))
            words.Add(UITutorialHint::InkOnScreen(*label));
        else
            signs.Add(Canvas::ScreenRectOf(*graphic->node()));
    }
    ASSERT_EQ(signs.Count(), 1) << "the hint shows no arrow, or more than one";
    ASSERT_FALSE(words.IsEmpty()) << "the hint shows no words";
    arrow = signs[0];
    const auto own = SceneManager::FindComponents<UICharacterControl>().Find([](const auto& control) {
        return control->node()->activeInHierarchy() && control->actorCtrl() == ActorManager::GetPartyMember(Tavi);
    });
    ASSERT_TRUE(own) << "Tavi has no card";
    card = Canvas::ScreenRectOf(*own->node());
}

/// How far apart two areas of the screen stand, in pixels: 0 where they touch or overlap.
float Apart(const Rect& one, const Rect& other)
{
    const float across = Math::Max(0.0f, Math::Max(one.xMin() - other.xMax(), other.xMin() - one.xMax()));
    const float up = Math::Max(0.0f, Math::Max(one.yMin() - other.yMax(), other.yMin() - one.yMax()));
    return Vector2(across, up).magnitude();
}

/// Fails where the skill hint's words stand further from its arrow than the arrow is tall, where they read as no part
/// of it, or where the arrow points beside Tavi's card.
void ExpectTheWordsByTheArrowOverTavisCard(int width, int height)
{
    Rect arrow, card;
    List<Rect> words;
    SkillHintAndTavisCard(arrow, words, card);
    for (const Rect& line : words) {
        EXPECT_LE(Apart(line, arrow), arrow.height)
            << width << "x" << height << ": the words, from " << line.min().ToString() << " to "
            << line.max().ToString() << ", stand far from their arrow, from " << arrow.min().ToString() << " to "
            << arrow.max().ToString();
    }
    EXPECT_TRUE(arrow.center().x > card.xMin() && arrow.center().x < card.xMax())
        << width << "x" << height << ": the arrow " << arrow.center().x << " points beside Tavi's card, " << card.xMin()
        << " to " << card.xMax();
}

/// Whether a figure seen on the screen at `seen` stands within the edges of a window of this size.
bool IsWholeInTheWindow(const Rect& seen, int width, int height)
{
    return seen.xMin() >= 0 && seen.xMax() <= float(width) && seen.yMin() >= 0 && seen.yMax() <= float(height);
}

/// Fails where the battle's camera shows `fighter`'s figure beyond an edge of a window of this size.
void ExpectWholeInTheWindow(const ActorController& fighter, int width, int height)
{
    const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*HudContext::BattleCamera(), fighter);
    ASSERT_TRUE(seen) << fighter.node()->name() << " stands behind the camera";
    EXPECT_TRUE(IsWholeInTheWindow(*seen, width, height))
        << width << "x" << height << ": " << fighter.character()->charID() << ", from " << seen->min().ToString()
        << " to " << seen->max().ToString() << ", stands beyond the window's edge";
}

/// Strikes each hero of the party with `skill` from `monster`, a blow that would fell any of them, and expects each to
/// hold on at the last point of health.
void ExpectThePartyToHoldOn(const auto& skill, const auto& monster)
{
    for (const auto& hero : ActorManager::partyMembersCopyEnumerator()) {
        ActorController::BeDamagedPure(hero, 1e7f, "", skill, monster->character(), monster, false);
        EXPECT_FALSE(hero->IsDead()) << hero->node()->name();
        EXPECT_EQ(hero->character()->fCurHP, 1) << hero->node()->name();
    }
}

/// The first start of a fresh installation: the terms, then the scripted first battle, played by taps.
class FirstBattle : public Journey {
protected:
    /// A fresh installation, up to the battle's first narration.
    void StartTheBattle()
    {
        GameContent::FillBundleCache();
        Launch();
        player.Tap(player.WaitFor(ByText("Close")));
        player.WaitUntil(
            "the narration", [&] { return tutor.DialogText() == "STRING_TUTO_INTRO"; }, TutorialSeconds);
    }

    /// A fresh installation, past the narration, up to the walk lesson's line as it settles.
    void ReachTheWalkLesson()
    {
        StartTheBattle();
        player.Wait(6);
        tutor.Read("STRING_TUTO_INTRO", "narration");
        player.WaitUntil("the walk lesson's line", [&] { return tutor.DialogText() == "STRING_TUTO_MOVE"; });
        player.Wait(0.5f);
    }

    /// From the walk lesson's line, which the back key closes, to the skill lesson's, which the first monster's fall
    /// brings, as a finger held since the walk lesson's line may see them.
    void SkipToTheSkillLesson()
    {
        const auto leader = ActorManager::partyLeader();
        const auto monster = Tutor::AnEnemy();
        ASSERT_TRUE(leader && monster);
        const auto skill = SkillData::GetTableData(103210, 1);
        player.Back();
        ASSERT_NE(tutor.DialogText(), "STRING_TUTO_MOVE") << "the back key left the walk lesson's line up";
        ActorController::BeDamagedPure(monster, 1e7f, "", skill, leader->character(), leader, false);
        player.WaitUntil(
            "the skill's lesson", [&] { return tutor.DialogText() == "STRING_TUTO_SKILL"; }, TutorialSeconds);
    }

    /// From the narration, as its lines ask, up to the monsters.
    void WalkToTheMonsters()
    {
        player.Wait(6);
        tutor.Read("STRING_TUTO_INTRO", "narration");
        tutor.Read("STRING_TUTO_MOVE", "move");
        tutor.WalkToTheMonsters();
    }

    /// A fresh installation, through the lessons of Tavi's skill and Pip's aimed one, each cast as its line asks; the
    /// lines' pictures are named after them, after `pictures`.
    void CastTheLessonsSkills(const std::string& pictures = "")
    {
        StartTheBattle();
        WalkToTheMonsters();
        tutor.Read("STRING_TUTO_SKILL", pictures + "skill");
        tutor.AimSkill(Tavi);
        tutor.Read("STRING_TUTO_AIM", pictures + "aim");
        tutor.AimSkill(Pip);
    }

    /// A fresh installation, up to the skill's lesson at the monsters.
    void ReachTheSkillLesson()
    {
        StartTheBattle();
        WalkToTheMonsters();
        player.WaitUntil(
            "the skill's lesson", [&] { return tutor.DialogText() == "STRING_TUTO_SKILL"; }, TutorialSeconds);
    }

    /// Fells the first two waves as they come, until the warden enters.
    void FellTheWavesUntilTheWarden()
    {
        const auto skill = SkillData::GetTableData(103210, 1);
        const auto hero = ActorManager::partyLeader();
        player.WaitUntil(
            "the warden's entrance",
            [&] {
                for (const auto& monster : ActorManager::enemiesCopyEnumerator()) {
                    if (monster && !monster->IsDead() && !StageContext::IsBossAppearing())
                        ActorController::BeDamagedPure(monster, 1e7f, "", skill, hero->character(), hero, false);
                }
                return StageContext::IsBossAppearing();
            },
            TutorialSeconds);
    }

    /// The lines' pictures of the test that runs, in a folder of its own name: the tests share the lines, and pictures
    /// of one name were kept from whichever test finished last.
    static std::string OwnPictures()
    {
        return Format("tutorial/{0}/", testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    Tutor tutor{player, OwnPictures()};
};

TEST_F(FirstBattle, TeachesMovingASkillAimingAndTheRobot)
{
    GameContent::FillBundleCache();
    Launch();
    player.WaitFor(ByText("Close"));
    player.Wait(1);
    player.Tap(ByText("Close"));
    player.WaitUntil("the tutorial battle", [] {
        const auto scene = AdventureScene::currentAdventureScene();
        return scene && scene->IsSceneStarted() && TutorialManager::getTutorialStage();
    });
    EXPECT_FALSE(TutorialManager::isTutorialComplete());
    EXPECT_EQ(AdventureScene::currentMapData()->TID, TutorialManager::TutorialMapId);
    EXPECT_EQ(ActorManager::partyMembers().Count(), 3) << "the script lends three heroes";

    player.WaitUntil(
        "the narration", [&] { return tutor.DialogText() == "STRING_TUTO_INTRO"; }, TutorialSeconds);
    player.Wait(6);
    tutor.Read("STRING_TUTO_INTRO", "narration");
    // The move line is answered by doing what it says, without a tap on its box first.
    player.WaitUntil("the move line", [&] { return tutor.DialogText() == "STRING_TUTO_MOVE"; });
    player.Wait(0.5f);
    // Its box leaves the monsters on the road that it speaks of in sight at each shape, as the aiming line's does.
    const auto clearOfTheMonsters = [](int width, int height) {
        auto boxes = ByName("Boxleft").Shown();
        boxes.AddRange(ByName("Boxright").Shown());
        ASSERT_EQ(boxes.Count(), 1);
        const Rect box = Canvas::ScreenRectOf(*boxes.First());
        int monsters = 0;
        for (const auto& enemy : ActorManager::enemies()) {
            if (!enemy || enemy->IsDead())
                continue;
            ++monsters;
            for (const Vector3 point : {enemy->position(), enemy->position() + Vector3{0, 1.2f, 0}})
                EXPECT_FALSE(box.Contains(Tutor::OnScreen(point))) << "a monster is under the line";
            ExpectWholeInTheWindow(*enemy, width, height);
        }
        EXPECT_GT(monsters, 1) << "the line speaks of monsters that are not there";
        EXPECT_EQ(Tutor::HeroesUnderTheBox(), "") << "the line hides the heroes who throw";
        EXPECT_EQ(Tutor::WhatTheBoxCrowds(), "") << "the line lies over or against these";
        EXPECT_EQ(Tutor::FightersUnder(Tutor::HintDrawn()), "") << "the hint lies over these";
        // A box without its name plate says who speaks at the head of its line, where on a narrow phone the aiming
        // line's did nowhere.
        EXPECT_EQ(UnnamedSpeakers(), "") << "the line says nowhere who speaks";
        // The party that throws stays in sight above the cards, as the view leans towards the monsters at the back.
        const Rect cards = Canvas::ScreenRectOf(*ByName("Strip").Shown().First());
        for (const auto& hero : ActorManager::partyMembers()) {
            for (const Vector3 point : {hero->position(), hero->position() + Vector3{0, 1.2f, 0}}) {
                const Vector2 spot = Tutor::OnScreen(point);
                EXPECT_TRUE(spot.y > cards.yMax() && spot.x > 0 && spot.x < float(width) && spot.y < float(height))
                    << hero->node()->name() << " stands at " << spot.x << ", " << spot.y
                    << ", under the cards, which reach up to " << cards.yMax() << ", or outside the window";
            }
        }
        for (const auto& button : ByName("Controls").Shown().First()->GetComponentsInChildren<Control>()) {
            if (button->isUsable())
                EXPECT_FALSE(box.Overlaps(Canvas::ScreenRectOf(*button->node())))
                    << "the line hides " << button->node()->name() << ", which steers the party";
        }
    };
    player.ScreenshotShapes("tutorial/move", {{1280, 720}, {1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}},
                            clearOfTheMonsters, 4);
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader);
    const Vector3 start = leader->position();
    // The party walks where the finger leads, until the monsters strike.
    tutor.WalkToTheMonsters();
    EXPECT_GT(Vector3::Distance(leader->position(), start), 4) << "drags on the ground walk the party";

    // The skill's hint, which points down at the cards, and the lesson's box leave every fighter and bar in sight at
    // each shape, where the hint in the middle above the cards lay over the heroes at the front. Its arrow points at
    // Tavi's card, whose skill the line asks for, through each resize of the window, where it pointed at Maren's card
    // beside his, and after a resize at Pip's.
    player.WaitUntil(
        "the skill line", [&] { return tutor.DialogText() == "STRING_TUTO_SKILL"; }, TutorialSeconds);
    const auto skillLessonClear = [](int width, int height) {
        const auto tutorial = UITutorialCanvas::CurrentCanvas();
        const auto screen = tutorial ? tutorial->activeScreen() : nullptr;
        ASSERT_TRUE(screen) << "no hint shows with the skill's lesson";
        List<Rect> signs;
        for (const auto& graphic : screen->GetComponentsInChildren<Graphic>()) {
            if (graphic->node()->activeInHierarchy() && graphic->color().a > 0 && !Cast<Label>(graphic))
                signs.Add(Canvas::ScreenRectOf(*graphic->node()));
        }
        ASSERT_EQ(signs.Count(), 1) << "the hint shows no arrow, or more than one";
        const auto card = SceneManager::FindComponents<UICharacterControl>().Find([](const auto& control) {
            return control->node()->activeInHierarchy() && control->actorCtrl() == ActorManager::GetPartyMember(Tavi);
        });
        ASSERT_TRUE(card) << "Tavi has no card";
        const Rect own = Canvas::ScreenRectOf(*card->node());
        EXPECT_TRUE(signs[0].center().x > own.xMin() && signs[0].center().x < own.xMax())
            << width << "x" << height << ": the arrow " << signs[0].center().x << " points beside Tavi's card, "
            << own.xMin() << " to " << own.xMax();
        const List<Rect> hint = Tutor::HintDrawn();
        ASSERT_FALSE(hint.IsEmpty()) << "no hint shows with the skill's lesson";
        EXPECT_EQ(Tutor::FightersUnder(hint), "") << "the hint lies over these";
        EXPECT_EQ(Tutor::FightersUnder(Tutor::BoxesShown()), "") << "the line lies over these";
        EXPECT_EQ(UnnamedSpeakers(), "") << "the line says nowhere who speaks";
        const Rect cards = Canvas::ScreenRectOf(*ByName("Strip").Shown().First());
        EXPECT_TRUE(hint.Exists([&](const Rect& part) {
            return part.xMax() > cards.xMin() && part.xMin() < cards.xMax();
        })) << "the hint stands beside the cards that it points at";
    };
    player.ScreenshotShapes("tutorial/skill", {{432, 768}, {720, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}},
                            skillLessonClear, 4);
    tutor.Read("STRING_TUTO_SKILL", "skill");
    // As the line says: pressed on the card, dragged to where it should strike, and let go.
    tutor.AimSkill(Tavi);
    const auto struck = ActorManager::GetPartyMember(Tavi)->targetController();
    ASSERT_TRUE(struck);
    EXPECT_LT(Vector3::Distance(struck->position().WithY(0), tutor.aimedAt.WithY(0)), 0.5f)
        << "the skill strikes where the finger let go";
    // The longest line holds in its box on a tall phone and a narrow one, where it wraps further, and the box leaves
    // the monsters that it asks the player to throw at in sight, at each shape.
    player.WaitUntil(
        "the aiming line", [&] { return tutor.DialogText() == "STRING_TUTO_AIM"; }, TutorialSeconds);
    player.ScreenshotShapes("tutorial/aim", {{720, 1280}, {432, 768}, {1024, 768}, {2560, 1080}, {1280, 720}},
                            clearOfTheMonsters, 4);
    tutor.Read("STRING_TUTO_AIM", "aim");
    tutor.AimSkill(Pip);
    tutor.Read("STRING_TUTO_AIMED", "aimed");
    // The robot's hint leaves the buttons that steer the party in sight, where a tall canvas raises them above the
    // strip too, and its line the numbers of the blows just struck, where on a tall phone it lay over them.
    player.WaitUntil(
        "the robot line", [&] { return tutor.DialogText() == "STRING_TUTO_ROBOT"; }, TutorialSeconds);
    const auto hintClearOfTheButtons = [](int width, int height) {
        // On a narrow phone, whose fight fills the room below the boss's gauge, the box lies over the gauge instead.
        EXPECT_EQ(Tutor::HeroesUnderTheBox(), "") << "the robot's line hides heroes";
        EXPECT_EQ(Tutor::FightersUnder(Tutor::HintDrawn()), "") << "the robot's hint lies over these";
        const Rect box = Canvas::ScreenRectOf(*ByName("Boxleft").Shown().First());
        int numbers = 0;
        for (const auto& actor : ActorManager::actors()) {
            const auto floating = UIFloatingCanvas::currentCanvas()->FloatingOf(actor);
            for (const Rect& number : floating ? floating->TextsDrawnOnScreen() : List<Rect>()) {
                ++numbers;
                EXPECT_FALSE(box.Overlaps(number))
                    << width << "x" << height << ": the robot's line hides a number over "
                    << actor->character()->charID();
            }
        }
        EXPECT_GT(numbers, 0) << "no blow was struck before the robot's line";
        const auto hints = ByText("Hearthguard is coming").Shown();
        ASSERT_EQ(hints.Count(), 1);
        const Handle<Label> hint = hints[0]->GetComponent<Label>();
        const Rect ink = hint->InkArea();
        const Rect words = Rect::MinMax(Canvas::LocalToScreen(*hint->node(), ink.min()),
                                        Canvas::LocalToScreen(*hint->node(), ink.max()));
        for (const auto& button : ByName("Controls").Shown().First()->GetComponentsInChildren<Control>()) {
            if (button->isUsable())
                EXPECT_FALSE(words.Overlaps(Canvas::ScreenRectOf(*button->node())))
                    << "the hint lies over " << button->node()->name();
        }
    };
    player.ScreenshotShapes("tutorial/robot-hint", {{432, 768}, {720, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}},
                            hintClearOfTheButtons, 4);
    tutor.Read("STRING_TUTO_ROBOT", "robot");
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 30);
    player.Wait(2);
    player.Screenshot("tutorial/robot-fights");

    // The closing line speaks over the party, the robot gone and the heroes back in the window, and leaves them and
    // the damage meter in sight, with room around them, at each shape: it spoke over the robot's back, the heroes
    // nowhere to be seen. The battle is won and there is nowhere left to walk, so no guide asks the party to move on,
    // where "Move on!" and its arrow stood beside the line.
    player.WaitUntil(
        "the closing line", [&] { return tutor.DialogText() == "STRING_TUTO_END"; }, TutorialSeconds);
    const auto closingLineClear = [](int width, int height) {
        EXPECT_FALSE(AdventureScene::isTitanframeSummoned()) << "the robot stands for the party";
        ASSERT_EQ(ActorManager::partyMembers().Count(), 3);
        for (const auto& hero : ActorManager::partyMembers()) {
            for (const Vector3 point : {hero->position(), hero->position() + Vector3{0, HeadHeight, 0}}) {
                const Vector2 spot = Tutor::OnScreen(point);
                EXPECT_TRUE(spot.x > 0 && spot.x < float(width) && spot.y > 0 && spot.y < float(height))
                    << hero->node()->name() << " stands at " << spot.x << ", " << spot.y << ", out of the window";
            }
        }
        EXPECT_EQ(Tutor::HeroesUnderTheBox(), "") << "the closing line hides heroes";
        EXPECT_EQ(Tutor::WhatTheBoxCrowds(), "") << "the closing line lies over or against these";
        EXPECT_TRUE(ByName("MoveOn").Shown().IsEmpty()) << "the won battle's closing line asks the party to move on";
    };
    player.ScreenshotShapes("tutorial/end", {{432, 768}, {720, 1280}, {1024, 768}, {2560, 1080}, {1280, 720}},
                            closingLineClear, 4);
    tutor.Read("STRING_TUTO_END", "end");
    EXPECT_TRUE(TutorialManager::isTutorialComplete());
    // A fresh installation has no account yet: the lobby asks for a login.
    WaitForScene(GameConstants::SCENE_NAME_LOBBY);
    EXPECT_FALSE(TutorialManager::getTutorialStage());
    player.Wait(2);
    player.Screenshot("tutorial/after");
}

TEST_F(FirstBattle, ItsHeroesHoldOnAtTheLastPointSoThatNoNewcomerLosesIt)
{
    StartTheBattle();
    WalkToTheMonsters();

    // A blow that would fell any of them leaves a hero standing; the monsters fall as ever.
    const auto skill = SkillData::GetTableData(103210, 1);
    const auto monster = Tutor::AnEnemy();
    ASSERT_TRUE(monster);
    ExpectThePartyToHoldOn(skill, monster);
    const auto hero = ActorManager::partyLeader();
    ActorController::BeDamagedPure(monster, 1e7f, "", skill, hero->character(), hero, false);
    EXPECT_TRUE(monster->IsDead());

    tutor.Read("STRING_TUTO_SKILL", "held-on");
    tutor.AimSkill(Tavi);
    EXPECT_EQ(ActorManager::partyMembers().Count(), 3);
}

/// The opening narration wraps within the window at every shape, a narrow phone's included, where a line as wide as
/// a desktop's ran past both its edges.
TEST_F(FirstBattle, TellsItsOpeningWithinEveryShape)
{
    StartTheBattle();
    player.Wait(6);
    const auto whole = [&](int, int) {
        ASSERT_TRUE(player.Sees(ByName("NarrationLine")));
        for (const LayoutFault& fault : FindLayoutFaults())
            EXPECT_FALSE(Text::Contains(fault.path, "NarrationLine")) << fault.path << " " << fault.what;
    };
    player.ScreenshotShapes("tutorial/narration", {{432, 768}, {720, 1280}, {2560, 1080}, {1280, 720}}, whole, 4);
    tutor.Read("STRING_TUTO_INTRO", "narration");
}

/// The close view of the fight shows the party and the monsters that the lessons point at, up to the ones at the back,
/// between the HUD's top row and the cards, in each shape of window.
TEST_F(FirstBattle, FramesTheFightBetweenTheTopRowAndTheCards)
{
    constexpr float BackRowReach = 9;
    constexpr float Height = 1.2f;
    ReachTheSkillLesson();
    const auto framed = [&](int width, int height) {
        // The lesson's box stands clear of the heroes, of the damage meter's button and of its record, open as after
        // a tap on it. In a landscape window of 16:9 the fight, at its own distance, is about 400 units wide and leaves
        // about 390 beside it, short of the narrowed box's 440, where the box lay over the record.
        const Handle<Node> record = ByName("Record").find().First();
        record->SetActive(true);
        player.Step(2);
        player.Screenshot(Format("tutorial/framed-{0}x{1}", width, height));
        int boxes = 0;
        for (const char* boxName : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(boxName).Shown()) {
                ++boxes;
                const Rect lesson = Canvas::ScreenRectOf(*box);
                for (const char* hud : {"Meter", "Record"}) {
                    EXPECT_FALSE(lesson.Overlaps(Canvas::ScreenRectOf(*ByName(hud).Shown().First())))
                        << width << "x" << height << ": " << boxName << " covers " << hud;
                }
            }
        }
        EXPECT_EQ(boxes, 1) << "the lesson is not in one box";
        EXPECT_EQ(Tutor::HeroesUnderTheBox(), "") << "the lesson's box hides heroes";
        record->SetActive(false);
        player.Step(1);
        const List<Handle<ActorController>> fighters = FightersNearTheLeader(BackRowReach);
        ASSERT_GT(fighters.Count(), ActorManager::partyMembers().Count()) << "no monster is near";
        ExpectBetweenTheCardsAndTheTopRow(fighters, width, Height);
    };
    // The check takes its pictures itself, with the record open.
    player.ScreenshotShapes("", {{1280, 720}, {1024, 768}, {720, 1280}}, framed);
    tutor.Read("STRING_TUTO_SKILL", "skill");
}

/// While the skill lesson holds the game, a hero who throws from far behind the leader as each shape's view looks, near
/// the camera, and the fight at the front stand whole below the HUD's top row and above the cards, in each shape of
/// window reached by a live resize from a narrow phone: the view drew back only as far as kept them inside the window,
/// with the hero at the back a metre from the camera and the fight against the window's top edge, its bars between the
/// top row's pieces.
TEST_F(FirstBattle, FramesAHeroFarBehindAndTheFightBelowTheTopRow)
{
    constexpr float FarBehind = 6;
    Screen::Resize(432, 768);
    ReachTheSkillLesson();
    ASSERT_TRUE(EngineManager::isTimeStopped()) << "the lesson holds the game still";
    const auto leader = ActorManager::partyLeader();
    const auto pip = ActorManager::GetPartyMember(Pip);
    ASSERT_TRUE(leader && pip && leader != pip);
    const auto framed = [&](int width, int) {
        const auto camera = HudContext::BattleCamera();
        // Behind the leader as the view of this shape looks, which in a tall window looks from the party's side.
        const Vector3 ahead = camera->node()->forward().WithY(0).normalized();
        pip->node()->position(leader->position() - ahead * FarBehind);
        player.Step(3);
        const float topRow = Canvas::ScreenRectOf(*ByName("Options").Shown().First()).yMin();
        const float cards = Canvas::ScreenRectOf(*ByName("Strip").Shown().First()).yMax();
        List<Handle<ActorController>> fight = ActorManager::partyMembers();
        for (const auto& hero : ActorManager::partyMembers()) {
            if (const auto foe = Cast<ActorController>(hero->targetController()); foe && !foe->IsDead())
                fight.Add(foe);
        }
        for (const auto& fighter : fight) {
            const std::optional<Rect> seen = FollowCamera::FigureOnScreen(*camera, *fighter);
            ASSERT_TRUE(seen) << fighter->node()->name() << " stands behind the camera";
            EXPECT_TRUE(seen->yMax() <= topRow && seen->yMin() >= cards && seen->xMin() >= 0 &&
                        seen->xMax() <= float(width))
                << fighter->node()->name() << ", from " << seen->min().ToString() << " to " << seen->max().ToString()
                << ", stands out of the room between the cards, up to " << cards << ", and the top row, from " << topRow
                << ", or out of the window " << width << " wide";
        }
    };
    player.ScreenshotShapes("tutorial/far-behind", {{1280, 720}, {2560, 1080}, {1024, 768}, {720, 1280}, {432, 768}},
                            framed, 3);
}

/// The fight is seen from the party's side, its monsters beyond the party, once they have come round it to the camera's
/// side, as they do where the party is led past them, in the window that the game starts in and after each live resize
/// to another shape: the view looked at the party from behind the monsters, and the party stood at the fight's far
/// edge, at every shape wider than tall.
TEST_F(FirstBattle, SeesItsFightFromThePartysSideAtEveryShape)
{
    constexpr float NearTheFight = 9;
    constexpr float BeforeTheParty = 2;
    ReachTheSkillLesson();
    ASSERT_TRUE(EngineManager::isTimeStopped()) << "the lesson holds the game still";
    // How far ahead of the camera, across the ground, the middle of `fighters` stands.
    const auto ahead = [](const List<Handle<ActorController>>& fighters) {
        const Handle<Node> eye = HudContext::BattleCamera()->node();
        const Vector3 forward = eye->forward().WithY(0).normalized();
        Vector3 middle;
        for (const auto& fighter : fighters)
            middle += fighter->position();
        return Vector3::Dot(middle / float(fighters.Count()) - eye->position(), forward);
    };
    List<Handle<ActorController>> party, foes;
    for (const auto& fighter : FightersNearTheLeader(NearTheFight))
        (fighter->isMonster() ? foes : party).Add(fighter);
    ASSERT_FALSE(foes.IsEmpty()) << "no monster is near";
    const Vector3 toTheCamera = -HudContext::BattleCamera()->node()->forward().WithY(0).normalized();
    for (const auto& foe : foes) {
        const float beyond = ahead({foe}) - ahead(party);
        foe->node()->position(foe->position() + toTheCamera * (beyond + BeforeTheParty));
    }
    player.Wait(2);
    const auto fromThePartysSide = [&](int width, int height) {
        EXPECT_GT(ahead(foes), ahead(party) + BeforeTheParty / 2)
            << width << "x" << height << ": the monsters stand between the camera and the party";
    };
    fromThePartysSide(1280, 720);
    player.Screenshot("tutorial/party-side-1280x720");
    player.ScreenshotShapes("tutorial/party-side",
                            {{2560, 1080}, {720, 1280}, {432, 768}, {1024, 768}, {2560, 1080}, {1280, 720}},
                            fromThePartysSide, 3);
}

/// On a narrow phone, where the party stands low, the skill lesson's box finds the room between the fight and the
/// skill's hint, where a box a row too tall for it lay over the damage meter: it drops its portrait there, to wrap its
/// line into fewer rows. It lies over no fighter, bar or number, nor the hint or the meter.
TEST_F(FirstBattle, TheSkillLessonsBoxFindsRoomOnANarrowPhone)
{
    StartTheBattle();
    const Vector2 start = Screen::size();
    Screen::Resize(432, 768);
    WalkToTheMonsters();
    player.WaitUntil(
        "the skill's lesson", [&] { return tutor.DialogText() == "STRING_TUTO_SKILL"; }, TutorialSeconds);
    player.Wait(0.5f);
    player.Screenshot("tutorial/skill-box-432x768");
    EXPECT_EQ(Tutor::WhatTheBoxLiesOver(), "");
    EXPECT_FALSE(tutor.BoxCoversTheCards());
    Screen::Resize(int(start.x), int(start.y));
    player.Step(3);
    tutor.Read("STRING_TUTO_SKILL", "skill");
}

/// A monster that stands in front of the party right above Tavi's card, where the skill hint's words rest above its
/// arrow, is left in sight: the words move aside off every fighter, staying by the arrow, while the arrow keeps over
/// his card, at each shape reached by a live resize. The hint, held over that card, lay over the monster's legs.
TEST_F(FirstBattle, TheSkillHintsWordsStepOffAMonsterAboveTavisCard)
{
    ReachTheSkillLesson();
    ASSERT_TRUE(EngineManager::isTimeStopped()) << "the lesson holds the game still";
    const auto monster = Tutor::AnEnemy();
    ASSERT_TRUE(monster);
    // Its middle where the words stand with the monsters away, over the middle of the card.
    constexpr float FarAway = 50;
    const Vector3 aside = HudContext::BattleCamera()->node()->right().WithY(0).normalized() * FarAway;
    const Vector3 ground = monster->position();
    const auto wordsClear = [&](int width, int height) {
        for (const auto& actor : ActorManager::actors()) {
            if (actor && actor->isMonster())
                actor->node()->position(ground + aside);
        }
        player.Step(3);
        Rect arrow, card;
        List<Rect> atRest, words;
        SkillHintAndTavisCard(arrow, atRest, card);
        // Where the words stand over the arrow, which they may have left for a hero.
        const auto hint = UITutorialCanvas::CurrentCanvas()->activeScreen()->GetComponentInChildren<UITutorialHint>();
        ASSERT_TRUE(hint);
        atRest = atRest.Map([&](const Rect& part) { return Rect(part.position() - hint->wordsMoved(), part.size()); });
        const Vector2 rest = atRest.First().center();
        // The view may follow the monster as it comes, so it is stood there again until it stays.
        for (int round = 0; round < 4; ++round) {
            const Ray sight = HudContext::BattleCamera()->ScreenPointToRay({card.center().x, rest.y});
            const auto along = Plane(Vector3::up, ground + Vector3{0, HeadHeight / 2, 0}).Raycast(sight);
            ASSERT_TRUE(along) << "the ground is out of sight above the card";
            monster->node()->position(sight.GetPoint(*along) - Vector3{0, HeadHeight / 2, 0});
            player.Step(3);
        }
        // Whether the line from a fighter's feet to its head crosses one of `parts`.
        const auto standsIn = [](const Handle<ActorController>& fighter, const List<Rect>& parts) {
            const Vector2 feet = Tutor::OnScreen(fighter->position());
            const Vector2 head = Tutor::OnScreen(fighter->position() + Vector3{0, HeadHeight, 0});
            return parts.Exists([&](const Rect& part) {
                return feet.y <= part.yMax() && head.y >= part.yMin() && Math::Max(feet.x, head.x) >= part.xMin() &&
                       Math::Min(feet.x, head.x) <= part.xMax();
            });
        };
        // A squarer view keeps the monsters above the hint, so that none stands where its words rest; a view as wide
        // as 16:9 or wider lets it stand there.
        if (!standsIn(monster, atRest)) {
            EXPECT_LT(width * 9, height * 16) << "the monster stands beside the words at rest, at "
                                              << Tutor::OnScreen(monster->position()).ToString();
            return;
        }
        SkillHintAndTavisCard(arrow, words, card);
        EXPECT_EQ(Tutor::FightersUnder(words), "") << "the hint's words lie over these";
        for (const auto& fighter : ActorManager::actors()) {
            if (fighter && !fighter->IsDead())
                EXPECT_FALSE(standsIn(fighter, words))
                    << "the hint's words lie over " << fighter->character()->charID();
        }
        EXPECT_EQ(Tutor::FightersUnder(Tutor::BoxesShown()), "") << "the line lies over these";
        ExpectTheWordsByTheArrowOverTavisCard(width, height);
    };
    player.ScreenshotShapes("tutorial/skill-monster-over-the-card",
                            {{1280, 720}, {432, 768}, {2560, 1080}, {1024, 768}}, wordsClear, 3);
}

/// The skill hint's words stand by their arrow, which points at Tavi's card, in a tall window that the lesson came in
/// and at each shape that live resizes take it to, where the fighters stand over their place above the arrow too: they
/// moved aside as far as the band above the fighters' bars, under the line's box on a narrow phone and right of Pip at
/// 1280x720, a third of the window's height from the arrow, and read as no part of it.
TEST_F(FirstBattle, TheSkillHintsWordsStandByTheirArrowThroughLiveResizes)
{
    Screen::Resize(720, 1280);
    ReachTheSkillLesson();
    ASSERT_TRUE(EngineManager::isTimeStopped()) << "the lesson holds the game still";
    player.Step(3);
    ExpectTheWordsByTheArrowOverTavisCard(720, 1280);
    const auto byTheArrow = [&](int width, int height) {
        ExpectTheWordsByTheArrowOverTavisCard(width, height);
        EXPECT_EQ(Tutor::FightersUnder(Tutor::HintDrawn()), "") << "the hint lies over these";
    };
    player.ScreenshotShapes("tutorial/skill-words",
                            {{432, 768}, {1280, 720}, {2560, 1080}, {1024, 768}, {720, 1280}, {432, 768}}, byTheArrow,
                            3);
}

/// A slow drag that answers the walk lesson's line, begun behind the party while the line holds the game still, led
/// across the road past the monsters and held off the walkable ground beyond them before the finger lets go, leads the
/// party on once the line is gone, to where the finger last crossed the road: the leader walked back to where it stood
/// as the line came, which a finger off the walkable ground made its goal.
TEST_F(FirstBattle, ASlowDragUnderTheWalkLessonLeadsThePartyPastTheMonsters)
{
    constexpr float BehindTheLeader = 1.5f;
    constexpr float DragSeconds = 1.3f;
    constexpr float HeldSeconds = 2.5f;
    // Where the finger ends, on the screen: above the road's far end, past where the party may walk.
    constexpr Vector2 OffTheRoad{60, -90};
    ReachTheWalkLesson();
    ASSERT_TRUE(EngineManager::isTimeStopped()) << "the line holds the game still";
    const auto leader = ActorManager::partyLeader();
    const auto monster = Tutor::AnEnemy();
    ASSERT_TRUE(leader && monster);
    const Vector3 start = leader->position();
    const Vector3 way = (monster->position() - start).WithY(0).normalized();
    // How far along the way to the monsters a point stands from where the leader stood.
    const auto along = [&](Vector3 point) { return Vector3::Dot(point - start, way); };
    const Vector2 end = Vector2(Tutor::OnScreen(monster->position()).x, float(Screen::height())) + OffTheRoad;
    const auto ground = HudContext::PickAt(HudContext::BattleCamera(), end, ~0u);
    Vector3 reachable;
    ASSERT_TRUE(ground && !leader->IsMovable(ground->point, reachable)) << "the finger ends where the party may walk";
    player.DragBetween(Tutor::OnScreen(start - way * BehindTheLeader), end, DragSeconds,
                       [&] { player.Wait(HeldSeconds); });
    player.Step(2);
    EXPECT_FALSE(EngineManager::isTimeStopped()) << "the drag left the line up";
    EXPECT_GT(along(leader->manualMoveTarget()), along(monster->position()))
        << "the leader walks to " << leader->manualMoveTarget().ToString() << ", short of the monsters at "
        << monster->position().ToString();
    player.Wait(1);
    EXPECT_GT(along(leader->position()), BehindTheLeader) << "the leader stays or walks back";
    player.Screenshot("tutorial/walked-past-the-monsters");
}

/// A lesson's line is answered only by what the player does after it came: a drag held across its arrival, begun under
/// the walk lesson's line that the back key read, leaves the next line up at its release, and a drag across the ground
/// leaves up a line that asks for no drag. The release read the line away unseen, whatever it asked.
TEST_F(FirstBattle, ALessonsLineWaitsForWhatThePlayerDoesAfterItCame)
{
    ReachTheWalkLesson();
    const auto leader = ActorManager::partyLeader();
    const auto monster = Tutor::AnEnemy();
    ASSERT_TRUE(leader && monster);
    const Vector3 start = leader->position();
    const Vector3 towards = start + (monster->position() - start).WithY(0).normalized() * 3.0f;
    player.DragBetween(Tutor::OnScreen(start), Tutor::OnScreen(towards), 0.4f, [&] { SkipToTheSkillLesson(); });
    player.Step(2);
    EXPECT_EQ(tutor.DialogText(), "STRING_TUTO_SKILL") << "the release of a drag held as the line came read it";
    const Vector3 at = leader->position();
    player.DragBetween(Tutor::OnScreen(at), Tutor::OnScreen(at + (towards - start)), 0.4f);
    player.Step(2);
    EXPECT_EQ(tutor.DialogText(), "STRING_TUTO_SKILL") << "a drag across the ground read a line that asks for a skill";
    tutor.Read("STRING_TUTO_SKILL", "skill-after-a-held-drag");
}

/// A walk dragged across the ground under the skill lesson's line, which the back key reads while the finger still
/// holds, leaves the party fighting once the finger lets go: the release went to the hidden line unheard, the party was
/// led on to where the finger had been, and the heroes stood in the monsters striking none of them, their damage flat
/// for a minute, until a skill was cast.
TEST_F(FirstBattle, AWalkThatTheBackKeyOutlastsUnderTheSkillLessonLeavesThePartyFighting)
{
    constexpr float FoughtSeconds = 4;
    ReachTheSkillLesson();
    player.Wait(0.5f);
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader);
    List<Handle<ActorController>> monsters;
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy && !enemy->IsDead())
            monsters.Add(enemy);
    }
    const auto health = [&] {
        float left = 0;
        for (const auto& monster : monsters)
            left += monster->IsDead() ? 0 : monster->character()->fCurHP;
        return left;
    };
    const Vector3 at = leader->position();
    player.DragBetween(Tutor::OnScreen(at + AsideOfTheParty), Tutor::OnScreen(at + AsideOfTheParty * 2), 0.4f, [&] {
        player.Back();
        player.Step(2);
    });
    player.Step(2);
    ASSERT_NE(tutor.DialogText(), "STRING_TUTO_SKILL") << "the back key left the line up";
    const float before = health();
    player.Wait(FoughtSeconds);
    player.Screenshot("tutorial/fight-after-a-walk-that-the-back-key-outlasted");
    EXPECT_LT(health(), before) << "the heroes struck no monster after the line was read";
    EXPECT_FALSE(leader->isManualMoving()) << "the leader is still led to " << leader->manualMoveTarget().ToString();
}

/// A press held on a lesson's box as the line closes another way, by the back key, and the next line comes in the same
/// box, reads nothing at its release: the press that began under the walk lesson's line read the skill lesson's unseen.
TEST_F(FirstBattle, APressHeldAsTheNextLineComesLeavesItUp)
{
    ReachTheWalkLesson();
    player.Hold(ByMethod("OnTapNext"), 0.2f, [&] { SkipToTheSkillLesson(); });
    player.Step(2);
    EXPECT_EQ(tutor.DialogText(), "STRING_TUTO_SKILL") << "the release of a press held as the line came read it";
    // One tap that begins under the line reads it.
    tutor.ReadOn();
    player.Step(2);
    EXPECT_NE(tutor.DialogText(), "STRING_TUTO_SKILL") << "a tap on the line after the held press left it up";
}

/// A tap on the walk lesson's box on a tall phone closes the line and gives no walk order, though the finger slides on
/// the box as far as a drag: the slide led the leader to the ground under the box, the far end of the road.
TEST_F(FirstBattle, ATapOnTheWalkLessonsBoxClosesItAndLeadsNoOne)
{
    constexpr float Stepped = 0.5f;
    const Vector2 slide{0, -24};
    Screen::Resize(720, 1280);
    ReachTheWalkLesson();
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader);
    const Vector3 start = leader->position();
    List<Rect> boxes;
    for (const char* side : {"Boxleft", "Boxright"}) {
        for (const auto& box : ByName(side).Shown())
            boxes.Add(Canvas::ScreenRectOf(*box));
    }
    ASSERT_EQ(boxes.Count(), 1) << "one box speaks the line";
    const Vector2 tapped = boxes.First().center();
    player.Screenshot("tutorial/walk-lesson-box-tapped");
    player.DragBetween(tapped, tapped + slide, 0.25f);
    player.Step(2);
    EXPECT_NE(tutor.DialogText(), "STRING_TUTO_MOVE") << "the tap left the line up";
    player.Wait(1);
    EXPECT_LT(Vector3::Distance(leader->manualMoveTarget().WithY(0), start.WithY(0)), Stepped)
        << "the tap on the box led the leader to " << leader->manualMoveTarget().ToString();
}

/// Tavi's skill pressed on its card, dragged aside of the party and let go while the skill lesson's line holds the
/// fight, as the line asks, aims under the finger and casts at the release, which answers the line: some seconds later
/// the line is gone, time runs and the skill's dial turns. The press was read as a tap on the line that slid, which
/// cast nothing, and nothing asked for the skill again. Let go on the cancel mark first, the skill is given up and the
/// line stays up, asking for it still.
TEST_F(FirstBattle, ASkillDraggedUnderTheSkillLessonCastsAndAnswersIt)
{
    // Past the close-up of the hero who casts, which holds time still for a moment.
    constexpr float FoughtSeconds = 3;
    const auto aim = SkillCastManager::Instance();
    ReachTheSkillLesson();
    player.Wait(0.5f);
    const auto hero = ActorManager::GetPartyMember(Tavi);
    const auto button = tutor.SkillButton(Tavi, 1);
    ASSERT_TRUE(hero && button && UIControlHUD::currentControlHUD);
    const Vector2 from = Canvas::ScreenRectOf(*button).center();
    const auto cancel = UIControlHUD::currentControlHUD->node()->FindDescendant("Cancel");
    ASSERT_TRUE(cancel);
    player.DragBetween(from, Canvas::ScreenRectOf(*cancel).center(), 10 * World::FrameSeconds);
    player.Step(2);
    EXPECT_EQ(tutor.DialogText(), "STRING_TUTO_SKILL") << "the skill given up on the cancel mark read the line";
    EXPECT_FALSE(aim->IsStartCast()) << "the aim outlived its release on the cancel mark";
    EXPECT_EQ(hero->GetReservedSkill(), 0) << "the skill given up on the cancel mark was cast";

    player.DragBetween(from, Tutor::OnScreen(hero->position() + AsideOfTheParty), 10 * World::FrameSeconds, [&] {
        player.Step(3);
        ASSERT_TRUE(aim->IsStartCast()) << "the press under the line began no aim";
        const auto dummy = hero->targetController();
        ASSERT_TRUE(dummy);
        const Vector3 under = aim->GetDummyPosition(hero->position() + AsideOfTheParty);
        EXPECT_LT(Vector3::Distance(dummy->position().WithY(0), under.WithY(0)), 0.5f)
            << "the ring is not under the finger";
        player.Screenshot("tutorial/skill-dragged-under-the-lesson");
    });
    player.Step(2);
    EXPECT_FALSE(aim->IsStartCast()) << "the aim outlived the release";
    EXPECT_TRUE(hero->GetReservedSkill() != 0 || hero->isActiveSkillCasting()) << "the release cast nothing";
    player.Wait(FoughtSeconds);
    player.Screenshot("tutorial/skill-cast-under-the-lesson");
    EXPECT_NE(tutor.DialogText(), "STRING_TUTO_SKILL") << "the line stays up over the cast";
    EXPECT_FALSE(EngineManager::isTimeStopped()) << "time stands still under '" << tutor.DialogText() << "'";
    const auto skill = hero->GetSkillObjectManual();
    ASSERT_TRUE(skill);
    const float left = skill->RemainCoolTime();
    player.Wait(1);
    EXPECT_LT(skill->RemainCoolTime(), left) << "the skill's dial stands still";
}

/// A skill dragged from its card, under the skill lesson's line and once the line is read, and given up by the back
/// key while the finger still holds it, leaves no aim drawn once the finger lets go, casts nothing and holds no time
/// still: the aim stayed drawn at the window's corner until the next drag.
TEST_F(FirstBattle, TheBackKeyDuringADraggedAimTakesTheAimOffTheField)
{
    const auto aim = SkillCastManager::Instance();
    ReachTheSkillLesson();
    player.Wait(0.5f);
    const auto hero = ActorManager::GetPartyMember(Tavi);
    ASSERT_TRUE(hero);
    // The back key reads the line under which the first drag began, so the second begins with the line read.
    for (const auto* when : {"under-the-line", "once-the-line-is-read"}) {
        SCOPED_TRACE(when);
        const auto button = tutor.SkillButton(Tavi, 1);
        ASSERT_TRUE(button);
        const Vector2 from = Canvas::ScreenRectOf(*button).center();
        const Vector2 to = Tutor::OnScreen(hero->position() + AsideOfTheParty);
        player.DragBetween(from, to, 10 * World::FrameSeconds, [&] {
            player.Step(3);
            ASSERT_TRUE(aim->IsStartCast()) << "the press began no aim";
            player.Back();
            player.Step(2);
        });
        player.Step(3);
        player.Screenshot(Format("tutorial/aim-given-up-by-the-back-key-{0}", when));
        EXPECT_NE(tutor.DialogText(), "STRING_TUTO_SKILL") << "the back key left the line up";
        EXPECT_FALSE(aim->IsStartCast()) << "the aim outlived the back key and the release";
        EXPECT_FALSE(hero->GetComponentInChildren<DrawerBase>()) << "the aim's circle is still drawn";
        EXPECT_EQ(hero->GetReservedSkill(), 0) << "the given-up aim cast its skill";
        EXPECT_FALSE(EngineManager::isTimeStopped()) << "the given-up aim holds time still";
    }
}

/// A drag from Tavi's skill under the skill lesson's line, with something in its way, and what it leaves once let go.
struct DragUnderTheLine {
    const char* name;
    /// Before the finger goes down, with the line up.
    std::function<void(World& world, const Handle<ActorController>& hero)> before;
    /// With the finger still down, aside of the party.
    std::function<void(World& world)> whileHeld;
    /// After the finger lifts.
    std::function<void()> after;
    bool letGoOnTheCancelMark = false;
    bool aims = true;
    /// Whether the aim is still held as the finger lifts.
    bool holds = true;
    bool casts = false;
    bool readsTheLine = false;

    friend void PrintTo(const DragUnderTheLine& drag, std::ostream* out) { *out << drag.name; }
};

/// Shows the blocks over the heroes' cards, one by one.
void BlockTheSkills(bool blocked)
{
    UIIngameHUD::currentHUD()->ShowDisabledAllSkill(blocked);
}

void BlockAllButtons(bool blocked)
{
    UIIngameHUD::currentHUD()->SetBlockAllButton(blocked);
}

void ShowTheTutorialsSkillBlock(bool shown)
{
    UITutorialCanvas::EnableBlockScreenWithSkill(shown);
    UITutorialCanvas::BlockScreen(shown);
}

Handle<UIDialogScreen> ShownLine()
{
    for (const auto& screen : SceneManager::FindComponents<UIDialogScreen>()) {
        if (screen->node()->activeInHierarchy())
            return screen;
    }
    return nullptr;
}

constexpr int SecondFinger = 1;

/// Where a second finger rests once `RestASecondFinger` has dragged it.
Vector2 SecondFingersRest()
{
    return {Screen::width() * 0.5f + 80, Screen::height() * 0.6f};
}

/// A second finger pressed on the ground and dragged, which stays down.
void RestASecondFinger(World& world)
{
    const Vector2 from(Screen::width() * 0.5f, Screen::height() * 0.6f);
    world.Push(PointerInput{PointerInput::Action::Down, from, SecondFinger});
    constexpr int Frames = 10;
    world.Step();
    for (int frame = 1; frame <= Frames; ++frame) {
        world.Push(PointerInput{PointerInput::Action::Move,
                                Vector2::Lerp(from, SecondFingersRest(), static_cast<float>(frame) / Frames),
                                SecondFinger});
        world.Step();
    }
}

/// A second finger pressed on the ground where it rests, which stays down without dragging.
void PressASecondFinger(World& world)
{
    world.Push(PointerInput{PointerInput::Action::Down, SecondFingersRest(), SecondFinger});
    world.Step();
    world.Step();
}

/// Lifts the second finger at the next frame.
void LiftTheSecondFinger()
{
    Input::Push(PointerInput{PointerInput::Action::Up, SecondFingersRest(), SecondFinger});
}

/// Lifts the second finger and lets it go up.
void LetTheSecondFingerUp(World& world)
{
    LiftTheSecondFinger();
    for (int frame = 0; frame < 3; ++frame)
        world.Step();
}

/// A second finger pressed on the ground, dragged and lifted.
void DragASecondFinger(World& world)
{
    RestASecondFinger(world);
    LetTheSecondFingerUp(world);
}

class DragsUnderTheSkillLesson : public FirstBattle, public testing::WithParamInterface<DragUnderTheLine> {};

/// Tavi's skill dragged under the skill lesson's line where its card is blocked, let go while the game is paused, held
/// as the line closes, let go on the cancel mark with a skill already reserved, held while a second finger drags or
/// rests, or pressed while another finger rests or drags: once the finger lifts, no aim is left on the field and time
/// runs as the line leaves it, and only a skill cast reads the line. A blocked skill was aimed and cast from under the
/// line; an aim let go during a pause or held past its line stayed up with time stopped; a skill reserved before read
/// the line as cast; a second finger let the aim go; the aim let go while a second finger rested stayed up with time
/// stopped until that finger lifted; a skill pressed while another finger was down led the party instead; and a finger
/// that dragged before the aim began let it go as it lifted.
TEST_P(DragsUnderTheSkillLesson, LeaveNoAimAndReadTheLineOnlyWhereTheyCastOrTap)
{
    const DragUnderTheLine& drag = GetParam();
    const auto aim = SkillCastManager::Instance();
    ReachTheSkillLesson();
    player.Wait(0.5f);
    const auto hero = ActorManager::GetPartyMember(Tavi);
    const auto button = tutor.SkillButton(Tavi, 1);
    ASSERT_TRUE(hero && button && UIControlHUD::currentControlHUD && UIIngameHUD::currentHUD());
    const auto cancel = UIControlHUD::currentControlHUD->node()->FindDescendant("Cancel");
    ASSERT_TRUE(cancel);
    if (drag.before)
        drag.before(world, hero);
    const int reserved = hero->GetReservedSkill();
    const Vector2 from = Canvas::ScreenRectOf(*button).center();
    const Vector2 to = drag.letGoOnTheCancelMark ? Canvas::ScreenRectOf(*cancel).center()
                                                 : Tutor::OnScreen(hero->position() + AsideOfTheParty);
    player.DragBetween(from, to, 10 * World::FrameSeconds, [&] {
        player.Step(3);
        EXPECT_EQ(aim->IsStartCast(), drag.aims) << "the press under the line";
        if (drag.whileHeld)
            drag.whileHeld(world);
        EXPECT_EQ(aim->IsStartCast(), drag.holds) << "the aim as the finger lifts";
        player.Screenshot(Format("tutorial/drag-under-the-line-{0}", drag.name));
    });
    player.Step(3);
    if (drag.after)
        drag.after();
    EXPECT_FALSE(aim->IsStartCast()) << "the aim outlived the release";
    // A skill cast keeps its circle until it strikes.
    EXPECT_TRUE(drag.casts || !hero->GetComponentInChildren<DrawerBase>()) << "the aim's circle is still drawn";
    EXPECT_EQ(hero->GetReservedSkill() != reserved || hero->isActiveSkillCasting(), drag.casts) << "the cast";
    EXPECT_EQ(tutor.DialogText() != "STRING_TUTO_SKILL", drag.readsTheLine) << "the line read";
    if (!drag.readsTheLine)
        return;
    // Past the close-up of a hero who casts, which holds time still for a moment.
    player.Wait(3);
    EXPECT_FALSE(EngineManager::isTimeStopped()) << "time stands still under '" << tutor.DialogText() << "'";
}

INSTANTIATE_TEST_SUITE_P(
    FirstBattle, DragsUnderTheSkillLesson,
    testing::Values(DragUnderTheLine{"under-the-skills-block",
                                     [](World&, auto) { BlockTheSkills(true); },
                                     {},
                                     [] { BlockTheSkills(false); },
                                     false,
                                     false,
                                     false,
                                     false,
                                     true},
                    DragUnderTheLine{"under-the-block-of-all-buttons",
                                     [](World&, auto) { BlockAllButtons(true); },
                                     {},
                                     [] { BlockAllButtons(false); },
                                     false,
                                     false,
                                     false,
                                     false,
                                     true},
                    DragUnderTheLine{"under-the-tutorials-skill-block",
                                     [](World&, auto) { ShowTheTutorialsSkillBlock(true); },
                                     {},
                                     [] { ShowTheTutorialsSkillBlock(false); },
                                     false,
                                     false,
                                     false,
                                     false,
                                     true},
                    DragUnderTheLine{"let-go-while-paused",
                                     {},
                                     [](World&) { EngineManager::PauseGame(true); },
                                     [] { EngineManager::ResumeGame(); },
                                     false,
                                     true,
                                     true,
                                     false,
                                     false},
                    // As the auto mode of repeated missions reads a line by itself.
                    DragUnderTheLine{"held-as-the-line-closes",
                                     {},
                                     [](World&) {
                                         if (const auto line = ShownLine())
                                             line->OnClickNext();
                                     },
                                     {},
                                     false,
                                     true,
                                     false,
                                     false,
                                     true},
                    DragUnderTheLine{"on-the-cancel-mark-with-a-skill-reserved",
                                     [](World&, const Handle<ActorController>& hero) {
                                         hero->ReserveSkill(hero->GetSkillObjectManual()->skillID(), false);
                                     },
                                     {},
                                     {},
                                     true,
                                     true,
                                     true,
                                     false,
                                     false},
                    DragUnderTheLine{
                        "beside-a-second-finger", {}, DragASecondFinger, {}, false, true, true, true, true},
                    // The second finger still rests as the checks are made, and lifts after them.
                    DragUnderTheLine{"let-go-while-a-second-finger-rests",
                                     {},
                                     RestASecondFinger,
                                     LiftTheSecondFinger,
                                     false,
                                     true,
                                     true,
                                     true,
                                     true},
                    // The skill's finger goes down second, so that it is not the first of the fingers down.
                    DragUnderTheLine{"pressed-while-a-first-finger-rests",
                                     [](World& world, auto) { PressASecondFinger(world); },
                                     {},
                                     LiftTheSecondFinger,
                                     false,
                                     true,
                                     true,
                                     true,
                                     true},
                    DragUnderTheLine{"while-a-finger-that-dragged-before-the-aim-lifts",
                                     [](World& world, auto) { RestASecondFinger(world); },
                                     LetTheSecondFingerUp,
                                     {},
                                     false,
                                     true,
                                     true,
                                     true,
                                     true}),
    [](const auto& test) {
        std::string name = test.param.name;
        std::erase(name, '-');
        return name;
    });

/// A live resize while a lesson holds the game still is followed at once: three frames after it the view frames the
/// party above the cards, each hero's bar stands over its hero and the lesson's box stands clear of the cards and the
/// heroes, and nothing moves on as more frames pass.
TEST_F(FirstBattle, FollowsAResizeWhileALessonHoldsTheGameStill)
{
    constexpr int SettledFrames = 30;
    constexpr float Steady = 2;
    ReachTheSkillLesson();
    ASSERT_TRUE(EngineManager::isTimeStopped()) << "the lesson holds the game still";
    const auto barOf = [](const Handle<ActorController>& hero) -> std::optional<Rect> {
        const auto floating = UIFloatingCanvas::currentCanvas();
        const auto bar = floating ? floating->FloatingOf(hero) : nullptr;
        if (!bar || !bar->node()->activeInHierarchy())
            return std::nullopt;
        return Canvas::ScreenRectOf(*bar->node());
    };
    // Where the heroes, their bars and the lesson's box stand on the screen.
    const auto layout = [&] {
        List<Rect> seen;
        for (const auto& hero : ActorManager::partyMembers()) {
            seen.Add(Rect(Tutor::OnScreen(hero->position()), Vector2::zero));
            seen.Add(barOf(hero).value_or(Rect()));
        }
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown())
                seen.Add(Canvas::ScreenRectOf(*box));
        }
        return seen;
    };
    const auto followed = [&](int width, int height) {
        EXPECT_TRUE(EngineManager::isTimeStopped());
        const Rect cards = Canvas::ScreenRectOf(*ByName("Strip").Shown().First());
        for (const auto& hero : ActorManager::partyMembers()) {
            const Vector2 feet = Tutor::OnScreen(hero->position());
            const Vector2 head = Tutor::OnScreen(hero->position() + Vector3{0, HeadHeight, 0});
            EXPECT_TRUE(feet.y > cards.yMax() && head.y < float(height) && feet.x > 0 && feet.x < float(width))
                << hero->node()->name() << " stands at " << feet.x << ", " << feet.y << ", under the cards or outside "
                << "the window";
            const auto bar = barOf(hero);
            ASSERT_TRUE(bar) << hero->node()->name() << " has no bar";
            EXPECT_NEAR(bar->center().x, head.x, bar->width)
                << "the bar of " << hero->node()->name() << " stands aside";
            EXPECT_GT(bar->yMin(), feet.y) << "the bar of " << hero->node()->name() << " stands below its feet";
        }
        EXPECT_FALSE(tutor.BoxCoversTheCards()) << "the lesson's box hides the cards";
        EXPECT_EQ(Tutor::HeroesUnderTheBox(), "") << "the lesson's box hides heroes";
        const List<Rect> atOnce = layout();
        player.Step(SettledFrames);
        const List<Rect> later = layout();
        ASSERT_EQ(later.Count(), atOnce.Count());
        for (int i = 0; i < later.Count(); ++i) {
            EXPECT_NEAR(later[i].x, atOnce[i].x, Steady) << "what stands " << i << "th moves on after the resize";
            EXPECT_NEAR(later[i].y, atOnce[i].y, Steady) << "what stands " << i << "th moves on after the resize";
        }
    };
    player.ScreenshotShapes("tutorial/paused-resize", {{1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}},
                            followed, 3);
}

/// The lesson's box stands within the window, clear of the cards and the heroes, in the first frame after each live
/// resize while the lesson holds the game still.
TEST_F(FirstBattle, TheLessonsBoxStandsClearInTheFirstFrameAfterALiveResize)
{
    ReachTheSkillLesson();
    const auto clear = [&](int width, int height) {
        // Half a pixel past the far edges, which a rect of the window's size leaves out, so that a box flush with
        // them is inside.
        const Rect window(0, 0, float(width) + 0.5f, float(height) + 0.5f);
        for (const char* side : {"Boxleft", "Boxright"}) {
            for (const auto& box : ByName(side).Shown()) {
                const Rect drawn = Canvas::ScreenRectOf(*box);
                EXPECT_TRUE(window.Contains(drawn.min()) && window.Contains(drawn.max()))
                    << side << " runs off at " << drawn.x << ", " << drawn.y;
            }
        }
        EXPECT_FALSE(tutor.BoxCoversTheCards()) << "the lesson's box hides the cards";
        EXPECT_EQ(Tutor::HeroesUnderTheBox(), "") << "the lesson's box hides heroes";
    };
    player.ScreenshotShapes("tutorial/paused-resize-first-frame",
                            {{2560, 1080}, {432, 768}, {1024, 768}, {720, 1280}, {2560, 1080}, {1280, 720}}, clear, 1);
}

/// The skill lesson's box and hint stand where a fresh start at the window's shape puts them, whatever shapes live
/// resizes took the window through before: each kept a place found for the shape before, or for the first frame of the
/// resize, before the fight's view had followed, as the box at 1280x1024 after 1280x800 across the window's whole width
/// below the top row, where the line shown at that shape stands narrowed at the fight's right.
TEST_F(FirstBattle, TheSkillLessonsBoxStandsByTheShapeAloneThroughLiveResizes)
{
    constexpr float Within = 0.5f;
    ReachTheSkillLesson();
    const auto placed = [] {
        List<Rect> seen = Tutor::BoxesShown();
        seen.AddRange(Tutor::HintDrawn());
        return seen;
    };
    const auto fromAFreshStart = [&](int width, int height) {
        const List<Rect> resized = placed();
        // The line shown again places its box and its hint anew, as on a window that had this shape from the start.
        UITutorialCanvas::ShowDialog(UITutorialCanvas::currentDialogData());
        player.Step(2);
        const List<Rect> fresh = placed();
        ASSERT_EQ(resized.Count(), fresh.Count());
        for (int i = 0; i < fresh.Count(); ++i) {
            EXPECT_TRUE(Math::Abs(resized[i].x - fresh[i].x) <= Within &&
                        Math::Abs(resized[i].y - fresh[i].y) <= Within &&
                        Math::Abs(resized[i].width - fresh[i].width) <= Within &&
                        Math::Abs(resized[i].height - fresh[i].height) <= Within)
                << width << "x" << height << ": the " << (i == 0 ? "box" : "hint's part") << " stands at "
                << resized[i].min().ToString() << " to " << resized[i].max().ToString() << " after the resizes and at "
                << fresh[i].min().ToString() << " to " << fresh[i].max().ToString() << " from a fresh start";
        }
    };
    player.ScreenshotShapes(
        "tutorial/skill-box-chain",
        {{1024, 768}, {1280, 800}, {1280, 1024}, {1280, 720}, {432, 768}, {2560, 1080}, {720, 1280}, {1280, 720}},
        fromAFreshStart, 3);
}

/// Where `camera` draws the meshes below `figure` that it draws, or nothing where some of them stand behind it.
std::optional<Rect> MeshesOnScreen(const Camera& camera, const Node& figure)
{
    std::optional<Rect> seen;
    for (const auto& part : figure.GetComponentsInChildren<MeshRenderer>()) {
        if (!part->enabled() || !part->node()->activeInHierarchy())
            continue;
        const Bounds drawn = part->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point =
                drawn.center + Vector3::Scale(drawn.extents, {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                              corner & 4 ? 1.0f : -1.0f});
            const Vector3 screen = camera.WorldToScreenPoint(point);
            if (screen.z <= 0)
                return std::nullopt;
            const Rect spot(screen.xy(), Vector2::zero);
            seen = seen ? seen->Union(spot) : spot;
        }
    }
    return seen;
}

/// Whether all of `seen` lies inside a window of this size, but for a sliver of a 200th of its height, which a frame
/// in which a strike's view gives way to the fight's may leave of a blade's tip.
bool InTheWindow(const std::optional<Rect>& seen, int width, int height)
{
    const float sliver = float(height) / 200;
    return seen && seen->xMin() >= -sliver && seen->yMin() >= -sliver && seen->xMax() <= float(width) + sliver &&
           seen->yMax() <= float(height) + sliver;
}

/// The robot called in at 1280x720 stands whole in the window, its blade held out too, while it puts itself together,
/// as it drops and while it fights, at every shape that a live resize during its arrival takes the window to: in a
/// tall window its stage's view drew it across the whole window, its blade cut by the edges, and once it fought, the
/// clips of its strikes drew it so close that it filled the lower half, its blade out of the window.
TEST_F(FirstBattle, KeepsTheRobotWholeThroughAResizeWhileItArrives)
{
    const std::vector<WindowShape> shapes{{720, 1280}, {432, 768}, {1024, 768}, {2560, 1080}, {1280, 720}};
    CastTheLessonsSkills();
    tutor.Read("STRING_TUTO_AIMED", "aimed");
    tutor.Read("STRING_TUTO_ROBOT", "robot");
    player.WaitUntil("the robot's arrival", &AdventureScene::isTitanframeSummoned, 30);
    player.Step(10);

    // Its stage, which has a view of its own.
    const auto stage = SceneManager::FindComponent<TitanframeTransformationHandler>();
    ASSERT_TRUE(stage && stage->IsPlaying()) << "the robot's arrival plays no stage";
    const auto onItsStage = [&](int width, int height) {
        ASSERT_TRUE(stage->IsPlaying()) << "the stage ended before every shape was seen";
        const auto view = stage->GetComponentInChildren<Camera>();
        ASSERT_TRUE(view);
        const auto robot = stage->node()->FindDescendant("Robot");
        ASSERT_TRUE(robot);
        const auto seen = MeshesOnScreen(*view, *robot);
        EXPECT_TRUE(InTheWindow(seen, width, height))
            << "the robot on its stage reaches from " << (seen ? seen->min().ToString() : "behind the view") << " to "
            << (seen ? seen->max().ToString() : "");
    };
    player.ScreenshotShapes("tutorial/robot-stage", shapes, onItsStage);

    // Its drop and its fight, in a tall window reached during the stage.
    Screen::Resize(720, 1280);
    const auto robot = ActorManager::titanframe();
    ASSERT_TRUE(robot);
    const auto wholeInTheFight = [&](int width, int height) {
        const auto camera = HudContext::BattleCamera();
        if (!camera || !camera->enabled() || !robot->actorObject())
            return;
        const auto seen = MeshesOnScreen(*camera, *robot->actorObject()->node());
        EXPECT_TRUE(!seen || InTheWindow(seen, width, height))
            << "the robot reaches from " << seen->min().ToString() << " to " << seen->max().ToString();
    };
    bool fought = false;
    player.WaitUntil(
        "the robot's fight",
        [&] {
            wholeInTheFight(720, 1280);
            fought = fought || (robot && FollowCamera::currentCamera()->isAnimating() &&
                                !TransformationCutSceneManager::Instance()->IsPlay());
            return !robot || (fought && !FollowCamera::currentCamera()->isAnimating());
        },
        30);
    ASSERT_TRUE(robot) << "the robot went before its fight";
    player.Screenshot("tutorial/robot-fights-720x1280");
    // The view of its fight follows a resize to every shape, each strike's clip too.
    player.ScreenshotShapes("tutorial/robot-fights", shapes, [&](int width, int height) {
        for (int frame = 0; frame < 20 && robot; ++frame) {
            wholeInTheFight(width, height);
            player.Step(1);
        }
    });
}

/// Through the robot's fight, from the end of its arrival until the rift closes, the robot's bar, the warden's bar and
/// the fight's middle stand in the room between the HUD's top row and the cards, in the window of 1280x720 that the
/// game starts in and at every other shape that live resizes in the middle of the fight take it to: on a wide window
/// the view of the robot gave up on the ground that its strikes sweep and looked over the hills at the sky, the fight
/// under the cards until the rift closed.
TEST_F(FirstBattle, KeepsTheRobotsFightAboveTheCards)
{
    constexpr int FramesUnresized = 60;
    constexpr int FramesAtEachShape = 30;
    const std::vector<WindowShape> shapes{{2560, 1080}, {432, 768}, {800, 600}, {720, 1280}, {1024, 768}, {1280, 720}};
    CastTheLessonsSkills();
    tutor.Read("STRING_TUTO_AIMED", "aimed");
    tutor.Read("STRING_TUTO_ROBOT", "robot");
    player.WaitUntil("the robot's arrival", &AdventureScene::isTitanframeSummoned, 30);
    const auto robot = ActorManager::titanframe();
    ASSERT_TRUE(robot);
    const auto stage = SceneManager::FindComponent<TitanframeTransformationHandler>();
    player.WaitUntil(
        "the robot's fight",
        [&] {
            const auto camera = HudContext::BattleCamera();
            return (!stage || !stage->IsPlaying()) && camera && camera->enabled() &&
                   !ByName("Strip").Shown().IsEmpty() && Cast<ActorController>(robot->targetController());
        },
        30);
    const auto barOf = [](const Handle<ActorController>& actor) -> std::optional<Rect> {
        const auto floating = UIFloatingCanvas::currentCanvas();
        const auto bar = floating ? floating->FloatingOf(actor) : nullptr;
        if (!bar || !bar->node()->activeInHierarchy())
            return std::nullopt;
        return Canvas::ScreenRectOf(*bar->node());
    };
    Handle<ActorController> warden;
    int clipFrames = 0;
    std::set<std::string> clipsSeen;
    // Whether the fight goes on; if so, its bars and its middle, the ground halfway between the two, stand in the
    // room.
    const auto inTheRoom = [&](int width, int height, const std::string& shape) {
        if (!robot || robot->IsDead() || !AdventureScene::isTitanframeSummoned())
            return false;
        if (const auto target = Cast<ActorController>(robot->targetController()))
            warden = target;
        if (!warden || warden->IsDead())
            return false;
        const float topRow = Canvas::ScreenRectOf(*ByName("Options").Shown().First()).yMin();
        const float cards = Canvas::ScreenRectOf(*ByName("Strip").Shown().First()).yMax();
        for (const auto& [who, actor] : {std::pair{"the robot", robot}, std::pair{"the warden", warden}}) {
            const auto bar = barOf(actor);
            if (!bar) {
                ADD_FAILURE() << shape << ": " << who << " shows no bar";
                continue;
            }
            EXPECT_TRUE(bar->yMin() >= cards && bar->yMax() <= topRow && bar->xMin() >= 0 &&
                        bar->xMax() <= float(width))
                << shape << ": the bar of " << who << ", from " << bar->min().ToString() << " to "
                << bar->max().ToString() << ", stands out of the room between the cards, up to " << cards
                << ", and the top row, from " << topRow;
        }
        // A strike's clip looks up at the robot from near the ground, its own framing, which keeps both fighters'
        // feet above the cards and in the window; the fight's view keeps the ground between the two in the room.
        if (FollowCamera::currentCamera()->isAnimating()) {
            if (clipsSeen.insert(shape).second)
                player.Screenshot("tutorial/robot-clip-" + shape);
            ++clipFrames;
            for (const auto& [who, actor] : {std::pair{"the robot", robot}, std::pair{"the warden", warden}}) {
                const Vector2 feet = Tutor::OnScreen(actor->position());
                EXPECT_TRUE(feet.y >= cards && feet.y <= topRow && feet.x >= 0 && feet.x <= float(width))
                    << shape << ": during a strike's clip the feet of " << who << " at " << feet.ToString()
                    << " stand out of the room between the cards, up to " << cards << ", and the top row, from "
                    << topRow;
            }
            return true;
        }
        const Vector2 middle = Tutor::OnScreen((robot->position() + warden->position()) / 2);
        EXPECT_TRUE(middle.y >= cards && middle.y <= topRow && middle.x >= 0 && middle.x <= float(width))
            << shape << ": the fight's middle " << middle.ToString() << " stands out of the room between the cards, "
            << "up to " << cards << ", and the top row, from " << topRow;
        return height > 0;
    };
    const auto watch = [&](int width, int height, int frames) {
        const std::string shape = Format("{0}x{1}", width, height);
        for (int frame = 0; frame < frames; ++frame) {
            if (!inTheRoom(width, height, shape))
                return false;
            if (frame == frames / 2)
                player.Screenshot("tutorial/robot-room-" + shape);
            player.Step(1);
        }
        return true;
    };
    ASSERT_EQ(Screen::size(), Vector2(1280, 720)) << "the game starts in another window";
    ASSERT_TRUE(watch(1280, 720, FramesUnresized)) << "the robot's fight ended at once";
    for (const WindowShape& shape : shapes) {
        // The view follows within the two frames that the HUD takes to lay itself out again.
        Screen::Resize(shape.width, shape.height);
        player.Step(2);
        ASSERT_TRUE(watch(shape.width, shape.height, FramesAtEachShape))
            << "the robot's fight ended before " << shape.width << "x" << shape.height << " was seen";
    }
    EXPECT_GT(clipFrames, 0) << "no strike's clip was seen";
}

/// Pip's line, which asks for his bomb on the monsters at the back, comes only while there are monsters to throw it
/// at, and leaves each of them whole in the window at each shape: where the first wave held out until his wait had
/// nearly run, his line came as its last monster fell, with "Move on!" beside it and no monster left.
TEST_F(FirstBattle, PipsAimLineComesWithItsMonstersInSight)
{
    // Game seconds before Pip's wait runs out at which the first wave's last monster falls.
    constexpr float FallsBefore = 0.25f;
    Screen::Resize(432, 768);
    ReachTheSkillLesson();
    tutor.Read("STRING_TUTO_SKILL", "skill");
    player.Step(2);
    const auto pips = TutorialManager::Existing()->GetCurrentDialog();
    ASSERT_TRUE(pips && pips->m_szText == "STRING_TUTO_AIM");
    const float waited = pips->m_conditions.First().m_fDelayEndTime;
    ASSERT_GT(waited, 0) << "Pip's wait has not begun with the first wave standing";
    const List<Handle<ActorController>> wave = ActorManager::enemiesCopyEnumerator().FindAll(
        [](const Handle<ActorController>& monster) { return monster && !monster->IsDead(); });
    player.WaitUntil("the end of Pip's wait", [&] {
        for (const auto& monster : wave)
            monster->character()->SetCurHP(monster->character()->fMaxHP);
        return Time::time() >= waited - FallsBefore;
    });
    ASSERT_NE(tutor.DialogText(), "STRING_TUTO_AIM") << "Pip spoke before his time";
    const auto skill = SkillData::GetTableData(103210, 1);
    const auto hero = ActorManager::partyLeader();
    for (const auto& monster : wave)
        ActorController::BeDamagedPure(monster, 1e7f, "", skill, hero->character(), hero, false);
    player.WaitUntil(
        "Pip's line", [&] { return tutor.DialogText() == "STRING_TUTO_AIM"; }, TutorialSeconds);
    player.Wait(0.5f);
    const auto inSight = [](int width, int height) {
        int monsters = 0;
        for (const auto& monster : ActorManager::enemies()) {
            if (!monster || monster->IsDead())
                continue;
            ++monsters;
            ExpectWholeInTheWindow(*monster, width, height);
        }
        EXPECT_GT(monsters, 1) << "Pip speaks of monsters at the back that are not there";
    };
    player.ScreenshotShapes("tutorial/aim-in-sight", {{432, 768}, {720, 1280}, {1024, 768}, {1280, 720}, {2560, 1080}},
                            inSight, 4);
}

/// Pip's line waits for its monsters to come within reach of the party, when the first wave fell at once and a held
/// drag, with a live resize in it, leads the party up the road as the next wave arrives: the line came as that wave
/// stood far off, out of the window, while the finger was still down. Led to the monsters, he speaks with them in
/// sight.
TEST_F(FirstBattle, PipsAimLineWaitsForItsMonstersThroughAHeldDrag)
{
    // Game seconds that the finger stays down, past Pip's wait.
    constexpr float HeldSeconds = 8;
    ReachTheSkillLesson();
    tutor.Read("STRING_TUTO_SKILL", "skill");
    const auto skill = SkillData::GetTableData(103210, 1);
    const auto leader = ActorManager::partyLeader();
    for (const auto& monster : ActorManager::enemiesCopyEnumerator()) {
        if (monster && !monster->IsDead())
            ActorController::BeDamagedPure(monster, 1e7f, "", skill, leader->character(), leader, false);
    }
    player.Wait(3);
    const auto monstersInSight = [&] {
        int monsters = 0;
        for (const auto& monster : ActorManager::enemies()) {
            if (!monster || monster->IsDead())
                continue;
            ++monsters;
            ExpectWholeInTheWindow(*monster, 720, 1280);
        }
        EXPECT_GT(monsters, 1) << "Pip speaks of monsters at the back that are not there";
    };
    const Vector3 from = leader->position();
    const Vector3 upTheRoad = from + leader->node()->forward() * 12.0f;
    player.DragBetween(Tutor::OnScreen(from), Tutor::OnScreen(upTheRoad), 0.4f, [&] {
        Screen::Resize(720, 1280);
        for (float held = 0; held < HeldSeconds && tutor.DialogText() != "STRING_TUTO_AIM"; held += 0.25f)
            player.Wait(0.25f);
        if (tutor.DialogText() == "STRING_TUTO_AIM") {
            player.Screenshot("tutorial/aim-in-a-held-drag");
            monstersInSight();
        }
    });
    for (int drag = 0; drag < 30 && tutor.DialogText() != "STRING_TUTO_AIM"; ++drag) {
        const auto enemy = Tutor::AnEnemy();
        ASSERT_TRUE(enemy);
        const Vector3 at = leader->position();
        player.DragBetween(Tutor::OnScreen(at), Tutor::OnScreen(at + (enemy->position() - at).normalized() * 4.0f),
                           0.4f);
        player.Wait(1);
    }
    ASSERT_EQ(tutor.DialogText(), "STRING_TUTO_AIM") << "Pip never spoke";
    player.Wait(0.5f);
    player.Screenshot("tutorial/aim-after-a-held-drag");
    monstersInSight();
}

/// Pip's bomb, pressed on his card and dragged out to the monster farthest back as his line asks, catches that monster
/// in its blast: his line came while the monsters at the back stood far behind the ones that the front hero fought,
/// beyond where the bomb falls.
TEST_F(FirstBattle, PipsBombReachesTheMonsterAtTheBack)
{
    StartTheBattle();
    WalkToTheMonsters();
    tutor.Read("STRING_TUTO_SKILL", "skill");
    tutor.AimSkill(Tavi);
    tutor.Read("STRING_TUTO_AIM", "aim");
    const auto pip = ActorManager::GetPartyMember(Pip);
    ASSERT_TRUE(pip);
    Handle<ActorController> back;
    const auto farther = [&](const Handle<ActorController>& monster) {
        return !back || Vector3::Distance(monster->position(), pip->position()) >
                            Vector3::Distance(back->position(), pip->position());
    };
    for (const auto& monster : ActorManager::enemies()) {
        if (monster && !monster->IsDead() && farther(monster))
            back = monster;
    }
    ASSERT_TRUE(back);
    const auto button = tutor.SkillButton(Pip, 1);
    ASSERT_TRUE(button);
    player.DragBetween(Canvas::ScreenRectOf(*button).center(), Tutor::OnScreen(back->position()), 0.4f,
                       [&] { player.Screenshot("tutorial/bomb-at-the-back"); });

    const auto liveBomb = []() -> Handle<ProjectileObject> {
        for (const auto& projectile : SceneManager::FindComponents<ProjectileObject>()) {
            if (projectile->isTimeBomb())
                return projectile;
        }
        return nullptr;
    };
    player.WaitUntil(
        "Pip's bomb", [&] { return bool(liveBomb()); }, 10);
    const auto bomb = liveBomb();
    const float blast = pip->GetSkillObjectManual()->mainEffect()->projectileBombRange();
    float health = back->character()->fCurHP;
    float distance = 0;
    // Ten seconds of frames, far past the bomb's fuse: one that never goes off fails the journey, not hangs it.
    constexpr int FramesToBurstAtMost = 10 * 60;
    for (int frame = 0; frame < FramesToBurstAtMost && liveBomb(); ++frame) {
        health = back->character()->fCurHP;
        distance = Vector3::Distance(back->position(), bomb->node()->position());
        player.Step();
    }
    ASSERT_FALSE(liveBomb()) << "Pip's bomb never went off";
    EXPECT_LE(distance, blast) << "the bomb went off away from the monster at the back";
    EXPECT_LT(back->character()->fCurHP, health) << "the bomb's blast missed the monster at the back";
}

/// A lesson that comes as the warden's entrance ends, as Pip's does where the second wave fell before his wait had run,
/// shows the fight from above, the party and the monsters whole in the window: the view's way back from the warden
/// went on the game's clock, which the line held, and left the camera at the warden's feet, looking along the ground,
/// until the line was read.
TEST_F(FirstBattle, ALessonAsTheWardensEntranceEndsShowsTheFightFromAbove)
{
    Screen::Resize(432, 768);
    ReachTheSkillLesson();
    tutor.Read("STRING_TUTO_SKILL", "skill");
    FellTheWavesUntilTheWarden();
    const auto hero = ActorManager::partyLeader();
    player.WaitUntil(
        "Pip's line", [&] { return tutor.DialogText() == "STRING_TUTO_AIM"; }, TutorialSeconds);
    ASSERT_TRUE(EngineManager::isTimeStopped()) << "the line holds the game";
    const auto fromAbove = [&](int width, int height) {
        const Handle<Node> eye = HudContext::BattleCamera()->node();
        EXPECT_GT(eye->position().y, hero->position().y + 2 * HeadHeight)
            << width << "x" << height << ": the camera stands at " << eye->position().ToString();
        for (const auto& fighter : ActorManager::actors()) {
            if (fighter && !fighter->IsDead())
                ExpectWholeInTheWindow(*fighter, width, height);
        }
    };
    player.Wait(0.5f);
    fromAbove(432, 768);
    player.ScreenshotShapes("tutorial/after-the-wardens-entrance", {{432, 768}, {1280, 720}, {2560, 1080}, {720, 1280}},
                            fromAbove, 3);
}

/// The look at the warden as he comes shows the fighters that it shows whole at 16:9 whole at every shape, each
/// reached by a live resize, and on a narrower window draws them larger than the whole width of a 16:9 window would:
/// the look kept its height in the window, so that on a tall or narrow phone it cut the fighters at the window's
/// sides, Tavi and a wolf among them, and then kept that whole width, so that they stood a third as tall as the
/// window's height drew them, in a band of sky and ground.
TEST_F(FirstBattle, TheWardensEntranceShowsWhatItShowsAtSixteenByNine)
{
    // The fighters stand within the middle two thirds of a 16:9 window's width, off its middle to the right.
    constexpr float LeastGrowth = 1.2f;
    ReachTheSkillLesson();
    tutor.Read("STRING_TUTO_SKILL", "skill");
    FellTheWavesUntilTheWarden();
    List<Handle<ActorController>> shownWide;
    const auto asWide = [&](int width, int height) {
        ASSERT_TRUE(StageContext::IsBossAppearing()) << "the entrance is over";
        const auto camera = HudContext::BattleCamera();
        if (width * 9 == height * 16) {
            for (const auto& fighter : ActorManager::actors()) {
                const auto seen =
                    fighter && !fighter->IsDead() ? FollowCamera::FigureOnScreen(*camera, *fighter) : std::nullopt;
                if (seen && IsWholeInTheWindow(*seen, width, height))
                    shownWide.Add(fighter);
            }
            return;
        }
        for (const auto& fighter : shownWide) {
            if (!fighter || fighter->IsDead())
                continue;
            ExpectWholeInTheWindow(*fighter, width, height);
            const std::optional<float> growth = GrowthOverTheWideWidth(*camera, *fighter);
            EXPECT_TRUE(width * 9 >= height * 16 || (growth && *growth >= LeastGrowth))
                << fighter->character()->charID() << " stands " << growth.value_or(0)
                << " times as tall as the whole width of 16:9 draws it";
        }
    };
    player.ScreenshotShapes("tutorial/wardens-entrance", {{1280, 720}, {720, 1280}, {432, 768}, {2560, 1080}}, asWide,
                            1);
    const auto isTheWarden = [](const Handle<ActorController>& fighter) {
        return fighter && fighter->bornType() == BORN_TYPE::ENEMY_BOSS;
    };
    EXPECT_TRUE(std::any_of(shownWide.begin(), shownWide.end(), isTheWarden)) << "the look at 16:9 cuts the warden";
}

/// A newcomer who leads the party up the whole road to the rift by one long drag on a tall phone as the walk lesson
/// speaks, and then takes the lessons at leisure, hears every one of them: the end timer, which counts real seconds
/// from the party's reaching the rift, ended the battle while the skill's lesson held the game, so that the lessons of
/// the aimed skill and of the robot never came.
TEST_F(FirstBattle, APartyLedToTheRiftEarlyHearsEveryLesson)
{
    // Longer than the end timer waits, in seconds: the skill's lesson is left unread so long.
    constexpr float AtLeisure = 100;
    // The rift's warden, whom the robot is called for.
    constexpr int64_t Warden = 2014;
    constexpr float WalkSeconds = 30;
    Screen::Resize(720, 1280);
    ReachTheWalkLesson();
    const List<Handle<TutorialEndTimer>> timers = SceneManager::FindComponents<TutorialEndTimer>(true);
    ASSERT_EQ(timers.Count(), 1) << "the road has no end timer, or more than one";
    const Handle<TutorialEndTimer> timer = timers.First();
    const Bounds rift = timer->GetComponent<Collider>()->bounds();
    const auto leader = ActorManager::partyLeader();
    ASSERT_TRUE(leader);
    const auto inTheRift = [&] { return rift.Contains(leader->position() + Vector3::up * (HeadHeight / 2)); };
    player.DragBetween(Tutor::OnScreen(leader->position()), Tutor::OnScreen(rift.center.WithY(0)), 0.5f);
    player.WaitUntil("the party at the rift", inTheRift, WalkSeconds);
    player.Screenshot("tutorial/at-the-rift-early");
    tutor.WalkToTheMonsters();
    player.WaitUntil(
        "the skill's lesson", [&] { return tutor.DialogText() == "STRING_TUTO_SKILL"; }, TutorialSeconds);
    player.Wait(AtLeisure);
    ASSERT_EQ(tutor.DialogText(), "STRING_TUTO_SKILL") << "the battle ended under the skill's lesson";
    EXPECT_FALSE(TutorialManager::isTutorialComplete());
    tutor.Advance("STRING_TUTO_SKILL", "skill-at-leisure");
    tutor.AimSkill(Tavi);
    tutor.Read("STRING_TUTO_AIM", "aim-at-leisure");
    tutor.AimSkill(Pip);
    tutor.Read("STRING_TUTO_AIMED", "aimed-at-leisure");
    tutor.Read("STRING_TUTO_ROBOT", "robot-at-leisure");
    // From the last lesson on, the rift's timer ends a fight there that goes on.
    const float called = Time::unscaledTime();
    const auto warden = ActorManager::GetEnemy(Warden);
    ASSERT_TRUE(warden);
    player.WaitUntil(
        "the end of the first battle",
        [&] {
            if (!warden->IsDead())
                warden->character()->SetCurHP(warden->character()->fMaxHP);
            return TutorialManager::isTutorialComplete();
        },
        timer->EndTimeSec + WalkSeconds);
    // Less the frames in which the line was read away.
    EXPECT_GT(Time::unscaledTime() - called, timer->EndTimeSec - 0.5f) << "the battle ended before the rift's time";
}

/// A newcomer who reads the lines away but never uses a skill hears every lesson all the same but the one on a used
/// skill's dial, which no button shows, and is led from the won battle to the login at once: that line came while
/// every button was drawn ready.
TEST_F(FirstBattle, EndsForAPlayerWhoIgnoresTheLessons)
{
    StartTheBattle();
    float lastMonsterFell = 0;
    const auto read = tutor.FightWithoutSkills(lastMonsterFell);
    EXPECT_EQ(read, (List<std::string>{"STRING_TUTO_INTRO", "STRING_TUTO_MOVE", "STRING_TUTO_SKILL", "STRING_TUTO_AIM",
                                       "STRING_TUTO_ROBOT", "STRING_TUTO_END"}));
    player.WaitFor(ByText("Play as a guest"), 30);
    ASSERT_GT(lastMonsterFell, 0);
    EXPECT_LT(Time::realTime() - lastMonsterFell, 20) << "the won battle waited";
    EXPECT_TRUE(TutorialManager::isTutorialComplete());
}

/// A newcomer who leaves the line after Pip's aim unread, watching the fight, still meets the robot: the party fought
/// on under the line and won, and the script passed over the robot's lesson to the end. The shown clock and the time
/// fought against a limit stand still under the line, where they ran on as if the held fight were fought; the play
/// time that the end request sends still counts all the game time since the start. Game time runs under the line, and
/// with it the dial that the line speaks of, of a party that was fighting as the line came.
TEST_F(FirstBattle, HoldsTheFightWhileTheLineAfterTheAimIsUnread)
{
    constexpr float UnreadSeconds = 40;
    constexpr float Slack = 0.1f;
    CastTheLessonsSkills("unread-");
    player.WaitUntil(
        "the line after the aim", [&] { return tutor.DialogText() == "STRING_TUTO_AIMED"; }, TutorialSeconds);
    Tutor::ExpectItsDialIfItSpeaksOfOne("STRING_TUTO_AIMED");
    const auto pips = ActorManager::GetPartyMember(Pip)->GetSkillObjectManual();
    ASSERT_TRUE(pips);
    const float recharge = pips->RemainCoolTime();
    const float shown = AdventureScene::shownPlayTime();
    const float fought = AdventureScene::playTimeLimitMode();
    const float played = AdventureScene::playTime();
    player.Wait(UnreadSeconds);
    EXPECT_LT(pips->RemainCoolTime(), recharge - Slack) << "the dial stood still under the line that speaks of it";
    EXPECT_EQ(tutor.DialogText(), "STRING_TUTO_AIMED") << "the line went away unread";
    EXPECT_NEAR(AdventureScene::shownPlayTime(), shown, Slack) << "the shown clock ran on under the held line";
    EXPECT_NEAR(AdventureScene::playTimeLimitMode(), fought, Slack) << "the time limit was spent under the held line";
    EXPECT_NEAR(AdventureScene::playTime(), played + UnreadSeconds, Slack) << "the play time left out the held line";
    EXPECT_FALSE(ActorManager::enemies().IsEmpty()) << "the fight went on under the unread line to its end";
    tutor.Read("STRING_TUTO_AIMED", "unread-aimed");
    tutor.Read("STRING_TUTO_ROBOT", "unread-robot");
    player.WaitUntil("the robot", &AdventureScene::isTitanframeSummoned, 30);
    tutor.Read("STRING_TUTO_END", "unread-end");
}

/// The line on a used skill's dial, which comes as Pip's bomb felled the wave, keeps the dial drawn while it stands
/// unread, the party held still between two waves, and the dial turns on once it is read: under the line with "Move
/// on!" the dial ran out while nobody fought, and the line stood over three buttons drawn ready.
TEST_F(FirstBattle, TheLineOnTheDialComesWithADialThoughTheWaveFallsInItsWait)
{
    constexpr float WalkedOnSeconds = 0.5f;
    ReachTheSkillLesson();
    tutor.Read("STRING_TUTO_SKILL", "skill");
    player.WaitUntil(
        "Pip's aim line", [&] { return tutor.DialogText() == "STRING_TUTO_AIM"; }, TutorialSeconds);
    const auto pip = ActorManager::GetPartyMember(Pip);
    ASSERT_TRUE(pip);
    Handle<Node> button;
    for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
        if (card->actorCtrl() == pip)
            button = card->node()->FindDescendant("Skill1");
    }
    ASSERT_TRUE(button);
    player.DragBetween(Canvas::ScreenRectOf(*button).center(), Tutor::OnScreen(Tutor::GroundBeside(*pip)),
                       10 * World::FrameSeconds);
    player.WaitUntil(
        "Pip's cast", [&] { return pip->GetSkillObjectManual()->IsSkillCoolDown(); }, 10);
    // The wave falls within the line's wait, which runs out as the party walks on, as where the bomb was cast at once.
    const auto aimed = TutorialManager::Existing()->GetCurrentDialog();
    ASSERT_TRUE(aimed && aimed->m_szText == "STRING_TUTO_AIMED" && !aimed->m_conditions.IsEmpty());
    auto& wait = aimed->m_conditions.At(0);
    const auto skill = SkillData::GetTableData(103210, 1);
    const auto hero = ActorManager::partyLeader();
    player.WaitUntil(
        "the line on the dial",
        [&] {
            for (const auto& monster : ActorManager::enemiesCopyEnumerator()) {
                if (monster && !monster->IsDead())
                    ActorController::BeDamagedPure(monster, 1e7f, "", skill, hero->character(), hero, false);
            }
            if (AdventureScene::playStatus() != PLAY_STATUS::MOVING)
                wait.m_fDelayEndTime = Time::time() + WalkedOnSeconds;
            return tutor.DialogText() == "STRING_TUTO_AIMED";
        },
        TutorialSeconds);
    Tutor::ExpectItsDialIfItSpeaksOfOne("STRING_TUTO_AIMED");
    ASSERT_EQ(AdventureScene::playStatus(), PLAY_STATUS::MOVING) << "the line came with the party standing";
    const auto pips = pip->GetSkillObjectManual();
    player.Wait(pips->RemainCoolTime() + 1);
    ASSERT_EQ(tutor.DialogText(), "STRING_TUTO_AIMED") << "the line went away unread";
    ASSERT_TRUE(AdventureScene::isNoMoreMonsters() || ActorManager::isAllEnemyDead()) << "a wave came under the line";
    player.Screenshot(OwnPictures() + "line");
    EXPECT_TRUE(Tutor::ADialShows()) << "the dial ran out under the unread line that speaks of it";
    tutor.Read("STRING_TUTO_AIMED", "aimed");
    const float left = pips->RemainCoolTime();
    player.Wait(1);
    EXPECT_LT(pips->RemainCoolTime(), left) << "the dial stood still once the line was read";
}

/// A newcomer who aims Pip's skill before Tavi's, as the lines did not ask, still hears every lesson and the end.
TEST_F(FirstBattle, FollowsAPlayerWhoTakesTheLessonsInAnotherOrder)
{
    StartTheBattle();
    WalkToTheMonsters();
    tutor.Read("STRING_TUTO_SKILL", "skill");
    // Tapped and then dragged on the ground, as a player who found it out may do.
    tutor.AimSkill(Pip, Tutor::EGesture::TAP_THEN_DRAG);
    tutor.AimSkill(Tavi, Tutor::EGesture::TAP_THEN_DRAG);
    tutor.Read("STRING_TUTO_AIM", "order-aim");
    // Pip's bomb again, as his line asks, whose dial the next line speaks of.
    tutor.AimSkill(Pip, Tutor::EGesture::TAP_THEN_DRAG);
    tutor.Read("STRING_TUTO_AIMED", "order-aimed");
    tutor.Read("STRING_TUTO_ROBOT", "order-robot");
    tutor.Read("STRING_TUTO_END", "order-end");
    player.WaitFor(ByText("Play as a guest"), 30);
}

} // namespace

/// A newcomer's first start, from an empty data folder and by taps alone.
TEST_F(Journey, FirstPlay)
{
    Tutor tutor{player, "first-play/tutorial-"};
    Launch();
    player.Tap(player.WaitFor(ByText("Close")));
    player.WaitUntil("the tutorial battle", [] {
        const auto scene = AdventureScene::currentAdventureScene();
        return scene && scene->IsSceneStarted() && TutorialManager::getTutorialStage();
    });
    EXPECT_THAT(contentServer.TakeRequests(), testing::Contains("tables")) << "nothing was downloaded";
    tutor.PlayThrough();
    EXPECT_TRUE(TutorialManager::isTutorialComplete());

    WaitForScene(GameConstants::SCENE_NAME_LOBBY);
    player.Wait(2);
    player.Screenshot("first-play/epilogue");
    player.Tap(player.WaitFor(ByText("Play as a guest")));

    player.Tap(player.WaitFor(ByMethod("OnClickNextSeries")));
    player.Wait(1);
    // The series screen takes the window's top with its title, in every shape, where the hub's top bar, which holds
    // nothing before the first login, stood empty over the room that the screen kept for it.
    constexpr float ScreenTopUnits = 16, HeaderUnits = 56;
    player.ScreenshotShapes("first-play/series", {{432, 768}, {1280, 720}, {2560, 1080}}, [&](int, int height) {
        EXPECT_FALSE(player.Sees(ByName("Hub/TopBar")));
        const Rect header = Canvas::ScreenRectOf(*InWindow("KESTREL_SERIES_SELECT", ByName("Header")).Shown()[0]);
        EXPECT_NEAR((static_cast<float>(height) - header.yMax()) * HeaderUnits / header.height, ScreenTopUnits, 0.5f);
    });
    EXPECT_FALSE(player.CanTap(ByMethod("OnClickHomeButton"))) << "home would leave the login waiting for a series";
    // The back key answers the question as Cancel does, and leaves the series screen, which the login waits for.
    player.Tap(ByMethod("OnClickSeriesSelect"));
    player.WaitFor(ByMethod("OnClickYesEvent"));
    player.Back();
    player.Wait(1);
    EXPECT_FALSE(player.CanTap(ByMethod("OnClickYesEvent"))) << "the back key left the question open";
    player.Back();
    player.Wait(1);
    ASSERT_TRUE(player.CanTap(ByMethod("OnClickSeriesSelect"))) << "the back key closed the series screen";
    player.Tap(ByMethod("OnClickSeriesSelect"));
    // The series screen and its question follow a live resize to every shape, as the login's later screens do.
    player.WaitFor(ByMethod("OnClickYesEvent"));
    player.ExpectFitsEveryShape("first-play/series-question");
    player.Tap(ByMethod("OnClickYesEvent"));

    // The new account is asked for its nickname; one that a made-up player has is refused, and the popup stays.
    const Target nicknamePopup = ByWindow(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME);
    player.WaitFor(nicknamePopup);
    EXPECT_TRUE(player.Sees(ByName("Hub/TopBar"))) << "the top bar waited for the hub's focus after the choice";
    player.Wait(1);
    player.Screenshot("first-play/nickname-asked");
    player.ExpectFitsEveryShape("first-play/nickname-asked");
    player.Type(InWindow(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME, ByMethod("OnInputNicknameChanged")),
                "pebblewick");
    player.Wait(1);
    player.Screenshot("first-play/nickname");
    player.Tap(ByMethod("UIPopupNickName.OnClickChange"));
    player.WaitFor(ByText("That nickname is taken."));
    player.Screenshot("first-play/nickname-taken");
    player.Tap(ByText("OK"));
    player.Back();
    player.Type(InWindow(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME, ByMethod("OnInputNicknameChanged")), Newcomer);
    player.Tap(ByMethod("UIPopupNickName.OnClickChange"));

    // The lobby's guide leads from the hub through the guide and the mission map into the first mission.
    const Target hand = ByMethod("UITutorialGuidePointer.OnClickPointer");
    player.WaitFor(hand);
    player.Wait(1);
    player.Screenshot("first-play/hub");
    EXPECT_TRUE(player.Sees(ByName("Hub/TopBar"))) << "the top bar stayed hidden after the series was chosen";
    player.WaitUntil("the first mission", [&] {
        if (player.CanTap(hand))
            player.Tap(hand);
        return AdventureScene::currentAdventureScene() != nullptr;
    });
    WaitForScene(GameConstants::SCENE_NAME_ADVENTURE);
    player.Wait(3);
    player.Screenshot("first-play/battle");

    // The mission's story is tapped through, the party fights by itself, and the result, whose stars a line explains,
    // leads home.
    TapTheStoryToTheResult();
    const Target nextLine = ByMethod("UIDialogScreen.OnTapNext");
    player.Wait(3);
    player.Screenshot("first-play/result");
    EXPECT_TRUE(SceneManager::FindComponent<UIPanelResult>()->isClear());
    player.Tap(player.WaitFor(nextLine));
    player.Tap(ByMethod("UIPanelResult.OnClickLobby"));
    WaitForScene(GameConstants::SCENE_NAME_LOBBY);
    player.Wait(2);
    player.Screenshot("first-play/home");
    player.Tap(InWindow(WindowNames::USER_LEVEL_UP_WINDOW_NAME, ByText("OK")));
    // The heroes' growth is shown next, a guide each time the hub is in front: a level, a piece of equipment and a
    // step. Then the guide's first step is done, and the guide shows it.
    player.WaitFor(hand);
    player.WaitUntil("the guide's popup", [&] {
        if (player.CanTap(hand))
            player.Tap(hand);
        return player.Sees(ByWindow(WindowNames::GUIDE_QUEST_WINDOW_NAME));
    });
    EXPECT_TRUE(TutorialLobby::s_bLobbyTutorialFinished);
    player.Screenshot("first-play/guide");
    player.Back();

    // The daily gifts and the welcome gifts of a new account greet the player, one after the other.
    player.WaitFor(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    int greetings = 0;
    AnswerGreetings([&](int greeting) {
        player.Wait(1);
        player.Screenshot(Format("first-play/greeting-{0}", greeting));
        ++greetings;
    });
    EXPECT_GE(greetings, 4) << "two gifts, each with its reward";

    // The quests' first opening has its guide: the achievements, a word on claims, and back to the hall.
    player.Tap(ByText("Quests"));
    player.WaitUntil("the quests' guide", [&] {
        if (player.CanTap(hand))
            player.Tap(hand);
        else if (player.CanTap(nextLine))
            player.Tap(nextLine);
        return TutorialLobby::s_bLobbyTutorialFinished && !player.Sees(ByWindow(WindowNames::QUEST_RE_WINDOW_NAME));
    });

    // The first visit finished the daily roll call, whose reward is claimed from the quests.
    ClaimDailyQuest("first-play/quests");
    EXPECT_TRUE(UserManager::IsQuestComplete(RollCall));
    player.Back();

    // The servers and the game start again on the same folders: no terms, no tutorial, and all that was won is kept.
    server.Settle();
    const int64_t account = UserManager::UserNo().Value();
    const PlayerState before = ClientState();
    EXPECT_EQ(StateChanges(ServerState(server.AccountOf(account)), before), "");
    server.Restart();
    Launch();
    WaitForLobby();
    player.Wait(2);
    player.Screenshot("first-play/restarted");
    EXPECT_EQ(UserManager::UserNo().Value(), account);
    EXPECT_TRUE(player.Sees(ByText(Newcomer))) << "the lobby names the player";
    EXPECT_FALSE(player.Sees(ByText("Guide complete!"))) << "the guide's step was told of when it was done";
    EXPECT_EQ(StateChanges(before, ClientState()), "");
    EXPECT_TRUE(UserManager::IsQuestComplete(RollCall));
    EXPECT_FALSE(TutorialManager::getTutorialStage());
}

/// Whatever ends the game, what the first play has passed is kept: ended by a signal inside the first battle, the game
/// starts that battle again without asking for the terms; killed once the new account has logged in, it starts at its
/// login, with no terms, story or first battle.
TEST_F(Journey, WhatTheFirstPlayPassedSurvivesAnyEnd)
{
    const auto inTutorialBattle = [] {
        const auto scene = AdventureScene::currentAdventureScene();
        return scene && scene->IsSceneStarted() && TutorialManager::getTutorialStage();
    };
    Launch();
    player.Tap(player.WaitFor(ByText("Close")));
    player.WaitUntil("the tutorial battle", inTutorialBattle);
    Engine::QuitOnSignals();
    std::raise(SIGTERM);
    ASSERT_TRUE(Engine::isQuitRequested()) << "the signal did not ask the game to quit";
    Launch();
    player.WaitUntil("the tutorial battle, with no terms before it", inTutorialBattle);

    Tutor tutor{player, "first-play-ended/tutorial-"};
    tutor.PlayThrough();
    WaitForScene(GameConstants::SCENE_NAME_LOBBY);
    // The closing story.
    player.Wait(2);
    player.Tap(player.WaitFor(ByText("Play as a guest")));
    player.Tap(player.WaitFor(ByMethod("OnClickNextSeries")));
    player.Tap(player.WaitFor(ByMethod("OnClickSeriesSelect")));
    player.Tap(player.WaitFor(ByMethod("OnClickYesEvent")));
    const Target nickname = ByWindow(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME);
    player.WaitFor(nickname);
    const int64_t account = UserManager::UserNo().Value();

    // Killed while the new account is asked for its nickname, it asks for its series again at the next start.
    EndAbruptly();
    Launch();
    const Target series = ByMethod("OnClickSeriesSelect");
    player.WaitUntil("the series", [&] { return TutorialManager::getTutorialStage() || player.CanTap(series); });
    ASSERT_FALSE(TutorialManager::getTutorialStage()) << "the first battle came again";
    player.Wait(1);
    player.Screenshot("first-play-ended/restarted");
    player.Tap(series);
    player.Tap(player.WaitFor(ByMethod("OnClickYesEvent")));
    player.WaitFor(nickname);
    player.Type(InWindow(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME, ByMethod("OnInputNicknameChanged")), Newcomer);
    player.Tap(ByMethod("UIPopupNickName.OnClickChange"));
    WaitForLobby();
    EXPECT_EQ(UserManager::UserNo().Value(), account);
    EXPECT_FALSE(TutorialManager::getTutorialStage());
    EXPECT_TRUE(player.Sees(ByText(Newcomer)));
}

/// A veteran replays the first battle from the options and gives it up from the pause panel: the replay has no end to
/// send, so the give-up leaves it as the skip does, instead of freezing the party for good.
TEST_F(Journey, AReplayedTutorialIsGivenUpToTheLobby)
{
    const Target Pause = ByMethod("UIIngameHUD.OnClickOption");
    EnterLobby();
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickOption"));
    player.Tap(ByMethod("OnClickTutorial"));
    player.WaitUntil("the replay", [&] {
        if (player.CanTap(ByMethod("OnTapNext")))
            player.Tap(ByMethod("OnTapNext"));
        return TutorialManager::getTutorialStage() && player.CanTap(Pause);
    });
    EXPECT_TRUE(TutorialManager::isTutorialComplete()) << "a replay keeps the progress";

    player.Tap(Pause);
    player.Tap(ByMethod("UIPanelPause.OnClickQuit"));
    WaitForLobby();
    EXPECT_FALSE(TutorialManager::getTutorialStage());
    EXPECT_FALSE(AdventureScene::currentAdventureScene());
    EXPECT_TRUE(TutorialManager::isTutorialComplete());
}

/// A veteran who replays the first battle and leaves its lessons to themselves keeps the party as a newcomer does: a
/// replay has no defeat to show either, and a party felled there left an empty field and then the lobby, unsaid.
TEST_F(Journey, AReplayedTutorialsHeroesHoldOnAtTheLastPoint)
{
    EnterLobby();
    player.Tap(InWindow(WindowNames::ATTEND_REWARD_WINDOW_NAME, ByText("Claim")));
    AnswerGreetings();
    player.Tap(ByMethod("UILobbyScene.OnClickOption"));
    player.Tap(ByMethod("OnClickTutorial"));
    Tutor tutor{player, "tutorial/replay-"};
    player.WaitUntil(
        "the walk lesson",
        [&] {
            if (tutor.DialogText() == "STRING_TUTO_MOVE")
                return true;
            if (player.CanTap(ByMethod("OnTapNext")))
                player.Tap(ByMethod("OnTapNext"));
            return false;
        },
        TutorialSeconds);
    tutor.Read("STRING_TUTO_MOVE", "move");
    tutor.WalkToTheMonsters();
    ASSERT_TRUE(TutorialManager::isTutorialComplete() && TutorialManager::getTutorialStage()) << "not a replay";

    const auto skill = SkillData::GetTableData(103210, 1);
    const auto monster = Tutor::AnEnemy();
    ASSERT_TRUE(monster);
    ExpectThePartyToHoldOn(skill, monster);
    player.Wait(3);
    EXPECT_TRUE(AdventureScene::currentAdventureScene()) << "the replay was left";
    EXPECT_EQ(ActorManager::partyMembers().Count(), 3);
}

} // namespace orvex
