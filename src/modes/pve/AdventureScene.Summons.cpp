/*
 * Handles calling the player's robot or a friend into a running battle, and the energy the robot
 * spends in hell mode. A reservation held in statics is polled by UpdateSummonTitanframe, which
 * sends one request; SummonTitanframe then builds the robot, or FailedTitanframe drops the
 * request. The static summoned flag and the next-drain time tie the halves together: the drain
 * starts with HellSummonTitanframeStartTime and stops once ReleaseTitanframe resets both.
 * ShowTitanframeSummonEffects dims the scene on the way in and restores it on the way out, so its
 * two calls must be paired.
 */
#include "modes/pve/AdventureScene.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/FinalSlowAction.h"
#include "battle/stage/cameras/HellModeCamera.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "foundation/SoundManager.h"
#include "foundation/TimeManager.h"
#include "foundation/VornDefines.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIIngameHUD.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/animation/CameraRail.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

namespace {

// Names the stopwatch begun in HellSummonTitanframeStartTime and read in
// CalculateUsedTitanframeEnergy; both must use the same key or the energy spent cannot be worked
// out.
constexpr auto HellStopwatch = "P_HELL_MISSION_TITANFRAME_SUMMON";
constexpr auto StateIdle = "idle";
constexpr auto StateDrop = "drop";
constexpr float RobotZoomOutComeBack = 2;
constexpr float EnemyPauseAfterRelease = 2;
constexpr float FriendSummonSeconds = 900;
// These two bound the offset's length before it is turned and flattened in SummonFriend, so the
// friend can end up nearer to the leader than the minimum.
constexpr float FriendMinDistance = 1.2f;
constexpr float FriendMaxDistance = 2.0f;

/// At least a second, so that a bad define cannot drain the robot every frame.
float DrainInterval()
{
    // A define of 0 or -5 gives 1.0, and 3 gives 3.0. The floor also keeps the divisor in
    // CalculateUsedTitanframeEnergy from being zero.
    return float(std::max(VornDefines::HELL_MISSION_TITANFRAME_ENERGY_REDUCE_INTERVAL, 1));
}

} // namespace

// Acts as a switch: a second call cancels the reservation, and a first call on a robot that may
// not be reserved leaves it null. Nothing is sent from here; UpdateSummonTitanframe picks the
// reservation up later.
void AdventureScene::ToggleReserveTitanframe()
{
    if (s_charReservedTitanframe) {
        s_charReservedTitanframe = nullptr;
        return;
    }
    s_charReservedTitanframe = UserManager::CheckTitanframeReservable() ? UserManager::userTitanframe() : nullptr;
}

// Both are cleared together because UpdateSummonTitanframe stays silent while the flag is set, and
// a new reservation would otherwise never be sent.
void AdventureScene::ClearReserveTitanframe()
{
    s_charReservedTitanframe = nullptr;
    m_bRequestedTitanframe = false;
}

// The scene must have started, no boss entrance may be playing, and the party needs a leader with
// a character. With bIgnoreGlobalCool the party's cool-down is not even read, since the first half
// of the last test already decides.
bool AdventureScene::CheckTitanframeSummonable(const Ref<Character>& charTitanframe, bool bIgnoreGlobalCool) const
{
    if (!charTitanframe || !charTitanframe->isSummonable() || !m_bStartedScene || isPlayingBossAppear())
        return false;
    const auto leader = ActorManager::partyLeader();
    if (!leader || !leader->character())
        return false;
    return bIgnoreGlobalCool || !SkillObject::GetPartyMainGlobalCooltime().isGlobalCoolDown();
}

// Drops the reservation along with the request, so the robot has to be reserved again before
// another request goes out.
void AdventureScene::FailedTitanframe()
{
    if (const auto scene = currentAdventureScene())
        scene->ClearReserveTitanframe();
}

// Meant to be called repeatedly. While a check fails the reservation is kept, so the request goes
// out on the first call at which the robot is summonable and no dialog is open.
void AdventureScene::UpdateSummonTitanframe()
{
    if (!s_curMapData || !s_charReservedTitanframe || m_bRequestedTitanframe)
        return;
    // Mended: the hell stage's robot has no button and is the stage's one fighter, but it waited for a gap in the
    // party's global cool-down, which heroes on auto keep running; it came only once they had fallen, or never.
    if (!CheckTitanframeSummonable(s_charReservedTitanframe, s_bEnterHellMode) || ScenarioStep::currentDialog())
        return;
    // Set before sending: a reply handled during the send would clear the flag through
    // ClearReserveTitanframe, and setting it afterwards would block later requests.
    m_bRequestedTitanframe = true;
    const int robotId = s_charReservedTitanframe->charID();
    if (s_curMapDifficulty == ToInt(DIFFICULTY::HELL))
        OrvexRPGNetwork::Instance()->SEND_P_HELL_MISSION_TITANFRAME_SUMMON_REQ(UserManager::UserNo().Value(),
                                                                               s_curMapData->TID, robotId);
    else
        NetworkManager::RequestSummonTitanframe(robotId);
}

