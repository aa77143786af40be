/*
 * Fills a popup that shows one combination level by level, and a second that lists many
 * combinations. In the first, choosing a tab from code or by a tap runs the same callback, which
 * looks up the level and redraws texts, icon and heroes. The second works in two stages: it
 * gathers the matching IDs, then makes rows for the first screenful, and a check in each update
 * adds further rows near the bottom. Its show-all setting is kept in Vorn5DataManager, so the
 * toggle only mirrors a value that lives outside the popup.
 */
#include "screens/team/UIPopupCombinationInfo.h"

#include "assets/AssetManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/team/UIKestrelDeck.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

namespace {

/// Below this the list is near its bottom, and the next row is made.
constexpr float LazyRowThreshold = 0.1f;

} // namespace

// ---- A tab ----

REFLECT(UIPopupCombinationTab, Component)
{
    FIELDS(m_toggle, m_txtLevel, m_objLock);
    METHODS(OnClickTab);
}

void UIPopupCombinationTab::InitTab(int iLevel, OnClick onClick)
{
    m_iLevel = iLevel;
    m_onClick = std::move(onClick);
    SetTextEx(m_txtLevel, std::to_string(iLevel));
}

// Runs the callback itself instead of relying on the toggle, so a tab whose toggle is already on
// still shows its level.
void UIPopupCombinationTab::SelecteTab()
{
    if (m_toggle && !m_toggle->isOn())
        m_toggle->isOn(true);
    if (m_onClick)
        m_onClick(m_iLevel);
}

void UIPopupCombinationTab::OnClickTab()
{
    if (m_onClick)
        m_onClick(m_iLevel);
}

// ---- The combination popup ----

REFLECT(UIPopupCombinationInfo, UIPopupWindowBase)
{
    FIELDS(m_txtName, m_txtDesc, m_sprIcon, m_gridTab, m_gridKestrel);
    METHODS(OnClickComboLevel);
}

// The deck and the levels are stored before the tabs are made, because SelectTab leads straight
// into OnClickComboLevel, which reads both.
void UIPopupCombinationInfo::InitComboInfo(COMBO_KIND eKind, int iValue, int iCount, const Ref<IDeck>& deckData)
{
    m_deckData = deckData;
    m_lstCombos = KestrelComboData::GetComboList(eKind, iValue);
    int first = 0;
    if (iCount > 0) {
        // The loop has no early exit, so the last match wins: with counts 2, 3, 3 and iCount 3,
        // first becomes 2, the third tab. With no match the first tab is chosen.
        for (int i = 0; i < m_lstCombos.Count(); ++i) {
            if (m_lstCombos[i]->m_iComboCount == iCount)
                first = i;
        }
    }
    InitTab(m_lstCombos.Count(), {this, &UIPopupCombinationInfo::OnClickComboLevel});
    SelectTab(first);
}

void UIPopupCombinationInfo::InitTab(int iCount, UIPopupCombinationTab::OnClick onClick)
{
    m_gridTab->ClearItems();
    for (int level = 1; level <= iCount; ++level) {
        if (const auto tab = m_gridTab->CreateItem<UIPopupCombinationTab>())
            tab->InitTab(level, onClick);
    }
}

void UIPopupCombinationInfo::SelectTab(int iIndex)
{
    if (const auto tab = m_gridTab->GetItem<UIPopupCombinationTab>(iIndex))
        tab->SelecteTab();
}

void UIPopupCombinationInfo::OnClickComboLevel(int iLevel)
{
    // Levels count from 1 and the list from 0, so level 1 reads entry 0. A level outside the list
    // changes nothing on screen.
    if (iLevel >= 1 && iLevel <= m_lstCombos.Count())
        SetComboSkill(m_lstCombos[iLevel - 1], m_deckData);
}

void UIPopupCombinationInfo::SetComboSkill(const Ref<const KestrelComboData>& comboData, const Ref<IDeck>& deckData)
{
    if (!comboData)
        return;
    TextEx::SetLocalizedText(m_txtName, comboData->m_szName);
    std::string desc = StringData::GetLocalizedString(comboData->m_szDesc);
    // The skill text goes on a new line below the combination's own text; without a skill row the
    // description stays as it is.
    if (const auto skill = SkillData::GetTableData(comboData->m_iComboSkillID, 1))
        desc += "\n" + UISkillTooltipEx::GetLocalizedSkillDesc(skill, nullptr, true);
    TextEx::SetLocalizedText(m_txtDesc, desc);
    m_sprIcon->SetSpriteAsync(comboData->m_szIcon);
    m_gridKestrel->ClearItems();
    for (const auto& hero : comboData->listKestrels()) {
        if (const auto item = m_gridKestrel->CreateItem<UIKestrelDeckComboItem>())
            item->InitComboIcon(hero, deckData);
    }
}

