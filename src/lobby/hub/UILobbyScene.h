#pragma once

#include "foundation/LogManager.h"
#include "lobby/hub/HubServices.h"
#include "lobby/hub/UIHubCountdowns.h"
#include "lobby/hub/UIHubCurrencyBar.h"
#include "lobby/hub/UIHubMarks.h"
#include "lobby/scene/LobbyIdleManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/SortedList.h"
#include "platform/ui/Canvas.h"
#include "protocol/social/SocialRecords.h"
#include "state/TutorialKind.h"
#include "state/UserManager.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIFontManager.h"
#include "ui/WindowNames.h"

#include <chrono>

namespace orvex {

class ChatText;
class IDeck;
class Image;
class Label;
class ScrollView;
class SkeletonGraphic;
class UIAsyncSprite;
class UICharacterModel;
class UIChatLine;
class UINewIcon;
class ResearchSlot;
class MapInfo;

/// The hub of the lobby: the lowest window of the focus list, over which every lobby screen opens. It carries the
/// content buttons with their locks, the event icons, the idle hints, the two lobby views and the chat line, and runs
/// its parts, each a component of its own: the new-marks (`UIHubMarks`), the countdowns (`UIHubCountdowns`), the
/// currency bar (`UIHubCurrencyBar`) and the top bar's lines (`UIHubTopBar`). Its operations of the same names hand on
/// to them. Screens over it ask for its services through `HubServices`; `lobbySceneUI` is the hub itself, empty outside
/// the lobby. It gives the back key to the focused window each frame, so the lobby scene does not.
///
/// Its template is the `LobbyHub` definition: the lobby scene's canvas holds
/// `<LobbyHub><Windows name="Root_Panel">...</Windows></LobbyHub>`, so that screens open under the hub's top bar.
///
///     made -> OnStart (the lobby login first, after a first play or a server change) -> acts on `startMode`
///     every focus -> OnFocused: one chain of checks that stops at the first popup it opens
class UILobbyScene final : public UIFocusWindow, public WindowNames {
public:
    using START_MODE = orvex::START_MODE;
    ENUM(LOBBY_MODE, NONE = 0, LOBBY_2D = 1, LOBBY_3D = 2, TITANFRAME_LOBBY = 10, TITANFRAME_HANGER = 11,
         TITANFRAME_PARTS = 12);
    using EShowStep = orvex::EShowStep;
    using IDLE_CASE = orvex::IDLE_CASE;

    static constexpr auto LobbyBgm = "010_Bundles/Sound/BGM/02 BGM_MAIN_LOBBY_00.wav";
    /// The league opens at this level while its end-of-season rewards are handed out.
    static constexpr int DimWarEndRewardOpenLevel = 80;
    static constexpr int KestrelBookOpenLevel = 3;
    /// A content with a level is shown, locked, from this many levels before it.
    static constexpr int LockShownLevels = 3;

    static void Describe(Type<UILobbyScene>& type);

    // --- the live hub and its class-wide state

    static Handle<UILobbyScene> lobbySceneUI() { return s_curLobbyUI; }
    static START_MODE startMode() { return s_startMode; }
    static void startMode(START_MODE mode) { s_startMode = mode; }
    /// Whether the stamina slot may open the stamina shop.
    static bool IsBuyStamina() { return s_isBuyStamina; }
    static void IsBuyStamina(bool value) { s_isBuyStamina = value; }
    /// The mode of the live hub; there must be one.
    static LOBBY_MODE lobbyMode();
    static void lobbyMode(LOBBY_MODE mode);
    static int lastUserLevel() { return s_iLastUserLevel; }
    static bool isShowConnectMessage() { return s_isShowConnectMessage; }
    /// So that the next start writes the server-login chat line again. Log-out and leaving the guild channel call it.
    static void InitConnectMsg() { s_isShowConnectMessage = false; }
    /// Back to the state at launch.
    static void RestoreDefaults();

