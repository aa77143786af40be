/*
 * Takes the program from launch to the lobby in one coroutine: network, configuration, bundles,
 * tables, platform, terms, tutorial and login, in that order. Steps report through a static
 * start-up state instead of return values, and the coroutine reads it after them to go on or stop.
 * Many waits end when a callback or the interface moves that state on, so a state is set before
 * the request whose answer will replace it. The server login has a second state of its own, which
 * goes on after the start-up counts as finished.
 */
#include "startup/LoginScene.h"

#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "assets/ClientConfig.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "features/developer/EditorConfig.h"
#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "lobby/scene/LobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/device/Device.h"
#include "platform/io/Preferences.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/PlatformSdk.h"
#include "startup/EngineManager.h"
#include "startup/LoadingScene.h"
#include "startup/LobbyLoginManager.h"
#include "startup/LoginSteps.h"
#include "startup/PlinthManager.h"
#include "startup/UILoginScene.h"
#include "startup/popups/UIPopupTerms.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/EventSystemManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(LoginScene, SceneObject) {}

namespace {

using Init = GAME_INIT_PROGRESS;
using Login = LOGIN_PROGRESS;

constexpr auto TopLayerPath = "010_Bundles/UI/GlobalTopUI.prefab";

const FrameStep forgetProgress(Phase::Shutdown, "start-up state", [] {
    LoginScene::ResetProgress();
    LoginScene::s_isRequestMakeNickname = false;
});

bool IsAt(std::same_as<Init> auto... states)
{
    return ((LoginScene::initProgress() == states) || ...);
}

// While the lobby is live a platform answer belongs to `LobbyLoginManager`, so the platform
// handlers below leave it alone.
bool IsInLobby()
{
    return HubServices::IsLive();
}

} // namespace

void LoginScene::SetInitProgress(GAME_INIT_PROGRESS progress)
{
    // An unchanged state raises nothing. A retry that fails in the same way is still announced,
    // because `ResetProgress` puts `NONE` between the two errors.
    if (std::exchange(m_initProgress, progress) != progress)
        onInitProgress.Raise(progress);
}

void LoginScene::SetLoginProgress(LOGIN_PROGRESS progress)
{
    if (std::exchange(m_loginProgress, progress) != progress)
        onLoginProgress.Raise(progress);
}

void LoginScene::ResetProgress()
{
    SetInitProgress(Init::NONE);
    SetLoginProgress(Login::NONE);
}

// ---- The scene ----

void LoginScene::OnCreate()
{
    SceneObject::OnCreate();
    EngineManager::LoadGraphicQuality();
    EngineManager::LoadFrameRate();
    EngineManager::LoadScreenResolution();
    EditorConfig::Instance()->ApplyNonEditorSetting();
    EventSystemManager::Instance()->ActivateModule();
}

void LoginScene::OnEnable()
{
    BundleManager::onErrorBundleDownload.Add(this, &LoginScene::OnErrorBundleDownload);
}

void LoginScene::OnDisable()
{
    BundleManager::onErrorBundleDownload.RemoveAll(this);
}

void LoginScene::OnStart()
{
    UIFocusWindow::ClearFocusedUI();
    // User, bundles and assets are cleared before `StartInitialize`, whose steps set both managers
    // up again.
    UserManager::Instance()->LogOut();
    BundleManager::ClearManager();
    AssetManager::ClearManager();
    LoginSteps::Listen({this, &LoginScene::OnServerList}, {this, &LoginScene::OnLoginComplete});
    SceneObject::OnStart();
    StartInitialize();
}

void LoginScene::OnDestroy()
{
    SceneObject::OnDestroy();
    // Ends what `OnStart` handed to `LoginSteps::Listen`, so that no answer reaches a destroyed
    // scene.
    OrvexRPGNetwork::onGatewayLoginAck.RemoveAll(this);
    OrvexRPGNetwork::onLoginComplete.RemoveAll(this);
}

/// Shown, but not stored: a background download does not stop the start-up.
void LoginScene::OnErrorBundleDownload()
{
    // Raised directly, it skips the comparison in `SetInitProgress`, so a second failure in a row
    // is announced too, and `initProgress()` keeps its value for the waits.
    onInitProgress.Raise(Init::UPDATE_BUNDLE_ERROR);
}

// ---- The start-up ----

void LoginScene::StartInitialize()
{
    // A retry enters here as well; without this the earlier run could go on beside the new one and
    // both would change the same state.
    StopAllRoutines();
    StartRoutine(CoGameInitialize());
}

