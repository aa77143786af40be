/*
 * Holds the research slots in an array and raises `onResearchSlot` when one changes. Server
 * messages come in through `SetResearch` and `StartResearch`, which both end in `Store`;
 * `OnUpdate` then compares each slot's stored status with the clock. That status also depends on
 * `m_iLastBuySlotNo`, so the number has to be set before slots are stored, or a bought slot starts
 * out as LOCKED until a later update pass. `Clear` resets the slots without raising an event.
 */
#include "state/ResearchManager.h"

#include "foundation/VornDefines.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/research/ResearchSubjetData.h"

namespace orvex {

REFLECT(ResearchManager, Component) {}

namespace {

using STATUS = ResearchSlot::STATUS;

bool IsSlotNo(int slotNo)
{
    return slotNo >= 1 && slotNo <= ResearchManager::MAX_RESEARCH_SLOT_COUNT;
}

} // namespace

void ResearchManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &ResearchManager::OnLogOut);
}

void ResearchManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &ResearchManager::OnLogOut);
}

void ResearchManager::OnUpdate()
{
    // The lowest float as the initial value lets the first frame through. Skipped frames lose no
    // change, because `UpdateStatus` works from dates and does not count down.
    if (Time::time() < m_fNextUpdateTime)
        return;
    m_fNextUpdateTime = Time::time() + UPDATE_TIME_INTERVAL;
    for (const auto& slot : m_arrSlots) {
        if (slot && slot->UpdateStatus())
            onResearchSlot.Raise(slot->slotNo(), slot);
    }
}

bool ResearchManager::IsResearchAvailable()
{
    return UserManager::UserLevel() >= VornDefines::RESEARCH_ENTRY_LIMIT_USER_LEVEL;
}

void ResearchManager::LastBuySlotNo(int slotNo)
{
    if (!IsSlotNo(slotNo))
        return;
    m_iLastBuySlotNo = slotNo;
    onResearchSlot.Raise(slotNo, GetResearch(slotNo));
}

bool ResearchManager::CheckSlotPurchase(int slotNo) const
{
    // The first slot is open from the start.
    if (!IsSlotNo(slotNo) || slotNo == 1)
        return false;
    // With slot 2 bought last and no entry for slot 3, the loop stops at 3 at the latest, and only
    // slot 3 passes: 3 == 2 + 1.
    for (int number = m_iLastBuySlotNo; number <= MAX_RESEARCH_SLOT_COUNT; ++number) {
        const auto slot = GetResearch(number);
        if (!slot)
            return slotNo == m_iLastBuySlotNo + 1;
        if (number < slotNo && slot->status() == STATUS::LOCKED)
            return false;
    }
    return true;
}

Ref<ResearchSlot> ResearchManager::SetResearch(const P_RESEARCH_INFO_ACK::Types::S_RESEARCH_INFO& info)
{
    return Store(info.Slot(), ResearchSlot::CreateResearch(info));
}

Ref<ResearchSlot> ResearchManager::StartResearch(const P_RESEARCH_START_ACK& ack)
{
    return Store(ack.Slot(), ResearchSlot::CreateResearch(ack));
}

Ref<ResearchSlot> ResearchManager::Store(int slotNo, const Ref<ResearchSlot>& slot)
{
    if (!IsSlotNo(slotNo))
        return nullptr;
    // For an unknown subject `slot` is null here. That empties the entry, and the event carries
    // null too.
    m_arrSlots[ResearchSlot::GetSlotIndex(slotNo)] = slot;
    onResearchSlot.Raise(slotNo, slot);
    return slot;
}

void ResearchManager::EndResearch(int slotNo)
{
    if (!IsSlotNo(slotNo))
        return;
    const auto slot = GetResearch(slotNo);
    if (slot)
        slot->EndResearch();
    onResearchSlot.Raise(slotNo, slot);
}

DateTime ResearchManager::GetLeastRemainTimeResearch() const
{
    if (!IsResearchAvailable())
        return {};
    DateTime first;
    for (const auto& slot : m_arrSlots) {
        // A research can run out between two update passes while it is still stored as
        // RESEARCHING. Without the check of the remaining time, its past end would win as the
        // earliest.
        if (!slot || slot->status() != STATUS::RESEARCHING || VornDefines::GetRemainTime(slot->dateEnd()) <= 0)
            continue;
        if (first == DateTime() || slot->dateEnd() < first)
            first = slot->dateEnd();
    }
    return first;
}

int ResearchManager::GetResearchSlotCountByStatus(STATUS status) const
{
    if (!IsResearchAvailable())
        return 0;
    int count = 0;
    for (int slotNo = 1; slotNo <= MAX_RESEARCH_SLOT_COUNT; ++slotNo) {
        const auto slot = GetResearch(slotNo);
        // An open slot that the server has not described is empty.
        if (slot ? slot->status() == status : status == STATUS::EMPTY && slotNo <= m_iLastBuySlotNo)
            ++count;
    }
    return count;
}

List<int64_t> ResearchManager::GetReadyKestrelList(int researchId) const
{
    if (researchId < 0 || !ResearchSubjetData::GetTableData(researchId))
        return {};
    List<int64_t> ready = UserManager::userKestrels().Keys();
    for (const auto& slot : m_arrSlots) {
        // A freed slot keeps its hero list, so without this check its heroes would stay
        // unavailable. Those of a COMPLETE research are held back until `EndResearch`.
        if (!slot || slot->status() == STATUS::EMPTY)
            continue;
        for (const auto& hero : slot->listKestrels())
            ready.Remove(hero->UID());
    }
    return ready;
}

void ResearchManager::Clear()
{
    for (auto& slot : m_arrSlots)
        slot = nullptr;
    m_iLastBuySlotNo = 1;
}

} // namespace orvex