    bool isStarted() const { return m_bStarted; }
    LOBBY_MODE LobbyMode() const { return m_eLobbyMode; }
    void SetLobbyMode(LOBBY_MODE iLobbyMode) { m_eLobbyMode = iLobbyMode; }
    Handle<Node> tfCamera() const { return m_objTFCamera; }
    Handle<Node> TitanframeContainerRoot() const { return m_trTitanframeContainerRoot; }
    Handle<Node> TitanframeRootLeft() const { return m_trTitanframeRootLeft; }
    Handle<Node> TitanframeRootRight() const { return m_trTitanframeRootRight; }

    // --- focus

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    /// Any window that takes the focus: one that is no popup leaves the hub, and the top bar offers Home.
    void OnWindowInFront(Handle<UIFocusWindow> window);
    /// The hub in front: the back key asks to leave the game.
    void OnEventEscape() override;
    void OnClickClose() override { UIFocusWindow::OnClickClose(); }
    void OnConfirmQuit();

    // --- start modes and the mission map

    static void OpenAdventureWindow(int iMapID, int iDifficulty, bool bOpenReady, bool bNext, bool isTitanframeMission);
    void OnClickAdventure();
    void OnClickTitanframeMission();

    // --- content unlock by level

    void SetContentOpen(Handle<Node> objButton, Handle<Node> objLock, Handle<Label> txtLock, int iOpenLevel);
    void SetContentOpenWithStep(Handle<Node> objButton, Handle<Node> objLock, Handle<Label> txtLock,
                                const std::string& lockMessage, EShowStep eShowStep);
    void RefreshLevelLimitContents();
    void OnChangedUserLevel(int level);
    void RefreshEventDungeonIcon();

    // --- content buttons; the lobby scene's content buttons call these too

    void OnClickDow();
    void OnClickTower();
    void OnClickDimWar();
    void OnClickResearch();
    void OnClickTitanframe();
    void OnClickKestrels();
    /// The friend button opens the friend list; a tap through reflection would otherwise pass a zero tab, the
    /// recommendations.
    void OnClickFriend() { OpenFriend(EFriendState::FS_FRIEND); }
    void OpenFriend(EFriendState eState);
    void OnClickGuild();
    void OnClickGuildRaid();
    void OnClickBuyPackage();
    void OnClickShop(SHOP_MODE eMode = SHOP_MODE::ITEM);
    void OnClickBlackShop();
    void OnClickKestrelShop();
    void OpenCurrentDimRiftLobby();
    void OnClickDimRift();
    void OnClickSeasonTower(bool bOpenLastSeason);
    void OnClickEventDungeon();
    void OnClickOrbFactory();
    void OnClickEnchant();
    void OnClickQuest();
    void OnClickPostBox();
    void OnClickOption();
    void OnClickUserInfo();
    void OnClickKestrelBook();
    void OnClickEventPackage();
    void OnClickPowerPass();
    void OnClickGuideQuest();
    void OnClickInGameEvent();
    void OnClickChat();
    void OnClickPowerBoard();
    void OnClickFacebook();
    bool OnClickCannotUse() { return false; }
    void OnChangedEventDungeon();

    // --- lobby views, the robot lobby and visits

    void ChangeLobby(bool bShow);
    void ChangeLobbyView(bool bShow3DLobby);
    void OnClickShow2DLobby();
    void OnClickShow3DLobby();
    static void Open3DLobbyForce();
    void InitLobbyView(bool bInTutorial);
    void OnClickTitanframeLobby();
    void OpenTitanframeLobby(bool bOpen);
    void ShowTitanframeHanger();
    void OnClickBackButton();
    void OnClickHomeButton();
    void SetHomeOptionButton(bool bIsLobbyFocused);
    /// The top bar, hidden while the first series is chosen before the first login, when it has nothing to show.
    void ShowTopBarUnlessChoosingFirstSeries();
    void ShowBackButton(bool bActive);
    void ShowUserLevelName(bool bActive);
    /// The bar as the hub shows it in front: the player's level and name, and the settings button.
    void ShowOwnBar();
    /// Screens over the hub name themselves here; an empty title gives the level and name back.
    static void SetPanelTitle(const std::string& szTitle);
    /// Draws the hub's canvas in another mode; one already so, or no hub or canvas, is left alone.
    static void SwitchCanvasMode(CanvasMode mode);
    void SetDirectionalLightVisible(bool bShow);
    void SetTutorialLobby(TUTORIAL_KIND tutorialKind);
    void SetTutorialLobbyForce(TUTORIAL_KIND tutorialKind);
    bool CheckTutorialInLobbyHome();
    void SetupVisitOtherUser(bool isVisitOtherUser);
    void OnClickLeaveVisitUser();
    void InitCharacterModels(const IDeck* currentDeck);
    void OnClickCharacterModel(int64_t charUID);

