/*
 * Blocks the pointer for a while by switching the raycast target of the node's own graphic, which
 * is also the only record of the state. Enabling switches it on and starts the routine that
 * switches it off again; disabling switches it off at once. CoverWhereItStood starts the same
 * cycle by activating a cover beside the hidden popup.
 */
#include "ui/widgets/UISettleCover.h"

#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace orvex {
namespace {

constexpr auto UncoveredName = "Uncovered";

} // namespace

REFLECT(UISettleCover, Component)
{
    FIELDS(m_fSeconds);
}

bool UISettleCover::isSettling() const
{
    const auto graphic = node()->GetComponent<Graphic>();
    return graphic && graphic->raycastTarget();
}

void UISettleCover::OnEnable()
{
    Cover(true);
    StartRoutine(CoSettle());
}

void UISettleCover::OnDisable()
{
    Cover(false);
}

Routine UISettleCover::CoSettle()
{
    co_await RealSeconds(m_fSeconds);
    Cover(false);
    if (m_bHideWhenSettled)
        SetActive(false);
}

void UISettleCover::CoverWhereItStood(Node& hidden)
{
    const Handle<Node> parent = hidden.parent();
    if (!parent || !parent->activeInHierarchy() || !hidden.hasRect())
        return;
    Handle<Node> cover = parent->Find(UncoveredName);
    if (!cover || !cover->GetComponent<UISettleCover>()) {
        cover = Node::Create(UncoveredName, parent);
        cover->AddComponent<Image>()->color(Color::clear);
        cover->AddComponent<UISettleCover>()->m_bHideWhenSettled = true;
    }
    // Hidden and shown again, it takes the pointer anew for the whole moment.
    cover->SetActive(false);
    if (Layout::Places(hidden)) {
        cover->SetAnchors(Vector2::zero, Vector2::one);
        cover->SetOffsets(Vector2::zero, Vector2::zero);
    } else {
        cover->SetAnchors(hidden.anchorMin(), hidden.anchorMax());
        cover->pivot(hidden.pivot());
        cover->sizeDelta(hidden.sizeDelta());
        cover->anchoredPosition(hidden.anchoredPosition());
    }
    // Just over the popup: over what it covered, under what was shown over it.
    const int at = hidden.siblingIndex();
    // Moving the cover takes it out of its old place first. With the cover at 1 and the popup at
    // 4, the popup drops to 3, so 4 is just over it; with the cover at 6, the popup stays at 4 and
    // 5 is just over it.
    cover->SetSiblingIndex(cover->siblingIndex() < at ? at : at + 1);
    cover->SetActive(true);
}

void UISettleCover::Cover(bool cover)
{
    if (const auto graphic = node()->GetComponent<Graphic>())
        graphic->raycastTarget(cover);
}

} // namespace orvex
