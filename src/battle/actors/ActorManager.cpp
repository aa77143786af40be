/*
 * Keeps static lists of the battle's actors and moves each actor through its life. Creation takes
 * an instance from the pool, initialises it, loads its model, registers it in the list of everyone
 * and raises an event, after which the party and enemy calls add it to their side. Destruction
 * undoes this in reverse and hands the instance back to the pool. A summoned robot has its own
 * party list, which hides the heroes' list and leader until the robot is destroyed. Each frame
 * empties the copied lists, then measures distances, then updates the focus.
 */
#include "battle/actors/ActorManager.h"

#include "assets/ObjectPoolManager.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorObject.h"
#include "battle/actors/behaviour/FSM.h"
#include "battle/combat/SkillObject.h"
#include "platform/scene/Engine.h"
#include "state/IDeck.h"
#include "state/character/Character.h"
#include "tables/records/monsters/ActorSpawnData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

REFLECT(ActorManager, Component) {}

namespace {

constexpr float LeaderBlinkSeconds = 0.5f;

// Fills the copy at the first request and returns it unchanged until UpdateCopyList empties it. An
// empty copy counts as not taken yet: if there are no enemies at the first request and one is
// created afterwards, the next request in the same frame does include it.
const ActorList& Snapshot(ActorList& copy, const ActorList& source)
{
    if (copy.IsEmpty())
        copy.AddRange(source);
    return copy;
}

Handle<ActorController> Enlist(ActorList& side, Handle<ActorController> actor, float weight)
{
    // Creation may have failed, and a null handle must not enter the side's list, whose loops call
    // members without a check.
    if (actor) {
        actor->weight(weight);
        side.Add(actor);
    }
    return actor;
}

/// Makes an actor of each hero. Those who take part in the deck's special skill share one object for it.
template <class Create>
void CreateTeam(const IDeck& deck, Create create)
{
    // Made once, before the loop, so that all the heroes who take part hold the same object and
    // not one each.
    const auto special =
        SkillObject::CreateSkill(KestrelData::SKILL_INDEX_SPECIAL_SKILL, deck.specialSkillID(), nullptr);
    for (int slot = 0; slot < deck.charUIDs().Count(); ++slot) {
        const Ref<Character> hero = deck.GetCharacter(slot);
        // An empty slot gives no hero, so the create callback can count on a character that is not
        // null.
        const Handle<ActorController> actor = hero ? create(hero) : nullptr;
        // The actor is tested first: it exists only if the hero does, which is why the hero's ID
        // can be read here without another check.
        if (actor && special && special->skillData()->m_lstSpecialSkillNeedKestrelID.Contains(hero->charID()))
            actor->AddSpecialSkill(special);
    }
}

bool HasUID(const Handle<ActorController>& actor, int64_t uid)
{
    // An actor without a character matches no UID, so lookups may run over actors that carry none.
    return actor && actor->character() && actor->character()->UID() == uid;
}

Handle<ActorController> FindByUID(const ActorList& actors, int64_t uid)
{
    return actors.Find([&](const auto& actor) { return HasUID(actor, uid); });
}

bool IsRangedHero(const Character& character)
{
    // A character without this data counts as not ranged, and so may get the dash profiles in
    // GetPartyFSM.
    return character.m_kestrelData() && character.m_kestrelData()->m_eAttackType == KestrelData::ATTACK_TYPE::RANGE;
}

void ReturnToPool(Handle<ActorController> actor)
{
    // Cleared before it is pushed, so that the pool does not receive an instance still set up for
    // its last character.
    actor->ClearController();
    ObjectPoolManager::PushInstance(actor);
}

} // namespace

void ActorManager::InitActorManager(bool bDashMode, bool bUpdateActors)
{
    // GetPartyFSM reads this flag at the moment a profile is chosen. Set it before the party is
    // created, as actors that already exist keep the profile they have.
    s_isPartyDash = bDashMode;
    enabled(bUpdateActors);
}

void ActorManager::OnUpdate()
{
    // The copies go first, so that a request made later in the frame sees the actors created or
    // destroyed since the last one.
    UpdateCopyList();
    UpdateDistances();
    ActorController::UpdateFocus();
}