    // --- countdowns

    void SetResearchRemainTime() { m_countdowns->SetResearchRemainTime(); }
    void OnResearchSlot(int iSlotNo, Ref<ResearchSlot> slotInfo);
    void OnChangedBlackShop() { m_countdowns->OnChangedBlackShop(); }

    // --- event icons, push reward, advert and pass

    void RefreshInGameEvent();
    void OnUpdateInGameEvent();
    void RefreshPushRewardEvent();
    void OnClickPushRewardIcon();
    void SetLobbyAdReward() { m_countdowns->SetLobbyAdReward(); }
    /// After a lobby advert was rewarded.
    void InitLobbyAdReward() { m_countdowns->InitLobbyAdReward(); }
    void OnClickLobbyAD();
    void OnAdRewarded(bool bSuccess);
    void OnResultWatchAd(bool bSuccess);
    void SetPassIcon();
    void OnChangedPassTier(int tier);
    void RefreshSeriesPackage();
    void OnClickSeriesPackage();
    /// The advert quest's move-to button: no package offer on the next focus.
    void SetNoShowPopupPackage() { noShowPopupPackage = true; }

    // --- idle hints

    void UpdateLobbyIdle();
    void CheckLobbyIdle();
    void ScrollLobbyIcon(int iIndex);
    IDLE_CASE CurrentIdleCase() const { return m_eCurrentIdleCase; }

    // --- currency bar

    void SetActiveContentPoint(CONTENTS_POINT_TYPE type) { m_currencyBar->SetActiveContentPoint(type); }
    void OnWindowFocused(Handle<UIFocusWindow> uiWindow) { m_currencyBar->OnWindowFocused(uiWindow); }
    /// The robot's stamina stands in the hub's own bar once the player has a robot or has collected one.
    void ShowOwnTitanframeStamina();
    static void ShowHonorPoint(bool bShow);
    static void ShowGuildCoin(bool bShow);
    static void ShowPiecePoint(bool bShow);
    static void ShowDimRiftPoint(bool bShow);
    void OnClickBuyGold() { m_currencyBar->OnClickBuyGold(); }
    void OnClickBuyCrystal() { m_currencyBar->OnClickBuyCrystal(); }
    void OnClickBuyStamina() { m_currencyBar->OnClickBuyStamina(); }
    void OnClickFriendPoint() { m_currencyBar->OnClickFriendPoint(); }
    void OnClickHonor() { m_currencyBar->OnClickHonor(); }
    void OnClickGuildCoin() { m_currencyBar->OnClickGuildCoin(); }
    void OnClickPowerToken() { m_currencyBar->OnClickPowerToken(); }
    void OnClickDimRiftPoint() { m_currencyBar->OnClickDimRiftPoint(); }
    void OnClickDimRiftEnergy() { m_currencyBar->OnClickDimRiftEnergy(); }
    void OnClickTitanframeStamina() { m_currencyBar->OnClickTitanframeStamina(); }

    // --- new-marks and change handlers

