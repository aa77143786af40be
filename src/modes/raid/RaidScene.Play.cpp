/*
 * Runs a raid battle from the loaded scene to the end request. The scene load leads to the map,
 * and the map to InitRaid, which builds the party and the boss from static data that has to be set
 * beforehand. After that, OnUpdate derives the status anew from the state of the actors, and
 * OnPlayStatus answers its changes with the entrance, the fight or the finish. The pauses and the
 * drop animation that the entrance sets are the same ones that the status check reads, so the two
 * have to be changed together.
 */
#include "modes/raid/RaidScene.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/BuffObject.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/cameras/ModeCameras.h"
#include "battle/stage/maps/MapBase.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/PartyFormation.h"
#include "battle/stage/maps/SceneMonsters.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "hud/UIIngameHUD.h"
#include "modes/pve/AdventureScene.h"
#include "net/NetworkManager.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "state/guild/GuildRaid.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/guild/GuildRaidMonsterData.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/monsters/ActorSpawnData.h"

namespace orvex {

namespace {

constexpr auto FormationBasic = "basic";
constexpr float PartyModelScale = 0.5f;
/// Long enough for the boss's drop, which ends the entrance by itself.
constexpr float AppearPauseSeconds = 10;
constexpr float FightPauseSeconds = 0.5f;
constexpr float MusicFadeSeconds = 2;
constexpr float TutorialDelaySeconds = 3;
/// The boss's attack animations that arm the tutorial.
constexpr int BossAttackAnimations = 7;

bool IsDialogShowing()
{
    return static_cast<bool>(ScenarioStep::currentDialog());
}

// Null while the current camera is of another kind, so callers test the result.
Handle<CameraRaid> RaidCamera()
{
    return Cast<CameraRaid>(FollowCamera::currentCamera());
}

// Tries the indices 0 to 6. The actor is used without a check, so the caller has to rule out null.
bool IsPlayingAnyAttack(const Handle<ActorController>& actor)
{
    for (int index = 0; index < BossAttackAnimations; ++index) {
        if (actor->IsPlayAttackAnimation(index))
            return true;
    }
    return false;
}

} // namespace

// ---- The scene ----

void RaidScene::OnCreate()
{
    SceneObject::OnCreate();
    EngineManager::onSceneLoaded.Add(this, &RaidScene::OnSceneLoaded);
    EngineManager::onLogOut.Add(this, &RaidScene::OnLogOut);
    onPlayStatus.Add(this, &RaidScene::OnPlayStatus);
    if (SoundManager::IsInstantiated())
        SoundManager::Instance()->StopBGM();
}

// Takes back each subscription made in OnCreate, so that no event reaches a destroyed scene.
void RaidScene::OnDestroy()
{
    SceneObject::OnDestroy();
    EngineManager::onSceneLoaded.Remove(this, &RaidScene::OnSceneLoaded);
    EngineManager::onLogOut.Remove(this, &RaidScene::OnLogOut);
    onPlayStatus.Remove(this, &RaidScene::OnPlayStatus);
    ClearRaid();
}

void RaidScene::OnLogOut()
{
    SceneObject::DestroyScene();
}

void RaidScene::OnSceneLoaded(const std::string& sceneName)
{
    // Raid number 0 means that no raid was prepared. This is tested before the name, so the scene
    // then removes itself on whichever scene load is reported first.
    if (s_iRaidNo == 0) {
        SceneObject::DestroyScene();
        return;
    }
    if (sceneName == GameConstants::SCENE_NAME_RAID)
        MapManager::Instance()->NextScene(false, {this, &RaidScene::OnMapLoaded});
}

void RaidScene::OnMapLoaded(Handle<MapBase> mapBase)
{
    m_curMapBase = mapBase;
    // The formation has to be loaded before InitRaid, which places the party by it. Without one,
    // the party is not placed on formation slots.
    m_formationData = PartyFormation::LoadFormation(mapBase);
    InitRaid();
}

// ---- Building the fight ----

void RaidScene::InitRaid()
{
    // The base's start is called from here, when the map is known.
    SceneObject::OnStart();
    ActorManager::Clear();
    ActorManager::Instance()->InitActorManager(false, true);
    // Until this is set, CheckPlayStatus answers NONE. The party and boss are built within this
    // same call, so the next status check finds them in place.
    m_bInitRaid = true;
    EngineManager::baseTimeScale.Value(1.0f);
    EngineManager::ApplyGameSpeed();
    ActorController::SetMoveSpeed(1.0f);
    SkillObject::ApplyCommonCoolToPartyMainSkill(false);
    CreateRaidParty();

    Handle<Node> bossPoint;
    if (m_curMapBase) {
        if (m_formationData) {
            if (const auto slots = m_formationData->InitFormation(FormationBasic, m_curMapBase->startTransform()))
                AdventureScene::SetPartySpawnPosition(m_curMapBase->startTransform(), *slots, 0, {}, false);
        }
        // The map's first spawn position is the boss's. Without a map the point stays null and
        // SpawnRaidBoss creates nothing.
        bossPoint = m_curMapBase->listSpawnPositions().Get(0).m_transform;
    }
    ActorManager::ClearEnemies();
    SpawnRaidBoss(s_charBoss, bossPoint);
    const Actor boss = raidBoss();
    // The boss's health at the start, cut to a whole number: 1500.7 is kept as 1500. It is 0 when
    // no boss was created.
    m_fStartedBossHp = boss && boss->character() ? std::trunc(boss->character()->fCurHP.Value()) : 0;
    m_fPlayStartedTime = Time::time();
    m_fClearTime = 0;
    m_lLastDealt = 0;
    // Comes after the boss is spawned, because Appear needs the boss for its camera and its drop.
    playStatus(PLAY_STATUS::APPEAR);
    LoadAutoPlay();
    onInitialized.Raise(this);
    onInitializedSpecialSkill.Raise(s_deckData ? s_deckData->specialSkillID() : 0);
}

// Works in three passes: every member is scaled and restarted, the leader receives the deck's
// combo skills, and only then are the buffs created. Buffs therefore start on members that have
// all been restarted.
void RaidScene::CreateRaidParty()
{
    ActorManager::CreateParty(s_deckData);
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        if (!member)
            continue;
        member->SetModelBaseScale(PartyModelScale);
        member->SetGlobalCool(GLOBAL_COOL_TYPE::PARTY);
        if (member->character())
            member->character()->RestartGame(0, 0, false);
    }
    if (const auto leader = ActorManager::partyLeader(); leader && s_deckData) {
        // All the combos of the deck go to the leader alone; without a leader or a deck, none are
        // added.
        for (const auto& combo : KestrelComboData::GetComboList(s_deckData.get())) {
            if (combo)
                leader->AddSkill(-1, combo->m_iComboSkillID);
        }
    }
    for (const auto& member : ActorManager::partyMembersCopyEnumerator()) {
        // Only members with the born type NONE start with their active buffs; those born in
        // another way are passed over.
        if (!member || member->bornType() != BORN_TYPE::NONE || !member->character())
            continue;
        for (const int pack : member->character()->GetActiveBuffIds())
            BuffObject::CreateBuff(pack, nullptr, member, member, true);
    }
}

