#pragma once

#include "platform/scene/Node.h"

namespace orvex {

/// Shows or hides a node that a map or a cut-scene may have left out.
inline void ShowIfPresent(Handle<Node> node, bool show)
{
    if (node)
        node->SetActive(show);
}

} // namespace orvex
