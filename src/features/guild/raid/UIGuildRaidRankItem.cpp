#include "features/guild/raid/UIGuildRaidRankItem.h"

#include "assets/AssetManager.h"
#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/guild/GuildManager.h"
#include "tables/records/guild/GuildSymbolData.h"

namespace orvex {

REFLECT(UIGuildRaidRankItem, Component)
{
    FIELDS(m_imgGuildIcon, m_txtGuildName, m_txtRaidScore, m_arrObjRankIcon, m_txtRankNum);
}

namespace {

constexpr int PlainBadge = 0;
constexpr int BadgedRanks = 3;
constexpr auto NoRank = "--";

} // namespace

void UIGuildRaidRankItem::ClearListItem()
{
    m_imgGuildIcon->sprite(nullptr);
    m_txtGuildName->text(EmptyGuildName);
    m_txtRaidScore->text("0");
    for (const auto& badge : m_arrObjRankIcon)
        SetActiveEx(badge, false);
}

void UIGuildRaidRankItem::InitListItem(int iRankNum, const std::optional<S_GUILD_RAID_RANK>& rankInfo, bool bInList)
{
    ClearListItem();
    _rankInfo = rankInfo;
    if (!rankInfo)
        return;
    _iRankNum = iRankNum;
    const auto guild = GuildManager::Instance();
    // The own guild's line once took the equal-score rule from the list filled before, and showed a rank it does not
    // have (rank 5 with a score of 0 read 4); the rule now runs within the list only.
    if (bInList && iRankNum > 1) {
        if (rankInfo->Score() == guild->PrevRaidRankScore) {
            _iRankNum = iRankNum - guild->RaidRankSameCount;
            ++guild->RaidRankSameCount;
        } else {
            guild->RaidRankSameCount = 1;
        }
    }
    ShowRank();
    if (bInList)
        guild->PrevRaidRankScore = rankInfo->Score();

    if (rankInfo->HasSymbol()) {
        if (const auto symbol = GuildSymbolData::GetTableData(rankInfo->Symbol()))
            m_imgGuildIcon->sprite(AssetManager::LoadAsset<Sprite>(symbol->m_szImagePath));
    }
    // A long name takes the line's second line, where cut to one it left too little of itself in a narrow column.
    if (rankInfo->HasName())
        m_txtGuildName->playerText(RichText::OneLine(rankInfo->Name()));
    if (rankInfo->HasScore())
        m_txtRaidScore->text(Format("{0:N0}", rankInfo->Score()));
}

void UIGuildRaidRankItem::ShowRank()
{
    if (_iRankNum >= 1 && _iRankNum <= BadgedRanks) {
        SetActiveEx(m_arrObjRankIcon.Get(_iRankNum), true);
        return;
    }
    SetActiveEx(m_arrObjRankIcon.Get(PlainBadge), true);
    m_txtRankNum->text(_iRankNum < 1 ? NoRank : Format("{0}", _iRankNum));
}

} // namespace orvex
