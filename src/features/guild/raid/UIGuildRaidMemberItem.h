#pragma once

#include "platform/scene/Component.h"
#include "state/guild/GuildManager.h"

namespace orvex {

class Label;
class UIKestrelIcon;

/// A member's line of the ready screen's standings: position, leader hero, level and name, grade, and the damage dealt
/// to the slot's boss with its share of the boss's health.
class UIGuildRaidMemberItem final : public Component {
public:
    static void Describe(Type<UIGuildRaidMemberItem>& type);

    static constexpr auto KestrelBgPath = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg";

    /// A record of a player who is no longer a member destroys the line.
    void InitListItem(const std::optional<GuildManager::S_MEMBER_RAID_INFO>& memberInfo, int iNumber,
                      float fDmgPercent);

    /// "1,234(12.34%)", without decimals from 100% on.
    static std::string FormatDamage(int64_t lDamage, float fDmgPercent);

private:
    Handle<Label> m_txtNumber;
    /// The badges of positions 1 to 3, then the plain one with `m_txtNumber`.
    List<Handle<Node>> m_arrObjRankIcon;
    Handle<UIKestrelIcon> m_kestrelIcon;
    Handle<Label> m_txtMemberName, m_txtGuildGrade, m_txtRaidContribution, m_txtRaidPoint;
};

} // namespace orvex
