/*
 * Takes the player into a battle and out of it again, and keeps the static data that outlives the
 * scene object in between. An Enter method prepares map, deck and robot, and Begin stores them and
 * calls EnterAdventure, which sizes the preload pools and requests the scene. EndBattle resets the
 * state of one battle; ExitAdventure adds the return to the lobby, while RestartMission asks the
 * server for a new start instead. ForgetBattle drops the references as well and runs at shutdown.
 * The last methods report play status and time from the same statics.
 */
#include "modes/pve/AdventureScene.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/ActorSituationManager.h"
#include "battle/combat/DamageMeter.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/cameras/FinalSlowAction.h"
#include "battle/stage/cameras/ModeCameras.h"
#include "battle/stage/maps/PartyFormation.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "lobby/scene/LobbyScene.h"
#include "modes/SeasonTowerManager.h"
#include "platform/animation/CameraRail.h"
#include "platform/render/CameraEffects.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "startup/LoadingScene.h"
#include "state/UserManager.h"
#include "state/social/Friend.h"
#include "tables/records/RecordContext.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"
#include "tables/records/story/TransCutsceneData.h"
#include "ui/GlobalTopUI.h"

#include <algorithm>

namespace orvex {

REFLECT(AdventureScene, SceneObject)
{
    FIELDS(cameraSettings, defaultCamera, m_camStrategy, moveCameraPath, zoomCameraPath, m_compTitanframeSlowAction);
    FIELDS(m_fAdventureStartWaiting, m_fSceneStartWaiting, m_fSpawnWaiting, m_fFinalSlowSpeed, m_fFinalSlowDuration);
    FIELDS(m_fFinalSlowZoomDistance, m_fFinalSlowZoomDuration, m_fBossWarningDuration, m_fBossWarningZoomDuration);
    FIELDS(m_fBossWarningZoomDistance, m_fHellBossWarningDuration, m_fHellBossWarningZoomDuration);
    FIELDS(m_fHellBossWarningZoomDistance, m_fFinishZoomDuration);
}

// These references are static and so survive the scene object; they hold their objects until
// EndBattle, ExitAdventure or ForgetBattle lets them go.
Ref<SeasonTowerInfo> AdventureScene::s_seasonTowerInfo;
Ref<Friend> AdventureScene::s_friendInfo;
Ref<Character> AdventureScene::s_charReservedTitanframe;

namespace {

constexpr auto FxMonsterSpawn = "010_Bundles/Effect/Etc/fx_monster_spawn.prefab";
constexpr auto FxMonsterDeath = "010_Bundles/Effect/Etc/fx_monster_death.prefab";
constexpr auto FxMonsterScaleUp = "010_Bundles/Effect/Skill/Fx_Skill_Monster_Scale_Up.prefab";
constexpr auto PathActorFloating = "010_Bundles/UI/Ingame/UIActorFloating.prefab";
constexpr auto BgmBoss = "010_Bundles/Sound/BGM/13 BGM_STAGE_BOSS_00.wav";
constexpr auto AutoRepeatPopupName = "POPUP_AUTOREPEAT";

// Registers ForgetBattle for the shutdown phase, so the static references are released there and
// not during the destruction of globals, whose order across source files is not fixed.
const FrameStep forgetBattle(Phase::Shutdown, "adventure", [] { AdventureScene::ForgetBattle(); });

// Adds to heroCount instead of setting it, and counts just the heroes whose precaching succeeded.
// Empty slots and a null deck add nothing.
void PrecacheDeck(const Ref<IDeck>& deck, int& heroCount)
{
    if (!deck)
        return;
    for (int slot = 0; slot < deck->charUIDs().Count(); ++slot) {
        if (const auto hero = deck->GetCharacter(slot); hero && Character::PrecacheActor(hero))
            ++heroCount;
    }
}

void PrecacheRobot()
{
    const auto robot = UserManager::userTitanframe();
    if (!robot || !Character::PrecacheActor(robot))
        return;
    // Filled by the call below with the tracks of the robot's transformation cutscene, which are
    // then precached one by one.
    List<std::string> tracks;
    TransCutsceneData::Precaching(robot->charID(), tracks);
    for (const auto& track : tracks)
        RecordContext::Precache(track);
}

/// Every group counts anew, so that a pool grows to the largest group rather than to the sum of them.
int PrecacheMonsters(const List<MapManager::SceneData>& scenes, const List<CharacterSaveData>* saves)
{
    // Groups of 4, 7 and 5 give 7, and a map without groups gives 0.
    int largestGroup = 0;
    for (const auto& scene : SceneMonsters::CreateMapMonsters(scenes, saves)) {
        // A null scene yields an empty list, so its turn passes without a special case.
        for (const auto& group : scene ? scene->listSpawnGroups() : List<Ref<SceneMonsters::SpawnGroup>>{}) {
            LoadingScene::ResetPrecacheCount();
            for (const auto& [unit, spawn] : group->listCharacters()) {
                if (spawn && spawn->character)
                    Character::PrecacheActor(spawn->character);
            }
            // Uses the full size of the group, including entries without a character, so the pool
            // is never smaller than the group.
            largestGroup = std::max(largestGroup, group->listCharacters().Count());
        }
    }
    // Resets once more after the last group, so that its counts are not carried into what is
    // precached next.
    LoadingScene::ResetPrecacheCount();
    return largestGroup;
}

} // namespace

// ---- Entering ----

bool AdventureScene::Begin(PLAY_MODE mode, Ref<const IMapData> map, Ref<IDeck> deck)
{
    // The arguments are moved into the statics, so from here on the map and deck must be read from
    // those; the moved-from parameters may be empty.
    s_curMapData = std::move(map);
    s_ePlayMode = mode;
    s_curDeckData = std::move(deck);
    requestedFinishType(FINISH_TYPE::NONE);
    // The scene list comes from MapManager, which is why the Enter methods initialise their map
    // before they call Begin. The null means that no saved monsters are restored.
    EnterAdventure(s_curDeckData, MapManager::Instance()->listScenes(), nullptr);
    return true;
}

// Hell difficulty has its own deck and brings the chosen robot; the other difficulties use the
// default deck and clear the robot. Returns false, with no scene requested, when the map cannot be
// set up.
bool AdventureScene::EnterMission(int iStageID, DIFFICULTY eDifficulty, int iTitanframeID)
{
    s_curMapDifficulty = ToInt(eDifficulty);
    const auto map = MapManager::Instance()->InitMap(iStageID, eDifficulty);
    if (!map)
        return false;
    Ref<IDeck> deck;
    if (eDifficulty == DIFFICULTY::HELL) {
        deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::HELL);
        UserManager::InitTitanframe(iTitanframeID);
        s_curTitanframeID = iTitanframeID;
    } else {
        deck = AdventureDeck::GetDeck();
        UserManager::ClearTitanframe();
    }
    // The helper is whoever was last selected in the ready popup, for example through
    // ReadyFriendKestrel.
    s_friendInfo = UserManager::GetFriend(UIPopupReadyFriendItem::selectedFriend());
    return Begin(PLAY_MODE::MISSION, map, deck);
}

