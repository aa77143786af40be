#pragma once

#include "foundation/GameConstants.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "ui/UIFocusWindow.h"
#include "ui/filters/FilterIcons.h"

namespace orvex {

class KestrelData;
class Label;
class ShopBMData;
class UIAsyncSprite;
class UICharacterRarity;
class UIGridRoot;

/// One hero of the hero shop: its card, name and store price, with the on-sale mark of a timed sale.
class UIKestrelShopItem final : public Component {
public:
    static void Describe(Type<UIKestrelShopItem>& type);

    void InitKestrelShopItem(const Ref<const ShopBMData>& shopBMData, bool bIsOnSale);
    void OnClickPurchase();
    void OnConfirmBuyBM();
    void OnClickKestrelInfo();

    const Ref<const ShopBMData>& product() const { return m_shopBMData; }
    const Ref<const KestrelData>& kestrelData() const { return m_kestrelData; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowStorePrice();

    Ref<const ShopBMData> m_shopBMData;
    Ref<const KestrelData> m_kestrelData;
    Handle<Node> m_objOnSale;
    Handle<UIAsyncSprite> m_sprGradeBG;
    Handle<UIAsyncSprite> m_sprKestrelFace;
    Handle<UIAsyncSprite> m_sprClass;
    Handle<UIAsyncSprite> m_sprSeries;
    Handle<UICharacterRarity> m_compGrade;
    Handle<Label> m_txtName;
    Handle<Label> m_txtPrice;
};

/// Heroes sold as paid-shop products, by four tabs with their sub-filters, the heroes of a running sale first.
class UIPanelKestrelShop final : public UIFocusWindow {
public:
    ENUM(SortType, RECOMMEND, PROPERTY, SERIES, CLASS);

    static void Describe(Type<UIPanelKestrelShop>& type);

    void RefreshKestrelList();
    bool CheckSortType(const Ref<const KestrelData>& kestrelData) const;
    /// Negative when `left` comes first.
    int ComparerKestrelData(int left, int right) const;
    void RefreshRemainTime();
    /// The running sale ends at the tables' date for a sale for good.
    static bool IsSaleWithoutEnd();
    void Clear();

    void OnChangedTab1(bool bIsOn);
    void OnChangedTab2(bool bIsOn);
    void OnChangedTab3(bool bIsOn);
    void OnChangedTab4(bool bIsOn);
    void OnClickPropertyType(int iProperty);
    void OnSeriesFilter(int iSeriesNo);
    void OnClickClassType(int iClass);
    void OnUpdateBM();

    const List<int>& discountKestrels() const { return lstDiscountKestrelID; }
    const List<int>& kestrels() const { return lstKestrelID; }
    int rebuilds() const { return m_iRebuilds; }

    void OnFocused() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeTab(SortType eSortType, bool bIsOn);
    void SetSubFilters();
    List<int> Listed(const Dictionary<int, Ref<const ShopBMData>>& products, bool bLeaveOutSale) const;
    Routine CoCreateKestrelList();
    void StopBuilding();

    Dictionary<int, Ref<const ShopBMData>> dicKestrelBMData;
    Dictionary<int, Ref<const ShopBMData>> dicDiscountKestrelBMData;
    List<int> lstDiscountKestrelID;
    List<int> lstKestrelID;
    SortType m_eSortType = SortType::RECOMMEND;
    CHARACTER_PROPERTY m_ePropertyFilter = CHARACTER_PROPERTY::NONE;
    int m_iSeriesFilter = 0;
    KESTREL_POSITION m_eClassFilter = KESTREL_POSITION::NONE;

    Handle<UIGridRoot> m_gridRoot;
    Handle<Node> m_objEmpty;
    Handle<Label> m_txtRemainTime;
    /// The countdown with its clock, shown only while it counts.
    Handle<Node> m_objRemainTime;
    Handle<Node> m_objSubFilterProperty;
    Handle<Node> m_objSubFilterSeries;
    Handle<Node> m_objSubFilterClass;
    CommonUI::SeriesIcon m_compSeriesIcon;
    bool bInitSeriesIcon = false;

    RoutineHandle m_coBuild;
    bool m_bBuilding = false;
    bool m_bCountdown = false;
    /// The sale end that the list was last built for, so that only a sale that runs out or begins rebuilds it.
    int m_iListedSaleEnd = 0;
    int m_iRebuilds = 0;
};

} // namespace orvex
