/*
 * Holds who stands where in a league team and passes edits on to wherever that team is kept. An
 * edit arrives as DeckSaveData at RequestEditDeck: the attack deck stores and applies it at once,
 * while the defence deck sends it to the server and takes the result from the reply in SetDeck.
 * Code that fills a whole deck calls the quiet DimWarDeck setters by name and announces once at
 * the end, because the OwnDimWarDeck overrides announce per write.
 */
#include "features/pvp/DimWarDeck.h"

#include "assets/DeckSaveData.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/maps/MapArena.h"
#include "net/OrvexRPGNetwork.h"
#include "state/Orb.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

void DimWarDeck::SetPosition(int iPos, int iPosition)
{
    if (m_arrPositions.HasIndex(iPos))
        m_arrPositions[iPos] = iPosition;
}

void DimWarDeck::SetPosition(const MapArena& mapArena)
{
    // The places go into a copy, so this deck stays as it is until the subclass's RequestEditDeck
    // decides what to do with the edit.
    const Ref<DeckSaveData> edited = DeckSaveData::CreateSaveData(this);
    for (int slot = 0; slot < SIZE; ++slot) {
        const int64_t uid = GetCharacterID(slot);
        // Both sides may field the same hero: the player's own party comes first, and the defence deck, arranged
        // alone, stands on the enemy's side.
        Handle<ActorController> actor = uid != 0 ? ActorManager::GetPartyMember(uid) : nullptr;
        if (!actor && uid != 0)
            actor = ActorManager::GetEnemy(uid);
        // An empty slot and a hero without an actor both get 0, the default place.
        edited->SetPosition(slot, actor ? mapArena.GetPositionNo(actor->position()) : 0);
    }
    RequestEditDeck(edited);
}

bool DimWarDeck::CopyFrom(const DeckSaveData& saveData)
{
    bool changed = VersusDeck::CopyFrom(saveData);
    // `|=` does not short-circuit, so the remaining places are still copied after a difference is
    // found; `||` would stop at the first one.
    for (int slot = 0; slot < SIZE; ++slot)
        changed |= std::exchange(m_arrPositions[slot], saveData.GetPosition(slot)) != saveData.GetPosition(slot);
    return changed;
}

void OwnDimWarDeck::SetCharacter(int iPos, int64_t lCharUID)
{
    DimWarDeck::SetCharacter(iPos, lCharUID);
    NoticeChange();
}

void OwnDimWarDeck::SetPosition(int iPos, int iPosition)
{
    DimWarDeck::SetPosition(iPos, iPosition);
    NoticeChange();
}

void AttackDeck::RequestEditDeck(const Ref<DeckSaveData>& saveData)
{
    Vorn5DataManager::SaveClientDeck(deckNo(), saveData);
    SetDeck(saveData);
}

void DefenceDeck::RequestEditDeck(const Ref<DeckSaveData>& saveData)
{
    if (!saveData || saveData->isEmptyDeck())
        return;
    const auto hero = [&](int slot) { return int(saveData->GetCharacter(slot)); };
    const auto place = [&](int slot) { return saveData->GetPosition(slot); };
    OrvexRPGNetwork::Instance()->SEND_P_DIM_WAR_DECK_CHANGE_REQ(UserManager::UserNo(), hero(0), place(0), hero(1),
                                                                place(1), hero(2), place(2), hero(3), place(3), hero(4),
                                                                place(4));
    // Listeners hear this before the reply: until SetDeck takes the acknowledgement, the deck
    // still holds its former team.
    NoticeChange();
}

void DefenceDeck::SetDeck(const List<S_DEFENCE_DECK>& lstSlots)
{
    for (const auto& slot : lstSlots) {
        // The server counts slots from 1, the deck from 0: slot 1 goes to index 0. Slots missing
        // from the list keep their contents.
        DimWarDeck::SetCharacter(slot.SlotNo() - 1, slot.KestrelId());
        DimWarDeck::SetPosition(slot.SlotNo() - 1, slot.Position());
    }
    CheckSpecialSkillCondition();
    NoticeChange();
}

void DefenceDeck::SetDeck(const P_DIM_WAR_DECK_CHANGE_ACK& ack)
{
    // Fields absent from the reply leave the deck untouched: with just Slot3Position set, index 2
    // gets a new place and keeps its hero.
    const auto take = [this](int slot, bool hasHero, int hero, bool hasPlace, int place) {
        if (hasHero)
            DimWarDeck::SetCharacter(slot, hero);
        if (hasPlace)
            DimWarDeck::SetPosition(slot, place);
    };
    take(0, ack.HasSlot1KestrelId(), ack.Slot1KestrelId(), ack.HasSlot1Position(), ack.Slot1Position());
    take(1, ack.HasSlot2KestrelId(), ack.Slot2KestrelId(), ack.HasSlot2Position(), ack.Slot2Position());
    take(2, ack.HasSlot3KestrelId(), ack.Slot3KestrelId(), ack.HasSlot3Position(), ack.Slot3Position());
    take(3, ack.HasSlot4KestrelId(), ack.Slot4KestrelId(), ack.HasSlot4Position(), ack.Slot4Position());
    take(4, ack.HasSlot5KestrelId(), ack.Slot5KestrelId(), ack.HasSlot5Position(), ack.Slot5Position());
    CheckSpecialSkillCondition();
    NoticeChange();
}

void OthersDeck::SetCharacter(int iPos, const S_KESTREL& kestrelInfo, int iPosition)
{
    if (!m_arrChars.HasIndex(iPos))
        return;
    // The hero is created first because the slot's UID is read from it; if none results, the slot
    // gets UID 0, which counts as empty.
    const Ref<Character> hero = m_arrChars[iPos] = Character::CreateKestrel(kestrelInfo);
    SetCharacter(iPos, hero ? hero->UID() : 0);
    SetPosition(iPos, iPosition);
    NoticeChange();
}

void OthersDeck::SetEquippedOrbs(const List<S_ORB>& lstOrbs)
{
    // Orbs find their hero by character id, so the heroes must already be set; an orb whose hero
    // is not in the deck is dropped.
    for (const S_ORB& orb : lstOrbs) {
        for (const auto& hero : m_arrChars) {
            if (hero && hero->charID() == orb.KestrelId())
                hero->EquipOrb(Orb::CreateOrb(orb));
        }
    }
}

} // namespace orvex