Routine LoginScene::CoGameInitialize()
{
    // An old error has to go first. `CoCheckNetwork` sets nothing when the network is there, so a
    // `NETWORK_ERROR` from the last attempt would end this one after its first step.
    ResetProgress();
    // A failed configuration is none: its defaults stay (the start-up goes on without it).
    for (const auto& [step, failure] :
         {std::pair(&CoCheckNetwork, Init::NETWORK_ERROR), std::pair(&CoDownloadConfig, Init::NONE),
          std::pair(&CoCheckBuildUpdate, Init::UPDATE_BUNDLE_ERROR),
          std::pair(&CoUpdateBundle, Init::UPDATE_BUNDLE_ERROR), std::pair(&CoLoadTable, Init::LOAD_TABLE_ERROR)}) {
        // The table holds functions, so a step is created when its turn comes. Its paired state is
        // used if it throws; errors such as `CHECK_BUILD_ERROR` or `ASSET_INFO_ERROR` are set by
        // the steps themselves, hence the check for all of them below.
        co_await CoRunStep(step(), failure);
        if (IsAt(Init::NETWORK_ERROR, Init::CHECK_BUILD_ERROR, Init::UPDATE_BUNDLE_ERROR, Init::ASSET_INFO_ERROR,
                 Init::LOAD_TABLE_ERROR))
            co_return;
    }
    co_await Until([] { return UILoginScene::s_bIsFinishLogo; });

    co_await CoCheckPlinthInitialzed();
    if (IsAt(Init::PLINTH_INITIALZED_ERROR))
        co_return;
    co_await CoTermsCheck();
    if (IsAt(Init::TERMS_OF_USE_NO))
        co_return LoginSteps::GiveUp("STRING_CODE_TERMS_RESTART");

    co_await CoTutorialCheck();
    // The first battle is played without a login, so the start-up ends here and the lobby logs in
    // later.
    if (IsAt(Init::TUTORIAL))
        co_return SetInitProgress(Init::FINISHED);
    if (LoginSteps::IsServerChangeReserved()) {
        // The platform login is skipped, since `LobbyLoginManager` takes the user number from the
        // reservation.
        SetInitProgress(Init::FINISHED);
        co_return ChangeLobbySceneByKestrelSelectEvent();
    }

    co_await CoPlatformLogin();
    if (IsAt(Init::PLATFORM_ERROR, Init::SERVER_INSPECTION_ERROR))
        co_return;
    SetInitProgress(Init::FINISHED);
    co_await CoServerList();
}

/// Any failure of a step, even of memory, ends in its error state, whose popup offers a retry, rather than leave the
/// start-up waiting without a word.
Routine LoginScene::CoRunStep(Routine step, GAME_INIT_PROGRESS failure)
{
    try {
        co_await step;
    } catch (const std::exception& error) {
        Debug::LogException(error);
        if (failure != Init::NONE)
            SetInitProgress(failure);
    }
}

Routine LoginScene::CoCheckNetwork()
{
    if (Device::info().reachability == Reachability::None)
        SetInitProgress(Init::NETWORK_ERROR);
    co_await NextFrame();
}

Routine LoginScene::CoDownloadConfig()
{
    const auto config = Node::Create("ClientConfig")->AddComponent<ClientConfig>();
    co_await config->BeginDownloadConfig({UILoginScene::s_loginSceneUI, &UILoginScene::RefreshBuildVersionText});
}

Routine LoginScene::CoCheckBuildUpdate()
{
    // An equal or newer build passes. The limit comes from the configuration, so
    // `CoDownloadConfig` has to run before this step.
    if (Vorn5DataManager::BundleVersion() < Version(ClientConfig::LatestVersion))
        SetInitProgress(Init::CHECK_BUILD_ERROR);
    co_await NextFrame();
}

