/*
 * Runs the league lobby: it shows the attack team and the badge for the player's points, leads to
 * the league's other windows, and covers the start button during the closing period. The badge
 * follows the manager's point value through an observer that lives from OnCreate to OnDestroy.
 * InitDimWarLobby fills the screen and either sets the cover itself or leaves it to a routine that
 * waits for the period to begin.
 */
#include "features/pvp/UIPanelDimWarLobby.h"

#include "assets/ClientConfig.h"
#include "features/pvp/DimWarManager.h"
#include "features/pvp/UIIconDimWarLeague.h"
#include "features/pvp/UIPanelDimWarMatch.h"
#include "features/pvp/UIPanelDimWarRanking.h"
#include "features/pvp/UIPopupDimWarRewardInfo.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "platform/runtime/Reflect.h"
#include "screens/team/UIKestrelDeck.h"
#include "ui/Places.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIPanelDimWarLobby, UIPanelWithHonorPoint)
{
    FIELDS(m_compKestrelDeck, m_objKestrelModelRoot, m_compRankInfo, m_objDisableStart);
    METHODS(OnClickStart, OnClickDefenseTeamSet, OnClickRewardInfo, OnClickHonorShop, OnClickRankInfo);
}

void UIPanelDimWarLobby::OnCreate()
{
    UIPanelWithHonorPoint::OnCreate();
    if (const auto league = DimWarManager::Instance())
        league->point().AddObserver({this, &UIPanelDimWarLobby::OnChangedPoint});
}

void UIPanelDimWarLobby::OnDestroy()
{
    if (DimWarManager::IsInstantiated())
        DimWarManager::Instance()->point().DelObserver({this, &UIPanelDimWarLobby::OnChangedPoint});
    UIPanelWithHonorPoint::OnDestroy();
}

void UIPanelDimWarLobby::InitDimWarLobby()
{
    const auto league = DimWarManager::Instance();
    if (!league)
        return;
    league->RequestBasicInfo();
    m_compKestrelDeck->OnChangedDeck(league->GetAttackDeck());
    // The observer reports later changes; this call draws the badge for the value already held.
    OnChangedPoint(league->point());

    // Stopping the earlier clock keeps a repeated call from leaving two of them running.
    StopRoutine(coEscalation);
    const float toStart = VornDefines::GetRemainTime(ClientConfig::EscalationDimWarEndPlayStartTime);
    // A negative value means that the period has begun. If it began 600 seconds ago and ends in
    // 1200, toEnd is 1200 and the button is covered; with the end also past, toEnd is negative and
    // the cover is taken off.
    if (toStart < 0) {
        const float toEnd = VornDefines::GetRemainTime(ClientConfig::EscalationDimWarEndPlayEndTime);
        m_objDisableStart->SetActive(toEnd >= 0);
        return;
    }
    coEscalation = StartRoutine(CoDimWarClockCount());
}

// Reads the clock again each second instead of sleeping through the whole span, so the cover
// appears about a second after the start at the latest.
Routine UIPanelDimWarLobby::CoDimWarClockCount()
{
    while (VornDefines::GetRemainTime(ClientConfig::EscalationDimWarEndPlayStartTime) > 0)
        co_await Seconds(1);
    m_objDisableStart->SetActive(true);
}

void UIPanelDimWarLobby::OnChangedPoint(int iPoint)
{
    m_compRankInfo->InitDimWarLeague(iPoint);
}

// Tied to focus, so the hero models are not left showing when another window takes over.
void UIPanelDimWarLobby::SetKestrelVisible(bool bVisible)
{
    m_objKestrelModelRoot->SetActive(bVisible);
}

void UIPanelDimWarLobby::OnClickStart()
{
    if (const auto match = UIWindowManager::Open<UIPanelDimWarMatch>(WindowNames::DIM_WAR_MATCH_WINDOW_NAME))
        match->InitDimWarMatch();
}

void UIPanelDimWarLobby::OnClickDefenseTeamSet()
{
    CommonUI::OpenDimWarDefenceDeck();
}

void UIPanelDimWarLobby::OnClickRewardInfo()
{
    const auto popup = UIWindowManager::Open<UIPopupDimWarRewardInfo>(WindowNames::DIM_WAR_REWARD_INFO_POPUP_NAME);
    if (popup)
        popup->InitRewardInfo();
}

void UIPanelDimWarLobby::OnClickHonorShop()
{
    Places::OpenItemShop(SHOP_MODE::HONOR);
}

void UIPanelDimWarLobby::OnClickRankInfo()
{
    if (const auto ranking = UIWindowManager::Open<UIPanelDimWarRanking>(WindowNames::DIM_WAR_RANK_WINDOW_NAME)) {
        // Emptied first, so that entries from an earlier opening do not linger.
        ranking->ClearInfo();
        ranking->InitLeagueInfo();
    }
}

void UIPanelDimWarLobby::OnFocused()
{
    UIPanelWithHonorPoint::OnFocused();
    SetKestrelVisible(true);
    HubServices::SetPanelTitle("차원 대전");
}

void UIPanelDimWarLobby::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPanelWithHonorPoint::OnUnfocused(gotFocusWindow);
    SetKestrelVisible(false);
}

void UIPanelDimWarLobby::OnDisable()
{
    StopRoutine(coEscalation);
    coEscalation = {};
    UIPanelWithHonorPoint::OnDisable();
}

} // namespace orvex
