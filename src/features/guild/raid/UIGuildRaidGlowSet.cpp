/*
 * Lights one glow of a list by a grade counted from 1, so grade 2 lights index 1.
 */
#include "features/guild/raid/UIGuildRaidGlowSet.h"

#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(UIGuildRaidGlowSet)
{
    FIELDS(m_arrGradeGlow);
}

void UIGuildRaidGlowSet::SetGlow(int iGrade) const
{
    // Checked before the clearing, so a bad grade leaves the present glow lit.
    if (iGrade < 1 || iGrade > m_arrGradeGlow.Count())
        return;
    ClearGlow();
    SetActiveEx(m_arrGradeGlow[iGrade - 1], true);
}

void UIGuildRaidGlowSet::ClearGlow() const
{
    for (const auto& glow : m_arrGradeGlow)
        SetActiveEx(glow, false);
}

} // namespace orvex