// The robot comes from the caller and the deck is the one reserved for this mode. No friend takes
// part, so a helper left from an earlier mission is cleared.
bool AdventureScene::EnterTitanframeMission(int iStageID, DIFFICULTY eDifficulty, int titanframeId)
{
    s_curMapDifficulty = ToInt(eDifficulty);
    const auto map = MapManager::Instance()->InitMap(iStageID, eDifficulty);
    if (!map)
        return false;
    if (UserManager::InitTitanframe(titanframeId)) {
        // The summon counter starts at 0 with a maximum of 1. A robot that fails to initialise
        // leaves both untouched, and the mission is still entered.
        UserManager::UserTitanframeSummon().Value(0);
        UserManager::UserMaxTitanframeSummon().Value(1);
    }
    s_friendInfo = nullptr;
    return Begin(PLAY_MODE::TITANFRAME_MISSION, map,
                 AdventureDeck::GetDeck(AdventureDeck::DECK_NO::TITANFRAME_MISSION));
}

// Needs both a map and a tutorial stage for it. The battle then runs as an ordinary mission, so
// code that looks at the play mode alone cannot tell it from one.
bool AdventureScene::EnterTutorial(int iStageID, DIFFICULTY eDifficulty, bool bIgnoreStep)
{
    s_curMapDifficulty = ToInt(eDifficulty);
    const auto map = MapManager::Instance()->InitMap(iStageID, eDifficulty);
    if (!map)
        return false;
    const auto stage = TutorialManager::SetTutorialStage(map->TID, bIgnoreStep);
    if (!stage)
        return false;
    // The stage's first scene supplies the deck, and a stage without scenes uses the player's own.
    // Both sides are converted to Ref<IDeck> because the conditional operator needs one common
    // type.
    const Ref<IDeck> deck = stage->m_arScenes.IsEmpty() ? Ref<IDeck>(AdventureDeck::GetDeck())
                                                        : Ref<IDeck>(stage->m_arScenes.First().m_deck);
    if (const auto manager = TutorialManager::Existing())
        UserManager::TutoTitanframe(manager->m_iTitanframeId);
    s_friendInfo = nullptr;
    return Begin(PLAY_MODE::MISSION, map, deck);
}

