#include "ui/fitting/UIReadableWhenTall.h"

#include "platform/runtime/Math.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace orvex {

REFLECT(UIReadableWhenTall, Component)
{
    FIELDS(m_content, m_leastWidth, m_most);
}

namespace {

constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Vector2 Top{0.5f, 1};

} // namespace

void UIReadableWhenTall::OnEnable()
{
    Apply();
    AfterLayout::onLaidOutFirst.Add(this, &UIReadableWhenTall::Apply);
}

void UIReadableWhenTall::OnDisable()
{
    AfterLayout::onLaidOutFirst.Remove(this, &UIReadableWhenTall::Apply);
}

float ReadableScaleWhenTall(const Node& node, float held)
{
    const Handle<Canvas> canvas = Canvas::RootOf(node);
    const Vector2 size = canvas ? canvas->node()->size() : Vector2::zero;
    const float canvasScale = canvas ? canvas->scaleFactor() : 0;
    if (size.y <= size.x || canvasScale <= 0 || held <= 0)
        return 1;
    return Math::Max(1.0f, Math::Min(1 / canvasScale, held));
}

float UIReadableWhenTall::Scale() const
{
    return ReadableScaleWhenTall(*node(), m_leastWidth > 0 ? node()->size().x / m_leastWidth : 0);
}

void UIReadableWhenTall::Apply()
{
    if (!m_content || !m_content->GetComponent<LayoutItem>())
        return;
    const float scale = Scale();
    if (scale > 1)
        DrawLarger(scale);
    else
        LayOutAsDesigned();
}

void UIReadableWhenTall::DrawLarger(float scale)
{
    if (!m_designedSize)
        m_designedSize = m_content->sizeDelta();
    m_content->GetComponent<LayoutItem>()->ignoreLayout(true);
    m_content->SetAnchors(Top, Top);
    m_content->pivot(Top);
    m_content->anchoredPosition(Vector2::zero);
    const float height = HeightAt(scale);
    AskForHeight(height * scale);
    const bool fills = m_most > 0;
    const float drawn = fills ? LargestHeld(scale, height) : scale;
    const Vector3 wanted{drawn, drawn, 1};
    if (m_content->localScale() != wanted)
        m_content->localScale(wanted);
    const float width = node()->size().x / drawn;
    const float laidOut = fills ? Math::Max(HeightAt(drawn), node()->size().y / drawn) : height;
    m_content->sizeDelta(Vector2(width, laidOut));
    Layout::Rebuild(*m_content);
}

float UIReadableWhenTall::HeightAt(float scale)
{
    m_content->sizeDelta(Vector2(node()->size().x / scale, m_content->sizeDelta().y));
    return Layout::PreferredHeight(*m_content);
}

float UIReadableWhenTall::LargestHeld(float readable, float heightThere)
{
    const Vector2 room = node()->size();
    const float most = Math::Min(m_most, room.x / m_leastWidth);
    // Drawn larger, the block is laid out narrower and its texts may wrap into more lines, so that a scale that the
    // height held at the readable scale's width may not hold it at its own: the second try, at the width of the
    // first, takes no more height than the first found, and so stands within the room.
    const float first = Math::Min(most, room.y / heightThere);
    if (first <= readable)
        return readable;
    const float second = Math::Min(first, room.y / HeightAt(first));
    return Math::Max(readable, second);
}

void UIReadableWhenTall::LayOutAsDesigned()
{
    if (!m_content->GetComponent<LayoutItem>()->ignoreLayout())
        return;
    m_content->GetComponent<LayoutItem>()->ignoreLayout(false);
    m_content->SetAnchors(Centre, Centre);
    m_content->pivot(Centre);
    m_content->localScale(Vector3::one);
    // A size given to a placed child is kept, where the layout should give it the room's: the block takes back the
    // size that it was designed with, as a button its height, which would else stand as short as its name.
    m_content->sizeDelta(m_designedSize.value_or(Vector2::zero));
    m_designedSize.reset();
    AskForHeight(0);
}

void UIReadableWhenTall::AskForHeight(float height)
{
    // A room whose template gives it no layout item of its own, as one given only its width, asks all the same.
    const Handle<LayoutItem> item =
        height > 0 ? node()->GetOrAddComponent<LayoutItem>() : node()->GetComponent<LayoutItem>();
    if (item && item->minSize().y != height)
        item->minSize(Vector2(item->minSize().x, height));
}

} // namespace orvex
