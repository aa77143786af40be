#include "hud/floating/UIFloatingCanvas.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorPartController.h"
#include "foundation/ExtensionMethods.h"
#include "hud/HudContext.h"
#include "hud/UIIngameHUD.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingSCT.h"
#include "hud/floating/UISpeechBubble.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/guild/GuildRaidMonsterData.h"

namespace orvex {

namespace {

/// Between two marks of dodges spread apart, in screen pixels.
constexpr float MissGapPixels = 2;
/// Between two bars spread apart, in screen pixels.
constexpr float BarGapPixels = 2;
/// A bar moved sideways stays in its fighter's row and leaves the room above it to its numbers, where one moved up or
/// down stands in the way of the numbers of the bar under it: a step sideways counts for this many times less than one
/// up or down.
constexpr float SidewaysCheaperBy = 2;
/// How far a number set off its place moves at most in a frame towards its place of this frame, in steps of its stack:
/// less than the eye takes for a leap.
constexpr float SettleSteps = 0.25f;
/// Farther than this from where it stood, in steps of its stack, a boss's number leaps from one frame to the next.
constexpr float CoveringLeapSteps = 0.5f;
/// For how many frames at most a boss's number holds where it stood, faint, over a bar or a number that came onto it:
/// as long as a neighbour's bar moved a step by the crowd's spreading stays there.
constexpr int CoveringFramesAtMost = 3;
/// Between two combat texts spread apart, in screen pixels.
constexpr float TextGapPixels = 2;
/// How much nearer the camera than a fighter drawn after it a fighter must stand, in metres, for the bars to be drawn
/// again nearest last: two fighters side by side, stepping about as they fight, do not swap from frame to frame which
/// is drawn over the other.
constexpr float RedrawnNearerByMetres = 0.1f;
/// How near a combat text may come to another above or below it, in screen pixels: one that comes to a stop just
/// touching another is set its gap off, as the canvas's round trip of its place may take it a hair onto the other.
constexpr float TouchPixels = 0.01f;

} // namespace

REFLECT(UIFloatingCanvas, Component)
{
    FIELDS(m_colorPlayerHPGauge, m_colorEnemyHPGauge, m_matPlayerDmgSCT, m_matPlayerCriDmgSCT, m_matPlayerHealSCT,
           m_matPlayerDodge, m_matEnemyDmgSCT, m_matEnemyCriDmgSCT, m_matEnemyHealSCT, m_matEnemyDodge,
           m_sizePlayerDmgSCT, m_sizePlayerCriDmgSCT, m_sizePlayerHealSCT, m_sizeEnemyDmgSCT, m_sizeEnemyCriDmgSCT,
           m_sizeEnemyHealSCT, uiCanvas, defaultCamera, highlightCamera, m_tranWords);
}

void UIFloatingCanvas::SetVisible(bool bVisible)
{
    if (s_currentFloatinCanvas)
        s_currentFloatinCanvas->node()->SetActive(bVisible);
}

void UIFloatingCanvas::OnCreate()
{
    if (!s_currentFloatinCanvas)
        s_currentFloatinCanvas = this;
}

void UIFloatingCanvas::OnStart()
{
    InitFloatingUI();
    ActorManager::onActorCreated.Add(this, &UIFloatingCanvas::OnActorCreated);
    ActorManager::onActorDestroyed.Add(this, &UIFloatingCanvas::OnActorDestroyed);
}

void UIFloatingCanvas::OnLateUpdate()
{
    // Without a camera nothing is placed, and the bars' timers wait.
    const auto camera = HudContext::BattleCamera();
    if (!camera)
        return;
    // Mended: in the frame of a live resize the bars and texts were measured on the canvas of the window's former
    // shape, and stood for that frame where it had put them, as far as outside the window.
    const Vector2 window(float(camera->pixelWidth()), float(camera->pixelHeight()));
    if (window != m_vPlacedIn) {
        m_vPlacedIn = window;
        Canvas::UpdateAll();
        ForgetHeldPlaces();
    }
    // Taken once for the bars, the skills' names and the texts, which each keep below them.
    const List<Rect> ceilings = UIIngameHUD::BarCeilingsOnScreen();
    List<Handle<UIActorFloating>> shown;
    for (int i = 0; i < node()->childCount(); ++i) {
        Node& child = node()->childAt(i);
        const Handle<UIActorFloating> floating = child.activeSelf() ? child.GetComponent<UIActorFloating>() : nullptr;
        if (floating) {
            floating->PlaceBar(*camera, ceilings);
            shown.Add(floating);
        }
    }
    List<Rect> floors = UIIngameHUD::FloorsOnScreen();
    floors.AddRange(std::exchange(m_lstKeptOff, {}));
    SpreadBars(shown, window, ceilings, floors);
    DrawNearestLast(shown, *camera);
    // Each name is kept in sight from its place under its bar first, so that the spreading sees where it stands.
    for (const auto& floating : shown)
        floating->KeepBubbleInSight(window, ceilings);
    SpreadNames(shown, window, ceilings);
    PlaceTexts(shown, window, ceilings);
}

// Mended: the places that the bars and texts held from frame to frame, in pixels of the window's former shape,
// outlived a live resize, and the numbers glided across the new window from them a few pixels a frame.
void UIFloatingCanvas::ForgetHeldPlaces()
{
    for (const auto& [ctrl, floating] : m_dicActorFloatingUIs) {
        if (floating)
            floating->ForgetHeldPlaces();
    }
}

// Mended: a farther fighter's bar, added after a nearer one and set over its head just above the nearer one's, was
// drawn over the nearer one's marks, and hid which fighter was the leader or the target.
void UIFloatingCanvas::DrawNearestLast(const List<Handle<UIActorFloating>>& shown, const Camera& camera)
{
    struct Drawn {
        Handle<UIActorFloating> floating;
        float depth;
        std::optional<Rect> area;
    };
    List<Drawn> drawn;
    for (const auto& floating : shown)
        drawn.Add({floating, floating->GroundDepth(camera), floating->DrawnOnScreen()});
    // Drawing anew lays the canvas out again: it is done only where a bar would cover a nearer fighter's.
    const auto coversANearer = [&drawn] {
        for (int i = 0; i < drawn.Count(); ++i) {
            for (int j = i + 1; j < drawn.Count(); ++j) {
                if (drawn[i].depth < drawn[j].depth - RedrawnNearerByMetres && drawn[i].area && drawn[j].area &&
                    drawn[i].area->Overlaps(*drawn[j].area))
                    return true;
            }
        }
        return false;
    };
    if (!coversANearer())
        return;
    drawn.SortBy([](const Drawn& each) { return -each.depth; });
    for (const Drawn& each : drawn)
        each.floating->node()->SetAsLastSibling();
    // The words stay over every bar.
    if (m_tranWords)
        m_tranWords->SetAsLastSibling();
}

void UIFloatingCanvas::SpreadNames(const List<Handle<UIActorFloating>>& shown, Vector2 window,
                                   const List<Rect>& ceilings)
{
    // Two monsters side by side who cast at once would have their skills' names drawn over each other, and a fighter
    // who casts and dodges its name over its Miss.
    List<Rect> above = ceilings;
    above.Add(Rect(-window.x, window.y, 3 * window.x, window.y));
    SpreadMisses(shown, above);
    List<UISpeechBubble::Spoken> bubbles;
    // Mended: in a boss fight the monsters' skills' names in front of the boss lay over its bar, and the player lost
    // sight of its health as they cast; a name keeps clear of a boss's bar as of a Miss.
    List<Rect> kept;
    for (const auto& floating : shown) {
        bubbles.Add({floating->usedBubble(), floating->ShownBarOnScreen()});
        if (const auto miss = floating->MissOnScreen())
            kept.Add(*miss);
        if (!floating->showsBossGauge())
            continue;
        if (const auto bar = floating->ShownBarOnScreen())
            kept.Add(*bar);
    }
    UISpeechBubble::Spread(bubbles, above, kept);
    m_lstWordsOnScreen.Clear();
    for (const auto& floating : shown) {
        if (const auto bubble = floating->usedBubble(); bubble && bubble->isShown())
            m_lstWordsOnScreen.Add({floating, Canvas::ScreenRectOf(*bubble->node())});
        if (const auto dodge = floating->dodgeMark(); dodge && dodge->activeInHierarchy())
            m_lstWordsOnScreen.Add({floating, Canvas::ScreenRectOf(*dodge)});
    }
}

// Mended: the bars of fighters who stood close, as a league fight seen from above or a melee shows them, lay over one
// another.
void UIFloatingCanvas::SpreadBars(const List<Handle<UIActorFloating>>& shown, Vector2 window,
                                  const List<Rect>& ceilings, const List<Rect>& floors)
{
    struct Bar {
        Handle<UIActorFloating> floating;
        Rect home;
        float depth;
    };
    List<Bar> bars;
    for (const auto& floating : shown) {
        if (const auto bar = floating->ShownBarOnScreen())
            bars.Add({floating, *bar, floating->node()->position().z});
        else
            floating->barMovedBy(Vector2::zero);
    }
    if (bars.size() < 2) {
        for (const auto& floating : shown)
            floating->barMovedBy(Vector2::zero);
        return;
    }
    // The nearest fighter's bar keeps its place over its head, and each farther one moves clear of those nearer, as it
    // stands behind them.
    bars.SortBy([](const Bar& bar) { return std::tuple(bar.depth, bar.home.y, bar.home.x); });
    List<Rect> placed;
    enum class Way { Up, Down, Left, Right };
    const auto clear = [&placed](Rect rect, Way way) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                if (!rect.Overlaps(other))
                    continue;
                switch (way) {
                case Way::Up: rect.y = other.yMax() + BarGapPixels; break;
                case Way::Down: rect.y = other.yMin() - BarGapPixels - rect.height; break;
                case Way::Left: rect.x = other.xMin() - BarGapPixels - rect.width; break;
                case Way::Right: rect.x = other.xMax() + BarGapPixels; break;
                }
                moved = true;
            }
        }
        return rect;
    };
    const auto meets = [](const Rect& at, const List<Rect>& pieces) {
        return std::ranges::any_of(pieces, [&](const Rect& piece) { return at.Overlaps(piece); });
    };
    // Moved, the bar stays whole in the window, off the HUD's pieces, and with its marks and the mark of a dodge below
    // the top row; a boss's below the height that it never passes.
    // `heldAtHome` is the bar's `HeldBelowTheTopOnScreen` where it was placed, taken once for the ways that it tries.
    const auto fits = [&](const Bar& bar, const Rect& heldAtHome, Vector2 by) {
        const Rect at(bar.home.position() + by, bar.home.size());
        const Rect held(heldAtHome.position() + by, heldAtHome.size());
        return at.xMin() >= 0 && at.xMax() <= window.x && at.yMin() >= 0 && !meets(at, floors) &&
               held.yMax() <= window.y && !meets(held, ceilings) &&
               bar.floating->node()->position().y + by.y <= bar.floating->highestPlace(window.y);
    };
    const auto cost = [](Vector2 by) { return Math::Abs(by.x) / SidewaysCheaperBy + Math::Abs(by.y); };
    for (const Bar& bar : bars) {
        Vector2 by;
        // Mended: a moved bar sought the least way from over its head anew each frame, and leapt up, down or across
        // from one frame to the next as the fighters walked under it; it keeps last frame's way while that stays clear,
        // and where it must move it takes the least way from where it stood.
        const Vector2 kept = bar.floating->barMovedBy();
        if (meets(bar.home, placed)) {
            std::optional<Vector2> nearest;
            const Rect held = bar.floating->HeldBelowTheTopOnScreen();
            const Rect stood(bar.home.position() + kept, bar.home.size());
            if (kept != Vector2::zero && !meets(stood, placed) && fits(bar, held, kept))
                nearest = kept;
            for (const Rect& from : {bar.home, stood}) {
                for (const Way way : {Way::Up, Way::Down, Way::Left, Way::Right}) {
                    if (nearest == kept)
                        break;
                    const Vector2 each = clear(from, way).position() - bar.home.position();
                    if (fits(bar, held, each) && (!nearest || cost(each - kept) < cost(*nearest - kept)))
                        nearest = each;
                }
            }
            // Where no way is clear, it keeps its place rather than leave the window or go under the HUD.
            by = nearest.value_or(Vector2::zero);
        }
        placed.Add(Rect(bar.home.position() + by, bar.home.size()));
        bar.floating->barMovedBy(by);
        if (by != Vector2::zero)
            bar.floating->NudgeBar(by);
    }
}

