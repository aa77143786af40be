#pragma once

#include "features/pvp/DimWarDeck.h"
#include "state/social/GameUser.h"

namespace orvex {

/// A player of the league: an opponent, or an entry of a ranking.
class DimWarUser final : public GameUser {
public:
    DimWarUser(const S_USER_BASIC_INFO& basicInfo, int iPoint) : GameUser(basicInfo), m_iPoint(iPoint) {}

    /// Nothing for a record that names nobody.
    static Ref<DimWarUser> CreateDimWarUser(const S_DIM_WAR_ENEMY& enemyInfo, int iEnemyNo);
    static Ref<DimWarUser> CreateDimWarUser(const S_RANKER& ranker);
    /// The player, without a rank.
    static Ref<DimWarUser> GetMyDimWarUserInfo();

    int point() const { return m_iPoint; }
    int rank() const { return m_iRank; }
    /// Only an opponent has one.
    const Ref<OthersDeck>& deck() const { return m_deck; }
    EDimWarEnemyState enemyState() const { return m_eEnemyState; }
    void enemyState(EDimWarEnemyState value) { m_eEnemyState = value; }
    const std::string& countryCode() const { return m_szCountryCode; }

    void SetRank(int iRank) { m_iRank = iRank; }
    void SetPoint(int iPoint) { m_iPoint = iPoint; }

private:
    int m_iPoint;
    int m_iRank = 0;
    Ref<OthersDeck> m_deck;
    EDimWarEnemyState m_eEnemyState = EDimWarEnemyState::DES_BATTLE_WAIT;
    std::string m_szCountryCode = "US";
};

} // namespace orvex
