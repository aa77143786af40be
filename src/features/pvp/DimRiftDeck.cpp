/*
 * Keeps the rift decks in a static registry by number, loads each from the client's saved data on
 * first use and writes edits back there. The enemy deck holds its own hero objects beside the ids
 * of its base class.
 */
#include "features/pvp/DimRiftDeck.h"

#include "assets/DeckSaveData.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

EventOnDeckNo DimRiftDeck::s_onChangedSelectedRiftDeck;
SortedList<int64_t, Ref<DimRiftDeck>> DimRiftDeck::s_lstRiftDeck;

int DimRiftDeck::DeckCharCount() const
{
    // Empty slots hold ids that are not above 0 and are left out.
    return charUIDs().CountIf([](int64_t uid) { return uid > 0; });
}

void DimRiftDeck::RequestEditDeck(const Ref<DeckSaveData>& saveData)
{
    Vorn5DataManager::SaveClientRiftDeck(deckNo(), saveData);
    SetDeck(saveData);
}

int DimRiftDeck::CurrentDeckNo()
{
    return Vorn5DataManager::selectedRiftDeckNo();
}

void DimRiftDeck::CurrentDeckNo(int iDeckNo)
{
    if (iDeckNo == CurrentDeckNo())
        return;
    // Stored before the event, so a listener that reads CurrentDeckNo gets the new number.
    Vorn5DataManager::selectedRiftDeckNo(iDeckNo);
    s_onChangedSelectedRiftDeck.Raise(iDeckNo);
}

Ref<DimRiftDeck> DimRiftDeck::GetDeck(int iDeckNo)
{
    // AddDeck returns null for a known number, so the saved deck is loaded only once.
    if (const auto added = AddDeck(iDeckNo))
        added->SetDeck(Vorn5DataManager::LoadClientRiftDeck(iDeckNo));
    const Ref<DimRiftDeck> deck = s_lstRiftDeck[iDeckNo];
    deck->CheckSpecialSkillCondition();
    return deck;
}

Ref<DimRiftDeck> DimRiftDeck::AddDeck(int iDeckNo)
{
    if (s_lstRiftDeck.ContainsKey(iDeckNo))
        return nullptr;
    return s_lstRiftDeck.Add(iDeckNo, MakeRef<DimRiftDeck>(iDeckNo));
}

void DimRiftDeck::ClearDeck()
{
    s_lstRiftDeck.Clear();
}

void DimRiftEnemyDeck::SetCharacter(int iIndex, const Ref<Character>& charKestrel)
{
    if (m_arrChars.HasIndex(iIndex))
        m_arrChars[iIndex] = charKestrel;
    // An int64_t id picks the inherited overload, not this one again.
    SetCharacter(iIndex, charKestrel ? charKestrel->UID() : 0);
    NoticeChange();
}

} // namespace orvex