// The deck is chosen by the daily number of the map, so it can be looked up only once the map
// exists.
bool AdventureScene::EnterDayOfWeek(int iStageID)
{
    const auto map = MapManager::Instance()->InitDailyMap(iStageID);
    if (!map)
        return false;
    UserManager::ClearTitanframe();
    return Begin(PLAY_MODE::DAY_OF_WEEK, map, AdventureDeck::GetDowDeck(ToInt(map->m_eDailyNo)));
}

bool AdventureScene::EnterEventDungeon(int dungeonID, int difficulty)
{
    const auto map = MapManager::Instance()->InitEventDungeonMapMap(dungeonID, difficulty);
    if (!map)
        return false;
    // Stored after the map is found, so a refused dungeon leaves the previous difficulty in place.
    s_curMapDifficulty = difficulty;
    UserManager::ClearTitanframe();
    return Begin(PLAY_MODE::ENVENT_DUNGEON, map, AdventureDeck::GetEventDungeonDeck(map->TID));
}

bool AdventureScene::EnterTower(int iFloor)
{
    // Tower maps are requested at HARD whatever the floor; the floor alone selects the stage.
    const auto map = MapManager::Instance()->InitTowerMap(iFloor, DIFFICULTY::HARD);
    if (!map)
        return false;
    s_iTowerFloor = iFloor;
    UserManager::ClearTitanframe();
    return Begin(PLAY_MODE::TOWER, map, AdventureDeck::GetDeck(AdventureDeck::DECK_NO::TOWER));
}

// Requires a season run in progress with its tower data, since the map and the deck are both
// derived from that data. The run is stored only after the map has been found.
bool AdventureScene::EnterSeasonTower(int iSeasonId, int iFloor)
{
    const auto run = SeasonTowerManager::Instance()->GetOnGoingSeasonTowerInfo(iSeasonId);
    if (!run || !run->TowerData())
        return false;
    const auto map = MapManager::Instance()->InitSeasonTowerMap(run->TowerData(), iFloor);
    if (!map)
        return false;
    s_seasonTowerInfo = run;
    UserManager::ClearTitanframe();
    return Begin(PLAY_MODE::SEASON_TOWER, map, AdventureDeck::GetSeasonTowerDeck(run->TowerData()->m_iEntryTableId));
}

// Call this before EnterMission: it marks the helper as used and selects it in the popup, where
// EnterMission reads the choice. An unknown id changes nothing.
void AdventureScene::ReadyFriendKestrel(int64_t lFGuid, DateTime dateHelpTime)
{
    const auto helper = UserManager::GetFriend(lFGuid);
    if (!helper)
        return;
    helper->UseHelper(dateHelpTime);
    UIPopupReadyFriendItem::selectedFriend(lFGuid);
    if (const auto& leader = helper->leaderKestrel()) {
        leader->RestartGame(0, 0, true);
        // The helper is not part of the player's deck, so PrecacheDeck would not reach it.
        Character::PrecacheActor(leader);
    }
}

