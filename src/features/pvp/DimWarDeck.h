#pragma once

#include "features/pvp/VersusDeck.h"
#include "protocol/league/League.h"
#include "state/character/Character.h"

namespace orvex {

class MapArena;

/// A league deck: each hero also has a place on the arena's grid, where 0 stands for the default one.
class DimWarDeck : public VersusDeck {
public:
    ENUM(DECK_NO, ATTACK = 1000, DEFENCE = 1001);

    std::optional<int> FieldPositionOf(int iPos) const override { return GetPosition(iPos); }
    int GetPosition(int iPos) const { return m_arrPositions.Get(iPos); }
    /// The place of a hero; 0 for one that is not in the deck.
    int GetPosition(int64_t lUID) const { return GetPosition(charUIDs().IndexOf(lUID)); }
    virtual void SetPosition(int iPos, int iPosition);
    /// Saves the places at which the heroes' actors stand.
    void SetPosition(const MapArena& mapArena);
    void RequestEditDeck(const Ref<DeckSaveData>&) override {}

protected:
    using VersusDeck::VersusDeck;

    bool CopyFrom(const DeckSaveData& saveData) override;

private:
    List<int> m_arrPositions = List<int>::Filled(SIZE);
};

/// One of the player's two league decks, which announce every write.
class OwnDimWarDeck : public DimWarDeck {
public:
    using DimWarDeck::SetPosition;

    void SetCharacter(int iPos, int64_t lCharUID) override;
    void SetPosition(int iPos, int iPosition) override;

protected:
    explicit OwnDimWarDeck(DECK_NO eDeckNo) : DimWarDeck(ToInt(eDeckNo)) {}
};

/// Lives in the local preferences.
class AttackDeck final : public OwnDimWarDeck {
public:
    AttackDeck() : OwnDimWarDeck(DECK_NO::ATTACK) {}

    void RequestEditDeck(const Ref<DeckSaveData>& saveData) override;
};

/// Lives on the server: an edit takes effect with its reply.
class DefenceDeck final : public OwnDimWarDeck {
public:
    using S_DEFENCE_DECK = P_DIM_WAR_DEFENCE_DECK_ACK::Types::S_DEFENCE_DECK;
    using VersusDeck::SetDeck;

    DefenceDeck() : OwnDimWarDeck(DECK_NO::DEFENCE) {}

    /// A team without a hero is not sent.
    void RequestEditDeck(const Ref<DeckSaveData>& saveData) override;
    void SetDeck(const List<S_DEFENCE_DECK>& lstSlots);
    void SetDeck(const P_DIM_WAR_DECK_CHANGE_ACK& ack);
};

/// An opponent's deck, with heroes of its own. Its number is the opponent's.
class OthersDeck final : public DimWarDeck {
public:
    using DimWarDeck::SetCharacter;

    explicit OthersDeck(int iEnemyNo) : DimWarDeck(iEnemyNo) {}

    Ref<Character> GetCharacter(int iPos) const override { return m_arrChars.Get(iPos); }
    void SetCharacter(int iPos, const S_KESTREL& kestrelInfo, int iPosition);
    void SetEquippedOrbs(const List<S_ORB>& lstOrbs);

private:
    List<Ref<Character>> m_arrChars = List<Ref<Character>>::Filled(SIZE);
};

} // namespace orvex
