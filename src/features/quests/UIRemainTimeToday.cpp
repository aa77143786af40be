/*
 * Each frame the time left in the server's or the local day or week is written as a clock text,
 * unless the type is `NONE`.
 */
#include "features/quests/UIRemainTimeToday.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIRemainTimeToday, Component)
{
    FIELDS(m_objRefreshIcon, m_txtRemainTime, m_eType, m_eTime);
}

void UIRemainTimeToday::SetVisible(bool bActive)
{
    m_objRefreshIcon->SetActive(bActive);
    m_txtRemainTime->SetActive(bActive);
}

float UIRemainTimeToday::RemainSeconds() const
{
    using Clock = OrvexRPGNetwork;
    if (m_eType == TYPE::WEEK)
        return m_eTime == TIME::LOCAL ? Clock::currentLocalRemainSecondsWeek()
                                      : Clock::currentServerRemainSecondsWeek();
    return m_eTime == TIME::LOCAL ? Clock::currentLocalRemainSecondsToday() : Clock::currentServerRemainSecondsToday();
}

void UIRemainTimeToday::UpdateRemainTime()
{
    if (m_eType == TYPE::NONE)
        return;
    // Rounded up, so that 0.4 seconds left still reads as one second and zero appears only when
    // the time has run out.
    const int seconds = Math::CeilToInt(RemainSeconds());
    // Stores the new value and compares the old one in one step, so the text is built once per
    // second, not every frame.
    if (std::exchange(m_iLastRemainTime, seconds) != seconds)
        m_txtRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
}

} // namespace orvex
