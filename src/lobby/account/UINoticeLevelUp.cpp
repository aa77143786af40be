/*
 * Opens the level-up window, writes its message and sets a hide time, which OnUpdate compares with
 * the clock until it switches the banner off.
 */
#include "lobby/account/UINoticeLevelUp.h"

#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UINoticeLevelUp, Component)
{
    FIELDS(m_fDuration, m_txtMsg);
}

void UINoticeLevelUp::ShowLevelUp(const std::string& szMsg)
{
    if (const auto notice = UIWindowManager::Open<UINoticeLevelUp>(WindowNames::LEVEL_UP_NOTICE_WINDOW_NAME))
        notice->InitNotice(szMsg);
}

void UINoticeLevelUp::InitNotice(const std::string& szMsg)
{
    SetActive(false);
    SetActive(true);
    m_txtMsg->text(szMsg);
    // Shown at time 10 with a duration of 3, the banner goes at the first update from 13 on.
    m_fHideTime = Time::time() + m_fDuration;
}

void UINoticeLevelUp::OnUpdate()
{
    if (m_fHideTime > Time::time())
        return;
    m_fHideTime = NoHidePending;
    SetActive(false);
}

} // namespace orvex
