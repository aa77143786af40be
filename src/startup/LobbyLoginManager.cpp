/*
 * Logs the player in without leaving the lobby, as one coroutine that takes a user number, asks
 * for the server list and then waits on a static progress state. Answers arrive through callbacks
 * that change this state, and the `Until` waits end when they see the change. The state's own
 * event also comes back to the component, which opens the login window, ends waiting marks and
 * shows failures. The user number has to be stored before the server list is requested, and a
 * server chosen before the connection is made.
 */
#include "startup/LobbyLoginManager.h"

#include "assets/ClientConfig.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/StandaloneServer.h"
#include "platform/scene/Engine.h"
#include "screens/team/UIPanelKestrelSelectEvent.h"
#include "startup/EngineManager.h"
#include "startup/LoginScene.h"
#include "startup/LoginSteps.h"
#include "startup/PlinthManager.h"
#include "startup/popups/UIPopupNickName.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(LobbyLoginManager, Component) {}

namespace {

using Progress = LOBBY_LOGIN_PROGRESS;

constexpr auto LoginWait = "Login";
/// Every account of the review servers starts with it.
constexpr int ReviewSeries = 35;

// These statics outlast the component. Were `isAlreadyPlatformLogin` left true, the next launch in
// this process would skip the platform login in `CoLobbyLogin`.
const FrameStep forgetProgress(Phase::Shutdown, "lobby login", [] {
    LobbyLoginManager::SetLoginProgress(Progress::NONE);
    LobbyLoginManager::selectProgress = KESTREL_SELECT_PROGRESS::NONE;
    LobbyLoginManager::isAlreadyPlatformLogin = false;
});

bool IsAt(std::same_as<Progress> auto... states)
{
    return ((LobbyLoginManager::loginProgress() == states) || ...);
}

void BeginWait()
{
    GlobalTopUI::IncWaiting(1, LoginWait);
}

void EndWait()
{
    GlobalTopUI::DecWaiting(1, LoginWait);
}

/// The reserved group, if it is listed. Either way the reservation is spent, or every later start would come here.
std::optional<int> TakeReservedServer()
{
    const int reserved = Vorn5DataManager::ReservedServerGroupId();
    if (reserved == LoginSteps::None)
        return std::nullopt;
    // Spent whether or not its group is still listed, or a group gone from the list would be tried at every login.
    Vorn5DataManager::ReservedServerGroupId(LoginSteps::None);
    return OrvexRPGNetwork::Instance()->GetServerGroup(reserved) ? std::optional(reserved) : std::nullopt;
}

} // namespace

void LobbyLoginManager::OnAwake()
{
    // The events are static and keep this object as the listener's owner, so what is added here
    // has to be removed in `OnQuit`.
    EngineManager::onLogOut.Add(this, &LobbyLoginManager::OnLogout);
    onLoginProgress.Add(this, &LobbyLoginManager::OnLoginProgress);
    LoginScene::onLoginProgress.Add(this, &LobbyLoginManager::OnGameLoginProgress);
}

void LobbyLoginManager::OnQuit()
{
    EngineManager::onLogOut.RemoveAll(this);
    onLoginProgress.RemoveAll(this);
    LoginScene::onLoginProgress.RemoveAll(this);
    // `OnAwake` adds nothing to these two network events; the handlers for the network's answers
    // are handed to `LoginSteps::Listen` in `InitLobbyLogin`.
    OrvexRPGNetwork::onGatewayLoginAck.RemoveAll(this);
    OrvexRPGNetwork::onLoginComplete.RemoveAll(this);
}

void LobbyLoginManager::SetLoginProgress(LOBBY_LOGIN_PROGRESS progress)
{
    // The new value is stored before the event is raised, so a listener that reads
    // `loginProgress()` already sees it. Setting the same state twice raises nothing the second
    // time.
    if (std::exchange(m_loginProgress, progress) != progress)
        onLoginProgress.Raise(progress);
}

void LobbyLoginManager::OnLogout()
{
    // A login that is still waiting would otherwise go on in the login scene.
    StopAllRoutines();
    // With `NONE`, `OnGameLoginProgress` ignores nickname requests, which then belong to the login
    // scene.
    SetLoginProgress(Progress::NONE);
}

void LobbyLoginManager::InitLobbyLogin()
{
    SetLoginProgress(Progress::NONE);
    LoginSteps::Listen({this, &LobbyLoginManager::OnServerList}, {this, &LobbyLoginManager::OnLoginComplete});
    StartRoutine(CoLobbyLogin());
}

// A reserved server change comes first and brings its own user number, even if the platform has
// answered before. The first two branches run straight through to the server list; the third waits
// for the platform.
Routine LobbyLoginManager::CoLobbyLogin()
{
    if (LoginSteps::IsServerChangeReserved())
        OnPlatformLogin(Vorn5DataManager::ReservedUserGuid());
    else if (isAlreadyPlatformLogin)
        OnPlatformLogin(UserManager::UserNo());
    else
        co_await CoPlatformLogin();
    if (IsAt(Progress::PLATFORM_ERROR, Progress::SERVER_INSPECTION_ERROR))
        co_return;

    co_await CoServerList();
    // After a first platform login two waits are open, one from `OnPlatformLogin` and one from
    // `CoServerList`. If the list is refused, `OnLoginProgress` ends one of them and this call the
    // other.
    if (IsAt(Progress::SERVER_ERROR))
        EndWait();
}

Routine LobbyLoginManager::CoPlatformLogin()
{
    // Set before the call, or an answer that came during it would be overwritten and the wait
    // below would not end.
    SetLoginProgress(Progress::REQ_PLATFORM_LOGIN);
    PlinthManager::Instance()->PreviousLogin();
    co_await Until([] { return !IsAt(Progress::REQ_PLATFORM_LOGIN, Progress::WAIT_LOGIN_ID); });
}

