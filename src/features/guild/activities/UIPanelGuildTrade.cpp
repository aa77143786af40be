/*
 * Shows the player's own trade request in one of two blocks and the other members' requests as
 * rows, and keeps both in step with GuildManager's events. Those events are held from OnStart to
 * OnDestroy, whereas the language event is held only while the tab is enabled. Enabling the tab
 * either relies on a refresh or draws what the manager already stores. m_dicGuildTradeMember finds
 * a row by its requester's guid and is rebuilt together with the grid, because the give, collect
 * and language handlers all walk it.
 */
#include "features/guild/activities/UIPanelGuildTrade.h"

#include "features/guild/activities/UIGuildTradeReqItem.h"
#include "features/guild/activities/UIPopupGuildTradeItemReq.h"
#include "features/guild/activities/UIPopupGuildTradeRecvGetResult.h"
#include "foundation/ExtensionMethods.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPanelGuildTrade::ReqBeforeInfo)
{
    FIELDS(root, txtNextReqRemainTime, btnTradeRequest, goDisableTradeRequest);
}

REFLECT(UIPanelGuildTrade::ReqAfterInfo)
{
    FIELDS(root, txtRecvGetCount, btnRecvGet, txtEnableRecvGetCount, goDisableRecvGet);
}

REFLECT(UIPanelGuildTrade, CachedComponent)
{
    FIELDS(m_gridTradeMembers, m_myReqBefore, m_myReqAfter, m_myReqItem, m_popupTradeItemReq, m_popupRecvGetResult);
    METHODS(OnClickTradeRequest, OnClickRecvGetItem, OnClickClose);
}

namespace {

bool HasGuild()
{
    return GuildManager::IsInstantiated();
}

} // namespace

// ---- Lifetime ----

void UIPanelGuildTrade::OnStart()
{
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    // Records that the handlers were really added; OnDestroy removes nothing without it.
    m_bSubscribed = true;
    guild->onGuildTradeMyReqInfo.Add(this, &UIPanelGuildTrade::OnChangedGuildTradeMyReqInfo);
    guild->onGuildTradeReqMembers.Add(this, &UIPanelGuildTrade::OnChangedGuildTradeReqMembers);
    guild->onGuildTradeGiveOK.Add(this, &UIPanelGuildTrade::OnChangedGuildTradeGiveOK);
    guild->onGuildTradeRecvGetOK.Add(this, &UIPanelGuildTrade::OnChangedGuildTradeRecvGetOK);
}