void ActorManager::OnQuit()
{
    // Only the handles are dropped here. Nobody is returned to the pool and no event is raised.
    ForgetAll();
    s_lstActors.Clear();
    UpdateCopyList();
}

bool ActorManager::isAllEnemyDead()
{
    // An empty list also gives true, so before the first enemy is created the answer is already
    // yes. Dead enemies may still be in the list.
    return !s_lstEnemies.Exists([](const auto& enemy) { return !enemy->IsDead(); });
}

ActorManager::PartyActivity ActorManager::partyActivity()
{
    PartyActivity activity;
    for (const auto& member : partyMembers()) {
        if (!member || member->IsDead())
            continue;
        activity.anyAlive = true;
        // One busy member settles both answers, as anyAlive is set just above. With a dead, an
        // idle and an attacking member, the first is skipped, the second sets anyAlive, and the
        // third sets anyBusy and ends the loop.
        if (!member->IsCurrentState(FSM::STATE_NAME_IDLE)) {
            activity.anyBusy = true;
            break;
        }
    }
    return activity;
}

const ActorList& ActorManager::actorsCopyEnumerator()
{
    return Snapshot(s_lstActorsCopy, s_lstActors);
}

const ActorList& ActorManager::partyMembersCopyEnumerator()
{
    // The robot's party and the heroes have separate copies. With a single one, summoning the
    // robot after the heroes had been copied would go on returning the heroes for the rest of the
    // frame.
    return Snapshot(s_actorTitanframe ? s_lstTitanframePartyCopy : s_lstPartyCopy, partyMembers());
}

const ActorList& ActorManager::enemiesCopyEnumerator()
{
    return Snapshot(s_lstEnemiesCopy, s_lstEnemies);
}

Handle<ActorController> ActorManager::CreateActorController(const Ref<Character>& charData, BORN_TYPE eBornType,
                                                            std::string_view szFsmName, bool bInGame)
{
    if (!charData)
        return nullptr;
    const auto instance = ObjectPoolManager::PopInstance(PATH_ACTOR_PREFAB);
    const auto actor = Cast<ActorController>(instance);
    // The raw instance is pushed back, not the actor, because the actor is null when the cast is
    // what failed.
    if (!actor || !actor->InitController(charData, eBornType, szFsmName)) {
        ObjectPoolManager::PushInstance(instance);
        return nullptr;
    }

    if (bInGame) {
        actor->InitSkill();
        actor->InitCameraAnimation();
    } else {
        // The instance comes from a pool, so an actor meant for use outside the battle has its
        // skills cleared explicitly.
        actor->ClearSkill();
    }
    return actor;
}

Handle<ActorController> ActorManager::CreateActor(const Ref<Character>& charData, BORN_TYPE eBornType,
                                                  std::string_view szFsmName, bool /*bInGame*/)
{
    const auto actor = CreateActorController(charData, eBornType, szFsmName, true);
    if (!actor)
        return nullptr;
    // The model is requested before the actor is announced, so listeners of onActorCreated run
    // after this call has returned.
    actor->LoadModel(actor->isClone());
    return Announce(actor);
}

Handle<ActorController> ActorManager::CreateActorAsync(const Ref<Character>& charData, BORN_TYPE eBornType,
                                                       std::string_view szFsmName, OnLoaded onLoadComplete,
                                                       bool /*bInGame*/)
{
    const auto actor = CreateActorController(charData, eBornType, szFsmName, true);
    if (!actor)
        return nullptr;
    // The actor is announced and returned without a check that its model has arrived. Code that
    // needs the model belongs in the callback.
    actor->LoadModelAsync(std::move(onLoadComplete));
    return Announce(actor);
}

Handle<ActorController> ActorManager::Announce(Handle<ActorController> actor)
{
    // Added before the event is raised, so that a listener can already find the actor through
    // GetActor.
    s_lstActors.Add(actor);
    onActorCreated.Raise(actor);
    return actor;
}

