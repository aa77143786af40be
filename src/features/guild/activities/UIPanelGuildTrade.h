#pragma once

#include "foundation/CachedComponent.h"
#include "foundation/StringData.h"
#include "state/guild/GuildManager.h"

namespace orvex {

class Button;
class Label;
class UIGridRoot;
class UIGuildTradeMember;
class UIGuildTradeReqItem;
class UIPopupGuildTradeItemReq;
class UIPopupGuildTradeRecvGetResult;

/// The trade tab of the guild lobby: the player's own request above, the other members' requests below.
class UIPanelGuildTrade final : public CachedComponent {
public:
    static void Describe(Type<UIPanelGuildTrade>& type);

    /// The block shown while the player may ask for an item.
    struct ReqBeforeInfo {
        static void Describe(Type<ReqBeforeInfo>& type);

        Handle<Node> root;
        Handle<Label> txtNextReqRemainTime;
        Handle<Button> btnTradeRequest;
        Handle<Node> goDisableTradeRequest;
    };

    /// The block shown while the request runs or given units wait to be collected.
    struct ReqAfterInfo {
        static void Describe(Type<ReqAfterInfo>& type);

        Handle<Node> root;
        Handle<Label> txtRecvGetCount;
        Handle<Button> btnRecvGet;
        Handle<Label> txtEnableRecvGetCount;
        Handle<Node> goDisableRecvGet;
    };

    void OnChangedGuildTradeMyReqInfo(const Ref<GuildTradeMyReqInfo>& info);
    void OnChangedGuildTradeReqMembers(const GuildManager::TradeRequests& lstInfo);
    void OnChangedGuildTradeGiveOK(const Ref<GuildTradeReqMemberInfo>& info, int haveAmount);
    void OnChangedGuildTradeRecvGetOK(const P_GUILD_EXCHANGE_RECEIVE_ACK& ack, const Ref<GuildTradeMyReqInfo>& info,
                                      int deltaGetCount, int haveAmount);
    void OnChangedLanguage(LANGUAGE eLanguage);
    void refreshRecvGetCountText(const Ref<GuildTradeMyReqInfo>& info);
    void refreshRecvGetButtonState(const Ref<GuildTradeMyReqInfo>& info);
    /// The button's state and its cover's; either may be missing.
    static void setButtonState(const Handle<Button>& btn, const Handle<Node>& goDisable, bool bEnable);

    void OnClickTradeRequest();
    void OnClickRecvGetItem();
    void OnClickClose();

    const Dictionary<int64_t, Handle<UIGuildTradeMember>>& memberRows() const { return m_dicGuildTradeMember; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIGridRoot> m_gridTradeMembers;
    ReqBeforeInfo m_myReqBefore;
    ReqAfterInfo m_myReqAfter;
    Handle<UIGuildTradeReqItem> m_myReqItem;
    Handle<UIPopupGuildTradeItemReq> m_popupTradeItemReq;
    Handle<UIPopupGuildTradeRecvGetResult> m_popupRecvGetResult;
    Dictionary<int64_t, Handle<UIGuildTradeMember>> m_dicGuildTradeMember;
    bool m_bSubscribed = false;
};

} // namespace orvex
