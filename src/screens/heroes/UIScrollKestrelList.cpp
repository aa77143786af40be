/*
 * Builds a scrolling grid of hero cards: RefreshList gathers the ids that pass the deck check,
 * limits, filters and ignore lists, sorts them and fills cards by index. About a screenful of
 * cards is made at first, and OnUpdate adds more as the view nears its end or changes height. The
 * filter and sort callbacks change a setting and go back through RefreshList. The sort key, its
 * directions and the published hero list are static, so they are shared by all instances, while
 * cards, filters and ids belong to one list.
 */
#include "screens/heroes/UIScrollKestrelList.h"

#include "screens/heroes/UIPanelExpRefinery.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "modes/EventDungeonManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/heroes/UIKestrelInvenItem.h"
#include "state/IDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/filters/UISortConditionIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

namespace {

constexpr auto MissionCardBG = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";
constexpr float MaskHeightVisiting = -120;
constexpr float MaskHeight = -240;
/// Below this share of the bar's handle the next row is made.
constexpr float LazyRowThreshold = 0.9f;

// Without a deck no hero counts as placed. The deck is searched by UID, so a charID must not be
// passed here.
bool DeckHolds(const Ref<IDeck>& deck, int64_t id)
{
    return deck && deck->charUIDs().Contains(id);
}

// The comparers put the larger value first, and ascending order only turns the sign. Powers 500
// and 300 give -1, so 500 leads; ascending makes that 1 and 300 leads. A tie stays 0 and passes on
// to the next key.
int CompareDirected(int result, bool bDescending)
{
    return bDescending ? result : -result;
}

// Negative means that lhs goes first. The values are compared and not subtracted, so a pair far
// apart cannot overflow.
int CompareNumbers(auto lhs, auto rhs)
{
    return lhs > rhs ? -1 : (lhs < rhs ? 1 : 0);
}

/// Descending by default: a hero without series goes after one with a series.
int CompareSeries(const Character& lhs, const Character& rhs)
{
    // A hero without a table row counts as one without series, and two of them tie.
    // CompareDirected turns this result too, so in ascending order they come first.
    const auto left = lhs.m_kestrelData() ? lhs.m_kestrelData()->seriesData() : nullptr;
    const auto right = rhs.m_kestrelData() ? rhs.m_kestrelData()->seriesData() : nullptr;
    if (!left || !right)
        return left ? -1 : (right ? 1 : 0);
    return CompareNumbers(left->m_iNo, right->m_iNo);
}

// Evolution outweighs any number of upgrades: evolution 2 with upgrade 0 goes before evolution 1
// with upgrade 5. Upgrades decide only between equal evolutions.
int CompareGrade(const Character& lhs, const Character& rhs)
{
    if (const int byEvolution = CompareNumbers(int(lhs.m_iEvolution), int(rhs.m_iEvolution)))
        return byEvolution;
    return CompareNumbers(int(lhs.m_iUpgrade), int(rhs.m_iUpgrade));
}

} // namespace

REFLECT(UIScrollKestrelList, Component)
{
    FIELDS(m_eUIScrollType, m_iColumnCount, m_iRowCount, m_objRefItem, m_scrollRect, m_trItemRoot, m_gridLayout,
           m_scrollViewMaskRectTransform, m_bEnableSelfInitialize, m_bExceptMaxLevelKestrel, m_bDisableBySavedHP,
           m_iKestrelLevelLimit, m_iKestrelGradeLimit, m_bIsAllIgnore, m_eKestrelFilter, m_iSeriesFilter,
           m_iColorFilter, m_ePositionFilter, m_ePropertyFilter, m_bShowRiftPEnergyInfo, m_bEntryPropertyLimit,
           m_bShowDisabledPropertyLocked, m_compPropertyIcons, m_compColorIcons, m_compPositionIcons, m_compSeriesIcons,
           m_objPropertyInfo, m_objSubFilterProperty, m_objSubFilterSeries, m_objSubFilterClass, m_objSubFilterColor,
           m_txtCurrentKestrelCount, m_txtTotalKestrelCount, m_compSortByPower, m_compSortByLevel, m_compSortBySeries,
           m_compSortByGrade);
    METHODS(OnSeriesFilter);
}

void UIScrollKestrelList::OnCreate()
{
    // The event is static and outlives this component, so OnDestroy has to take the handler off
    // again.
    UIPanelExpRefinery::OnCompleteExpRefinery.Add(this, &UIScrollKestrelList::DeleCompleteExpRefinery);
    SetupVisitOtherUser(UserManager::IsVisitOtherUser());
}

void UIScrollKestrelList::OnEnable()
{
    if (m_bEnableSelfInitialize)
        RefreshList(_deckData, true);
}

