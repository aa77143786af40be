/*
 * Loads the lobby map and, during a visit, fills it with the other player's robot and heroes.
 * OnSceneLoaded places the formations first, because the robot's parent node and the heroes' spawn
 * points come from them. Heroes then arrive one by one through a routine, whose stored handle
 * tells whether spawning is under way. The hub's focus calls stop and resume that routine, and the
 * camera's notification holds it back while a hero is focused. In the player's own lobby nothing
 * is spawned.
 */
#include "lobby/scene/LobbyScene.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/stage/cameras/LobbyCamera.h"
#include "battle/stage/maps/MapManager.h"
#include "battle/stage/maps/PartyFormation.h"
#include "foundation/GameConstants.h"
#include "lobby/scene/LobbyObjBase.h"
#include "lobby/scene/UILobbyContent3D.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

REFLECT(LobbyScene, SceneObject)
{
    FIELDS(m_compLobbyCam, m_mainCameraUI, m_szMapThemeName, m_kestrelSpawnMaxCount, m_kestrelSpwanCooltime,
           m_kestrelSpeedApplyRatio);
}

namespace {

/// The first radius at which a formation point looks for the navigation mesh, and how often it widens tenfold.
constexpr float FirstSnapRadius = 1;
constexpr int SnapTries = 10;

} // namespace

// ---- Entering ----

void LobbyScene::EnterLobby()
{
    EngineManager::baseTimeScale.Value(1);
    EngineManager::SetGameSpeed(1);
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_LOBBY);
}

bool LobbyScene::isInLobbyNow()
{
    return static_cast<bool>(current());
}

Handle<LobbyScene> LobbyScene::current()
{
    return Cast<LobbyScene>(SceneObject::currentScene());
}

void LobbyScene::OnCreate()
{
    SceneObject::OnCreate();
    // With no load in progress there is no coming event to wait for, so the map is requested at
    // once.
    if (EngineManager::isSceneLoading())
        EngineManager::onSceneLoaded.Add(this, &LobbyScene::OnLobbyLoaded);
    else
        LoadMap();
}

void LobbyScene::OnLobbyLoaded(const std::string& sceneName)
{
    if (sceneName == GameConstants::SCENE_NAME_LOBBY)
        LoadMap();
    else if (sceneName != m_szMapThemeName)
        SceneObject::DestroyScene();
}

void LobbyScene::LoadMap()
{
    MapManager::Instance()->LoadScene(m_szMapThemeName, false, {this, &LobbyScene::OnSceneLoaded});
}

void LobbyScene::OnSceneLoaded(Handle<MapBase> mapBase)
{
    if (!mapBase)
        return;
    // The camera stands in the map, which the scene's own template cannot name.
    if (!m_compLobbyCam)
        m_compLobbyCam = SceneManager::FindComponent<orvex::LobbyCamera>();
    if (!UserManager::IsVisitOtherUser()) {
        // Only a visit aims the camera, which left the own lobby's orbit with a distance of 0 about the origin: the
        // wheel and a turn then put the camera on the ground. It orbits its rig from where the map puts it.
        if (m_compLobbyCam)
            m_compLobbyCam->InitLookAt(nullptr);
        if (!Vorn5DataManager::IsEnter3DLobby())
            HideLobbySceneObject(true);
        // m_bSceneLoaded stays false on this path, which makes OnFocused return at once in the
        // player's own lobby.
        return;
    }

    const auto& spawns = mapBase->listSpawnPositions();
    const Handle<Node> anchor = spawns.IsEmpty() ? nullptr : spawns[0].pointTransform();
    // The first spawn position anchors all the formations. Without it the point lists stay empty
    // and m_trTitanframe stays null, so no robot is made, while heroes are still created.
    if (anchor) {
        if (const auto formation = PartyFormation::LoadFormation(mapBase)) {
            addFormationTransformsToList(formation->InitFormation(FormationKestrel, anchor), m_lstKestrelSpawnTR);
            addFormationTransformsToList(formation->InitFormation(FormationSpawnDone, anchor), m_lstKestrelSpawnDoneTR);
            m_trTitanframe = getFormationTransform(formation->InitFormation(FormationTitanframe, anchor), false);
            const auto lookAtFormation = formation->InitFormation(FormationLookAt, anchor);
            // A map without a look-at formation has the camera look at the anchor instead.
            const Handle<Node> lookAt = lookAtFormation ? getFormationTransform(lookAtFormation, false) : anchor;
            if (m_compLobbyCam) {
                orvex::LobbyCamera::s_onCameraTransform.Add(this, &LobbyScene::OnChangedCameraTransform);
                m_compLobbyCam->InitLookAt(lookAt);
            }
        }
    }

    // The actor manager is emptied and set up again before InitKestrelModels creates heroes
    // through it.
    ActorManager::Clear();
    ActorManager::Instance()->InitActorManager(false, false);
    ActorController::SetMoveSpeed(m_kestrelSpeedApplyRatio);
    InitTitanframeModel();
    InitKestrelModels();
    m_bSceneLoaded = true;

    // A visited lobby is only looked at: nothing in it can be picked.
    for (const auto& content : SceneManager::FindComponents<UILobbyContent3D>(true)) {
        content->enabled(false);
        if (const auto collider = content->GetComponent<Collider>())
            collider->enabled(false);
    }
    for (const auto& obstacle : SceneManager::FindComponents<LobbyObstacleBase>(true)) {
        obstacle->enabled(false);
        if (const auto collider = obstacle->GetComponent<Collider>())
            collider->enabled(false);
    }
}

