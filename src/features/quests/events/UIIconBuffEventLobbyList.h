#pragma once

#include "platform/scene/Component.h"
#include "state/EventBuff.h"

namespace orvex {

class UIGridRoot;

/// The lobby's list of running buffs: the game's, then the guild's, each in type order. It rebuilds only when a buff
/// starts or ends.
class UIIconBuffEventLobbyList final : public Component {
public:
    static void Describe(Type<UIIconBuffEventLobbyList>& type);

    /// The running buffs, in the list's order.
    static List<Ref<EventBuff>> RunningBuffs();

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<UIGridRoot> m_objBuffList;
    List<Ref<EventBuff>> m_lstBuff;
};

} // namespace orvex