void UIScrollKestrelList::OnDisable()
{
    // The next RefreshList then counts as a first build and resets cards and scroll position even
    // if its caller asked for no update.
    _isInitList = false;
    ClearListItems(true);
    // The level and grade limits last for one showing only: whoever wants them must set them again
    // before the list is next built.
    m_iKestrelLevelLimit = 0;
    m_iKestrelGradeLimit = 0;
}

void UIScrollKestrelList::OnDestroy()
{
    UIPanelExpRefinery::OnCompleteExpRefinery.RemoveAll(this);
    ClearList();
}

void UIScrollKestrelList::RefreshList(const Ref<IDeck>& deckData, bool bUpdateList)
{
    // The order matters: _InitList reads _deckData to leave out the placed heroes, and
    // _ShowListItem needs both the ids and the screen count that _InitList works out.
    const bool wasBuilt = std::exchange(_isInitList, true);
    BindSortIcons();
    _InitPropertyIcons();
    _deckData = deckData;
    _InitList();
    _ShowListItem(bUpdateList || !wasBuilt);
}

void UIScrollKestrelList::SetKestrelFilter(KESTREL_FILTER eFilter, bool needRefresh)
{
    // Choosing the current filter again does nothing at all, so neither the sub-filter panels nor
    // the list are refreshed by it.
    if (eFilter == m_eKestrelFilter)
        return;
    m_eKestrelFilter = eFilter;
    SetSubFilterActive();
    if (needRefresh)
        RefreshList(_deckData, true);
}

void UIScrollKestrelList::InitEntryColorIconsWithList(const List<KESTREL_COLOR>& colors, bool useAllIcon)
{
    SetKestrelFilter(KESTREL_FILTER::COLOR, true);
    m_compColorIcons.SetEntryColorIcons(colors, useAllIcon);
}

void UIScrollKestrelList::InitEntryPositionWithList(const List<KESTREL_POSITION>& positions, bool useAllIcon)
{
    SetKestrelFilter(KESTREL_FILTER::CLASS, true);
    m_compPositionIcons.SetEntryPositionIcons(positions, useAllIcon);
}

void UIScrollKestrelList::InitEntrySeriesIconsWithList(const List<int>& seriesIDList, bool useAllButton, int onClcikNo)
{
    // The filter is set here without SetKestrelFilter, so this method does not rebuild the list
    // itself. SetSubFilterActive may fill the icons with the default set on first use, so it has
    // to run before InitSeriesIcon puts in the given series.
    if (m_eKestrelFilter != KESTREL_FILTER::SERIES) {
        m_eKestrelFilter = KESTREL_FILTER::SERIES;
        SetSubFilterActive();
    }
    // With -1 stored, a following OnSeriesFilter(0) differs from the current value and rebuilds
    // the list instead of returning early.
    m_iSeriesFilter = -1;
    m_compSeriesIcons.InitSeriesIcon(seriesIDList, useAllButton, {this, &UIScrollKestrelList::OnSeriesFilter},
                                     onClcikNo);
}

void UIScrollKestrelList::OnSeriesFilter(int iSeriesNo)
{
    if (iSeriesNo == m_iSeriesFilter)
        return;
    m_iSeriesFilter = iSeriesNo;
    RefreshList(_deckData, true);
}

void UIScrollKestrelList::OnSelectSortCondition(KESTREL_SORT_CONDITION eCondition, bool bIsDecs)
{
    // Each key keeps its own direction, so going back to a key finds the order last used for it.
    // Other lists take over the change at their next RefreshList.
    switch (eCondition) {
    case KESTREL_SORT_CONDITION::SERIES: s_bIsSeriesDecsOrder = bIsDecs; break;
    case KESTREL_SORT_CONDITION::LEVEL: s_bIsLevelDecsOrder = bIsDecs; break;
    case KESTREL_SORT_CONDITION::GRADE: s_bIsGradeDecsOrder = bIsDecs; break;
    case KESTREL_SORT_CONDITION::POWER: s_bIsPowerDecsOrder = bIsDecs; break;
    }
    s_eSelectedSortCondition = eCondition;
    RefreshList(_deckData, true);
}

void UIScrollKestrelList::SetPropertyIconSelected()
{
    m_compPropertyIcons.SetPropertyIconSelected(m_ePropertyFilter);
}

void UIScrollKestrelList::SetIgnoreList(std::string_view szType, const std::shared_ptr<List<int>>& lst,
                                        bool bIgnoreType)
{
    // One flag serves all four lists, so the last call decides for all of them whether a match is
    // left out (true) or is what keeps a hero in (false). A null list removes the condition for
    // its type.
    _isListIgnore = bIgnoreType;
    // A copy: the caller's own list, once kept, was emptied under it by the next ClearIgnoreList.
    const auto copy = lst ? std::make_shared<List<int>>(*lst) : nullptr;
    if (szType == "series")
        _lstIgnoreSeries = copy;
    else if (szType == "color")
        _lstIgnoreColor = copy;
    else if (szType == "position")
        _lstIgnorePosition = copy;
    else if (szType == "property")
        _lstIgnoreProperty = copy;
}