// ---- Formations ----

void LobbyScene::addFormationTransformsToList(const std::optional<FormationData>& formation, List<Handle<Node>>& list)
{
    if (!formation)
        return;
    // Points that find no navigation mesh come back null and are left out, so the list can end up
    // shorter than the formation.
    for (int i = 0; i < formation->Length(); ++i)
        if (const auto tr = adjustTransformPosition(formation->GetTransform(i)))
            list.Add(tr);
}

Handle<Node> LobbyScene::getFormationTransform(const std::optional<FormationData>& formation, bool bAdjPos)
{
    if (!formation)
        return nullptr;
    const Handle<Node> tr = formation->GetTransform(0);
    return bAdjPos ? adjustTransformPosition(tr) : tr;
}

// Moves the given node itself onto the navigation mesh and returns it, or returns null when no try
// finds the mesh.
Handle<Node> LobbyScene::adjustTransformPosition(Handle<Node> tr)
{
    if (!tr)
        return nullptr;
    float radius = FirstSnapRadius;
    // The radius goes 1, 10, 100 and so on, ending at 1,000,000,000 on the tenth try. Starting
    // small keeps a point near the mesh close to where the map put it.
    for (int i = 0; i < SnapTries; ++i, radius *= 10) {
        if (const auto hit = NavMesh::SamplePosition(tr->position(), radius)) {
            tr->position(*hit);
            return tr;
        }
    }
    return nullptr;
}

Handle<Node> LobbyScene::getRandomTransform(const List<Handle<Node>>& list)
{
    if (list.IsEmpty())
        return nullptr;
    if (list.Count() == 1)
        return list[0];
    return list[Random::Range(0, list.Count())];
}

// ---- The robot ----

void LobbyScene::InitTitanframeModel()
{
    if (!m_trTitanframe)
        return;
    const Ref<Character> robot = UserManager::InitTitanframe();
    // The same robot keeps its model, so OnFocused can call this on each return without rebuilding
    // it.
    if (!robot || robot == m_charTitanframe)
        return;
    ClearTitanframeDataAndModel();
    // Stored before the record and model are looked up, so a robot that lacks either is not tried
    // again until the stored character changes.
    m_charTitanframe = robot;

    const auto record = Cast<const TitanframeData>(robot->characterData());
    if (!record)
        return;
    m_actorTitanframe = Cast<ActorObject>(ObjectPoolManager::PopInstance(record->m_szModelPath));
    if (!m_actorTitanframe)
        return;
    const Handle<Node> model = m_actorTitanframe->node();
    model->SetParent(m_trTitanframe, false);
    // A pooled instance may carry a transform from earlier use, so position, rotation and scale
    // are all set anew. A model scale of 1.5 gives 1.5 on each axis.
    model->localPosition(Vector3::zero);
    model->localRotation(Quaternion::identity);
    model->localScale(Vector3::one * record->m_fModelScale);
    model->SetActive(true);
    m_actorTitanframe->RestoreColor();
    m_actorTitanframe->PlayAction(ActorObject::ACTION::WAIT);
}