    void RefreshPostNew() { m_marks->RefreshPostNew(); }
    void RefreshChatNew() { m_marks->RefreshChatNew(); }
    void RefreshShopNew() { m_marks->RefreshShopNew(); }
    void RefreshGuildNew() { m_marks->RefreshGuildNew(); }
    void RefreshDowNew() { m_marks->RefreshDowNew(); }
    void RefreshDimWarNew() { m_marks->RefreshDimWarNew(); }
    void RefreshTowerNew() { m_marks->RefreshTowerNew(); }
    void RefreshGuildRaidNew() { m_marks->RefreshGuildRaidNew(); }
    void RefreshGachaNew() { m_marks->RefreshGachaNew(); }
    void RefreshPackageNew() { m_marks->RefreshPackageNew(); }
    void RefreshResearchNew() { m_marks->RefreshResearchNew(); }
    void RefreshDimRiftNew() { m_marks->RefreshDimRiftNew(); }
    void RefreshSeasonTowerNew() { m_marks->RefreshSeasonTowerNew(); }
    void RefreshEnchantNew() { m_marks->RefreshEnchantNew(); }
    void RefreshHangerNew() { m_marks->RefreshHangerNew(); }
    void RefreshKestrelNew() { m_marks->RefreshKestrelNew(); }
    void RefreshTitanframeNew() { m_marks->RefreshTitanframeNew(); }
    void RefreshHomeNew() { m_marks->RefreshHomeNew(); }
    void RefreshPowerBoardNew() { m_marks->RefreshPowerBoardNew(); }
    void RefreshQuestNew() { m_marks->RefreshQuestNew(); }
    void RefreshMissionNew() { m_marks->RefreshMissionNew(); }
    void RefreshKestrelBookNew() { m_marks->RefreshKestrelBookNew(); }
    void RefreshTitanframeMissionNew() { m_marks->RefreshTitanframeMissionNew(); }
    void RefreshEventQuestNew() { m_marks->RefreshEventQuestNew(); }
    void RefreshFriendNew() { m_marks->RefreshFriendNew(); }
    void RefreshGuideQuestNew() { m_marks->RefreshGuideQuestNew(); }
    void OnUpdatedKestrels();
    void OnUpdatedTitanframe();
    void OnUpdatedItems();
    void OnUpdatedMailCount();
    void OnUpdatedQuest();
    void OnUpdateEventQuest();
    void OnUpdatedFriendList();
    void OnMapInfoUpdate(const Ref<MapInfo>& mapInfo);
    void OnChangedAttendTime(int value);
    void OnChangedLanguage(LANGUAGE language);
    void OnChangedGuildWarReward(bool bRewarded);
    void OnUpdatedGuildInfo();
    void ApplyFonts(const UIFontManager::Fonts* fonts);

    // --- notices, attendance and the chat line

    static void NoticeSummonableKestrel();
    static void NoticeSummonableTitanframe();
    static void OpenAttendReward();
    static void OpenAttendNewReturn();
    void OnClickNewReturnAttend();
    void OnChangedNewReturnAttend(int value);
    void OnChangedRecentChat(const ChatText& chat);
    void ClearChatInfo();

private:
    /// Ends a scroll of the contents row to an entry that is under way, leaving the row where it has got to.
    void StopScrollingLobbyIcon();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

    // The start's steps, in their order.
    void StartHub();
    void RefreshButtonsAndMarks();
    void ResumeNoticesAndAskForFriends();
    void ShowSocialAndEscalation();
    static bool NeedsLobbyLogin();
    void StartVisit();
    static void ResetHeroesAndDay();
    void SubscribeChangeHandlers();
    static void TakeAutoModeAsStartMode();
    static void ForgetSearchedItemUnlessRetrying();
    void ActOnStartMode();
    void WatchUserLevel();
    static void AskForNoticesAndEvents();
    void SubscribeChat();
    static void ConnectGuildChat();
    static void RestorePurchases();
    void SubscribeFonts();
    void MarkStarted();
    void StartRepeatingRefreshes();
    void WriteConnectChatLine();

