/*
 * Fills one mailbox entry from a mail or from a ticket's table row, and turns clicks on it into a
 * server request, a popup or another screen. The two Init methods choose which set of parts is
 * visible and store what the matching click handler reads later: the mail's UID or the table row.
 * A mail entry also runs a routine that redraws the time left and hides the node once the mail has
 * expired.
 */
#include "features/social/UIPostItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "protocol/common/MakeReward.h"
#include "screens/items/UIPopupMailAdBonus.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIRewardIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIPostItem, Component)
{
    FIELDS(m_arPostObjects, m_txtRemainTime, m_objAdBonus, m_gridRewards, m_txtTitle, m_txtDesc);
    FIELDS(m_KestrelTicketObjects, m_sprItemIcon);
    METHODS(OnClickPost, OnClickTicketUse);
}

void UIPostItem::ShowParts(bool bMail)
{
    for (const auto& part : m_arPostObjects)
        SetActiveEx(part, bMail);
    for (const auto& part : m_KestrelTicketObjects)
        SetActiveEx(part, !bMail);
}

void UIPostItem::ShowPostObjects()
{
    ShowParts(true);
}

void UIPostItem::ShowTicketObjects()
{
    ShowParts(false);
}

void UIPostItem::InitMail(const Ref<Mail>& mailInfo)
{
    // A null mail resets the UID alone and leaves what is displayed untouched.
    if (!mailInfo) {
        m_lMailUID = 0;
        return;
    }
    ShowPostObjects();
    m_lMailUID = mailInfo->Guid();
    m_dateExpireTime = mailInfo->expireTime();
    SetTextEx(m_txtTitle, mailInfo->title());
    SetTextEx(m_txtDesc, mailInfo->description());
    if (m_gridRewards) {
        // An entry can be filled more than once, so the previous mail's icons go before new ones
        // are added.
        m_gridRewards->ClearItems();
        for (const S_REWARD& reward : mailInfo->rewardList()) {
            if (const auto icon = m_gridRewards->CreateItem<UIRewardIcon>())
                icon->InitReward(reward, false);
        }
    }
    m_objAdBonus->SetActive(mailInfo->IsAdBonusMail());
    // The earlier countdown is stopped first, or two routines would write the same label. An
    // inactive entry starts none.
    m_coUpdateMail.Stop();
    if (isActiveAndEnabled())
        m_coUpdateMail = StartRoutine(CoUpdateMail());
}

Routine UIPostItem::CoUpdateMail()
{
    // The expiry time is compared with the server clock on each pass, so a mail that has already
    // expired skips the loop and is hidden at once. The cast drops fractions: with 90.5 seconds
    // left, 90 is formatted.
    while (m_dateExpireTime > ServerClock::currentServerTime) {
        const int left = int((m_dateExpireTime - ServerClock::currentServerTime).totalSeconds());
        m_txtRemainTime->text(StringData::FormatTimeCount(left, StringData::TIME_FORMAT::MINUTE));
        co_await Seconds(1);
    }
    node()->SetActive(false);
}

void UIPostItem::InitKestrelSelectTicket(int iItemId)
{
    ShowTicketObjects();
    ticketItemData = ItemData::GetTableData(iItemId);
    // An unknown id, an item of another kind or a piece count of zero leaves the icon and texts as
    // they were.
    if (!ticketItemData || !ticketItemData->isKestrelSelectTicket() ||
        ticketItemData->GetKestrelSelectTicketPieceCount() == 0)
        return;
    m_sprItemIcon->SetSpriteAsync(ticketItemData->m_szIconPath);
    SetTextEx(m_txtTitle, StringData::GetLocalizedString(ticketItemData->m_szName));
    SetTextEx(m_txtDesc, StringData::GetLocalizedString(ticketItemData->m_szDesc));
}

void UIPostItem::OnClickPost()
{
    // The entry keeps the UID instead of the mail, so the click does nothing once the lookup finds
    // no such mail.
    const Ref<Mail> mail = UserManager::GetMail(m_lMailUID);
    if (!mail)
        return;
    // For these mails the click sends no request itself; the popup receives the mail instead.
    if (mail->IsAdBonusMail()) {
        if (const auto popup = UIWindowManager::Open<UIPopupMailAdBonus>(WindowNames::MAIL_AD_BONUS_POPUP_NAME))
            popup->Init(mail);
        return;
    }
    // The request takes two rewards, so an absent attachment is replaced by this zero reward. A
    // mail with only the first sends that one and `none`.
    const S_REWARD none = MakeReward({}, 0, 0);
    OrvexRPGNetwork::Instance()->SEND_P_MAIL_RECV_REQ(UserManager::UserNo(), m_lMailUID,
                                                      mail->attachment1().value_or(none),
                                                      mail->attachment2().value_or(none), false);
}

void UIPostItem::OnClickTicketUse()
{
    if (!ticketItemData)
        return;
    Places::OpenHeroTicket(ticketItemData->TID);
}

} // namespace orvex