// Creates the robot, starts its cutscene, places it and then switches the scene to its summoned
// look. It returns without a robot when the scene, its map, the leader or the character is
// missing, or when creation fails.
void AdventureScene::SummonTitanframe(Ref<Character> charTitanframe)
{
    const auto scene = currentAdventureScene();
    if (!scene || !scene->m_curMapBase)
        return;
    // Done before the remaining checks, so that a summon that fails below does not leave the
    // request flag set.
    scene->ClearReserveTitanframe();
    const auto leader = ActorManager::partyLeader();
    if (!leader || !charTitanframe)
        return;
    // Read before the robot is created, so the placement below uses the spot and facing the leader
    // had at the moment of the summon.
    const Vector3 leaderPosition = leader->node()->position();
    const Quaternion leaderRotation = leader->node()->rotation();
    const auto robot = ActorManager::CreateTitanframe(charTitanframe, s_bEnterHellMode);
    if (!robot)
        return;
    // The record may be null; the hell scale, the summon effect and the sound are then left out
    // and the summon still goes on.
    const auto record = Cast<const TitanframeData>(charTitanframe->characterData());
    if (s_bEnterHellMode) {
        if (record)
            robot->SetModelBaseScale(record->m_fHellModelScale);
        if (const auto hud = UIAdventureHUD::currentAdventureHUD())
            hud->InitHellTitanframe(robot);
        PauseSkillCoolDown(true);
    }
    const auto cutscenes = TransformationCutSceneManager::Instance();
    cutscenes->Init(charTitanframe->charID(), false);
    cutscenes->Play();
    charTitanframe->StartSummon(true);

    // In hell mode the robot takes the map's last start position: with three of them, the third.
    // An empty list, or a last entry without a transform, falls back to the leader's place, as in
    // the other modes.
    const auto& starts = scene->m_curMapBase->listStartPositions();
    if (s_bEnterHellMode && !starts.IsEmpty() && starts.Last().m_transform) {
        robot->SetSpawnLocation(starts.Last().m_transform->position());
        robot->node()->rotation(starts.Last().m_transform->rotation());
    } else {
        robot->SetSpawnLocation(leaderPosition);
        robot->node()->rotation(leaderRotation);
    }
    robot->ShowModel(false);
    scene->SetPartySpawnPosition(robot->node(), 1, StateDrop, false);
    scene->SetPartyDestination(scene->m_curMapBase->endTransform());
    // Has an effect in hell mode alone. The light stays on until HellSummonTitanframeStartTime
    // turns it off as the energy starts to count.
    scene->SetHellTitanframeLight(true);
    if (record) {
        robot->PlayEffect(record->m_szSummonFxPath, ActorController::NODE::BOTTOM, -1, 1);
        SoundManager::Instance()->PlayEffect(record->m_szSummonSoundPath);
    }
    ShowTitanframeSummonEffects(true);
    ++titanframeSummonCount;
    onSummonTitanframe.Raise(true);
    // This flag is what ReleaseTitanframe and isEnergyDraining test, so without it the robot would
    // neither be released nor lose energy.
    s_isTitanframeSummoned = true;
}

