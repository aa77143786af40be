/*
 * One entry of a series row, showing either a series' icon or the All text. The selected number is
 * static, so all entries share it: a click runs the entry's callback, then selectedItem stores the
 * number and raises an event on which each enabled entry updates its own mark. Entries listen only
 * between OnEnable and OnDisable, and so read the selection again when enabled or initialised.
 */
#include "ui/filters/UISeriesIconItem.h"

#include "foundation/ExtensionMethods.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UISeriesIconItem, Component)
{
    FIELDS(m_imgIcon, m_compSeriesIconSprite, m_bSelectable, m_objSelected, m_objNewIcon, m_txtAll, m_objDisable);
    METHODS(OnClick);
}

void UISeriesIconItem::OnEnable()
{
    s_onSelectItem.Add(this, &UISeriesIconItem::OnSelectedItem);
    UserManager::onQuestUpdated.Add(this, &UISeriesIconItem::RefreshNewMark);
    // The selection may have moved while the entry was hidden.
    if (m_iSeriesNo != NoSeries)
        OnSelectedItem(selectedItem());
}

void UISeriesIconItem::OnDisable()
{
    s_onSelectItem.RemoveAll(this);
    UserManager::onQuestUpdated.RemoveAll(this);
    // An entry that is shown again starts without the disabled look.
    SetDisable(false);
}

void UISeriesIconItem::InitSeriesIconItem(int iSeriesNo, EventOnSeriesIconItem onClick)
{
    ClearData();
    if (iSeriesNo < 0)
        return;
    m_iSeriesNo = iSeriesNo;
    m_OnClickSeriesIcon = std::move(onClick);

    const bool isAll = iSeriesNo == 0;
    if (!isAll) {
        m_seriesData = SeriesData::GetSeries(iSeriesNo);
        if (!m_seriesData)
            return;
    }
    m_txtAll->SetActive(isAll);
    m_imgIcon->SetActive(!isAll);
    if (isAll)
        TextEx::SetLocalizedText(m_txtAll, "STRING_CODE_UI_ALL");
    else if (m_compSeriesIconSprite)
        m_compSeriesIconSprite->SetSpriteAsync(m_seriesData->m_szIconPath);

    RefreshNewMark();
    OnSelectedItem(selectedItem());
}

void UISeriesIconItem::ClearData()
{
    m_iSeriesNo = NoSeries;
    m_seriesData = nullptr;
    m_OnClickSeriesIcon = {};
}

void UISeriesIconItem::RefreshNewMark()
{
    // The All entry has no series data, so its mark is left untouched.
    if (m_seriesData && m_objNewIcon)
        m_objNewIcon->SetActive(UserManager::IsKestrelCollectQuestWaitReward(m_seriesData->TID));
}

void UISeriesIconItem::SetDisable(bool bSet)
{
    m_objDisable->SetActive(bSet);
}

void UISeriesIconItem::OnClick()
{
    // The callback may build the row anew, which empties this entry.
    const int number = m_iSeriesNo;
    m_OnClickSeriesIcon(number);
    if (m_bSelectable)
        selectedItem(number);
}

// Stores the number before raising, so listeners that read the selection see the new one. Going
// from 5 to 7 raises once; choosing 7 again raises nothing.
void UISeriesIconItem::selectedItem(int iSeriesNo)
{
    if (std::exchange(s_iSelectedItemID, iSeriesNo) != iSeriesNo)
        s_onSelectItem.Raise(iSeriesNo);
}

void UISeriesIconItem::OnSelectedItem(int iSelectedId)
{
    if (m_bSelectable)
        m_objSelected->SetActive(iSelectedId == m_iSeriesNo);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "series choice", &UISeriesIconItem::RestoreDefaults);

} // namespace

void UISeriesIconItem::RestoreDefaults()
{
    // The static outlives the entries, so it is reset at shutdown, directly and without raising
    // the event.
    s_iSelectedItemID = NoSeries;
}

} // namespace orvex