// Creates no boss if the character, the spawn point or the raid record is missing. The record is
// required because it names the AI.
void RaidScene::SpawnRaidBoss(const Ref<Character>& charRaidBoss, Handle<Node> tranSpawn)
{
    if (!charRaidBoss || !tranSpawn)
        return;
    const auto record = Cast<const GuildRaidMonsterData>(charRaidBoss->characterData());
    if (!record)
        return;
    const Actor boss = ActorManager::CreateEnemy(charRaidBoss, BORN_TYPE::ENEMY_BOSS, record->m_szAI, 1.0f);
    if (!boss)
        return;
    // The boss neither turns nor navigates. Its place and rotation are set before its state
    // machine starts, so it begins to act from the spawn point.
    boss->isNoRotation(true);
    boss->SetEnableNavi(false);
    boss->SetSpawnLocation(tranSpawn->position());
    boss->node()->rotation(tranSpawn->rotation());
    boss->StartFSM();
}

void RaidScene::ClearRaid()
{
    m_curMapBase = nullptr;
    m_formationData = nullptr;
    m_bInitRaid = false;
    m_fPlayStartedTime = m_fClearTime = m_fStartedBossHp = 0;
    m_lLastDealt = 0;
    // Set directly and not through the playStatus setter. The raid number, the boss's character
    // and the deck are static and stay as they are.
    s_ePlayStatus = PLAY_STATUS::NONE;
}

