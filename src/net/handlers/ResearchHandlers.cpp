/*
 * Applies the server's replies on research and on the power board to the client's state. Each
 * handler tests the result first and returns on a refusal before it touches a manager. Research
 * replies go to ResearchManager, except for the cool-down times, which are written to the
 * subject's table record. Power board replies go to PowerBoardManager, and a selection also
 * reaches the board's window if it is found. The object at the end gathers the handlers.
 */
#include "features/quests/pass/UIPanelPowerBoard.h"
#include "foundation/VornDefines.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/research/PowerBoard.h"
#include "protocol/research/Research.h"
#include "state/ResearchManager.h"
#include "state/pass/PowerBoardManager.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;

// ---- Research ----

void SetCoolTime(const auto& research)
{
    // A template, because list entries and the start reply both offer ResearchId() and
    // EndCoolTime(). An id without a table row is skipped.
    if (const auto subject = ResearchSubjetData::GetTableData(research.ResearchId()))
        subject->coolEndTime(VornDefines::GetDateTime(research.EndCoolTime()));
}

void RECV_P_RESEARCH_INFO_ACK(const P_RESEARCH_INFO_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const auto laboratory = ResearchManager::Instance();
    // Optional in the reply: without it the last bought slot number stays as it was.
    if (ack.HasSlotCount())
        laboratory->LastBuySlotNo(ack.SlotCount());
    for (const auto& research : ack.ResearchListList())
        laboratory->SetResearch(research);
    for (const auto& research : ack.CoolTimeListList())
        SetCoolTime(research);
}

void RECV_P_RESEARCH_START_ACK(const P_RESEARCH_START_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    ResearchManager::Instance()->StartResearch(ack);
    // The start reply itself carries the subject and its cool-down end.
    SetCoolTime(ack);
}

void RECV_P_RESEARCH_END_ACK(const P_RESEARCH_END_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    ResearchManager::Instance()->EndResearch(ack.Slot());
    GrantAndShow(ack.RewardListList());
}

void RECV_P_RESEARCH_SLOT_BUY_ACK(const P_RESEARCH_SLOT_BUY_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    AddGold(-ack.UseGold());
    // The reply gives the new slot number itself, so it replaces the old one and is not added to
    // it.
    if (ack.HasExtendSlot())
        ResearchManager::Instance()->LastBuySlotNo(ack.ExtendSlot());
}

// ---- The power board ----

void RECV_P_POWER_BOARD_INFO_ACK(const P_POWER_BOARD_INFO_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        PowerBoardManager::Instance()->RecvRewardInfo(ack);
}

void RECV_P_POWER_BOARD_SELECT_ACK(const P_POWER_BOARD_SELECT_ACK& ack)
{
    // With no rewards nothing was opened, so no tokens are charged and the window is not told.
    if (IsRefused(ack.Result()) || ack.RewardListCount() == 0)
        return;
    // A token a cell.
    auto tokens = S_ITEM::CreateBuilder();
    // The price is not in the reply but follows from the number of rewards: three rewards make an
    // item record with a count of 3.
    tokens.SetId(PowerBoardManager::POWER_TOKEN_ITEM_ID).SetCount(ack.RewardListCount());
    OrvexRPGNetwork::ProcessItem(tokens.Build(), true);
    // The manager may give back nothing, and then nothing is granted here. The window below is
    // still handed the reply's own list.
    if (const auto rewards = PowerBoardManager::Instance()->ReceiveSelectedRewards(ack.RewardListList()))
        OrvexRPGNetwork::ProcessGachaRewardList(*rewards);
    if (const auto board = UIWindowManager::Find<UIPanelPowerBoard>(WindowNames::POWER_BOARD_WINDOW_NAME))
        board->StartOpenItems(ack.RewardListList());
}

void RECV_P_POWER_BOARD_INIT_ACK(const P_POWER_BOARD_INIT_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        PowerBoardManager::Instance()->RefreshPowerBoardReceivedInfo(ack);
}

const ReplyHandlers handlers{
    RECV_P_RESEARCH_INFO_ACK,     RECV_P_RESEARCH_START_ACK,   RECV_P_RESEARCH_END_ACK,
    RECV_P_RESEARCH_SLOT_BUY_ACK, RECV_P_POWER_BOARD_INFO_ACK, RECV_P_POWER_BOARD_SELECT_ACK,
    RECV_P_POWER_BOARD_INIT_ACK,
};

} // namespace

} // namespace orvex
