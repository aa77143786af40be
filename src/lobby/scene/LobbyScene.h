#pragma once

#include "features/developer/SceneTools.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "startup/SceneObject.h"

namespace orvex {

class ActorObject;
class Camera;
class Character;
class Collider;
class LobbyCamera;
class MapBase;
struct FormationData;

/// The scene object of the lobby, through which every mode comes back. It loads the 3D lobby map, and while the player
/// visits someone fills it with that player's heroes and robot; in the player's own lobby it hides the 3D lobby unless
/// the player chose it. The hub window (`UILobbyScene`) switches the views through it.
///
///     EnterLobby -> loading -> LobbyScene made -> "LobbyScene" loaded -> LoadMap -> "LobbyMap" loaded -> OnSceneLoaded
///     any other scene loaded -> destroyed
class LobbyScene final : public SceneObject {
public:
    static constexpr auto MapThemeName = "LobbyMap";
    static constexpr auto FSM_NAME_LOBBY = "lobby_char";
    // The named formations of the map's formation object.
    static constexpr auto FormationKestrel = "kestrel";
    static constexpr auto FormationSpawnDone = "spawndone";
    static constexpr auto FormationTitanframe = "titanframe";
    static constexpr auto FormationLookAt = "lookat";

    static void Describe(Type<LobbyScene>& type);

    /// The way back to the lobby from every mode: speeds back to 1, then the lobby scene loads.
    static void EnterLobby();
    /// The current scene object is a lobby.
    static bool isInLobbyNow();
    /// The lobby, while it lives.
    static Handle<LobbyScene> current();

    Handle<orvex::LobbyCamera> LobbyCamera() const { return m_compLobbyCam; }
    Handle<Camera> MainCameraUI() const { return m_mainCameraUI; }

    /// Hides (true) or shows (false) every object of the 3D lobby, and the pooled lobby actors.
    void HideLobbySceneObject(bool isHide);
    // Focus hooks of the hub: the models and the camera's input follow them during a visit.
    void OnFocused(bool bRestoreLobbyPanel);
    void OnUnfocused(bool bVisibleLobbyPanel);
    /// Receiver of `LobbyCamera::s_onCameraTransform`: only the focused hero stays shown.
    void OnChangedCameraTransform(Vector3& posCamera, Vector3& dirCamera, float cameraPlaneD, Vector3& groundUp,
                                  Handle<ActorController> focused, const List<Handle<Collider>>& hits);
    void OnActorFsmExistStartState(Handle<ActorController> actor);

    /// The visited lobby has been populated.
    bool isSceneLoaded() const { return m_bSceneLoaded; }
    int spawnedKestrelCount() const { return m_dicSpawnKestrel.Count(); }
    bool isSpawningKestrels() const { return m_spawnKestrelsRoutine.has_value(); }
    Handle<ActorObject> titanframeModel() const { return m_actorTitanframe; }

    LobbyScene() { isManualDestroy = true; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void OnLobbyLoaded(const std::string& sceneName);
    void LoadMap();
    void OnSceneLoaded(Handle<MapBase> mapBase);
    void addFormationTransformsToList(const std::optional<FormationData>& formation, List<Handle<Node>>& list);
    Handle<Node> getFormationTransform(const std::optional<FormationData>& formation, bool bAdjPos);
    Handle<Node> adjustTransformPosition(Handle<Node> tr);
    void InitTitanframeModel();
    void InitKestrelModels();
    Routine CoInitCharacterModels();
    void OnSpawnKestrel(Handle<ActorController> actor);
    Handle<Node> getRandomTransform(const List<Handle<Node>>& list);
    void SetActiveTitanframeModel(bool bActive);
    void SetActiveKestrelModels(bool bActive);
    void ClearCharacterModels();
    void ClearTitanframeDataAndModel();

    Handle<orvex::LobbyCamera> m_compLobbyCam;
    Handle<Camera> m_mainCameraUI;
    std::string m_szMapThemeName = MapThemeName;
    int m_kestrelSpawnMaxCount = 10;
    float m_kestrelSpwanCooltime = 1.0f;
    float m_kestrelSpeedApplyRatio = 0.5f;
    List<Handle<Node>> m_lstKestrelSpawnTR;
    List<Handle<Node>> m_lstKestrelSpawnDoneTR;
    Dictionary<int64_t, Handle<ActorController>> m_dicSpawnKestrel;
    std::optional<RoutineHandle> m_spawnKestrelsRoutine;
    bool m_bKestrelFocusedCameraMode = false;
    Handle<Node> m_trTitanframe;
    Ref<Character> m_charTitanframe;
    Handle<ActorObject> m_actorTitanframe;
    bool m_isAppQuiting = false;
    bool m_bSceneLoaded = false;
    std::optional<List<Handle<LobbySceneEnabler>>> lobbySceneEnabler;
};

} // namespace orvex
