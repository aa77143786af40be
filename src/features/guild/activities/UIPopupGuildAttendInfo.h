#pragma once

#include "tables/records/guild/GuildAttendData.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class GroupOpacity;
class Label;
class Slider;
class UIGridRoot;
class UIItemIcon;

/// One reward tier of the guild's attendance, against yesterday's count.
class UIGuildAttendInfoSlot final : public Component {
public:
    static void Describe(Type<UIGuildAttendInfoSlot>& type);

    /// `nextData` is empty for the last tier.
    void InitSlotInfo(const Ref<const GuildAttendData>& currData, const Ref<const GuildAttendData>& nextData,
                      int attendCount);

private:
    Handle<Label> m_txtAttendCount;
    Handle<Node> m_goPointOn;
    Handle<GroupOpacity> m_rewardGroup;
    float m_fRewardGroupNotActiveAlpha = 0.6f;
    Handle<UIItemIcon> m_itemIcon;
    int m_nextItemPosY = -70;
    Handle<Slider> m_progressSlider;
    /// Marks the tier that an attendance today pays, which the opacity alone does not make plain.
    Handle<Node> m_goPaysToday;
};

/// The attendance reward tiers of the guild, the one that yesterday's attendance reached standing out.
class UIPopupGuildAttendInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildAttendInfo>& type);

    void InitAttendInfo();

private:
    Handle<UIGridRoot> m_gridInfo;
};

} // namespace orvex
