#include "protocol/research/Research.h"
#include "server/game/Rules.h"
#include "server/game/WireRecords.h"

#include <cmath>

namespace orvex::server {

namespace {

using enum EResultCode;

constexpr int SlotLimit = 5;
// The client's figures for the time that heroes cut from a research: 1% a hero, up to 3.5% at the best grade and
// level. They are evaluated in single precision, in the client's order.
constexpr float ReduceRate = 2.5f;
constexpr float BaseReduceRate = 1.0f;
constexpr float MaxEnchantGrade = (Hero::MaxEvolution - 1) * Hero::StepsPerEvolution + 5;
constexpr float MaxHeroLevel = 60;

P_RESEARCH_INFO_ACK ListResearch(Turn& turn, const P_RESEARCH_INFO_REQ&)
{
    using Types = P_RESEARCH_INFO_ACK::Types;
    auto reply = Success<P_RESEARCH_INFO_ACK>();
    reply.SetSlotCount(turn.account.researchSlots);
    for (const auto& [slot, research] : turn.account.research) {
        auto record = Types::S_RESEARCH_INFO::CreateBuilder();
        record.SetSlot(slot)
            .SetResearchId(research.subject)
            .SetStartTime(research.startTime)
            .SetEndTime(research.endTime);
        SetSeries(record, "Kestrel{0}Id", research.heroes);
        reply.AddResearchList(record);
    }
    for (const auto& [subject, time] : turn.account.researchCoolTimes)
        reply.AddCoolTimeList(Types::S_RESEARCH_COOLTIME::CreateBuilder().SetResearchId(subject).SetEndCoolTime(time));
    return reply.Build();
}

/// The percent by which one hero shortens a research.
float ReduceRateOf(const Turn& turn, const Hero& hero)
{
    const int grade = (hero.evolution - 1) * Hero::StepsPerEvolution + hero.step;
    const int level = turn.tables.LevelAt("CONTENT_KESTREL_EXP", hero.exp).id();
    return float(grade) * ReduceRate / MaxEnchantGrade * float(level) / MaxHeroLevel + BaseReduceRate;
}

/// The seconds that the seated heroes cut, as the client computes them.
int ReduceTime(Turn& turn, int period, const List<int>& seats)
{
    float rate = 0;
    for (const int id : seats) {
        if (id != 0)
            rate += ReduceRateOf(turn, turn.OwnedHero(id));
    }
    return static_cast<int>(std::floor(float(period) * rate * 0.01f));
}

List<int> SeatsOf(const P_RESEARCH_START_REQ& request)
{
    return {request.KestrelId1(), request.KestrelId2(), request.KestrelId3(), request.KestrelId4(),
            request.KestrelId5(), request.KestrelId6(), request.KestrelId7(), request.KestrelId8()};
}

/// A hero works on one research at a time, until it is collected.
void RequireFreeHeroes(Turn& turn, const List<int>& seats)
{
    Require(seats.Exists([](int id) { return id != 0; }), RC_INVALID_PACKET);
    List<int> seen;
    for (const int id : seats) {
        if (id == 0)
            continue;
        turn.OwnedHero(id);
        Require(!seen.Contains(id), RC_INVALID_PACKET);
        seen.Add(id);
        for (const auto& [slot, research] : turn.account.research)
            Require(!research.heroes.Contains(id), RC_ALREADY_RESEARCH_KESTREL);
    }
}

void RequireSubjectOpen(const Turn& turn, Row subject)
{
    try {
        turn.RequireOpen(subject.Int("m_iOpenCondition"));
    } catch (const Refusal&) {
        Refuse(RC_NOT_ENOUGH_RESEARCH_OPENCONDITION);
    }
}

/// The subject rests for its cool time once the research is over.
P_RESEARCH_START_ACK StartResearch(Turn& turn, const P_RESEARCH_START_REQ& request)
{
    const int slot = request.Slot();
    Require(slot >= 1 && slot <= turn.account.researchSlots, RC_NOT_EXTENTED_SLOT);
    Require(!turn.account.research.ContainsKey(slot), RC_ALREADY_RESEARCH_SLOT);
    const Row subject = turn.tables["Research_Subject"].Get(request.ResearchId(), RC_NOT_EXIST_RESEARCH);
    RequireSubjectOpen(turn, subject);
    Require(turn.account.researchCoolTimes.Get(subject.id()) <= turn.now, RC_RESEARCH_COOLTIME);
    const List<int> seats = SeatsOf(request);
    RequireFreeHeroes(turn, seats);

    const int period = subject.Int("m_iPeriod");
    Research research{.subject = subject.id(), .startTime = turn.now};
    research.endTime = turn.now + period - ReduceTime(turn, period, seats);
    research.heroes = seats;
    turn.account.research.Set(slot, research);
    const int coolEnd = research.endTime + subject.Int("m_iCooltime");
    if (subject.Int("m_iCooltime") > 0)
        turn.account.researchCoolTimes.Set(subject.id(), coolEnd);
    // Counted, where the guide's last step and the daily research quest waited for good.
    turn.AdvanceQuests("CONTENT_RESEARCH");

    auto reply = Success<P_RESEARCH_START_ACK>();
    reply.SetSlot(slot).SetResearchId(subject.id()).SetStartTime(research.startTime).SetEndTime(research.endTime);
    reply.SetEndCoolTime(subject.Int("m_iCooltime") > 0 ? coolEnd : turn.now);
    SetSeries(reply, "KestrelId{0}", seats);
    return reply.Build();
}

/// Once only: a second tap finds the slot empty.
P_RESEARCH_END_ACK EndResearch(Turn& turn, const P_RESEARCH_END_REQ& request)
{
    Require(turn.account.research.ContainsKey(request.Slot()), RC_NOT_RESEARCH_SLOT);
    const Research research = turn.account.research[request.Slot()];
    Require(research.subject == request.ResearchId(), RC_NOT_RESEARCH_SLOT);
    Require(research.endTime <= turn.now, RC_RESEARCH_ENDTIME);
    turn.account.research.Remove(request.Slot());

    auto reply = Success<P_RESEARCH_END_ACK>();
    const Row subject = turn.tables["Research_Subject"].Get(research.subject, RC_NOT_EXIST_RESEARCH);
    for (const Row reward : subject.Records("m_lstRewards"))
        reply.AddRangeRewardList(turn.GrantColumns(reward, "m_eType", "m_iItemID", "m_iAmount"));
    return reply.SetSlot(request.Slot()).SetResearchId(research.subject).Build();
}

/// Slots are bought in order, for the gold of their row.
P_RESEARCH_SLOT_BUY_ACK BuyResearchSlot(Turn& turn, const P_RESEARCH_SLOT_BUY_REQ& request)
{
    const int slot = request.ExtendSlot();
    Require(slot <= SlotLimit && slot == turn.account.researchSlots + 1, RC_NOT_EXTENTED_SLOT);
    const int price = turn.tables["Research_Slot"].Get(slot).Int("m_iPrice");
    turn.Charge(EPriceType::PT_GOLD, price);
    turn.account.researchSlots = slot;
    return Success<P_RESEARCH_SLOT_BUY_ACK>().SetExtendSlot(slot).SetUseGold(price).Build();
}

RULES(ListResearch, StartResearch, EndResearch, BuyResearchSlot);

} // namespace

} // namespace orvex::server