Routine LoginScene::CoUpdateBundle()
{
    const auto hasEnded = [] { return BundleManager::isInitialized() || BundleManager::isError(); };

    SetInitProgress(Init::UPDATE_BUNDLE);
    BundleManager::InitManager(false);
    // The manager may stop halfway to have a download approved, so being ready for the predownload
    // ends this wait as well as success or failure.
    co_await Until([&] { return hasEnded() || BundleManager::isReadyPredownload(); });

    bool bAskDownloaded = false;
    if (BundleManager::isReadyPredownload()) {
        co_await CoAskForDownload();
        // `ASK_DOWNLOAD` here means that the player got the question. On a local network the
        // download has started by itself and the state is `UPDATE_BUNDLE`, which gives false.
        bAskDownloaded = IsAt(Init::ASK_DOWNLOAD);
        co_await Until(hasEnded);
    }
    if (BundleManager::isError())
        co_return SetInitProgress(Init::UPDATE_BUNDLE_ERROR);

    AssetManager::InitManager();
    co_await Until([] { return AssetManager::isInitialized() || AssetManager::isError(); });
    if (AssetManager::isError())
        co_return SetInitProgress(Init::ASSET_INFO_ERROR);

    // The size is looked at once the assets are set up. A player who was asked above is not asked
    // again, and a size of 0 needs no question.
    if (!bAskDownloaded && BundleManager::Instance()->totalDownloadSize() > 0) {
        co_await CoAskForDownload();
        // The bundle manager has already finished its set-up, so here the answer is awaited
        // through the state instead of `hasEnded`.
        co_await Until([] { return !IsAt(Init::ASK_DOWNLOAD); });
    }
    BundleManager::Instance()->DownloadAllBundles();
}

/// Ends with the download started, or in `ASK_DOWNLOAD` with the question on the screen.
Routine LoginScene::CoAskForDownload()
{
    SetInitProgress(Init::CHECK_AVAILABLE_SPACE);
    co_await Until([] { return UILoginScene::s_bCheckAvailableSpace; });
    if (Device::info().reachability == Reachability::Local)
        co_return StartPredownload();
    // The question would otherwise come up while the logo is still playing.
    co_await Until([] { return UILoginScene::s_bIsFinishLogo; });
    SetInitProgress(Init::ASK_DOWNLOAD);
}

void LoginScene::StartPredownload()
{
    // Leaving `ASK_DOWNLOAD` is what releases the wait in `CoUpdateBundle`.
    SetInitProgress(Init::UPDATE_BUNDLE);
    BundleManager::Instance()->StartPredownload();
}

Routine LoginScene::CoLoadTable()
{
    using STATUS = Vorn5DataManager::STATUS;

    // The last login's popups go with their layer.
    if (GlobalTopUI::IsInstantiated())
        DestroyImmediate(GlobalTopUI::Instance()->node());

    SetInitProgress(Init::LOAD_TABLE);
    Vorn5DataManager::Instance()->LoadTables(true);
    co_await Until([] { return Vorn5DataManager::currentStatus() != STATUS::LOADING; });
    if (Vorn5DataManager::currentStatus() == STATUS::ERROR)
        co_return SetInitProgress(Init::LOAD_TABLE_ERROR);

    // Loading this needs the asset manager that `CoUpdateBundle` has set up. The layer must exist
    // before the login steps, whose error popups open on it.
    const auto request = AssetManager::LoadAssetAsync<Template>(TopLayerPath);
    co_await request;
    Instantiate(request->asset());
}

Routine LoginScene::CoCheckPlinthInitialzed()
{
    // Returns without touching the state, so the caller finds no error and goes on.
    if (PlinthManager::Instance()->Initialzed())
        co_return;
    SetInitProgress(Init::WAIT_PLINTH);
    PlinthManager::Instance()->PlinthInitialize();
    co_await Until([] { return !IsAt(Init::WAIT_PLINTH); });
}

Routine LoginScene::CoTermsCheck()
{
    SetInitProgress(Init::WAIT_TERMS);
    // Terms accepted earlier, or a prepared login, count as consent, and the terms are not shown.
    if (Preferences::GetInt(UIPopupTerms::SERVICE_TERMS) != 0 || !Settings::current().preparedLogin.empty())
        co_return SetInitProgress(Init::TERMS_OF_USE);
    onTermsProgress.Raise();
    co_await Until([] { return !IsAt(Init::WAIT_TERMS); });
}

Routine LoginScene::CoTutorialCheck()
{
    // Any one of these skips the tutorial: a saved user, a prepared login, or a first battle
    // already won here. The state stays as it was, and the caller goes on to the login.
    if (!Vorn5DataManager::savedUserID().empty() || !Settings::current().preparedLogin.empty() ||
        TutorialManager::isFirstCombatPassedHere())
        co_return;
    co_await Until([] { return !BundleManager::isError(); });
    TutorialManager::Clear();
    TutorialManager::InitTutorial(TUTORIAL_STEP::FIRST_COMBAT);
    TutorialManager::StartStep();
    // Tells `CoGameInitialize` to stop before the login; the remaining bundles are fetched
    // meanwhile.
    SetInitProgress(Init::TUTORIAL);
    BundleManager::Instance()->DownloadAllBundelsAsyncUI();
    co_await NextFrame();
}

