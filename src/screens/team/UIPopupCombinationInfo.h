#pragma once

#include "platform/runtime/Callback.h"
#include "state/IDeck.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class ScrollView;
class Scrollbar;
class Toggle;
class UIAsyncSprite;
class UIGridRoot;

/// A numbered tab of the combination popup, one for each level of the combination.
class UIPopupCombinationTab final : public Component {
public:
    using OnClick = Callback<void(int iLevel)>;

    static void Describe(Type<UIPopupCombinationTab>& type);

    void InitTab(int iLevel, OnClick onClick);
    void SelecteTab();
    void OnClickTab();

private:
    Handle<Toggle> m_toggle;
    Handle<Label> m_txtLevel;
    Handle<Node> m_objLock;
    int m_iLevel = 0;
    OnClick m_onClick;
};

/// Every level of one combination: what each asks and gives, and the heroes that count for it.
class UIPopupCombinationInfo final : public UIPopupWindowBase {
public:
    using COMBO_KIND = KestrelComboData::COMBO_KIND;

    static void Describe(Type<UIPopupCombinationInfo>& type);

    /// `iCount` picks the level shown first: the last that needs so many heroes.
    void InitComboInfo(COMBO_KIND eKind, int iValue, int iCount, const Ref<IDeck>& deckData);
    void InitTab(int iCount, UIPopupCombinationTab::OnClick onClick);
    void SelectTab(int iIndex);
    void SetComboSkill(const Ref<const KestrelComboData>& comboData, const Ref<IDeck>& deckData);
    void OnClickComboLevel(int iLevel);

private:
    Handle<Label> m_txtName, m_txtDesc;
    Handle<UIAsyncSprite> m_sprIcon;
    Handle<UIGridRoot> m_gridTab, m_gridKestrel;
    KestrelComboData::Tiers m_lstCombos;
    Ref<IDeck> m_deckData;
};

/// One combination of the combination list.
class UIPopupComboInfoItem final : public Component {
public:
    static void Describe(Type<UIPopupComboInfoItem>& type);
    void InitComboInfo(const Ref<const KestrelComboData>& comboData);

private:
    Handle<UIAsyncSprite> m_imgIcon;
    Handle<Label> m_txtName, m_txtEffect, m_txtCondition;
    Handle<UIGridRoot> m_gridKestrel;
    int m_iComboID = 0;
};

/// The combinations that count a hero, or all of them, made as the list is scrolled.
class UIPopupComboInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupComboInfo>& type);

    void InitScroll(const Ref<const KestrelData>& kestrelData);
    void ShowAllComboList();
    void OnToggleShowAllCombo(bool bOn);
    void OnChangedShowAllCombo(bool bOn);

    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    const List<int>& comboIDs() const { return m_lstComboItemIDs; }
    int createdCount() const { return m_lstComboItems.Count(); }

    int m_iColumnCount = 1;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override { _UpdateScroll(); }

    void _InitScroll(bool isShowAllCombo);
    void _ShowComboItems();
    void _ClearComboItems();
    void _CreateItem(int itemIndex);
    void _UpdateScroll();
    void _RefreshList();
    Routine CoScrollTop();

    Handle<Node> m_objItemTemplate, m_trItemRoot;
    Handle<ScrollView> m_scrollRect;
    Handle<Toggle> m_toggleShowAll;
    Handle<Scrollbar> m_scrollBar;
    List<int> m_lstComboItemIDs;
    List<Handle<Node>> m_lstComboItems;
    int m_iScreenItemCount = 0;
    float m_fLastScrollValue = 0;
    Ref<const KestrelData> m_KestrelData;
};

} // namespace orvex