void UIScrollKestrelList::ClearIgnoreList(std::string_view szType)
{
    const auto clear = [](const std::shared_ptr<List<int>>& list) {
        if (list)
            list->Clear();
    };
    // A name other than these four, such as an empty one, clears every list.
    if (szType == "series")
        clear(_lstIgnoreSeries);
    else if (szType == "color")
        clear(_lstIgnoreColor);
    else if (szType == "position")
        clear(_lstIgnorePosition);
    else if (szType == "property")
        clear(_lstIgnoreProperty);
    else {
        clear(_lstIgnoreSeries);
        clear(_lstIgnoreColor);
        clear(_lstIgnorePosition);
        clear(_lstIgnoreProperty);
    }
    // Back to leaving out matches: with the flag false and the lists empty, _IsIgnoreKestrel would
    // reject every hero and the list would stay blank.
    _isListIgnore = true;
}

void UIScrollKestrelList::RemoveListItem(int64_t lKestrelId)
{
    if (lKestrelId <= 0)
        return;
    // The card is only hidden and its id stays in _lstKestrelID, so a later _ShowListItem that
    // reaches this index shows it again.
    for (const auto& card : _lstKestrelIcon) {
        const auto icon = card ? card->GetComponent<UIKestrelIcon>() : nullptr;
        if (icon && icon->IconKestrelID() == lKestrelId)
            card->SetActive(false);
    }
}

// Without bDestroy the cards are only hidden and keep their index, so _CreateItem can fill them
// again instead of making new ones. With it the handles go too, as they would point to destroyed
// nodes.
void UIScrollKestrelList::ClearListItems(bool bDestroy)
{
    for (const auto& card : _lstKestrelIcon) {
        if (!card)
            continue;
        if (bDestroy)
            Destroy(card);
        else
            card->SetActive(false);
    }
    if (bDestroy)
        _lstKestrelIcon.Clear();
}

void UIScrollKestrelList::ClearList()
{
    ClearListItems(true);
    _lstKestrelID.Clear();
    _lstDeadKestrelId.Clear();
}

void UIScrollKestrelList::SetupVisitOtherUser(bool bVisit)
{
    if (m_scrollViewMaskRectTransform)
        SetHeight(m_scrollViewMaskRectTransform, bVisit ? MaskHeightVisiting : MaskHeight);
}

void UIScrollKestrelList::SetSubFilterActive()
{
    const bool series = m_eKestrelFilter == KESTREL_FILTER::SERIES;
    const bool byClass = m_eKestrelFilter == KESTREL_FILTER::CLASS;
    const bool color = m_eKestrelFilter == KESTREL_FILTER::COLOR;
    // Any filter other than these three falls back to the property panel, just as the default case
    // of PassesFilter tests the property.
    const bool property = !series && !byClass && !color;
    m_objSubFilterProperty->SetActive(property);
    m_objPropertyInfo->SetActive(property);
    SetActiveEx(m_objSubFilterSeries, series);
    SetActiveEx(m_objSubFilterClass, byClass);
    SetActiveEx(m_objSubFilterColor, color);
    if (series)
        _InitSeriesIcons();
}

void UIScrollKestrelList::_InitSeriesIcons()
{
    // The default icons are set up once, when the series panel is first shown; later switches to
    // it keep the icons as they are.
    if (std::exchange(bInitSeriesIcon, true))
        return;
    m_compSeriesIcons.InitSeriesIcon(m_iSeriesFilter, {this, &UIScrollKestrelList::OnSeriesFilter});
}

void UIScrollKestrelList::_InitPropertyIcons()
{
    // An absent list means no limit, which differs from an empty m_lstEntry_Property, a limit that
    // holds no property.
    if (!m_bEntryPropertyLimit) {
        m_compPropertyIcons.SetEntryPropertyIcons(std::nullopt);
        return;
    }
    m_compPropertyIcons.SetEntryPropertyIcons(m_lstEntry_Property);
    if (m_bShowDisabledPropertyLocked)
        m_compPropertyIcons.ShowDisabledPropertyIcon();
}

void UIScrollKestrelList::BindSortIcons()
{
    // The handler is bound on the first call only, but the arrows are redrawn on each one, since
    // another list may have changed the shared order meanwhile.
    const bool wasBound = std::exchange(bInitSortIcon, true);
    for (const auto& icon : {m_compSortByPower, m_compSortByLevel, m_compSortBySeries, m_compSortByGrade}) {
        if (!icon)
            continue;
        if (!wasBound)
            icon->InitSortConditionIcon({this, &UIScrollKestrelList::OnSelectSortCondition});
        ShowSortOrder(*icon);
    }
}

