/*
 * Runs a battle frame by frame. Each frame it works out a play status from the dialog, the time
 * limit, the enemies and the party, then fails the battle, moves it on or lets it continue. Waves
 * come out at the spawn points of the current map step, and a boss gets an entrance. A CLEAR
 * status leads to the next step, then to the next map scene, and to victory when neither is left
 * and no dialog remains. m_bStartedScene, m_bFinishedAdventure and _isJumpingToNext gate this
 * path.
 */
#include "modes/pve/AdventureScene.h"
#include "assets/ManagedObject.h"
#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/effects/GlintHighlightingEffect.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIIngameHUD.h"
#include "platform/animation/CameraRail.h"
#include "platform/scene/Time.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/monsters/ActorSpawnData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

namespace {

constexpr auto FxMonsterSpawn = "010_Bundles/Effect/Etc/fx_monster_spawn.prefab";
constexpr auto StateIdle = "idle";
constexpr auto StateDrop = "drop";

bool IsDialogShowing()
{
    return static_cast<bool>(ScenarioStep::currentDialog());
}

int CurrentSceneIndex()
{
    return MapManager::Instance()->currentSceneIndex();
}

// With bIgnoreDelay a wave whose delay is still running counts too, so false then means that no
// wave is left.
bool IsNextGroupReady(bool bIgnoreDelay)
{
    return SceneMonsters::IsExistNextGroup(CurrentSceneIndex(), bIgnoreDelay);
}

} // namespace

void AdventureScene::OnUpdate()
{
    // UpdateBattle returns false just while a cleared step waits for the jump routine, and the
    // rest of the update is skipped. A finished battle no longer calls it, yet the updates below
    // go on, so a final slow motion can still run out.
    if (!m_bFinishedAdventure && !UpdateBattle())
        return;
    if (IsDialogShowing())
        GlintHighlightingEffect::GlobalActive(false);
    else if (s_isEnemySpawned && s_ePlayStatus != PLAY_STATUS::CLEAR && s_ePlayStatus != PLAY_STATUS::FAILED)
        GlintHighlightingEffect::GlobalActive(true);
    UpdateFinalSlow();
    UpdateStrategyMode();
    UpdateSummonTitanframe();
    if (s_curMapDifficulty == ToInt(DIFFICULTY::HELL))
        UpdateTitanframeEnergy();
}

bool AdventureScene::UpdateBattle()
{
    const bool isAllEnemyDead = ActorManager::isAllEnemyDead();
    UpdatePlayStatus(isAllEnemyDead);
    switch (s_ePlayStatus) {
    case PLAY_STATUS::FAILED:
        m_bFinishedAdventure = true;
        s_fClearTime = playTime();
        FailAdventure();
        return true;
    case PLAY_STATUS::CLEAR:
        // The jump routine calls NextStep itself; advancing here as well would skip a step.
        if (_isJumpingToNext)
            return false;
        if (m_curMapBase && m_curMapBase->NextStep())
            InitStep();
        else
            _NextScene();
        return true;
    default: break;
    }
    // Mended: the shown clock and the time limit ran on under a lesson's line that holds the fighters still.
    if (UITutorialCanvas::isHoldingTheFight())
        s_fHeldTimeSec += Time::deltaTime();
    else if (s_ePlayStatus == PLAY_STATUS::FIGHTING)
        s_fPastTimeSec += Time::deltaTime();
    // While the next map scene loads, the waves of its own would come out on the old one.
    if (m_bStartedScene) {
        if (isAllEnemyDead && !IsNextGroupReady(true))
            UpdatePortal();
        // Once the field is empty, the next wave may come without waiting for its delay.
        UpdateStepMonsters(isAllEnemyDead);
    }
    UpdateBossAction();
    return true;
}

