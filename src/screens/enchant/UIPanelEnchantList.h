#pragma once

#include "platform/runtime/List.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Label;
class UIPanelEnchantItem;
class UIPriceListData;

/// The three timed enchant slots and the row that renews their offers, free a few times a day and then for a price.
class UIPanelEnchantList final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelEnchantList>& type);

    void initWindow();
    void RefreshEnchantList();
    void RefreshEnchantResetCount();
    void RefreshEnchantResetTime();
    void OnSelectChanged(int iSlotNo);

    void OnClickResetFree();
    void OnClickResetPaid();
    void OnClickNotReset();
    void OnClickResetNow();
    void OnClickClose() override;

    int selectedSlot() const { return m_iSelectSlotNo; }

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    List<Handle<UIPanelEnchantItem>> m_lstEnchantSlots;
    int m_iSelectSlotNo = -1;
    Handle<Label> m_txtResetCount;
    Handle<UIPriceListData> m_ResetPirceList;
    Handle<Node> m_BtnRefreshFree;
    Handle<Node> m_BtnRefreshNow;
    Handle<Node> m_objRefreshFreeBlock;
    Handle<Node> m_objRefreshNowBlock;
};

} // namespace orvex
