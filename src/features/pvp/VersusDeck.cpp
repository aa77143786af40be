/*
 * Stores a team as hero ids in five slots and looks up the heroes themselves only when asked. A
 * whole team is compared while it is copied, so listeners are told only when something differs;
 * writing a single slot or the skill raises no event.
 */
#include "features/pvp/VersusDeck.h"

#include "assets/DeckSaveData.h"
#include "state/SpecialSkill.h"
#include "state/UserManager.h"
#include "state/character/Character.h"

namespace orvex {

Ref<Character> VersusDeck::GetCharacter(int iPos) const
{
    return m_arrUIDs.HasIndex(iPos) ? UserManager::GetCharacter(m_arrUIDs[iPos]) : nullptr;
}

void VersusDeck::SetCharacter(int iPos, int64_t lCharUID)
{
    if (m_arrUIDs.HasIndex(iPos))
        m_arrUIDs[iPos] = lCharUID;
}

void VersusDeck::SetDeck(const Ref<DeckSaveData>& saveData)
{
    if (saveData && CopyFrom(*saveData))
        NoticeChange();
}

bool VersusDeck::CopyFrom(const DeckSaveData& saveData)
{
    bool changed = std::exchange(m_iSpecialSkillID, saveData.specialSkillID()) != saveData.specialSkillID();
    // The |= does not short-circuit, so every slot is copied even after a difference was found.
    for (int slot = 0; slot < SIZE; ++slot)
        changed |= std::exchange(m_arrUIDs[slot], saveData.GetCharacter(slot)) != saveData.GetCharacter(slot);
    return changed;
}

float VersusDeck::GetCombatPower() const
{
    float power = 0;
    for (int slot = 0; slot < SIZE; ++slot) {
        // Slots without a hero add nothing to the sum.
        if (const Ref<Character> hero = GetCharacter(slot)) {
            hero->ResetStats();
            power += hero->combatPower();
        }
    }
    return power;
}

float VersusDeck::RestingCombatPower() const
{
    float power = 0;
    for (int slot = 0; slot < SIZE; ++slot) {
        if (const Ref<Character> hero = GetCharacter(slot))
            power += hero->restingCombatPower();
    }
    return power;
}

void VersusDeck::CheckSpecialSkillCondition()
{
    m_iSpecialSkillID = ChooseSpecialSkill(*this);
}

} // namespace orvex