// Mended: in a tight crowd on a narrow phone the Misses of neighbours who dodged at once lay over one another.
void UIFloatingCanvas::SpreadMisses(const List<Handle<UIActorFloating>>& shown, const List<Rect>& ceilings)
{
    struct Mark {
        Handle<UIActorFloating> floating;
        Rect home;
    };
    List<Mark> marks;
    for (const auto& floating : shown) {
        if (const auto home = floating->MissHomeOnScreen())
            marks.Add({floating, *home});
        else
            floating->LiftMiss(0);
    }
    // The mark shown first keeps its place, so that none swaps places while its fighters walk; of those shown at once
    // the lowest stays.
    marks.SortBy([](const Mark& mark) { return std::tuple(mark.floating->dodgeEndTime(), mark.home.y, mark.home.x); });
    List<Rect> placed;
    const auto clear = [&placed](Rect rect, bool up) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const Rect& other : placed) {
                if (!rect.Overlaps(other))
                    continue;
                rect.y = up ? other.yMax() + MissGapPixels : other.yMin() - MissGapPixels - rect.height;
                moved = true;
            }
        }
        return rect;
    };
    const auto underACeiling = [&ceilings](const Rect& at) {
        return std::ranges::any_of(ceilings, [&](const Rect& row) { return at.Overlaps(row); });
    };
    for (const Mark& mark : marks) {
        Rect rect = clear(mark.home, true);
        if (rect.y != mark.home.y && underACeiling(rect))
            rect = clear(mark.home, false);
        placed.Add(rect);
        mark.floating->LiftMiss(rect.y - mark.home.y);
    }
}

