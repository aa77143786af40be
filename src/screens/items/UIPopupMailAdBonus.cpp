/*
 * Shows a mail's rewards and requests them, either as they stand or raised by the advert bonus
 * rate. Init stores the mail, RequestMail reads it back for both kinds of claim, and OnDisable
 * drops it, so a claim that arrives after the window has closed sends nothing.
 */
#include "screens/items/UIPopupMailAdBonus.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "protocol/common/MakeReward.h"
#include "state/Mail.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupMailAdBonus, UIPopupWindowBase)
{
    FIELDS(m_gridReward, m_txtDesc);
    METHODS(OnClickNormalReceive, OnClickWatchAD);
}

namespace {

std::string Explanation(EMailCode kind)
{
    if (kind == EMailCode::MC_AD_BONUS_REWARD_100)
        return StringData::GetLocalizedString("STRING_CODE_MAIL_EXPLANATION_MC_AD_BONUS_REWARD_2");
    if (kind == EMailCode::MC_AD_BONUS_REWARD_50)
        return StringData::GetLocalizedString("STRING_CODE_MAIL_EXPLANATION_MC_AD_BONUS_REWARD_1");
    // Mail of another kind gets an empty description.
    return {};
}

/// The request needs both attachments, so one that the mail lacks is sent empty.
S_REWARD Scaled(const std::optional<S_REWARD>& attachment, float factor)
{
    if (!attachment)
        return MakeReward({}, 0, 0);
    // Factor 1 passes the attachment on untouched, without a detour through float, which holds
    // whole numbers exactly only up to 16,777,216.
    if (factor == 1)
        return *attachment;
    // Rounds up, so a fraction falls in the player's favour: 5 at a factor of 1.5 makes 7.5 and is
    // sent as 8.
    return MakeReward(ERewardType(attachment->RewardType()), attachment->RewardId(),
                      Math::CeilToInt(factor * float(attachment->RewardCount())));
}

} // namespace

void UIPopupMailAdBonus::Init(const Ref<Mail>& mailInfo)
{
    if (!mailInfo)
        return;
    m_MailInfo = mailInfo;

    m_gridReward->ClearItems();
    for (const S_REWARD& reward : mailInfo->rewardList()) {
        if (const auto icon = reward.RewardCount() > 0 ? m_gridReward->CreateItem<UIItemIcon>(true) : nullptr) {
            icon->InitReward(reward);
            icon->SetInGameEventBonus(false);
            icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(reward.RewardId()));
        }
    }
    m_txtDesc->text(Explanation(mailInfo->type()));
}

void UIPopupMailAdBonus::OnResultWatchAd(bool bSuccess)
{
    if (!bSuccess)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
}

void UIPopupMailAdBonus::OnAdRewarded(bool bSuccess)
{
    // Tested before the result, so a failure reported after the popup has closed raises no
    // message.
    if (!m_MailInfo)
        return;
    if (!bSuccess)
        return OnResultWatchAd(false);
    // The rate belongs to the mail's type and scales both attachments alike; the last argument
    // tells the server whether the mail is an advert bonus mail.
    RequestMail(UserManager::GetAdBonusRate(m_MailInfo->type()), m_MailInfo->IsAdBonusMail());
}

void UIPopupMailAdBonus::RequestMail(float factor, bool isAdBonus) const
{
    if (!m_MailInfo)
        return;
    OrvexRPGNetwork::Instance()->SEND_P_MAIL_RECV_REQ(UserManager::UserNo(), m_MailInfo->Guid(),
                                                      Scaled(m_MailInfo->attachment1(), factor),
                                                      Scaled(m_MailInfo->attachment2(), factor), isAdBonus);
}

void UIPopupMailAdBonus::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    m_MailInfo = nullptr;
}

} // namespace orvex