void ActorManager::CreateParty(const Ref<IDeck>& deckData)
{
    // The old party goes even if no deck is given. In that case the party stays empty and
    // onPartyCreated is not raised.
    ClearParty();
    if (!deckData)
        return;
    CreateTeam(*deckData, [](const Ref<Character>& hero) { return CreateParty(hero, false); });
    // Elected once the whole team stands, so that the first slots have precedence and the leader
    // does not change during creation.
    ElectPartyLeader();
    onPartyCreated.Raise();
}

Handle<ActorController> ActorManager::CreateParty(const Ref<Character>& charParty, bool bFriend)
{
    // The born type matters later: DestroyActor lowers the clear grade for NONE, but not for a
    // FRIEND.
    return CreateParty(charParty, bFriend ? BORN_TYPE::FRIEND : BORN_TYPE::NONE, GetPartyFSM(charParty, false, false),
                       0);
}

Handle<ActorController> ActorManager::CreateParty(const Ref<Character>& charParty, BORN_TYPE eBornType,
                                                  std::string_view szFSM, float fWeight)
{
    return Enlist(s_lstParty, CreateActor(charParty, eBornType, szFSM, false), fWeight);
}

Handle<ActorController> ActorManager::CreatePartyAsync(const Ref<Character>& charParty, BORN_TYPE eBornType,
                                                       std::string_view szFSM, float fWeight, OnLoaded onLoadComplete)
{
    return Enlist(s_lstParty, CreateActorAsync(charParty, eBornType, szFSM, std::move(onLoadComplete), false), fWeight);
}

void ActorManager::CreateEnemy(const Ref<IDeck>& deckData)
{
    if (!deckData)
        return;
    // Unlike CreateParty, this adds to the enemies already present. These heroes fight with the
    // ordinary party profile, since no leader is elected among them.
    CreateTeam(*deckData,
               [](const Ref<Character>& hero) { return CreateEnemy(hero, BORN_TYPE::ENEMY, FSM::FSM_NAME_PARTY, 0); });
}

Handle<ActorController> ActorManager::CreateEnemy(const Ref<ActorSpawnData>& spawnActor, bool /*bIsHellBoss*/)
{
    // A spawn whose character has no health left is not created at all, so an enemy that is
    // already beaten does not come back.
    if (!spawnActor || !spawnActor->character || spawnActor->character->hpRate() <= 0)
        return nullptr;
    // The monster's own data names its behaviour profile, so a character with any other kind of
    // data cannot be spawned this way.
    const auto monster = Cast<const MonsterData>(spawnActor->character->characterData());
    if (!monster)
        return nullptr;
    const BORN_TYPE bornType = spawnActor->isBoss ? BORN_TYPE::ENEMY_BOSS : BORN_TYPE::ENEMY;
    return CreateEnemy(spawnActor->character, bornType, monster->m_szAI, spawnActor->actorWeight);
}

Handle<ActorController> ActorManager::CreateEnemy(const Ref<Character>& charEnemy, BORN_TYPE eBornType,
                                                  std::string_view szFSM, float fWeight)
{
    return Enlist(s_lstEnemies, CreateActor(charEnemy, eBornType, szFSM, false), fWeight);
}

Handle<ActorController> ActorManager::CreateEnemyAsync(const Ref<Character>& charEnemy, BORN_TYPE eBornType,
                                                       std::string_view szFSM, float fWeight, OnLoaded onLoadComplete)
{
    return Enlist(s_lstEnemies, CreateActorAsync(charEnemy, eBornType, szFSM, std::move(onLoadComplete), false),
                  fWeight);
}

Handle<ActorController> ActorManager::CreateClone(const Ref<Character>& charCloneKestrel, bool bIsEnemy)
{
    const auto profile = BattleContext::IsResearchScene() ? FSM::FSM_NAME_RESEARCHER : FSM::FSM_NAME_PLAYER_CLONE;
    // A clone joins only the list of everyone, not the party or the enemies. ClearParty,
    // ClearEnemies and isAllEnemyDead therefore pass it by.
    return CreateActor(charCloneKestrel, bIsEnemy ? BORN_TYPE::ENEMY_CLONE : BORN_TYPE::PLAYER_CLONE, profile, false);
}

