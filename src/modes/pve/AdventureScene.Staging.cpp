/*
 * Stages the moments that interrupt normal play: a boss's entrance, the slow motion on a last
 * kill, and strategy mode. An entrance turns the camera to the boss, holds the fighters and sets
 * two clock times, which UpdateBossAction watches to play the strike and then release everything.
 * Strategy mode slows the game through counted requests, while the last kill sets the play speed
 * directly. Because they share the camera and the speed, an entrance and a last kill both end
 * strategy mode first.
 */
#include "modes/pve/AdventureScene.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/ModeCameras.h"
#include "foundation/SoundManager.h"
#include "platform/animation/CameraRail.h"
#include "platform/device/Screen.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"

namespace orvex {

namespace {

constexpr auto BgmBossLoop = "010_Bundles/Sound/BGM/13 BGM_STAGE_BOSS_LOOP.wav";
constexpr float MusicFadeSeconds = 2;
constexpr float SlowRequestSpeed = 0.1f;
constexpr float HellBossLookHeight = -0.1f;
constexpr float HellBossLookAngle = -10;

} // namespace

// ---- Boss entrances ----

void AdventureScene::PlayBossAppear(Actor boss)
{
    float duration = m_fBossWarningDuration;
    float poseTime = m_fBossWarningZoomDuration;
    // Ended first, so that its slow motion and camera are gone before the entrance takes over the
    // view.
    FinishStrategyMode();
    const auto camera = FollowCamera::currentCamera();
    if (s_isUseCameraPath) {
        if (m_curCameraPath && zoomCameraPath) {
            PlaceTheRideAtTheBoss(boss);
            SetZoomCameraPath(boss, false);
            zoomCameraPath->Play();
            m_ctrlBoss = boss;
            // Mended: the ride kept its height in any window and drew back only as far as kept the boss whole, so
            // that on a tall or narrow phone it cut the fighters beside the boss that it shows at 16:9.
            KeepTheRideWide(true);
        }
    } else if (camera && s_bEnterHellMode) {
        camera->SetLookTarget(boss, m_fHellBossWarningZoomDistance, 0, 0, HellBossLookHeight, false, HellBossLookAngle,
                              0, false);
        camera->m_bUseZoomDuration = false;
        camera->freezeAction(true);
        duration = m_fHellBossWarningDuration;
        poseTime = m_fHellBossWarningZoomDuration;
        if (m_curMapBase)
            m_curMapBase->SetHellBossLight(true);
        camera->StartRoutine(camera->coLookTarget(boss));
    } else if (camera) {
        camera->SetLookTarget(boss, m_fBossWarningZoomDistance, poseTime, poseTime, 0, false, 0, 0, false);
        // Mended: the look kept its height in any window, so that on a tall or narrow phone it cut the fighters at the
        // window's sides that it shows at 16:9; it keeps them, its angle and distance as they are.
        camera->KeepTheWideLook(true);
    }
    BattleContext::ShowFloatingCanvas(false);
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (!actor)
            continue;
        // An actor in the middle of a skill is not paused, so the cast can play on, but its state
        // machine is held like the others.
        if (!actor->isSkillCasting())
            actor->Pause(duration);
        actor->PauseFSM(duration, false);
    }
    const float now = Time::time();
    // Set at clock 50, a pose time of 1 and a duration of 3 make the boss strike at 51 and end the
    // entrance at 53. UpdateBossAction takes an end time above 0 as an entrance still running.
    m_fBossActionTime = now + poseTime;
    m_fBossActionEndTime = now + duration;
    m_ctrlBoss = boss;
    PauseSkillCoolDown(true);
    SoundManager::Instance()->ChangeBGM(BgmBossLoop, MusicFadeSeconds);
    BattleContext::BlockHudButtons(true);
}