void LobbyScene::SetActiveTitanframeModel(bool bActive)
{
    if (m_actorTitanframe)
        m_actorTitanframe->SetActive(bActive);
}

void LobbyScene::ClearTitanframeDataAndModel()
{
    m_charTitanframe = nullptr;
    if (!m_actorTitanframe)
        return;
    // The actor is cleared while still held here, before the pool gets it back for reuse.
    m_actorTitanframe->ClearActor();
    ObjectPoolManager::PushInstance(m_actorTitanframe);
    m_actorTitanframe = nullptr;
}

// ---- The heroes ----

void LobbyScene::InitKestrelModels()
{
    // A held handle means spawning is in progress. Starting a second routine beside it could pick
    // the same heroes again.
    if (!m_spawnKestrelsRoutine)
        m_spawnKestrelsRoutine = StartRoutine(CoInitCharacterModels());
}

Routine LobbyScene::CoInitCharacterModels()
{
    if (m_dicSpawnKestrel.Count() >= m_kestrelSpawnMaxCount) {
        m_spawnKestrelsRoutine.reset();
        co_return;
    }
    // The heroes are chosen before the first wait, so the spawning loop runs over its own list
    // while frames pass.
    List<Ref<Character>> heroes;
    // Counting starts from the heroes already present: with a maximum of 10 and 4 spawned, at most
    // 6 more are chosen.
    int count = m_dicSpawnKestrel.Count();
    for (const auto& hero : UserManager::lstSortedUserKestrels()) {
        if (count >= m_kestrelSpawnMaxCount)
            break;
        // Skipping known UIDs lets a restarted routine carry on with the heroes still to come.
        if (!hero || m_dicSpawnKestrel.ContainsKey(hero->UID()))
            continue;
        heroes.Add(hero);
        ++count;
    }
    co_await NextFrame();

    for (const auto& hero : heroes) {
        // A focused hero is meant to be the only one shown, so no newcomer is created until the
        // focus ends.
        while (m_bKestrelFocusedCameraMode)
            co_await NextFrame();
        const auto actor = ActorManager::CreateActorAsync(hero, BORN_TYPE::NONE, FSM_NAME_LOBBY,
                                                          {this, &LobbyScene::OnSpawnKestrel}, false);
        if (!actor)
            continue;
        // Registered before its model has loaded, so hiding, showing and clearing reach this actor
        // even if the routine is stopped during the waits below.
        m_dicSpawnKestrel.Set(hero->UID(), actor);
        co_await Seconds(m_kestrelSpwanCooltime);
        // The next hero waits for both the pause and this model, so models load one after another.
        // With the default pause of 1 second, 10 heroes take at least 10 seconds. The wait also
        // ends if the actor goes away.
        while (actor && !actor->isModelLoaded())
            co_await NextFrame();
    }
    m_spawnKestrelsRoutine.reset();
}

void LobbyScene::OnSpawnKestrel(Handle<ActorController> actor)
{
    if (!actor)
        return;
    actor->SetEnableNavi(false);
    // Navigation was switched off for the placement; with no spawn point to use, it is switched
    // back on here.
    if (const auto spawn = getRandomTransform(m_lstKestrelSpawnTR))
        actor->SetSpawnLocation(spawn->position());
    else
        actor->SetEnableNavi(true);
    if (const auto done = getRandomTransform(m_lstKestrelSpawnDoneTR))
        actor->ChangeSpawnLocation(done->position());
    if (actor->isPausedFSM() || actor->isPaused())
        actor->PauseFSM(0, true);
    actor->StartFSM();
}

