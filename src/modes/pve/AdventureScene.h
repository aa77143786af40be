#pragma once

#include "battle/actors/ActorTypes.h"
#include "battle/stage/StageContext.h"
#include "battle/stage/cameras/WideLook.h"
#include "battle/stage/maps/BloomSettings.h"
#include "battle/stage/maps/MapManager.h"
#include "foundation/GameConstants.h"
#include "net/NetworkManager.h"
#include "startup/SceneObject.h"
#include "state/AdventureDeck.h"
#include "tables/records/stages/IMapData.h"

namespace orvex {

class ActorSpawnData;
class CameraMission;
class CameraRail;
class CameraStrategy;
class FinalSlowAction;
class FollowCamera;
class Friend;
class MonsterData;
class MotionBlur;
class P_DOW_END_ACK;
class P_EVENT_DUNGEON_END_ACK;
class P_HELL_MISSION_END_ACK;
class P_MISSION_END_ACK;
class P_SEASON_TOWER_END_ACK;
class P_TITANFRAME_MISSION_END_ACK;
class P_TOWER_END_ACK;
class PartyFormation;
class ScenarioStep;
class SeasonTowerInfo;
struct FormationData;

namespace legacy {
struct Rpy_Finish_AllKestrel;
}

/// Plays every battle against monsters but the guild raid: missions, robot missions, dungeons, towers and the tutorial.
///
///     start reply -> Enter... -> loading -> InitAdventure -> for each map scene: InitScene, its steps
///                 -> FinishAdventure -> end reply -> Result... -> ExitAdventure or RestartMission
///
/// A battle is prepared before its scene exists, so its data is static. The component outlasts the loads of its maps.
class AdventureScene final : public SceneObject {
public:
    using PLAY_MODE = orvex::PLAY_MODE;
    using PLAY_STATUS = orvex::PLAY_STATUS;
    using FINISH_TYPE = orvex::FINISH_TYPE;
    using Actor = Handle<ActorController>;
    ENUM(CameraPathStatus, NONE, MOVE, ZOOM);

    using EventOnPlayStatus = Event<PLAY_STATUS>;
    using EventOnActorController = Event<Actor>;
    // An empty reply, which reads as a defeat, stands for an end request that could not be sent.
    using EventOnFinishStage = Event<const P_MISSION_END_ACK&>;
    using EventOnFinishHellStage = Event<const P_HELL_MISSION_END_ACK&>;
    using EventOnFinishTitanframeStage = Event<const P_TITANFRAME_MISSION_END_ACK&>;
    using EventOnFinishDayStage = Event<const P_DOW_END_ACK&>;
    using EventOnFinishTower = Event<const P_TOWER_END_ACK&>;
    using EventOnFinishEventDungeon = Event<const P_EVENT_DUNGEON_END_ACK&>;
    using EventOnFinishSeasonTower = Event<const P_SEASON_TOWER_END_ACK&>;
    /// The older protocol's all-hero battle: declared for it, never raised.
    using EventOnFinishAllKestrel = Event<const legacy::Rpy_Finish_AllKestrel&>;

    static constexpr float TITANFRAME_ZOOM_OUT_DISTANCE = 10.5f;
    static constexpr float TITANFRAME_ZOOM_OUT_DURATION = 2;
    static constexpr float TITANFRAME_DROP_DELAY = 1;
    static constexpr float TITANFRAME_GAME_WAIT = 2;
    /// In real seconds. The cool-down is in game time.
    static constexpr float STRATEGY_MODE_DURATION = 10;
    static constexpr float STRATEGY_MODE_SPEED = 0.1f;
    static constexpr float STRATEGY_MODE_COOLTIME = 3;
    static constexpr auto PREFS_KEY_AUTO_PLAY = "AUTO_PLAY";
    static constexpr auto PREFS_KEY_SPEED_UP = "SPEED_UP";