void AdventureScene::UpdateBossAction()
{
    // With no entrance running, a helicopter on the map trails the boss, covering a share of the
    // remaining distance equal to the frame time: at 0.02 seconds a frame, 2 percent of it.
    if (m_fBossActionEndTime <= 0) {
        if (m_ctrlBoss && m_curMapBase && m_curMapBase->m_trHelicopter) {
            const auto helicopter = m_curMapBase->m_trHelicopter;
            helicopter->position(
                Vector3::Lerp(helicopter->position(), m_ctrlBoss->node()->position(), Time::deltaTime()));
        }
        return;
    }
    if (s_isUseCameraPath && m_curCameraPathStatus == CameraPathStatus::ZOOM) {
        FitTheRideWide();
        if (Screen::size() != m_vBossRideScreen)
            KeepTheBossWholeOnTheRide();
    }
    const float now = Time::time();
    if (m_fBossActionTime > 0 && m_fBossActionTime <= now) {
        m_fBossActionTime = 0;
        if (m_ctrlBoss) {
            m_ctrlBoss->PlayAnimation(ActorController::ACTION::ATTACK);
            m_ctrlBoss->PlayAttackAnimation(0);
        }
    }
    if (m_fBossActionEndTime <= now)
        EndBossAppear();
}

void AdventureScene::EndBossAppear()
{
    EndTheEntrancesHold();
    if (s_isUseCameraPath) {
        if (zoomCameraPath)
            zoomCameraPath->drawBack(0);
        SetMoveCameraPath();
    } else if (const auto camera = FollowCamera::currentCamera()) {
        camera->SetLookTarget(m_ctrlBoss, m_fBossWarningZoomDistance, 0, 0, 0, false, 0, 0, false);
        camera->m_bUseZoomDuration = true;
        camera->freezeAction(false);
    }
    if (s_bEnterHellMode)
        ToggleReserveTitanframe();
}

// May be called whether or not an entrance runs: the camera looks are let go either way, while the
// hold on cooldowns, canvas and buttons is undone just when one is playing.
void AdventureScene::EndTheEntrancesHold()
{
    LetGoOfTheEntrancesLooks();
    if (!isPlayingBossAppear())
        return;
    m_fBossActionEndTime = 0;
    m_fBossActionTime = 0;
    PauseSkillCoolDown(false);
    BattleContext::ShowFloatingCanvas(true);
    if (s_bEnterHellMode && m_curMapBase)
        m_curMapBase->SetHellBossLight(false);
    BattleContext::BlockHudButtons(false);
}

// Repeating the current setting does nothing. The flag is kept after the call so that SpawnEnemy
// can pause later arrivals.
void AdventureScene::PauseEnemies(bool bPause)
{
    if (m_bEnemyPaused == bPause)
        return;
    m_bEnemyPaused = bPause;
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator()) {
        if (!enemy)
            continue;
        if (bPause) {
            enemy->targetController(nullptr);
            enemy->Pause(ActorController::EndlessPause);
        } else {
            enemy->Resume();
        }
    }
}

void AdventureScene::ShowBoss(bool bShow)
{
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator()) {
        if (enemy && !enemy->IsDead() && enemy->bornType() == BORN_TYPE::ENEMY_BOSS)
            enemy->ShowModel(bShow);
    }
}

void AdventureScene::ShowMap(bool bShow)
{
    if (m_curMapBase)
        m_curMapBase->ShowMap(bShow);
}

// ---- Game speed ----

void AdventureScene::AddSlowRequest()
{
    // Requests are counted, so overlapping ones share one slowdown: after two adds and one
    // DelSlowRequest the speed stays at 0.1, and the second removal restores it.
    if (s_iSlowPlayRequests++ <= 0)
        ApplyPlaySpeed(SlowRequestSpeed);
}

void AdventureScene::DelSlowRequest()
{
    if (s_iSlowPlayRequests < 1)
        return;
    if (--s_iSlowPlayRequests < 1)
        RestorePlaySpeed();
}

