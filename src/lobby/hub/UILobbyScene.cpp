#include "lobby/hub/UILobbyScene.h"

#include "assets/ClientConfig.h"
#include "battle/stage/cutscenes/TitanframeTransformationHandler.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "features/quests/events/InGameNoticeManager.h"
#include "features/shop/BlackShopManager.h"
#include "features/shop/ShopItemOpenManager.h"
#include "features/social/UIChatLine.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "lobby/scene/LobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "net/ChatNetwork.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "screens/items/UIPopupItemFind.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/robots/UIPanelTitanframeLobby.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "screens/robots/UIPopupTitanframeLobbyDoor.h"
#include "startup/EngineManager.h"
#include "startup/LobbyLoginManager.h"
#include "startup/LoginScene.h"
#include "startup/PlinthManager.h"
#include "state/GuideQuestManager.h"
#include "state/ResearchManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "state/guild/GuildManager.h"
#include "state/pass/PowerPassManager.h"
#include "state/social/ChatManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/ServerNameData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UINewIcon.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

REFLECT(UILobbyScene, UIFocusWindow)
{
    FIELDS(m_objFacebook, m_objEscalation, m_objGuideQuestButton);
    FIELDS(m_objSeriesPackage);
    FIELDS(m_objDimRiftButton, m_objLockDimRiftButton, m_txtDimRiftButton, m_objSeasonTowerButton);
    FIELDS(m_objLockSeasonTowerButton, m_txtSeasonTowerButton, m_objSpecialShopButton, m_objLockSpecialShopButton);
    FIELDS(m_txtSpecialShopButton, m_objFriendButton, m_objLockFriendButton, m_txtFriendButton);
    FIELDS(m_objFriendShortcut, m_objLockFriendShortcut, m_txtFriendShortcut);
    FIELDS(m_objKestrelBookButton, m_objLockKestrelBookButton, m_txtKestrelBookButton, m_objDowButton);
    FIELDS(m_objLockDowButton, m_txtDowButton, m_objDimWarButton, m_objLockDimWarButton, m_txtDimWarButton);
    FIELDS(m_objTowerButton, m_objLockTowerButton, m_txtTowerButton, m_objResearchButton, m_objLockResearchButton);
    FIELDS(m_txtResearchButton, m_objEventDungeonButton, m_objLockEventDungeonButton, m_txtEventDungeonButton);
    FIELDS(m_aniEventDungeonIcon, m_objGuildButton, m_objLockGuildButton, m_txtGuildButton, m_objGuildRaidButton);
    FIELDS(m_objLockGuildRaidButton, m_txtGuildRaidButton, m_objTitanframeMissionButton);
    FIELDS(m_objLockTitanframeMissionButton, m_txtTitanframeMissionButton, m_objOrbFactoryButton);
    FIELDS(m_objLockOrbFactoryButton, m_txtOrbFactoryButton, m_objTitanframeHangerButton);
    FIELDS(m_objLockTitanframeHangerButton, m_txtTitanframeHangerButton);
    FIELDS(m_objTitanframeLobby, m_objOptionButton, m_objHomeButton, m_objBackButton, m_objLevelName);
    FIELDS(m_arrHideByTfLobby, m_arrShowByTfLobby, _uiPanelTopBackground, m_txtWindowTitle, m_objDirectionalLight);
    FIELDS(m_objTFCamera, m_transContentsTutorial, m_arrEnableUIForVisitOtherUser, m_arrDisableUIForVisitOtherUser);
    FIELDS(m_objTitanframe, m_txtVisitOtherUserLabel, m_tmplCharModel, m_arrTransCharModels);
    FIELDS(m_trTitanframeContainerRoot, m_trTitanframeRootLeft, m_trTitanframeRootRight);
    FIELDS(m_objInGameEventRoot, m_arrInGameEvent, m_arrInGameEventRemainTime, m_objAttendEventIcon);
    FIELDS(m_objGachaEventIcon, m_objDowEventIcon, m_objMissionEventIcon, m_objTitanframeMissionEventIcon);
    FIELDS(m_objDimWarEventIcon, m_objKestrelEventIcon, m_objQuestEventIcon, m_objPushRewardIcon);
    FIELDS(m_objPushRewardReceiveRemainTime, m_objPushRewardGuideText, m_txtPushRewardReceiveRemainTime);
    FIELDS(m_txtPushRewardGuideText, m_objPowerPass, m_objMegaPowerPass);
    FIELDS(m_sprNormalPassIcon, m_sprMegaPassIcon, m_newPowerPass);
    FIELDS(m_objLobbyIdle, m_txtLobbyIdle, m_arLobbyIdleFocus, m_scrollLobbyContents);
    FIELDS(m_objLeftAttend, m_newLeftAttend, m_compChatLine);

    METHODS(OnClickAdventure, OnClickTitanframeMission, OnClickDow, OnClickTower, OnClickDimWar, OnClickResearch);
    METHODS(OnClickTitanframe, OnClickKestrels, OnClickFriend, OnClickGuild, OnClickGuildRaid, OnClickBuyPackage);
    METHODS(OnClickShop, OnClickBlackShop, OnClickKestrelShop, OnClickDimRift, OnClickSeasonTower);
    METHODS(OnClickEventDungeon, OnClickOrbFactory, OnClickEnchant, OnClickQuest, OnClickPostBox, OnClickOption);
    METHODS(OnClickUserInfo, OnClickKestrelBook, OnClickEventPackage, OnClickPowerPass, OnClickGuideQuest);
    METHODS(OnClickInGameEvent, OnClickChat, OnClickPowerBoard, OnClickFacebook, OnClickCannotUse);
    METHODS(OnClickShow2DLobby, OnClickShow3DLobby, OnClickTitanframeLobby, OnClickBackButton, OnClickHomeButton);
    METHODS(OnClickLeaveVisitUser, OnClickCharacterModel, OnClickPushRewardIcon, OnClickLobbyAD);
    METHODS(OnClickSeriesPackage, OnClickNewReturnAttend, OnConfirmQuit);
}