// Each icon shows the shared order that sorts the list, not one of its own: else the arrow pointed up over a list in
// descending order, and the first tap on the chosen key turned the list round with the arrow left as it was.
void UIScrollKestrelList::ShowSortOrder(UISortConditionIcon& icon)
{
    // The fields are set before SetDecsOrder so that it draws the new state. The toggle is moved
    // without notifying, as a notification could lead through OnSelectSortCondition and
    // RefreshList back to here.
    icon.m_bIsDecsOrder = IsDescending(icon.m_eSortCondition);
    icon.m_bIsSelected = icon.m_eSortCondition == s_eSelectedSortCondition;
    icon.SetDecsOrder();
    if (icon.m_bIsSelected)
        icon.m_objToggle->SetWithoutNotify(true);
}

bool UIScrollKestrelList::IsDescending(KESTREL_SORT_CONDITION eCondition)
{
    switch (eCondition) {
    case KESTREL_SORT_CONDITION::SERIES: return s_bIsSeriesDecsOrder;
    case KESTREL_SORT_CONDITION::LEVEL: return s_bIsLevelDecsOrder;
    case KESTREL_SORT_CONDITION::GRADE: return s_bIsGradeDecsOrder;
    case KESTREL_SORT_CONDITION::POWER: return s_bIsPowerDecsOrder;
    }
    return true;
}

// Works out how many cards fill the view and which scroll bar to watch. It returns false when the
// viewport, content or grid is missing; the bar is then dropped, which stops _UpdateScroll, and
// the old card count stays.
bool UIScrollKestrelList::MeasureScreen()
{
    const Handle<GridLayout> grid = m_gridLayout              ? m_gridLayout
                                    : m_scrollRect->content() ? m_scrollRect->content()->GetComponent<GridLayout>()
                                                              : nullptr;
    if (!m_scrollRect->viewport() || !m_scrollRect->content() || !grid) {
        _scrollBar = nullptr;
        return false;
    }
    // The view is measured as laid out: a list built as its window opens had no size yet, so it showed no card, and
    // the rows made while it scrolled then ran past the smallest count with empty cards. A view as long as its cards,
    // as the team's that leaves the places above the height that a few heroes do not need, is measured as long as
    // all of them would make it, where it stayed as short as the cards made so far and made no more.
    const bool followsCards = m_scrollRect->fitsAlong();
    if (followsCards)
        grid->roomForCells(CardsToShow());
    Layout::Rebuild(*m_scrollRect->node());
    if (followsCards)
        grid->roomForCells(0);
    const float scale = VornDefines::GetScaleByAspectRatio();
    const Vector2 viewport = m_scrollRect->viewport()->size();
    if (m_scrollRect->vertical()) {
        _scrollBar = m_scrollRect->verticalScrollbar();
        // For a view 1000 high with cells of 200 and a gap of 10, 1000 / 210 is 4.76, so 5 rows;
        // with 4 columns that makes 20 cards. The partly visible row counts as a whole one, and a
        // scale below 1 never lowers the count. A cell size of 0 leaves the old count and avoids
        // the division.
        const float h = std::abs(viewport.y);
        const float cell = grid->cellSize().y + grid->gap().y;
        // A grid that takes as many columns as fit may hold more of them than the count it was given.
        const int columns = std::max(m_iColumnCount, static_cast<int>(grid->linesInUse().x));
        if (cell > 0)
            _iScreenItemCount = int(std::ceil(std::max(h, h * scale) / cell)) * columns;
    } else if (m_scrollRect->horizontal()) {
        _scrollBar = m_scrollRect->horizontalScrollbar();
        const float w = std::abs(viewport.x);
        const float cell = grid->cellSize().x + grid->gap().x;
        if (cell > 0)
            _iScreenItemCount = int(std::ceil(std::max(w, w * scale) / cell)) * m_iRowCount;
    }
    return true;
}

int UIScrollKestrelList::CardsToShow() const
{
    return bIsShowBasicKestrelImage() ? BASIC_KESTREL_SHOW_COUNT : _lstKestrelID.Count();
}

void UIScrollKestrelList::OnUpdate()
{
    // The view is followed first, so that _UpdateScroll counts the cards a resize has just added.
    FollowTheView();
    _UpdateScroll();
}

void UIScrollKestrelList::FollowTheView()
{
    // A list built for a shorter view, before a live resize, showed its first rows over an empty band and made the
    // rest only once it was scrolled, which a view that held them all could not be.
    const Handle<Node> viewport = m_scrollRect ? m_scrollRect->viewport() : nullptr;
    if (!viewport)
        return;
    const float height = std::abs(viewport->size().y);
    // The height is stored even while no list is built, since the build measures the view itself.
    // After that only a change of height passes, and _ShowListItem(false) fills the new room
    // without moving the scroll position.
    if (std::exchange(_fLastViewHeight, height) == height || !_isInitList)
        return;
    if (MeasureScreen())
        _ShowListItem(false);
}