// ---- An entry of the combination list ----

REFLECT(UIPopupComboInfoItem, Component)
{
    FIELDS(m_imgIcon, m_txtName, m_txtEffect, m_txtCondition, m_gridKestrel);
}

void UIPopupComboInfoItem::InitComboInfo(const Ref<const KestrelComboData>& comboData)
{
    // The row remembers which combination it shows and skips the work when given the same one
    // again. 0 stands for none shown yet.
    if (!comboData || comboData->TID == m_iComboID)
        return;
    m_iComboID = comboData->TID;
    if (m_imgIcon)
        m_imgIcon->SetSpriteAsync(comboData->m_szIcon);
    TextEx::SetLocalizedText(m_txtName, comboData->m_szName);
    const auto skill = SkillData::GetTableData(comboData->m_iComboSkillID, 1);
    TextEx::SetLocalizedText(m_txtEffect, skill ? skill->m_szDesc : std::string());
    TextEx::SetLocalizedText(m_txtCondition, comboData->m_szDesc);
    m_gridKestrel->ClearItems();
    const auto heroes = comboData->listKestrels();
    // A lone hero gets no icon: the grid has just been emptied and stays so, while the texts above
    // are already set.
    if (heroes.Count() < 2)
        return;
    for (const auto& hero : heroes) {
        if (const auto item = m_gridKestrel->CreateItem<UIKestrelDeckComboItem>())
            item->InitComboIcon(hero, nullptr);
    }
}

// ---- The combination list ----

REFLECT(UIPopupComboInfo, UIPopupWindowBase)
{
    FIELDS(m_objItemTemplate, m_trItemRoot, m_scrollRect, m_toggleShowAll, m_iColumnCount);
    METHODS(ShowAllComboList, OnToggleShowAllCombo);
}

void UIPopupComboInfo::OnStart()
{
    if (!m_toggleShowAll)
        return;
    Vorn5DataManager::s_onShowAllCombo.Add(this, &UIPopupComboInfo::OnChangedShowAllCombo);
    // The event reports later changes only, so the toggle is matched to the current setting by
    // hand once.
    OnChangedShowAllCombo(Vorn5DataManager::isShowAllCombo());
}

void UIPopupComboInfo::OnDestroy()
{
    Vorn5DataManager::s_onShowAllCombo.Remove(this, &UIPopupComboInfo::OnChangedShowAllCombo);
    m_lstComboItemIDs.Clear();
    m_lstComboItems.Clear();
}

// Drops the rows but keeps the gathered IDs and the hero, so InitScroll can build the rows again
// for the same hero without a new search.
void UIPopupComboInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    _ClearComboItems();
}

void UIPopupComboInfo::InitScroll(const Ref<const KestrelData>& kestrelData)
{
    SetActiveEx(m_toggleShowAll, true);
    if (!kestrelData)
        return;
    if (kestrelData != m_KestrelData) {
        // Must be set before _InitScroll, which filters the combinations by this hero.
        m_KestrelData = kestrelData;
        _InitScroll(Vorn5DataManager::isShowAllCombo());
    }
    _ShowComboItems();
}

// Passes true directly and leaves the shared setting alone, so this view does not alter what the
// toggle stands for elsewhere.
void UIPopupComboInfo::ShowAllComboList()
{
    SetActiveEx(m_toggleShowAll, false);
    _InitScroll(true);
    _ShowComboItems();
}

