/*
 * Draws a league badge by turning points or a league id into a table row and passing it to the
 * overload that takes the row, the one place where icons and name are set.
 */
#include "features/pvp/UIIconDimWarLeague.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tables/records/versus/DWarRankData.h"

namespace orvex {

REFLECT(UIIconDimWarLeague, Component)
{
    FIELDS(m_imgLeagueIcon, m_imgLeagueIconSmall, m_txtLeagueName, m_txtRankPoint);
}

void UIIconDimWarLeague::InitDimWarLeague(int iPoint)
{
    InitDimWarLeague(DWarRankData::GetRankData(iPoint));
    SetTextEx(m_txtRankPoint, StringData::FormatNumberWithCommaString(iPoint));
}

void UIIconDimWarLeague::InitDimWarLeague(const Ref<const DWarRankData>& rankData)
{
    const bool hasLeague = rankData != nullptr;
    SetActiveEx(m_imgLeagueIcon, hasLeague);
    SetActiveEx(m_imgLeagueIconSmall, hasLeague);
    SetActiveEx(m_txtLeagueName, hasLeague);
    // Leaves before the row is read; the hidden parts keep their old sprites and text until a
    // league is shown again.
    if (!hasLeague)
        return;
    if (m_imgLeagueIcon)
        SetSprite(m_imgLeagueIcon, rankData->m_szIconPath);
    if (m_imgLeagueIconSmall)
        SetSprite(m_imgLeagueIconSmall, rankData->m_szIconSmallPath);
    SetTextEx(m_txtLeagueName, StringData::GetLocalizedString(rankData->m_szName));
}

// Writes only the badge: the points label keeps whatever the overload for points last put there.
void UIIconDimWarLeague::InitDimWarLeague(ELeagueId eLeagueId)
{
    InitDimWarLeague(DWarRankData::GetRankData(eLeagueId));
}

} // namespace orvex