void UIScrollKestrelList::_InitList()
{
    // The template stays hidden; _CreateItem activates the copies made from it.
    m_objRefItem->SetActive(false);
    // When the view cannot be measured, the ids, the count labels and CombatPower all keep their
    // previous values.
    if (!MeasureScreen())
        return;

    float total = 0;
    _lstKestrelID.Clear();
    if (m_bDisableBySavedHP)
        _lstDeadKestrelId.Clear();
    m_txtTotalKestrelCount->text(std::to_string(KestrelData::dataDictionary().Count()));
    m_txtCurrentKestrelCount->text(std::to_string(UserManager::DicUserCharacters().Count()));

    switch (m_eUIScrollType) {
    // These two types list heroes by UID, while the two below list them by charID. Code that reads
    // _lstKestrelID has to resolve an id by the type of the list.
    case UI_SCROLL_TYPE::GENERAL:
    case UI_SCROLL_TYPE::TRAINING_ROOM: {
        List<Ref<Character>> heroes;
        for (const auto& [uid, hero] : UserManager::DicUserCharacters())
            heroes.Add(hero);
        ListOwned(heroes, false, total);
        if (!_lstKestrelID.IsEmpty())
            SortEntries(_lstKestrelID);
        // Heroes without HP go to the end in sorted order. From A, B, C, D with B and D dead,
        // moving B gives A, C, D, B and moving D then gives A, C, B, D.
        if (m_bDisableBySavedHP) {
            SortEntries(_lstDeadKestrelId);
            for (const int64_t dead : _lstDeadKestrelId) {
                _lstKestrelID.Remove(dead);
                _lstKestrelID.Add(dead);
            }
            _lstDeadKestrelId.Clear();
        }
        break;
    }
    case UI_SCROLL_TYPE::ALL_KESTRELS:
        ListOwned(UserManager::lstSortedUserKestrels(), true, total);
        ListUnowned();
        break;
    case UI_SCROLL_TYPE::EVENT_DUNGEON:
        ListEventDungeon(total);
        if (!_lstKestrelID.IsEmpty())
            SortEntries(_lstKestrelID);
        break;
    }

    // The tutorial's hero is put first after sorting, but only if it passed the filters: Remove
    // tells whether it was listed, and a hero that was not is not added. A target of 0 means none.
    const int64_t target = TutorialLobby::s_lTutorialTargetKestrelUid;
    if (target != 0 && _lstKestrelID.Remove(target))
        _lstKestrelID.Insert(0, target);
    // Published last, so that the shared list has the final order. The total is the power of the
    // deck heroes that were left out of the cards.
    PublishListed();
    fCombatPower = total;
    CombatPower.Value(total);
}

bool UIScrollKestrelList::PassesFilter(const KestrelData& row, bool strictColor) const
{
    switch (m_eKestrelFilter) {
    case KESTREL_FILTER::COLOR:
        // A colour filter of 0 lets every colour through. With strictColor negative values do so
        // as well; without it they are compared like a colour.
        return (strictColor ? m_iColorFilter < 1 : m_iColorFilter == 0) || int(row.m_eColor) == m_iColorFilter;
    case KESTREL_FILTER::CLASS:
        return m_ePositionFilter == KESTREL_POSITION::NONE || row.m_ePosition == m_ePositionFilter;
    case KESTREL_FILTER::SERIES:
        // The filter holds a series number, so the row's series id is translated first. The ignore
        // list in _IsIgnoreKestrel is compared with the id itself.
        return m_iSeriesFilter == 0 || SeriesData::GetSeriesNo(row.m_iSeriesID) == m_iSeriesFilter;
    default: return m_ePropertyFilter == CHARACTER_PROPERTY::NONE || row.characterProperty() == m_ePropertyFilter;
    }
}

bool UIScrollKestrelList::PassesEntryLimit(const KestrelData& row) const
{
    // The entry limit works only while no property is chosen. Once one is, PassesFilter alone
    // decides on the property.
    return !m_bEntryPropertyLimit || m_ePropertyFilter != CHARACTER_PROPERTY::NONE ||
           m_lstEntry_Property.Contains(row.characterProperty());
}

