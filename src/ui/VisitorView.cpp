/*
 * Switches two groups of scene nodes in opposite directions.
 */
#include "ui/VisitorView.h"

#include "ui/UINewIcon.h"

namespace orvex {

void VisitorView::Show(bool isVisitOtherUser, std::span<const Handle<Node>> ownParts,
                       std::span<const Handle<Node>> visitorParts)
{
    for (const auto& part : ownParts)
        part->SetActive(!isVisitOtherUser);
    for (const auto& part : visitorParts)
        part->SetActive(isVisitOtherUser);
    // This runs for a visit only; a call with false does not bring the marks back.
    if (isVisitOtherUser)
        UINewIcon::HideAll();
}

} // namespace orvex