void AdventureScene::ApplyPlaySpeed(float fSpeed)
{
    // Dividing by the base makes the two scales multiply to fSpeed: with a base of 1.5, a speed of
    // 0.1 is stored as about 0.067, so slow motion is equally slow with speed-up on or off. A base
    // of 0 or less is not divided by.
    const float base = EngineManager::baseTimeScale.Value();
    EngineManager::playTimeScale.Value(base > 0 ? fSpeed / base : fSpeed);
    EngineManager::ApplyGameSpeed();
}

void AdventureScene::RestorePlaySpeed()
{
    EngineManager::playTimeScale.Value(1);
    EngineManager::ApplyGameSpeed();
}

// ---- The last monster ----

void AdventureScene::UpdateFinalSlow()
{
    if (!m_bIsLastMonsters)
        return;
    const float now = Time::time();
    if (m_fFinalSlowEndTime <= 0) {
        for (const auto& enemy : ActorManager::enemies()) {
            if (enemy && !enemy->IsDead()) {
                // Noted anew each frame while an enemy lives, so that when none does, this still
                // points to the last one seen alive, for the camera to zoom on.
                m_ctrlLastMonster = enemy;
                return;
            }
        }
        // Must come before the slow speed is applied: ending strategy mode drops its slow request,
        // which can restore normal speed and would undo it.
        FinishStrategyMode();
        m_fFinalSlowEndTime = now + m_fFinalSlowDuration;
        ApplyPlaySpeed(m_fFinalSlowSpeed);
        FollowCamera::ZoomTarget(m_ctrlLastMonster, m_fFinalSlowZoomDistance, m_fFinalSlowZoomDuration,
                                 m_fFinalSlowDuration);
        // Mended: the slow close view of a wave's last monster left a hero at the back under the cards or below the
        // window, with only the leader in sight, and in slow motion took seconds to draw back for him.
        if (const auto camera = FollowCamera::currentCamera())
            camera->KeepThePartyInTheLook(FollowCamera::PartyInTheLook::DRAWS_BACK_AT_ONCE);
        for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
            if (member)
                member->PauseFSM(m_fFinalSlowDuration, false);
        }
        s_bNoMonsters = true;
        return;
    }
    if (m_fFinalSlowEndTime > now)
        return;
    m_ctrlLastMonster = nullptr;
    RestorePlaySpeed();
    m_bIsLastMonsters = false;
}

// ---- Strategy mode ----

void AdventureScene::ToggleStrategyMode()
{
    const auto scene = currentAdventureScene();
    if (!scene)
        return;
    if (IsStrategyMode())
        scene->FinishStrategyMode();
    else
        scene->StartStrategyMode();
}

// Refused outside a fight, during an entrance, and until s_fStrategyEndTime has passed. That field
// has two uses: the end of the mode while it runs, and the end of the cooldown afterwards.
void AdventureScene::StartStrategyMode()
{
    const float now = Time::time();
    if (s_ePlayStatus != PLAY_STATUS::FIGHTING || isPlayingBossAppear() || s_fStrategyEndTime > now)
        return;
    s_fStrategyStartTime = now;
    s_fStrategyEndTime = now + STRATEGY_MODE_DURATION * STRATEGY_MODE_SPEED;
    AddSlowRequest();
    ChangeCamera(m_camStrategy);
    onStrategyMode.Raise(true);
}

// Does nothing outside the mode, so the boss entrance, the last kill and the end of a fight can
// call it without asking. It gives back the slow request that StartStrategyMode added.
void AdventureScene::FinishStrategyMode()
{
    if (!IsStrategyMode())
        return;
    s_fStrategyStartTime = NoStrategy;
    s_fStrategyEndTime = Time::time() + STRATEGY_MODE_COOLTIME;
    DelSlowRequest();
    ChangeCamera(FollowCamera::currentCamera());
    onStrategyMode.Raise(false);
}

void AdventureScene::UpdateStrategyMode()
{
    if (IsStrategyMode() && s_fStrategyEndTime <= Time::time())
        FinishStrategyMode();
}

} // namespace orvex
