/*
 * Opens the closing panel of a league battle: it sets the base time scale to 1, fills the league
 * block, picks the parts for a win or a loss, changes the music and starts a routine that adds the
 * reward icon after a delay. The panel then waits for a button or the escape key, and each way out
 * stores a start mode before it leaves the arena.
 */
#include "hud/results/UIPanelArenaResult.h"

#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/SoundManager.h"
#include "hud/results/UIDimWarResult.h"
#include "lobby/hub/HubServices.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/input/Input.h"
#include "protocol/league/League.h"
#include "startup/EngineManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

REFLECT(UIPanelArenaResult, Component)
{
    FIELDS(m_compDimWarResult, m_objWin, m_objLose, m_objKestrelNew, m_objContinueButton, m_fDelayReward);
    FIELDS(m_gridRewardRoot);
    METHODS(OnClickContinue, OnClickKestrelUpgrade);
}

namespace {

constexpr float MusicChangeSeconds = 1;

void LeaveFor(START_MODE mode)
{
    HubServices::startMode(mode);
    ArenaScene::ExitArena();
}

} // namespace

void UIPanelArenaResult::InitDimWarResult(const P_DIM_WAR_END_ACK& ack)
{
    const bool isWin = ack.IsWin();
    EngineManager::baseTimeScale.Value(1.0f);
    EngineManager::ApplyGameSpeed();
    if (m_compDimWarResult) {
        // Switching the block on lets its OnEnable start the delayed roll of the points; the call
        // below fills the parts that show at once.
        m_compDimWarResult->SetActive(true);
        m_compDimWarResult->InitDimWarResult(ack);
    }
    m_objWin->SetActive(isWin);
    m_objLose->SetActive(!isWin);
    m_objKestrelNew->SetActive(!isWin);
    m_objContinueButton->SetActive(true);
    SetActive(true);
    SoundManager::Instance()->ChangeBGM(isWin ? BgmWin : BgmLose, MusicChangeSeconds, true);
    SetReward(ack.GainPoint());
}

void UIPanelArenaResult::SetReward(int iScore)
{
    if (!m_gridRewardRoot)
        return;
    // Old icons go before the delay, so that a former reward is not seen while the new one is
    // awaited.
    m_gridRewardRoot->ClearItems();
    StartRoutine(CoShowReward(iScore));
}

Routine UIPanelArenaResult::CoShowReward(int iScore)
{
    co_await Seconds(m_fDelayReward);
    // A loss shows its points too; a draw of none shows nothing.
    if (iScore == 0)
        co_return;
    // Tested again, because the grid may have gone during the delay.
    if (!m_gridRewardRoot)
        co_return;
    if (const auto icon = m_gridRewardRoot->CreateItem<UIRewardIcon>())
        icon->InitRewardDimWarScore(iScore);
}

void UIPanelArenaResult::OnUpdate()
{
    if (TutorialManager::isTutorialComplete() && Input::KeyPressed(Key::Escape) && !GlobalTopUI::isWaiting())
        OnClickContinue();
}

void UIPanelArenaResult::OnClickContinue()
{
    LeaveFor(START_MODE::RETRY_ARENA);
}

void UIPanelArenaResult::OnClickKestrelUpgrade()
{
    LeaveFor(START_MODE::KESTRELS);
}

} // namespace orvex
