/*
 * Holds the mail list with the time it was received. RefreshMails announces the held list while it
 * is recent and asks the server for a new one after that; SetMails takes in a received list.
 */
#include "state/UserManager.h"

#include "foundation/ServerClock.h"
#include "net/OrvexRPGNetwork.h"

namespace orvex {

Ref<Mail> UserManager::GetMail(int64_t lMailGuid)
{
    return s_dicMails.Get(lMailGuid);
}

float UserManager::GetAdBonusRate(EMailCode eMailCode)
{
    switch (eMailCode) {
    case EMailCode::MC_AD_BONUS_REWARD_50: return 1.5f;
    case EMailCode::MC_AD_BONUS_REWARD_100: return 2;
    default: return 1;
    }
}

void UserManager::SetMails(const List<Mail::S_MAIL>& lstMails)
{
    ClearMails();
    for (const Mail::S_MAIL& mail : lstMails)
        s_dicMails.Set(mail.MailGuid(), Mail::CreateMail(mail));
    // Must follow ClearMails, which resets this time; the other way round, the next refresh would
    // ask the server again at once.
    s_dateMailListTime = ServerClock::currentServerTime;
    onMailInfoUpdated.Raise();
}

void UserManager::DelMail(int64_t lMailGuid)
{
    if (s_dicMails.Remove(lMailGuid))
        onMailInfoUpdated.Raise();
}

void UserManager::RefreshMails()
{
    if (ServerClock::currentServerTime < s_dateMailListTime.AddSeconds(MAIL_REFRESH_INTERVAL))
        return onMailInfoUpdated.Raise();
    OrvexRPGNetwork::Instance()->SEND_P_MAIL_LIST_REQ(s_nUserNo);
}

void UserManager::RefreshMailListTime(bool isNewMail)
{
    // The default date lies long ago, so the next RefreshMails sends a request.
    s_dateMailListTime = {};
    SetNewMail(isNewMail);
}

void UserManager::ClearMails()
{
    s_dicMails.Clear();
    RefreshMailListTime(false);
}

} // namespace orvex
