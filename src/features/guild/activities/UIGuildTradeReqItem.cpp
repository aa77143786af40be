/*
 * Shows guild trade requests with their time left, how much has been given and whether the player
 * can donate. The base class keeps the request and the last second drawn, and its per-frame update
 * touches the widgets only when that second changes. The derived classes hand it their label or
 * slider and add the item, the requester and the player's own stock. A donation is only requested
 * here; the counters move when the OnChanged methods are called with new amounts.
 */
#include "features/guild/activities/UIGuildTradeReqItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIGuildTradeReqBase, CachedComponent) {}

REFLECT(UIGuildTradeReqItem::ReqItemUI)
{
    FIELDS(itemIcon, txtTimeRemain, txtRecvCounter, sliderRecvCount);
}

REFLECT(UIGuildTradeReqItem, UIGuildTradeReqBase)
{
    FIELDS(m_reqItemUI);
}

REFLECT(UIGuildTradeMember::ReqUserInfo)
{
    FIELDS(faceIcon, txtName, txtGrade);
}

REFLECT(UIGuildTradeMember, UIGuildTradeReqItem)
{
    FIELDS(m_txtNumber, m_reqUserInfo, m_txtMyHaveState, m_btnDonate, m_goDonateDisable);
    METHODS(OnClickDonate);
}

REFLECT(UIGuildTradeNextReqRemainTime, UIGuildTradeReqBase)
{
    FIELDS(m_txtTimeRemain, m_sliderRemainTime);
}

// ---- The time left ----

void UIGuildTradeReqBase::setReqItemInfo(const Ref<GuildTradeReqMemberInfo>& info, const Handle<Label>& txtTimeRemain,
                                         bool bShowRemainTimeEvenIfZero)
{
    // All four values are stored before the refresh, which reads the label, the flag and the
    // seconds. A null request is accepted and counts as 0 seconds, and OnUpdate then leaves the
    // label alone.
    m_reqItemInfo = info;
    m_currTimeRemainSecondsText = txtTimeRemain;
    m_bShowRemainTimeEvenIfZero = bShowRemainTimeEvenIfZero;
    m_iEndRemainSecondsOnUI = info ? info->GetRemainSeconds() : 0;
    RefreshRemainSecondText();
}

void UIGuildTradeReqBase::setSlider(const Handle<Slider>& sliderRemainTime)
{
    m_sliderRemainSeconds = sliderRemainTime;
    // The bar's full length is the longest possible request, since OnUpdate writes elapsed seconds
    // out of RequestSeconds.
    if (m_sliderRemainSeconds)
        m_sliderRemainSeconds->maxValue(float(RequestSeconds));
}

void UIGuildTradeReqBase::RefreshRemainSecondText()
{
    if (!m_currTimeRemainSecondsText)
        return;
    // At zero the flag chooses between an empty label and a written-out zero time.
    if (!m_bShowRemainTimeEvenIfZero && m_iEndRemainSecondsOnUI < 1)
        return m_currTimeRemainSecondsText->text("");
    m_currTimeRemainSecondsText->text(StringData::FormatLocalizedString(
        "STRING_CODE_GUILD_N_REMAIN",
        StringData::FormatTimeCount(m_iEndRemainSecondsOnUI, StringData::TIME_FORMAT::HH_MM_SS)));
}

void UIGuildTradeReqBase::OnUpdate()
{
    if (!m_reqItemInfo)
        return;
    const int seconds = m_reqItemInfo->GetRemainSeconds();
    // Runs each frame, but the text is formatted and the bar moved only when the whole second
    // differs from the one on screen.
    if (seconds == m_iEndRemainSecondsOnUI)
        return;
    m_iEndRemainSecondsOnUI = seconds;
    RefreshRemainSecondText();
    // The bar shows time passed, not time left: with 18,000 seconds remaining it stands at 72,000
    // - 18,000 = 54,000, three quarters full.
    if (m_sliderRemainSeconds)
        m_sliderRemainSeconds->value(float(RequestSeconds - seconds));
}

// ---- A requested item ----

void UIGuildTradeReqItem::InitReqItemInfo(const Ref<GuildTradeReqMemberInfo>& reqInfo)
{
    // The request must not be null here, as its item id and its counters are read without a check.
    if (m_reqItemUI.itemIcon)
        m_reqItemUI.itemIcon->InitItemData(reqInfo->reqItemID(), 0);
    setReqItemInfo(reqInfo, m_reqItemUI.txtTimeRemain, true);
    RefreshRecvCounter(reqInfo);
}