// In a crowded close-up on a narrow phone one fighter's numbers lay over a neighbour's, or rose under its bar.
void UIFloatingCanvas::PlaceTexts(List<Handle<UIActorFloating>> shown, Vector2 window, const List<Rect>& ceilings)
{
    List<std::pair<Handle<UIActorFloating>, Rect>> bars;
    // The marks of the target and of the leader, a fighter's own or a neighbour's, lay over the numbers near them.
    List<Rect> marks;
    for (const auto& floating : shown) {
        if (const auto bar = floating->ShownBarOnScreen())
            bars.Add({floating, *bar});
        marks.AddRange(floating->MarksOnScreen());
    }
    // The stack shown first keeps its place and each later one rises clear of those before it, so that none swaps
    // places while its fighters walk; of those shown at once the lowest stays.
    const auto order = [](const Handle<UIActorFloating>& floating) {
        const Vector3 at = floating->node()->position();
        return std::tuple(floating->textsShownSince().value_or(Math::Infinity), at.y, at.x);
    };
    shown.SortBy(order);
    const List<Rect> floors = UIIngameHUD::FloorPiecesOnScreen();
    List<Rect> placed;
    for (const auto& floating : shown) {
        List<Rect> others = marks;
        for (const auto& [owner, bar] : bars) {
            if (owner != floating)
                others.Add(bar);
        }
        placed.AddRange(floating->KeepTextsInSight(window, ceilings, floors, others, placed));
    }
    List<Rect> above = ceilings;
    above.Add(Rect(-window.x, window.y, 3 * window.x, window.y));
    List<Rect> under = floors;
    under.Add(Rect(-window.x, -window.y, 3 * window.x, window.y));
    List<Rect> fixed = marks;
    for (const auto& [owner, bar] : bars)
        fixed.Add(bar);
    for (const auto& [floating, place] : m_lstWordsOnScreen)
        fixed.Add(place);
    SpreadTexts(shown, window, fixed, above, under);
}