// ---- Every frame ----

void RaidScene::OnUpdate()
{
    if (!isEndRaid()) {
        // New monsters come before the status check, so a group that spawns in this frame already
        // counts when the check asks whether all enemies are dead.
        UpdateStepMonsters(false);
        playStatus(CheckPlayStatus(ActorManager::isAllEnemyDead()));
    }
    if (s_ePlayStatus == PLAY_STATUS::FIGHTING)
        UpdateTutorial();
}

// The order of the tests decides. Dead enemies end the raid before the party is looked at, and a
// busy party member means FIGHTING whatever the boss is doing.
RaidScene::PLAY_STATUS RaidScene::CheckPlayStatus(bool isAllEnemyDead) const
{
    if (!m_bInitRaid)
        return PLAY_STATUS::NONE;
    if (isAllEnemyDead)
        return PLAY_STATUS::END;
    const auto party = ActorManager::partyActivity();
    if (party.anyBusy)
        return PLAY_STATUS::FIGHTING;
    // A fallen party ends the raid only if no titanframe is there to fight on.
    if (!party.anyAlive && !ActorManager::titanframe())
        return PLAY_STATUS::END;
    const Actor boss = raidBoss();
    if (!boss || !boss->isPausedFSM())
        return PLAY_STATUS::WAITING;
    // Reached only with a paused boss. Appear pauses it for 10 seconds, so if the drop lasts 4,
    // the status is APPEAR for those 4 and then turns to FIGHTING, although 6 seconds of the pause
    // are left.
    return boss->IsPlayAnimation(ActorController::ACTION::DROP) ? PLAY_STATUS::APPEAR : PLAY_STATUS::FIGHTING;
}

void RaidScene::UpdateStepMonsters(bool bIgnoreDelay)
{
    // Tested before NextGroup is called, so no group is asked for while a dialog is showing or the
    // map is missing.
    if (!m_curMapBase || IsDialogShowing())
        return;
    const auto group = SceneMonsters::NextGroup(MapManager::Instance()->currentSceneIndex(), bIgnoreDelay);
    if (!group)
        return;
    const auto& points = m_curMapBase->listSpawnPositions();
    for (int index = 0; index < points.Count(); ++index) {
        const Handle<Node> point = points.Get(index).m_transform;
        if (!point)
            continue;
        // The spawn point's index also selects the monster within the group. A missing point or
        // monster leaves only that place empty, and the later indices keep their pairing.
        const auto enemy = ActorManager::CreateEnemy(group->GetDataBySpawnPoint(index), false);
        if (!enemy)
            continue;
        enemy->SetSpawnLocation(point->position());
        enemy->node()->rotation(point->rotation());
        enemy->StartFSM();
        ObjectPoolManager::PopInstance(PATH_SPAWN_EFFECT_RES, point->position() + GameConstants::GROUND_EFFECT_OFFSET,
                                       Quaternion::identity);
    }
}

// Goes through three stages over many frames: an attack by the unpaused boss arms it, 3 seconds
// are counted down, then the tutorial is opened. OnUpdate calls this only in FIGHTING, so the
// countdown stands still in any other status.
void RaidScene::UpdateTutorial()
{
    if (UserManager::DidTutorialKind(TUTORIAL_KIND::GUILD_RAID))
        return;
    if (s_bShowTutorial) {
        if (s_fWaitDuration > 0) {
            s_fWaitDuration -= Time::deltaTime();
            return;
        }
        // If the lobby tutorial is not finished, nothing is shown, but the flag is lowered all the
        // same. The boss's next attack then arms a new countdown.
        if (TutorialLobby::s_bLobbyTutorialFinished)
            TutorialGuildRaid();
        s_fWaitDuration = 0;
        s_bShowTutorial = false;
        return;
    }
    const Actor boss = raidBoss();
    if (boss && !boss->isPausedFSM() && IsPlayingAnyAttack(boss)) {
        s_fWaitDuration = TutorialDelaySeconds;
        s_bShowTutorial = true;
    }
}

void RaidScene::TutorialGuildRaid()
{
    TutorialLobby::SetTutorialLobbyByKind(m_transContentsTutorial, TUTORIAL_KIND::GUILD_RAID, true);
}

