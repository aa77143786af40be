#include "hud/floating/UISpeechBubble.h"

#include "battle/combat/SkillObject.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

REFLECT(UISpeechBubble, Component)
{
    FIELDS(m_objSpeechBubble, m_textSpeechBubble, m_objWarning, m_sliderWarning);
}

namespace {

constexpr float SkillBubbleSeconds = 1.2f;

} // namespace

void UISpeechBubble::OnStart()
{
    m_bShowBubble = m_objSpeechBubble->activeSelf();
}

void UISpeechBubble::InitBubble()
{
    m_bShowBubble = false;
    m_fHideTime = 0;
    m_fWarnHideTime = 0;
    m_objSpeechBubble->SetActive(false);
    m_objWarning->SetActive(false);
}

void UISpeechBubble::ShowBubble(std::string_view szText, float fWarnTime, float fDuration)
{
    if (!m_bShowBubble) {
        m_objSpeechBubble->SetActive(true);
        m_bShowBubble = true;
    }
    m_fHideTime = Time::time() + fWarnTime + fDuration;
    m_textSpeechBubble->text(std::string(szText));
    m_objWarning->SetActive(false);
    if (fWarnTime <= 0) {
        m_fWarnHideTime = 0;
        return;
    }
    m_objWarning->SetActive(true);
    m_fWarnHideTime = Time::time() + fWarnTime;
    m_sliderWarning->minValue(Time::time());
    m_sliderWarning->maxValue(m_fWarnHideTime);
    m_sliderWarning->SetWithoutNotify(Time::time());
}

void UISpeechBubble::ShowSkill(const SkillObject& skill)
{
    ShowBubble(StringData::GetLocalizedString(skill.skillData()->m_szName), skill.skillData()->m_fWarnTime,
               SkillBubbleSeconds);
}

void UISpeechBubble::OnUpdate()
{
    UpdateBubble();
    UpdateWarning();
}

void UISpeechBubble::UpdateBubble()
{
    if (!m_bShowBubble || m_fHideTime > Time::time())
        return;
    m_bShowBubble = false;
    m_objSpeechBubble->SetActive(false);
}

void UISpeechBubble::UpdateWarning()
{
    if (!m_bShowBubble || m_fWarnHideTime <= 0)
        return;
    if (Time::time() < m_fWarnHideTime) {
        m_sliderWarning->SetWithoutNotify(Time::time());
        return;
    }
    m_fWarnHideTime = 0;
    m_objWarning->SetActive(false);
}

} // namespace orvex