void UIScrollKestrelList::ListOwned(const List<Ref<Character>>& heroes, bool byTableId, float& total)
{
    const bool general = m_eUIScrollType == UI_SCROLL_TYPE::GENERAL;
    for (const Ref<Character>& hero : heroes) {
        if (!hero)
            continue;
        if (!byTableId && m_bExceptMaxLevelKestrel && hero->m_iLevel == MAX_KESTREL_LEVEL)
            continue;
        // Deck heroes are added to the total before the limits and filters below, so choosing
        // another filter does not change the deck's power. In the training room they are listed
        // like the others and add nothing.
        if ((general || byTableId) && DeckHolds(_deckData, hero->UID())) {
            total += hero->combatPower();
            continue;
        }
        if (hero->m_iLevel < m_iKestrelLevelLimit || hero->m_iEvolution < m_iKestrelGradeLimit)
            continue;
        const auto& row = hero->m_kestrelData();
        // Without a table row the filters cannot be tested: a list by UID keeps such a hero, a
        // list by table id drops it.
        if (row) {
            if (!PassesFilter(*row, !byTableId) || !PassesEntryLimit(*row) || IsForceIgnoreKestrelID(hero->charID()) ||
                _IsIgnoreKestrel(*row))
                continue;
        } else if (byTableId) {
            continue;
        }
        _lstKestrelID.Add(byTableId ? int64_t(hero->charID()) : hero->UID());
        // A dead hero is in both lists for now; _InitList uses the second one to move it to the
        // end.
        if (m_bDisableBySavedHP && hero->savedGuildRaidHpRate() <= 0)
            _lstDeadKestrelId.Add(hero->UID());
    }
}

void UIScrollKestrelList::ListUnowned()
{
    List<int64_t> unowned;
    // While another user is visited no unowned heroes are added, but the owned ones are still
    // sorted below.
    if (!UserManager::IsVisitOtherUser()) {
        for (const auto& row : KestrelData::GetEnumerator()) {
            if (PassesFilter(*row, false) && PassesEntryLimit(*row) && !UserManager::GetCharacterID(row->TID))
                unowned.Add(row->TID);
        }
    }
    // Except when sorting by series, owned heroes are sorted before the unowned ones join, so the
    // two groups do not mix.
    const bool bySeries = s_eSelectedSortCondition == KESTREL_SORT_CONDITION::SERIES;
    if (!bySeries && !_lstKestrelID.IsEmpty())
        SortEntries(_lstKestrelID);
    SortEntries(unowned);
    for (const int64_t id : unowned) {
        const auto row = KestrelData::GetTableData(int(id));
        if (!row || IsForceIgnoreKestrelID(int(id)) || _IsIgnoreKestrel(*row))
            continue;
        // An unowned hero with enough pieces goes to the front, the rest to the end. With 30
        // needed, holding 30 puts X before the owned A and B, and holding 29 puts Y after them: X,
        // A, B, Y. By series, the final sort replaces this placing.
        if (row->holdPieceItemCount() < row->m_iKestrelPiece)
            _lstKestrelID.Add(id);
        else
            _lstKestrelID.Insert(0, id);
    }
    if (bySeries)
        SortEntries(_lstKestrelID);
}

void UIScrollKestrelList::ListEventDungeon(float& total)
{
    const auto dungeon = EventDungeonManager::Instance();
    // The dungeon's own entry limit decides here; the chosen filter and the ignore lists are not
    // applied. Without a dungeon instance that limit is skipped.
    for (const Ref<Character>& hero : UserManager::lstSortedUserKestrels()) {
        if (DeckHolds(_deckData, hero->UID())) {
            total += hero->combatPower();
            continue;
        }
        if ((dungeon && dungeon->IsEntryLimitByCharacter(hero)) || !hero->m_kestrelData() ||
            IsForceIgnoreKestrelID(hero->charID()))
            continue;
        _lstKestrelID.Add(hero->charID());
    }
}

bool UIScrollKestrelList::_IsIgnoreKestrel(const KestrelData& row) const
{
    const auto holds = [](const std::shared_ptr<List<int>>& list, int value) { return list && list->Contains(value); };
    // A match in one of the lists is enough. With series 3 listed, a true flag drops the heroes of
    // series 3, and a false flag drops all that match none of the lists. A null list matches
    // nothing.
    const bool matches = holds(_lstIgnoreSeries, row.m_iSeriesID) || holds(_lstIgnoreColor, int(row.m_eColor)) ||
                         holds(_lstIgnorePosition, int(row.m_ePosition)) ||
                         holds(_lstIgnoreProperty, int(row.characterProperty()));
    return _isListIgnore ? matches : !matches;
}

void UIScrollKestrelList::SortEntries(List<int64_t>& ids) const
{
    ids.Sort(&UIScrollKestrelList::Comparer);
}

