/*
 * Takes a battle from scene creation to a playing party, and clears it again at the end. When the
 * adventure scene has loaded, the first map is requested; CoMapLoaded then runs InitAdventure for
 * the first map and InitScene for every map. Together they create the party, place it in
 * formation, send it towards the end of the step and try to bring out the first wave. InitStep is
 * also the entry for later steps, called from the battle update when a step is cleared.
 * ClearAdventure resets the shared battle state, which would otherwise carry over into the next
 * battle.
 */
#include "modes/pve/AdventureScene.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/ActorSituationManager.h"
#include "battle/combat/BuffObject.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "battle/stage/maps/PartyFormation.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/SoundManager.h"
#include "hud/UIIngameHUD.h"
#include "modes/AutoMissionManager.h"
#include "modes/EventDungeonManager.h"
#include "platform/animation/CameraRail.h"
#include "platform/io/Preferences.h"
#include "platform/render/CameraEffects.h"
#include "platform/scene/Time.h"
#include "startup/CartoonManager.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/social/Friend.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

namespace {

constexpr float MusicFadeSeconds = 2;
constexpr float CommonMoveSpeed = 1.5f;
constexpr float SpeedUpScale = 1.5f;
constexpr int MapWithoutRails = 600010000;
constexpr float HellModelScale = 0.14f;
constexpr float HellMoveSpeed = 0.5f;
constexpr auto FormationBasic = "basic";
constexpr auto StateIdle = "idle";
constexpr auto StateDrop = "drop";

bool IsTutorialStageRunning()
{
    return static_cast<bool>(TutorialManager::getTutorialStage());
}

} // namespace

void AdventureScene::OnCreate()
{
    SceneObject::OnCreate();
    s_ePlayStatus = PLAY_STATUS::NONE;
    m_bStartedAdventure = m_bStartedScene = m_bFinishedAdventure = m_bIsLastMonsters = false;
    s_bNoMonsters = s_bEnterHellMode = false;
    m_fFinalSlowEndTime = 0;
    m_monsterDataFirstMonster = m_monsterDataBoss = nullptr;
    m_ctrlLastMonster = m_ctrlBoss = nullptr;
    s_iClearGrade = GameConstants::MAX_STAGE_CLEAR_GRADE;
    EngineManager::onPauseGame.Add(this, &AdventureScene::OnPauseGame);
    EngineManager::onResumeGame.Add(this, &AdventureScene::OnResumeGame);
    EngineManager::onSceneLoaded.Add(this, &AdventureScene::OnSceneLoaded);
    EngineManager::onSceneFailed.Add(this, &AdventureScene::OnSceneFailed);
    ActorManager::onLeaderChanged.Add(this, &AdventureScene::FollowNewLeader);
}

void AdventureScene::OnDestroy()
{
    SceneObject::OnDestroy();
    EngineManager::onPauseGame.Remove(this, &AdventureScene::OnPauseGame);
    EngineManager::onResumeGame.Remove(this, &AdventureScene::OnResumeGame);
    EngineManager::onSceneLoaded.Remove(this, &AdventureScene::OnSceneLoaded);
    EngineManager::onSceneFailed.Remove(this, &AdventureScene::OnSceneFailed);
    // LetGoOfBattle has already cleared the battle when the flag is set. Clearing again here could
    // empty ActorManager and exit the map of a battle begun since.
    if (!m_bLetGo)
        ClearAdventure();
}

void AdventureScene::LetGoOfBattle()
{
    // Its updates for the rest of the frame would play a battle of no actors and no map.
    enabled(false);
    ClearAdventure();
    m_bLetGo = true;
}

void AdventureScene::OnSceneLoaded(const std::string& sceneName)
{
    // The adventure was ended before this scene arrived, so no map is started.
    if (s_bEndAdventure) {
        SceneObject::DestroyScene();
        return;
    }
    if (sceneName == GameConstants::SCENE_NAME_ADVENTURE)
        MapManager::Instance()->NextScene(false, {this, &AdventureScene::OnMapLoaded});
    else
        s_szLastLoadedScene = sceneName;
}

void AdventureScene::OnSceneFailed(const std::string& szError)
{
    GlobalTopUI::OpenOkPopUp(PopupText::Finished(szError), &AdventureScene::ExitAdventure);
}

