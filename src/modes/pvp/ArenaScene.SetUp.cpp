#include "modes/pvp/ArenaScene.h"

#include "assets/EncryptPrefs.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/cameras/CameraMission.h"
#include "battle/stage/maps/MapArena.h"
#include "battle/stage/maps/MapBase.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/PartyFormation.h"
#include "features/pvp/DimWarDeck.h"
#include "foundation/GameConstants.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Random.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

constexpr auto FormationBasic = "basic";
/// The share of the health amplifier's excess that the attack grows by.
constexpr float AttackShareOfHealth = 20;

// How the camera shows the arena while the heroes are placed.
constexpr float EditZoomSeconds = 2;
constexpr float EditActionSeconds = 2;
constexpr float EditVerticalAngle = 80;

/// The share of the placing's distance at which the arena stands as tall in the window as it does on a screen as wide
/// as the camera's narrowest shape: on a taller screen the camera keeps its width and widens its height, which left the
/// fighters in the middle third of the floor, each a finger's width tall. Judged by the window's shape, which the
/// camera's picture takes on only as it is next drawn.
float TallWindowShare(const Camera& camera, Vector2 window)
{
    const float shape = window.y > 0 ? window.x / window.y : 1;
    if (camera.minAspect() <= 0 || shape >= camera.minAspect())
        return 1;
    const float kept = std::tan(camera.fieldOfView() * Math::DegToRad / 2);
    float widened = kept * camera.minAspect() / shape;
    if (camera.maxFieldOfView() > 0)
        widened =
            Math::Min(widened, std::tan(Math::Max(camera.maxFieldOfView(), camera.fieldOfView()) * Math::DegToRad / 2));
    return widened > 0 ? Math::Min(1.0f, kept / widened) : 1;
}

/// Nothing from an empty list.
std::string DrawName(const List<std::string>& names, int* drawnIndex = nullptr)
{
    if (names.IsEmpty())
        return {};
    const int index = Random::Range(0, names.Count());
    if (drawnIndex)
        *drawnIndex = index;
    return names.Get(index);
}

} // namespace

// ---- The scene ----

void ArenaScene::OnCreate()
{
    SceneObject::OnCreate();
    EngineManager::onSceneLoaded.Add(this, &ArenaScene::OnSceneLoaded);
    onPlayStatus.Add(this, &ArenaScene::OnPlayStatus);
}

void ArenaScene::OnDestroy()
{
    SceneObject::OnDestroy();
    EngineManager::onSceneLoaded.Remove(this, &ArenaScene::OnSceneLoaded);
    onPlayStatus.Remove(this, &ArenaScene::OnPlayStatus);
    ClearArena();
}

void ArenaScene::OnSceneLoaded(const std::string& sceneName)
{
    if (s_bEndArena) {
        SceneObject::DestroyScene();
        return;
    }
    if (sceneName == GameConstants::SCENE_NAME_ARENA)
        LoadMap();
}

std::string ArenaScene::arenaSceneName() const
{
    return DrawName(m_arArenaSceneNames);
}

std::string ArenaScene::guildWarSceneName() const
{
    return DrawName(m_arGuildWarSceneNames);
}

std::string ArenaScene::riftSceneName()
{
    return DrawName(m_arRiftSceneNames, &currentRiftSceneIndex);
}

const CameraSetting::Setting* ArenaScene::riftSceneCameraSetting() const
{
    if (currentRiftSceneIndex < 0 || currentRiftSceneIndex >= m_arRiftSceneCameraSettings.Count())
        return nullptr;
    return &m_arRiftSceneCameraSettings[currentRiftSceneIndex];
}

void ArenaScene::LoadMap()
{
    std::string sceneName;
    switch (s_ePlayMode) {
    case PLAY_MODE::DIM_RIFT: sceneName = riftSceneName(); break;
    case PLAY_MODE::GUILD_WAR: sceneName = guildWarSceneName(); break;
    default: sceneName = arenaSceneName(); break;
    }
    // No scene has the empty name, so its load could only fail.
    if (sceneName.empty())
        return OnMapLoaded(nullptr);
    MapManager::Instance()->LoadScene(sceneName, false, {this, &ArenaScene::OnMapLoaded});
}

