/*
 * Gives shop tabs their common behaviour: a toggle that shows or hides the tab's root, a hook for
 * filling the page, and a countdown to the next refresh. OnClickTab is the centre, reached from
 * the toggle's change event or called directly; it switches the root and, when turning on, calls
 * onTabOn. The countdown is redrawn only when its whole second differs from
 * m_iLastRefreshRemainTime.
 */
#include "features/shop/UIShopTabBase.h"

#include "features/shop/IShopItem.h"
#include "foundation/StringData.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(IShopItem, Component) {}

REFLECT(UIShopTabBase, Component)
{
    FIELDS(m_toggleTab, m_objToggleNewMark, m_objTabRoot, m_gridRoot, m_txtRefreshTime, m_sprPriceIcon);
    FIELDS(m_objRefreshNew, m_btnRefreshFree, m_btnRefreshNow, m_objNewItemExist);
}

void UIShopTabBase::OnCreate()
{
    if (m_toggleTab)
        m_toggleTab->onValueChanged.Add(this, &UIShopTabBase::OnClickTab);
}

void UIShopTabBase::OnEnable()
{
    if (useRefreshNew())
        InitToggleNewMark();
}

void UIShopTabBase::OnUpdate()
{
    if (useRefreshNew())
        UpdateRefreshTime();
}

bool UIShopTabBase::isTabVisible() const
{
    return m_objTabRoot && m_objTabRoot->activeSelf();
}

void UIShopTabBase::ShowShopTab()
{
    // A toggle that is already on would report no change, so the tab is opened directly; the same
    // goes for a tab without a toggle.
    if (!m_toggleTab || m_toggleTab->isOn()) {
        OnClickTab(true);
        return;
    }
    if (!m_toggleTab->activeSelf())
        m_toggleTab->SetActive(true);
    // The group switches the tab that was on off, and the change calls OnClickTab on both.
    m_toggleTab->isOn(true);
}

void UIShopTabBase::OnClickTab(bool isOn)
{
    if (m_objTabRoot)
        m_objTabRoot->SetActive(isOn);
    if (!isOn)
        return;
    if (m_txtRefreshTime || m_objRefreshNew) {
        // A count of zero or more never equals -1, so the countdown is drawn afresh each time the
        // tab opens.
        m_iLastRefreshRemainTime = -1;
        UpdateRefreshTime();
    }
    onTabOn();
}

void UIShopTabBase::OnChangedShopGroupID(int iShopGroupID)
{
    // A new group with time left redraws its countdown at the next frame.
    m_iLastRefreshRemainTime = 0;
    InitItemList(iShopGroupID);
}

void UIShopTabBase::InitToggleNewMark()
{
    SetToggleNewMark(false);
}

void UIShopTabBase::SetToggleNewMark(bool)
{
    if (m_objToggleNewMark)
        m_objToggleNewMark->SetActive(false);
}

void UIShopTabBase::UpdateRefreshTime()
{
    // Rounded up, so 0.4 seconds left counts as 1.
    const int seconds = Math::CeilToInt(shopGroupRemainTime());
    if (seconds == m_iLastRefreshRemainTime)
        return;
    m_iLastRefreshRemainTime = seconds;
    SetToggleNewMark(false);
    if (m_objRefreshNew)
        m_objRefreshNew->SetActive(false);
    // The two buttons are switched only as a pair, and one of them is on for any count: at 1 it is
    // m_btnRefreshNow, at 0 m_btnRefreshFree.
    if (m_btnRefreshFree && m_btnRefreshNow) {
        m_btnRefreshFree->SetActive(seconds < 1);
        m_btnRefreshNow->SetActive(seconds > 0);
    }
    if (m_txtRefreshTime)
        m_txtRefreshTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
}

void UIShopTabBase::SetNewItemExistObj(bool bShow)
{
    if (m_objNewItemExist)
        m_objNewItemExist->SetActive(bShow);
}

} // namespace orvex