namespace {

/// The number of window managers (panels, popups, notices) that the hub waits for before its first refresh.
constexpr int ReadyWindowManagers = 2;
constexpr int AttendPack105 = 105, AttendPack106 = 106;

const FrameStep restoreDefaults(Phase::Shutdown, "lobby hub", &UILobbyScene::RestoreDefaults);

bool IsLoginRunning()
{
    const auto progress = LobbyLoginManager::loginProgress();
    return progress >= LOBBY_LOGIN_PROGRESS::NONE && progress < LOBBY_LOGIN_PROGRESS::FINISHED;
}

bool IsRobotMode(UILobbyScene::LOBBY_MODE mode)
{
    using enum UILobbyScene::LOBBY_MODE;
    return mode == TITANFRAME_LOBBY || mode == TITANFRAME_HANGER || mode == TITANFRAME_PARTS;
}

/// A popup in front of the robot base's screens, such as a skill's or a question: the back key closes it alone.
bool IsOverRobotScreens(const Handle<UIFocusWindow>& focused, const UILobbyScene& hub)
{
    return focused && focused.get() != &hub && !focused->GetComponent<UIPanelTitanframeHanger>() &&
           !focused->GetComponent<UIPanelTitanframeLobby>() && !focused->GetComponent<UIPanelTitanframePartsUpgrade>();
}

bool IsPopup(const Handle<UIFocusWindow>& window)
{
    return window && window->isPopup();
}

} // namespace

void UILobbyScene::RestoreDefaults()
{
    s_startMode = START_MODE::NONE;
    s_isBuyStamina = false;
    s_iLastUserLevel = 0;
    s_isShowConnectMessage = false;
    s_bInInitializedWindowManager = false;
    showPopupPackageCoolTime = DateTime::MinValue;
    ForgetGreetings();
}

void UILobbyScene::ForgetGreetings()
{
    s_dicGreetedOn.Clear();
}

bool UILobbyScene::GreetsToday(GREETING greeting)
{
    const DateTime today = ServerClock::currentLocalTime().date();
    if (s_dicGreetedOn.ContainsKey(greeting) && s_dicGreetedOn[greeting] == today)
        return false;
    s_dicGreetedOn.Set(greeting, today);
    return true;
}

UILobbyScene::LOBBY_MODE UILobbyScene::lobbyMode()
{
    return s_curLobbyUI->m_eLobbyMode;
}

