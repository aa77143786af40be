#include "battle/stage/tutorial/UITutorialHint.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "hud/cards/UICharacterControl.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UITutorialHint, Component)
{
    FIELDS(m_bOverTheCards, m_iCardOf);
}

void UITutorialHint::PlaceShown(const Judge& judge)
{
    const auto tutorial = UITutorialCanvas::CurrentCanvas();
    const auto screen = tutorial ? tutorial->activeScreen() : nullptr;
    if (!screen)
        return;
    for (const auto& hint : screen->GetComponentsInChildren<UITutorialHint>())
        hint->Place(judge);
}

Rect UITutorialHint::InkOnScreen(const Label& label)
{
    const Rect ink = label.InkArea();
    return Rect::MinMax(Canvas::LocalToScreen(*label.node(), ink.min()),
                        Canvas::LocalToScreen(*label.node(), ink.max()));
}

List<Rect> UITutorialHint::DrawnOnScreen(const Node& root)
{
    List<Rect> drawn;
    for (const auto& graphic : root.GetComponentsInChildren<Graphic>()) {
        if (!graphic->node()->activeInHierarchy() || graphic->color().a <= 0)
            continue;
        // A label's box may be far wider than its words: the robot's was nearly a narrow phone's width.
        if (const auto label = Cast<Label>(graphic))
            drawn.Add(InkOnScreen(*label));
        else
            drawn.Add(Canvas::ScreenRectOf(*graphic->node()));
    }
    return drawn;
}

void UITutorialHint::OnDisable()
{
    Unplace();
}

void UITutorialHint::Unplace()
{
    if (m_restAt)
        node()->anchoredPosition(*m_restAt);
    m_moved = Vector2::zero;
    m_placed = false;
    m_lastPlacing.reset();
    m_slid = Vector2::zero;
    if (const Handle<Node> arrow = Arrow()) {
        arrow->anchoredPosition(Vector2::zero);
        arrow->localRotation(Quaternion::identity);
    }
}

Handle<Node> UITutorialHint::Arrow() const
{
    // The template names the arrow's holder, which the column lays out; the sign inside it is what turns and moves.
    const Handle<Node> holder = node()->FindDescendant("Arrow");
    const Handle<Graphic> sign = holder ? holder->GetComponentInChildren<Graphic>() : nullptr;
    return sign ? sign->node() : nullptr;
}

void UITutorialHint::Unslide(float perUnit)
{
    if (m_slid == Vector2::zero || !m_restAt)
        return;
    m_slid = Vector2::zero;
    node()->anchoredPosition(*m_restAt + m_moved / perUnit);
    if (const Handle<Node> arrow = Arrow()) {
        arrow->anchoredPosition(Vector2::zero);
        arrow->localRotation(Quaternion::identity);
    }
}