// The order of the tests is the rule: an open dialog holds back both the time limit and defeat,
// and the time limit outranks the state of the fighters. Running out of time wins if
// s_bLimitTimeToWin is set and loses otherwise. An owned titanframe with no energy left fails the
// battle even if the enemies are dead.
void AdventureScene::UpdatePlayStatus(bool isAllEnemyDead)
{
    PLAY_STATUS status;
    if (!m_bStartedScene)
        status = PLAY_STATUS::NONE;
    else if (IsDialogShowing())
        status = PLAY_STATUS::WAITING;
    else if (remainTime() < 0)
        status = s_bLimitTimeToWin ? PLAY_STATUS::CLEAR : PLAY_STATUS::FAILED;
    else if (const auto robot =
                 s_curTitanframeID >= 1 ? UserManager::GetUserTitanframeInfo(s_curTitanframeID) : nullptr;
             robot && robot->IsOwned() && robot->TitanframeEnergy() <= 0)
        status = PLAY_STATUS::FAILED;
    else if (isAllEnemyDead)
        status = StatusWithoutEnemies();
    else
        status = StatusAmongEnemies();
    playStatus(status);
    HoldTheDialsUnderTheLine(status);
}

void AdventureScene::HoldTheDialsUnderTheLine(PLAY_STATUS status)
{
    // Mended: a party that walked on between two waves as a lesson's line came stood held under it while its skills
    // recharged, so that the line on a used skill's dial stood over buttons drawn ready. A fight held by the line
    // still recharges, as the lesson has it.
    const bool hold = status == PLAY_STATUS::MOVING && UITutorialCanvas::isHoldingTheFight();
    if (hold == m_bDialsHeldByTheLine)
        return;
    m_bDialsHeldByTheLine = hold;
    if (hold || status == PLAY_STATUS::MOVING || status == PLAY_STATUS::FIGHTING)
        PauseSkillCoolDown(hold);
}

// Decides whether the party may leave a step that has no enemies. Dead members are passed over, so
// with nobody alive both flags stay true and the result can be CLEAR. A member not yet idle gives
// MOVING; idle but short of the destination gives WAITING. Without a map the previous status is
// kept.
PLAY_STATUS AdventureScene::StatusWithoutEnemies()
{
    if (!m_curMapBase)
        return s_ePlayStatus;
    bool allIdle = true;
    bool allArrived = true;
    for (const auto& member : ActorManager::partyMembers()) {
        if (!member || member->IsDead())
            continue;
        allIdle = allIdle && member->IsCurrentState(StateIdle);
        allArrived = allArrived && member->IsCloseTargetLocation();
    }
    // In hell mode the summoned titanframe is stopped by force once no group is ready, and the
    // party counts as idle, so a walking state cannot hold up the clear.
    if (s_bEnterHellMode && s_isTitanframeSummoned && !IsNextGroupReady(false)) {
        if (const auto robot = ActorManager::titanframe()) {
            robot->PlayAnimation(ActorController::ACTION::WAIT);
            robot->PauseFSM(ActorController::EndlessPause, true);
        }
        allIdle = true;
        allArrived = allArrived || ActorManager::enemies().IsEmpty();
    }
    if (s_ePlayStatus == PLAY_STATUS::FIGHTING)
        FinishStrategyMode();
    if (!allIdle)
        return PLAY_STATUS::MOVING;
    if (!allArrived)
        return PLAY_STATUS::WAITING;
    if (s_ePlayMode == PLAY_MODE::TOWER && IsNextGroupReady(false))
        return PLAY_STATUS::WAITING;
    return PLAY_STATUS::CLEAR;
}

PLAY_STATUS AdventureScene::StatusAmongEnemies()
{
    const auto party = ActorManager::partyActivity();
    if (party.anyBusy)
        return PLAY_STATUS::FIGHTING;
    if (s_ePlayStatus == PLAY_STATUS::FIGHTING)
        FinishStrategyMode();
    // A party without a living member waits rather than fails while the titanframe is summoned.
    return !party.anyAlive && !s_isTitanframeSummoned ? PLAY_STATUS::FAILED : PLAY_STATUS::WAITING;
}