// Mended: in a tight crowd every stack was moved whole, and where none had room the numbers of neighbours lay over one
// another in one column over the front fighters.
void UIFloatingCanvas::SpreadTexts(const List<Handle<UIActorFloating>>& shown, Vector2 window, const List<Rect>& fixed,
                                   const List<Rect>& ceilings, const List<Rect>& floors)
{
    List<Number> numbers;
    for (const auto& floating : shown) {
        for (const auto& [text, letters, lift] : floating->textsShown())
            numbers.Add({floating, text, letters, letters, Math::Max(TextGapPixels, text->DigitWidthOnScreen()), lift,
                         floating->HungFoot()});
    }
    // Mended: a boss's only number shown was drawn over a neighbour's bar that came onto it, for as long as it showed,
    // since its stack no longer rises clear of neighbours' bars and marks: a number alone is placed as one among
    // others. The text shown first keeps its place, so that none swaps places while its fighters walk.
    numbers.SortBy([](const Number& number) { return number.text->shownOrder(); });
    TextsFrame frame{window, fixed, ceilings, floors, {}};
    for (Number& number : numbers) {
        number.at = HeldFromLastFrame(frame, number, SetADigitOff(frame, number, PlaceAfresh(frame, number)));
        number.at = HoldCovering(frame, number, number.at);
        number.text->Lift(number.lift + number.at.min() - number.home.min());
        number.text->spread(number.at.min() - number.home.min(), number.home.min());
        frame.placed.Add(number);
    }
}

