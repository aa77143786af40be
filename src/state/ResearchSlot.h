#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"
#include "protocol/research/Research.h"

namespace orvex {

class Character;
class ResearchSubjetData;

/// One research: its subject, its period and the heroes sent on it.
class ResearchSlot final : public Object {
public:
    ENUM(STATUS, LOCKED, EMPTY, RESEARCHING, COMPLETE);

    static constexpr int MAX_RESEARCHER_COUNT = 8;
    // The range of `RandomTouchTime`, in seconds.
    static constexpr float SKILL_TIME_BASE = 3.0f;
    static constexpr float SKILL_TIME_MIN_ADD = 5.0f;
    static constexpr float SKILL_TIME_MAX_ADD = 5.3f;
    static constexpr float SKILL_TIME_MAX_GAP = 0.3f;

    // Nothing for an unknown subject. Heroes that the player does not own are left out.
    static Ref<ResearchSlot> CreateResearch(const P_RESEARCH_INFO_ACK::Types::S_RESEARCH_INFO& info);
    static Ref<ResearchSlot> CreateResearch(const P_RESEARCH_START_ACK& ack);
    static Ref<ResearchSlot> CreateResearch(int slotNo, int researchId, DateTime start, DateTime end,
                                            const List<int>& kestrelIds);

    /// The wait between the researchers' moves in the laboratory; shorter the more they are.
    static float RandomTouchTime(int researcherCount);
    static int GetSlotIndex(int slotNo) { return slotNo - 1; }
    static int GetSlotNo(int slotIndex) { return slotIndex + 1; }

    /// The status by the clock and by the slots bought.
    STATUS CheckStatus() const;
    /// Stores it; true when it changed.
    bool UpdateStatus();
    /// Frees the slot. Its heroes and its end stay readable.
    void EndResearch();
    void ClearKestrelList() { m_lstResearchKestrels.Clear(); }

    /// As last stored, which may lag behind the clock.
    STATUS status() const { return m_status; }
    bool IsLocked() const;
    bool m_bIsLocked() const { return IsLocked(); }
    int slotNo() const { return m_iSlotNo; }
    int slotIndex() const { return GetSlotIndex(m_iSlotNo); }
    /// Whole seconds from start to end.
    int researchTime() const;
    DateTime dateEnd() const { return m_dateEndTime; }
    const Ref<const ResearchSubjetData>& researchData() const { return m_researchData; }
    const Ref<Character>& targetCharacter() const { return m_researchTarget; }
    const List<Ref<Character>>& listKestrels() const { return m_lstResearchKestrels; }

private:
    int m_iSlotNo = 0;
    Ref<const ResearchSubjetData> m_researchData;
    /// Unset while the slot holds no research.
    DateTime m_dateStartTime;
    DateTime m_dateEndTime;
    STATUS m_status = STATUS::LOCKED;
    Ref<Character> m_researchTarget;
    List<Ref<Character>> m_lstResearchKestrels;
};

} // namespace orvex
