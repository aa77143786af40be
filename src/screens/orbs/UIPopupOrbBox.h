#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class ItemData;
class Label;
class UIGridRoot;

/// Which orbs a chest of orbs can give, before it is opened.
class UIPopupOrbBox final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupOrbBox>& type);

    using EventClick = Callback<>;

    static constexpr auto ORB_ICON_PATH_FORMAT = "010_Bundles/Icon/OrbIcon/ICON_ORB_{0}_{1}_{2}.png";

    /// Slot type 1 fits slot 0 only, 2 every slot but 0, 3 all of them; any other none.
    static bool IsAvailableOrbSlot(int iSlotType, int iSlotNumber);

    void InitOrbBox(const Ref<const ItemData>& itemData, EventClick onClickOpen);
    void OnClickOpen();

private:
    void OnDisable() override;

    Handle<Label> m_txtName, m_txtDesc;
    Handle<UIGridRoot> m_gridRoot;
    EventClick onClickOpen;
};

} // namespace orvex