// Brings out at most one wave per call. The group finds its monsters by the index of the spawn
// point, so a point without a transform is skipped without renumbering the rest: if point 1 has
// none, point 2 still asks for index 2.
void AdventureScene::UpdateStepMonsters(bool bIngoreDelay)
{
    if (!m_curMapBase || IsDialogShowing())
        return;
    const auto group = SceneMonsters::NextGroup(CurrentSceneIndex(), bIngoreDelay);
    if (!group)
        return;
    s_isEnemySpawned = true;
    Actor boss;
    const auto& points = m_curMapBase->listSpawnPositions();
    for (int index = 0; index < points.Count(); ++index) {
        const auto& point = points.Get(index);
        if (!point.m_transform)
            continue;
        const auto spawn = group->GetDataBySpawnPoint(index);
        if (!spawn)
            continue;
        if (const auto enemy = SpawnEnemy(spawn, point.m_transform);
            enemy && enemy->bornType() == BORN_TYPE::ENEMY_BOSS)
            boss = enemy;
    }
    if (boss) {
        if (FollowCamera::currentCamera())
            PlayBossAppear(boss);
        if (!s_bEnterHellMode)
            onBossSpawn.Raise(boss);
        if (s_ePlayMode == PLAY_MODE::ENVENT_DUNGEON)
            m_curMapBase->ActivateMapBlock(true);
    }
    m_bIsLastMonsters = SceneMonsters::IsLastMonsters(CurrentSceneIndex());
}

AdventureScene::Actor AdventureScene::SpawnEnemy(const Ref<ActorSpawnData>& spawn, Handle<Node> point)
{
    const auto enemy = ActorManager::CreateEnemy(spawn, s_bEnterHellMode);
    if (!enemy)
        return nullptr;
    const auto record = enemy->character() ? Cast<const MonsterData>(enemy->character()->characterData()) : nullptr;
    if (!m_monsterDataFirstMonster && record)
        m_monsterDataFirstMonster = record;
    if (enemy->bornType() == BORN_TYPE::ENEMY_BOSS) {
        if (s_bEnterHellMode && record && record->m_fHellModeScale > 0) {
            enemy->GrowthScale(record->m_fHellModeScale, 0);
            if (const auto hud = UIAdventureHUD::currentAdventureHUD())
                hud->InitHellBoss(enemy);
        }
        if (!m_monsterDataBoss)
            m_monsterDataBoss = record;
    }
    enemy->SetSpawnLocation(point->position());
    enemy->node()->rotation(point->rotation());
    enemy->StartFSM();
    // PauseEnemies reaches just the enemies present when it is called, so one spawned during the
    // pause is stopped here.
    if (m_bEnemyPaused)
        enemy->Pause(ActorController::EndlessPause);
    ObjectPoolManager::PopInstance(FxMonsterSpawn, point->position() + GameConstants::GROUND_EFFECT_OFFSET,
                                   Quaternion::identity);
    return enemy;
}

bool AdventureScene::CheckOpenPortal() const
{
    if (!m_curMapBase || m_curMapBase->listStartPositions().Count() < 2)
        return true;
    // The portal opens from the last step but one: with 4 start positions that is step index 2 or
    // 3. Maps with fewer than 2 open it at once.
    return m_curMapBase->currentStepIndex() >= m_curMapBase->listStartPositions().Count() - 2;
}

void AdventureScene::UpdatePortal()
{
    if (m_bPortalOpened)
        return;
    // The flag is also set on the last scene, where no portal is made, so the check does not run
    // again until InitScene clears it.
    m_bPortalOpened = CheckOpenPortal();
    if (m_bPortalOpened && m_curMapBase && !MapManager::Instance()->isLastScene())
        m_curMapBase->CreatePortal();
}

