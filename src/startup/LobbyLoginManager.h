#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"
#include "startup/LoginScene.h"

namespace orvex {

ENUM(LOBBY_LOGIN_PROGRESS, NONE, INITIALIZE = NONE, WAIT_LOGIN_ID, REQ_PLATFORM_LOGIN, RPY_PLATFORM_LOGIN,
     REQ_SERVER_LIST, RPY_SERVER_LIST, WAIT_SERVER_SELECT, SERVER_ERROR, PLATFORM_ERROR, SERVER_INSPECTION_ERROR,
     FINISHED);

/// The choice of a starting series, on a server where the player is new.
ENUM(KESTREL_SELECT_PROGRESS, NONE, WAIT_KESTREL_SELECT, FINISHED);

/// Logs in from inside the lobby: after the first tutorial battle, after a server change, and on a server where the
/// player has no character yet. The lobby starts it while the state is `NONE`, and starts over on `FINISHED`.
class LobbyLoginManager final : public SingletonComponent<LobbyLoginManager> {
public:
    using LOBBY_LOGIN_PROGRESS = orvex::LOBBY_LOGIN_PROGRESS;
    using KESTREL_SELECT_PROGRESS = orvex::KESTREL_SELECT_PROGRESS;
    using EventLoginProgress = Event<LOBBY_LOGIN_PROGRESS>;

    static constexpr auto TEST_LOGIN = "TEST_LOGIN";

    /// Raised when the state changes.
    static inline EventLoginProgress onLoginProgress;
    /// The series screen sets `FINISHED`.
    static inline KESTREL_SELECT_PROGRESS selectProgress = KESTREL_SELECT_PROGRESS::NONE;
    /// The platform has answered a login since the launch.
    static inline bool isAlreadyPlatformLogin = false;

    static void Describe(Type<LobbyLoginManager>& type);

    static LOBBY_LOGIN_PROGRESS loginProgress() { return m_loginProgress; }
    static void SetLoginProgress(LOBBY_LOGIN_PROGRESS progress);

    void InitLobbyLogin();
    void OnPlatformLogin(int64_t lGUID);
    /// The login popup stays open, so the player can try again.
    void OnPlatformLoginError() {}

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnLogout();

    Routine CoLobbyLogin();
    static Routine CoPlatformLogin();
    static Routine CoServerList();
    Routine CoSelectKestrelEvent(int selectServer);

    void OnServerList(bool bSuccess);
    void OnSelectServer(int iServerId);
    void OnServerSelectedError();
    void OnLoginProgress(LOBBY_LOGIN_PROGRESS eProgress);
    void OnGameLoginProgress(LOGIN_PROGRESS eProgress);
    void OnLoginComplete();

    static inline LOBBY_LOGIN_PROGRESS m_loginProgress = LOBBY_LOGIN_PROGRESS::NONE;
};

} // namespace orvex