void UILobbyScene::lobbyMode(LOBBY_MODE mode)
{
    s_curLobbyUI->m_eLobbyMode = mode;
}

// --- life

void UILobbyScene::OnCreate()
{
    UIFocusWindow::OnCreate();
    m_marks = GetComponent<UIHubMarks>();
    m_countdowns = GetComponent<UIHubCountdowns>();
    m_currencyBar = GetComponentInChildren<UIHubCurrencyBar>();
    s_curLobbyUI = this;
    ClearFocusedUI();
    if (!UserManager::IsVisitOtherUser()) {
        // The hub subscribes its bar, so that the bar hears the hub's own first focus whichever of them is made first.
        onWindowFocused.Add(m_currencyBar, &UIHubCurrencyBar::OnWindowFocused);
        onWindowFocused.Add(this, &UILobbyScene::OnWindowInFront);
        if (ResearchManager::IsInstantiated())
            ResearchManager::Instance()->onResearchSlot.Add(this, &UILobbyScene::OnResearchSlot);
        if (s_startMode == START_MODE::NONE)
            m_bStarted = true;
    }
    EngineManager::onLogOut.Remove(&InitConnectMsg);
    EngineManager::onLogOut.Add(&InitConnectMsg);
    // Kept for the run, since a log-out may come while no hub is there.
    EngineManager::onLogOut.Remove(&ForgetGreetings);
    EngineManager::onLogOut.Add(&ForgetGreetings);
}

void UILobbyScene::OnStart()
{
    StartHub();
}

/// The start, one step a line, in the order that they must run. After a first play or a server change it runs twice:
/// up to the login gate, then whole once `CoWaitLogin` has seen the lobby login end.
void UILobbyScene::StartHub()
{
    RefreshButtonsAndMarks();
    ResumeNoticesAndAskForFriends();
    ChangeLobby(false);
    ShowSocialAndEscalation();
    if (NeedsLobbyLogin()) {
        StartRoutine(CoWaitLogin());
        return;
    }
    if (UserManager::IsVisitOtherUser()) {
        StartVisit();
        return;
    }
    ResetHeroesAndDay();
    SubscribeChangeHandlers();
    TakeAutoModeAsStartMode();
    ForgetSearchedItemUnlessRetrying();
    ActOnStartMode();
    WatchUserLevel();
    AskForNoticesAndEvents();
    RefreshGuideQuestButton(true);
    InitLobbyView(false);
    SubscribeChat();
    ConnectGuildChat();
    RestorePurchases();
    SetLobbyAdReward();
    SubscribeFonts();
    MarkStarted();
    StartRepeatingRefreshes();
    WriteConnectChatLine();
}

// The start's steps. The start runs again on the same hub after the lobby login. Its first run stops at the login
// gate, before any subscription, and each subscription still first removes the hub's own, so that no second run can
// subscribe twice: an event keeps a subscriber until it is removed or destroyed, and one added twice runs twice.

/// Run again after the lobby login, which brings the account that the first run could not show yet. Within one run, the
/// change handlers run whole, as their events run them, so some buttons and marks are refreshed more than once: the
/// content locks three times (`OnUpdatedKestrels` refreshes them too), the robot mark three times, and the mail mark
/// twice here and once more in the next step. A refresh only reads the player's state into the hub, so a repeat shows
/// the same thing again and changes nothing.
void UILobbyScene::RefreshButtonsAndMarks()
{
    RefreshLevelLimitContents();
    RefreshResearchNew();
    SetResearchRemainTime();
    OnUpdatedKestrels();
    RefreshTitanframeNew();
    RefreshLevelLimitContents();
    OnUpdatedItems();
    RefreshPostNew();
    OnUpdatedQuest();
    RefreshEventQuestNew();
    RefreshFriendNew();
    OnChangedLanguage(StringData::currentLanguage());
}

void UILobbyScene::ResumeNoticesAndAskForFriends()
{
    UIPopupQuestNotice::ResumeNotice();
    OnChangedBlackShop();
    RefreshPostNew();
    RefreshChatNew();
    UserManager::RefreshFriends();
    GuildManager::RefreshGuildBuffInfo();
}

void UILobbyScene::ShowSocialAndEscalation()
{
    m_objFacebook->SetActive(ClientConfig::UseFacebookLink);
    SetActiveEx(m_objEscalation, true);
}