Handle<ActorController> ActorManager::CreateTitanframe(const Ref<Character>& charTitanframe, bool /*bIsHellMode*/)
{
    // Removes an earlier robot first, which also empties its party list. That list thus holds one
    // member at most.
    ClearTitanframe();
    if (!charTitanframe)
        return nullptr;
    // Runs over a copy, so that a change to the party during these calls does not disturb the
    // loop. The heroes stay in s_lstParty and return to view when the robot is destroyed.
    for (const auto& hero : ActorList(s_lstParty)) {
        if (hero->IsDead())
            continue;
        hero->targetController(nullptr);
        hero->PurifyBuff(0, BuffSide::Debuffs);
        hero->Rise();
    }

    const auto robot = CreateActor(charTitanframe, BORN_TYPE::TITANFRAME, FSM::FSM_NAME_PLAYER, false);
    if (!robot)
        return nullptr;
    if (const auto record = Cast<const TitanframeData>(charTitanframe->characterData()))
        robot->weight(record->m_fWeight);
    s_lstTitanframeParty.Add(robot);
    // Set after the robot has been created, so listeners of onActorCreated still see the heroes as
    // the party. From here on partyMembers and partyLeader give the robot, and SetPartyLeader
    // refuses changes.
    s_actorTitanframe = robot;
    onLeaderChanged.Raise(robot);
    return robot;
}

void ActorManager::AddParty(Handle<ActorController> ctrlParty)
{
    // Here the actor is already a party member when onActorCreated is raised, whereas the Create
    // calls add it afterwards.
    s_lstParty.Add(ctrlParty);
    Announce(ctrlParty);
}

void ActorManager::DelParty(Handle<ActorController> ctrlParty)
{
    // The actor is neither cleared nor pooled, and the clear grade stays as it is. It has left
    // both lists by the time onActorDestroyed is raised.
    s_lstActors.Remove(ctrlParty);
    s_lstParty.Remove(ctrlParty);
    RemoveDistances(ctrlParty);
    onActorDestroyed.Raise(ctrlParty);
}

void ActorManager::DestroyActor(Handle<ActorController> actorCtrl)
{
    if (!actorCtrl)
        return;
    // Removal comes before the election, so that the actor being destroyed cannot be chosen again
    // as leader.
    if (s_lstParty.Remove(actorCtrl)) {
        if (actorCtrl->bornType() == BORN_TYPE::NONE)
            BattleContext::DecreaseClearGrade();
        if (actorCtrl == s_actorLeader)
            ElectPartyLeader();
    } else if (!s_lstEnemies.Remove(actorCtrl) && actorCtrl == s_actorTitanframe) {
        // Must be null before the election below, because SetPartyLeader does nothing while a
        // robot is set.
        s_actorTitanframe = nullptr;
        s_lstTitanframeParty.Clear();
        // No leader could be elected while the robot stood in.
        if (s_actorLeader && s_actorLeader->IsDead())
            ElectPartyLeader();
        // Raised even if the leader is the same as before the summoning, since listeners were last
        // told of the robot. After an election it repeats the news.
        onLeaderChanged.Raise(s_actorLeader);
    }

    // Listeners get the actor before it is cleared, and while it is still in the list of everyone,
    // so they can read its state.
    onActorDestroyed.Raise(actorCtrl);
    s_lstActors.Remove(actorCtrl);
    RemoveDistances(actorCtrl);
    // Comes last, as the steps above still need the actor as it was.
    ReturnToPool(actorCtrl);
}

void ActorManager::ClearParty()
{
    // Without this, destroying the leader would elect the next hero, and then the next, each with
    // a new profile and an event, only to be destroyed in turn.
    s_actorLeader = nullptr;
    for (const auto& member : ActorList(s_lstParty))
        DestroyActor(member);
    s_lstParty.Clear();
}