// Mended: the skill lesson's hint, held over Tavi's card, could not step off a monster that stood in front of the
// party above that card, and its words lay over the monster's legs; the words now move aside, up to the band above
// the fighters' bars or down beside the arrow, which stays over the card and turns towards them.
void UITutorialHint::SlideTheWords(UIDialogScreen::ClearPlacing placing, const Rect& strip, float perUnit)
{
    // The most that the arrow turns from pointing straight down, in degrees, so that it still points at the card.
    constexpr float MostTurn = 45;
    const Handle<Node> arrow = Arrow();
    const Handle<Node> holder = arrow ? arrow->parent() : nullptr;
    if (!holder || holder->size().x <= 0)
        return;
    std::optional<Rect> spoken;
    for (const auto& label : node()->GetComponentsInChildren<Label>()) {
        if (!label->node()->activeInHierarchy())
            continue;
        const Rect words = InkOnScreen(*label);
        spoken = spoken ? spoken->Union(words) : words;
    }
    if (!spoken)
        return;
    const Rect pointer = Canvas::ScreenRectOf(*arrow);
    // Mended: the words, moved aside off the fighters, went as far as the band above their bars, a third of the
    // window's height above the arrow after a live resize, and read as no part of it. They keep within the arrow's
    // height of it, above it where they stand at rest or beside it, half its width off, level with its middle.
    const float near = pointer.height;
    const float besideY = pointer.center().y - spoken->height / 2;
    placing.shapes = {*spoken,
                      Rect(Vector2(pointer.xMin() - pointer.width / 2 - spoken->width, besideY), spoken->size()),
                      Rect(Vector2(pointer.xMax() + pointer.width / 2, besideY), spoken->size())};
    placing.parts.Clear();
    placing.current = 0;
    placing.below.Add(pointer);
    placing.floor = Math::Max(placing.floor, pointer.yMin());
    placing.ceiling = Math::Min(placing.ceiling, spoken->yMax() + near);
    placing.left = Math::Max(placing.left, Math::Max(strip.xMin(), pointer.xMin() - near) - spoken->width);
    placing.right = Math::Min(placing.right, Math::Min(strip.xMax(), pointer.xMax() + near) + spoken->width);
    const auto clearAt = [&](Vector2 move) {
        const Rect area(spoken->position() + move, spoken->size());
        return placing.Covered(area) == 0 && placing.Blocked(area) == 0;
    };
    Vector2 slide;
    if (!clearAt(Vector2::zero)) {
        placing.moved = Vector2::zero;
        placing.placed = false;
        const auto choice = placing.Choose();
        slide = placing.shapes[choice.shape].position() - spoken->position() + choice.move;
    }
    if (slide == Vector2::zero)
        return;
    m_slid = slide;
    node()->anchoredPosition(*m_restAt + (m_moved + slide) / perUnit);
    // The arrow stays, its tip over the card; where the words stand aside, above it or beside it, it turns towards
    // them.
    const Rect words(spoken->position() + slide, spoken->size());
    const Vector2 tip(pointer.center().x, pointer.yMin());
    float turn = 0;
    if (tip.x < words.xMin() || tip.x > words.xMax()) {
        const Vector2 from(Math::Clamp(tip.x, words.xMin(), words.xMax()), words.yMin());
        const Vector2 way = tip - from;
        turn = Math::Clamp(std::atan2(way.x, -way.y) * Math::RadToDeg, -MostTurn, MostTurn);
    }
    const float radians = turn * Math::DegToRad;
    const Vector2 centre = tip - Vector2(std::sin(radians), -std::cos(radians)) * (pointer.height / 2);
    const float arrowPerUnit = Canvas::ScreenRectOf(*holder).width / holder->size().x;
    arrow->anchoredPosition((centre - pointer.center() - slide) / arrowPerUnit);
    arrow->localRotation(Quaternion::Euler(0, 0, turn));
}

// Mended: on a narrow phone the walk lesson's hint, placed clear of the party, took the only room that its box had
// below the fight, and the box lay over the damage meter at the top: of the places where the hint covers nothing, the
// first that leaves the box a free place is taken, by the hint's own order.
UIDialogScreen::ClearPlacing::Choice UITutorialHint::Choose(const UIDialogScreen::ClearPlacing& placing,
                                                            const List<Rect>& drawn, const Judge& judge)
{
    const Vector2 size = placing.shapes.First().size();
    const Vector2 standing = placing.moved;
    const Rect standingArea(placing.shapes.First().position() + standing, size);
    const auto drawnAt = [&](Vector2 move) {
        return drawn.Map([&](const Rect& part) { return Rect(part.position() + move - standing, part.size()); });
    };
    // Where it stands, clear of the fight by the gap, it stays where that leaves the box a free place too.
    const int standingCover = placing.Covered(standingArea);
    const int standingBlocked = placing.Blocked(standingArea);
    if (judge && standingCover == 0 && standingBlocked == 0 && placing.Near(standingArea, placing.gap) == 0 &&
        judge(drawnAt(standing)) == 0)
        return {0, standing, 0};
    auto choices = placing.Choices(judge ? JudgedPlaces * 2 : 1, false);
    if (!judge || choices.Count() == 1)
        return choices.First();
    // Where it stands is judged first where it lies over as little, however near the fight comes.
    const Rect bestArea(placing.shapes.First().position() + choices.First().move, size);
    if (standingCover == choices.First().covered && standingBlocked == placing.Blocked(bestArea) &&
        choices.First().move != standing)
        choices.Insert(0, {0, standing, choices.First().covered});
    std::optional<std::pair<UIDialogScreen::ClearPlacing::Choice, int>> best;
    List<Vector2> judged;
    for (const auto& choice : choices) {
        // Places so near one judged already would cost as much.
        const auto near = [&](Vector2 move) {
            return Math::Abs(move.x - choice.move.x) < size.x / 2 && Math::Abs(move.y - choice.move.y) < size.y / 2;
        };
        if (judged.Count() == JudgedPlaces || judged.Exists(near))
            continue;
        judged.Add(choice.move);
        const int cost = judge(drawnAt(choice.move));
        if (!best || cost < best->second)
            best.emplace(choice, cost);
        if (cost == 0)
            break;
    }
    return best->first;
}

