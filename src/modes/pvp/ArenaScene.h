#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/runtime/Enum.h"
#include "startup/SceneObject.h"
#include "state/IDeck.h"
#include "tables/records/characters/FormationData.h"
#include "ui/fitting/CameraSetting.h"

#include <limits>

namespace orvex {

class DimRiftDeckInfo;
class DimWarUser;
class FinalSlowAction;
class MapArena;
class MapBase;
class P_DIM_RIFT_END_ACK;
class P_DIM_WAR_END_ACK;
class PartyFormation;

/// Plays both battles between recorded teams, the league's and the rift's, and lets the player place a league deck on
/// the arena without a fight.
///
///     start reply -> Enter... -> loading -> map -> InitArena: POSITIONING -> StartArena: WAITING -> FIGHTING
///                 -> WIN, LOSE or GIVEUP: the end request -> end reply -> Finish... -> result panel -> ExitArena
///
/// A battle is prepared before its scene exists, so its data is static. The component outlasts the load of its map.
class ArenaScene final : public SceneObject {
public:
    ENUM(PLAY_MODE, NONE, DIMENSION_WAR, GUILD_WAR, DWAR_POSITIONING, DIM_RIFT);
    ENUM(PLAY_STATUS, NONE, WIN, LOSE, POSITIONING, WAITING, FIGHTING, GIVEUP);

    using Actor = Handle<ActorController>;
    using EventOnPlayStatus = Event<PLAY_STATUS>;
    using EventOnFinishDimWar = Event<const P_DIM_WAR_END_ACK&>;
    using EventOnFinishDimRift = Event<const P_DIM_RIFT_END_ACK&>;

    // In game time, so that the speed-up shortens them.
    static constexpr float ARENA_LIMIT_TIME = 120.0f;
    static constexpr float ARENA_PENALTY_REMAIN_TIME = 60.0f;
    static constexpr float ARENA_PENALTY_INTERVAL = 10.0f;
    /// What each step adds to the share of the maximum health that the party loses.
    static constexpr float ARENA_PENALTY_HP_DECREASE_RATE = 0.02f;
    static constexpr auto PATH_PICK_PLAYER_EFFECT_RES = "010_Bundles/Effect/Etc/fx_pick_MyTeam.prefab";
    static constexpr auto PATH_PICK_ENEMY_EFFECT_RES = "010_Bundles/Effect/Etc/fx_pick_Enemy.prefab";
    static constexpr auto PREFS_KEY_AUTO_PLAY = "ARENA_AUTO_PLAY";
    static constexpr auto PREFS_KEY_SPEED_UP = "ARENA_SPEED_UP";

    /// Raised only for a change.
    static inline EventOnPlayStatus onPlayStatus;
    static inline EventOnFinishDimWar onFinishDimWar;
    static inline EventOnFinishDimRift onFinishDimRift;
    /// Both teams stand on the arena.
    static inline EventOn onInitializedArena;
    static inline EventOnSpecialSkill onInitializedSpecialSkill;
    /// After `onInitializedArena`, in a rift battle only.
    static inline EventOn onInitializedRift;
    static inline EventOn onApplyTimePenalty;

    static void Describe(Type<ArenaScene>& type);

    // ---- Entering and leaving (ArenaScene.cpp). An entry that lacks its manager, opponent or deck changes nothing.
    // ----

    /// Against the league's opponent 1, 2 or 3.
    static bool EnterDimensionWar(int iEnemyNo);
    /// The defence deck stands on the enemy's side, the attack deck on the player's.
    static bool EnterDWarPositioning(bool bDefence);
    static bool EnterDimensionRift(Ref<DimRiftDeckInfo> enemyDeckInfo);
    static bool EnterArena(Ref<IDeck> playerDeck, Ref<IDeck> enemyDeck);
    /// The positioning ends and the countdown begins.
    static void StartArena();
    /// The pause panel's quit: a loss.
    static void GiveUpArena();
    /// To the lobby, which opens the screen of its start mode.
    static void ExitArena();
    static void LogOut() { s_bEndArena = true; }
    static void FinishDimWar(const P_DIM_WAR_END_ACK& ack) { onFinishDimWar.Raise(ack); }
    static void FinishDimRift(const P_DIM_RIFT_END_ACK& ack) { onFinishDimRift.Raise(ack); }
    /// With the engine's shutdown, all is as it was at launch.
    static void RestoreDefaults();

    // ---- The battle's data ----

    static Handle<ArenaScene> currentArenaScene();
    static PLAY_MODE playMode() { return s_ePlayMode; }
    static PLAY_STATUS playStatus() { return s_ePlayStatus; }
    static void playStatus(PLAY_STATUS value);
    static const Ref<IDeck>& playerDeck() { return s_playerDeck; }
    static const Ref<IDeck>& enemyDeck() { return s_enemyDeck; }
    static const std::string& EnemyLevelName() { return s_szEnemyLevelName; }
    /// 0 without a league opponent.
    static int EnemyPvPPoint();
    static const Ref<DimWarUser>& enemyInfo() { return s_enemyInfo; }
    static const Ref<DimRiftDeckInfo>& enemyRiftDeckInfo() { return s_enemyRiftDeckInfo; }
    /// The seconds of fight: never below 0, and still after the finish.
    static float playTime();
    static float remainTime();
    /// The end request has been sent, or there was none to send.
    static bool isFinishRequested() { return s_bFinishRequested; }