// Waits a frame at a time for the cartoon to end, then sets up as much as the flags ask for. The
// first map runs both parts; a later one finds m_bStartedAdventure still set and runs InitScene
// alone, since _NextScene cleared m_bStartedScene. A null map leaves the adventure.
Routine AdventureScene::CoMapLoaded(Handle<MapBase> mapBase)
{
    while (!CartoonManager::IsCartoonEnd())
        co_await NextFrame();
    m_curMapBase = mapBase;
    if (!m_curMapBase) {
        ExitAdventure();
        co_return;
    }
    // The formation must be loaded before InitScene, which places the party through it and would
    // place nobody while it is null.
    m_formationData = s_bEnterHellMode ? PartyFormation::LoadHellFormation(m_objHellFormation)
                                       : PartyFormation::LoadFormation(m_curMapBase);
    if (!m_bStartedAdventure) {
        InitAdventure();
        m_bStartedAdventure = true;
    }
    if (!m_bStartedScene) {
        InitScene();
        m_bStartedScene = true;
    }
}

// Sets up what lasts for the whole battle. Actors and situations of an earlier one are cleared
// before ActorManager is initialised and the party made. Combo skills and buffs come after
// CreateParty because they are given to its members. The listeners are told last, when party,
// clock and camera are in place.
void AdventureScene::InitAdventure()
{
    SceneObject::OnStart();
    s_bEnterHellMode = false;
    ActorSituationManager::RemoveAll();
    ActorManager::Clear();
    ActorManager::Instance()->InitActorManager(true, true);
    s_iSlowPlayRequests = 0;
    ClearReserveTitanframe();
    s_isEnemySpawned = false;

    if (s_curMapData) {
        if (s_curMapData->m_fLimitTime > 0)
            SetLimitPlayTime(s_curMapData->m_fLimitTime, s_curMapData->m_eClearType == CLEAR_TYPE::ENDURE);
        SoundManager::Instance()->ChangeBGM(s_curMapData->m_szBGM, MusicFadeSeconds);
    }
    if (m_curMapBase)
        m_curMapBase->ActivateMapBlock(false);

    // Rail cameras are for missions with a map record, save the one map named by MapWithoutRails.
    // The choice is made before InitCameras runs.
    s_isUseCameraPath = s_isChangeCamera =
        s_ePlayMode == PLAY_MODE::MISSION && s_curMapData && s_curMapData->TID != MapWithoutRails;
    InitCameras();
    LoadAutoPlay();
    LoadSpeedUp();
    ActorController::SetMoveSpeed(CommonMoveSpeed);
    SkillObject::ApplyCommonCoolToPartyMainSkill(false);
    // While a tutorial stage runs no party is made here, and no story is started either, since
    // CreateParty calls StartStory.
    if (!IsTutorialStageRunning())
        CreateParty();

    if (const auto leader = ActorManager::partyLeader(); leader && s_curDeckData) {
        for (const auto& combo : KestrelComboData::GetComboList(s_curDeckData.get())) {
            if (combo && combo->m_iComboSkillID > 0)
                leader->AddSkill(-1, combo->m_iComboSkillID);
        }
    }
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member || member->bornType() != BORN_TYPE::NONE || !member->character())
            continue;
        for (const int pack : member->character()->GetActiveBuffIds()) {
            if (pack > 0)
                BuffObject::CreateBuff(pack, nullptr, member, member, true);
        }
    }

    // Both clocks start from the same reading, so their difference is the time fought: begun at
    // 120, s_fPastTimeSec stands at 150 after 30 seconds of fighting. Held time is counted apart,
    // as a plain amount from 0.
    s_fPlayStartedTime = s_fPastTimeSec = Time::time();
    s_fHeldTimeSec = 0;
    s_fClearTime = 0;
    m_curCamera = FollowCamera::currentCamera();
    onInitializedAdventure.Raise();
    onInitializedSpecialSkill.Raise(s_curDeckData ? s_curDeckData->specialSkillID() : 0);
}