int UIScrollKestrelList::Comparer(int64_t lhsId, int64_t rhsId)
{
    // An unowned hero has no Character of the user, so one from the cache stands in, and owned and
    // unowned heroes can be compared by the same keys.
    const auto resolve = [](int64_t id) {
        const Ref<Character> owned = UserManager::GetCharacter(id);
        return owned ? owned : Character::CreateKestrelFromCache(int(id));
    };
    const Ref<Character> lhs = resolve(lhsId), rhs = resolve(rhsId);
    // An id that resolves to no hero goes after one that does.
    if (!lhs)
        return 1;
    if (!rhs)
        return -1;
    if (lhs == rhs)
        return 0;

    const auto power = [&] {
        return CompareDirected(CompareNumbers(lhs->combatPower(), rhs->combatPower()), s_bIsPowerDecsOrder);
    };
    const auto grade = [&] { return CompareDirected(CompareGrade(*lhs, *rhs), s_bIsGradeDecsOrder); };
    // Level order compares experience, not m_iLevel, so two heroes on the same level can still be
    // told apart.
    const auto level = [&] {
        return CompareDirected(CompareNumbers(int(lhs->m_iExp), int(rhs->m_iExp)), s_bIsLevelDecsOrder);
    };
    const auto series = [&] { return CompareDirected(CompareSeries(*lhs, *rhs), s_bIsSeriesDecsOrder); };

    int result = 0;
    // The ?: operator takes the first result that is not 0 and does not evaluate the rest. Sorted
    // by power, two heroes of 5000 with evolutions 3 and 2 are settled by grade, and level is not
    // asked. Each key applies its own direction, also as a tie-breaker.
    switch (s_eSelectedSortCondition) {
    case KESTREL_SORT_CONDITION::POWER: result = power() ?: grade() ?: level(); break;
    case KESTREL_SORT_CONDITION::LEVEL: result = level() ?: power() ?: grade(); break;
    case KESTREL_SORT_CONDITION::GRADE: result = grade() ?: power() ?: level(); break;
    case KESTREL_SORT_CONDITION::SERIES: result = series() ?: power() ?: grade() ?: level(); break;
    }
    if (result != 0)
        return result;
    // The last two tie-breakers ignore the chosen directions: more pieces first, then the lower
    // charID, so 101 goes before 205. They keep equal heroes in the same order from one refresh to
    // the next.
    const auto pieces = [](const Character& hero) {
        return hero.m_kestrelData() ? hero.m_kestrelData()->holdPieceItemCount() : 0;
    };
    if (const int byPieces = CompareNumbers(pieces(*lhs), pieces(*rhs)))
        return byPieces;
    return -CompareNumbers(lhs->charID(), rhs->charID());
}

void UIScrollKestrelList::PublishListed()
{
    // The list is shared, so it holds what the most recently built list shows, in that order. Ids
    // that are not keys of the user's characters are left out.
    s_lstListedKestrels.Clear();
    for (const int64_t id : _lstKestrelID) {
        if (id >= 0 && UserManager::DicUserCharacters().ContainsKey(id))
            s_lstListedKestrels.Add(int(id));
    }
}

int UIScrollKestrelList::ActiveCardCount() const
{
    return _lstKestrelIcon.CountIf([](const Handle<Node>& card) {
        if (!card || !card->activeSelf())
            return false;
        // A card whose icon has id 0 shows no hero and is not counted, so placeholders do not keep
        // _UpdateScroll from adding real cards. A card without an icon component counts.
        const auto icon = card->GetComponent<UIKestrelIcon>();
        return !icon || icon->KestrelID() != 0;
    });
}

void UIScrollKestrelList::_ShowListItem(bool bUpdateList)
{
    // Hidden cards do not count as active, so a full update goes back to one screenful. Without
    // it, cards already added by scrolling are kept: with 20 per screen, 30 active and 50 ids, 30
    // are filled again.
    if (bUpdateList)
        ClearListItems(false);
    const int active = ActiveCardCount();
    const int n =
        std::min(std::max(_iScreenItemCount, active), std::max(_lstKestrelID.Count(), BASIC_KESTREL_SHOW_COUNT));
    for (int i = 0; i < n; ++i)
        _CreateItem(i);
    // The list has become shorter than the cards on show, so those past its last id are hidden.
    if (n < active) {
        for (int i = _lstKestrelID.Count(); i < _lstKestrelIcon.Count(); ++i)
            SetActiveEx(_lstKestrelIcon[i], false);
    }
    // The routine is started only on an active node, and an earlier one is stopped first so that
    // two resets do not overlap.
    if (bUpdateList && node()->activeInHierarchy()) {
        coResetScroll.Stop();
        coResetScroll = StartRoutine(CoResetScroll());
    }
}

Routine UIScrollKestrelList::CoResetScroll()
{
    // The wait lets the layout pass run on the new cards before the view is measured again and the
    // position is set.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // A list that is built as its window opens has not been laid out, so its view had no size to fill with cards.
    if (MeasureScreen())
        _ShowListItem(false);
    if (!m_scrollRect)
        co_return;
    // A vertical position of 1 is the top of the list and falls towards 0 at its end, which is why
    // _UpdateScroll looks for low values.
    if (m_scrollRect->vertical())
        m_scrollRect->verticalPosition(1);
    else if (m_scrollRect->horizontal())
        m_scrollRect->horizontalPosition(0);
}