    // ---- Set-up (ArenaScene.SetUp.cpp) ----

    void InitArena();
    /// Stands an actor on its slot: the formation's, or the place that a league deck keeps on the arena's grid.
    void SetPartyPosition(Actor ctrlActor, const Ref<IDeck>& deck, const FormationData* formation, int iIndex,
                          Handle<MapArena> mapArena, Vector3 posDestination);
    /// Gathers the living actors in formation at the transform.
    void SetPartyFormation(Handle<Node> transEnd, const ActorList& actors);
    void ClearArena();
    void LoadMap();

    Handle<MapBase> currentMap() const { return m_curMapBase; }
    Handle<MapArena> currentMapArena() const { return m_curMapArena; }
    std::string arenaSceneName() const;
    std::string guildWarSceneName() const;
    std::string riftSceneName();
    /// Nothing when the map drawn has no setting of its own.
    const CameraSetting::Setting* riftSceneCameraSetting() const;
    /// How near the look at the winners comes to the party's leader.
    float winZoomDistance() const { return m_fWinZoomDistance; }

    // ---- The fight (ArenaScene.Play.cpp) ----

    void PlayArena();
    static void PauseSkillCoolDown(bool isPause);
    static void ResetSkillCoolDown();
    void UpdateArenaStatus();
    void ApplySpeedUp();
    void ApplyAutoPlay(bool bForce);
    void ApplyTimeOverPenalty();
    void RequestFinish(bool bWin, Actor ctrlLastActor);

    // From the scene's template
    List<std::string> m_arArenaSceneNames;
    List<std::string> m_arGuildWarSceneNames;
    List<std::string> m_arRiftSceneNames;
    /// One a rift map, in the order of the rift maps.
    List<CameraSetting::Setting> m_arRiftSceneCameraSettings;
    float m_fExpandRadius = 0;
    /// Both sides' health is this many times their own, and the attack grows by a twentieth of the excess.
    float m_fHealthAmplifier = 2;
    float m_fStartDelay = 3;
    float m_fWinZoomDistance = 2;
    float m_fWinZoomDuration = 2;
    float m_fEditCampDistance = 16;
    /// The window's size when the placing's look was last framed; zero before its first.
    Vector2 m_vArenaLookWindow;
    /// The frames left in which the look is framed again for the window's new shape.
    int m_iArenaLookRefits = 0;
    /// Where the placing's look is framed: its target's place as the placing opened, wherever the target is dragged.
    Vector3 m_vArenaLookPoint;
    Handle<FinalSlowAction> m_compFinalSlowAction;

private:
    void OnCreate() override;
    /// The base's start runs from `InitArena`, once the map is there.
    void OnStart() override {}
    void OnDestroy() override;
    void OnUpdate() override { UpdateArenaStatus(); }
    bool LoadAutoPlaySetting() override;
    void SaveAutoPlaySetting() override;
    bool LoadSpeedUpSetting() override;
    void SaveSpeedUpSetting() override;

    void OnSceneLoaded(const std::string& sceneName);
    void OnMapLoaded(Handle<MapBase> mapBase);
    void OnPlayStatus(PLAY_STATUS eStatus);
    void OnFinishedFinalAction();
    void CreateSide(bool isPlayer);
    /// `atOnce`: for a new shape of window, where the first look eases in.
    void LookAtArena(bool atOnce = false);
    bool UpdateFighting();
    static void ClearBattleState();

    static inline Ref<IDeck> s_playerDeck;
    static inline Ref<IDeck> s_enemyDeck;
    static inline float s_fArenaStartedTime = 0;
    static inline float s_fArenaEndTime = 0;
    static inline float s_fArenaPenaltyTime = 0;
    static inline float s_fArenaPenaltyHPRate = 0;
    static inline bool s_bEndArena = false;
    static inline bool s_bFinishRequested = false;
    static Ref<DimWarUser> s_enemyInfo;
    static Ref<DimRiftDeckInfo> s_enemyRiftDeckInfo;
    /// Of the guild war, which nothing enters.
    static inline int64_t s_lEnemyUID = 0;
    static inline std::string s_szEnemyLevelName;
    static inline PLAY_MODE s_ePlayMode = PLAY_MODE::DIMENSION_WAR;
    static inline PLAY_STATUS s_ePlayStatus = PLAY_STATUS::NONE;

    Handle<MapBase> m_curMapBase;
    Handle<MapArena> m_curMapArena;
    Handle<PartyFormation> m_formationData;
    Actor m_ctrlLastEnemy;
    int currentRiftSceneIndex = -1;
};

} // namespace orvex