// With true it hides the map, the floating canvas and the sky, holds the enemies and pulls the
// camera back; with false it undoes this and hands the view to the camera that fits the mode. The
// first three calls serve both directions through the negated flag.
void AdventureScene::ShowTitanframeSummonEffects(bool bShow)
{
    const auto scene = currentAdventureScene();
    if (!scene)
        return;
    scene->ShowMap(!bShow);
    scene->PauseEnemies(bShow);
    BattleContext::ShowFloatingCanvas(!bShow);
    const auto camera = FollowCamera::currentCamera();
    if (bShow) {
        if (camera) {
            camera->SetCameraDistance(TITANFRAME_ZOOM_OUT_DISTANCE, TITANFRAME_ZOOM_OUT_DURATION, RobotZoomOutComeBack);
            BattleContext::ShowSky(camera, false);
        }
        // The camera hand-over below belongs to the way out alone.
        return;
    }
    if (s_bEnterHellMode) {
        // The path camera and the scene's own camera are switched off before the hell camera comes
        // on, so that they do not stay active beside it.
        if (scene->m_curCameraPath)
            scene->m_curCameraPath->node()->SetActive(false);
        if (scene->m_curCamera)
            scene->m_curCamera->node()->SetActive(false);
        const auto hellCamera = HellModeCamera::CurrentCamera();
        if (!hellCamera)
            return;
        hellCamera->node()->SetActive(true);
        // The hell camera frames two actors, so its target is left alone unless both the robot and
        // the boss exist.
        if (const auto robot = ActorManager::titanframe(); robot && scene->m_ctrlBoss)
            hellCamera->SetCameraTarget(robot, scene->m_ctrlBoss);
    } else if (const auto mission = Cast<CameraMission>(camera)) {
        // The camera mode follows the current play status, which may have changed while the robot
        // was out.
        mission->SetCameraMode(s_ePlayStatus);
        BattleContext::ShowSky(mission, true);
    }
    ShowBoss(true);
    if (const auto hud = UIIngameHUD::currentHUD())
        hud->HideTitanframeName();
}

void AdventureScene::ActionTitanframeSlow(Actor ctrlTarget)
{
    if (ctrlTarget)
        m_compTitanframeSlowAction->StartAction(ctrlTarget);
    else
        m_compTitanframeSlowAction->StopAction();
}

// Does nothing unless a robot is out, so a second call is harmless. In hell mode the party goes
// with the robot; elsewhere the leader takes over from the robot's last position.
void AdventureScene::ReleaseTitanframe()
{
    const auto scene = currentAdventureScene();
    const auto robot = ActorManager::titanframe();
    if (!scene || !s_isTitanframeSummoned || !robot)
        return;
    // Copied now because the robot is cleared two lines below, and the leader is placed with these
    // values after that.
    const Vector3 position = robot->node()->position();
    const Quaternion rotation = robot->node()->rotation();
    ActorManager::ClearTitanframe();
    onSummonTitanframe.Raise(false);
    s_isTitanframeSummoned = false;
    // Zero means that no drain is scheduled, so a later robot loses nothing until its own start
    // sets a new time.
    s_fTitanframeEnergyReduceIntervalTime = 0;
    if (s_bEnterHellMode) {
        for (const auto& member : ActorManager::partyMembersCopyEnumerator())
            ActorManager::DestroyActor(member);
    } else if (const auto leader = ActorManager::partyLeader()) {
        leader->SetSpawnLocation(position);
        leader->node()->rotation(rotation);
        scene->SetPartySpawnPosition(leader->node(), 0, StateDrop, true);
        if (scene->m_curMapBase)
            scene->SetPartyDestination(scene->m_curMapBase->endTransform());
    }
    for (const auto& enemy : ActorManager::enemiesCopyEnumerator()) {
        if (enemy)
            enemy->Pause(EnemyPauseAfterRelease);
    }
    ShowTitanframeSummonEffects(false);
}

// Adds the friend's character beside the leader, without a request to the server here. It needs a
// summonable friend and a living link to the leader's character; otherwise nothing changes.
void AdventureScene::SummonFriend(const Ref<Character>& charFriend)
{
    const auto leader = ActorManager::partyLeader();
    if (!charFriend || !charFriend->isSummonable() || !leader || !leader->character())
        return;
    const auto hero = ActorManager::CreateParty(charFriend, true);
    if (!hero)
        return;
    hero->SetGlobalCool(GLOBAL_COOL_TYPE::PARTY);
    // It fights for the player, and the damage meter counts it on the player's side.
    charFriend->isPlayerCharacter(true);
    charFriend->StartSummon(FriendSummonSeconds, charFriend->characterData()->m_fSummonCooltime, false);

    Vector3 offset = leader->node()->forward() * Random::Range(FriendMinDistance, FriendMaxDistance);
    // The offset is turned at random about all three axes and then flattened, which shortens it: a
    // length of 1.5 tilted 60 degrees upward leaves 0.75 on the ground.
    offset = Quaternion::Euler(Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f), Random::Range(0.0f, 360.0f)) *
             offset;
    offset.y = 0;
    hero->ShowModel(true);
    hero->node()->position(leader->node()->position());
    hero->node()->rotation(leader->node()->rotation());
    // The random spot may be refused; the leader's own position is then used instead.
    if (!hero->SetSpawnLocation(leader->node()->position() + offset))
        hero->SetSpawnLocation(leader->node()->position());
    hero->SetState(StateIdle);
    if (const auto scene = currentAdventureScene(); scene && scene->m_curMapBase)
        scene->SetPartyDestination(scene->m_curMapBase->endTransform());
    onSummonFriend.Raise(true);
}

