/*
 * Shows a player's mails and pays out the attachments of one mail at a time. Both requests work on
 * the account's mail map, and the serial that the listing sends as the mail's id is what the
 * client sends back to collect it. Collecting takes the mail off the account and then grants its
 * two slots one after the other, with a percentage on top for advert mails.
 */
#include "protocol/common/MakeReward.h"
#include "protocol/social/Mail.h"
#include "server/game/Rules.h"
#include "server/game/Social.h"

namespace orvex::server {

namespace {

using enum EResultCode;

/// An empty slot is three zeros.
S_REWARD AttachmentOf(const Mail& mail, int slot)
{
    const Attachment attachment = mail.attachments.Get(slot);
    return MakeReward(static_cast<ERewardType>(attachment.kind), attachment.id, attachment.count);
}

/// The oldest first, and no more than fit into a reply.
P_MAIL_LIST_ACK ListMail(Turn& turn, const P_MAIL_LIST_REQ&)
{
    constexpr int MostMails = 100;
    auto reply = Success<P_MAIL_LIST_ACK>();
    for (const auto& [serial, mail] : turn.account.mails) {
        if (reply.MailListCount() == MostMails)
            break;
        reply.AddMailList(P_MAIL_LIST_ACK::Types::S_MAIL::CreateBuilder()
                              .SetMailGuid(serial)
                              .SetRecvTime(mail.time)
                              .SetBodyCode(static_cast<EMailCode>(mail.code))
                              .SetAttach1(AttachmentOf(mail, 0))
                              .SetAttach2(AttachmentOf(mail, 1)));
    }
    return reply.Build();
}

// The percentage comes from the mail's own code, so asking for the bonus on another mail adds
// nothing.
int AdvertBonusPercent(const Mail& mail)
{
    switch (static_cast<EMailCode>(mail.code)) {
    case EMailCode::MC_AD_BONUS_REWARD_50: return 50;
    case EMailCode::MC_AD_BONUS_REWARD_100: return 100;
    default: return 0;
    }
}

/// The client repeats the attachment, but the amount is the server's own.
std::optional<S_REWARD> Collect(Turn& turn, const S_REWARD& attached, const S_REWARD& stated, int bonusPercent)
{
    if (attached.RewardCount() == 0)
        return std::nullopt;
    Require(stated.RewardType() == attached.RewardType() && stated.RewardId() == attached.RewardId(),
            RC_WRONG_MAIL_ATTACH_INFO);
    // Whole-number division drops the fraction: 15 with a bonus of 50 gives 15 + 750 / 100 = 22.
    const int count = attached.RewardCount() + attached.RewardCount() * bonusPercent / 100;
    return turn.Grant(static_cast<ERewardType>(attached.RewardType()), attached.RewardId(), count).First();
}

P_MAIL_RECV_ACK CollectMail(Turn& turn, const P_MAIL_RECV_REQ& request)
{
    Require(turn.account.mails.ContainsKey(request.MailGuid()), RC_DELETED_MAIL);
    // A copy, because the entry is removed next while both slots are still to be paid.
    const Mail mail = turn.account.mails[request.MailGuid()];
    turn.account.mails.Remove(request.MailGuid());

    const int bonus = request.IsAdBonus() ? AdvertBonusPercent(mail) : 0;
    auto reply = Success<P_MAIL_RECV_ACK>();
    // An empty slot pays nothing, whatever the client states for it, and its field in the reply
    // stays unset.
    if (const auto first = Collect(turn, AttachmentOf(mail, 0), request.Attach1(), bonus))
        reply.SetAttach1(*first);
    if (const auto second = Collect(turn, AttachmentOf(mail, 1), request.Attach2(), bonus))
        reply.SetAttach2(*second);
    return reply.SetMailGuid(request.MailGuid()).Build();
}

RULES(ListMail, CollectMail);

} // namespace

} // namespace orvex::server
