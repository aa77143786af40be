/*
 * Runs the board from selection to reveal. Cell clicks change a static list of selected slots,
 * OnClickOpen sends that list to the server, and the reply starts a routine that turns the cells,
 * waits for them and then opens the reward popups. The cells report back through the static
 * Opened, which takes their slot off the list. While s_bIsOpenStart is set, selecting, opening,
 * closing and escape are all refused, so each way out of the routine has to clear it.
 */
#include "features/quests/pass/UIPanelPowerBoard.h"

#include "features/quests/pass/UIPowerBoardItem.h"
#include "lobby/hub/HubServices.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIPanelPowerBoard, UIPanelWithPowerToken)
{
    FIELDS(m_arPowerBoardItems, m_objDisableRefresh, m_txtCostPowerTokenCount, m_fxRefreshTable);
    METHODS(OnClickCancelSelect, OnClickSelect10, OnClickOpen, OnClickRefresh, OnClickClose);
}

namespace {

constexpr auto ShortCostFormat = "<color=#D60000FF>{0}</color>";
constexpr auto CostFormat = "<color=#1E3D6FFF>{0}</color>";
constexpr auto PanelTitle = "파워보드";
// The last slot's index serves as the number of slots, which holds only while slots are numbered
// from 1.
constexpr int SlotCount = PowerBoardManager::POWER_BOARD_SLOT_END_INDEX;
constexpr int MaxSelect = PowerBoardManager::POWER_BOARD_MAX_SELECT_SLOT_COUNT;

// The selection, the cell map and the flag are static and outlive a panel, so they are reset at
// shutdown.
const FrameStep restoreDefaults(Phase::Shutdown, "power board selection", &UIPanelPowerBoard::RestoreDefaults);

} // namespace

void UIPanelPowerBoard::RestoreDefaults()
{
    s_lstSelectedSlot.Clear();
    s_dicItemSlot.reset();
    s_bIsOpenStart = false;
}

// ---- Drawing ----

void UIPanelPowerBoard::InitPowerBoard()
{
    // The flag is static, so one left set by an earlier panel would block every click on this one.
    s_bIsOpenStart = false;
    if (PowerBoardManager::Instance())
        m_PowerBoardManager = PowerBoardManager::Instance();
    if (!m_PowerBoardManager)
        return;
    m_PowerBoardManager->onReceivedPowerBoardInfo.Add(this, &UIPanelPowerBoard::OnRecvPowerBoardInfo);
    // When the information has to be requested first, nothing is drawn here; OnRecvPowerBoardInfo
    // draws the cells once it arrives.
    if (!m_PowerBoardManager->CheckNeedInfoRequest())
        RefreshItems();
}

void UIPanelPowerBoard::RefreshItems()
{
    if (!m_PowerBoardManager || m_arPowerBoardItems.IsEmpty())
        return;
    if (!s_dicItemSlot)
        s_dicItemSlot.emplace();
    s_dicItemSlot->Clear();
    // Switched off and on again, so that the effect's node is activated anew even if it was
    // already active.
    m_fxRefreshTable->SetActive(false);
    m_fxRefreshTable->SetActive(true);
    for (int i = 0; i < m_arPowerBoardItems.Count(); ++i) {
        const auto& cell = m_arPowerBoardItems[i];
        if (!cell)
            continue;
        // Slots count from 1 and the array from 0, so the cell at index 0 is slot 1. A missing
        // cell leaves a gap in the map and does not shift the numbers after it.
        cell->InitItem(i + 1, {this, &UIPanelPowerBoard::OnClickItem});
        s_dicItemSlot->Set(i + 1, cell);
    }
    // Comes after the map is filled, because cancelling finds the cells through it.
    OnClickCancelSelect();
    UpdateRefreshCover();
}

void UIPanelPowerBoard::OnRecvPowerBoardInfo()
{
    RefreshItems();
    UpdateRefreshCover();
}

void UIPanelPowerBoard::UpdateRefreshCover()
{
    // The cover lies over the refresh button as long as no reward has been received.
    if (m_PowerBoardManager)
        m_objDisableRefresh->SetActive(m_PowerBoardManager->DicReceivedReward().IsEmpty());
}

