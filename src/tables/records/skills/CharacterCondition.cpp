/*
 * Decides whether a character meets a condition. The overloads build on each other: the record
 * test answers what a record can tell, the next one adds the element, and the last takes both from
 * a live character and applies the inversion.
 */
#include "tables/records/skills/CharacterCondition.h"

#include "state/character/Character.h"
#include "tables/records/characters/ICharacterData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/monsters/MonsterData.h"

namespace orvex {

REFLECT(CharacterCondition)
{
    FIELDS(type, value, unequal);
}

bool CharacterCondition::IsEnoughCondition(TYPE eType, int iValue, const Ref<const ICharacterData>& charData)
{
    // Null for a record that is not a hero. The hero kinds then fail instead of reading hero
    // fields from a monster.
    const auto hero = Cast<const KestrelData>(charData);
    switch (eType) {
    case TYPE::KESTREL_SERIES: return hero && hero->m_iSeriesID == iValue;
    case TYPE::KESTREL_ID: return hero && hero->TID == iValue;
    case TYPE::MONSTER_ID: return Cast<const MonsterData>(charData) && charData->TID == iValue;
    case TYPE::CHARACTER_ATTACK_TYPE: return hero && int(hero->m_eAttackType) == iValue;
    case TYPE::CHARACTER_POSITION: return hero && int(hero->m_ePosition) == iValue;
    // `NONE` and `CHARACTER_PROPERTY` end here. A caller that needs the element tested must use
    // the overload that takes `iPropertyID`.
    default: return true;
    }
}

bool CharacterCondition::IsEnoughCondition(TYPE eType, int iValue, const Ref<const ICharacterData>& charData,
                                           int iPropertyID)
{
    return eType == TYPE::CHARACTER_PROPERTY ? iValue == iPropertyID : IsEnoughCondition(eType, iValue, charData);
}

bool CharacterCondition::IsEnoughCondition(TYPE eType, int iValue, bool bUnequal, const Ref<Character>& character)
{
    // Comparing with `bUnequal` flips the result. For "not series 3", a hero of series 3 gives
    // true != true and fails, while a monster gives false != true and passes. `NONE` always holds,
    // so its inverted form never passes. The null check stays outside the comparison, so inversion
    // cannot let a missing character through.
    return character &&
           IsEnoughCondition(eType, iValue, character->characterData(), character->propertyID()) != bUnequal;
}

} // namespace orvex