/// After a first play or a server change (the start-up has finished but no lobby login has run), the hub logs in
/// before it starts whole. After a normal login the login scene has logged in already.
bool UILobbyScene::NeedsLobbyLogin()
{
    return TutorialManager::isTutorialComplete() && LobbyLoginManager::loginProgress() == LOBBY_LOGIN_PROGRESS::NONE &&
           LoginScene::initProgress() == GAME_INIT_PROGRESS::FINISHED;
}

/// Another player's lobby: the 3D view with whose lobby it is, and none of the player's own subscriptions.
void UILobbyScene::StartVisit()
{
    ChangeLobbyView(true);
    SetupVisitOtherUser(true);
}

void UILobbyScene::ResetHeroesAndDay()
{
    for (const auto& [uid, hero] : UserManager::userKestrels()) {
        if (hero)
            hero->ResetStats();
    }
    UserManager::RefreshDailyInitLocal();
}

/// While missions repeat by themselves, the hub retries the last one, of its kind.
void UILobbyScene::TakeAutoModeAsStartMode()
{
    if (!UserManager::MissionAutoMode())
        return;
    if (AdventureScene::playMode() == PLAY_MODE::MISSION)
        s_startMode = START_MODE::RETRY_STAGE;
    else if (AdventureScene::playMode() == PLAY_MODE::TITANFRAME_MISSION)
        s_startMode = START_MODE::RETRY_TITANFRAME_STAGE;
}

/// A retry goes on with the item search that led to its stage; any other start ends that search.
void UILobbyScene::ForgetSearchedItemUnlessRetrying()
{
    using enum START_MODE;
    if (s_startMode != RETRY_STAGE && s_startMode != RETRY_DOW && s_startMode != RETRY_TITANFRAME_STAGE)
        UIPopupItemFind::ClearFindingItem();
}

/// Not called at once: levels gained while away are told by the next focus, before anything else.
void UILobbyScene::WatchUserLevel()
{
    UserManager::UserLevel().DelObserver({this, &UILobbyScene::OnChangedUserLevel});
    UserManager::UserLevel().AddObserver({this, &UILobbyScene::OnChangedUserLevel}, false);
}

/// Each is sent once a login; the managers are made here when need be. The events' reply is what lets the connection
/// repair itself.
void UILobbyScene::AskForNoticesAndEvents()
{
    InGameNoticeManager::Instance()->RequestInGameNotice();
    InGameEventManager::Instance()->RequestInGameEvent();
}

void UILobbyScene::SubscribeChat()
{
    ChatManager::onRecvChat.RemoveAll(this);
    ChatManager::onRecvChat.Add(this, &UILobbyScene::OnChangedRecentChat);
    ChatManager::onChangedReadTimeStamp.RemoveAll(this);
    ChatManager::onChangedReadTimeStamp.Add(this, &UILobbyScene::RefreshChatNew);
}

void UILobbyScene::ConnectGuildChat()
{
    if (!GuildManager::isJoinedGuild() || !ChatNetwork::IsInstantiated() || ChatNetwork::Instance()->isConnected() ||
        !OrvexRPGNetwork::IsInstantiated())
        return;
    // A server group that lists no chat server has no guild chat.
    const auto* network = OrvexRPGNetwork::Instance().get();
    if (const auto chat = network->dictChatServers().Find(network->CurrentServerId()))
        ChatNetwork::Instance()->ConnectChatServer(chat->m_szIp, chat->m_iPort, GuildManager::GuildGuid);
}

/// Purchases that were paid but not yet handed over, once the first battle is over.
void UILobbyScene::RestorePurchases()
{
    if (TutorialManager::isTutorialComplete() && PlinthManager::IsInstantiated())
        PlinthManager::Instance()->RequestBillingRestore();
}

void UILobbyScene::SubscribeFonts()
{
    ApplyFonts(nullptr);
    UIFontManager::OnChangedFont.RemoveAll(this);
    UIFontManager::OnChangedFont.Add(this, &UILobbyScene::ApplyFonts);
}

/// From now on both update loops run only while the hub is in front, and the start mode has been acted on.
void UILobbyScene::MarkStarted()
{
    m_bStarted = true;
    s_startMode = START_MODE::NONE;
}

