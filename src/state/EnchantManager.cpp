/*
 * Mirrors the server's enchant slots in a dictionary keyed by slot number. The info reply creates
 * the slots, while the start, end and reset replies only alter slots that exist, so the info reply
 * has to come first. Each reply that is acted on raises the change event once, after its last
 * change. A slot's status is stored rather than worked out when read, so whatever changes the hero
 * or the end time has to call UpdateStatus afterwards.
 */
#include "state/EnchantManager.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "protocol/hero/TimeEnchant.h"
#include "startup/EngineManager.h"
#include "state/GuideQuestManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/EnchantData.h"

#include <cmath>

namespace orvex {

REFLECT(EnchantManager, Component) {}

namespace {

using Slot = EnchantManager::EnchantSlot;

/// The last step of the guide at which enchanting is still closed.
constexpr int LastClosedGuideStep = 7;

DateTime DateOrUnset(int serverTime)
{
    return serverTime < 1 ? DateTime() : VornDefines::GetDateTime(serverTime);
}

int LessBonus(int seconds, int bonus)
{
    // The bonus counts in millionths: 3600 seconds with a bonus of 250000 lose 900 and leave 2700.
    return seconds - Math::TruncateToInt(float(bonus) / EnchantManager::MAX_ENCHANT_PERCENT * float(seconds));
}

bool Holds(const Slot& slot, int kestrelId)
{
    return slot.enchantCharacter() && slot.enchantCharacter()->charID() == kestrelId;
}

} // namespace

Ref<Slot> Slot::CreateEnchantSlot(int slotNo, int enchantId, int64_t kestrelUID, int startTime, int endTime)
{
    const auto subject = EnchantData::GetTableData(enchantId);
    if (!subject)
        return nullptr;
    const auto slot = MakeRef<Slot>();
    slot->m_iSlotNo = slotNo;
    slot->m_enchantData = subject;
    slot->SetCharacter(kestrelUID);
    slot->m_dtStartTime = VornDefines::GetDateTime(startTime);
    slot->m_dtEndTime = VornDefines::GetDateTime(endTime);
    slot->UpdateStatus();
    return slot;
}

void Slot::SetCharacter(int64_t kestrelUID)
{
    // In a slot that was just created, a hero who is not found means no hero at all, so the slot
    // comes out EMPTY whatever its times say.
    if (kestrelUID < 1)
        m_characterKestrel = nullptr;
    else if (const auto hero = UserManager::GetCharacter(kestrelUID))
        m_characterKestrel = hero;
}

void Slot::SetStartTime(int serverTime)
{
    m_dtStartTime = DateOrUnset(serverTime);
}

void Slot::SetEndTime(int serverTime)
{
    m_dtEndTime = DateOrUnset(serverTime);
}

Slot::STATUS Slot::CheckStatus() const
{
    // The hero is asked for first, since an empty slot has no end time that means anything. A
    // finished slot keeps its hero, and so stays COMPLETE until it is emptied.
    if (!m_characterKestrel)
        return STATUS::EMPTY;
    return VornDefines::GetRemainTime(m_dtEndTime) > 0 ? STATUS::ENCHANTING : STATUS::COMPLETE;
}

bool Slot::UpdateStatus()
{
    const STATUS former = std::exchange(m_status, CheckStatus());
    return former != m_status;
}

void Slot::RefreshSlot(int enchantId)
{
    // An unknown id keeps the former subject. The pointer thus never becomes null, which
    // CheckUseSlotKestrel relies on when it dereferences it unchecked.
    if (const auto subject = EnchantData::GetTableData(enchantId))
        m_enchantData = subject;
    m_characterKestrel = nullptr;
    m_dtStartTime = {};
    m_dtEndTime = {};
    UpdateStatus();
}

void EnchantManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &EnchantManager::ClearEnchant);
}

void EnchantManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &EnchantManager::ClearEnchant);
}

bool EnchantManager::IsEnchantAvailable()
{
    const auto guide = GuideQuestManager::Instance();
    // Steps 1 to 7 are closed; 0 and everything from 8 on are open. Without a guide manager
    // enchanting counts as closed.
    return guide && (guide->CurrentQuestId() == 0 || guide->CurrentQuestId() > LastClosedGuideStep);
}

int EnchantManager::GetEquipEnchantTime(int upgrade, int evolution, int bonus)
{
    // Upgrade 1 and evolution 2 give 2 * 27 * 600 = 32400 seconds, or nine hours, before the
    // bonus.
    const double seconds = (upgrade + 1) * std::pow(evolution + 1, TIMEFORMULA_EQUIP_POW) * TIMEFORMULA_EQUIP_SEC;
    return LessBonus(Math::Truncate<int>(seconds), bonus);
}

int EnchantManager::GetKestrelEnchantTime(int needPieces, int bonus)
{
    return LessBonus(needPieces * TIMEFORMULA_KESTREL_SEC, bonus);
}