void UIPanelPowerBoard::UpdateCost()
{
    // Each selected slot costs one token. With 3 selected and 2 owned, the 3 is shown in the
    // shortage colour.
    const int count = s_lstSelectedSlot.Count();
    m_txtCostPowerTokenCount->text(Format(UserManager::UserPowerToken() < count ? ShortCostFormat : CostFormat, count));
}

// ---- Selecting ----

bool UIPanelPowerBoard::OnClickItem(int iSlotNo)
{
    if (s_bIsOpenStart)
        return false;
    // A second click on a selected slot takes it off again, and false tells the cell that it is no
    // longer selected.
    if (s_lstSelectedSlot.Contains(iSlotNo)) {
        s_lstSelectedSlot.Remove(iSlotNo);
        UpdateCost();
        return false;
    }
    if (s_lstSelectedSlot.Count() >= MaxSelect)
        return false;
    s_lstSelectedSlot.Add(iSlotNo);
    UpdateCost();
    return true;
}

void UIPanelPowerBoard::OnClickCancelSelect()
{
    // During an opening the list also tells the routine which cells are still turning, so it must
    // not be emptied from here.
    if (s_bIsOpenStart || !s_dicItemSlot)
        return;
    for (const int slot : s_lstSelectedSlot) {
        if (const auto* cell = slot > 0 ? s_dicItemSlot->Find(slot) : nullptr; cell && *cell)
            (*cell)->OnClickCancelSelect();
    }
    s_lstSelectedSlot.Clear();
    UpdateCost();
}

void UIPanelPowerBoard::ClickSlot(int iSlotNo)
{
    // The click goes through the cell itself, so that the cell's own state changes along with the
    // selection.
    if (const auto* cell = iSlotNo > 0 ? s_dicItemSlot->Find(iSlotNo) : nullptr; cell && *cell)
        (*cell)->OnClick();
}

void UIPanelPowerBoard::OnClickSelect10()
{
    if (s_bIsOpenStart || !m_PowerBoardManager)
        return;
    const int received = m_PowerBoardManager->DicReceivedReward().Count();
    if (received >= SlotCount || !s_dicItemSlot)
        return;
    // Capped by the slots still closed: with 20 slots, 17 received and a limit of 5, the aim is 3.
    const int want = std::min(MaxSelect, SlotCount - received);

    // The draw works on a copy, so the slots chosen so far count before any cell is clicked.
    List<int> selection = s_lstSelectedSlot;
    if (selection.Count() == MaxSelect) {
        // A full selection gives way to a fresh one.
        for (const int slot : List<int>(selection))
            ClickSlot(slot);
        selection.Clear();
    }
    List<int> drawn;
    // Received and already chosen slots are drawn again. The aim never exceeds the number of
    // closed slots, so there are enough left to end the loop.
    while (selection.Count() < want) {
        const int slot = Random::Range(PowerBoardManager::POWER_BOARD_SLOT_START_INDEX, SlotCount + 1);
        if (m_PowerBoardManager->DicReceivedReward().ContainsKey(slot) || selection.Contains(slot))
            continue;
        selection.Add(slot);
        drawn.Add(slot);
    }
    for (const int slot : drawn)
        ClickSlot(slot);
    UpdateCost();
    UpdateRefreshCover();
}

// ---- Opening ----

void UIPanelPowerBoard::OnClickOpen()
{
    if (s_bIsOpenStart || s_lstSelectedSlot.IsEmpty())
        return;
    // Too few tokens leads to the purchase question and sends nothing; the selection stays for
    // another try.
    if (m_PowerBoardManager && m_PowerBoardManager->m_iUserPowerTokenAmount() < s_lstSelectedSlot.Count()) {
        GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_BUY_POWER_TOKEN", {Forever, &CommonUI::OnClickBuyPowerToken});
        return;
    }
    OrvexRPGNetwork::Instance()->SEND_P_POWER_BOARD_SELECT_REQ(UserManager::UserNo(), s_lstSelectedSlot);
}

void UIPanelPowerBoard::StartOpenItems(const List<S_POWER_BOARD_SELECT>& lstRewards)
{
    coOpenItems.Stop();
    coOpenItems = StartRoutine(CoOpenItems(lstRewards));
}

