/*
 * Keeps the player's orbs by serial number and holds two sides in step: the hero's slot and the
 * orb's own note of who wears it. Equipping and unequipping ask the hero first and touch the orb
 * after the hero has agreed. Server replies must pass OrbOfReply before they reach that path.
 * Heroes have to be loaded before orbs, since SetOrb turns away a worn orb whose hero is not held.
 */
#include "state/UserManager.h"

#include "protocol/item/ItemRecords.h"
#include "protocol/item/Orb.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

bool IsSpare(const Ref<Orb>& orb)
{
    return orb->EquippedKestrelID() < 1;
}

/// The orb of an equip or unequip reply, provided that the reply is complete and fits what the player has.
Ref<Orb> OrbOfReply(const auto& ack)
{
    const Ref<Orb> orb = UserManager::GetOrb(ack.OrbSerialNo());
    const bool isSlotValid = ack.HasSlot() && ack.Slot() >= 0 && ack.Slot() < Character::MAX_ORB_SLOT_COUNT;
    const bool isHeroOwned = ack.KestrelId() >= 1 && UserManager::GetCharacterID(ack.KestrelId());
    return orb && isSlotValid && isHeroOwned && orb->SlotNo() == ack.Slot() ? orb : nullptr;
}

} // namespace

Ref<Orb> UserManager::GetOrb(int64_t lSerialNo)
{
    return s_dicUserOrbs.Get(lSerialNo);
}

int UserManager::GetAvailableOrbCount()
{
    return s_dicUserOrbs.Values().CountIf(IsSpare);
}

bool UserManager::GetAvailableOrb(Ref<Orb>& outOrb, int64_t& outKestrelUID)
{
    outOrb = nullptr;
    outKestrelUID = 0;

    // One candidate for each slot number is enough, since the search returns at the first fit.
    Dictionary<int, Ref<Orb>> firstSpareBySlot;
    for (const auto& [serialNo, orb] : s_dicUserOrbs) {
        if (IsSpare(orb))
            firstSpareBySlot.TryAdd(orb->SlotNo(), orb);
    }

    for (const auto& [uid, hero] : userKestrels()) {
        int emptySlots = 0;
        if (!hero->GetEmptyOrbSlotIndexes(emptySlots))
            continue;
        for (const auto& [slot, orb] : firstSpareBySlot) {
            // emptySlots is a bit mask, and the call turns the orb's slot number into the bit to
            // test in it.
            if (emptySlots & Character::GetEmptyOrbSlotNoToIndex(slot)) {
                outOrb = orb;
                outKestrelUID = uid;
                return true;
            }
        }
    }
    return false;
}

void UserManager::StoreOrb(const Ref<Orb>& orb, bool bNotice)
{
    s_dicUserOrbs.Set(orb->SerialNo(), orb);
    if (bNotice)
        onUpdateOrbInfo.Raise();
}

void UserManager::SetOrbList(const List<S_ORB>& lstOrbs)
{
    for (const S_ORB& orb : lstOrbs)
        SetOrb(orb, false);
    onUpdateOrbInfo.Raise();
}

Ref<Orb> UserManager::SetOrb(const S_ORB& serverOrb, bool bNotice)
{
    const Ref<Orb> orb = Orb::CreateOrb(serverOrb);
    const int wearer = serverOrb.KestrelId();
    if (!orb || (wearer != 0 && !GetCharacterID(wearer)))
        return nullptr;

    // EquipOrb stores the orb itself, so there is no StoreOrb in that branch. Both branches stay
    // silent so that bNotice leads to a single event below, and SetOrbList to one for the whole
    // list.
    if (wearer != 0)
        EquipOrb(orb, wearer, false);
    else
        StoreOrb(orb, false);
    if (bNotice)
        onUpdateOrbInfo.Raise();
    return orb;
}

Ref<Orb> UserManager::AddOrb(int64_t lSerialNo, int iOrbID, bool bNotice)
{
    const Ref<Orb> orb = Orb::CreateOrb(lSerialNo, iOrbID);
    if (orb)
        StoreOrb(orb, bNotice);
    return orb;
}

void UserManager::EquipOrb(const Ref<Orb>& orb, int iKestrelID, bool bNotice)
{
    const Ref<Character> hero = GetCharacterID(iKestrelID);
    if (!orb || !hero || !hero->EquipOrb(orb))
        return;
    orb->Equip(hero->charID());
    StoreOrb(orb, bNotice);
}

void UserManager::EquipOrb(const P_ORB_ITEM_EQUIP_ACK& ack)
{
    const Ref<Orb> orb = OrbOfReply(ack);
    if (!orb)
        return;
    // The orb given up goes first, which takes it out of its slot before the new one asks the hero
    // for a place.
    if (ack.DelOrb() != 0)
        DestroyOrb(GetCharacterID(ack.KestrelId()), ack.DelOrb(), false);
    EquipOrb(orb, ack.KestrelId(), true);
}

void UserManager::UnEquipOrb(const Ref<Orb>& orb, int iKestrelID, bool bNotice)
{
    const Ref<Character> hero = GetCharacterID(iKestrelID);
    if (!orb || !hero || !hero->UnEquipOrb(orb->SlotNo()))
        return;
    orb->UnEquip();
    StoreOrb(orb, bNotice);
}

void UserManager::UnEquipOrb(const P_ORB_ITEM_UNEQUIP_ACK& ack)
{
    // A reply that was turned down arrives as null and ends at the first test of the other
    // overload.
    UnEquipOrb(OrbOfReply(ack), ack.KestrelId(), true);
}

void UserManager::DestroyOrb(const Ref<Character>& character, int64_t lSerialNo, bool /*bNotice*/)
{
    const Ref<Orb> orb = GetOrb(lSerialNo);
    if (!character || !orb || !character->UnEquipOrb(orb->SlotNo()))
        return;
    orb->UnEquip();
    RemoveOrb(lSerialNo, true);
}

void UserManager::RemoveOrb(int64_t lSerialNo, bool bNotice)
{
    // An unknown serial number raises nothing, even when a notice was asked for.
    if (s_dicUserOrbs.Remove(lSerialNo) && bNotice)
        onUpdateOrbInfo.Raise();
}

void UserManager::ClearOrbs()
{
    s_dicUserOrbs.Clear();
}

} // namespace orvex
