#pragma once

#include "foundation/CachedComponent.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"

namespace orvex {

/// The raid tab of the guild lobby, which shows one of its contents at a time: the board, the ready screen of a slot
/// or the boss selection.
class UIGuildRaidContents final : public CachedComponent {
public:
    static void Describe(Type<UIGuildRaidContents>& type);

    ENUM(EGuildRaidContentsType, MAIN, READY, SELECT, MAX);

    /// Hides the others and returns the content shown. A switch asked for while one runs, as a content that is being
    /// hidden may ask, is ignored.
    Handle<Node> SelectContents(EGuildRaidContentsType eType);

private:
    /// By `EGuildRaidContentsType`.
    List<Handle<Node>> m_arrRaidContents;
    bool m_bSelecting = false;
};

} // namespace orvex
