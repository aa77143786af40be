#pragma once

#include "foundation/GameConstants.h"
#include "foundation/Observable.h"
#include "platform/scene/Component.h"
#include "tables/records/Vocabulary.h"
#include "ui/filters/FilterIcons.h"

namespace orvex {

class Character;
class GridLayout;
class IDeck;
class KestrelData;
class Label;
class Node;
class ScrollView;
class Scrollbar;
class UIKestrelIcon;
class UISortConditionIcon;

/// The hero list of the team and inventory screens: a grid of cards for the heroes that a deck can still take, under a
/// kind, limits, one filter and lists of what to leave out, sorted by the key that every hero list shares. Only the
/// cards that fit are made at once; the rest follow a row a frame as the player scrolls.
class UIScrollKestrelList final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    ENUM(UI_SCROLL_TYPE, GENERAL, ALL_KESTRELS, TRAINING_ROOM, EVENT_DUNGEON);
    ENUM(KESTREL_FILTER, PROPERTY = 1, SERIES, CLASS, COLOR);
    using KESTREL_SORT_CONDITION = GameConstants::KESTREL_SORT_CONDITION;

    /// The fewest cards that a general list shows; empty ones fill up.
    static constexpr int BASIC_KESTREL_SHOW_COUNT = 11;
    static constexpr int MAX_KESTREL_LEVEL = 60;

    static void Describe(Type<UIScrollKestrelList>& type);

    void RefreshList(const Ref<IDeck>& deckData, bool bUpdateList);
    void SetKestrelFilter(KESTREL_FILTER eFilter, bool needRefresh);
    void InitEntryColorIconsWithList(const List<KESTREL_COLOR>& colors, bool useAllIcon);
    void InitEntryPositionWithList(const List<KESTREL_POSITION>& positions, bool useAllIcon);
    void InitEntrySeriesIconsWithList(const List<int>& seriesIDList, bool useAllButton, int onClcikNo);
    void OnSeriesFilter(int iSeriesNo);
    void OnSelectSortCondition(KESTREL_SORT_CONDITION eCondition, bool bIsDecs);
    void SetPropertyIconSelected();

    void SetIgnoreKestrelList(const List<int>& ids) { _lstIgnoreKestrelID = ids; }
    void ClearIgnoreKestrelList() { _lstIgnoreKestrelID.Clear(); }
    /// `szType` is "series", "color", "position" or "property"; `bIgnoreType` false makes the lists say what to keep.
    /// The list is copied; the caller's stays as it is.
    void SetIgnoreList(std::string_view szType, const std::shared_ptr<List<int>>& lst, bool bIgnoreType);
    /// Without a known type, every list.
    void ClearIgnoreList(std::string_view szType = {});

    void RemoveListItem(int64_t lKestrelId);
    void ClearListItems(bool bDestroy);
    void ClearList();
    void SetupVisitOtherUser(bool bVisit);

    bool IsInitList() const { return _isInitList; }
    const List<int64_t>& m_iKestrelList() const { return _lstKestrelID; }
    bool bIsShowBasicKestrelImage() const
    {
        return m_eUIScrollType == UI_SCROLL_TYPE::GENERAL && _lstKestrelID.Count() < BASIC_KESTREL_SHOW_COUNT;
    }
    /// The cards made so far, shown or not.
    const List<Handle<Node>>& cards() const { return _lstKestrelIcon; }
    /// The owned heroes of the list shown last, in its order.
    static const List<int>& listedKestrels() { return s_lstListedKestrels; }

    /// The heroes of the deck met while building: what the deck editor shows.
    ObFloat CombatPower{0.0f};

