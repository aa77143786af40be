#pragma once

#include "platform/scene/Node.h"

#include <span>

namespace orvex {

/// What a screen shows while the player visits another player's: the parts that act on one's own account hide, the
/// parts for a visitor show, and no new mark shows anywhere. Outside a visit, the own parts show and the visitor's
/// hide again.
class VisitorView {
public:
    static void Show(bool isVisitOtherUser, std::span<const Handle<Node>> ownParts,
                     std::span<const Handle<Node>> visitorParts = {});
};

} // namespace orvex