// Mended: in a free fight a boss's numbers leapt 60 to 190 pixels across or up whenever a neighbour's bar or number
// came onto them for a frame or two, and back. A boss's number that this frame's place would take farther than half a
// step from where it stood holds there for a few frames, drawn faint over what came onto it, while that keeps it in
// sight; only then it moves.
Rect UIFloatingCanvas::HoldCovering(const TextsFrame& frame, const Number& number, const Rect& at)
{
    const Handle<UIFloatingSCT>& text = number.text;
    if (!number.owner->showsBossGauge() || !text->placed()) {
        text->Cover(false);
        return at;
    }
    const float step = UIFloatingSCT::STACK_OFFSET.y * text->node()->parent()->worldScale().y;
    const Vector2 stacked = number.home.min();
    const Vector2 stackedWas = text->spreadFrom().value_or(stacked);
    const Vector2 stoodAt = stackedWas + text->spread().value_or(Vector2::zero);
    const Rect stood(StoodLastFrame(stoodAt, stackedWas, stacked, step), number.home.size());
    const float leap = CoveringLeapSteps * step;
    const bool holds = Vector2::Distance(at.min(), stood.min()) > leap &&
                       text->coveredFrames() < CoveringFramesAtMost && FitsInSight(frame, number, stood);
    text->Cover(holds);
    return holds ? stood : at;
}

// Mended: in a free fight a boss's stack leapt 120 to 270 pixels across its bar or down past a neighbour's bar for a
// frame or two, as the crowd's bars moved onto it, and its numbers leapt with it: they were held where the stack now
// put them, their spread kept, rather than where they stood.
Vector2 UIFloatingCanvas::StoodLastFrame(Vector2 stood, Vector2 stackedWas, Vector2 stackedNow, float step)
{
    const Vector2 stackMoved = stackedNow - stackedWas;
    return stackMoved.magnitude() > step ? stood : stood + stackMoved;
}

Rect UIFloatingCanvas::ClearOf(const TextsFrame& frame, const Number& number, Way way, Rect from, float beside)
{
    Rect rect = from;
    const auto pass = [&](const Rect& other, float sides) {
        // Mended: two neighbours' numbers set one on the other's edge were drawn over one another by a rounding.
        if (!rect.WithRoomAround({sides, TouchPixels}).Overlaps(other))
            return false;
        const Rect was = rect;
        switch (way) {
        case Way::Up: rect.y = Math::Max(rect.y, other.yMax() + TextGapPixels); break;
        case Way::Down: rect.y = Math::Min(rect.y, other.yMin() - TextGapPixels - rect.height); break;
        case Way::Left: rect.x = Math::Min(rect.x, other.xMin() - number.side - rect.width); break;
        case Way::Right: rect.x = Math::Max(rect.x, other.xMax() + number.side); break;
        }
        // Set beside it, it may still meet it by a rounding: it has passed it then, and goes on only one way.
        return rect != was;
    };
    for (bool moved = true; moved;) {
        moved = false;
        for (const Number& other : frame.placed) {
            // Its own stack's texts overlap it at their places only while they make room for it.
            if (other.owner == number.owner && other.home.Overlaps(number.home))
                continue;
            moved = pass(other.at, beside) || moved;
        }
        for (const Rect& place : frame.fixed)
            moved = pass(place, 0) || moved;
    }
    return rect;
}

// Mended: on a narrow phone a boss's numbers, set off their stack under a crowd's names, went on down past them to 40
// pixels below the reach that their stack keeps to.
bool UIFloatingCanvas::FitsInSight(const TextsFrame& frame, const Number& number, const Rect& at)
{
    const auto into = [&](const List<Rect>& rows) {
        return std::ranges::any_of(rows, [&](const Rect& row) { return at.Overlaps(row); });
    };
    return at.xMin() >= 0 && at.xMax() <= frame.window.x && !into(frame.ceilings) && !into(frame.floors) &&
           at.yMin() >= number.lowest - TouchPixels;
}

