#pragma once

#include "foundation/CachedComponent.h"
#include "state/guild/GuildTradeReqMemberInfo.h"

namespace orvex {

class Button;
class Label;
class Slider;
class UIItemIcon;
class UIKestrelIcon;

/// Shows the time left of a trade request, and follows it each frame.
class UIGuildTradeReqBase : public CachedComponent {
public:
    static void Describe(Type<UIGuildTradeReqBase>& type);

    /// A request runs for 20 hours at most.
    static constexpr int RequestSeconds = 72'000;

    void setReqItemInfo(const Ref<GuildTradeReqMemberInfo>& info, const Handle<Label>& txtTimeRemain,
                        bool bShowRemainTimeEvenIfZero);
    void setSlider(const Handle<Slider>& sliderRemainTime);
    void RefreshRemainSecondText();

    const Ref<GuildTradeReqMemberInfo>& reqItemInfo() const { return m_reqItemInfo; }

protected:
    void OnUpdate() override;

    Ref<GuildTradeReqMemberInfo> m_reqItemInfo;
    int m_iEndRemainSecondsOnUI = 0;
    bool m_bShowRemainTimeEvenIfZero = true;
    Handle<Label> m_currTimeRemainSecondsText;
    Handle<Slider> m_sliderRemainSeconds;
};

/// A requested item with its time left and how much of it has been given.
class UIGuildTradeReqItem : public UIGuildTradeReqBase {
public:
    static void Describe(Type<UIGuildTradeReqItem>& type);

    struct ReqItemUI {
        static void Describe(Type<ReqItemUI>& type);

        Handle<UIItemIcon> itemIcon;
        Handle<Label> txtTimeRemain, txtRecvCounter;
        Handle<Slider> sliderRecvCount;
    };

    void InitReqItemInfo(const Ref<GuildTradeReqMemberInfo>& reqInfo);
    /// The remaining time goes to `txtTimeRemain`; the counter shows nothing given of nothing.
    void InitReqItemRecvCountEmpty(const Ref<GuildTradeReqMemberInfo>& reqInfo, const Handle<Label>& txtTimeRemain);
    void RefreshRecvCounter(const Ref<GuildTradeReqMemberInfo>& reqInfo);

protected:
    ReqItemUI m_reqItemUI;
};

/// Another member's request, which the player can give to from his own stock.
class UIGuildTradeMember final : public UIGuildTradeReqItem {
public:
    static void Describe(Type<UIGuildTradeMember>& type);

    struct ReqUserInfo {
        static void Describe(Type<ReqUserInfo>& type);

        Handle<UIKestrelIcon> faceIcon;
        Handle<Label> txtName, txtGrade;
    };

    void InitTradeMember(int iNo, const Ref<GuildTradeReqMemberInfo>& info);
    void RefreshMyHaveState();
    void RefreshMyHaveState(int haveAmount);
    void OnChangedGuildTradeGiveOK(const Ref<GuildTradeReqMemberInfo>& info, int haveAmount);
    void OnChangedMyHaveItemCount(int iItemID, int haveAmount);
    void OnClickDonate();

    const Ref<GuildTradeReqMemberInfo>& memberInfo() const { return m_memberInfo; }

private:
    Handle<Label> m_txtNumber, m_txtMyHaveState;
    ReqUserInfo m_reqUserInfo;
    Handle<Button> m_btnDonate;
    Handle<Node> m_goDonateDisable;
    Ref<GuildTradeReqMemberInfo> m_memberInfo;
};

/// The time until the player may ask again, with a bar that fills as it runs out.
class UIGuildTradeNextReqRemainTime final : public UIGuildTradeReqBase {
public:
    static void Describe(Type<UIGuildTradeNextReqRemainTime>& type);

    void InitReqItemInfo(const Ref<GuildTradeReqMemberInfo>& reqInfo, bool bShowRemainTimeEvenIfZero);

private:
    Handle<Label> m_txtTimeRemain;
    Handle<Slider> m_sliderRemainTime;
};

} // namespace orvex