// ---- The login ----

Routine LoginScene::CoPlatformLogin()
{
    SetInitProgress(Init::REQ_PLATFORM_LOGIN);
    const std::string& prepared = Settings::current().preparedLogin;
    // A debug login waits for the player to enter an account. A prepared one is used if the SDK
    // has no user yet; otherwise the previous login is resumed.
    if (UILoginScene::isDebugLogin)
        SetInitProgress(Init::WAIT_LOGIN_ID);
    else if (!prepared.empty() && PlatformSdk::userId().empty())
        PlinthManager::Instance()->PlatformLogin(prepared);
    else
        PlinthManager::Instance()->PreviousLogin();
    co_await Until([] { return !IsAt(Init::REQ_PLATFORM_LOGIN, Init::WAIT_LOGIN_ID); });
}

void LoginScene::OnPlatformLogin(int64_t lGUID)
{
    if (IsInLobby())
        return;
    // Stored before the state changes, since that change lets the start-up go on to the server
    // list.
    UserManager::UserNo().Value(lGUID);
    SetInitProgress(Init::RPY_PLATFORM_LOGIN);
    LoginSteps::NotePlatformLogin();
}

void LoginScene::OnPlatformLoginError()
{
    // The state is left alone, so `CoPlatformLogin` keeps waiting behind the popup until its
    // button logs out.
    if (!IsInLobby())
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(StringData::FormatLocalizedString(
                                     "STRING_CODE_ERROR_BRANNIK_PLATFORM_LOGIN_ERROR", "")),
                                 &EngineManager::LogOut);
}

Routine LoginScene::CoServerList()
{
    SetLoginProgress(Login::REQ_SERVER_LIST);
    LoginSteps::RequestServerList();
    co_await Until([] { return loginProgress() != Login::REQ_SERVER_LIST; });
}

void LoginScene::OnServerList(bool bSuccess)
{
    // Either result ends the wait in `CoServerList`. On success the scene then waits for
    // `OnSelectServer`, whereas the lobby login picks a server by itself.
    SetLoginProgress(bSuccess ? Login::WAIT_SERVER_SELECT : Login::ERROR);
}

void LoginScene::OnSelectServerWithError(int iServerId, Callback<> onServerSelectedError)
{
    // Kept in a member, so a later plain `OnSelectServer` passes the same callback to `Connect`.
    OnServerSelectedError = std::move(onServerSelectedError);
    OnSelectServer(iServerId);
}

void LoginScene::OnSelectServer(int iServerId)
{
    // If `Connect` returns false the state does not move, and the choice of server stays open.
    if (LoginSteps::Connect(iServerId, PlinthManager::Instance()->MarketID(), OnServerSelectedError))
        SetLoginProgress(Login::REQ_LOGIN);
}

void LoginScene::RequestNewLogin(const std::string& szNickName)
{
    // Set before the state, so that listeners to `REQ_LOGIN` can already tell a nickname request
    // from a plain login.
    s_isRequestMakeNickname = true;
    SetLoginProgress(Login::REQ_LOGIN);
    OrvexRPGNetwork::Instance()->SEND_P_LOGIN_REQ(UserManager::UserNo(), "", szNickName, "", 0, "", "", "", 0,
                                                  UserManager::UserSeriesNo());
}

void LoginScene::OnLoginComplete()
{
    SetLoginProgress(Login::FINISHED);
    // The lobby starts its own login while this state is `NONE`; `FINISHED` keeps it from logging
    // in a second time.
    LobbyLoginManager::SetLoginProgress(LOBBY_LOGIN_PROGRESS::FINISHED);
    LoginSteps::RefreshAfterLogin();
    BundleManager::Instance()->DownloadAllBundelsAsyncUI();
    StartRoutine(ChangeLobbyScene());
}

Routine LoginScene::ChangeLobbyScene()
{
    // A bundle error holds the change of scene back until it has been cleared.
    co_await Until([] { return !BundleManager::isError(); });
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_LOBBY);
}

void LoginScene::ChangeLobbySceneByKestrelSelectEvent()
{
    // The opposite of `OnLoginComplete`: `NONE` makes the lobby start its login, which then finds
    // the reservation in `CoLobbyLogin`.
    LobbyLoginManager::SetLoginProgress(LOBBY_LOGIN_PROGRESS::NONE);
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_LOBBY);
}

} // namespace orvex