void UIPanelGuildTrade::OnDestroy()
{
    if (!m_bSubscribed || !HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    guild->onGuildTradeMyReqInfo.Remove(this, &UIPanelGuildTrade::OnChangedGuildTradeMyReqInfo);
    guild->onGuildTradeReqMembers.Remove(this, &UIPanelGuildTrade::OnChangedGuildTradeReqMembers);
    guild->onGuildTradeGiveOK.Remove(this, &UIPanelGuildTrade::OnChangedGuildTradeGiveOK);
    guild->onGuildTradeRecvGetOK.Remove(this, &UIPanelGuildTrade::OnChangedGuildTradeRecvGetOK);
}

void UIPanelGuildTrade::OnEnable()
{
    StringData::s_onLanguage.Add(this, &UIPanelGuildTrade::OnChangedLanguage);
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    // On true nothing is drawn here, and the tab relies on the handlers added in OnStart. On false
    // the stored request and list are passed to those same handlers directly.
    if (guild->RefreshGuildTradeList())
        return;
    OnChangedGuildTradeMyReqInfo(guild->tradeMyReqInfo());
    OnChangedGuildTradeReqMembers(guild->tradeReqMemberList());
}

void UIPanelGuildTrade::OnDisable()
{
    StringData::s_onLanguage.Remove(this, &UIPanelGuildTrade::OnChangedLanguage);
}

// ---- The own request ----

void UIPanelGuildTrade::OnChangedGuildTradeMyReqInfo(const Ref<GuildTradeMyReqInfo>& info)
{
    if (!info)
        return;
    // One flag drives both roots, so exactly one of the two blocks is switched on.
    const bool mayAsk = info->isEnableTradeReq();
    SetActiveEx(m_myReqBefore.root, mayAsk);
    SetActiveEx(m_myReqAfter.root, !mayAsk);
    if (!mayAsk) {
        if (m_myReqItem)
            m_myReqItem->InitReqItemInfo(info);
        refreshRecvGetButtonState(info);
        return;
    }
    // The item is handed the block's time label because this panel never writes that label itself.
    if (m_myReqItem)
        m_myReqItem->InitReqItemRecvCountEmpty(info, m_myReqBefore.txtNextReqRemainTime);
    // Being allowed to ask shows the block, but the button in it stays disabled until the waiting
    // time is over.
    setButtonState(m_myReqBefore.btnTradeRequest, m_myReqBefore.goDisableTradeRequest, info->isNextReqRemainTimeOver());
}

void UIPanelGuildTrade::refreshRecvGetButtonState(const Ref<GuildTradeMyReqInfo>& info)
{
    // With 3 units left to collect, the button is enabled, its cover hidden and the count reads
    // (3). With 0 it is disabled, covered and reads (0).
    setButtonState(m_myReqAfter.btnRecvGet, m_myReqAfter.goDisableRecvGet, info->recvGetRemainCount() > 0);
    SetTextEx(m_myReqAfter.txtEnableRecvGetCount, Format("({0})", info->recvGetRemainCount()));
    refreshRecvGetCountText(info);
}

void UIPanelGuildTrade::refreshRecvGetCountText(const Ref<GuildTradeMyReqInfo>& info)
{
    // Kept apart from the button state so that a change of language can redo this translated text
    // alone.
    SetTextEx(m_myReqAfter.txtRecvGetCount,
              StringData::FormatLocalizedString("STRING_CODE_GUILD_TRADE_N_RECV", info->recvGetCount()));
}

void UIPanelGuildTrade::setButtonState(const Handle<Button>& btn, const Handle<Node>& goDisable, bool bEnable)
{
    if (btn)
        btn->interactable(bEnable);
    SetActiveEx(goDisable, !bEnable);
}

// ---- The others' requests ----

void UIPanelGuildTrade::OnChangedGuildTradeReqMembers(const GuildManager::TradeRequests& lstInfo)
{
    if (!m_gridTradeMembers)
        return;
    m_gridTradeMembers->ClearItems();
    // The map must be emptied along with the grid, or it would keep handles to rows that were just
    // cleared.
    m_dicGuildTradeMember.Clear();
    int number = 0;
    for (const auto& request : lstInfo) {
        // Requests without a member entry are skipped before the number rises, so the numbering
        // has no gaps: if the second of three is skipped, the rows read 1 and 2.
        if (!request->guildMember())
            continue;
        const auto row = m_gridTradeMembers->CreateItem<UIGuildTradeMember>();
        if (!row)
            break;
        row->InitTradeMember(++number, request);
        m_dicGuildTradeMember.Set(request->reqUserGuid(), row);
    }
}

void UIPanelGuildTrade::OnChangedGuildTradeGiveOK(const Ref<GuildTradeReqMemberInfo>& info, int haveAmount)
{
    for (const auto& [requester, row] : m_dicGuildTradeMember) {
        // The requester's row takes the whole updated request. The other rows get only the item id
        // and the player's new amount, since they may ask for the same item.
        if (requester == info->reqUserGuid())
            row->OnChangedGuildTradeGiveOK(info, haveAmount);
        else
            row->OnChangedMyHaveItemCount(info->reqItemID(), haveAmount);
    }
}

void UIPanelGuildTrade::OnChangedGuildTradeRecvGetOK(const P_GUILD_EXCHANGE_RECEIVE_ACK& ack,
                                                     const Ref<GuildTradeMyReqInfo>& info, int, int haveAmount)
{
    if (m_popupRecvGetResult)
        m_popupRecvGetResult->OpenResult(ack);
    // Collecting changes how many of the item the player holds, so every row is told. The player's
    // own block is not redrawn here but in OnChangedGuildTradeMyReqInfo.
    for (const auto& [requester, row] : m_dicGuildTradeMember)
        row->OnChangedMyHaveItemCount(info->reqItemID(), haveAmount);
}

void UIPanelGuildTrade::OnChangedLanguage(LANGUAGE)
{
    for (const auto& [requester, row] : m_dicGuildTradeMember)
        row->RefreshRemainSecondText();
    const auto info = HasGuild() ? GuildManager::Instance()->tradeMyReqInfo() : nullptr;
    if (!info)
        return;
    // The same test as in OnChangedGuildTradeMyReqInfo, so the text that is renewed belongs to the
    // block on screen.
    if (!info->isEnableTradeReq())
        refreshRecvGetCountText(info);
    else if (m_myReqItem)
        m_myReqItem->RefreshRemainSecondText();
}

// ---- Buttons ----

void UIPanelGuildTrade::OnClickTradeRequest()
{
    if (m_popupTradeItemReq)
        m_popupTradeItemReq->OpenTradeItemReq();
}

void UIPanelGuildTrade::OnClickRecvGetItem()
{
    // The click itself changes nothing on screen; the result is shown by
    // OnChangedGuildTradeRecvGetOK.
    NetworkManager::RequestGuildTradeRecvGetItem();
}

void UIPanelGuildTrade::OnClickClose()
{
    // Closing the tab also closes the request popup, but only if it is open.
    if (m_popupTradeItemReq && m_popupTradeItemReq->activeSelf())
        m_popupTradeItemReq->OnClickClose();
}

} // namespace orvex
