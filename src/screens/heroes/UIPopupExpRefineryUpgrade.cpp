/*
 * Lists the refinery's levels as rows of a grid, brings the current one into view and asks for the
 * next one against crystals. InitWindow rebuilds all of this from the level table and the player's
 * level, and leaves behind the next row, its cost and the top-level flag that OnClickUpgrade works
 * from. A purchase only sends a request: the window changes when the observed level does, through
 * _OnChangedRefineryLevel, which announces the level and then runs InitWindow again.
 */
#include "screens/heroes/UIPopupExpRefineryUpgrade.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "tables/records/items/ExpRefineryData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIPopupExpRefineryUpgradeItem, Component)
{
    FIELDS(m_txtLevel, m_txtDesc, m_txtCost, m_objCostIcon, m_objDisable);
}

REFLECT(UIPopupExpRefineryUpgrade, UIPopupWindowBase)
{
    FIELDS(m_gridRoot, m_scrollBar, m_txtUpgradeCost, m_objUpgradeCostIcon, m_objDisableUpgrade);
    METHODS(OnClickUpgrade);
}

namespace {

constexpr auto LevelTextId = "STRING_CODE_DOW_DIFFICULTY";
// Goes to GetLocalizedString as a text id, so another spelling here would look up another text.
constexpr auto RefineryName = "경험치 정제소";

std::string LevelText(int iLevel)
{
    return StringData::FormatLocalizedString(LevelTextId, iLevel);
}

} // namespace

void UIPopupExpRefineryUpgradeItem::InitItem(const Ref<const ExpRefineryData>& data)
{
    node()->SetActive(bool(data));
    if (!data)
        return;
    SetTextEx(m_txtLevel, LevelText(data->m_iUID));
    SetTextEx(m_txtDesc, StringData::GetLocalizedString(data->m_szDesc));
    m_txtCost->text(data->m_iUpgradeCost >= 1 ? Format("{0:N0}", data->m_iUpgradeCost) : std::string());
    // Cover and cost icon share this test: at level 5 the rows 1 to 5 show neither, and the rows
    // from 6 on show both.
    const bool bAhead = UserManager::ExpRefineryLevel() < data->m_iUID;
    SetActiveEx(m_objDisable, bAhead);
    m_objCostIcon->SetActive(bAhead);
}

// ---- The list ----

void UIPopupExpRefineryUpgrade::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    // Kept while the window lives, so that a level reached while the popup is closed is announced too.
    UserManager::ExpRefineryLevel().AddObserver({this, &UIPopupExpRefineryUpgrade::_OnChangedRefineryLevel});
}

void UIPopupExpRefineryUpgrade::OnDestroy()
{
    // The observer holds this window's address, so it has to go before the window does.
    UserManager::ExpRefineryLevel().DelObserver({this, &UIPopupExpRefineryUpgrade::_OnChangedRefineryLevel});
    UIPopupWindowBase::OnDestroy();
}

void UIPopupExpRefineryUpgrade::InitWindow()
{
    // The loop below assigns the focus and next rows only on a match, so without this reset the
    // top level would keep the next row of the level before.
    _iUpgradeCost = 0;
    _rectFocusObject = nullptr;
    _nextRefineryData = nullptr;
    _isMaxLevel = false;
    m_gridRoot->ClearItems();

    const int iLevel = UserManager::ExpRefineryLevel();
    int iLastLevel = 0;
    for (const auto& [key, row] : ExpRefineryData::dataDictionary()) {
        if (!row)
            continue;
        // The row visited last sets the top level, so this relies on the table running in
        // ascending order of level.
        iLastLevel = row->m_iUID;
        const auto item = m_gridRoot->CreateItem<UIPopupExpRefineryUpgradeItem>(true);
        if (item)
            item->InitItem(row);
        if (row->m_iUID == iLevel && item)
            _rectFocusObject = item->node();
        if (row->m_iUID == iLevel + 1)
            _nextRefineryData = row;
    }
    if (_rectFocusObject && node()->activeInHierarchy()) {
        m_coScroll.Stop();
        m_coScroll = StartRoutine(CoScrollToFocus());
    }

    // With a last level of 20, level 19 can still buy row 20, while 20 and anything beyond count
    // as the top.
    _isMaxLevel = iLevel >= iLastLevel;
    m_objUpgradeCostIcon->SetActive(!_isMaxLevel);
    if (_isMaxLevel) {
        m_txtUpgradeCost->text(StringData::GetLocalizedString("STRING_CODE_UI_MAX"));
    } else {
        // A level missing from the table leaves the cost at 0 and no next row.
        if (_nextRefineryData)
            _iUpgradeCost = _nextRefineryData->m_iUpgradeCost;
        m_txtUpgradeCost->text(Format("{0:N0}", _iUpgradeCost));
    }
    m_objDisableUpgrade->SetActive(_isMaxLevel);
}