int EnchantManager::useSlotsCount() const
{
    return slots().CountIf([](const Ref<Slot>& slot) { return slot->status() != Slot::STATUS::EMPTY; });
}

int EnchantManager::GetEnchantSlotNewCount()
{
    int count = 0;
    for (const auto& [slotNo, slot] : m_dicSlots) {
        // Time alone can change only a running slot, so no other needs its status renewed here.
        // EMPTY and COMPLETE slots are the ones counted.
        if (slot->status() == Slot::STATUS::ENCHANTING)
            slot->UpdateStatus();
        else
            ++count;
    }
    return count;
}

bool EnchantManager::CheckUseSlotKestrel(int kestrelId) const
{
    return m_dicSlots.IsEmpty() || slots().Exists([&](const Ref<Slot>& slot) { return Holds(*slot, kestrelId); });
}

bool EnchantManager::CheckUseSlotKestrel(int kestrelId, ENCHANTTYPE type, int part) const
{
    return slots().Exists([&](const Ref<Slot>& slot) {
        const EnchantData& subject = *slot->enchantData();
        if (!Holds(*slot, kestrelId) || subject.enchantType() != type)
            return false;
        // The part matters for equipment only. Any other type gives false, even when the hero and
        // the type match.
        return type == ENCHANTTYPE::KESTREL || (type == ENCHANTTYPE::EQUIP && subject.enchantPart() == part);
    });
}

void EnchantManager::RequestIngameEnchant()
{
    NetworkManager::RequestEnchantInfo(UserManager::UserNo());
}

void EnchantManager::RecvIngameEnchant(const P_KESTREL_TIME_ENCHANT_INFO_ACK& ack)
{
    if (!IsEnchantAvailable())
        return;
    m_iInitTime = ack.InitTime();
    const bool isNewDay = ServerClock::IsDailyRefreshLocal(VornDefines::GetLocalDateTime(m_iInitTime));
    // The count belongs to the day of the init time, so it starts again from 0 when a daily
    // refresh has come since.
    m_iResetConut = isNewDay ? 0 : ack.ResetCount();

    for (const auto& record : ack.KestrelTimeEnchantListList()) {
        if (record.SlotNo() < 1 || record.SlotNo() > MAX_ENCHANT_SLOT_COUNT)
            continue;
        const auto slot = Slot::CreateEnchantSlot(record.SlotNo(), record.EnchantId(), record.KestrelId(),
                                                  record.StartTime(), record.EndTime());
        // Puts a new object in place of the old slot, so a Ref taken before this reply no longer
        // follows the slot. A record with an unknown subject leaves the former entry as it was.
        if (slot)
            m_dicSlots.Set(record.SlotNo(), slot);
    }
    m_bisInitialized = true;
    onEnchantSlotChanged.Raise();
}

void EnchantManager::RecvEnchantStartSlot(const P_KESTREL_TIME_ENCHANT_START_ACK& ack)
{
    const auto slot = GetEnchantSlot(ack.SlotNo());
    if (!slot || !IsEnchantAvailable())
        return;
    slot->SetCharacter(ack.KestrelId());
    slot->SetStartTime(ack.StartTime());
    slot->SetEndTime(ack.EndTime());
    // Comes after the hero and the end time are set, because the status is worked out from both.
    slot->UpdateStatus();
    onEnchantSlotChanged.Raise();
}

void EnchantManager::RecvEnchantEndSlot(const P_KESTREL_TIME_ENCHANT_END_ACK& ack)
{
    const auto slot = GetEnchantSlot(ack.SlotNo());
    if (!slot || !IsEnchantAvailable())
        return;
    slot->RefreshSlot(ack.NewEnchantId());
    onEnchantSlotChanged.Raise();
}

void EnchantManager::RecvEnchantResetSlot(const P_KESTREL_TIME_ENCHANT_RESET_ACK& ack)
{
    if (!IsEnchantAvailable())
        return;
    m_iInitTime = ack.InitTime();
    m_iResetConut = ack.ResetCount();
    for (const auto& record : ack.KestrelTimeEnchantListList()) {
        const auto slot = GetEnchantSlot(record.SlotNo());
        // RefreshSlot also takes out the hero and the times, so a reroll must pass over slots that
        // are running or wait to be collected.
        if (slot && slot->status() == Slot::STATUS::EMPTY)
            slot->RefreshSlot(record.EnchantId());
    }
    onEnchantSlotChanged.Raise();
}

void EnchantManager::ClearEnchant()
{
    m_dicSlots.Clear();
    // Nobody is told that the slots are gone, and whoever wants to follow them after the next
    // log-in has to subscribe again.
    onEnchantSlotChanged.Clear();
    m_bisInitialized = false;
}

} // namespace orvex
