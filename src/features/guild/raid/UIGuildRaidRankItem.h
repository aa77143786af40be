#pragma once

#include "platform/scene/Component.h"
#include "protocol/guild/GuildRaid.h"

#include <optional>

namespace orvex {

class Image;
class Label;

/// A line of the guild raid ranking: the guild's rank, symbol, name and score. Lines of equal scores show the rank of
/// the first of them, by the count that the guild model keeps while the lobby fills its list.
class UIGuildRaidRankItem final : public Component {
public:
    static void Describe(Type<UIGuildRaidRankItem>& type);

    static constexpr auto EmptyGuildName = "길드명";

    /// A line outside the list, such as the player's own guild's, shows `iRankNum` as it is.
    void InitListItem(int iRankNum, const std::optional<S_GUILD_RAID_RANK>& rankInfo, bool bInList = true);
    void ClearListItem();
    int rankNum() const { return _iRankNum; }

private:
    void ShowRank();

    Handle<Image> m_imgGuildIcon;
    Handle<Label> m_txtGuildName, m_txtRaidScore;
    /// The plain badge, then those of the first three ranks.
    List<Handle<Node>> m_arrObjRankIcon;
    Handle<Label> m_txtRankNum;
    int _iRankNum = 0;
    std::optional<S_GUILD_RAID_RANK> _rankInfo;
};

} // namespace orvex
