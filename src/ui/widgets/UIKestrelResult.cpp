#include "ui/widgets/UIKestrelResult.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIKestrelResult, Component)
{
    FIELDS(m_objLevelUp, m_sliderExp, m_txtExp, m_txtLevel, m_objExpBonus, m_compIcon);
}

namespace {

struct Progress {
    int level = 0;
    float fraction = 0;
};

Progress ProgressAt(int exp)
{
    const auto row = KestrelExpData::GetFromExp(exp);
    if (!row)
        return {};
    if (row->m_iExpNeed < 1)
        return {row->m_iLevel};
    return {row->m_iLevel, Math::Clamp01(1 - float(row->m_iExpTotal - exp) / float(row->m_iExpNeed))};
}

} // namespace

void UIKestrelResult::OnCreate()
{
    if (const auto card = GetComponent<UIKestrelIcon>())
        m_compIcon = card;
}

void UIKestrelResult::SetResult(const Ref<Character>& charKestrel, int iAddedExp, bool bExpBonus)
{
    m_compIcon->InitKestrel(charKestrel);

    const bool hasHero = static_cast<bool>(charKestrel);
    m_sliderExp->SetActive(hasHero);
    m_txtLevel->SetActive(hasHero);
    m_txtExp->SetActive(hasHero && iAddedExp > 0);
    m_objExpBonus->SetActive(hasHero && bExpBonus);
    m_objLevelUp->SetActive(false);
    m_fTotalValue = 0;
    if (!hasHero)
        return;

    const Progress start = ProgressAt(charKestrel->m_iExp - iAddedExp);
    const Progress end = ProgressAt(charKestrel->m_iExp);
    m_iShowLevel = start.level;
    m_iEndLevel = end.level;
    m_fEndValue = end.fraction;
    m_fTotalValue = float(end.level - start.level) + end.fraction - start.fraction;
    m_fValuePerSec = m_fTotalValue / DURATION_EXP_GAUGE;

    m_sliderExp->value(start.fraction);
    m_txtExp->text(Format("+{0}", iAddedExp));
    m_txtLevel->text(StringData::FormatLevelString(m_iShowLevel));
}

void UIKestrelResult::UpdateSlider()
{
    if (m_fTotalValue <= 0)
        return;

    // Counted back from the end, so that the last step lands on it.
    m_fTotalValue = std::max(m_fTotalValue - Time::deltaTime() * m_fValuePerSec, 0.0f);
    const float value = m_fEndValue - m_fTotalValue;
    // A bar exactly full keeps its level until a step takes it past.
    // The last step shows the end itself: a way that ends on a boundary would otherwise stay full a level too low.
    const int levelsBehind = m_fTotalValue > 0 ? Math::FloorToInt(-value) + 1 : 0;
    const int level = std::max(m_iEndLevel - levelsBehind, m_iShowLevel);
    m_sliderExp->value(value + float(m_iEndLevel - level));

    if (level > m_iShowLevel) {
        m_iShowLevel = level;
        m_txtLevel->text(StringData::FormatLevelString(m_iShowLevel));
        // Showing it anew restarts its effect.
        m_objLevelUp->SetActive(false);
        m_objLevelUp->SetActive(true);
    }
}

} // namespace orvex