void LobbyScene::SetActiveKestrelModels(bool bActive)
{
    for (const auto& [uid, actor] : m_dicSpawnKestrel)
        if (actor)
            actor->SetActive(bActive);
}

void LobbyScene::ClearCharacterModels()
{
    // Stopped before the dictionary is emptied, or the routine could add another actor afterwards.
    if (m_spawnKestrelsRoutine)
        m_spawnKestrelsRoutine->Stop();
    for (const auto& [uid, actor] : m_dicSpawnKestrel)
        if (actor)
            ActorManager::DestroyActor(actor);
    m_dicSpawnKestrel.Clear();
}

void LobbyScene::OnActorFsmExistStartState(Handle<ActorController> actor)
{
    // The place the hero stands at now becomes its spawn location.
    if (actor)
        actor->SetSpawnLocation(actor->node()->position());
}

// ---- Views and focus ----

void LobbyScene::HideLobbySceneObject(bool isHide)
{
    // The search runs on the first call only, and later calls reuse the list. Markers may be gone
    // by then, hence the check in the loop.
    if (!lobbySceneEnabler)
        lobbySceneEnabler = SceneManager::FindComponents<LobbySceneEnabler>(true);
    for (const auto& marker : *lobbySceneEnabler)
        if (marker)
            marker->SetActive(!isHide);
    ObjectPoolManager::EnabledLobbySceneObject(!isHide);
}

void LobbyScene::OnFocused(bool bRestoreLobbyPanel)
{
    if (!m_bSceneLoaded || m_isAppQuiting)
        return;
    if (bRestoreLobbyPanel) {
        // Existing models are shown first, then the Init calls add what is missing, such as a
        // changed robot or the heroes left over when OnUnfocused stopped the routine.
        SetActiveTitanframeModel(true);
        SetActiveKestrelModels(true);
        InitTitanframeModel();
        InitKestrelModels();
    }
    if (m_compLobbyCam)
        m_compLobbyCam->OnFocused();
}

void LobbyScene::OnUnfocused(bool bVisibleLobbyPanel)
{
    if (!bVisibleLobbyPanel) {
        if (m_spawnKestrelsRoutine) {
            m_spawnKestrelsRoutine->Stop();
            // Without the reset, InitKestrelModels would take the stopped routine for a running
            // one and never resume spawning.
            m_spawnKestrelsRoutine.reset();
        }
        SetActiveTitanframeModel(false);
        SetActiveKestrelModels(false);
    }
    if (m_compLobbyCam)
        m_compLobbyCam->OnUnfocused();
}

void LobbyScene::OnChangedCameraTransform(Vector3&, Vector3&, float, Vector3&, Handle<ActorController> focused,
                                          const List<Handle<Collider>>&)
{
    // CoInitCharacterModels polls this flag before it creates each hero.
    m_bKestrelFocusedCameraMode = static_cast<bool>(focused);
    for (const auto& [uid, actor] : m_dicSpawnKestrel)
        if (actor)
            actor->SetActive(!focused || actor == focused);
}

void LobbyScene::OnApplicationPause(bool isPaused)
{
    if (!isPaused)
        EngineManager::ResumeGame();
}

void LobbyScene::OnApplicationQuit()
{
    // From here on OnFocused does nothing, so no models are created while the application shuts
    // down.
    m_isAppQuiting = true;
}

// ---- Leaving ----

void LobbyScene::OnDestroy()
{
    SceneObject::OnDestroy();
    EngineManager::onSceneLoaded.Remove(this, &LobbyScene::OnLobbyLoaded);
    if (m_compLobbyCam)
        orvex::LobbyCamera::s_onCameraTransform.Remove(this, &LobbyScene::OnChangedCameraTransform);
    m_lstKestrelSpawnTR.Clear();
    m_lstKestrelSpawnDoneTR.Clear();
    // Needs the routine's handle to stop it, so the handle is reset only afterwards.
    ClearCharacterModels();
    m_spawnKestrelsRoutine.reset();
    m_trTitanframe = nullptr;
    ClearTitanframeDataAndModel();
}

} // namespace orvex