// ---- The robot's energy in hell mode ----
// Its drains, and the pauses that put them off, are timed by the frames' unscaled clock, as its stopwatch is: the real
// time, read in the middle of a frame, drained the robot once a frame while each frame's work took longer than the
// interval, and let how busy the machine was decide when a played-again battle ran out of energy.

void AdventureScene::HellSummonTitanframeStartTime()
{
    // Stopwatch and first drain time start together, so the running drains and the final count
    // begin at the same moment. With an interval of 3 and a clock at 40, the first drain is due
    // after 43.
    if (s_bEnterHellMode) {
        TimeManager::Instance()->Begin(HellStopwatch);
        s_fTitanframeEnergyReduceIntervalTime = Time::unscaledTime() + DrainInterval();
    }
    if (const auto scene = currentAdventureScene())
        scene->SetHellTitanframeLight(false);
}

void AdventureScene::SetHellTitanframeLight(bool bActive)
{
    if (m_curMapBase && s_bEnterHellMode)
        m_curMapBase->SetHellTitanframeLight(bActive);
}

// A due time of zero doubles as "not started": after SummonTitanframe has set the flag, the drain
// still waits for HellSummonTitanframeStartTime.
bool AdventureScene::isEnergyDraining()
{
    return s_bEnterHellMode && s_isTitanframeSummoned && s_fTitanframeEnergyReduceIntervalTime > 0;
}

// Takes at most one drain per call. A paused game leaves the due time as it is, since OnResumeGame
// moves it on.
void AdventureScene::UpdateTitanframeEnergy()
{
    if (EngineManager::isGamePaused())
        return;
    if (!isEnergyDraining()) {
        s_fTitanframeEnergyReduceIntervalTime = 0;
        return;
    }
    const auto hud = UIIngameHUD::currentHUD();
    // A hidden HUD puts the drain off without moving its time, so an overdue one is taken on the
    // first call after the HUD is back.
    if (!hud || !hud->node()->activeInHierarchy())
        return;
    if (s_ePlayStatus == PLAY_STATUS::CLEAR || s_ePlayStatus == PLAY_STATUS::FAILED)
        return;
    const float now = Time::unscaledTime();
    if (now <= s_fTitanframeEnergyReduceIntervalTime)
        return;
    // Energy is taken from an owned robot only, yet the event is raised and the next drain
    // scheduled either way.
    if (const auto robot = UserManager::GetUserTitanframeInfo(s_curTitanframeID); robot && robot->IsOwned())
        robot->SetTitanframeEnergy(robot->TitanframeEnergy() - VornDefines::HELL_MISSION_TITANFRAME_ENERGY_REDUCE);
    UserManager::onDurability.Raise();
    // Counted from now rather than from the missed time, so a long gap is not made up in a burst:
    // due at 10, interval 3, called at 17, it drains once and is next due at 20.
    s_fTitanframeEnergyReduceIntervalTime = now + DrainInterval();
}

void AdventureScene::OnPauseGame()
{
    if (isEnergyDraining())
        fGamePausedRealTime = Time::unscaledTime();
}

void AdventureScene::OnResumeGame()
{
    if (!isEnergyDraining() || !fGamePausedRealTime)
        return;
    // Moves the due time by the length of the pause: due at 50, paused at 47 and resumed at 60, it
    // becomes 63, and the 3 seconds left are kept.
    s_fTitanframeEnergyReduceIntervalTime += Time::unscaledTime() - *fGamePausedRealTime;
    // Emptied so that a second resume without a new pause adds nothing.
    fGamePausedRealTime.reset();
}

// Works the total out from the stopwatch instead of counting the drains taken. An elapsed 10 with
// an interval of 3 gives 3 whole drains; at 5 energy each the result is 15. Outside hell
// difficulty, or without a robot, it is 0.
int AdventureScene::CalculateUsedTitanframeEnergy()
{
    if (s_curMapDifficulty != ToInt(DIFFICULTY::HELL) || s_curTitanframeID == 0)
        return 0;
    const auto clock = TimeManager::Instance();
    clock->Stop(HellStopwatch);
    const int drains = clock->ElapsedTime(HellStopwatch) / int(DrainInterval());
    return drains * VornDefines::HELL_MISSION_TITANFRAME_ENERGY_REDUCE;
}

} // namespace orvex
