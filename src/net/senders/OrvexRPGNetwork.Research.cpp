/*
 * Sends research and power board requests; starting research is the one case that reads a deck and
 * may send nothing.
 */
#include "net/OrvexRPGNetwork.h"
#include "net/senders/BattleRequests.h"
#include "protocol/research/PowerBoard.h"
#include "protocol/research/Research.h"
#include "state/IDeck.h"

namespace orvex {

void OrvexRPGNetwork::SEND_P_RESEARCH_START_REQ(int64_t guid, int slot, int researchId, const Deck& deck)
{
    // A null deck ends the call silently: no packet goes out and the caller is not told.
    if (!deck)
        return;
    const List<int64_t>& heroes = deck->charUIDs();
    auto request = P_RESEARCH_START_REQ::CreateBuilder().SetGuid(guid).SetSlot(slot).SetResearchId(researchId);
    // Indexes count from zero, so entry 5 becomes hero 6 and entry 7 becomes hero 8; the deck must
    // hold at least eight entries. The casts keep the low 32 bits, so 4294967297 would turn into
    // 1.
    request.SetKestrelId6(int(heroes.Get(5))).SetKestrelId7(int(heroes.Get(6))).SetKestrelId8(int(heroes.Get(7)));
    // Adds the remaining heroes through the same helpers as the mission requests.
    Request(WithHeroes(request, HeroesOf(*deck)));
}

void OrvexRPGNetwork::SEND_P_RESEARCH_END_REQ(int64_t guid, int slot, int researchId)
{
    Request(P_RESEARCH_END_REQ::CreateBuilder().SetGuid(guid).SetSlot(slot).SetResearchId(researchId));
}

void OrvexRPGNetwork::SEND_P_RESEARCH_SLOT_BUY_REQ(int64_t guid, int extendSlot)
{
    Request(P_RESEARCH_SLOT_BUY_REQ::CreateBuilder().SetGuid(guid).SetExtendSlot(extendSlot), EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_POWER_BALL_GACHA_REQ(int64_t guid, int gachaId)
{
    Request(P_POWER_BALL_GACHA_REQ::CreateBuilder().SetGuid(guid).SetGachaId(gachaId));
}

void OrvexRPGNetwork::SEND_P_POWER_BOARD_INFO_REQ(int64_t guid)
{
    Request(P_POWER_BOARD_INFO_REQ::CreateBuilder().SetGuid(guid));
}

void OrvexRPGNetwork::SEND_P_POWER_BOARD_SELECT_REQ(int64_t guid, const List<int>& slot)
{
    Request(P_POWER_BOARD_SELECT_REQ::CreateBuilder().SetGuid(guid).AddRangeSlot(slot));
}

void OrvexRPGNetwork::SEND_P_POWER_BOARD_INIT_REQ(int64_t guid)
{
    Request(P_POWER_BOARD_INIT_REQ::CreateBuilder().SetGuid(guid));
}

} // namespace orvex