std::optional<Rect> UIFloatingCanvas::NearestClear(const TextsFrame& frame, const Number& number,
                                                   std::initializer_list<Way> ways, Rect from, float beside)
{
    std::optional<Rect> found;
    for (const Way way : ways) {
        const Rect at = ClearOf(frame, number, way, from, beside);
        const float far = Vector2::Distance(at.min(), from.min());
        if (FitsInSight(frame, number, at) && (!found || far < Vector2::Distance(found->min(), from.min())))
            found = at;
    }
    return found;
}

// Mended: in a crowd a boss's number hung below its bar among the words rose clear of them up past its own bar, and the
// next frame it stood below it again. It rises where it can, as a stack does, but not past its bar from below; else it
// takes the nearest way clear that keeps it in sight.
Rect UIFloatingCanvas::PlaceAfresh(const TextsFrame& frame, const Number& number)
{
    const Rect risen = ClearOf(frame, number, Way::Up, number.home, 0);
    if (risen != number.home && (!FitsInSight(frame, number, risen) || PassesItsBar(number, number.home, risen)))
        return NearestClear(frame, number, {Way::Down, Way::Left, Way::Right}, number.home, 0).value_or(number.home);
    return risen;
}

// Mended: two numbers of neighbours that stood side by side two pixels apart, outlines touching, read as one.
Rect UIFloatingCanvas::SetADigitOff(const TextsFrame& frame, const Number& number, const Rect& at)
{
    // Beside a neighbour's number it stands a digit off: the least way sideways that keeps it in sight, else up.
    if (ClearOf(frame, number, Way::Up, at, number.side) == at)
        return at;
    if (const auto apart = NearestClear(frame, number, {Way::Left, Way::Right}, at, number.side))
        return *apart;
    if (const auto above = NearestClear(frame, number, {Way::Up}, at, number.side))
        return *above;
    return at;
}

bool UIFloatingCanvas::StandsApart(const TextsFrame& frame, const Number& number, const Rect& at)
{
    return FitsInSight(frame, number, at) && ClearOf(frame, number, Way::Up, at, 0) == at;
}

bool UIFloatingCanvas::PassesItsBar(const Number& number, const Rect& from, const Rect& to)
{
    const std::optional<Rect> bar = number.owner->ShownBarOnScreen();
    if (!bar)
        return false;
    const bool down = from.yMin() >= bar->yMin() && to.yMin() < bar->yMin();
    const bool up = from.yMax() <= bar->yMin() && to.yMax() > bar->yMin();
    return down || up;
}

// Mended: in a free fight a boss's numbers, hung among the fighters, leapt sideways by a digit and more each time a
// neighbour's number came within a digit of one, and up over a bar or across past a number that its stack's rise or the
// crowd's walk brought against it, where stepping back below it was a few pixels. Held, it keeps a digit off a
// neighbour's number as it glides, not by a leap, and takes the least way clear of what it meets, down too, but never
// past its own bar.
std::optional<Rect> UIFloatingCanvas::LeastWayClear(const TextsFrame& frame, const Number& number, const Rect& stood)
{
    std::optional<Rect> found;
    for (const Way way : {Way::Up, Way::Left, Way::Right, Way::Down}) {
        const Rect at = ClearOf(frame, number, way, stood, 0);
        if (!StandsApart(frame, number, at))
            continue;
        if (PassesItsBar(number, stood, at))
            continue;
        if (!found || Vector2::Distance(at.min(), stood.min()) < Vector2::Distance(found->min(), stood.min()))
            found = at;
    }
    return found;
}

// Mended: a number set off its place to clear a neighbour's sought its way anew each frame, and leapt up and across
// from one frame to the next as the stacks rose past one another. Where it stood off its place last frame and that
// keeps it clear and in sight, it glides from there towards this frame's place, no more than `SettleSteps` of its
// stack's step a frame and only as far as it stays clear; else it takes the least way from there, or this frame's
// place where that is nearer.
Rect UIFloatingCanvas::HeldFromLastFrame(const TextsFrame& frame, const Number& number, const Rect& now)
{
    const std::optional<Vector2> was = number.text->spread();
    if (!was)
        return now;
    const Rect stood(number.home.position() + *was, number.home.size());
    const Vector2 way = now.min() - stood.min();
    const float settle = SettleSteps * UIFloatingSCT::STACK_OFFSET.y * number.text->node()->parent()->worldScale().y;
    if (way.magnitude() <= settle)
        return now;
    if (StandsApart(frame, number, stood)) {
        const Rect glide(stood.position() + way * (settle / way.magnitude()), stood.size());
        return StandsApart(frame, number, glide) ? glide : stood;
    }
    const std::optional<Rect> moved = LeastWayClear(frame, number, stood);
    if (moved && Vector2::Distance(moved->min(), stood.min()) < Vector2::Distance(now.min(), stood.min()))
        return *moved;
    return now;
}

