#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class ItemData;
class Label;
class OrbData;
class Scrollbar;
class UIGridRoot;
class UIItemIcon;
class UIPanelOrbDetailInfo;

/// What an item or an orb is: for an item its name, description, what is held, and the owned heroes that use it; for
/// an orb its name, icon and details from its table row.
class UIPopupItemTooltip final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupItemTooltip>& type);
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();

    static constexpr auto POPUP_ITEM_TOOLTIP = "POPUP_ITEM_TOOLTIP";

    static void OpenItemTooltip(const Ref<const ItemData>& itemData, int iNeedAmount);
    static void OpenOrbTooltip(int iOrbTableID);

    void InitItemTooltip(const Ref<const ItemData>& itemData, int iNeedAmount);
    void InitItemTooltip(const Ref<const OrbData>& orbInfo);
    void ClearTooltip();
    void ShowKestrelIcon();
    void OnClickKestrelIcon(int64_t lKestrelId);

    const Ref<const ItemData>& itemData() const { return m_itemData; }
    const Ref<const OrbData>& orbData() const { return m_orbData; }

private:
    Routine CoResetScroll();

    static inline Handle<UIPopupItemTooltip> s_currentToolTip;

    Handle<Node> m_objItem;
    Handle<Node> m_objOrb;
    Handle<UIPanelOrbDetailInfo> m_compOrbInfo;
    Handle<Label> m_txtTitle, m_txtDesc, m_txtAmount;
    Handle<UIItemIcon> m_compItemIcon;
    Handle<UIGridRoot> m_gridKestrelIcon;
    Handle<Scrollbar> m_scrollBar;
    Ref<const OrbData> m_orbData;
    Ref<const ItemData> m_itemData;
};

} // namespace orvex