// Joins the deck's heroes with a friend's lent hero, or in an event dungeon with the dungeon's new
// one. The guild bonuses and the party cooldown are applied in one loop after everyone has joined,
// so the added hero gets them too.
void AdventureScene::CreateParty()
{
    const float attack = UserManager::GetGuildBuffValue(s_ePlayMode, EVENT_BUFF_TYPE::ATTACK_UP);
    const float health = UserManager::GetGuildBuffValue(s_ePlayMode, EVENT_BUFF_TYPE::HP_UP);
    ActorManager::CreateParty(s_curDeckData);
    if (s_ePlayMode != PLAY_MODE::ENVENT_DUNGEON) {
        if (s_friendInfo && s_friendInfo->leaderKestrel()) {
            // The lent hero fights for the player, and the damage meter counts it on the player's side.
            s_friendInfo->leaderKestrel()->isPlayerCharacter(true);
            ActorManager::CreateParty(s_friendInfo->leaderKestrel(), true);
        }
    } else if (const auto dungeon = EventDungeonManager::Instance(); dungeon->NewKestrelCharacter()) {
        ActorManager::CreateParty(dungeon->NewKestrelCharacter(), true);
        if (dungeon->IsOnlyNewKestrelTeamSet())
            ActorManager::ElectPartyLeader();
    }
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member)
            continue;
        member->SetGlobalCool(GLOBAL_COOL_TYPE::PARTY);
        if (member->character())
            member->character()->RestartGame(attack, health, true);
    }
    StartStory();
}

void AdventureScene::StartStory()
{
    if (s_ePlayMode == PLAY_MODE::MISSION && s_curMapData) {
        // A mission tells its story until its map has been cleared once at this difficulty, unless
        // stories are set to be on regardless.
        const bool isFirstTime = UserManager::GetMapClearCountAccum(s_curMapData->TID, s_curMapDifficulty) < 1;
        if (isFirstTime || Vorn5DataManager::isStoryAlwaysOn())
            PlaceStory(ScenarioStep::CreateMissionScenario(Cast<const MapAdventureData>(s_curMapData),
                                                           DIFFICULTY(s_curMapDifficulty)));
    } else if (s_ePlayMode == PLAY_MODE::ENVENT_DUNGEON && s_curMapData) {
        PlaceStory(ScenarioStep::CreateEventDungeonScenario(Cast<const EventDungeonMapListData>(s_curMapData),
                                                            s_curMapDifficulty));
    } else if (s_ePlayMode == PLAY_MODE::TITANFRAME_MISSION) {
        const auto mission = Cast<const MapAdventureData>(s_curMapData);
        if (mission && mission->m_iStage == 1 && !UserManager::DidTutorialKind(TUTORIAL_KIND::ORB_MISSION))
            TutorialLobby::SetTutorialLobbyByKind(node(), TUTORIAL_KIND::ORB_MISSION, true);
    }
}

void AdventureScene::PlaceStory(Handle<ScenarioStep> story)
{
    if (story)
        story->node()->SetParent(node(), false);
}

// Sets up one map for a battle already under way. The party is placed before InitStep, because
// placing stops the members' movement and would cancel the walk to the end of the step. The portal
// and jump flags are reset first, as InitStep returns at once while a jump is marked.
void AdventureScene::InitScene()
{
    m_bPortalOpened = _isJumpingToNext = false;
    if (!m_curMapBase)
        return;
    if (const auto camera = FollowCamera::currentCamera()) {
        // A map without its own bloom gets the default back, so the settings of the previous map
        // do not stay on the camera.
        const bool ownBloom = m_curMapBase->m_bUseBloomSettings;
        BloomSettings::CopySettings(ownBloom ? m_curMapBase->bloomSettings() : _defaultBloomSettings,
                                    camera->node()->GetComponent<Bloom>());
    }
    const int sceneIndex = MapManager::Instance()->currentSceneIndex();
    if (const auto stage = TutorialManager::getTutorialStage())
        stage->SetTutorialScene(sceneIndex);

    const bool isDrop = stepStartsWithJump();
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (member && !member->IsDead())
            member->ShowModel(!isDrop);
    }
    bool hideTargetMarks = isDrop;
    if (!TutorialManager::isTutorialComplete())
        hideTargetMarks = !TutorialManager::IsShowPartyTargetEffects();
    UIIngameHUD::DisablePartyTargetEffects(hideTargetMarks);

    // Living members lose their buffs, including those given by InitAdventure, shrink to a base
    // scale of 0.14 and get a move speed of 0.5.
    if (s_bEnterHellMode) {
        for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
            if (!member || member->IsDead())
                continue;
            member->ClearBuff();
            member->SetModelBaseScale(HellModelScale);
            member->moveSpeed(HellMoveSpeed);
        }
        BattleContext::SwitchToHellHud();
    }
    SetPartySpawnPosition(m_curMapBase->startTransform(),
                          sceneIndex == 0 ? m_fAdventureStartWaiting : m_fSceneStartWaiting,
                          isDrop ? StateDrop : StateIdle, false);
    InitStep();
    ApplyAutoPlay(true);
    ApplySpeedUp();
    onInitializedScene.Raise();
    InitSceneCamera();
}