void UIFloatingCanvas::OnDestroy()
{
    ActorManager::onActorCreated.Remove(this, &UIFloatingCanvas::OnActorCreated);
    ActorManager::onActorDestroyed.Remove(this, &UIFloatingCanvas::OnActorDestroyed);
    ClearFloatingUI();
    if (s_currentFloatinCanvas == this)
        s_currentFloatinCanvas = nullptr;
}

void UIFloatingCanvas::InitFloatingUI()
{
    const ActorList actors = ActorManager::actorsCopyEnumerator();
    for (const auto& actor : actors)
        OnActorCreated(actor);
}

void UIFloatingCanvas::ClearFloatingUI()
{
    for (const auto& [ctrl, floating] : m_dicActorFloatingUIs) {
        if (!floating)
            continue;
        floating->Clear();
        ObjectPoolManager::PushInstance(floating);
    }
    m_dicActorFloatingUIs.Clear();
}

void UIFloatingCanvas::OnActorCreated(Handle<ActorController> actorCtrl)
{
    if (!actorCtrl || actorCtrl->bornType() == BORN_TYPE::ENEMY_DUMMY ||
        actorCtrl->bornType() == BORN_TYPE::PLAYER_DUMMY || !actorCtrl->character() ||
        !actorCtrl->character()->characterData())
        return;
    const bool isRaidMonster =
        static_cast<bool>(Cast<const GuildRaidMonsterData>(actorCtrl->character()->characterData()));
    const auto path = isRaidMonster ? UIActorFloating::ACTOR_PART_FLOATING : UIActorFloating::ACTOR_FLOATING;
    if (const auto floating = UIActorFloating::CreateInstance(actorCtrl, node(), path))
        Hold(actorCtrl, floating);
    for (const auto& part : actorCtrl->subParts()) {
        if (const auto floating = UIActorFloating::CreateInstance(part, node()))
            Hold(part, floating);
    }
}

// Mended: of fighters who cast or dodge at once, one drawn after another laid its bar or marks over the other's words.
void UIFloatingCanvas::Hold(Handle<IActorController> ctrl, const Handle<UIActorFloating>& floating)
{
    m_dicActorFloatingUIs.Set(ctrl, floating);
    if (!m_tranWords)
        return;
    m_tranWords->SetAsLastSibling();
    floating->LiftWordsInto(m_tranWords);
}

Handle<UIActorFloating> UIFloatingCanvas::FloatingOf(const IActorController& ctrl) const
{
    for (const auto& [actor, floating] : m_dicActorFloatingUIs) {
        if (actor.get() == &ctrl)
            return floating;
    }
    return nullptr;
}

void UIFloatingCanvas::OnActorDestroyed(Handle<ActorController> actorCtrl)
{
    if (!actorCtrl)
        return;
    m_dicActorFloatingUIs.Remove(actorCtrl);
    for (const auto& part : actorCtrl->subParts())
        m_dicActorFloatingUIs.Remove(part);
}

void UIFloatingCanvas::EnableHighlight(bool enable)
{
    if (uiCanvas) {
        uiCanvas->camera(enable ? highlightCamera : defaultCamera);
        uiCanvas->node()->layer(enable ? Vorn5DataManager::LAYER_INGAME_HIGHLIGHT_UI : Vorn5DataManager::LAYER_UI);
    }
    SetActiveEx(defaultCamera, !enable);
    SetActiveEx(highlightCamera, enable);
    for (const auto& [ctrl, floating] : m_dicActorFloatingUIs) {
        if (floating)
            floating->EnableHighlight(!enable);
    }
}

void UIFloatingCanvas::SetActorHighlight(Handle<ActorController> actorCtrl, int /*layerNum*/, bool enable)
{
    if (const auto floating = actorCtrl ? m_dicActorFloatingUIs.Get(actorCtrl) : nullptr)
        floating->EnableHighlight(enable);
}

} // namespace orvex