// Mended: the walk lesson's hint stood in the window's middle, where the fight's view puts the party, and lay over the
// heroes' heads and bars.
void UITutorialHint::Place(const Judge& judge)
{
    if (m_placedFrame == Time::frameCount())
        return;
    m_placedFrame = Time::frameCount();
    const auto camera = Camera::main();
    const Handle<Node> parent = node()->parent();
    if (!camera || !parent || !node()->activeInHierarchy())
        return;
    if (!m_restAt)
        m_restAt = node()->anchoredPosition();
    const auto canvas = Canvas::RootOf(*node());
    const Rect window = canvas ? Canvas::ScreenRectOf(*canvas->node()) : Rect(Vector2::zero, Screen::size());
    const float perUnit = parent->size().x > 0 ? Canvas::ScreenRectOf(*parent).width / parent->size().x : 1.0f;
    // Mended: a hint placed in the frame of a live resize, before the fight's view had followed, kept what that place
    // had moved it by, so that where it stood depended on the shapes passed through.
    if (m_resize.Step() || window.size() != m_placedIn || perUnit != m_placedScale) {
        Unplace();
        m_placedIn = window.size();
        m_placedScale = perUnit;
    }
    Unslide(perUnit);
    const List<Rect> drawn = DrawnOnScreen(*node());
    if (drawn.IsEmpty())
        return;
    Rect now = drawn.First();
    for (const Rect& part : drawn)
        now = now.Union(part);
    const Rect atRest(now.position() - m_moved, now.size());

    auto placing = UIDialogScreen::ClearPlacing::AroundTheFight(*camera, window, perUnit);
    placing.shapes = {atRest};
    placing.parts = drawn.Map([&](const Rect& part) { return Rect(part.position() - m_moved, part.size()); });
    placing.current = 0;
    placing.moved = m_moved;
    placing.placed = m_placed;
    const auto aside = placing;
    std::optional<Rect> strip;
    if (m_bOverTheCards) {
        std::optional<Rect> cards;
        std::optional<Rect> own;
        const auto member = m_iCardOf >= 0 ? ActorManager::GetPartyMemberIndex(m_iCardOf) : nullptr;
        for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
            if (card->node()->activeInHierarchy()) {
                const Rect area = Canvas::ScreenRectOf(*card->node());
                cards = cards ? cards->Union(area) : area;
                if (member && card->actorCtrl() == member)
                    own = area;
            }
        }
        // Mended: the skill lesson's arrow, held anywhere over the strip as it moved aside for the fight, pointed at
        // Maren's or Pip's card where the line asks for Tavi's, and at another after a resize; it keeps over the card
        // that it speaks of, found again each frame.
        strip = cards;
        if (own)
            cards = Rect(own->x + own->width / 4, own->y, own->width / 2, own->height);
        // Its middle over them, and its top no higher than its height above its place at rest, so that it still
        // points at them.
        if (cards) {
            placing.left = Math::Max(placing.left, cards->xMin() - atRest.width / 2);
            placing.right = Math::Min(placing.right, cards->xMax() + atRest.width / 2);
        }
        placing.ceiling = Math::Min(placing.ceiling, atRest.yMax() + atRest.height);
    }
    if (!m_lastPlacing || !(m_lastPlacing->first == placing))
        m_lastPlacing.emplace(placing, Choose(placing, drawn, judge));
    const auto choice = m_lastPlacing->second;
    m_moved = choice.move;
    m_placed = true;
    node()->anchoredPosition(*m_restAt + choice.move / perUnit);
    if (strip)
        SlideTheWords(aside, *strip, perUnit);
}

} // namespace orvex
