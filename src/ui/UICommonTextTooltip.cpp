/*
 * Shows one shared tooltip, held in a static handle, at a world position or under a parent node.
 * Both ways fill in the text, which also starts the countdown that `OnUpdate` checks to hide it.
 */
#include "ui/UICommonTextTooltip.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "ui/UIWindowManager.h"

namespace orvex {

REFLECT(UICommonTextTooltip, Component)
{
    FIELDS(m_txtDesc, m_fShowDuration);
}

void UICommonTextTooltip::ShowTooltip(std::string_view szText, Vector3 position, bool bLocalized)
{
    s_currentTooltip = UIWindowManager::Open<UICommonTextTooltip>(COMMON_TEXT_TOOLTIP_NAME);
    if (!s_currentTooltip)
        return;
    s_currentTooltip->Fill(bLocalized ? StringData::GetLocalizedString(szText) : std::string(szText));
    s_currentTooltip->node()->position(position);
}

void UICommonTextTooltip::ShowTooltip(std::string_view szText, Handle<Node> parent)
{
    // The tooltip at hand is switched on again if possible; the window manager is asked only when
    // that fails.
    if (!SetActiveEx(s_currentTooltip, true))
        s_currentTooltip = UIWindowManager::Open<UICommonTextTooltip>(COMMON_TEXT_TOOLTIP_NAME);
    if (!s_currentTooltip)
        return;
    s_currentTooltip->Fill(StringData::GetLocalizedString(szText));
    s_currentTooltip->node()->SetParent(parent, false);
    // Set after the parent, since a local position counts from it.
    s_currentTooltip->node()->localPosition({});
}

void UICommonTextTooltip::HideTooltip()
{
    SetActiveEx(s_currentTooltip, false);
}

void UICommonTextTooltip::Fill(std::string_view text)
{
    m_txtDesc->text(std::string(text));
    // Each fill restarts the countdown: with 2 seconds, a fill at 10 hides after 12, and another
    // at 11 moves that to 13.
    m_fHideTime = Time::time() + m_fShowDuration;
}

void UICommonTextTooltip::OnUpdate()
{
    if (m_fHideTime < Time::time()) {
        // Clears the spent deadline, which would otherwise still be past when the tooltip is next
        // switched on.
        m_fHideTime = Never;
        SetActive(false);
    }
}

} // namespace orvex