/// Each runs at once and then every second, until the hub goes; a second start keeps the running ones.
void UILobbyScene::StartRepeatingRefreshes()
{
    for (const auto refresh : RepeatingRefreshes) {
        if (IsInvoking(refresh))
            continue;
        (this->*refresh)();
        InvokeRepeating(refresh, RefreshSeconds, RefreshSeconds);
    }
    SetActiveEx(m_objSeriesPackage, false);
}

/// The first start of a login writes the server-login line, two frames later; later starts show the newest line
/// again, or the server-login line when the chat has none.
void UILobbyScene::WriteConnectChatLine()
{
    if (!s_isShowConnectMessage) {
        s_isShowConnectMessage = true;
        StartRoutine(ShowConnectMessage());
    } else if (ChatManager::ChatList().Count() > 0) {
        OnChangedRecentChat(ChatManager::LatestChat());
    } else {
        AddConnectChatLine();
    }
}

void UILobbyScene::SubscribeChangeHandlers()
{
    Unsubscribe();
    UserManager::onKestrelUpdated.Add(this, &UILobbyScene::OnUpdatedKestrels);
    UserManager::OnTitanframeUpdate.Add(this, &UILobbyScene::OnUpdatedTitanframe);
    UserManager::onItemUpdated.Add(this, &UILobbyScene::OnUpdatedItems);
    UserManager::onMailInfoUpdated.Add(this, &UILobbyScene::OnUpdatedMailCount);
    UserManager::onQuestUpdated.Add(this, &UILobbyScene::OnUpdatedQuest);
    UserManager::onEventQuestUpdated.Add(this, &UILobbyScene::OnUpdateEventQuest);
    UserManager::onFriendsUpdated.Add(this, &UILobbyScene::OnUpdatedFriendList);
    UserManager::onMapInfo.Add(this, &UILobbyScene::OnMapInfoUpdate);
    UserManager::UserAttendTime().AddObserver({this, &UILobbyScene::OnChangedAttendTime}, true);
    UserManager::NewUserAttendTime().AddObserver({this, &UILobbyScene::OnChangedNewReturnAttend}, true);
    UserManager::ReturnUserAttendTime().AddObserver({this, &UILobbyScene::OnChangedNewReturnAttend}, false);
    UserManager::onChangedEventDungeon.Add(this, &UILobbyScene::OnChangedEventDungeon);
    UserManager::onUpdateGuideQuestEndTime.Add(this, &UILobbyScene::RefreshSeriesPackage);
    UserManager::onRefreshHangerOpen.Add(this, &UILobbyScene::RefreshLevelLimitContents);
    InGameEventManager::Instance()->onInGameEventChanged.Add(this, &UILobbyScene::OnUpdateInGameEvent);
    BlackShopManager::OnChangedBlackShopInfo.Add(this, &UILobbyScene::OnChangedBlackShop);
    if (PowerPassManager::IsInstantiated())
        PowerPassManager::Instance()->Tier().AddObserver({this, &UILobbyScene::OnChangedPassTier}, true);
    StringData::s_onLanguage.Add(this, &UILobbyScene::OnChangedLanguage);
}

void UILobbyScene::Unsubscribe()
{
    UserManager::UserLevel().DelObserver({this, &UILobbyScene::OnChangedUserLevel});
    UserManager::onKestrelUpdated.RemoveAll(this);
    UserManager::OnTitanframeUpdate.RemoveAll(this);
    UserManager::onItemUpdated.RemoveAll(this);
    UserManager::onMailInfoUpdated.RemoveAll(this);
    UserManager::onQuestUpdated.RemoveAll(this);
    UserManager::onEventQuestUpdated.RemoveAll(this);
    UserManager::onFriendsUpdated.RemoveAll(this);
    UserManager::onMapInfo.RemoveAll(this);
    UserManager::UserAttendTime().DelObserver({this, &UILobbyScene::OnChangedAttendTime});
    UserManager::NewUserAttendTime().DelObserver({this, &UILobbyScene::OnChangedNewReturnAttend});
    UserManager::ReturnUserAttendTime().DelObserver({this, &UILobbyScene::OnChangedNewReturnAttend});
    UserManager::onChangedEventDungeon.RemoveAll(this);
    UserManager::onUpdateGuideQuestEndTime.RemoveAll(this);
    UserManager::onRefreshHangerOpen.RemoveAll(this);
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
    BlackShopManager::OnChangedBlackShopInfo.RemoveAll(this);
    if (PowerPassManager::IsInstantiated())
        PowerPassManager::Instance()->Tier().DelObserver({this, &UILobbyScene::OnChangedPassTier});
    StringData::s_onLanguage.RemoveAll(this);
}