// Clears what the previous battle left, counts how many actors can be on the field, fills the
// preload lists from those counts and requests the scene last. Null decks, null saves and a
// missing current map are accepted.
void AdventureScene::EnterAdventure(const Ref<IDeck>& deckData, const List<MapManager::SceneData>& lstSceneData,
                                    const List<CharacterSaveData>* lstSaveData)
{
    const auto& tutorialMaps = GameConstants::TUTORIAL_CAMERA_STAGE_ID;
    if (s_curMapData && std::ranges::find(tutorialMaps, s_curMapData->TID) != tutorialMaps.end())
        s_isTutorialCamera = true;
    titanframeSummonCount = 0;
    ActorSituationManager::RemoveAll();
    ActorController::SetFocusModeCamera(&AdventureScene::FocusCamera);
    DamageMeter::ClearMeter();

    int heroCount = 0;
    PrecacheDeck(deckData, heroCount);
    PrecacheRobot();
    const int largestGroup = PrecacheMonsters(lstSceneData, lstSaveData);

    // Shared pools cover the largest group plus the heroes, effects of monsters the group alone:
    // with a group of 7 and 4 heroes, 11 actors and floating panels but 7 spawn effects.
    LoadingScene::AddPrecacheList(ActorManager::PATH_ACTOR_PREFAB, largestGroup + heroCount);
    LoadingScene::AddPrecacheList(FxMonsterSpawn, largestGroup);
    LoadingScene::AddPrecacheList(FxMonsterDeath, largestGroup);
    LoadingScene::AddPrecacheList(PathActorFloating, largestGroup + heroCount);
    LoadingScene::AddPrecacheList(FxMonsterScaleUp, largestGroup);
    if (s_curMapData)
        LoadingScene::AddPreloadList(s_curMapData->m_szBGM);
    LoadingScene::AddPreloadList(BgmBoss);

    // EndBattle leaves this true, so it has to be lowered before the next scene comes up.
    s_bEndAdventure = false;
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_ADVENTURE, GameConstants::BUNDLE_NAME_SCENE_INGAME);
}

// ---- Leaving ----

void AdventureScene::EndBattle()
{
    titanframeSummonCount = 0;
    ActorSituationManager::RemoveAll();
    s_ePlayMode = PLAY_MODE::NONE;
    s_eReqFinishType = FINISH_TYPE::NONE;
    if (const auto camera = FollowCamera::currentCamera())
        camera->freezeAction(true);
    if (TutorialManager::getTutorialStage())
        TutorialManager::EndTutorialStage();
    s_friendInfo = nullptr;
    UIPopupReadyFriendItem::ClearSelectedFriend();
    // The grade goes back to the maximum, ready for the next battle.
    s_iClearGrade = GameConstants::MAX_STAGE_CLEAR_GRADE;
    s_bEndAdventure = true;
}

void AdventureScene::ExitAdventure()
{
    EndBattle();
    // Cleared here and not in EndBattle, because a restart runs EndBattle too without going back
    // to the lobby.
    s_seasonTowerInfo = nullptr;
    s_curTitanframeID = 0;
    LobbyScene::EnterLobby();
}

// Ends the current battle and asks for a new one on the given map. The request depends on the
// difficulty first and the old play mode second, so a hell restart takes the first branch in any
// mode.
void AdventureScene::RestartMission(int iMapId, int iDifficulty)
{
    // Copied before the teardown: EndBattle sets the mode to NONE, and without the copy a robot
    // mission would be restarted as an ordinary one.
    const PLAY_MODE mode = s_ePlayMode;
    const int robotId = s_curTitanframeID;
    GlobalTopUI::CloseYesNoPopup(AutoRepeatPopupName);
    // Mended: the scene object goes at the frame's end, and the start's answer may come before then, from a server on
    // the same machine; its going then cleared the new battle's map, robot and actors, which stood as a bare HUD.
    // The battle is let go of now, and its going later clears nothing.
    if (const auto scene = currentAdventureScene())
        scene->LetGoOfBattle();
    SceneObject::DestroyScene();
    EndBattle();
    // Put back before the request, which sends it to the server on a hell restart.
    s_curTitanframeID = robotId;
    bool asked = false;
    if (iDifficulty == ToInt(DIFFICULTY::HELL)) {
        asked = NetworkManager::RequestHellMissionStart(iMapId, s_curTitanframeID);
    } else if (mode == PLAY_MODE::TITANFRAME_MISSION) {
        const auto robot = UserManager::userTitanframe();
        // Id 0 is sent when no robot is set.
        asked = NetworkManager::RequestStartTitanframeMission(iMapId, ToInt(AdventureDeck::DECK_NO::TITANFRAME_MISSION),
                                                              uint8_t(iDifficulty), robot ? robot->charID() : 0);
    } else {
        asked =
            NetworkManager::RequestGameStart(iMapId, uint8_t(AdventureDeck::CurrentDeckNo()), uint8_t(iDifficulty), 0);
    }
    // A start that was never asked for would leave the bare HUD of the battle just ended, with no reply to lead out.
    if (!asked)
        ExitAdventure();
}

