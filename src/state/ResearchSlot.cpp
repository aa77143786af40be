/*
 * Builds a research slot from either server message and derives its status from the dates and from
 * the slots bought. Both messages pass through `FromMessage` into the one `CreateResearch` that
 * fills the fields. The status is stored, and `UpdateStatus` renews it, reading the last bought
 * slot number from the `ResearchManager` instance, which must therefore exist before a slot is
 * created.
 */
#include "state/ResearchSlot.h"

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Random.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/research/ResearchSubjetData.h"

namespace orvex {

namespace {

template <class Message>
Ref<ResearchSlot> FromMessage(const Message& message, const List<int>& kestrelIds)
{
    // The message has a fixed number of hero fields; those without a positive id are dropped here.
    return ResearchSlot::CreateResearch(
        message.Slot(), message.ResearchId(), VornDefines::GetDateTime(message.StartTime()),
        VornDefines::GetDateTime(message.EndTime()), kestrelIds.FindAll([](int id) { return id > 0; }));
}

} // namespace

Ref<ResearchSlot> ResearchSlot::CreateResearch(const P_RESEARCH_INFO_ACK::Types::S_RESEARCH_INFO& info)
{
    return FromMessage(info, {info.Kestrel1Id(), info.Kestrel2Id(), info.Kestrel3Id(), info.Kestrel4Id(),
                              info.Kestrel5Id(), info.Kestrel6Id(), info.Kestrel7Id(), info.Kestrel8Id()});
}

Ref<ResearchSlot> ResearchSlot::CreateResearch(const P_RESEARCH_START_ACK& ack)
{
    return FromMessage(ack, {ack.KestrelId1(), ack.KestrelId2(), ack.KestrelId3(), ack.KestrelId4(), ack.KestrelId5(),
                             ack.KestrelId6(), ack.KestrelId7(), ack.KestrelId8()});
}

Ref<ResearchSlot> ResearchSlot::CreateResearch(int slotNo, int researchId, DateTime start, DateTime end,
                                               const List<int>& kestrelIds)
{
    const auto subject = ResearchSubjetData::GetTableData(researchId);
    if (!subject)
        return nullptr;
    const auto slot = MakeRef<ResearchSlot>();
    slot->m_iSlotNo = slotNo;
    slot->m_researchData = subject;
    slot->m_dateStartTime = start;
    slot->m_dateEndTime = end;
    for (const int id : kestrelIds) {
        if (const auto hero = UserManager::GetCharacter(id))
            slot->m_lstResearchKestrels.Add(hero);
    }
    slot->m_researchTarget = Character::CreateResearchTarget(slotNo, subject);
    // Comes after the slot number and the dates, since the status is worked out from them.
    slot->UpdateStatus();
    return slot;
}

float ResearchSlot::RandomTouchTime(int researcherCount)
{
    if (researcherCount < 1)
        return 0;
    const float count = float(researcherCount);
    // One researcher waits 8 to 13 seconds (3 + 5 / 1, then 5.3 - 0.3 more); eight wait 3.625 to
    // 6.525.
    const float shortest = SKILL_TIME_BASE + SKILL_TIME_MIN_ADD / count;
    return Random::Range(shortest, shortest + SKILL_TIME_MAX_ADD - SKILL_TIME_MAX_GAP * count);
}

ResearchSlot::STATUS ResearchSlot::CheckStatus() const
{
    // The lock outranks the dates: a slot above the last bought one is LOCKED even if it holds a
    // research.
    if (IsLocked())
        return STATUS::LOCKED;
    if (m_dateStartTime == DateTime())
        return STATUS::EMPTY;
    return m_dateEndTime > ServerClock::currentServerTime ? STATUS::RESEARCHING : STATUS::COMPLETE;
}

bool ResearchSlot::UpdateStatus()
{
    const STATUS former = std::exchange(m_status, CheckStatus());
    return former != m_status;
}

void ResearchSlot::EndResearch()
{
    // An unset start is what marks a slot as EMPTY, so the other fields need no reset.
    m_dateStartTime = {};
    UpdateStatus();
}

bool ResearchSlot::IsLocked() const
{
    return ResearchManager::Instance()->LastBuySlotNo() < m_iSlotNo;
}

int ResearchSlot::researchTime() const
{
    return Math::Truncate<int>((m_dateEndTime - m_dateStartTime).totalSeconds());
}

} // namespace orvex