void UILobbyScene::OnDestroy()
{
    if (s_curLobbyUI.get() == this)
        s_curLobbyUI = nullptr;
    for (const auto refresh : RepeatingRefreshes)
        CancelInvoke(refresh);
    Unsubscribe();
    onWindowFocused.Remove(m_currencyBar, &UIHubCurrencyBar::OnWindowFocused);
    onWindowFocused.Remove(this, &UILobbyScene::OnWindowInFront);
    UIFontManager::OnChangedFont.RemoveAll(this);
    if (ResearchManager::IsInstantiated())
        ResearchManager::Instance()->onResearchSlot.RemoveAll(this);
    EngineManager::onLogOut.Remove(&InitConnectMsg);
    ChatManager::onRecvChat.RemoveAll(this);
    ChatManager::onChangedReadTimeStamp.RemoveAll(this);
    s_bInInitializedWindowManager = false;
    UIFocusWindow::OnDestroy();
}

Routine UILobbyScene::CoWaitLogin()
{
    LobbyLoginManager::Instance()->InitLobbyLogin();
    while (LobbyLoginManager::loginProgress() < LOBBY_LOGIN_PROGRESS::FINISHED)
        co_await NextFrame();
    // The error states lie below FINISHED, so an error keeps this waiting; the login reports it itself.
    if (isFocused())
        OnFocused();
    else
        UIFocusWindow::OnEnable();
    StartHub();
}

Routine UILobbyScene::CoWaitForWindowManagerInit()
{
    GlobalTopUI::IncWaiting(1, "CoWaitForWindowManagerInit");
    while (UIWindowManager::InitializedManagerCount() <= ReadyWindowManagers)
        co_await NextFrame();
    s_bInInitializedWindowManager = true;
    GlobalTopUI::DecWaiting(1, "CoWaitForWindowManagerInit");
    coWaitForWindowManagerInit.reset();
    OnFocused();
}

Routine UILobbyScene::ShowConnectMessage()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    AddConnectChatLine();
}

void UILobbyScene::AddConnectChatLine()
{
    const int server = OrvexRPGNetwork::IsInstantiated() ? OrvexRPGNetwork::Instance()->CurrentServerId() : 0;
    // Worded anew at each change of language: a line written once stayed in the language of the login.
    ChatManager::AddClientMessage(
        [server] {
            return StringData::FormatLocalizedString("STRING_CODE_SEVER_LOGIN_CHATT",
                                                     ServerNameData::GetServerName(server));
        },
        true);
}

// --- focus

void UILobbyScene::OnFocused()
{
    UIFocusWindow::OnFocused();
    s_isBuyStamina = true;
    m_bCloseAll = false;
    if (IsRobotMode(m_eLobbyMode))
        return;
    if (TutorialManager::isTutorialComplete() && IsLoginRunning())
        return;
    if (LobbyLoginManager::selectProgress < KESTREL_SELECT_PROGRESS::FINISHED)
        return;
    try {
        UserManager::SendOldTutorialToNewTutorialValue();
    } catch (const std::exception&) {
        // An old record that cannot be read is left as it is.
    }
    UserManager::RefreshDailyInitLocal();
    ShowOwnTitanframeStamina();
    ShowOwnBar();
    if (BlackShopManager::IsInstantiated())
        BlackShopManager::Instance()->SendShopItemList();
    if (!m_bStarted)
        return;
    if (!s_bInInitializedWindowManager) {
        if (coWaitForWindowManagerInit)
            StopRoutine(*coWaitForWindowManagerInit);
        coWaitForWindowManagerInit = StartRoutine(CoWaitForWindowManagerInit());
        return;
    }
    ShopBMData::CheckKestrelShopOnSale();
    RefreshGuideQuestButton(false);
    RunFocusChain();
}

