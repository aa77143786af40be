#pragma once

#include "platform/runtime/Color.h"
#include "tables/records/guild/GuildTradeData.h"
#include "ui/UIPopupWindowBase.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

class Image;
class Label;
class ScrollView;
class UIGridRoot;

/// The items of one material grade that members may ask for, with how many a request asks.
class UIGuildTradeItemGradeGroup final : public Component {
public:
    static void Describe(Type<UIGuildTradeItemGradeGroup>& type);

    void InitGradeGroup(int iGrade, Color bgBgColor, Color bgGroupOutlineColor);
    /// Nothing for an item that the item table lacks.
    void AddItem(const Ref<const GuildTradeData>& tradeData, UIItemIcon::EventOnItemData onClick);
    /// The heights of the node's own children, added up.
    float GetHeight() const;
    void RefreshHaveAmount();
    void RefreshHaveAmount(int itemID);

    int itemCount() const { return m_dicItemIcon.Count(); }

private:
    Handle<Image> m_imgBg, m_imgBgOutline;
    Handle<Label> m_txtGradeItemName, m_txtReqMaxCount;
    Handle<UIGridRoot> m_itemList;
    Dictionary<int, Handle<UIItemIcon>> m_dicItemIcon;
};

/// Every trade item by grade; a tap asks whether to request it.
class UIPopupGuildTradeItemReq final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildTradeItemReq>& type);

    void OpenTradeItemReq();
    void OnClickItemIcon(int iItemID);
    /// The question before a request, also asked from an item's information. On yes, `onClickOK` runs first.
    static void OpenItemReqQuestPopup(int iItemID, Callback<> onClickOK);
    void OnClickKestrel();

    const Dictionary<int, Handle<UIGuildTradeItemGradeGroup>>& gradeGroups() const { return m_dicGradeGroup; }

private:
    void OnStart() override;
    void BuildGroups();

    List<Color> m_bgGradeGroupBgColors, m_bgGradeGroupBgOutlineColors;
    Handle<UIGridRoot> m_gradeGroupList;
    Handle<ScrollView> m_gradeGroupListScrollBar;
    Dictionary<int, Handle<UIGuildTradeItemGradeGroup>> m_dicGradeGroup;
};

} // namespace orvex
