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

/// The smallest node above `self` that holds, shown or not, every component of its class that `inRow` takes into the
/// same even row below the first node above that `bounds` takes for the end of the search (or the root): the lines of
/// one row, as a tall screen's three over two, draw at one size, where each line drew at its own. None where no other
/// is found there.
template <class Member, class InRow, class Bounds>
Handle<Node> WholeEvenRow(const Member& self, InRow inRow, Bounds bounds)
{
    Handle<Node> end = self.node()->parent();
    while (end && !bounds(*end) && end->parent())
        end = end->parent();
    if (!end)
        return {};
    const auto count = [&](const Node& above) {
        int members = 0;
        for (const Handle<Member>& each : above.template GetComponentsInChildren<Member>(true))
            members += int(inRow(*each));
        return members;
    };
    const int all = count(*end);
    if (all < 2)
        return {};
    for (Handle<Node> above = self.node()->parent(); above != end; above = above->parent()) {
        if (count(*above) == all)
            return above;
    }
    return end;
}

} // namespace orvex
