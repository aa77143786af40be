#pragma once

#include "battle/actors/ActorController.h"
#include "foundation/SingletonComponent.h"

namespace orvex {

class ActorSpawnData;
class IDeck;

/// Every actor of the scene: the party and its leader, the enemies, the summoned robot, clones and aiming dummies.
/// A scene starts with `Clear` and `InitActorManager`. Each `Create...` gives nothing when it cannot make the actor.
class ActorManager final : public SingletonComponent<ActorManager> {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using EventOn = Event<>;
    using EventOnActor = Event<Handle<ActorController>>;
    using OnLoaded = ActorController::EventOnActor;

    static constexpr auto PATH_ACTOR_PREFAB = "010_Bundles/KESTREL/ActorController.prefab";

    static inline EventOn onPartyCreated;
    /// Raised before the actor joins the party or the enemies.
    static inline EventOnActor onActorCreated;
    static inline EventOnActor onActorDestroyed;
    /// The new leader may be none.
    static inline EventOnActor onLeaderChanged;

    /// Of those who stand on the field, clones aside: the nearest to the world's origin, and the farthest.
    static inline Handle<ActorController> s_minDistanceActor;
    static inline Handle<ActorController> s_maxDistanceActor;

    static void Describe(Type<ActorManager>& type);

    /// Without `bUpdateActors` there are no distances, no fresh copies and no focus.
    void InitActorManager(bool bDashMode, bool bUpdateActors);

    // Views. A summoned robot stands in for the party and its leader.

    static const ActorList& actors() { return s_lstActors; }
    static const ActorList& partyMembers() { return s_actorTitanframe ? s_lstTitanframeParty : s_lstParty; }
    static const ActorList& enemies() { return s_lstEnemies; }
    static Handle<ActorController> partyLeader() { return s_actorTitanframe ? s_actorTitanframe : s_actorLeader; }
    static Handle<ActorController> titanframe() { return s_actorTitanframe; }
    static bool isAllEnemyDead();
    /// Of the party's members: whether any lives, and whether one that lives is doing more than standing idle, which
    /// means that the fight goes on.
    struct PartyActivity {
        bool anyAlive = false;
        bool anyBusy = false;
    };
    static PartyActivity partyActivity();

    // The lists as they were at the frame's first request, for loops that create or destroy actors.

    static const ActorList& actorsCopyEnumerator();
    static const ActorList& partyMembersCopyEnumerator();
    static const ActorList& enemiesCopyEnumerator();

    // Creation

    /// Not registered, and without a model.
    static Handle<ActorController> CreateActorController(const Ref<Character>& charData, BORN_TYPE eBornType,
                                                         std::string_view szFsmName, bool bInGame);
    /// These two always give the actor its skills, whatever `bInGame` says.
    static Handle<ActorController> CreateActor(const Ref<Character>& charData, BORN_TYPE eBornType,
                                               std::string_view szFsmName, bool bInGame);
    static Handle<ActorController> CreateActorAsync(const Ref<Character>& charData, BORN_TYPE eBornType,
                                                    std::string_view szFsmName, OnLoaded onLoadComplete, bool bInGame);

    /// Replaces the party, and elects its leader.
    static void CreateParty(const Ref<IDeck>& deckData);
    static Handle<ActorController> CreateParty(const Ref<Character>& charParty, bool bFriend);
    static Handle<ActorController> CreateParty(const Ref<Character>& charParty, BORN_TYPE eBornType,
                                               std::string_view szFSM, float fWeight);
    static Handle<ActorController> CreatePartyAsync(const Ref<Character>& charParty, BORN_TYPE eBornType,
                                                    std::string_view szFSM, float fWeight, OnLoaded onLoadComplete);

    static void CreateEnemy(const Ref<IDeck>& deckData);
    static Handle<ActorController> CreateEnemy(const Ref<ActorSpawnData>& spawnActor, bool bIsHellBoss);
    static Handle<ActorController> CreateEnemy(const Ref<Character>& charEnemy, BORN_TYPE eBornType,
                                               std::string_view szFSM, float fWeight);
    static Handle<ActorController> CreateEnemyAsync(const Ref<Character>& charEnemy, BORN_TYPE eBornType,
                                                    std::string_view szFSM, float fWeight, OnLoaded onLoadComplete);

    static Handle<ActorController> CreateClone(const Ref<Character>& charCloneKestrel, bool bIsEnemy);
    /// The heroes leave the field.
    static Handle<ActorController> CreateTitanframe(const Ref<Character>& charTitanframe, bool bIsHellMode);

    /// These two only register and unregister an actor that lives on.
    static void AddParty(Handle<ActorController> ctrlParty);
    static void DelParty(Handle<ActorController> ctrlParty);

    // Removal

    /// Losing a hero of the player's own deck lowers the stage's clear grade.
    static void DestroyActor(Handle<ActorController> actorCtrl);
    static void ClearTitanframe() { DestroyActor(s_actorTitanframe); }
    static void ClearParty();
    static void ClearEnemies();
    /// Returns everybody to the pool, without touching the clear grade or announcing a leader.
    static void Clear();
    static void ReleaseCloneActor();
    static void DestroyAllFSM();

    // The leader, and the party's profiles

    static std::string_view GetPartyFSM(const Ref<Character>& charParty, bool bLeader, bool bRaid);
    static void ElectPartyLeader();
    /// Refused while a robot is summoned.
    static void SetPartyLeader(Handle<ActorController> newLeaderCtrl, bool isForce);
    static void OnLeaderDying() { ElectPartyLeader(); }
    static void OnChangedAutoPlay(bool /*isAutoPlay*/) { SetPartyLeader(s_actorLeader, true); }
    static void SetAllPartyManualPlayForRaid(bool isManualPlay, bool isRaid);

    // Lookups

    static Handle<ActorController> GetActor(int64_t lUID);
    static Handle<ActorController> GetActor(int64_t lUID, BORN_TYPE eBornType);
    /// Never the robot.
    static Handle<ActorController> GetPartyMember(int64_t lUID);
    static Handle<ActorController> GetEnemy(int64_t lUID);
    static Handle<ActorController> GetPartyMemberIndex(int iIndex) { return partyMembers().Get(iIndex); }
    static Handle<ActorController> GetEnemyMemberIndex(int iIndex) { return s_lstEnemies.Get(iIndex); }
    static ActorList GetEnemyAll() { return s_lstEnemies; }
    static bool IsPartySkillCasting() { return static_cast<bool>(ActorController::focusedActor()); }

    /// These two reach every actor, not only the party.
    static void SetPartyNaviRadius(float fValue);
    static void ResotrePartyNaviRadius();

    static void UpdateCopyList();
    static void UpdateDistances();
    static void RemoveDistances(Handle<ActorController> actorCtrl);

private:
    void OnUpdate() override;
    void OnQuit() override;

    static Handle<ActorController> Announce(Handle<ActorController> actor);
    static void ForgetAll();

    static inline ActorList s_lstActors;
    static inline ActorList s_lstParty;
    static inline ActorList s_lstTitanframeParty;
    static inline ActorList s_lstEnemies;
    static inline ActorList s_lstActorsCopy;
    static inline ActorList s_lstPartyCopy;
    static inline ActorList s_lstTitanframePartyCopy;
    static inline ActorList s_lstEnemiesCopy;
    static inline Handle<ActorController> s_actorLeader;
    static inline Handle<ActorController> s_actorTitanframe;
    static inline bool s_isPartyDash = false;
};

} // namespace orvex
