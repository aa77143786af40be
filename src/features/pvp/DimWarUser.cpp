/*
 * Builds league users from server records and from the player's own state. An opponent gets a deck
 * and a battle state, a ranking entry gets only a rank, and the player gets guild details when in
 * a guild. Both record builders can return null, so their results need a check before use.
 */
#include "features/pvp/DimWarUser.h"

#include "features/pvp/DimWarManager.h"
#include "state/guild/GuildManager.h"

namespace orvex {

Ref<DimWarUser> DimWarUser::CreateDimWarUser(const S_DIM_WAR_ENEMY& enemyInfo, int iEnemyNo)
{
    if (enemyInfo.BasicInfo().Guid() == 0)
        return nullptr;

    const auto deck = MakeRef<OthersDeck>(iEnemyNo);
    deck->SetCharacter(0, enemyInfo.Kestrel1Info(), enemyInfo.Kestrel1Position());
    deck->SetCharacter(1, enemyInfo.Kestrel2Info(), enemyInfo.Kestrel2Position());
    deck->SetCharacter(2, enemyInfo.Kestrel3Info(), enemyInfo.Kestrel3Position());
    deck->SetCharacter(3, enemyInfo.Kestrel4Info(), enemyInfo.Kestrel4Position());
    deck->SetCharacter(4, enemyInfo.Kestrel5Info(), enemyInfo.Kestrel5Position());
    deck->SetEquippedOrbs(enemyInfo.OrbListList());

    const auto user = MakeRef<DimWarUser>(enemyInfo.BasicInfo(), enemyInfo.Point());
    user->m_deck = deck;
    user->m_eEnemyState = enemyInfo.State();
    // Without a code in the record the user keeps the field's default, "US".
    if (enemyInfo.HasCountryCode())
        user->m_szCountryCode = enemyInfo.CountryCode();
    return user;
}

Ref<DimWarUser> DimWarUser::CreateDimWarUser(const S_RANKER& ranker)
{
    if (!ranker.HasBasicInfo())
        return nullptr;
    const auto user = MakeRef<DimWarUser>(ranker.BasicInfo(), ranker.Point());
    user->SetRank(ranker.Rank());
    return user;
}

Ref<DimWarUser> DimWarUser::GetMyDimWarUserInfo()
{
    // The points are read out as a plain number here, so the returned user does not follow later
    // changes in the manager.
    const auto player = MakeRef<DimWarUser>(PlayerBasicInfo(), DimWarManager::Instance()->point().Value());
    if (GuildManager::isJoinedGuild()) {
        player->IsGuildJoin(true);
        player->guildName(GuildManager::Instance()->GuildName());
    }
    return player;
}

} // namespace orvex
