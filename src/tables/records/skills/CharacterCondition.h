#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

class Character;
class ICharacterData;

/// A filter on characters, such as "a hero of series 3".
struct CharacterCondition {
    static void Describe(Type<CharacterCondition>& type);

    ENUM(TYPE, NONE, KESTREL_SERIES, KESTREL_ID, MONSTER_ID, CHARACTER_PROPERTY, CHARACTER_ATTACK_TYPE,
         CHARACTER_POSITION);

    /// Tests a record. The kinds that a record cannot answer, the element among them, hold.
    static bool IsEnoughCondition(TYPE eType, int iValue, const Ref<const ICharacterData>& charData);
    /// Tests a record whose character has that element.
    static bool IsEnoughCondition(TYPE eType, int iValue, const Ref<const ICharacterData>& charData, int iPropertyID);
    /// Tests a character, inverted by `bUnequal`. A missing character never passes.
    static bool IsEnoughCondition(TYPE eType, int iValue, bool bUnequal, const Ref<Character>& character);

    bool operator==(const CharacterCondition&) const = default;

    TYPE type{};
    int value = 0;
    bool unequal = false;
};

} // namespace orvex
