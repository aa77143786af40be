#pragma once

#include "platform/scene/Node.h"

namespace orvex {

/// The nearest node above `self` that also holds, shown or not, another component of its class that `inRow` takes
/// into the same even row: the row whose members all draw at the least of their sizes. None where no other is found
/// below the first node above that `bounds` takes for the end of the search, as a list that holds the row's members.
template <class Member, class InRow, class Bounds>
Handle<Node> NearestEvenRow(const Member& self, InRow inRow, Bounds bounds)
{
    for (Handle<Node> above = self.node()->parent(); above; above = above->parent()) {
        for (const Handle<Member>& other : above->template GetComponentsInChildren<Member>(true)) {
            if (other.get() != &self && inRow(*other))
                return above;
        }
        if (bounds(*above))
            return {};
    }
    return {};
}

/// The same, searched up to the root.
template <class Member, class InRow>
Handle<Node> NearestEvenRow(const Member& self, InRow inRow)
{
    return NearestEvenRow(self, inRow, [](const Node&) { return false; });
}

} // namespace orvex
