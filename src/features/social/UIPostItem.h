#pragma once

#include "platform/scene/Routine.h"
#include "state/Mail.h"

namespace orvex {

class ItemData;
class Label;
class UIAsyncSprite;
class UIGridRoot;

/// An entry of the mailbox: a mail with its countdown and its receive button, or a hero select ticket to use.
class UIPostItem final : public Component {
public:
    static void Describe(Type<UIPostItem>& type);

    void InitMail(const Ref<Mail>& mailInfo);
    void InitKestrelSelectTicket(int iItemId);
    void OnClickPost();
    void OnClickTicketUse();
    void ShowPostObjects();
    void ShowTicketObjects();

    int64_t mailUID() const { return m_lMailUID; }

private:
    Routine CoUpdateMail();
    void ShowParts(bool bMail);

    List<Handle<Node>> m_arPostObjects;
    Handle<Label> m_txtRemainTime;
    Handle<Node> m_objAdBonus;
    Handle<UIGridRoot> m_gridRewards;
    DateTime m_dateExpireTime;
    RoutineHandle m_coUpdateMail;
    Handle<Label> m_txtTitle, m_txtDesc;
    List<Handle<Node>> m_KestrelTicketObjects;
    Handle<UIAsyncSprite> m_sprItemIcon;
    int64_t m_lMailUID = 0;
    Ref<const ItemData> ticketItemData;
};

} // namespace orvex
