#include "screens/team/UIKestrelDeckPosition.h"

#include "battle/stage/maps/MapArena.h"
#include "features/pvp/DimWarDeck.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <algorithm>
#include <vector>

namespace orvex {

REFLECT(UIKestrelDeckPosition, Component)
{
    FIELDS(m_isDefenceDeck, m_bHorizontal, m_fInset, m_rectTransform, m_arrDeckIcon);
}

namespace {

constexpr int Middle = UIKestrelDeckPosition::GRID_SIZE / 2;

} // namespace

UIKestrelDeckPosition::GridPlace UIKestrelDeckPosition::PlaceOf(int iPosition, int iSlot, bool isAttackDeck)
{
    if (iPosition != 0) {
        const MapArena::Cell cell = MapArena::DecodePosition(iPosition);
        return {cell.column, cell.row};
    }
    const int s = isAttackDeck ? -1 : 1;
    switch (iSlot) {
    case 1: return {Middle + 10 * s, 30 * s};
    case 2: return {Middle - 10 * s, 30 * s};
    case 3: return {Middle + 20 * s, 40 * s};
    case 4: return {Middle - 20 * s, 40 * s};
    default: return {Middle, 20 * s};
    }
}

void UIKestrelDeckPosition::InitDeckPosition(const Ref<DimWarDeck>& deckData)
{
    if (deckData != m_currentDeck) {
        if (m_currentDeck)
            m_currentDeck->onChangedDeck().Remove(this, &UIKestrelDeckPosition::OnChangedDeck);
        m_currentDeck = deckData;
        if (m_currentDeck)
            m_currentDeck->onChangedDeck().Add(this, &UIKestrelDeckPosition::OnChangedDeck);
    }
    InitDeckPosition();
}

void UIKestrelDeckPosition::OnChangedDeck(const Ref<IDeck>& deckData)
{
    if (deckData && deckData.get() == static_cast<const IDeck*>(m_currentDeck.get()))
        InitDeckPosition();
}

void UIKestrelDeckPosition::InitDeckPosition()
{
    if (!m_currentDeck || !m_rectTransform || m_arrDeckIcon.IsEmpty())
        return;
    const auto& first = m_arrDeckIcon.First();
    const Vector2 card = first && first->node()->hasRect() ? first->node()->size() : Vector2::zero;
    const Vector2 view = m_rectTransform->size();
    const float unit = m_bHorizontal ? (view.x - card.x) / GRID_SIZE : (view.y - card.y) / GRID_SIZE;
    Vector2 centre =
        m_bHorizontal ? Vector2((view.x - card.x) / 2, view.y / 2) : Vector2(view.x / 2, (view.y - card.y) / 2);
    if (!m_bHorizontal && m_isDefenceDeck)
        centre.x = -centre.x;
    const bool isAttackDeck = static_cast<bool>(Cast<AttackDeck>(m_currentDeck));

    List<std::pair<Handle<Node>, Vector2>> placed;
    for (int slot = 0; slot < m_arrDeckIcon.Count(); ++slot) {
        const auto& icon = m_arrDeckIcon[slot];
        if (!icon || !SetKestrelIcon(icon, m_currentDeck->GetCharacter(slot)) || !icon->node()->hasRect())
            continue;
        const GridPlace place = PlaceOf(m_currentDeck->GetPosition(slot), slot, isAttackDeck);
        const float depth = unit * float(place.depth);
        const float side = unit * float(place.side);
        const Vector2 offset = m_bHorizontal ? Vector2(depth, side) : Vector2(side, -depth);
        placed.Add({icon->node(), centre + offset});
    }
    if (!m_bHorizontal && !placed.IsEmpty()) {
        // Spread over the view's free room less what a card draws past its box and the rim, where the cards' boxes
        // reached the view's edges and their badges and corners stood over the rim at its left and foot.
        const auto [low, high] = ReachPastTheBox(*placed.First().first);
        const Vector2 inset(m_fInset, m_fInset);
        const Vector2 room = Vector2::Max(view - card - low - high - inset * 2, Vector2::zero);
        SpreadOverTheView(placed, Vector2(centre.x, 0) + (low - high) / 2, room, card + low + high);
    }
    for (const auto& [icon, at] : placed)
        icon->anchoredPosition(at);
}

// At the field's own scale the five heroes of a side, a few units apart, stood as one pile of cards in a corner of the
// side column's small view. They keep their order in rows and lines, drawn as wide as the view holds them.
void UIKestrelDeckPosition::SpreadOverTheView(List<std::pair<Handle<Node>, Vector2>>& placed, Vector2 middle,
                                              Vector2 room, Vector2 drawn)
{
    if (placed.IsEmpty())
        return;
    Vector2 least = placed.First().second, most = least;
    for (const auto& [icon, at] : placed) {
        least = Vector2(Math::Min(least.x, at.x), Math::Min(least.y, at.y));
        most = Vector2(Math::Max(most.x, at.x), Math::Max(most.y, at.y));
    }
    const Vector2 spread = most - least;
    // Heroes a line apart stand at least a card apart across the view.
    const float scaleX = spread.x > 0 ? room.x / spread.x : 1.0f;
    const float groupX = (least.x + most.x) / 2;
    for (auto& [icon, at] : placed)
        at.x = middle.x + (at.x - groupX) * scaleX;
    if (spread.y <= 0) {
        for (auto& [icon, at] : placed)
            at.y = middle.y;
        return;
    }
    // Scaling the depth alone kept two heroes a row apart only a step apart, and where a column held two heroes a few
    // rows apart on a short view (a narrow phone's side column), their cards stood on each other. The rows keep their
    // order and as much of their field's spacing as the room allows, while heroes of one column stand a card apart.
    std::vector<float> depths;
    for (const auto& [icon, at] : placed)
        depths.push_back(at.y);
    std::sort(depths.begin(), depths.end());
    depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
    const auto rowOf = [&](float y) { return int(std::lower_bound(depths.begin(), depths.end(), y) - depths.begin()); };
    // For each row, the rows above it that hold a hero of its column.
    std::vector<std::vector<int>> clearOf(depths.size());
    for (int i = 0; i < placed.Count(); ++i)
        for (int j = 0; j < placed.Count(); ++j) {
            const int upper = rowOf(placed[i].second.y), lower = rowOf(placed[j].second.y);
            if (upper < lower && Math::Abs(placed[i].second.x - placed[j].second.x) < drawn.x)
                clearOf[lower].push_back(upper);
        }
    const float step = room.y / spread.y;
    // The rows' heights with `share` of the field's spacing, each clear of the rows above it in its column.
    const auto heightsWith = [&](float share) {
        std::vector<float> heights(depths.size(), 0.0f);
        for (size_t row = 1; row < depths.size(); ++row) {
            heights[row] = heights[row - 1] + share * step * (depths[row] - depths[row - 1]);
            for (const int upper : clearOf[row])
                heights[row] = Math::Max(heights[row], heights[upper] + drawn.y);
        }
        return heights;
    };
    float fits = 0, over = 1;
    if (heightsWith(1).back() <= room.y + 0.01f)
        fits = 1;
    else
        for (int i = 0; i < 24; ++i) {
            const float share = (fits + over) / 2;
            (heightsWith(share).back() <= room.y ? fits : over) = share;
        }
    std::vector<float> heights = heightsWith(fits);
    // What is left of the room spreads over the rows alike; where even that does not hold them, they close up.
    const float tallest = heights.back();
    const float fill = tallest > 0 ? room.y / tallest : 1.0f;
    for (auto& [icon, at] : placed)
        at.y = middle.y - room.y / 2 + heights[size_t(rowOf(at.y))] * fill;
}
namespace {

/// Widens `drawn`, in the card's own space, over what the shown parts below `node` draw; a mask's parts draw no
/// farther than the mask.
void WidenOverTheParts(const Node& card, const Node& node, Rect& drawn)
{
    for (int i = 0; i < node.childCount(); ++i) {
        const Node& part = node.childAt(i);
        if (!part.activeInHierarchy() || !part.hasRect())
            continue;
        if (part.GetComponent<Graphic>()) {
            const Rect rect = part.rect();
            for (const Vector2 corner : {rect.min(), rect.max()}) {
                const auto at = Canvas::ScreenToLocal(card, Canvas::LocalToScreen(part, corner));
                if (at)
                    drawn = Rect::MinMax(Vector2::Min(drawn.min(), *at), Vector2::Max(drawn.max(), *at));
            }
        }
        if (!part.GetComponent<Mask>())
            WidenOverTheParts(card, part, drawn);
    }
}

} // namespace

std::pair<Vector2, Vector2> UIKestrelDeckPosition::ReachPastTheBox(const Node& card)
{
    const Rect box = card.rect();
    Rect drawn = box;
    WidenOverTheParts(card, card, drawn);
    return {box.min() - drawn.min(), drawn.max() - box.max()};
}

bool UIKestrelDeckPosition::SetKestrelIcon(const Handle<UIKestrelIcon>& compIcon, const Ref<Character>& charDeck)
{
    if (!compIcon)
        return false;
    if (!charDeck) {
        compIcon->SetActive(false);
        return false;
    }
    compIcon->SetActive(true);
    compIcon->InitKestrel(charDeck);
    return true;
}

void UIKestrelDeckPosition::OnDestroy()
{
    if (m_currentDeck)
        m_currentDeck->onChangedDeck().Remove(this, &UIKestrelDeckPosition::OnChangedDeck);
    m_currentDeck = nullptr;
}

} // namespace orvex