// Callers must have checked m_curMapBase. A step outside the list of start positions counts as
// having no jump.
bool AdventureScene::stepStartsWithJump() const
{
    const auto& starts = m_curMapBase->listStartPositions();
    const int step = m_curMapBase->currentStepIndex();
    return step >= 0 && step < starts.Count() && starts.Get(step).m_bJumpToNext;
}

// Begins the current step: the party gets its destination, old enemies go, and the first wave is
// tried. From step 1 on, a start marked as a jump is handed to CoJumpToNext, which advances the
// step once more; a drop at step 0 is dealt with by InitScene. Returning while a jump is marked
// keeps a second routine from starting.
void AdventureScene::InitStep()
{
    if (!m_curMapBase || _isJumpingToNext)
        return;
    if (m_curMapBase->currentStepIndex() > 0 && stepStartsWithJump()) {
        _isJumpingToNext = true;
        StartRoutine(CoJumpToNext());
        return;
    }
    SetPartyDestination(m_curMapBase->endTransform());
    ActorManager::ClearEnemies();
    UpdateStepMonsters(false);
    bool anyEnemy = false;
    for (const auto& enemy : ActorManager::enemies())
        anyEnemy = anyEnemy || (enemy && !enemy->IsDead());
    // If a dialog is open or the group's delay still runs, no wave has come out and nobody is
    // held. Otherwise the fighters of both sides wait for m_fSpawnWaiting.
    if (!anyEnemy)
        return;
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (actor)
            actor->PauseFSM(m_fSpawnWaiting, false);
    }
}

void AdventureScene::SetPartySpawnPosition(Handle<Node> transStart, float fWaitingDuration, std::string_view startFSM,
                                           bool bOnlyRisedParty)
{
    if (!transStart || !m_formationData)
        return;
    if (const auto slots = m_formationData->InitFormation(FormationBasic, transStart))
        SetPartySpawnPosition(transStart, *slots, fWaitingDuration, startFSM, bOnlyRisedParty);
}

// Puts the living members into the slots in order. Slots are counted by members placed, not by
// party index, so a dead member leaves no gap: with the first of three dead, the other two take
// slots 0 and 1. An empty startFSM starts the member's state machine, otherwise the named state is
// entered; either way it is then paused for fWaitingDuration.
void AdventureScene::SetPartySpawnPosition(Handle<Node> transStart, const FormationData& formationData,
                                           float fWaitingDuration, std::string_view startFSM, bool bOnlyRisedParty)
{
    if (!transStart)
        return;
    Vector3 fallback = transStart->position();
    const auto scene = currentAdventureScene();
    const bool isJumping = scene && scene->IsJumpingToNext();
    int placed = 0;
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member || member->IsDead() || (bOnlyRisedParty && !member->IsRised()))
            continue;
        member->StopMove();
        if (const auto slot = formationData.GetTransform(placed)) {
            // When a slot is refused, the member goes to the last accepted spot, or to transStart
            // if none was accepted yet: with slot 1 refused, the second member shares the first
            // one's place.
            if (member->SetSpawnLocation(slot->position()))
                fallback = member->posSpawnLocation;
            else
                member->SetSpawnLocation(fallback);
            member->node()->rotation(slot->rotation());
        }
        if (startFSM.empty())
            member->StartFSM();
        else
            member->SetState(startFSM);
        member->PauseFSM(fWaitingDuration, true);
        if (member->bornType() == BORN_TYPE::TITANFRAME && !isJumping) {
            const auto cutscenes = TransformationCutSceneManager::Instance();
            if (cutscenes->IsInit())
                cutscenes->PauseActorController(member);
        }
        ++placed;
    }
}

