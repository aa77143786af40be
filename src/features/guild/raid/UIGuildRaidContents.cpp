/*
 * Turns on the one node picked by the enum value's index and turns the others off.
 */
#include "features/guild/raid/UIGuildRaidContents.h"

#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(UIGuildRaidContents, CachedComponent)
{
    FIELDS(m_arrRaidContents);
}

Handle<Node> UIGuildRaidContents::SelectContents(EGuildRaidContentsType eType)
{
    const Handle<Node> shown = m_arrRaidContents.Get(int(eType));
    // A nested call still gets the node it asked for, although that node is not switched on.
    if (m_bSelecting)
        return shown;
    m_bSelecting = true;
    for (const auto& content : m_arrRaidContents)
        SetActiveEx(content, false);
    SetActiveEx(shown, true);
    m_bSelecting = false;
    return shown;
}

} // namespace orvex