    void AskGuideQuestComplete();
    void RefreshGuideQuestButton(bool bRequest);
    bool ShowPopupPackage();
    bool RunFocusChain();
    void UpdateDeviceInput();
    void UpdateBackKeyWhileSeriesChosen();
    static void SkipTransformationCutScene();
    void Unsubscribe();
    bool Updating() const { return !m_bStarted || isFocused(); }
    Routine CoWaitLogin();
    Routine CoWaitForWindowManagerInit();
    Routine ShowConnectMessage();
    Routine CoDimWarEscalationEndCount();
    Routine DisabledLobbySceneMesh();
    static void AddConnectChatLine();

    static constexpr float RefreshSeconds = 1;
    static constexpr void (UILobbyScene::*RepeatingRefreshes[])() = {&UILobbyScene::RefreshEventDungeonIcon,
                                                                     &UILobbyScene::RefreshPushRewardEvent,
                                                                     &UILobbyScene::RefreshSeriesPackage};

    static inline START_MODE s_startMode = START_MODE::NONE;
    static inline bool s_isBuyStamina = false;
    static inline Handle<UILobbyScene> s_curLobbyUI;
    static inline int s_iLastUserLevel = 0;
    static inline bool s_isShowConnectMessage = false;
    static inline bool s_bInInitializedWindowManager = false;
    /// Kept for the run: held by each hub, it began again with every return to the lobby, and the offer with it.
    static inline DateTime showPopupPackageCoolTime = DateTime::MinValue;
    /// The day's gifts that the lobby greets the player with by itself, by kind: the region-local day on which each
    /// last did since the login.
    ENUM(GREETING, ATTEND, ATTEND_NEW_RETURN, EVENT_ATTEND, ATTEND_PACK_105, ATTEND_PACK_106);
    static inline Dictionary<GREETING, DateTime> s_dicGreetedOn;
    /// True once a day and login for each kind: the first time it is asked.
    static bool GreetsToday(GREETING greeting);
    static void ForgetGreetings();

    bool m_bStarted = false;
    LOBBY_MODE m_eLobbyMode = LOBBY_MODE::NONE;
    std::optional<RoutineHandle> coWaitForWindowManagerInit, coDimWarEnd, coDisabledLobbySceneMesh, coScrollLobbyIcon;
    bool noShowPopupPackage = false;
    std::string lastEventDungeonLobbyIcon;
    TimeSpan inGameEventRemainTime{};
    float inGameEventRefreshTimeElapsedTime = std::numeric_limits<float>::max();
    float fLobbyIdleCheckTime = 0;
    IDLE_CASE m_eCurrentIdleCase = IDLE_CASE::NONE;
    Handle<LobbyIdleManager> m_IdleManager;
    SortedList<int, Handle<UICharacterModel>> m_sltCharModels;
    /// The parts of the hub that are components of their own, on its node or below it.
    Handle<UIHubMarks> m_marks;
    Handle<UIHubCurrencyBar> m_currencyBar;
    Handle<UIHubCountdowns> m_countdowns;

