/*
 * Fills one line of a damage list from a raid record, after finding the record's player in the
 * guild model by guid. The caller supplies the position and the share in percent; the position
 * picks a badge and the share is joined to the damage text.
 */
#include "features/guild/raid/UIGuildRaidMemberItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIGuildRaidMemberItem, Component)
{
    FIELDS(m_txtNumber, m_arrObjRankIcon, m_kestrelIcon, m_txtMemberName, m_txtGuildGrade, m_txtRaidContribution);
    FIELDS(m_txtRaidPoint);
}

namespace {

constexpr int BadgeCount = 4;
constexpr int PlainBadge = 3;

} // namespace

std::string UIGuildRaidMemberItem::FormatDamage(int64_t lDamage, float fDmgPercent)
{
    // 99.5 reads "99.50%" and 250 reads "250%"; the choice looks at the unrounded share.
    const std::string share = fDmgPercent < 100 ? Format("{0:N2}%", fDmgPercent) : Format("{0:N0}%", fDmgPercent);
    return Format("{0:N0}({1})", lDamage, share);
}

void UIGuildRaidMemberItem::InitListItem(const std::optional<GuildManager::S_MEMBER_RAID_INFO>& memberInfo, int iNumber,
                                         float fDmgPercent)
{
    const auto member = memberInfo && memberInfo->HasGuid() && GuildManager::IsInstantiated()
                            ? GuildManager::Instance()->GetGuildMember(memberInfo->Guid())
                            : nullptr;
    // A missing record, guid or guild manager ends here too, before any label is touched.
    if (!member) {
        Destroy(node());
        return;
    }
    // The plain badge is read at index 3, so a shorter list shows no position at all.
    if (m_arrObjRankIcon.Count() >= BadgeCount) {
        for (const auto& badge : m_arrObjRankIcon)
            SetActiveEx(badge, false);
        // Position 2 lights index 1; position 5 lights index 3 and writes "5".
        if (iNumber >= 1 && iNumber <= PlainBadge) {
            SetActiveEx(m_arrObjRankIcon[iNumber - 1], true);
        } else {
            SetActiveEx(m_arrObjRankIcon[PlainBadge], true);
            m_txtNumber->text(Format("{0}", iNumber));
        }
    }
    m_kestrelIcon->propertyBGPath = KestrelBgPath;
    m_kestrelIcon->InitKestrel(member->leaderKestrel());
    // The name is the player's own text, so it is escaped before it joins a label that may read
    // markup.
    m_txtMemberName->text(
        Format("{0}.{1}", StringData::FormatLevel(member->userLevel()), RichText::Escape(member->name())));
    TextEx::SetLocalizedText(m_txtGuildGrade, StringData::GetTextIDGuildMemberGrade(member->GuildMemberGrade()));
    m_txtRaidPoint->text(FormatDamage(memberInfo->AccrueDamage(), fDmgPercent));
}

} // namespace orvex
