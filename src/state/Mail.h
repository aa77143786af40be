/*
 * Holds one mail of the server's list with its code, expiry date and rewards. CreateMail is what
 * fills the private fields, and the public members offer no way to change them afterwards. Texts
 * are looked up again on each call and not stored.
 */
#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Ref.h"
#include "protocol/social/Mail.h"

#include <optional>
#include <string>

namespace orvex {

// IsFiltered leaves each mail out of exactly one of these two lists, so it shows in the other.
ENUM(MAIL_LIST_TYPE, SYSTEM, FRIEND);

/// A mail that waits to be received.
class Mail final : public Object {
public:
    using S_MAIL = P_MAIL_LIST_ACK::Types::S_MAIL;

    static constexpr int MAX_MAIL_ATTACHMENT_COUNT = 2;

    static Ref<Mail> CreateMail(const S_MAIL& mail);

    int64_t Guid() const { return m_lMailGuid; }
    EMailCode type() const { return m_eMailType; }
    DateTime expireTime() const { return m_dateExpireTime; }
    // The reference points into this mail and is valid only as long as the mail lives.
    const List<S_REWARD>& rewardList() const { return m_lstRewards; }
    std::optional<S_REWARD> attachment1() const { return Attachment(0); }
    std::optional<S_REWARD> attachment2() const { return Attachment(1); }
    std::string title() const { return LocalizedText("STRING_CODE_MAIL_TITLE_"); }
    std::string description() const { return LocalizedText("STRING_CODE_MAIL_DESC_"); }

    bool IsAdBonusMail() const;
    bool isExpired() const;
    /// Whether that list leaves this mail out.
    bool IsFiltered(MAIL_LIST_TYPE eType) const;

private:
    // Gives nothing when the mail has no reward at that position.
    std::optional<S_REWARD> Attachment(int index) const;
    std::string LocalizedText(const std::string& keyPrefix) const;

    int64_t m_lMailGuid = 0;
    EMailCode m_eMailType{};
    DateTime m_dateExpireTime;
    List<S_REWARD> m_lstRewards;
};

} // namespace orvex
