#include "ui/fitting/UIScaleToFit.h"

#include "platform/runtime/Math.h"
#include "platform/scene/EvenRow.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIScaleToFit, Component)
{
    FIELDS(m_content, m_most, m_mostWhenWide, m_even, m_fullest, m_spread, m_widen);
}

void UIScaleToFit::OnEnable()
{
    Apply();
    // Enchant at 1280x720 after a live resize from 432x768: the slots' pictures are drawn at the room's new size in the
    // frame of the resize, where for a frame they stood at the size that the narrow room had given them.
    AfterLayout::onLaidOut.Add(this, &UIScaleToFit::Apply);
}

void UIScaleToFit::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIScaleToFit::Apply);
}

float UIScaleToFit::Scale() const
{
    const Vector2 room = node()->size();
    const Vector2 block = m_content ? m_content->size() : Vector2::zero;
    if ((block.x <= 0 && !m_widen) || block.y <= 0 || room.x <= 0 || room.y <= 0)
        return 1;
    const float fills = m_widen ? room.y / block.y : Math::Min(room.x / block.x, room.y / block.y);
    const float most = Most();
    return most > 0 ? Math::Min(fills, most) : fills;
}

float UIScaleToFit::Most() const
{
    if (m_mostWhenWide <= 0)
        return m_most;
    const Handle<Canvas> canvas = Canvas::RootOf(*node());
    const Vector2 size = canvas ? canvas->node()->size() : Vector2::zero;
    return size.y > size.x ? m_most : m_mostWhenWide;
}

float UIScaleToFit::FittedScale()
{
    return m_even ? LeastInRow() : Scale();
}

namespace {

/// A list of cards, whose cards' fits draw at one size: the search for a row ends there, where a card alone in its
/// list took the size of another list's cards further up.
bool IsAList(const Node& node)
{
    return node.GetComponent<ScrollView>() || node.GetComponent<UIGridRoot>();
}

} // namespace

float UIScaleToFit::LeastInRow()
{
    if (!m_evenRow) {
        m_evenRow = NearestEvenRow(
            *this, [](const UIScaleToFit& fit) { return fit.m_even; }, IsAList);
        if (!m_evenRow)
            return Scale();
    }
    const float own = Scale();
    float least = own;
    std::optional<float> leastFullest;
    for (const Handle<UIScaleToFit>& fit : m_evenRow->GetComponentsInChildren<UIScaleToFit>()) {
        if (!fit->m_even || !fit->m_content)
            continue;
        const float scale = fit->Scale();
        least = Math::Min(least, scale);
        if (fit->ShowsItsFullest())
            leastFullest = Math::Min(leastFullest.value_or(scale), scale);
    }
    // A fit that shows less than its fullest must not hold the full ones to its smaller scale, nor be drawn larger than
    // they are.
    return leastFullest ? Math::Min(own, *leastFullest) : least;
}

bool UIScaleToFit::ShowsItsFullest() const
{
    return m_fullest && m_fullest->activeInHierarchy();
}

float UIScaleToFit::SpreadHeight() const
{
    const Vector2 room = node()->size();
    const float width = m_content->size().x;
    if (!m_spread || width <= 0 || room.x <= 0)
        return 0;
    const float most = Most();
    const float byWidth = most > 0 ? Math::Min(room.x / width, most) : room.x / width;
    // A block drawn smaller than it is would be laid out taller than its room, and push the room out.
    return byWidth >= 1 ? room.y / byWidth : 0;
}

float UIScaleToFit::WidenedWidth(float scale) const
{
    const float width = node()->size().x;
    if (m_widen && width > 0 && scale > 0)
        return width / scale;
    return m_designedWidth.value_or(m_content->sizeDelta().x);
}

bool UIScaleToFit::SpreadTheBlock()
{
    const Handle<LayoutItem> item = m_content->GetComponent<LayoutItem>();
    if (!item)
        return false;
    // Mended: every fit wrote its spread's least height over its block's, 0 where it spread nothing, and a block given
    // a least height of its own lost it the first frame it was fitted. Only a fit that spreads writes it, and gives
    // the block its own back when it stops.
    float least = 0;
    if (m_spread) {
        if (!m_ownLeastHeight)
            m_ownLeastHeight = item->minSize().y;
        least = SpreadHeight();
    } else if (m_ownLeastHeight) {
        least = *m_ownLeastHeight;
        m_ownLeastHeight.reset();
    } else {
        return false;
    }
    if (item->minSize().y == least)
        return false;
    item->minSize(Vector2(item->minSize().x, least));
    return true;
}

void UIScaleToFit::Apply()
{
    if (!m_content)
        return;
    // Mended: the scale was taken from the block's height before its spread had been laid out, so that after a live
    // resize a spread block was drawn for a frame at the scale that its height at the shape before gave it, as a
    // mission stage's enemies and rewards 1.82 times their size where 2.23 fills a 4:3 screen's panel.
    if (SpreadTheBlock())
        Layout::Rebuild(*m_content);
    const float scale = FittedScale();
    const Vector3 wanted{scale, scale, 1};
    if (m_content->localScale() != wanted)
        m_content->localScale(wanted);
    // A block that widens no more takes its designed width back, where it kept the widened one.
    if (m_widen && !m_designedWidth)
        m_designedWidth = m_content->sizeDelta().x;
    if (const float width = WidenedWidth(scale); m_content->sizeDelta().x != width) {
        m_content->sizeDelta(Vector2(width, m_content->sizeDelta().y));
        Layout::Rebuild(*m_content);
    }
    if (!m_widen)
        m_designedWidth.reset();
}

} // namespace orvex
