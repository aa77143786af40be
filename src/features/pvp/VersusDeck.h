#pragma once

#include "state/IDeck.h"

namespace orvex {

/// What the decks of the league and the rift have in common: five slots, which hold the player's heroes unless a
/// subclass brings its own, and a special skill. A slot that the deck does not have reads as empty and takes no write.
class VersusDeck : public Object, public IDeck {
public:
    static constexpr int SIZE = 5;

    int deckNo() const override { return m_ideckNo; }
    const List<int64_t>& charUIDs() const override { return m_arrUIDs; }
    int specialSkillID() const override { return m_iSpecialSkillID; }
    EventOnDeck& onChangedDeck() override { return m_onChangedDeck; }

    Ref<Character> GetCharacter(int iPos) const override;
    int64_t GetCharacterID(int iPos) const { return m_arrUIDs.Get(iPos); }
    void SetCharacter(int iPos, int64_t lCharUID) override;
    void SetSpecialSkill(int iSkillID) override { m_iSpecialSkillID = iSkillID; }
    /// Takes over a team, and raises the event when that changed anything.
    void SetDeck(const Ref<DeckSaveData>& saveData);

    /// Resets the heroes' stats first.
    float GetCombatPower() const;
    /// The same figure, with the heroes left as they are.
    float RestingCombatPower() const;
    /// Keeps the special skill while the team qualifies for it; otherwise takes the first for which it does, if any.
    void CheckSpecialSkillCondition();

protected:
    explicit VersusDeck(int iDeckNo) : m_ideckNo(iDeckNo) {}

    /// True when anything changed.
    virtual bool CopyFrom(const DeckSaveData& saveData);
    void NoticeChange() { m_onChangedDeck.Raise(this); }

private:
    int m_ideckNo;
    List<int64_t> m_arrUIDs = List<int64_t>::Filled(SIZE);
    int m_iSpecialSkillID = 0;
    EventOnDeck m_onChangedDeck;
};

} // namespace orvex
