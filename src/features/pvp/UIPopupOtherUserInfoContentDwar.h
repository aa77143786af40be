/*
 * Declares the profile section together with the plain record it is filled from. The caller builds
 * the record and hands it over, and can ask whether one is still needed. The section copies it, so
 * the caller's own may go away afterwards.
 */
#pragma once

#include "platform/scene/Component.h"
#include "protocol/league/LeagueRecords.h"

namespace orvex {

class Image;
class Label;
class UIIconDimWarLeague;
class UIKestrelDeck;

/// The league section of another player's profile: the league, the ranks, the points, the wins and losses and the
/// defence team.
class UIPopupOtherUserInfoContentDwar final : public Component {
public:
    static void Describe(Type<UIPopupOtherUserInfoContentDwar>& type);

    static constexpr auto CardBackgroundPath = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";

    struct UserDeckInfo {
        int id = 0;
        int exp = 0;
        int evolution = 0;
        int enchant = 0;
    };

    struct UserInfoDimWar {
        // Below 1 means unranked.
        int totalRank = 0;
        ELeagueId leagueID = ELeagueId::NONE;
        int battlePoint = 0;
        int win = 0;
        int lose = 0;
        // The position in the list is the deck slot: entry 0 fills slot 0.
        List<UserDeckInfo> defenceDeck;
    };

    void Clear();
    void InitUserInfoDimWar(const UserInfoDimWar& record);
    // True until InitUserInfoDimWar has run, and again after Clear.
    bool IsRequriedUserInfoDimWar() const { return !m_userInfoDimWar.has_value(); }

private:
    Handle<UIIconDimWarLeague> m_iconDimWarLeague;
    Handle<Label> m_txtTotalRank;
    Handle<Label> m_txtTotalRankPercentage;
    Handle<Label> m_txtGradeRank;
    Handle<Label> m_txtGradeRankName;
    Handle<Label> m_txtPVPScore;
    Handle<Image> m_imgPVPScorePointIcon;
    Handle<Label> m_txtWinLose;
    Handle<Label> m_txtWinLosePercentage;
    Handle<UIKestrelDeck> m_kestrelDeck;
    // Optional, because a record full of zeros is valid for a player who has not fought.
    std::optional<UserInfoDimWar> m_userInfoDimWar;
};

} // namespace orvex
