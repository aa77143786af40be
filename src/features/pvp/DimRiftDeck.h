#pragma once

#include "features/pvp/VersusDeck.h"
#include "platform/runtime/SortedList.h"
#include "state/character/Character.h"

namespace orvex {

/// One of the rift's three teams, which live in the local preferences, and their registry.
class DimRiftDeck : public VersusDeck {
public:
    ENUM(DECK_NO, TEAM1, TEAM2, TEAM3);

    static constexpr int NEED_KESTREL_COUNT = 5;

    explicit DimRiftDeck(int iDeckNo) : VersusDeck(iDeckNo) {}

    int DeckCharCount() const;
    bool IsEnoughNeedKestrelCount() const { return DeckCharCount() == NEED_KESTREL_COUNT; }
    void RequestEditDeck(const Ref<DeckSaveData>& saveData) override;

    static int CurrentDeckNo();
    static void CurrentDeckNo(int iDeckNo);
    /// Loaded on first use.
    static Ref<DimRiftDeck> GetDeck(int iDeckNo);
    static Ref<DimRiftDeck> GetDeck(DECK_NO eDeckNo) { return GetDeck(ToInt(eDeckNo)); }
    static Ref<DimRiftDeck> GetDeck() { return GetDeck(CurrentDeckNo()); }
    /// A new, empty deck; nothing when the number is taken.
    static Ref<DimRiftDeck> AddDeck(int iDeckNo);
    static void ClearDeck();

    static EventOnDeckNo s_onChangedSelectedRiftDeck;

private:
    static SortedList<int64_t, Ref<DimRiftDeck>> s_lstRiftDeck;
};

/// The opposing team of a rift battle, with heroes of its own.
class DimRiftEnemyDeck final : public DimRiftDeck {
public:
    using DimRiftDeck::SetCharacter;

    DimRiftEnemyDeck() : DimRiftDeck(0) {}

    Ref<Character> GetCharacter(int iPos) const override { return m_arrChars.Get(iPos); }
    void SetCharacter(int iIndex, const Ref<Character>& charKestrel);

private:
    List<Ref<Character>> m_arrChars = List<Ref<Character>>::Filled(SIZE);
};

} // namespace orvex