void UIGuildTradeReqItem::InitReqItemRecvCountEmpty(const Ref<GuildTradeReqMemberInfo>& reqInfo,
                                                    const Handle<Label>& txtTimeRemain)
{
    // Unlike InitReqItemInfo, this accepts a null request, which is only passed on to the base and
    // shows as zero time. The item icon is not touched.
    setReqItemInfo(reqInfo, txtTimeRemain, true);
    SetTextEx(m_reqItemUI.txtRecvCounter, "0/0");
    SetValueEx(m_reqItemUI.sliderRecvCount, 0);
}

void UIGuildTradeReqItem::RefreshRecvCounter(const Ref<GuildTradeReqMemberInfo>& reqInfo)
{
    // The text and the bar come from the same request, so they must be refreshed together to
    // agree.
    SetTextEx(m_reqItemUI.txtRecvCounter, reqInfo->recvCountText());
    SetValueEx(m_reqItemUI.sliderRecvCount, reqInfo->recvRatio());
}

// ---- Another member's request ----

void UIGuildTradeMember::InitTradeMember(int iNo, const Ref<GuildTradeReqMemberInfo>& info)
{
    // Stored first, because RefreshMyHaveState at the end reads the item id from it. The request
    // itself must not be null.
    m_memberInfo = info;
    SetTextEx(m_txtNumber, Format("{0}", iNo));
    // The requester may not be found among the guild's members. The face, name and grade then stay
    // as they were, while the item and the donate state are still filled in.
    if (const Ref<GuildMember> member = info->guildMember()) {
        if (m_reqUserInfo.faceIcon) {
            m_reqUserInfo.faceIcon->propertyBGPath = VornDefines::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
            m_reqUserInfo.faceIcon->InitKestrel(member->leaderKestrel());
        }
        if (m_reqUserInfo.txtName)
            // The name was escaped twice, once here and once by the format, and showed the escape's markup.
            m_reqUserInfo.txtName->nameText(StringData::FormatUserLevelName(member->userLevel(), member->name()));
        TextEx::SetLocalizedText(m_reqUserInfo.txtGrade,
                                 StringData::GetTextIDGuildMemberGrade(member->GuildMemberGrade()));
    }
    InitReqItemInfo(info);
    RefreshMyHaveState();
}

void UIGuildTradeMember::RefreshMyHaveState()
{
    // Looks up the player's current stock of the requested item. It reads the stored request
    // unchecked, so InitTradeMember has to come first.
    RefreshMyHaveState(UserManager::GetItemCount(m_memberInfo->reqItemID()));
}

void UIGuildTradeMember::RefreshMyHaveState(int haveAmount)
{
    SetTextEx(m_txtMyHaveState, StringData::FormatNumberWithCommaString(haveAmount));
    // Donating needs at least one item in stock and a request that is still open. With 5 in stock
    // and the request complete, the button is locked and the disabled overlay shows; with 5 in
    // stock and the request open, it is the reverse.
    const bool isComplete = m_memberInfo && m_memberInfo->isRecvComplete();
    if (m_btnDonate)
        m_btnDonate->interactable(haveAmount > 0 && !isComplete);
    // This condition is the exact opposite of the button's, so the overlay and the button cannot
    // contradict each other.
    SetActiveEx(m_goDonateDisable, isComplete || haveAmount < 1);
}

void UIGuildTradeMember::OnChangedGuildTradeGiveOK(const Ref<GuildTradeReqMemberInfo>& info, int haveAmount)
{
    // The counter is drawn from the request passed in, whereas the donate state still checks the
    // stored one for completeness.
    RefreshRecvCounter(info);
    RefreshMyHaveState(haveAmount);
}

void UIGuildTradeMember::OnChangedMyHaveItemCount(int iItemID, int haveAmount)
{
    // Stock changes arrive for any item, and only one that concerns the requested item redraws
    // this row.
    if (m_memberInfo && m_memberInfo->reqItemID() == iItemID)
        RefreshMyHaveState(haveAmount);
}

void UIGuildTradeMember::OnClickDonate()
{
    // Names the requester and the item but no amount. The row does not count the gift itself; it
    // waits for OnChangedGuildTradeGiveOK.
    if (m_memberInfo)
        NetworkManager::RequestGuildTradeGiveItem(m_memberInfo->reqUserGuid(), m_memberInfo->reqItemID());
}

// ---- The time until the next request ----

void UIGuildTradeNextReqRemainTime::InitReqItemInfo(const Ref<GuildTradeReqMemberInfo>& reqInfo,
                                                    bool bShowRemainTimeEvenIfZero)
{
    // The flag is passed through to the base, so the caller decides whether a finished wait reads
    // as zero time or as an empty label.
    if (m_txtTimeRemain)
        setReqItemInfo(reqInfo, m_txtTimeRemain, bShowRemainTimeEvenIfZero);
    if (m_sliderRemainTime)
        setSlider(m_sliderRemainTime);
}

} // namespace orvex
