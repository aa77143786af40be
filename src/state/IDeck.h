#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/List.h"

#include <cstdint>
#include <optional>

namespace orvex {

class Character;
class DeckSaveData;
class IDeck;

using EventOnDeck = Event<const Ref<IDeck>&>;
using EventOnDeckNo = Event<int>;

/// A team of heroes that goes into a battle. Whatever implements it also derives from `Object`.
class IDeck {
public:
    virtual ~IDeck() = default;

    virtual int deckNo() const = 0;
    /// By slot; 0 or less is an empty slot.
    virtual const List<int64_t>& charUIDs() const = 0;
    /// 0 for none.
    virtual int specialSkillID() const = 0;
    virtual EventOnDeck& onChangedDeck() = 0;

    /// Nothing for an empty slot, or one that the deck does not have.
    virtual Ref<Character> GetCharacter(int iIndex) const = 0;
    /// Where the hero of a slot stands on the field. Only league decks say.
    virtual std::optional<int> FieldPositionOf(int /*iIndex*/) const { return std::nullopt; }
    virtual void SetSpecialSkill(int iSkillID) = 0;
    virtual void SetCharacter(int iIndex, int64_t lUID) = 0;
    /// Takes over an edited team and stores it wherever this kind of deck is kept.
    virtual void RequestEditDeck(const Ref<DeckSaveData>& saveData) = 0;

    /// The first slot with no hero, or -1 when every one holds one.
    int FirstFreeSlot() const
    {
        return charUIDs().FindIndex([](int64_t uid) { return uid <= 0; });
    }
};

} // namespace orvex