void AdventureScene::LeaveIfStranded()
{
    // The OK of a refused end or restart leads out: the battle is over, and nothing else would leave it.
    // From the lobby a refused start leaves the player where they are; a running battle goes on.
    if (SceneManager::FindScene(GameConstants::SCENE_NAME_LOBBY))
        return;
    // A restart has destroyed the battle's scene object already.
    if (const auto scene = currentAdventureScene(); scene && !scene->m_bFinishedAdventure)
        return;
    // Reached outside the lobby with either a finished battle or no battle scene at all.
    ExitAdventure();
}

// Goes further than EndBattle by also dropping the map, deck, season run and timers, but it
// touches neither camera nor lobby, which suits a shutdown.
void AdventureScene::ForgetBattle()
{
    ClearBattleState();
    s_ePlayMode = PLAY_MODE::NONE;
    s_eReqFinishType = FINISH_TYPE::NONE;
    s_curMapData = nullptr;
    s_curMapDifficulty = 0;
    s_curDeckData = nullptr;
    s_iTowerFloor = 0;
    s_seasonTowerInfo = nullptr;
    s_friendInfo = nullptr;
    s_bEndAdventure = false;
    s_fPlayStartedTime = 0;
    s_fHeldTimeSec = 0;
    s_fClearTime = 0;
    s_fLimitTimeSec = 0;
    s_isChangeCamera = false;
    titanframeSummonCount = 0;
    // Assigned directly, as ClearReserveTitanframe needs a scene object and none may exist by now.
    s_charReservedTitanframe = nullptr;
}

// ---- The battle's data ----

Handle<AdventureScene> AdventureScene::currentAdventureScene()
{
    // Null when the current scene is of another kind or there is none, so callers must test the
    // result.
    return Cast<AdventureScene>(SceneObject::currentScene());
}

void AdventureScene::playStatus(PLAY_STATUS value)
{
    // Stands before the equality test, so setting WAITING again still pauses members that joined
    // the party since the last time.
    if (value == PLAY_STATUS::WAITING)
        PauseSkillCoolDown(true);
    if (value == s_ePlayStatus)
        return;
    s_ePlayStatus = value;
    // Cool-downs run while FIGHTING or MOVING and stand still in other states. The status is
    // already stored, so listeners of the event below read the new value.
    PauseSkillCoolDown(value != PLAY_STATUS::FIGHTING && value != PLAY_STATUS::MOVING);
    onPlayStatus.Raise(value);
}

float AdventureScene::playTime()
{
    // Before the clear the time runs on: started at 100 and now 130 gives 30. Once a clear time
    // such as 25 is stored, the result stays 25.
    return s_fClearTime > 0 ? s_fClearTime : Time::time() - s_fPlayStartedTime;
}

float AdventureScene::shownPlayTime()
{
    // Leaves out the time held so far: 30 played with 4 held shows 26.
    return playTime() - s_fHeldTimeSec;
}

void AdventureScene::SetLimitPlayTime(float fLimitTime, bool bTimeToWin)
{
    s_fLimitTimeSec = fLimitTime;
    s_bLimitTimeToWin = bTimeToWin;
}

// Reaches the members present at the time of the call; one who joins later keeps running until the
// next call.
void AdventureScene::PauseSkillCoolDown(bool isPause)
{
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (member)
            member->PauseSkillCoolDown(isPause);
    }
}

float AdventureScene::strategyRemainTime()
{
    // Never negative: an end time of 120 read at 125 gives 0 instead of -5.
    return std::max(0.0f, s_fStrategyEndTime - Time::time());
}

} // namespace orvex
