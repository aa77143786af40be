#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/runtime/Enum.h"
#include "startup/SceneObject.h"
#include "state/IDeck.h"

namespace orvex {

class Character;
class FollowCamera;
class GuildRaidData;
class MapBase;
class P_GUILD_RAID_END_ACK;
class PartyFormation;

/// Plays one attempt on the guild's raid boss, whose health the server keeps for the whole guild.
///
///     start reply -> EnterGuildRaid -> loading -> map -> InitRaid: APPEAR -> FIGHTING <-> WAITING
///                 -> END (every enemy dead, no hero left, or a give-up): the end request with the damage dealt
///                 -> end reply -> ResultRaid -> result panel -> ExitRaid
///
/// An attempt is prepared before its scene exists, so its data is static. The component outlasts the load of its map.
class RaidScene final : public SceneObject {
public:
    ENUM(PLAY_STATUS, NONE, END, WAITING, FIGHTING, APPEAR);

    using Actor = Handle<ActorController>;
    using EventOnRaidScene = Event<Handle<RaidScene>>;
    using EventOnPlayStatus = Event<PLAY_STATUS>;
    /// The reply, the damage of this attempt, the member's damage of the season with it, and the seconds fought.
    using EventOnResultGuildRaid = Event<const P_GUILD_RAID_END_ACK&, int64_t, int64_t, float>;

    static constexpr auto PREFS_KEY_AUTO_PLAY = "AUTO_PLAY";
    static constexpr auto PATH_SPAWN_EFFECT_RES = "010_Bundles/Effect/Etc/fx_monster_spawn.prefab";

    /// The fight stands on the map.
    static inline EventOnRaidScene onInitialized;
    static inline EventOnSpecialSkill onInitializedSpecialSkill;
    /// Raised only for a change.
    static inline EventOnPlayStatus onPlayStatus;
    static inline EventOnResultGuildRaid onResultGuildRaid;

    static void Describe(Type<RaidScene>& type);

    // ---- Entering and leaving (RaidScene.cpp) ----

    /// False, with nothing loaded, when the guild has no such boss in the slot or its fight cannot be built.
    static bool EnterGuildRaid(int iRaidNo, int iMonsterId);
    /// The pause panel's quit.
    static void GiveUpRaid();
    /// To the lobby.
    static void ExitRaid();
    /// The end reply has been booked: `lDamage` is what the boss lost, `lAccureDamage` the member's total after it.
    static void ResultRaid(const P_GUILD_RAID_END_ACK& endInfo, int64_t lDamage, int64_t lAccureDamage,
                           float fClearTime);
    /// With the engine's shutdown, all is as it was at launch.
    static void RestoreDefaults();

    // ---- The attempt's data ----

    static Handle<RaidScene> currentRaidScene();
    /// The slot, 1 or 2; 0 when no raid is entered.
    static int raidNo() { return s_iRaidNo; }
    static const Ref<const GuildRaidData>& mapData() { return s_mapData; }
    static const Ref<IDeck>& deckData() { return s_deckData; }
    static const Ref<Character>& characterRaidBoss() { return s_charBoss; }
    static PLAY_STATUS playStatus() { return s_ePlayStatus; }
    static void playStatus(PLAY_STATUS value);
    static bool isEndRaid() { return s_ePlayStatus == PLAY_STATUS::END; }
    /// The boss on the field, found by its unique id.
    static Actor raidBoss();

    /// Stands still once the attempt has ended.
    float playTime() const;
    /// What the boss has lost since the fight was built, rounded up; 0 without a boss.
    int64_t dealtDamage() const;

    static Handle<FollowCamera> FocusCamera(Actor ctrlActor);

    // ---- The fight (RaidScene.Play.cpp) ----

    void InitRaid();
    void ClearRaid();
    void ApplyAutoPlay(bool bForce);
    void TutorialGuildRaid();

    /// Where the raid's tutorial is shown.
    Handle<Node> m_transContentsTutorial;

private:
    void OnCreate() override;
    /// The base's start runs from `InitRaid`, once the map is there.
    void OnStart() override {}
    void OnDestroy() override;
    void OnUpdate() override;
    bool LoadAutoPlaySetting() override;
    void SaveAutoPlaySetting() override;

    void OnSceneLoaded(const std::string& sceneName);
    void OnLogOut();
    void OnMapLoaded(Handle<MapBase> mapBase);
    void OnPlayStatus(PLAY_STATUS eStatus);
    void CreateRaidParty();
    void SpawnRaidBoss(const Ref<Character>& charRaidBoss, Handle<Node> tranSpawn);
    PLAY_STATUS CheckPlayStatus(bool isAllEnemyDead) const;
    void UpdateStepMonsters(bool bIgnoreDelay);
    void UpdateTutorial();
    void Appear();
    void Fight();
    void FinishRaid();

    static inline int s_iRaidNo = 0;
    static Ref<const GuildRaidData> s_mapData;
    static Ref<IDeck> s_deckData;
    static Ref<Character> s_charBoss;
    static inline PLAY_STATUS s_ePlayStatus = PLAY_STATUS::NONE;
    static inline float s_fWaitDuration = 0;
    static inline bool s_bShowTutorial = false;

    Handle<MapBase> m_curMapBase;
    Handle<PartyFormation> m_formationData;
    bool m_bInitRaid = false;
    float m_fPlayStartedTime = 0;
    float m_fClearTime = 0;
    float m_fStartedBossHp = 0;
    /// The dealt damage as last measured on the boss.
    mutable int64_t m_lLastDealt = 0;
};

} // namespace orvex