    static inline EventOn onInitializedAdventure;
    static inline EventOnSpecialSkill onInitializedSpecialSkill;
    static constexpr EventOn& onInitializedScene = StageContext::onInitializedScene;
    static constexpr EventOnPlayStatus& onPlayStatus = StageContext::onPlayStatus;
    /// The next map scene starts to load.
    static inline EventOn onNextScene;
    static inline EventOnActorController onBossSpawn;
    static inline EventOnBool onSummonTitanframe, onSummonFriend, onStrategyMode;
    static inline EventOnFinishStage onResultMission;
    static inline EventOnFinishHellStage onResultHellMission;
    static inline EventOnFinishTitanframeStage onResultTitanframeMission;
    static inline EventOnFinishDayStage onResultDayOfWeek;
    static inline EventOnFinishTower onResultTower;
    static inline EventOnFinishEventDungeon onResultEventDungeon;
    static inline EventOnFinishSeasonTower onResultSeasonTower;
    static inline EventOnFinishAllKestrel onResultAllKestrel;

    static void Describe(Type<AdventureScene>& type);

    // ---- Entering and leaving (AdventureScene.cpp). An entry whose map cannot be built loads nothing. ----

    static bool EnterMission(int iStageID, DIFFICULTY eDifficulty, int iTitanframeID);
    static bool EnterTitanframeMission(int iStageID, DIFFICULTY eDifficulty, int titanframeId);
    static bool EnterTutorial(int iStageID, DIFFICULTY eDifficulty, bool bIgnoreStep);
    static bool EnterDayOfWeek(int iStageID);
    static bool EnterEventDungeon(int dungeonID, int difficulty);
    static bool EnterTower(int iFloor);
    static bool EnterSeasonTower(int iSeasonId, int iFloor);
    /// Before an entry: the friend whose leader joins the party.
    static void ReadyFriendKestrel(int64_t lFGuid, DateTime dateHelpTime);

    /// To the lobby.
    static void ExitAdventure();
    /// Destroys the scene and asks the server for the mission again.
    static void RestartMission(int iMapId, int iDifficulty);
    static void LogOut() { s_bEndAdventure = true; }
    /// With the engine's shutdown, all is as it was at launch.
    static void ForgetBattle();

    // ---- The battle's data ----

    static Handle<AdventureScene> currentAdventureScene();
    static const Ref<const IMapData>& currentMapData() { return s_curMapData; }
    static int currentMapDifficulty() { return s_curMapDifficulty; }
    static const Ref<IDeck>& currentDeckData() { return s_curDeckData; }
    static PLAY_MODE playMode() { return s_ePlayMode; }
    static void playMode(PLAY_MODE value) { s_ePlayMode = value; }
    static PLAY_STATUS playStatus() { return s_ePlayStatus; }
    /// The party's cool-downs run only while it fights or moves.
    static void playStatus(PLAY_STATUS value);
    static FINISH_TYPE requestedFinishType() { return s_eReqFinishType; }
    static void requestedFinishType(FINISH_TYPE value) { s_eReqFinishType = value; }
    /// The last map scene of a hell mission, which the robot fights alone.
    static bool IsEnterHellMode() { return s_bEnterHellMode; }
    static bool isEnemySpawned() { return s_isEnemySpawned; }
    static bool isNoMoreMonsters() { return s_bNoMonsters; }
    bool IsAdventureStarted() const { return m_bStartedAdventure; }
    bool IsSceneStarted() const { return m_bStartedScene; }
    /// Won, lost or given up: its result is shown or on its way.
    bool IsFinished() const { return m_bFinishedAdventure; }

    // Clocks, in game time
    /// It stands still once the battle is won or lost. The end requests send it.
    static float playTime();
    /// The clock that the HUD shows, which also stands still while a line holds the fight.
    static float shownPlayTime();
    /// The time spent fighting, which alone counts against the limit.
    static float playTimeLimitMode() { return s_fPastTimeSec - s_fPlayStartedTime; }
    /// 0 for none.
    static float limitTimeSec() { return s_fLimitTimeSec; }
    static float remainTime() { return s_fLimitTimeSec > 0 ? s_fLimitTimeSec - playTimeLimitMode() : 0; }
    static void SetLimitPlayTime(float fLimitTime, bool bTimeToWin);