// Gathers IDs only; _ShowComboItems must follow to make the rows. The old IDs go first, so each
// early return leaves an empty list. The hero is read only when not all combinations are asked
// for, and the first check has then ruled out a null one.
void UIPopupComboInfo::_InitScroll(bool isShowAllCombo)
{
    m_lstComboItemIDs.Clear();
    if (!m_KestrelData && !isShowAllCombo)
        return;
    const auto grid =
        m_scrollRect && m_scrollRect->content() ? m_scrollRect->content()->GetComponent<GridLayout>() : nullptr;
    if (!m_scrollRect || !m_scrollRect->viewport() || !grid) {
        // A null scroll bar also stops _UpdateScroll from adding rows.
        m_scrollBar = nullptr;
        return;
    }
    m_scrollBar = m_scrollRect->verticalScrollbar();
    const float cell = grid->cellSize().y + grid->gap().y;
    // Rounds up so that a partly visible row counts: a viewport 500 high with cells of 100 and a
    // gap of 20 gives 500 / 120, rounded up to 5 rows, or 10 items in two columns. A cell height
    // of 0 falls back to one row instead of dividing by it.
    m_iScreenItemCount =
        cell > 0 ? int(std::ceil(m_scrollRect->viewport()->size().y / cell)) * m_iColumnCount : m_iColumnCount;
    for (const auto& combo : KestrelComboData::GetEnumerator()) {
        if (isShowAllCombo || combo->listKestrels().Exists(
                                  [&](const Ref<const KestrelData>& hero) { return hero->TID == m_KestrelData->TID; }))
            m_lstComboItemIDs.Add(combo->TID);
    }
}

void UIPopupComboInfo::_ShowComboItems()
{
    _ClearComboItems();
    for (int i = 0; i < std::min(m_lstComboItemIDs.Count(), m_iScreenItemCount); ++i)
        _CreateItem(i);
    StartRoutine(CoScrollTop());
}

Routine UIPopupComboInfo::CoScrollTop()
{
    // The jump to the top waits until the frame ends, so that it comes after the new rows have
    // been added. 1 is the end of the bar opposite the bottom.
    co_await EndOfFrame();
    if (m_scrollBar)
        m_scrollBar->value(1);
}

void UIPopupComboInfo::_ClearComboItems()
{
    if (!m_trItemRoot)
        return;
    for (const auto& item : m_lstComboItems)
        Destroy(item);
    // The number of rows made doubles as the index of the next ID to show, so it must return to 0
    // together with the nodes.
    m_lstComboItems.Clear();
}

void UIPopupComboInfo::_CreateItem(int itemIndex)
{
    // An index past the last ID is ignored, which lets _UpdateScroll ask for a full line of
    // columns without checking where the list ends.
    if (!m_objItemTemplate || !m_lstComboItemIDs.HasIndex(itemIndex))
        return;
    const Handle<Node> item = Instantiate(m_objItemTemplate, m_trItemRoot);
    item->SetActive(true);
    m_lstComboItems.Add(item);
    const int id = m_lstComboItemIDs[itemIndex];
    if (const auto entry = item->GetComponentInChildren<UIPopupComboInfoItem>(); entry && id > 0)
        entry->InitComboInfo(KestrelComboData::GetTableData(id));
}

void UIPopupComboInfo::_UpdateScroll()
{
    if (!m_scrollBar || m_lstComboItems.Count() >= m_lstComboItemIDs.Count())
        return;
    const float value = m_scrollBar->value();
    // An unmoved bar is skipped, except at 0: there the value may stay the same while rows are
    // still to come, so the work goes on.
    if (m_fLastScrollValue > 0 && m_fLastScrollValue == value)
        return;
    m_fLastScrollValue = value;
    if (value < LazyRowThreshold) {
        const int first = m_lstComboItems.Count();
        // Adds one line per call. With 10 rows made, 11 IDs and two columns it asks for 10 and 11,
        // and _CreateItem drops the second.
        for (int i = first; i < first + m_iColumnCount; ++i)
            _CreateItem(i);
    }
}

void UIPopupComboInfo::OnToggleShowAllCombo(bool bOn)
{
    // Stops an echo: when OnChangedShowAllCombo sets the toggle to the stored value, a call back
    // from the toggle ends here.
    if (bOn == Vorn5DataManager::isShowAllCombo())
        return;
    // Stored before the refresh, since _RefreshList reads the setting back.
    Vorn5DataManager::isShowAllCombo(bOn);
    _RefreshList();
}

void UIPopupComboInfo::_RefreshList()
{
    _InitScroll(Vorn5DataManager::isShowAllCombo());
    _ShowComboItems();
}

void UIPopupComboInfo::OnChangedShowAllCombo(bool bOn)
{
    if (m_toggleShowAll && m_toggleShowAll->isOn() != bOn)
        m_toggleShowAll->isOn(bOn);
}

} // namespace orvex
