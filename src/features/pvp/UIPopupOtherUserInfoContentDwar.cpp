/*
 * Writes one player's league record into a profile section, or blanks the section. Each filling
 * keeps a copy of the record, and the presence of that copy tells callers whether the data is
 * still needed. The defence team is matched to the deck's slots by position, and each slot's icon
 * is reset before it is given a hero.
 */
#include "features/pvp/UIPopupOtherUserInfoContentDwar.h"

#include "features/pvp/UIIconDimWarLeague.h"
#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/team/UIKestrelDeck.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/versus/DWarRankData.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPopupOtherUserInfoContentDwar, Component)
{
    FIELDS(m_iconDimWarLeague, m_txtTotalRank, m_txtTotalRankPercentage, m_txtGradeRank, m_txtGradeRankName,
           m_txtPVPScore, m_imgPVPScorePointIcon, m_txtWinLose, m_txtWinLosePercentage, m_kestrelDeck);
}

void UIPopupOtherUserInfoContentDwar::Clear()
{
    m_iconDimWarLeague->InitDimWarLeague(ELeagueId::NONE);
    for (const auto& label : {m_txtTotalRank, m_txtTotalRankPercentage, m_txtGradeRank, m_txtGradeRankName,
                              m_txtPVPScore, m_txtWinLose, m_txtWinLosePercentage})
        label->text("");
    m_kestrelDeck->InitDeck(nullptr);
    // Dropping the record makes IsRequriedUserInfoDimWar true again.
    m_userInfoDimWar.reset();
}

void UIPopupOtherUserInfoContentDwar::InitUserInfoDimWar(const UserInfoDimWar& record)
{
    m_userInfoDimWar = record;
    m_iconDimWarLeague->InitDimWarLeague(record.leagueID);
    // Ranks start at one, so zero or less gets the text for an unranked player.
    m_txtTotalRank->text(record.totalRank < 1
                             ? StringData::GetLocalizedString("STRING_CODE_ARENA_NO_RANK")
                             : StringData::FormatLocalizedString("STRING_CODE_USER_INFO_DWAR_RANK", record.totalRank));
    m_txtTotalRankPercentage->text("");
    m_txtGradeRankName->text("");
    if (const auto row = DWarRankData::GetRankData(record.leagueID))
        m_txtGradeRank->text(StringData::GetLocalizedString(row->m_szName));
    m_txtPVPScore->text(std::to_string(record.battlePoint));
    m_txtWinLose->text(
        StringData::FormatLocalizedString("STRING_CODE_USER_INFO_DWAR_WINLOSE", record.win, record.lose));
    const int played = record.win + record.lose;
    // A player without battles gets 0 instead of a division by zero. The casts keep the fraction:
    // 2 wins and 1 loss give about 66.67, where whole numbers would give 0.
    const float rate = played == 0 ? 0.0f : float(record.win) / float(played) * 100;
    m_txtWinLosePercentage->text(StringData::FormatLocalizedString("STRING_CODE_USER_INFO_DWAR_WINLOSE_RATE", rate));

    const auto& slots = m_kestrelDeck->deckSlots();
    for (int i = 0; i < slots.Count(); ++i) {
        const Handle<UIKestrelIcon> icon = slots[i] ? slots[i]->kestrelIcon() : nullptr;
        if (!icon)
            continue;
        // Cleared before the team is consulted, so a slot beyond a short team, or one whose hero
        // id has no table row, stays empty.
        icon->ClearKestrel();
        if (!record.defenceDeck.HasIndex(i))
            continue;
        const UserDeckInfo& hero = record.defenceDeck[i];
        if (const auto row = KestrelData::GetTableData(hero.id)) {
            icon->ClearKestrel();
            icon->propertyBGPath = CardBackgroundPath;
            icon->InitKestrelData(row, hero.evolution, hero.enchant);
        }
    }
}

} // namespace orvex
