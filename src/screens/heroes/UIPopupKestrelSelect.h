#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Character;
class EnchantData;
class Label;
class ScrollView;
class Toggle;
class UIGridRoot;
class UISortConditionIcon;

/// Picks a hero from a sorted grid of cards: for the exp refinery ("KESTREL_SELECT"), for the league season reward
/// ("POPUP_DIM_WAR_REWARD_SELECT"), or for a timed-enchant slot ("KESTREL_SELECT"), where the heroes that cannot go
/// into the slot follow greyed.
class UIPopupKestrelSelect final : public UIPopupWindowBase {
public:
    ENUM(ENUM_SORT_TYPE, NONE, POWER_ASC, POWER_DESC, LEVEL_ASC, LEVEL_DESC, GRADE_ASC, GRADE_DESC, SERIES_ASC,
         SERIES_DESC);
    ENUM(MODE, NONE, EXP_REFINERY, DIM_WAR_REWARD_SELECT, KESTREL_ENCHANT);
    using OnSelected = Callback<void(int64_t lKestrelId)>;

    static void Describe(Type<UIPopupKestrelSelect>& type);

    void InitExpRefineryKestrelSelect(OnSelected onSelectedKestrel);
    void InitDimWarRewardKestrelSelect();
    void InitEnchantKestrelSelect(int iSlotNo, const Ref<const EnchantData>& enchantData);

    void OnClickSortPower();
    void OnClickSortLevel();
    void OnClickSortGrade();
    void OnClickSortSeries();
    void OnClickConfirm();
    void OnClickClose() override;
    void OnEventEscape() override;
    void ChangeSort(ENUM_SORT_TYPE eSortType);

    MODE mode() const { return m_eMode; }
    ENUM_SORT_TYPE sortType() const { return m_eCurrentSortType; }
    /// The selectable heroes, then the greyed ones, in the shown order.
    List<Ref<Character>> listedKestrels() const;
    int selectedPieceId() const { return m_iSelectedKestrelPieceId; }

    /// Negative when `a` comes first. Missing heroes go last.
    static int Compare(ENUM_SORT_TYPE eSortType, const Ref<Character>& a, const Ref<Character>& b);
    /// A tap on a sort key's tab (which may be absent): sorts by the key's descending order, or by its ascending one
    /// when the descending is `current`, then marks the tab. A tab that reports being switched off because another
    /// was chosen sorts nothing. Every hero list with sort keys takes its taps through here.
    static void TapSortKey(const Handle<UISortConditionIcon>& icon, ENUM_SORT_TYPE current, ENUM_SORT_TYPE eDescending,
                           ENUM_SORT_TYPE eAscending, const Callback<void(ENUM_SORT_TYPE)>& changeSort);

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool CheckKestrelCondition(int iKestrelId, const Ref<const EnchantData>& enchantData);
    void _InitKestrelList();
    void _OnSelectedKestrel(int64_t lKestrelId);
    void OnSelectedEnchantKestrel(int64_t lKestrelId);
    void OnClickConfirmSelectRewardKestrel();
    void InitToggle() const;
    void SortBy(ENUM_SORT_TYPE eDescending, ENUM_SORT_TYPE eAscending, const Handle<UISortConditionIcon>& icon);
    void ApplyDefaultSort();
    /// Every sort key's arrow as at the picker's first showing, with its mark of choice as its tab stands.
    void ShowFirstOrder() const;
    Routine CoScrollToTop();

    ENUM_SORT_TYPE m_eDefaultSortType = ENUM_SORT_TYPE::POWER_DESC;
    ENUM_SORT_TYPE m_eCurrentSortType = ENUM_SORT_TYPE::NONE;
    Handle<UIGridRoot> m_gridRoot;
    Handle<ScrollView> m_scrollBar;
    Array<Handle<Toggle>> m_toggleButtons;
    Handle<UISortConditionIcon> m_compSortByPower;
    Handle<UISortConditionIcon> m_compSortByLevel;
    Handle<UISortConditionIcon> m_compSortBySeries;
    Handle<UISortConditionIcon> m_compSortByGrade;
    Handle<Label> m_txtDimWarRewardDesc;
    Handle<Node> m_objDisableConfirm;
    bool m_bEceptMaxLevel = false;

    List<Ref<Character>> _lstCharKestrel;
    List<Ref<Character>> _lstBlockCharKestrel;
    MODE m_eMode = MODE::EXP_REFINERY;
    int m_iSelectedKestrelPieceId = 0;
    int m_iRotationNo = 0;
    OnSelected m_onSelectedKestrel;
    Ref<const EnchantData> m_enchantData;
    RoutineHandle m_coScroll;
};

} // namespace orvex