void ArenaScene::OnMapLoaded(Handle<MapBase> mapBase)
{
    if (!mapBase) {
        ExitArena();
        return;
    }
    m_curMapBase = mapBase;
    m_curMapArena = mapBase->node()->GetComponentInChildren<MapArena>(true);
    m_formationData = PartyFormation::LoadFormation(mapBase);
    InitArena();
    // A rift battle is not placed by hand.
    if (s_ePlayMode == PLAY_MODE::DIM_RIFT)
        playStatus(PLAY_STATUS::WAITING);
}

// ---- The teams ----

void ArenaScene::InitArena()
{
    SceneObject::OnStart();
    ActorManager::Clear();
    ActorManager::Instance()->InitActorManager(false, true);
    EngineManager::baseTimeScale.Value(1.0f);
    EngineManager::ApplyGameSpeed();
    ActorController::SetMoveSpeed(1.0f);
    SkillObject::ApplyCommonCoolToPartyMainSkill(true);
    playStatus(PLAY_STATUS::POSITIONING);
    if (!m_curMapBase || !m_formationData)
        return;

    if (s_playerDeck)
        CreateSide(true);
    if (s_enemyDeck)
        CreateSide(false);

    onInitializedArena.Raise();
    onInitializedSpecialSkill.Raise(s_playerDeck ? s_playerDeck->specialSkillID() : 0);
    if (s_ePlayMode == PLAY_MODE::DIM_RIFT) {
        onInitializedRift.Raise();
        const auto camera = FollowCamera::currentCamera();
        if (const auto setting = riftSceneCameraSetting(); setting && camera)
            camera->ChangeCameraSetting(*setting);
    }
    m_vArenaLookWindow = Screen::size();
    LookAtArena();
}

void ArenaScene::CreateSide(bool isPlayer)
{
    const Ref<IDeck>& deck = isPlayer ? s_playerDeck : s_enemyDeck;
    if (isPlayer)
        ActorManager::CreateParty(deck);
    else
        ActorManager::CreateEnemy(deck);
    const auto formation = m_formationData->InitFormation(FormationBasic, isPlayer ? m_curMapBase->startTransform()
                                                                                   : m_curMapBase->endTransform());
    const Vector3 destination = isPlayer ? m_curMapBase->endPosition() : m_curMapBase->startPosition();
    const float amplifier = m_fHealthAmplifier - 1;

    const auto& uids = deck->charUIDs();
    for (int slot = 0; slot < uids.Count(); ++slot) {
        // Both sides may field the same hero, so each side looks among its own actors only.
        const Actor actor = uids[slot] <= 0 ? nullptr
                            : isPlayer      ? ActorManager::GetPartyMember(uids[slot])
                                            : ActorManager::GetEnemy(uids[slot]);
        if (!actor)
            continue;
        actor->SetGlobalCool(isPlayer ? GLOBAL_COOL_TYPE::PARTY_COMBINED : GLOBAL_COOL_TYPE::ENEMY_COMBINED);
        if (actor->character())
            actor->character()->RestartGame(amplifier / AttackShareOfHealth, amplifier, true);
        actor->ExpandRadius(m_fExpandRadius);
        SetPartyPosition(actor, deck, formation ? &*formation : nullptr, slot, m_curMapArena, destination);
        actor->shakeCameraOnDamagedBySkill(false);
        actor->StartFSM();
        actor->PauseFSM(std::numeric_limits<float>::max(), true);
        actor->PlayEffect(isPlayer ? PATH_PICK_PLAYER_EFFECT_RES : PATH_PICK_ENEMY_EFFECT_RES,
                          ActorController::NODE::BOTTOM, -1, 1.0f);
    }
}