void LobbyLoginManager::OnPlatformLogin(int64_t lGUID)
{
    UIWindowManager::Close(TEST_LOGIN);
    BeginWait();
    // The number goes in before the state changes, because the change releases `CoPlatformLogin`
    // and the server list is requested next.
    UserManager::UserNo().Value(lGUID);
    SetLoginProgress(Progress::RPY_PLATFORM_LOGIN);
    // A repeated login has nothing to wait for here, so its count goes from 1 back to 0 and
    // `CoServerList` opens its own. A first login keeps the wait open until the login completes or
    // fails.
    if (isAlreadyPlatformLogin)
        EndWait();
    else
        LoginSteps::NotePlatformLogin();
}

Routine LobbyLoginManager::CoServerList()
{
    BeginWait();
    SetLoginProgress(Progress::REQ_SERVER_LIST);
    LoginSteps::RequestServerList();
    // `OnServerList` sets no new state on success, so this wait can last through the choice of a
    // series and the connection, until `FINISHED` or an error.
    co_await Until([] { return !IsAt(Progress::REQ_SERVER_LIST); });
}

void LobbyLoginManager::OnServerList(bool bSuccess)
{
    // A refused or failed gateway login spends the reservation too: only a platform login can renew the token.
    const auto reserved = TakeReservedServer();
    if (!bSuccess)
        return SetLoginProgress(Progress::SERVER_ERROR);
    EndWait();

    const auto usual = LoginSteps::ChooseServer();
    if (!usual) {
        SetLoginProgress(Progress::SERVER_ERROR);
        return LoginSteps::GiveUpWithoutServer();
    }
    // The reservation wins over the usual choice: with 7 reserved and 3 usual the result is 7,
    // without a reservation it is 3. A reserved group is not used when `ChooseServer` finds
    // nothing, since that case has returned above.
    const int server = reserved.value_or(*usual);
    if (LoginSteps::IsNewOn(server)) {
        StartRoutine(CoSelectKestrelEvent(server));
        return;
    }
    selectProgress = KESTREL_SELECT_PROGRESS::FINISHED;
    OnSelectServer(server);
}

Routine LobbyLoginManager::CoSelectKestrelEvent(int selectServer)
{
    selectProgress = KESTREL_SELECT_PROGRESS::WAIT_KESTREL_SELECT;
    if (ClientConfig::ConnectiOSTestServer) {
        UserManager::UserSeriesNo().Value(ReviewSeries);
        selectProgress = KESTREL_SELECT_PROGRESS::FINISHED;
    } else {
        if (const auto window =
                UIWindowManager::Open<UIPanelKestrelSelectEvent>(WindowNames::KESTREL_SERIES_SELECT_WINDOW_NAME))
            window->Init();
    }
    // The comparison relies on the order of the enum: `NONE` and `WAIT_KESTREL_SELECT` keep
    // waiting, `FINISHED` goes on. On the iOS test server it is already set, so no window is
    // needed.
    co_await Until([] { return selectProgress > KESTREL_SELECT_PROGRESS::WAIT_KESTREL_SELECT; });
    OnSelectServer(selectServer);
}

void LobbyLoginManager::OnSelectServer(int iServerId)
{
    constexpr int NoMarket = 0;
    Vorn5DataManager::selectedServerId(ToText(iServerId));
    LoginSteps::Connect(iServerId, NoMarket, {this, &LobbyLoginManager::OnServerSelectedError});
}

void LobbyLoginManager::OnServerSelectedError()
{
    EndWait();
    LoginSteps::GiveUpWithoutConnection();
}

void LobbyLoginManager::OnLoginProgress(LOBBY_LOGIN_PROGRESS eProgress)
{
    switch (eProgress) {
    case Progress::WAIT_LOGIN_ID:
        // `OnPlatformLogin` closes this window by the same name once a user number is there.
        if (!StandaloneServer::isStandaloneMode())
            UIWindowManager::Open<UIFocusWindow>(TEST_LOGIN);
        break;
    case Progress::SERVER_ERROR: EndWait(); break;
    case Progress::PLATFORM_ERROR:
        EndWait();
        LoginSteps::GiveUp(
            PopupText::Finished(FixedStringData::GetLocalizedString("GAME_INIT_PROGRESS.PLATFORM_ERROR")));
        break;
    case Progress::SERVER_INSPECTION_ERROR:
        EndWait();
        LoginSteps::GiveUp(
            PopupText::Finished(FixedStringData::GetLocalizedString("PLATFORM_SERVER_UNDER_INSPECTION")));
        break;
    default: break;
    }
}

// `NONE` and `FINISHED` mean that no lobby login is under way, so the request is left to others.
void LobbyLoginManager::OnGameLoginProgress(LOGIN_PROGRESS eProgress)
{
    // The login screen asks a new account for its nickname; in the lobby the first-nickname popup does.
    if (eProgress != LOGIN_PROGRESS::WAIT_NICKNAME || IsAt(Progress::NONE, Progress::FINISHED))
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupNickName>(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME))
        popup->InitNickname();
}

void LobbyLoginManager::OnLoginComplete()
{
    EndWait();
    SetLoginProgress(Progress::FINISHED);
    // Both progress states end together whichever side logged in; `LoginScene::OnLoginComplete`
    // does the same in the other direction.
    LoginScene::SetLoginProgress(LOGIN_PROGRESS::FINISHED);
    LoginSteps::RefreshAfterLogin();
}

} // namespace orvex