void ActorManager::ClearEnemies()
{
    // GetEnemyAll returns a copy, which the loop needs because DestroyActor removes from the real
    // list.
    for (const auto& enemy : GetEnemyAll())
        DestroyActor(enemy);
    s_lstEnemies.Clear();
}

void ActorManager::ForgetAll()
{
    // The list of everyone is left alone, since Clear still has to walk it to return the actors.
    s_actorTitanframe = s_actorLeader = nullptr;
    s_lstTitanframeParty.Clear();
    s_lstParty.Clear();
    s_lstEnemies.Clear();
}

void ActorManager::Clear()
{
    // With sides, leader and robot forgotten first, listeners of onActorDestroyed find an empty
    // field, and no election can start during the loop.
    ForgetAll();
    for (const auto& actor : ActorList(s_lstActors)) {
        // An aiming dummy has gone with its caster.
        if (!actor || !s_lstActors.Contains(actor))
            continue;
        onActorDestroyed.Raise(actor);
        ReturnToPool(actor);
    }
    s_lstActors.Clear();
    UpdateCopyList();
}

void ActorManager::ReleaseCloneActor()
{
    // Walks the frame's copy, so that deaths which alter the real list do not disturb the loop.
    for (const auto& actor : actorsCopyEnumerator()) {
        if (actor && actor->isClone() && !actor->IsDead())
            actor->Die();
    }
}

void ActorManager::DestroyAllFSM()
{
    for (const auto& actor : ActorList(s_lstActors))
        actor->DestroyFSM();
}

std::string_view ActorManager::GetPartyFSM(const Ref<Character>& charParty, bool bLeader, bool bRaid)
{
    // Only heroes who are not ranged dash. In dash mode a melee hero who does not lead gets
    // FSM_NAME_PARTY_DASH, and a ranged one FSM_NAME_PARTY.
    const bool dashes = s_isPartyDash && charParty && !IsRangedHero(*charParty);
    if (!bLeader)
        return dashes ? FSM::FSM_NAME_PARTY_DASH : FSM::FSM_NAME_PARTY;
    if (BattleContext::IsAutoPlay())
        return dashes ? FSM::FSM_NAME_PLAYER_DASH : FSM::FSM_NAME_PLAYER;
    // Under manual play the dash flag has no effect on the leader. The raid flag matters only
    // here.
    return bRaid ? FSM::FSM_NAME_PLAYER_MANUAL_RAID : FSM::FSM_NAME_PLAYER_MANUAL;
}

void ActorManager::ElectPartyLeader()
{
    // The first living member in list order wins. With a dead hero, one of type PLAYER_CAMP and a
    // living hero, the third is chosen.
    const auto first = s_lstParty.Find(
        [](const auto& member) { return member->bornType() != BORN_TYPE::PLAYER_CAMP && !member->IsDead(); });
    // When nobody can lead, the present leader is still replaced by none, so that listeners hear
    // of it. If there was no leader either, nothing happens.
    if (first || partyLeader())
        SetPartyLeader(first, false);
}

void ActorManager::SetPartyLeader(Handle<ActorController> newLeaderCtrl, bool isForce)
{
    // Force lets the present leader be set again, which OnChangedAutoPlay uses to give it the
    // profile and control that fit the new mode.
    if (s_actorTitanframe || (!isForce && newLeaderCtrl == s_actorLeader))
        return;

    if (const auto former = s_actorLeader) {
        // Removed before it is added again below, so that setting the same leader anew does not
        // subscribe the handler twice.
        former->onDie.Remove(&OnLeaderDying);
        if (!former->IsDead()) {
            former->NextFSM(GetPartyFSM(former->character(), false, false));
            former->SetManualPlay(false, true);
        }
    }

    s_actorLeader = newLeaderCtrl;
    // A dead actor can be recorded and announced as leader, but gets no profile, control or
    // handler.
    if (newLeaderCtrl && !newLeaderCtrl->IsDead()) {
        newLeaderCtrl->NextFSM(GetPartyFSM(newLeaderCtrl->character(), true, false));
        newLeaderCtrl->SetManualPlay(!BattleContext::IsAutoPlay(), true);
        newLeaderCtrl->onDie.Add(&OnLeaderDying);
        if (newLeaderCtrl->actorObject() && !BattleContext::IsAiming())
            newLeaderCtrl->actorObject()->BlinkColor(Color::white, LeaderBlinkSeconds);
    }
    onLeaderChanged.Raise(newLeaderCtrl);
}