void ArenaScene::SetPartyPosition(Actor ctrlActor, const Ref<IDeck>& deck, const FormationData* formation, int iIndex,
                                  Handle<MapArena> mapArena, Vector3 posDestination)
{
    Vector3 position = Vector3::zero;
    if (const auto slot = formation ? formation->GetTransform(iIndex) : nullptr) {
        position = slot->position();
        ctrlActor->node()->rotation(slot->rotation());
        ctrlActor->SetTargetLocation(posDestination, slot->rotation());
    }
    if (const auto league = Cast<DimWarDeck>(deck); league && mapArena) {
        const int stored = league->GetPosition(iIndex);
        const bool isDefenceSide = !Cast<AttackDeck>(deck);
        position = stored != 0 ? mapArena->GetPosition(stored) : mapArena->GetDefaultPosition(iIndex, isDefenceSide);
    }
    ctrlActor->SetSpawnLocation(position);
}

void ArenaScene::SetPartyFormation(Handle<Node> transEnd, const ActorList& actors)
{
    if (!m_formationData || !transEnd || actors.IsEmpty())
        return;
    const auto slots = m_formationData->InitFormation(FormationBasic, transEnd);
    if (!slots)
        return;
    int index = 0;
    for (const auto& actor : actors) {
        if (!actor || actor->IsDead())
            continue;
        actor->targetController(nullptr);
        if (const auto slot = slots->GetTransform(index)) {
            actor->SetTargetLocation(slot->position(), slot->rotation());
            if (actor->IsCloseTargetLocation())
                actor->node()->rotation(slot->rotation());
        }
        ++index;
    }
}

void ArenaScene::LookAtArena(bool atOnce)
{
    if (s_ePlayMode == PLAY_MODE::DIM_RIFT || s_ePlayStatus != PLAY_STATUS::POSITIONING)
        return;
    const auto camera = Cast<CameraMission>(FollowCamera::currentCamera());
    if (!camera)
        return;
    const Actor target =
        m_curMapArena && m_curMapArena->m_ctrlCenter ? m_curMapArena->m_ctrlCenter : ActorManager::partyLeader();
    // Mended: a tall window's placing was seen from the distance of a wide one, the fighters small in a band of floor.
    const auto render = Camera::main();
    const float distance = m_fEditCampDistance * (render ? TallWindowShare(*render, Screen::size()) : 1);
    camera->InitCameraAngle();
    // A new shape of window is framed at once, where the look eased in again for seconds.
    camera->SetLookTarget(target, distance, atOnce ? 0 : EditZoomSeconds, atOnce ? 0 : EditActionSeconds, 0, true,
                          EditVerticalAngle, 0, atOnce);
    // Mended: a new shape of window, with the leader dragged to another place, framed the placing on the leader's new
    // place, a sixth of the window aside with one wall of the arena in view, until the placing was left.
    if (target) {
        const Vector3 targetPoint = target->transformCenter()->position();
        if (!atOnce)
            m_vArenaLookPoint = targetPoint;
        camera->SetZoomOffset(m_vArenaLookPoint - targetPoint);
    }
    // Mended: the look at the placing held its distance, with the other team's back row under the top row.
    camera->KeepThePartyInTheLook();
    camera->freezeAction(true);
}

void ArenaScene::ClearArena()
{
    ActorManager::Clear();
    m_formationData = nullptr;
    m_curMapBase = nullptr;
    m_curMapArena = nullptr;
    m_ctrlLastEnemy = nullptr;
}

// ---- Settings ----

bool ArenaScene::LoadAutoPlaySetting()
{
    return EncryptPrefs::GetBool(PREFS_KEY_AUTO_PLAY, true);
}

void ArenaScene::SaveAutoPlaySetting()
{
    EncryptPrefs::SetBool(PREFS_KEY_AUTO_PLAY, IsAutoPlay());
    EncryptPrefs::Save();
    if (s_ePlayStatus == PLAY_STATUS::FIGHTING)
        ApplyAutoPlay(false);
}

bool ArenaScene::LoadSpeedUpSetting()
{
    return EncryptPrefs::GetBool(PREFS_KEY_SPEED_UP, true);
}

void ArenaScene::SaveSpeedUpSetting()
{
    EncryptPrefs::SetBool(PREFS_KEY_SPEED_UP, IsSpeedUp());
    EncryptPrefs::Save();
    ApplySpeedUp();
}

} // namespace orvex
