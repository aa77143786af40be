/*
 * Shows the time left of strategy mode, or of its cool-down outside the mode, as one of two filled
 * images and a count of seconds refreshed every frame; a press toggles the mode.
 */
#include "hud/UIButtonTimeOut.h"

#include "hud/HudContext.h"
#include "modes/pve/AdventureScene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIButtonTimeOut, Component)
{
    FIELDS(m_txtRemainTime, m_imgCoolTime, m_imgActiveTime);
    METHODS(OnClickTimeOut);
}

void UIButtonTimeOut::OnClickTimeOut()
{
    HudContext::ToggleStrategyMode();
}

void UIButtonTimeOut::SetRemainImage(Handle<Image> imgCool, float fProgress)
{
    if (imgCool)
        imgCool->fillAmount(Math::Clamp01(fProgress));
}

void UIButtonTimeOut::UpdateTimeOut()
{
    const float remain = HudContext::StrategyRemainTime();
    if (AdventureScene::IsStrategyMode()) {
        SetRemainImage(m_imgActiveTime, HudContext::Share(remain, AdventureScene::strategyDuration()));
        // The other branch may have filled this image last frame, so each branch empties the one
        // it does not use.
        SetRemainImage(m_imgCoolTime, 0);
        // Game time left, in the real seconds that it takes at the mode's speed.
        SetTimeText(Math::CeilToInt(remain / AdventureScene::STRATEGY_MODE_SPEED));
    } else {
        SetRemainImage(m_imgCoolTime, remain / AdventureScene::STRATEGY_MODE_COOLTIME);
        SetRemainImage(m_imgActiveTime, 0);
        SetTimeText(Math::CeilToInt(remain));
    }
}

void UIButtonTimeOut::SetTimeText(int iSecond)
{
    // The last second starts at -1, so a first call with 0 still gets through and hides the label.
    // Seconds are rounded up: 0.2 left shows "1", and the label goes only at 0.
    if (!m_txtRemainTime || iSecond == m_iLastRemainTime)
        return;
    m_iLastRemainTime = iSecond;
    const bool isShown = iSecond > 0;
    m_txtRemainTime->node()->SetActive(isShown);
    if (isShown)
        m_txtRemainTime->text(std::to_string(iSecond));
}

} // namespace orvex