void ActorManager::SetAllPartyManualPlayForRaid(bool isManualPlay, bool isRaid)
{
    if (s_actorTitanframe)
        return;
    for (const auto& member : s_lstParty) {
        // The manual flag is passed as the leader flag, so under manual play every member gets a
        // leader's profile. The actual leader is not changed.
        member->NextFSM(GetPartyFSM(member->character(), isManualPlay, isRaid));
        member->SetManualPlay(isManualPlay, true);
    }
}

Handle<ActorController> ActorManager::GetActor(int64_t lUID)
{
    return FindByUID(s_lstActors, lUID);
}

Handle<ActorController> ActorManager::GetActor(int64_t lUID, BORN_TYPE eBornType)
{
    // Narrows the search when actors of different born types share a UID, where the plain lookup
    // returns the first match.
    return s_lstActors.Find([&](const auto& actor) { return HasUID(actor, lUID) && actor->bornType() == eBornType; });
}

Handle<ActorController> ActorManager::GetPartyMember(int64_t lUID)
{
    return FindByUID(s_lstParty, lUID);
}

Handle<ActorController> ActorManager::GetEnemy(int64_t lUID)
{
    return FindByUID(s_lstEnemies, lUID);
}

void ActorManager::SetPartyNaviRadius(float fValue)
{
    for (const auto& actor : s_lstActors)
        actor->SetNaviRadius(fValue);
}

void ActorManager::ResotrePartyNaviRadius()
{
    for (const auto& actor : s_lstActors)
        actor->RestoreNaviRadius();
}

void ActorManager::UpdateCopyList()
{
    // Only empties the copies, and the next request refills them. The enumerators return
    // references to these lists, so this must not be called, nor Clear, from inside a loop over
    // one of them.
    for (ActorList* copy : {&s_lstActorsCopy, &s_lstPartyCopy, &s_lstTitanframePartyCopy, &s_lstEnemiesCopy})
        copy->Clear();
}

void ActorManager::UpdateDistances()
{
    s_minDistanceActor = s_maxDistanceActor = nullptr;
    float least = Math::Infinity;
    float greatest = 0;
    for (const auto& actor : s_lstActors) {
        if (!actor)
            continue;
        // Every pair is measured from both sides, so ten actors take a hundred calls. The dead and
        // clones are included here, and are left out only of the nearest and farthest below.
        for (const auto& other : s_lstActors)
            actor->SetActorDistance(other);

        if (actor->IsDead() || actor->IsRised() || actor->isClone())
            continue;
        const float fromOrigin = actor->position().magnitude();
        // Equal distances go to the later actor: with 3, 7 and 3 the third is nearest and the
        // second farthest. A lone candidate is both, even at the origin, and with no candidate
        // both stay null.
        if (fromOrigin <= least) {
            least = fromOrigin;
            s_minDistanceActor = actor;
        }
        if (fromOrigin >= greatest) {
            greatest = fromOrigin;
            s_maxDistanceActor = actor;
        }
    }
}

void ActorManager::RemoveDistances(Handle<ActorController> actorCtrl)
{
    // DestroyActor and DelParty call this after taking the actor off the list, so it is the
    // remaining actors that forget their distance to it.
    for (const auto& actor : s_lstActors) {
        if (actor)
            actor->DelActorDistance(actorCtrl);
    }
}

namespace {

// Constructing this object registers the step during static initialisation, so no manager instance
// has to exist for it to run.
const FrameStep restoreDefaults(Phase::Shutdown, "actors", &ActorManager::RestoreDefaults);

} // namespace

void ActorManager::RestoreDefaults()
{
    ForgetAll();
    s_lstActors.Clear();
    UpdateCopyList();
    s_isPartyDash = false;
}

} // namespace orvex