// The rewards are taken by value, since the routine runs on for frames after the caller's list may
// be gone.
Routine UIPanelPowerBoard::CoOpenItems(List<S_POWER_BOARD_SELECT> lstRewards)
{
    // Mended: an empty selection ended the sequence here and left the paid cells face down, without their rewards.
    s_bIsOpenStart = true;
    std::optional<S_GACHA_REWARD> heroReward;
    List<int> revealed;
    for (const S_POWER_BOARD_SELECT& entry : lstRewards) {
        if (const auto* cell = s_dicItemSlot ? s_dicItemSlot->Find(entry.Slot()) : nullptr; cell && *cell) {
            (*cell)->OnReceivedReward(entry.Slot());
            // Only cells that accepted their reward are waited for; a cell in another state might
            // never report back.
            if ((*cell)->state() == UIPowerBoardItem::STATE::Received)
                revealed.Add(entry.Slot());
        }
        // Only the first hero reward is kept, so one reply opens at most one hero popup.
        if (heroReward || !entry.HasReward())
            continue;
        const S_GACHA_REWARD& reward = entry.Reward();
        const auto type = ERewardType(reward.RewardType());
        // An item counts as a hero reward too when it names an original hero.
        if (type == ERewardType::RW_KESTREL || (type == ERewardType::RW_ITEM && reward.OriginalKestrelId() != 0))
            heroReward = reward;
    }

    // Mended: the wait was for every selected cell, so that one selected after the request, or missing from the
    // reply, locked the window for good. It waits for the revealed cells, and then lets go of the others.
    const auto isTurning = [&revealed] {
        return revealed.Exists([](int slot) { return s_lstSelectedSlot.Contains(slot); });
    };
    // Opened removes slots from the selection as the cards turn. With slots 3 and 7 revealed, the
    // wait goes on after 3 has reported and ends after 7.
    while (isTurning())
        co_await EndOfFrame();
    co_await EndOfFrame();
    // Walks a copy, so the loop holds even if a cell's cancelling alters the selection.
    for (const int slot : List<int>(s_lstSelectedSlot)) {
        if (const auto* cell = s_dicItemSlot ? s_dicItemSlot->Find(slot) : nullptr; cell && *cell)
            (*cell)->OnClickCancelSelect();
    }
    s_lstSelectedSlot.Clear();

    // A single reward gets no summary popup.
    if (lstRewards.Count() >= 2)
        CommonUI::OpenPowerBoardRewardPopup(lstRewards);
    if (heroReward)
        CommonUI::OpenKestrelRewardPopup(*heroReward);
    UpdateRefreshCover();
    UpdateCost();
    // Input stays locked for one more frame after the popups have been opened.
    co_await EndOfFrame();
    s_bIsOpenStart = false;
}

void UIPanelPowerBoard::Opened(int iSlotNo)
{
    s_lstSelectedSlot.Remove(iSlotNo);
}

// ---- Reset ----

void UIPanelPowerBoard::OnClickRefresh()
{
    if (!m_PowerBoardManager || m_PowerBoardManager->DicReceivedReward().IsEmpty())
        return;
    GlobalTopUI::OpenYesNoPopUp(
        "STRING_CODE_POWERBOARD_REFRESH_ASK",
        {Forever, [] { OrvexRPGNetwork::Instance()->SEND_P_POWER_BOARD_INIT_REQ(UserManager::UserNo()); }});
}

// ---- Focus and life ----

void UIPanelPowerBoard::OnClickClose()
{
    if (!s_bIsOpenStart)
        UIPanelWithPowerToken::OnClickClose();
}

void UIPanelPowerBoard::OnEventEscape()
{
    if (!s_bIsOpenStart)
        UIPanelWithPowerToken::OnEventEscape();
}

void UIPanelPowerBoard::OnFocused()
{
    UIPanelWithPowerToken::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
    UpdateCost();
    UpdateRefreshCover();
}

void UIPanelPowerBoard::OnDisable()
{
    coOpenItems.Stop();
    // Cleared before the cancelling below, which would otherwise return at once and leave the
    // cells selected.
    s_bIsOpenStart = false;
    OnClickCancelSelect();
    if (s_dicItemSlot)
        s_dicItemSlot->Clear();
    // Cancelling returns early when there is no cell map, so the list is emptied here in any case.
    s_lstSelectedSlot.Clear();
    if (m_PowerBoardManager)
        m_PowerBoardManager->onReceivedPowerBoardInfo.Remove(this, &UIPanelPowerBoard::OnRecvPowerBoardInfo);
    m_fxRefreshTable->SetActive(false);
    UIPanelWithPowerToken::OnDisable();
}

} // namespace orvex
