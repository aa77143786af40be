#pragma once

#include "state/GameItem.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class ChestItemController;
class Label;
class ScrollView;
class UIGridRoot;
class UINewIcon;

/// The mailbox: mail with its attachments and hero select tickets on one tab, the chests that the player holds on the
/// other, and a way to the attendance boards.
class UIPanelPost final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelPost>& type);

    /// The header's count is shown against this, though nothing limits the list.
    static constexpr int MaxPostCount = 50;

    void InitPost();
    void InitPostList();
    void InitTreasureChest(bool bIsReset);

    void OnChangedTogglePost(bool isOn);
    void OnChangedToggleTreasureChest(bool isOn);
    void OnClickAttend();
    void OnFocused() override;

    const List<Ref<GameItem>>& chestItems() const { return lstChestItem; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnUpdatedMailInfo();
    void OnItemUpdated();
    void OnChangedAttendTime();
    void OnChangedNewReturnAttend();
    bool IsPostShown() const;

    Handle<UIGridRoot> m_gridRoot;
    Handle<Node> m_objPostNew, m_objEmpty;
    Handle<Label> m_txtPostCount;
    Handle<Node> m_objTreasureChest, m_objPost;
    Handle<Label> m_txtTreasureChestAmount;
    Handle<Node> m_objNewTreasureChest;
    Handle<UINewIcon> m_newAttend;
    Handle<ScrollView> m_scrollRectChestItem;
    Handle<ChestItemController> m_compChestItemController;
    Handle<Node> m_objEmptyTreasure;
    List<Ref<GameItem>> lstChestItem;
};

} // namespace orvex