    static void PauseSkillCoolDown(bool isPause);
    static void DecreaseClearGrade() { --s_iClearGrade; }

    // ---- Cameras (AdventureScene.Cameras.cpp): a follow camera, or a pair of rails ----

    static bool IsTutorialUseCamera() { return s_isTutorialCamera; }
    static bool IsUseCameraPath() { return s_isUseCameraPath; }
    /// The player may switch between the two.
    static bool IsChangeCamera() { return s_isChangeCamera; }
    Handle<CameraRail> currentCameraPath() const { return m_curCameraPath; }

    static Handle<FollowCamera> FocusCamera(Actor ctrlActor);
    /// Gives the follow camera the nearest of `cameraSettings`. False when there are none.
    bool CameraSetting(int iIndex);
    /// The player's choice: the follow camera, or else the rails.
    void CameraSwichSetting(bool isOldCamera);
    /// While the rails are in use, lends the view to the follow camera and takes it back.
    void CameraSwiching(bool isScenario);
    void SetMoveCameraPath();
    void SetZoomCameraPath(Actor target, bool zoomOut);
    void ChangeCamera(Handle<FollowCamera> newCamera);
    void SetEnableMotionBlur(bool bEnable);

    List<Handle<CameraMission>> cameraSettings;

    // ---- Set-up (AdventureScene.SetUp.cpp) ----

    /// Puts the living members on the formation's slots. An empty `startFSM` starts their behaviour.
    static void SetPartySpawnPosition(Handle<Node> transStart, const FormationData& formationData,
                                      float fWaitingDuration, std::string_view startFSM, bool bOnlyRisedParty);
    void SetPartySpawnPosition(Handle<Node> transStart, float fWaitingDuration, std::string_view startFSM,
                               bool bOnlyRisedParty);
    void SetPartyDestination(Handle<Node> transEnd);
    void ApplyAutoPlay(bool bForce);
    void ApplySpeedUp();

    // ---- The play loop (AdventureScene.Play.cpp) ----

    bool IsJumpingToNext() const { return _isJumpingToNext; }
    void SetJumpToNext(bool bValue) { _isJumpingToNext = bValue; }

    // ---- Boss entrances and slow motion (AdventureScene.Staging.cpp) ----

    bool isPlayingBossAppear() const { return m_fBossActionEndTime > 0; }
    void PauseEnemies(bool bPause);
    static void ShowBoss(bool bShow);
    void ShowMap(bool bShow);

    /// The game is slow while any request is open.
    static void AddSlowRequest();
    static void DelSlowRequest();
    /// The game runs at this speed, with or without the speed-up.
    static void ApplyPlaySpeed(float fSpeed);
    static void RestorePlaySpeed();

    // In strategy mode the fight crawls, so that the player can give orders.
    static bool IsStrategyMode() { return s_fStrategyStartTime > 0; }
    /// Of the mode, and afterwards of its cool-down.
    static float strategyRemainTime();
    static float strategyDuration() { return s_fStrategyEndTime - s_fStrategyStartTime; }
    static void ToggleStrategyMode();
    void StartStrategyMode();
    void FinishStrategyMode();

    // ---- The robot and the friend's hero (AdventureScene.Summons.cpp) ----
    //     reserved -> requested of the server -> summoned -> released

    static bool isTitanframeReserved() { return static_cast<bool>(s_charReservedTitanframe); }
    static const Ref<Character>& reservedTitanframe() { return s_charReservedTitanframe; }
    static bool isTitanframeSummoned() { return s_isTitanframeSummoned; }
    /// The hell robot has landed and loses energy at intervals.
    static bool isEnergyDraining();
    static inline int titanframeSummonCount = 0;

