/*
 * Registers the fade, lock and pointer fields of a group for reflection.
 */
#include "platform/ui/GroupOpacity.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(GroupOpacity, Component)
{
    FIELDS(m_alpha, m_interactable, m_blocksRaycasts);
}

} // namespace orvex