Routine UIPopupExpRefineryUpgrade::CoScrollToFocus()
{
    // The list may be rebuilt or the window closed during this wait, so the handles are tested
    // after it.
    co_await EndOfFrame();
    if (!_rectFocusObject || !m_gridRoot || !m_scrollBar)
        co_return;
    // The current level's row is centred in the view, measured from the top of the list as laid out. Reading the row's
    // position against its parent's pivot opened a list at level 1 on its fifth row.
    Layout::Rebuild(*m_scrollBar->node());
    const Rect view = Canvas::ScreenRectOf(*m_scrollBar->viewport());
    const Rect content = Canvas::ScreenRectOf(*m_scrollBar->content());
    const Rect row = Canvas::ScreenRectOf(*_rectFocusObject);
    const float fRange = content.height - view.height;
    if (fRange <= 0)
        co_return;
    // Screen rectangles rise from the bottom.
    const float fRowFromTop = content.y + content.height - (row.y + row.height);
    // With a content of 1000, a view of 400 and a row of 100 that starts 500 from the top, this
    // gives 500 - 150 = 350 of a range of 600, so the position becomes 1 - 0.58 = 0.42. The first
    // row gives -150, which the clamp turns into the very top.
    const float fFromTop = fRowFromTop - (view.height - row.height) / 2;
    m_scrollBar->verticalPosition(1 - std::clamp(fFromTop / fRange, 0.0f, 1.0f));
}

// ---- Buying ----

void UIPopupExpRefineryUpgrade::OnClickUpgrade()
{
    if (_isMaxLevel)
        return;
    if (UserManager::crystalServer() < _iUpgradeCost) {
        // Its Yes opens the crystal purchase and then closes this popup.
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::CRYSTAL, {this, &UIPopupExpRefineryUpgrade::OnClickClose}, {});
        return;
    }
    // The question names the next level, so without a next row the request goes out unasked.
    if (!_nextRefineryData)
        return SendUpgrade();
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_ASK_UPGRADE_EXPREFINERY", _iUpgradeCost,
                                                              StringData::GetTextMoneyName(PRICE_TYPE::CRYSTAL),
                                                              LevelText(_nextRefineryData->m_iUID))),
        {this, &UIPopupExpRefineryUpgrade::SendUpgrade});
}

void UIPopupExpRefineryUpgrade::SendUpgrade()
{
    NetworkManager::RequestExpUpgrade(UserManager::ExpRefineryLevel() + 1);
}

void UIPopupExpRefineryUpgrade::_OnChangedRefineryLevel(int iLevel)
{
    // Without a next row known, the level just reached names itself.
    const int iReached = _nextRefineryData ? _nextRefineryData->m_iUID : iLevel;
    const std::string title =
        Text::Replace(StringData::GetLocalizedString("STRING_CODE_LEVEL_UP_MSG"), "{0}{1}", "{0} {1}");
    // The row has to be read before InitWindow below, which moves the next row on: going from 4 to
    // 5, it still holds row 5 here and row 6 afterwards.
    const auto reached = ExpRefineryData::GetFromLevel(iReached);
    UIPopupQuestNotice::NoticeSimpleString(
        Format(title, StringData::GetLocalizedString(RefineryName), LevelText(iReached)),
        reached ? StringData::GetLocalizedString(reached->m_szDesc) : std::string());
    InitWindow();
}

} // namespace orvex