// ---- Changes of status ----

void RaidScene::OnPlayStatus(PLAY_STATUS eStatus)
{
    switch (eStatus) {
    case PLAY_STATUS::APPEAR: Appear(); break;
    case PLAY_STATUS::FIGHTING: Fight(); break;
    case PLAY_STATUS::END: FinishRaid(); break;
    default: break;
    }
}

// Everyone is paused first, even when there is no boss; the camera and the drop need one.
void RaidScene::Appear()
{
    UIIngameHUD::SetVisible(false);
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (actor)
            actor->PauseFSM(AppearPauseSeconds, false);
    }
    const Actor boss = raidBoss();
    if (!boss)
        return;
    if (const auto camera = RaidCamera())
        camera->InitRaidCamera(boss);
    // This animation keeps the status at APPEAR; once it is over, CheckPlayStatus moves on to the
    // fight.
    boss->PlayAnimation(ActorController::ACTION::DROP);
    boss->PlayCameraAnimation(ActorController::CAMERA_ANI_DROP_STATE_HASH);
}

void RaidScene::Fight()
{
    UIIngameHUD::SetVisible(true);
    // Asks for a pause of half a second, where the entrance asked for 10.
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (actor)
            actor->PauseFSM(FightPauseSeconds, true);
    }
    if (const Actor boss = raidBoss()) {
        // The boss's camera animation is stopped before the raid camera is set up on the party's
        // leader below.
        boss->StopCameraAnimation();
        const auto record =
            boss->character() ? Cast<const GuildRaidMonsterData>(boss->character()->characterData()) : nullptr;
        // A boss without a raid record, or a record that names no music, leaves the sound as it
        // is.
        if (record && !record->m_szSceneBGM.empty())
            SoundManager::Instance()->ChangeBGM(record->m_szSceneBGM, MusicFadeSeconds);
    }
    if (const auto camera = RaidCamera())
        camera->InitRaidCamera(ActorManager::partyLeader());
}

void RaidScene::FinishRaid()
{
    // The time is taken first, before the actors are tidied up.
    m_fClearTime = playTime();
    ActorManager::ReleaseCloneActor();
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (!actor || actor->IsDead())
            continue;
        // The number of all buffs serves as the limit, which is enough for every debuff: with 5
        // buffs of which 2 are debuffs, up to 5 may be removed. The actor's own place then becomes
        // its target, so it stays where it stands.
        actor->PurifyBuff(actor->listBuffs().Count(), BuffSide::Debuffs);
        actor->SetTargetLocation(actor->node()->position(), actor->node()->rotation());
        // Only heroes have a record of this type, so the cast gives null for a surviving boss and
        // it gets no default animation.
        const auto hero = actor->character() ? Cast<const KestrelData>(actor->character()->characterData()) : nullptr;
        if (hero)
            actor->ForcePlayAttackAnimation(hero->m_iDefaultAnimation);
    }
    const auto raid = GuildManager::IsInstantiated() ? GuildManager::Instance()->GetRaidMonster(s_iRaidNo) : nullptr;
    // Without a boss or the guild's record of this raid, no end request is sent.
    if (!raidBoss() || !raid)
        return;
    NetworkManager::RequestGuildRaidEndReq(s_iRaidNo, raid->monsterId(), dealtDamage(), s_deckData,
                                           AdventureScene::CreateKestrelStatsList(s_deckData));
}

// ---- Settings ----

bool RaidScene::LoadAutoPlaySetting()
{
    // Auto play is on until the player has saved a choice.
    return Preferences::GetInt(PREFS_KEY_AUTO_PLAY, 1) != 0;
}

void RaidScene::SaveAutoPlaySetting()
{
    Preferences::SetInt(PREFS_KEY_AUTO_PLAY, IsAutoPlay() ? 1 : 0);
    Preferences::Save();
    // Outside the fight the choice is only stored; during it, the leader is switched at once.
    if (s_ePlayStatus == PLAY_STATUS::FIGHTING)
        ApplyAutoPlay(false);
}

// Manual play is the opposite of auto play, and only the leader is switched.
void RaidScene::ApplyAutoPlay(bool bForce)
{
    if (const auto leader = ActorManager::partyLeader())
        leader->SetManualPlay(!IsAutoPlay(), bForce);
}

} // namespace orvex
