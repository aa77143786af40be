#pragma once

#include "features/quests/events/UIIconBuffEventBase.h"
#include "state/EventBuff.h"

namespace orvex {

class Label;

/// An icon of the lobby's list of running buffs: the buff's picture, a guild mark for a guild's, and a short time.
class UIIconBuffEventLobby final : public UIIconBuffEventBase {
public:
    static void Describe(Type<UIIconBuffEventLobby>& type);

    /// The five pictures, one for each buff type.
    struct BuffIconSet {
        static void Describe(Type<BuffIconSet>& type);

        /// A type outside the five changes nothing.
        void SetBuffIcon(EventBuff::TYPE eType);
        void setActiveIcon(const Handle<Node>& icon);

        Handle<Node> objAttackUp, objHpUp, objGoldUp, objUserExpUp, objKestrelExpUp;
        /// Those of the five that are there, in type order; made at the first use.
        List<Handle<Node>> lstObj;
    };

    void SetBuffEvent(Ref<EventBuff> buff);
    /// Hides itself once its buff has ended.
    void UpdateBuffEvent();
    /// "1d+", "5h+", "42m+" or "30s".
    static std::string ShortTime(TimeSpan remain);

protected:
    void OnPointerDownIcon() override;

private:
    void OnUpdate() override { UpdateBuffEvent(); }

    Handle<Label> m_txtTime;
    Handle<Node> m_objGuildBuff;
    BuffIconSet m_iconSet;
    Ref<EventBuff> m_buffData;
};

} // namespace orvex