bool UILobbyScene::RunFocusChain()
{
    const int level = UserManager::UserLevel();
    if (s_iLastUserLevel >= 1 && level > s_iLastUserLevel) {
        OnChangedUserLevel(level);
        return true;
    }
    s_iLastUserLevel = level;
    if (GuideQuestManager::IsInstantiated() && GuideQuestManager::Instance()->Refresh() &&
        !GuideQuestManager::Instance()->IsReservedOpenPopup())
        return true;
    if (CheckTutorialInLobbyHome() || !TutorialLobby::s_bLobbyTutorialFinished)
        return true;
    if (PlinthManager::IsInstantiated() &&
        PlinthManager::Instance()->LoginType() != PlinthManager::PlinthLoginType::PlinthLoginTypeGuest &&
        !UserManager::IsLinkAccountRewardReceived()) {
        if (OrvexRPGNetwork::IsInstantiated())
            OrvexRPGNetwork::Instance()->SEND_P_ACCOUNT_LINK_REQ(UserManager::UserNo());
        return true;
    }
    // Each gift greets the player once a day: asked at every focus, a board closed unclaimed with its close came
    // straight back, and again at every return to the lobby. The mailbox and the event icons still open them.
    if (UserManager::IsAttendTodayAvailable() && GreetsToday(GREETING::ATTEND)) {
        OpenAttendReward();
        return true;
    }
    if (UserManager::IsNewReturnAttendAvailable() && GreetsToday(GREETING::ATTEND_NEW_RETURN)) {
        OpenAttendNewReturn();
        return true;
    }
    using enum EVENT_POPUP_CONTENT;
    if (UserManager::IsEventAttendReceivable() && GreetsToday(GREETING::EVENT_ATTEND)) {
        CommonUI::OpenEventPackagePopup(EVENT_ATTEND);
        return true;
    }
    if (UserManager::IsAttendPackReceivable(AttendPack105) && GreetsToday(GREETING::ATTEND_PACK_105)) {
        CommonUI::OpenEventPackagePopup(EVENT_POPUP_CONTENT(6));
        return true;
    }
    if (UserManager::IsAttendPackReceivable(AttendPack106) && GreetsToday(GREETING::ATTEND_PACK_106)) {
        CommonUI::OpenEventPackagePopup(EVENT_POPUP_CONTENT(7));
        return true;
    }
    if (const int points = UserManager::receivedFriendPoint; points >= 1) {
        UserManager::receivedFriendPoint = 0;
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_MSG_FRIENDPOINT_RECEIVED", (points + 4) / 5, points)));
        return true;
    }
    if (ShowPopupPackage())
        return true;
    if (GuideQuestManager::IsInstantiated() && GuideQuestManager::Instance()->IsReservedOpenPopup()) {
        GuideQuestManager::Instance()->OpenGuideQuestPopup(false);
        return true;
    }
    if (PowerPassManager::IsInstantiated() && PowerPassManager::Instance()->ShowTierUp()) {
        const auto pass = PowerPassManager::Instance();
        pass->LastSavedNotifiedTier(pass->Tier());
        OnClickPowerPass();
        GlobalTopUI::OpenOkPopUp("STRING_CODE_POWERPASS_LOBBY_WHY");
        return true;
    }
    NoticeSummonableKestrel();
    NoticeSummonableTitanframe();
    return false;
}

bool UILobbyScene::ShowPopupPackage()
{
    if (ClientConfig::PopupPackageSkipWhenQuest && noShowPopupPackage) {
        noShowPopupPackage = false;
        return false;
    }
    const DateTime now = DateTime::Now();
    if (now <= showPopupPackageCoolTime || !ShopItemOpenManager::IsInstantiated())
        return false;
    const auto package = ShopItemOpenManager::Instance()->GetCurrentShowOpenShopPackage();
    if (!package)
        return false;
    CommonUI::OpenPackagePopup(package);
    showPopupPackageCoolTime = now + TimeSpan::FromMinutes(ClientConfig::PopupPackageCoolTimeMin);
    return true;
}

void UILobbyScene::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    // A popup stands over the hub, which the player has not left: the settings button stays, where a Home button
    // with its badge, a way back to where the player already stood, read as a way out.
    if (!IsPopup(gotFocusWindow))
        SetHomeOptionButton(false);
}