// Counts living members as the placement does, so if nobody falls or is left out in between, the
// one in slot 1 at the start walks to slot 1 at the end. StatusWithoutEnemies later asks whether
// these locations have been reached.
void AdventureScene::SetPartyDestination(Handle<Node> transEnd)
{
    if (!transEnd || !m_formationData)
        return;
    const auto slots = m_formationData->InitFormation(FormationBasic, transEnd);
    if (!slots)
        return;
    int index = 0;
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member || member->IsDead())
            continue;
        member->targetController(nullptr);
        if (const auto slot = slots->GetTransform(index)) {
            member->SetTargetLocation(slot->position(), slot->rotation());
            if (member->IsCloseTargetLocation())
                member->node()->rotation(slot->rotation());
        }
        ++index;
    }
}

// ---- Settings ----

bool AdventureScene::LoadAutoPlaySetting()
{
    // Mission auto mode turns auto play on without reading the stored choice, and
    // SaveAutoPlaySetting does not overwrite that choice in the same mode. With nothing stored,
    // the default of 1 means on.
    if (UserManager::MissionAutoMode())
        return true;
    return Preferences::GetInt(PREFS_KEY_AUTO_PLAY, 1) != 0;
}

void AdventureScene::SaveAutoPlaySetting()
{
    if (!UserManager::MissionAutoMode()) {
        Preferences::SetInt(PREFS_KEY_AUTO_PLAY, IsAutoPlay() ? 1 : 0);
        Preferences::Save();
    }
    // Before the scene has started there is nothing to do, as InitScene applies the setting
    // itself.
    if (m_bStartedScene)
        ApplyAutoPlay(false);
}

bool AdventureScene::LoadSpeedUpSetting()
{
    return Preferences::GetInt(PREFS_KEY_SPEED_UP, 1) != 0;
}

void AdventureScene::SaveSpeedUpSetting()
{
    Preferences::SetInt(PREFS_KEY_SPEED_UP, IsSpeedUp() ? 1 : 0);
    Preferences::Save();
    if (m_bStartedScene)
        ApplySpeedUp();
}

void AdventureScene::ApplyAutoPlay(bool bForce)
{
    if (const auto leader = ActorManager::partyLeader())
        leader->SetManualPlay(!IsAutoPlay(), bForce);
}

void AdventureScene::ApplySpeedUp()
{
    // This is the base speed, 1.5 or 1. Slow motion is a second scale, which ApplyPlaySpeed works
    // out from this base.
    EngineManager::baseTimeScale.Value(IsSpeedUp() ? SpeedUpScale : 1.0f);
    EngineManager::ApplyGameSpeed();
}

// ---- The end of the component ----

void AdventureScene::ClearAdventure()
{
    ClearBattleState();
    m_bStartedAdventure = m_bStartedScene = m_bFinishedAdventure = m_bIsLastMonsters = false;
    m_fFinalSlowEndTime = 0;
    m_monsterDataFirstMonster = m_monsterDataBoss = nullptr;
    m_ctrlLastMonster = m_ctrlBoss = nullptr;
    m_curMapBase = nullptr;
    m_formationData = nullptr;
    m_curCamera = nullptr;
    ActorManager::Clear();
    if (MapManager::IsInstantiated())
        MapManager::Instance()->ExitMap();
    ClearReserveTitanframe();
}

void AdventureScene::ClearBattleState()
{
    s_ePlayStatus = PLAY_STATUS::NONE;
    s_bNoMonsters = s_isTitanframeSummoned = s_bLimitTimeToWin = false;
    s_isTutorialCamera = s_isUseCameraPath = s_bEnterHellMode = s_isEnemySpawned = false;
    s_fPlayStartedTime = s_fClearTime = s_fLimitTimeSec = s_fPastTimeSec = s_fHeldTimeSec = 0;
    // The start time is marked with NoStrategy rather than 0. An end time of 0 leaves no cooldown
    // for the next battle, since StartStrategyMode compares it with the clock.
    s_fStrategyStartTime = NoStrategy;
    s_fStrategyEndTime = 0;
    s_curTitanframeID = 0;
    s_iSlowPlayRequests = 0;
    s_szLastLoadedScene.clear();
    s_iClearGrade = GameConstants::MAX_STAGE_CLEAR_GRADE;
}

} // namespace orvex