    static void ToggleReserveTitanframe();
    void ClearReserveTitanframe();
    bool CheckTitanframeSummonable(const Ref<Character>& charTitanframe, bool bIgnoreGlobalCool) const;
    static void FailedTitanframe();
    static void SummonTitanframe(Ref<Character> charTitanframe);
    static void ShowTitanframeSummonEffects(bool bShow);
    /// Without a target the slow motion stops.
    void ActionTitanframeSlow(Actor ctrlTarget);
    static void ReleaseTitanframe();
    static void SummonFriend(const Ref<Character>& charFriend);

    // In hell mode the robot's energy drains in real time, pauses aside.
    static void HellSummonTitanframeStartTime();
    void SetHellTitanframeLight(bool bActive);
    static int CalculateUsedTitanframeEnergy();

    // ---- The end (AdventureScene.Finish.cpp) ----

    static void WinAdventure();
    static void FailAdventure();
    static void GiveupAdventure();
    /// Sends the mode's end request. A battle is finished only once.
    static void FinishAdventure(FINISH_TYPE eFinishType);
    static NetworkManager::HeroStats CreateKestrelStatsList(const Ref<const IDeck>& kestrelDeck);
    /// For a victory, three less the heroes lost, plus one for a friend who lives; from 1 to 3.
    static int CalculateClearGrade(FINISH_TYPE eFinishType);
    static void SaveLastClearedSceneName();

    static void ResultMission(const P_MISSION_END_ACK& ack) { onResultMission.Raise(ack); }
    static void ResultHellMission(const P_HELL_MISSION_END_ACK& ack) { onResultHellMission.Raise(ack); }
    static void ResultTitanframeMission(const P_TITANFRAME_MISSION_END_ACK& ack)
    {
        onResultTitanframeMission.Raise(ack);
    }
    static void ResultDayOfWeek(const P_DOW_END_ACK& ack) { onResultDayOfWeek.Raise(ack); }
    static void ResultEventDungeon(const P_EVENT_DUNGEON_END_ACK& ack) { onResultEventDungeon.Raise(ack); }
    static void ResultTower(const P_TOWER_END_ACK& ack) { onResultTower.Raise(ack); }
    static void ResultSeasonTower(const P_SEASON_TOWER_END_ACK& ack) { onResultSeasonTower.Raise(ack); }
    static void ResultAllKestrel(const legacy::Rpy_Finish_AllKestrel& reply) { onResultAllKestrel.Raise(reply); }
    /// For the OK of a refused start or end request: a battle that has ended has nowhere to go but the lobby.
    static void LeaveIfStranded();

private:
    static constexpr float NoStrategy = std::numeric_limits<float>::lowest();

    // Entering and leaving
    static bool Begin(PLAY_MODE mode, Ref<const IMapData> map, Ref<IDeck> deck);
    static void EnterAdventure(const Ref<IDeck>& deckData, const List<MapManager::SceneData>& lstSceneData,
                               const List<CharacterSaveData>* lstSaveData);
    static void EndBattle();
    static bool isHellMission()
    {
        return s_ePlayMode == PLAY_MODE::MISSION && s_curMapDifficulty == ToInt(DIFFICULTY::HELL);
    }

    // Cameras
    void InitCameras();
    void ApplyMapBloom();
    void InitSceneCamera();
    void SwitchRail(Handle<CameraRail> rail, CameraPathStatus status);
    void PlaceRail(Handle<Node> point, Actor leader);
    Handle<CameraRail> railInUse() const { return s_isUseCameraPath ? m_curCameraPath : nullptr; }
    void LookAtVictor(Actor leader);
    /// Turns the zoom rail, standing where it is, from `front` as little as lets `isClear` hold for it, and says
    /// whether some turn did: else it faces `front`.
    bool TurnTheRide(Quaternion front, const std::function<bool(const CameraRail&)>& isClear);
    /// Stands the zoom rail at an entering boss, turned from the boss's front as little as lets its ride see the boss
    /// past its guards and the party.
    void PlaceTheRideAtTheBoss(Actor boss);
    /// Draws the zoom rail's view of an entering boss back along its look as little as keeps the boss whole in a
    /// window narrower than the ride was made for, and again after each live resize while it enters.
    void KeepTheBossWholeOnTheRide();
    /// The ride's eye shows on a window narrower than 16:9 the fighters that it shows at 16:9 while a boss enters, as
    /// `WideLook` does, fitted as the ride is drawn back for the boss; and fitted again to them as it rides on.
    void KeepTheRideWide(bool keep);
    void FitTheRideWide();
    /// The looks at an entering boss, the ride's and the follow camera's, are let go, however the entrance ends.
    void LetGoOfTheEntrancesLooks();
    void FollowNewLeader(Actor leader);