void UIScrollKestrelList::_CreateItem(int i)
{
    // Callers may ask for a whole row past the last id: such an index is ignored unless
    // placeholder cards are shown.
    if (i < 0 || !m_objRefItem || (i >= _lstKestrelID.Count() && !bIsShowBasicKestrelImage()))
        return;
    const Handle<Node> parent = m_trItemRoot ? m_trItemRoot : m_objRefItem->parent();
    // Card i belongs to id i, so gaps are padded with empty handles; a card already at this index
    // is filled again.
    while (_lstKestrelIcon.Count() <= i)
        _lstKestrelIcon.Add(nullptr);
    if (!_lstKestrelIcon[i])
        _lstKestrelIcon[i] = Instantiate(m_objRefItem, parent);
    const Handle<Node>& card = _lstKestrelIcon[i];

    if (i < _lstKestrelID.Count()) {
        FillCard(card, _lstKestrelID[i]);
    } else if (const auto icon = card->GetComponent<UIKestrelIcon>()) {
        icon->InitKestrel(nullptr);
    }
    card->SetActive(true);
}

void UIScrollKestrelList::FillCard(const Handle<Node>& card, int64_t id)
{
    const auto icon = card->GetComponent<UIKestrelIcon>();
    const auto cell = card->GetComponent<UIKestrelInvenItem>();
    // The ids of this type are table ids, so the owner is looked up with GetCharacterID and not by
    // UID.
    if (m_eUIScrollType == UI_SCROLL_TYPE::ALL_KESTRELS && cell) {
        if (const Ref<Character> owned = UserManager::GetCharacterID(int(id)))
            cell->InitKestrel(owned);
        else
            cell->InitKestrelData(KestrelData::GetTableData(int(id)));
        return;
    }
    if (!icon)
        return;
    const Ref<Character> owned = UserManager::GetCharacter(id);
    // A hero the user does not own is shown disabled, at level 1 and with its piece count.
    if (!owned) {
        const auto row = KestrelData::GetTableData(int(id));
        icon->propertyBGPath = MissionCardBG;
        icon->InitKestrelData(row, 0, 0);
        icon->SetLevel(1);
        icon->SetDisable(true);
        if (row)
            icon->SetPieceInfo(row, false);
        // Cards are reused, so this one may still show the energy of the hero it held before.
        icon->ClearRiftPEnergyInfo();
        return;
    }
    if (cell) {
        cell->InitKestrel(owned);
    } else {
        icon->propertyBGPath = MissionCardBG;
        icon->InitKestrel(owned);
        if (m_bShowRiftPEnergyInfo)
            icon->ShowRiftPEnergyInfo();
        else
            icon->ClearRiftPEnergyInfo();
    }
    // Set for false as well, to take the mark off a reused card that last showed a dead hero.
    icon->SetDead(m_bDisableBySavedHP && owned->savedGuildRaidHpRate() <= 0);
    if (m_bIsAllIgnore)
        icon->SetDisable(true);
}

void UIScrollKestrelList::_UpdateScroll()
{
    if (!_scrollBar || !m_objRefItem || ActiveCardCount() >= _lstKestrelID.Count())
        return;
    const float value = _scrollBar->value();
    // An unmoved bar is skipped, but not at 0: at the very end a row is added on each update until
    // all ids have cards.
    if (_fLastScrollValue > 0 && _fLastScrollValue == value)
        return;
    _fLastScrollValue = value;
    // With a handle of size 0.25 the limit is 0.225: a bar at 0.2 adds a row, one at 0.3 does not.
    // With 20 cards and 4 columns the new ones are 20 to 23.
    if (value < LazyRowThreshold * _scrollBar->size()) {
        const int first = ActiveCardCount();
        for (int i = first; i < first + m_iColumnCount; ++i)
            _CreateItem(i);
    }
}

void UIScrollKestrelList::DeleCompleteExpRefinery(const Ref<Character>& hero, int /*iLevels*/)
{
    // Only the level shown on the matching cards changes. The hero keeps its place, even when
    // sorted by level, until the next RefreshList.
    for (const auto& card : _lstKestrelIcon) {
        const auto icon = card ? card->GetComponent<UIKestrelIcon>() : nullptr;
        if (icon && icon->IsSameKestrelData(hero))
            icon->SetLevelAndExp(hero);
    }
}

namespace {

// The shared order is static and does not end with any list, so it is reset in the shutdown phase.
const FrameStep restoreDefaults(Phase::Shutdown, "hero list order", &UIScrollKestrelList::RestoreDefaults);

} // namespace

void UIScrollKestrelList::RestoreDefaults()
{
    // Every direction returns to descending, the same answer IsDescending gives for an unknown
    // key.
    s_eSelectedSortCondition = KESTREL_SORT_CONDITION::POWER;
    s_bIsPowerDecsOrder = s_bIsGradeDecsOrder = s_bIsLevelDecsOrder = s_bIsSeriesDecsOrder = true;
    s_lstListedKestrels.Clear();
}

} // namespace orvex
