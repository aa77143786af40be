#pragma once

#include "platform/runtime/Enum.h"
#include "startup/SceneObject.h"

namespace orvex {

ENUM(GAME_INIT_PROGRESS, NETWORK_ERROR = -1, NONE, TUTORIAL, REQ_PLATFORM_LOGIN, RPY_PLATFORM_LOGIN, WAIT_LOGIN_ID,
     PLATFORM_ERROR, SERVER_INSPECTION_ERROR, UPDATE_BUNDLE, CHECK_AVAILABLE_SPACE, ASK_DOWNLOAD, CHECK_BUILD_ERROR,
     UPDATE_BUNDLE_ERROR, ASSET_INFO_ERROR, LOAD_TABLE, LOAD_TABLE_ERROR, FINISHED, START_LOGIN_PROGRESS, WAIT_TERMS,
     TERMS_OF_USE, TERMS_OF_USE_NO, WAIT_PLINTH, PLINTH_INITIALZED, PLINTH_INITIALZED_ERROR);

ENUM(LOGIN_PROGRESS, NONE, REQ_SERVER_LIST, RPY_SERVER_LIST, WAIT_SERVER_SELECT, WAIT_NICKNAME, REQ_LOGIN, RPY_LOGIN,
     RPY_KESTREL, RPY_DECK, RPY_GUILD_DECK, RPY_ITEM, RPY_STAGE, RPY_SPECIAL_SHOP, RPY_ITEM_SHOP, RPY_QUEST,
     RPY_CAMPWAR, RPY_EVENT, RPY_TRAINING, RPY_TOWER_INFO, RPY_EVENT_PACKAGE_PIECE_SHOP_INFO,
     RPY_EVENT_PACKAGE_EVENT_QUEST_LIST, FINISHED, ERROR);

/// The first scene, to which every log-out returns. It runs the start-up, whose steps publish their progress for the
/// login screen to show, and any of which may end it in an error state:
///
///     network > configuration > version > bundles > tables > platform SDK > terms
///         > first play:     the tutorial battle      (the lobby logs in afterwards)
///         > server change:  the lobby                (which logs in)
///         > otherwise:      platform login > server list > game login > the lobby
///
/// The two states are static, since the lobby's login and the reply handlers use them when this scene is gone.
class LoginScene final : public SceneObject {
public:
    using GAME_INIT_PROGRESS = orvex::GAME_INIT_PROGRESS;
    using LOGIN_PROGRESS = orvex::LOGIN_PROGRESS;
    using EventInitProgress = Event<GAME_INIT_PROGRESS>;
    using EventLoginProgress = Event<LOGIN_PROGRESS>;
    using EventTermsProgress = Event<>;

    // Raised when the state changes.
    static inline EventInitProgress onInitProgress;
    static inline EventLoginProgress onLoginProgress;
    /// The terms must be shown.
    static inline EventTermsProgress onTermsProgress;

    /// From the request for a new account until the login succeeds.
    static inline bool s_isRequestMakeNickname = false;

    static void Describe(Type<LoginScene>& type);

    // The start-up

    static GAME_INIT_PROGRESS initProgress() { return m_initProgress; }
    static void SetInitProgress(GAME_INIT_PROGRESS progress);
    /// The player's answer to the terms.
    static void SetInitTerms(GAME_INIT_PROGRESS progress) { SetInitProgress(progress); }
    /// The player's consent to the download.
    static void StartPredownload();
    /// Starts over.
    void StartInitialize();
    void StartLoginProgress() { SetInitProgress(GAME_INIT_PROGRESS::START_LOGIN_PROGRESS); }

    // The login

    static LOGIN_PROGRESS loginProgress() { return m_loginProgress; }
    static void SetLoginProgress(LOGIN_PROGRESS progress);
    /// Sets both states to `NONE`.
    static void ResetProgress();

    // Both are ignored in the lobby.
    static void OnPlatformLogin(int64_t lGUID);
    static void OnPlatformLoginError();

    static void OnSelectServerWithError(int iServerId, Callback<> onServerSelectedError);
    static void OnSelectServer(int iServerId);
    static void RequestNewLogin(const std::string& szNickName);
    /// Goes to the lobby without a login, for the lobby to do it.
    static void ChangeLobbySceneByKestrelSelectEvent();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine CoGameInitialize();
    static Routine CoRunStep(Routine step, GAME_INIT_PROGRESS failure);
    static Routine CoCheckNetwork();
    static Routine CoDownloadConfig();
    static Routine CoCheckBuildUpdate();
    static Routine CoUpdateBundle();
    static Routine CoAskForDownload();
    static Routine CoLoadTable();
    static Routine CoCheckPlinthInitialzed();
    static Routine CoTermsCheck();
    static Routine CoTutorialCheck();
    static Routine CoPlatformLogin();
    static Routine CoServerList();
    static Routine ChangeLobbyScene();

    void OnErrorBundleDownload();
    void OnServerList(bool bSuccess);
    void OnLoginComplete();

    static inline GAME_INIT_PROGRESS m_initProgress = GAME_INIT_PROGRESS::NONE;
    static inline LOGIN_PROGRESS m_loginProgress = LOGIN_PROGRESS::NONE;
    static inline Callback<> OnServerSelectedError;
};

} // namespace orvex