    // Set-up
    void OnCreate() override;
    /// The base's start waits for the first map.
    void OnStart() override {}
    void OnDestroy() override;
    bool LoadAutoPlaySetting() override;
    void SaveAutoPlaySetting() override;
    bool LoadSpeedUpSetting() override;
    void SaveSpeedUpSetting() override;
    void OnSceneLoaded(const std::string& sceneName);
    void OnSceneFailed(const std::string& szError);
    void OnMapLoaded(Handle<MapBase> mapBase) { StartRoutine(CoMapLoaded(mapBase)); }
    Routine CoMapLoaded(Handle<MapBase> mapBase);
    void InitAdventure();
    void CreateParty();
    void StartStory();
    void PlaceStory(Handle<ScenarioStep> story);
    void InitScene();
    void InitStep();
    bool stepStartsWithJump() const;
    void ClearAdventure();
    /// `ClearAdventure` at once, and no more updates, for a scene object that is to go at the frame's end while the
    /// next battle may already be entered; its going then clears nothing more.
    void LetGoOfBattle();
    static void ClearBattleState();

    // The play loop
    void OnUpdate() override;
    /// False when the rest of the frame is to be left out.
    bool UpdateBattle();
    void UpdatePlayStatus(bool isAllEnemyDead);
    /// Holds the party's cool-downs while a lesson's line holds a party that walks on, and lets them go with the line.
    void HoldTheDialsUnderTheLine(PLAY_STATUS status);
    PLAY_STATUS StatusWithoutEnemies();
    PLAY_STATUS StatusAmongEnemies();
    void UpdateStepMonsters(bool bIngoreDelay);
    Actor SpawnEnemy(const Ref<ActorSpawnData>& spawn, Handle<Node> point);
    bool CheckOpenPortal() const;
    void UpdatePortal();
    void _NextScene();
    void CheckEnterHellMode();
    void DeclareVictory();
    void EndScene();
    Routine CoJumpToNext();

    // Staging
    void PlayBossAppear(Actor boss);
    void LookAtBoss(Actor boss);
    void UpdateBossAction();
    void EndBossAppear();
    /// What the entrance holds back while it runs, the HUD's buttons, the bars and the recharges, given back, and its
    /// looks let go; the camera stays where it is.
    void EndTheEntrancesHold();
    void UpdateFinalSlow();
    void UpdateStrategyMode();

    // Summons
    void UpdateSummonTitanframe();
    void UpdateTitanframeEnergy();
    bool ShowHellModeCamera();
    void OnPauseGame();
    void OnResumeGame();

    // The end
    static void SendEndRequest(FINISH_TYPE eFinishType);
    static NetworkManager::MonsterStats CreateMonsterStatsList();
    Routine CoVictoryPose();

    static inline PLAY_MODE s_ePlayMode = PLAY_MODE::NONE;
    static inline PLAY_STATUS s_ePlayStatus = PLAY_STATUS::NONE;
    static inline FINISH_TYPE s_eReqFinishType = FINISH_TYPE::NONE;
    static inline Ref<const IMapData> s_curMapData;
    /// A `DIFFICULTY`, or that of an event dungeon. The towers and the weekday dungeon leave it as it was.
    static inline int s_curMapDifficulty = 0;
    static inline Ref<IDeck> s_curDeckData;
    /// Of a hell mission.
    static inline int s_curTitanframeID = 0;
    static inline int s_iTowerFloor = 0;
    static Ref<SeasonTowerInfo> s_seasonTowerInfo;
    static Ref<Friend> s_friendInfo;
    /// The next scene load destroys the component.
    static inline bool s_bEndAdventure = false;
    static inline bool s_bNoMonsters = false;
    static inline bool s_isEnemySpawned = false;
    static inline bool s_bEnterHellMode = false;
    static inline int s_iClearGrade = GameConstants::MAX_STAGE_CLEAR_GRADE;
    static inline std::string s_szLastLoadedScene;

