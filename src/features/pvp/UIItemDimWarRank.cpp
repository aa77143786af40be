/*
 * Fills one row of a ranking, either from a DimWarUser or from the player's own standing in
 * DimWarManager and UserManager. Rank 0 stands for no rank throughout, and the helpers turn it
 * into empty text and no badge. For the friends' ranking the own row takes two calls:
 * InitMyDimWarRankInfo draws it without a rank, then SetFriendRankListMyInfo adds the place among
 * friends.
 */
#include "features/pvp/UIItemDimWarRank.h"

#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIIconDimWarLeague.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "ui/Places.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIItemDimWarRank, Component)
{
    FIELDS(m_bShowRankText, m_objSelected, m_arrRankObjects, m_txtRank, m_txtPoint, m_txtUserName, m_txtGuildName,
           m_txtRankRate, m_compKestrelIcon, m_compLeagueIcon);
    METHODS(OnClickFriendInfo);
}

std::string UIItemDimWarRank::FormatRankRate(int iRank, int iUserCount)
{
    // Rank 0 is no rank: the friends' own row read "(0%)" beside the league's rate.
    if (iUserCount == 0 || iRank < 1)
        return "";
    // Rounding up keeps a high rank from reading as zero: rank 1 of 5000 is 0.02, which becomes
    // 0.2 times ten, rounds up to 1 and shows as 0.1.
    const float rate = float(iRank * 100) / float(iUserCount);
    return Format("({0}%)", std::ceil(rate * 10.0f) / 10.0f);
}

std::string UIItemDimWarRank::RankText(int iRank) const
{
    // Rank 0 is no rank: the next league's card read "Rank 0" over the points that it takes.
    if (iRank < 1)
        return "";
    return m_bShowRankText ? StringData::FormatLocalizedString("STRING_CODE_ARENA_RANK_FORMAT", iRank)
                           : std::to_string(iRank);
}

void UIItemDimWarRank::ShowLeader(const Ref<Character>& leader)
{
    m_compKestrelIcon->propertyBGPath = CardBackgroundPath;
    m_compKestrelIcon->InitKestrel(leader);
}

void UIItemDimWarRank::InitMyDimWarRankInfo(ELeagueId eLeague)
{
    // When either test fails the row keeps what it showed before. The manager's existence is
    // tested before its instance is used.
    if (!DimWarManager::IsDimWarAvailable() || !DimWarManager::IsInstantiated())
        return;
    const auto league = DimWarManager::Instance();
    // Friends get 0 here because the manager holds no rank among them, and 0 leaves both the rank
    // and the share empty. NONE takes the rank over all leagues, and a real league takes the rank
    // within it.
    const int rank = eLeague == ELeagueId::FRIEND ? 0
                     : eLeague == ELeagueId::NONE ? int(league->rank())
                                                  : int(league->leagueRank());
    // The player's name is escaped because it shares the label with colour markup, so tags typed
    // into a name show as plain characters.
    m_txtUserName->text(Format("{0} {1}", StringData::FormatLevelColoredString(UserManager::UserLevel(), LevelColor),
                               RichText::Escape(UserManager::UserName())));
    m_txtGuildName->playerName(GuildManager::isJoinedGuild() ? GuildManager::Instance()->GuildName() : "");
    if (!m_arrRankObjects.IsEmpty() && m_arrRankObjects[0])
        m_arrRankObjects[0]->SetActive(true);
    m_txtRank->text(RankText(rank));
    SetTextEx(m_txtRankRate, FormatRankRate(rank, league->userCount()));
    m_txtPoint->text(StringData::FormatNumberWithCommaString(int(league->point())));
    ShowLeader(UserManager::LearderKestrel());
    m_compLeagueIcon->InitDimWarLeague(int(league->point()));
}

void UIItemDimWarRank::SetFriendRankListMyInfo(int iRank)
{
    m_txtRank->text(RankText(iRank));
    // The share is of the league's players: beside a rank among friends it read "Rank 1 (15.4%)".
    SetTextEx(m_txtRankRate, "");
}

void UIItemDimWarRank::ShowRankBadges(int iRank)
{
    const int badges = m_arrRankObjects.Count();
    for (int i = 0; i < badges; ++i) {
        // The last badge also serves every rank beyond it. With four badges, rank 2 lights the
        // second, rank 9 lights the fourth and rank 0 lights none.
        const bool isMine = iRank == i + 1 || (i == badges - 1 && iRank >= badges);
        if (m_arrRankObjects[i])
            m_arrRankObjects[i]->SetActive(iRank > 0 && isMine);
    }
}

// A null user is allowed and blanks the row: no name, rank, badge or guild, and 0 points. The user
// is kept for OnClickFriendInfo, which then does nothing for such a row.
void UIItemDimWarRank::InitDimWarRanker(const Ref<DimWarUser>& userInfo)
{
    m_userInfo = userInfo;
    const int rank = userInfo ? userInfo->rank() : 0;
    const int point = userInfo ? userInfo->point() : 0;
    const bool isMine = userInfo && userInfo->Guid() == UserManager::UserNo();
    if (userInfo) {
        m_txtUserName->text(Format("{0} {1}", StringData::FormatLevelColoredString(userInfo->userLevel(), LevelColor),
                                   RichText::Escape(userInfo->name())));
    } else {
        m_txtUserName->text("");
    }
    SetActiveEx(m_objSelected, isMine);
    ShowRankBadges(rank);
    m_txtRank->text(RankText(rank));
    m_txtPoint->text(StringData::FormatNumberWithCommaString(point));
    m_txtGuildName->playerName(userInfo ? userInfo->guildName() : "");
    ShowLeader(userInfo ? userInfo->leaderKestrel() : nullptr);
    m_compLeagueIcon->InitDimWarLeague(point);
}

void UIItemDimWarRank::OnClickFriendInfo()
{
    if (!m_userInfo)
        return;
    Places::OpenProfile(m_userInfo, m_userInfo->Guid(), PROFILE_PAGE::DWAR);
}

} // namespace orvex