    // Template objects. The hub's template leaves out m_objEscalation and m_objSeriesPackage.
    Handle<Node> m_objFacebook, m_objEscalation, m_objGuideQuestButton;
    Handle<Node> m_objSeriesPackage;
    // Content buttons: the button, its lock and the lock's label.
    Handle<Node> m_objDimRiftButton, m_objLockDimRiftButton;
    Handle<Label> m_txtDimRiftButton;
    Handle<Node> m_objSeasonTowerButton, m_objLockSeasonTowerButton;
    Handle<Label> m_txtSeasonTowerButton;
    Handle<Node> m_objSpecialShopButton, m_objLockSpecialShopButton;
    Handle<Label> m_txtSpecialShopButton;
    Handle<Node> m_objFriendButton, m_objLockFriendButton;
    Handle<Label> m_txtFriendButton;
    /// The side column's way to the friends, locked as the tile is.
    Handle<Node> m_objFriendShortcut, m_objLockFriendShortcut;
    Handle<Label> m_txtFriendShortcut;
    Handle<Node> m_objKestrelBookButton, m_objLockKestrelBookButton;
    Handle<Label> m_txtKestrelBookButton;
    Handle<Node> m_objDowButton, m_objLockDowButton;
    Handle<Label> m_txtDowButton;
    Handle<Node> m_objDimWarButton, m_objLockDimWarButton;
    Handle<Label> m_txtDimWarButton;
    Handle<Node> m_objTowerButton, m_objLockTowerButton;
    Handle<Label> m_txtTowerButton;
    Handle<Node> m_objResearchButton, m_objLockResearchButton;
    Handle<Label> m_txtResearchButton;
    Handle<Node> m_objEventDungeonButton, m_objLockEventDungeonButton;
    Handle<Label> m_txtEventDungeonButton;
    Handle<SkeletonGraphic> m_aniEventDungeonIcon;
    Handle<Node> m_objGuildButton, m_objLockGuildButton;
    Handle<Label> m_txtGuildButton;
    Handle<Node> m_objGuildRaidButton, m_objLockGuildRaidButton;
    Handle<Label> m_txtGuildRaidButton;
    Handle<Node> m_objTitanframeMissionButton, m_objLockTitanframeMissionButton;
    Handle<Label> m_txtTitanframeMissionButton;
    Handle<Node> m_objOrbFactoryButton, m_objLockOrbFactoryButton;
    Handle<Label> m_txtOrbFactoryButton;
    Handle<Node> m_objTitanframeHangerButton, m_objLockTitanframeHangerButton;
    Handle<Label> m_txtTitanframeHangerButton;
    // Views and the top bar.
    Handle<Node> m_objTitanframeLobby, m_objOptionButton, m_objHomeButton, m_objBackButton, m_objLevelName;
    List<Handle<Node>> m_arrHideByTfLobby, m_arrShowByTfLobby;
    Handle<Image> _uiPanelTopBackground;
    Handle<Label> m_txtWindowTitle;
    Handle<Node> m_objDirectionalLight, m_objTFCamera, m_transContentsTutorial;
    List<Handle<Node>> m_arrEnableUIForVisitOtherUser, m_arrDisableUIForVisitOtherUser;
    Handle<Node> m_objTitanframe;
    Handle<Label> m_txtVisitOtherUserLabel;
    Ref<Template> m_tmplCharModel;
    List<Handle<Node>> m_arrTransCharModels;
    Handle<Node> m_trTitanframeContainerRoot, m_trTitanframeRootLeft, m_trTitanframeRootRight;
    // Events, push reward, advert and pass.
    Handle<Node> m_objInGameEventRoot;
    List<Handle<Node>> m_arrInGameEvent;
    List<Handle<Label>> m_arrInGameEventRemainTime;
    Handle<Node> m_objAttendEventIcon, m_objGachaEventIcon, m_objDowEventIcon, m_objMissionEventIcon;
    Handle<Node> m_objTitanframeMissionEventIcon, m_objDimWarEventIcon, m_objKestrelEventIcon, m_objQuestEventIcon;
    Handle<Node> m_objPushRewardIcon, m_objPushRewardReceiveRemainTime, m_objPushRewardGuideText;
    Handle<Label> m_txtPushRewardReceiveRemainTime, m_txtPushRewardGuideText;
    Handle<Node> m_objPowerPass, m_objMegaPowerPass;
    Handle<UIAsyncSprite> m_sprNormalPassIcon, m_sprMegaPassIcon;
    Handle<UINewIcon> m_newPowerPass;
    // Idle hints.
    Handle<Node> m_objLobbyIdle;
    Handle<Label> m_txtLobbyIdle;
    List<Handle<Node>> m_arLobbyIdleFocus;
    Handle<ScrollView> m_scrollLobbyContents;
    // Notices and the chat line.
    Handle<Node> m_objLeftAttend;
    Handle<UINewIcon> m_newLeftAttend;
    Handle<UIChatLine> m_compChatLine;
};

} // namespace orvex