    static inline float s_fPlayStartedTime = 0;
    static inline float s_fClearTime = 0;
    static inline float s_fLimitTimeSec = 0;
    static inline bool s_bLimitTimeToWin = false;
    static inline float s_fPastTimeSec = 0;
    /// Game time that went by while a line held the fighters still, which neither the shown clock nor the limit counts.
    static inline float s_fHeldTimeSec = 0;
    static inline float s_fStrategyStartTime = NoStrategy;
    static inline float s_fStrategyEndTime = 0;
    static inline int s_iSlowPlayRequests = 0;

    static Ref<Character> s_charReservedTitanframe;
    static inline bool s_isTitanframeSummoned = false;
    /// The real time of the next drain, or 0.
    static inline float s_fTitanframeEnergyReduceIntervalTime = 0;

    static inline bool s_isTutorialCamera = false;
    static inline bool s_isUseCameraPath = false;
    static inline bool s_isChangeCamera = false;

    // From the scene's template
    Handle<CameraMission> defaultCamera;
    Handle<CameraStrategy> m_camStrategy;
    Handle<CameraRail> moveCameraPath;
    Handle<CameraRail> zoomCameraPath;
    Handle<FinalSlowAction> m_compTitanframeSlowAction;
    float m_fAdventureStartWaiting = 1;
    float m_fSceneStartWaiting = 1;
    float m_fSpawnWaiting = 1;
    /// The duration is in game time, so the moment takes duration / speed real seconds.
    float m_fFinalSlowSpeed = 0.001f;
    float m_fFinalSlowDuration = 2;
    float m_fFinalSlowZoomDistance = 5;
    float m_fFinalSlowZoomDuration = 0.5f;
    float m_fBossWarningDuration = 4;
    float m_fBossWarningZoomDuration = 1;
    float m_fBossWarningZoomDistance = 4;
    float m_fHellBossWarningDuration = 4;
    float m_fHellBossWarningZoomDuration = 2;
    float m_fHellBossWarningZoomDistance = 6;
    float m_fFinishZoomDuration = 2;

    Handle<FollowCamera> m_curCamera;
    Handle<CameraRail> m_curCameraPath;
    CameraPathStatus m_curCameraPathStatus = CameraPathStatus::NONE;
    Handle<MotionBlur> m_compMotionBlur;
    BloomSettings _defaultBloomSettings;

    Handle<MapBase> m_curMapBase;
    Handle<PartyFormation> m_formationData;
    bool m_bStartedAdventure = false;
    bool m_bStartedScene = false;
    bool m_bPortalOpened = false;
    bool m_bFinishedAdventure = false;
    bool m_bDialsHeldByTheLine = false;
    /// Its battle was cleared by a restart: the map and the actors may be the next battle's.
    bool m_bLetGo = false;
    bool _isJumpingToNext = false;

    bool m_bIsLastMonsters = false;
    float m_fFinalSlowEndTime = 0;
    Actor m_ctrlLastMonster;
    /// When the boss strikes its pose, and when its entrance ends; 0 for not pending.
    float m_fBossActionTime = 0;
    float m_fBossActionEndTime = 0;
    Actor m_ctrlBoss;
    /// The window's size that the zoom rail's view of the entering boss was last fitted to.
    Vector2 m_vBossRideScreen;
    /// The ride's eye's look at an entering boss.
    WideLook m_rideWideLook;
    bool m_bEnemyPaused = false;
    Ref<const MonsterData> m_monsterDataFirstMonster;
    Ref<const MonsterData> m_monsterDataBoss;

    bool m_bRequestedTitanframe = false;
    std::optional<float> fGamePausedRealTime;
};

} // namespace orvex
