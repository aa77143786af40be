/*
 * Turns a server mail record into a Mail and answers what the mail lists need to know about it.
 * CreateMail fills the fields once, and the methods after it only read them.
 */
#include "state/Mail.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "state/UserManager.h"

namespace orvex {

Ref<Mail> Mail::CreateMail(const S_MAIL& mail)
{
    const auto made = MakeRef<Mail>();
    made->m_lMailGuid = mail.MailGuid();
    made->m_eMailType = mail.BodyCode();
    // Expiry is counted from the time of receipt; a record without one leaves the date at its
    // default.
    if (mail.HasRecvTime())
        made->m_dateExpireTime =
            VornDefines::GetDateTime(mail.RecvTime()).AddDays(UserManager::MAIL_NOTICE_EXPIRE_DAYS);
    if (mail.HasAttach1())
        made->m_lstRewards.Add(mail.Attach1());
    // Rewards are packed without gaps, so a record with only a second attachment yields it at
    // index 0, as attachment1().
    if (mail.HasAttach2())
        made->m_lstRewards.Add(mail.Attach2());
    return made;
}

bool Mail::IsAdBonusMail() const
{
    return m_eMailType == EMailCode::MC_AD_BONUS_REWARD_50 || m_eMailType == EMailCode::MC_AD_BONUS_REWARD_100;
}

bool Mail::isExpired() const
{
    return ServerClock::currentServerTime > m_dateExpireTime;
}

bool Mail::IsFiltered(MAIL_LIST_TYPE eType) const
{
    // A MC_FHP mail is left out of the SYSTEM list, and a mail with another code is left out of
    // the FRIEND list.
    return eType == (m_eMailType == EMailCode::MC_FHP ? MAIL_LIST_TYPE::SYSTEM : MAIL_LIST_TYPE::FRIEND);
}

std::optional<S_REWARD> Mail::Attachment(int index) const
{
    return m_lstRewards.HasIndex(index) ? std::optional(m_lstRewards[index]) : std::nullopt;
}

std::string Mail::LocalizedText(const std::string& keyPrefix) const
{
    // A code that the enum doesn't know ends the key in DEFAULT, as in
    // STRING_CODE_MAIL_TITLE_DEFAULT.
    return StringData::GetLocalizedString(keyPrefix + (IsEnumMember(m_eMailType) ? EnumName(m_eMailType) : "DEFAULT"));
}

} // namespace orvex