void UILobbyScene::ShowOwnTitanframeStamina()
{
    m_currencyBar->ShowTitanframeStamina(UserManager::CheckTitanframeState() != TitanframeInfo::STATE::PROGRESS);
}

void UILobbyScene::OnWindowInFront(Handle<UIFocusWindow> window)
{
    // A screen that a popup over the hub opens, such as the guide's way to the heroes, leaves the hub.
    if (window && window.get() != this && !IsPopup(window))
        SetHomeOptionButton(false);
}

void UILobbyScene::OnEventEscape()
{
    // A visit is left for home, as its leave button does; asking to quit the game there took the player aback.
    if (UserManager::IsVisitOtherUser())
        return OnClickLeaveVisitUser();
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_CONFIRM_QUIT_APPLICATION", {this, &UILobbyScene::OnConfirmQuit}, {});
}

void UILobbyScene::OnConfirmQuit()
{
    EngineManager::Quit();
}

void UILobbyScene::RefreshGuideQuestButton(bool bRequest)
{
    if (!Vorn5DataManager::isCompleteGuideQuest()) {
        if (bRequest)
            NetworkManager::RequestGuideQuestInfo();
        m_objGuideQuestButton->SetActive(true);
        return;
    }
    m_objGuideQuestButton->SetActive(UserManager::UserSeriesNo() < 1 &&
                                     !Vorn5DataManager::isReceivedGuideQuestTitanframe());
}

// --- the two loops

void UILobbyScene::OnUpdate()
{
    if (!Updating()) {
        // Mends a dead back key: leaving it unread while another window is in front would leave every screen over the
        // hub without one, for the hub owns the lobby's input.
        UpdateDeviceInput();
        return;
    }
    // The hint goes first, so that a back key that opens the quit question takes the hint away with it.
    UpdateLobbyIdle();
    UpdateDeviceInput();
    m_countdowns->UpdateAll();
}

void UILobbyScene::UpdateDeviceInput()
{
    if (LobbyLoginManager::selectProgress == KESTREL_SELECT_PROGRESS::WAIT_KESTREL_SELECT) {
        UpdateBackKeyWhileSeriesChosen();
        return;
    }
    if (GlobalTopUI::isWaiting() || !TutorialManager::isTutorialComplete() || UITutorialCanvas::isActiveCanvas() ||
        !TutorialLobby::s_bLobbyTutorialFinished)
        return;
    if (!Input::KeyPressed(Key::Escape))
        return;
    // A robot's cut scene is skipped, as its skip button does; the key went on to the robots' screen beneath and
    // closed it for the lobby.
    if (TransformationCutSceneManager::IsInstantiated() && TransformationCutSceneManager::Instance()->IsPlay())
        return SkipTransformationCutScene();
    const auto focused = GetFocusedWindow();
    if (focused && (focused->CloseOpenList() || focused->GetComponent<UIPopupTitanframeLobbyDoor>()))
        return;
    // Mends a hangar left over the lobby: the robot base's back, sent past a popup in front of its screen, closed the
    // popup and went on as if the screen itself had closed.
    if (IsRobotMode(m_eLobbyMode) && !IsOverRobotScreens(focused, *this)) {
        OnClickBackButton();
        return;
    }
    if (focused)
        focused->OnEventEscape();
}

void UILobbyScene::SkipTransformationCutScene()
{
    for (const auto& handler : SceneManager::FindComponents<TitanframeTransformationHandler>()) {
        if (handler->isActiveAndEnabled() && handler->IsPlaying())
            handler->OnClickSkip();
    }
}

void UILobbyScene::UpdateBackKeyWhileSeriesChosen()
{
    // Mends a dead back key on the series question: the series screen itself must stay, for the login waits for its
    // choice, but a popup in front of it (the question "Start with ...?") is answered as its Cancel would.
    if (GlobalTopUI::isWaiting() || !Input::KeyPressed(Key::Escape))
        return;
    const auto focused = GetFocusedWindow();
    if (focused && focused->GetComponent<UIPopup>())
        focused->OnEventEscape();
}

void UILobbyScene::OnFixedUpdate()
{
    if (!Updating())
        return;
    // The event box after the marks: it shows no mark and changes nothing that they count.
    m_marks->RefreshEachStep();
    RefreshInGameEvent();
}

} // namespace orvex
