#pragma once

#include "platform/ui/RecyclingList.h"

namespace orvex {

class EventAttendData;
class Label;
class UIItemIcon;

/// A day of the event attendance tab: its reward, and whether it was claimed or is the next to claim.
class UIEventAttendItem final : public RecyclingCell<Ref<const EventAttendData>> {
public:
    static void Describe(Type<UIEventAttendItem>& type);

    void UpdateContent(const Ref<const EventAttendData>& item) override;
    void InitItem(const Ref<const EventAttendData>& attendData);
    /// Reads the player's state each time, so that a claim shows at the next tick.
    void RefreshEventAttendItemRemainTime();
    void OnClickReceive();

private:
    Handle<Label> m_txtDay, m_txtReceiveRemainTime;
    Handle<UIItemIcon> m_compItem;
    Handle<Node> m_objReceive, m_objDisableReceive;
    Ref<const EventAttendData> m_attendData;
};

} // namespace orvex
