#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Event.h"
#include "state/ResearchSlot.h"

#include <limits>

namespace orvex {

/// The player's research slots, numbered from 1, as the server last sent them. It watches the clock and announces
/// every change of status.
class ResearchManager final : public SingletonComponent<ResearchManager> {
public:
    static void Describe(Type<ResearchManager>& type);

    /// The slot's number, and the slot if there is one.
    using EventOnResearchSlot = Event<int, Ref<ResearchSlot>>;

    static constexpr int MAX_RESEARCH_SLOT_COUNT = 5;
    static constexpr float UPDATE_TIME_INTERVAL = 0.5f;

    static bool IsResearchAvailable();

    /// An entry is empty until the server has described its slot.
    const Array<Ref<ResearchSlot>>& slots() const { return m_arrSlots; }
    Ref<ResearchSlot> GetResearch(int slotNo) const { return m_arrSlots.Get(ResearchSlot::GetSlotIndex(slotNo)); }
    /// The slots above this one are locked.
    int LastBuySlotNo() const { return m_iLastBuySlotNo; }
    void LastBuySlotNo(int slotNo);
    /// Slots are bought in order.
    bool CheckSlotPurchase(int slotNo) const;

    Ref<ResearchSlot> SetResearch(const P_RESEARCH_INFO_ACK::Types::S_RESEARCH_INFO& info);
    Ref<ResearchSlot> StartResearch(const P_RESEARCH_START_ACK& ack);
    void EndResearch(int slotNo);

    /// The end of the running research that ends first; unset without one.
    DateTime GetLeastRemainTimeResearch() const;
    int GetResearchSlotCountByStatus(ResearchSlot::STATUS status) const;
    /// The ids of the heroes who are on no research. Empty for an unknown subject.
    List<int64_t> GetReadyKestrelList(int researchId) const;

    void Clear();
    void OnLogOut() { Clear(); }

    EventOnResearchSlot onResearchSlot;

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnUpdate() override;
    Ref<ResearchSlot> Store(int slotNo, const Ref<ResearchSlot>& slot);

    Array<Ref<ResearchSlot>> m_arrSlots = Array<Ref<ResearchSlot>>::Filled(MAX_RESEARCH_SLOT_COUNT);
    int m_iLastBuySlotNo = 1;
    float m_fNextUpdateTime = std::numeric_limits<float>::lowest();
};

} // namespace orvex
