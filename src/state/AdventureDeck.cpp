/*
 * Keeps the adventure decks in a static registry by number, and loads and edits them. GetDeck
 * returns a registered deck, or creates a client deck and fills it from the local store, and then
 * checks the special skill again. A change of heroes raises the deck's own event, a change of the
 * selected deck the static one. After ClearDeck, client decks are loaded anew on demand.
 */
#include "state/AdventureDeck.h"

#include "assets/DeckSaveData.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "state/SpecialSkill.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/social/Friend.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

/// A team of this size shows that the player knows how to set one.
constexpr int HeroesOfASetTeam = 3;

/// The same hero cannot fight both as the player's and as a friend's.
void DropHelperWhoIs(int64_t heroUid)
{
    const int64_t chosen = UIPopupReadyFriendItem::selectedFriend();
    // Here 0 means no chosen friend or an empty slot, so neither takes part in the comparison.
    if (chosen != 0 && heroUid != 0 && Friend::GetFriendLeaderKestrelId(chosen) == heroUid)
        UIPopupReadyFriendItem::ClearSelectedFriend();
}

} // namespace

EventOnDeckNo AdventureDeck::s_onChangedSelectedDeck;
SortedList<int64_t, Ref<AdventureDeck>> AdventureDeck::s_sltDeckAdventure;

int AdventureDeck::DeckCharCount() const
{
    return m_arrUIDs.CountIf([](int64_t uid) { return uid > 0; });
}

Ref<Character> AdventureDeck::GetCharacter(int iIndex) const
{
    return m_arrUIDs.HasIndex(iIndex) ? UserManager::GetCharacter(m_arrUIDs[iIndex]) : nullptr;
}

void AdventureDeck::SetCharacter(int iIndex, int64_t lUID)
{
    if (!m_arrUIDs.HasIndex(iIndex) || m_arrUIDs[iIndex] == lUID)
        return;
    m_arrUIDs[iIndex] = lUID;
    m_onChangedDeck.Raise(this);
}

void AdventureDeck::SetDeck(const Ref<DeckSaveData>& saveData)
{
    if (!saveData)
        return;

    // Differences in the skill and the slots are gathered first, so listeners get one event for
    // the whole deck, and none when the same data is set again.
    bool changed = m_iSpecialSkillID != saveData->specialSkillID();
    m_iSpecialSkillID = saveData->specialSkillID();
    for (int slot = 0; slot < SIZE; ++slot) {
        const int64_t uid = saveData->GetCharacter(slot);
        // The exchange stores the new uid and returns the old one, so a slot is written and
        // compared in one step.
        if (std::exchange(m_arrUIDs[slot], uid) != uid) {
            changed = true;
            DropHelperWhoIs(uid);
        }
    }
    if (changed)
        m_onChangedDeck.Raise(this);
}

void AdventureDeck::RequestEditDeck(const Ref<DeckSaveData>& saveData)
{
    if (!isClientDeck())
        return;
    // Saved first, so the store already holds the new deck when SetDeck raises its event.
    Vorn5DataManager::SaveClientDeck(m_ideckNo, saveData);
    SetDeck(saveData);
}

void AdventureDeck::CheckSpecialSkillCondition()
{
    m_iSpecialSkillID = ChooseSpecialSkill(*this);
}

bool AdventureDeck::IsClientDeck(int iDeckNo)
{
    const auto number = DECK_NO(iDeckNo);
    // By number, 0 to 2 and 10 are client decks, while 3 is not. The last test is strict: 100 is
    // only a base, and 101 is the first deck above it.
    return (number >= DECK_NO::MISSION_1 && number <= DECK_NO::MISSION_3) || number == DECK_NO::HELL ||
           number > DECK_NO::CLIENT_DECK;
}

int AdventureDeck::CurrentDeckNo()
{
    return Vorn5DataManager::selectedDeckNo();
}

void AdventureDeck::CurrentDeckNo(int iDeckNo)
{
    // With three mission decks open, 0 to 2 are accepted. Choosing the current number again raises
    // no event.
    if (iDeckNo == CurrentDeckNo() || iDeckNo < 0 || iDeckNo >= UserManager::UserMissionDeckCount())
        return;
    Vorn5DataManager::selectedDeckNo(iDeckNo);
    s_onChangedSelectedDeck.Raise(iDeckNo);
}

Ref<AdventureDeck> AdventureDeck::GetDeck(int iDeckNo)
{
    Ref<AdventureDeck> deck = s_sltDeckAdventure.Get(iDeckNo);
    if (!deck) {
        if (!IsClientDeck(iDeckNo))
            return nullptr;
        // AddDeck gives nothing for a taken number, but the lookup above has just missed, so a
        // deck comes back here.
        deck = AddDeck(iDeckNo);
        deck->SetDeck(Vorn5DataManager::LoadClientDeck(iDeckNo, true));
    }

    // Runs at each lookup, since the team may have changed since the last one. It can replace the
    // skill without raising the deck's event.
    deck->CheckSpecialSkillCondition();
    if (deck->DeckCharCount() >= HeroesOfASetTeam)
        UserManager::CompleteTutorialKind(TUTORIAL_KIND::TEAM_SET);
    return deck;
}

Ref<AdventureDeck> AdventureDeck::AddDeck(int iDeckNo)
{
    if (s_sltDeckAdventure.ContainsKey(iDeckNo))
        return nullptr;
    return s_sltDeckAdventure.Add(iDeckNo, MakeRef<AdventureDeck>(iDeckNo));
}

bool AdventureDeck::IsCharacterInDeck(int iDeckNo, int64_t lUID)
{
    Ref<AdventureDeck> deck = s_sltDeckAdventure.Get(iDeckNo);
    // Only numbers below the count of mission decks are loaded for this question. Another client
    // deck that has not been used yet answers false.
    if (!deck && iDeckNo < UserManager::UserMissionDeckCount())
        deck = GetDeck(iDeckNo);
    return deck && deck->IsCharacterInDeck(lUID);
}

void AdventureDeck::ClearDeck()
{
    s_sltDeckAdventure.Clear();
}

} // namespace orvex