void AdventureScene::_NextScene()
{
    // With this cleared the status falls to NONE and no wave spawns until CoMapLoaded sets it
    // again.
    m_bStartedScene = false;
    if (MapManager::Instance()->NextScene(false, {this, &AdventureScene::OnMapLoaded})) {
        CheckEnterHellMode();
        EndScene();
        onNextScene.Raise();
        return;
    }
    if (ScenarioStep::nextDialog()) {
        // No scene follows but a dialog is left, so the scene counts as started again. The status
        // is WAITING while the dialog shows; a later CLEAR brings control back here until no
        // dialog remains.
        m_bStartedScene = true;
        if (!IsDialogShowing())
            ScenarioStep::ShowEndingDialog();
        return;
    }
    DeclareVictory();
}

// Turns on hell mode for the last scene of a HELL mission whose record names a hell map.
// _NextScene calls it after MapManager's NextScene, so isLastScene is asked once that call has
// been made. CoMapLoaded and InitScene read the flag for the formation, model size and move speed.
void AdventureScene::CheckEnterHellMode()
{
    if (s_curMapDifficulty != ToInt(DIFFICULTY::HELL) || !s_curMapData || s_bEnterHellMode)
        return;
    const auto mission = MapAdventureData::GetTableData(s_curMapData->TID);
    if (mission && mission->m_iHellModeMapId > 0 && MapManager::Instance()->isLastScene()) {
        s_bEnterHellMode = true;
        CameraSwichSetting(true);
    }
}

/// When the last hero and the last enemy fall together the battle is still won, so nobody may be left to lead.
void AdventureScene::DeclareVictory()
{
    EndScene();
    m_bFinishedAdventure = true;
    s_fClearTime = playTime();
    Actor leader;
    for (const auto& member : ActorManager::partyMembers()) {
        if (member && !member->IsDead()) {
            leader = member;
            break;
        }
    }
    if (leader)
        ActorManager::SetPartyLeader(leader, true);
    WinAdventure();
    if (!leader)
        return;
    leader->StopMove();
    LookAtVictor(leader);
}

void AdventureScene::EndScene()
{
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member || member->IsDead())
            continue;
        member->SetState(StateIdle);
        member->SetEnableNavi(false);
    }
    ActorManager::ReleaseCloneActor();
}

// Carries the party to another start in timed stages: targets and camera are let go, the step
// advances after 1 second, the camera moves to the new start, and 0.4 seconds later the party
// drops in there. InitStep has set _isJumpingToNext, which keeps UpdateBattle from advancing the
// step meanwhile. When no step is left, the flag is cleared and _NextScene takes over.
Routine AdventureScene::CoJumpToNext()
{
    co_await EndOfFrame();
    const Actor leader = ActorManager::partyLeader();
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member || member->IsDead())
            continue;
        member->targetController(nullptr);
        member->Rise();
    }
    if (!s_isUseCameraPath && defaultCamera)
        defaultCamera->SetFollowTarget(nullptr);
    else if (m_curCameraPath)
        m_curCameraPath->lookTarget(nullptr);
    co_await Seconds(0.5f);

    UIIngameHUD::DisablePartyTargetEffects(true);
    co_await Seconds(0.5f);

    if (!m_curMapBase || !m_curMapBase->NextStep()) {
        _isJumpingToNext = false;
        _NextScene();
        co_return;
    }
    const auto start = m_curMapBase->startTransform();
    if (!s_isUseCameraPath && defaultCamera)
        defaultCamera->SetFollowPosition(start->position());
    else if (m_curCameraPath)
        PlaceRail(start, leader);
    co_await Seconds(0.4f);

    if (!leader) {
        _isJumpingToNext = false;
        co_return;
    }
    // The leader is put down first because the formation is built around its node, so the others
    // land relative to it.
    leader->SetSpawnLocation(start->position());
    leader->node()->rotation(start->rotation());
    SetPartySpawnPosition(leader->node(), 0, StateDrop, true);
    SetPartyDestination(m_curMapBase->endTransform());
    if (!s_isUseCameraPath && defaultCamera)
        defaultCamera->SetFollowTarget(leader);
    else if (m_curCameraPath)
        m_curCameraPath->lookTarget(leader->transformCenter());
}

} // namespace orvex