    // Set by the template or by the screen that owns the list.
    UI_SCROLL_TYPE m_eUIScrollType = UI_SCROLL_TYPE::GENERAL;
    int m_iColumnCount = 5;
    int m_iRowCount = 1;
    bool m_bEnableSelfInitialize = true;
    bool m_bExceptMaxLevelKestrel = false;
    bool m_bDisableBySavedHP = false;
    int m_iKestrelLevelLimit = 0;
    int m_iKestrelGradeLimit = 0;
    bool m_bIsAllIgnore = false;
    KESTREL_FILTER m_eKestrelFilter = KESTREL_FILTER::PROPERTY;
    int m_iSeriesFilter = 0;
    int m_iColorFilter = 0;
    KESTREL_POSITION m_ePositionFilter = KESTREL_POSITION::NONE;
    CHARACTER_PROPERTY m_ePropertyFilter = CHARACTER_PROPERTY::NONE;
    bool m_bShowRiftPEnergyInfo = false;
    bool m_bEntryPropertyLimit = false;
    List<CHARACTER_PROPERTY> m_lstEntry_Property;
    bool m_bShowDisabledPropertyLocked = false;
    CommonUI::CharacterPropertyIcon m_compPropertyIcons;
    CommonUI::CharacterColorIcon m_compColorIcons;
    CommonUI::CharacterPositionIcon m_compPositionIcons;
    CommonUI::SeriesIcon m_compSeriesIcons;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void SetSubFilterActive();
    void _InitList();
    bool MeasureScreen();
    /// The cards that the list shows in all, those not made yet too.
    int CardsToShow() const;
    /// Makes the cards that a view resized since the last frame has room for.
    void FollowTheView();
    void ListOwned(const List<Ref<Character>>& heroes, bool byTableId, float& fCombatPower);
    void ListUnowned();
    void ListEventDungeon(float& fCombatPower);
    bool PassesFilter(const KestrelData& row, bool strictColor) const;
    bool PassesEntryLimit(const KestrelData& row) const;
    void SortEntries(List<int64_t>& ids) const;
    static int Comparer(int64_t lhs, int64_t rhs);
    void PublishListed();
    void _ShowListItem(bool bUpdateList);
    void _CreateItem(int i);
    void FillCard(const Handle<Node>& card, int64_t id);
    int ActiveCardCount() const;
    Routine CoResetScroll();
    void _UpdateScroll();
    void _InitSeriesIcons();
    void _InitPropertyIcons();
    /// Binds the sort icons once, and shows on each the order and the key that sort the list now.
    void BindSortIcons();
    void ShowSortOrder(UISortConditionIcon& icon);
    static bool IsDescending(KESTREL_SORT_CONDITION eCondition);
    void DeleCompleteExpRefinery(const Ref<Character>& hero, int iLevels);
    bool _IsIgnoreKestrel(const KestrelData& row) const;
    bool IsForceIgnoreKestrelID(int iTableId) const { return _lstIgnoreKestrelID.Contains(iTableId); }

    Handle<Node> m_objRefItem;
    Handle<ScrollView> m_scrollRect;
    Handle<Node> m_trItemRoot;
    Handle<GridLayout> m_gridLayout;
    Handle<Node> m_scrollViewMaskRectTransform;
    Handle<Node> m_objPropertyInfo, m_objSubFilterProperty, m_objSubFilterSeries, m_objSubFilterClass,
        m_objSubFilterColor;
    Handle<Label> m_txtCurrentKestrelCount, m_txtTotalKestrelCount;
    Handle<UISortConditionIcon> m_compSortByPower, m_compSortByLevel, m_compSortBySeries, m_compSortByGrade;

    List<int64_t> _lstKestrelID;
    List<int64_t> _lstDeadKestrelId;
    List<Handle<Node>> _lstKestrelIcon;
    Ref<IDeck> _deckData;
    int _iScreenItemCount = BASIC_KESTREL_SHOW_COUNT;
    Handle<Scrollbar> _scrollBar;
    float _fLastScrollValue = 0;
    float _fLastViewHeight = 0;
    float fCombatPower = 0;
    bool _isInitList = false;
    bool bInitSortIcon = false;
    bool bInitSeriesIcon = false;
    List<int> _lstIgnoreKestrelID;
    std::shared_ptr<List<int>> _lstIgnoreSeries, _lstIgnoreColor, _lstIgnorePosition, _lstIgnoreProperty;
    bool _isListIgnore = true;
    RoutineHandle coResetScroll;

    static inline KESTREL_SORT_CONDITION s_eSelectedSortCondition = KESTREL_SORT_CONDITION::POWER;
    static inline bool s_bIsPowerDecsOrder = true, s_bIsGradeDecsOrder = true, s_bIsLevelDecsOrder = true,
                       s_bIsSeriesDecsOrder = true;
    static inline List<int> s_lstListedKestrels;
};

} // namespace orvex
