// What the hub shows beside its buttons: countdowns, event icons, idle hints, currency slots, new-marks, notices and
// the chat line.

#include "lobby/hub/UILobbyScene.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "features/guild/GuildManager.h"
#include "features/pvp/DimRiftManager.h"
#include "features/quests/events/InGameEventManager.h"
#include "features/quests/pass/PowerPassManager.h"
#include "features/shop/BlackShopManager.h"
#include "features/social/ChatManager.h"
#include "features/social/UIChatLine.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "protocol/shop/ShopRecords.h"
#include "startup/LobbyLoginManager.h"
#include "state/GuideQuestManager.h"
#include "state/ResearchManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/quests/AdRewardData.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UICommonTextTooltip.h"
#include "ui/UILocalizedText.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

namespace {

using TIME_FORMAT = StringData::TIME_FORMAT;

/// The whole seconds left, or -1 once the moment has passed.
int SecondsTo(DateTime end)
{
    // Part seconds are cut off: 59.9 gives 59 and 1.0 gives 1, while 0.8 already gives -1. Zero is
    // not returned, so callers may test for less than 1 to learn that the moment has passed.
    const float remain = VornDefines::GetRemainTime(end);
    return remain >= 1 ? int(remain) : -1;
}

std::string Countdown(int seconds)
{
    // One format serves the hub's countdowns, with the hours kept in it: 3725 seconds are 1 hour,
    // 2 minutes and 5 seconds.
    return StringData::FormatTimeCount(seconds, TIME_FORMAT::HH_MM_SS);
}

bool TutorialsDone()
{
    // The hints and the summon notices both ask this before they show themselves. One flag alone
    // is not enough, since the lobby has a tutorial that is finished separately.
    return TutorialManager::isTutorialComplete() && TutorialLobby::s_bLobbyTutorialFinished;
}

} // namespace

// --- countdowns

void UILobbyScene::SetResearchRemainTime()
{
    if (!ResearchManager::IsResearchAvailable() || !ResearchManager::IsInstantiated())
        return;
    // The end of the soonest research is kept here and counted down by UpdateResearchRemainTime
    // without asking the manager again. DateTime::MinValue stands for no research running and
    // hides the countdown.
    s_dtResearchRemainTime = ResearchManager::Instance()->GetLeastRemainTimeResearch();
    m_objResearchRemainTime->SetActive(s_dtResearchRemainTime != DateTime::MinValue);
}

void UILobbyScene::OnResearchSlot(int /*iSlotNo*/, Ref<ResearchSlot> /*slotInfo*/)
{
    // Whatever the slot, the mark and the kept end time are both worked out afresh, because the
    // changed slot need not be the one that ends first.
    RefreshResearchNew();
    SetResearchRemainTime();
}

void UILobbyScene::UpdateResearchRemainTime()
{
    // The marker for no research must be kept out of the countdown, as it is a date long past and
    // not an end time.
    if (ResearchManager::IsResearchAvailable() && s_dtResearchRemainTime != DateTime::MinValue)
        m_txtResearchRemainTime->text(Countdown(SecondsTo(s_dtResearchRemainTime)));
}

namespace {

bool IsBlackShopShown()
{
    // The order matters: the instance is asked only after it is known to exist. An open shop still
    // counts as not shown until its item list has been set up, so the button does not lead to an
    // empty shop.
    return BlackShopManager::IsBlackShopAvailable() && BlackShopManager::IsInstantiated() &&
           BlackShopManager::Instance()->IsBlackShopOpened() && BlackShopManager::Instance()->IsShopItemListInitialized;
}

} // namespace

void UILobbyScene::OnChangedBlackShop()
{
    m_objBlackShop->SetActive(IsBlackShopShown());
}

void UILobbyScene::UpdateBlackShopCloseRemainTime()
{
    // The state is asked on each update, so the button goes away by itself when the shop closes.
    // The return also guards the last line, which uses the manager's instance without a test of
    // its own.
    if (!IsBlackShopShown()) {
        OnChangedBlackShop();
        return;
    }
    m_txtBlackShopCloseRemainTime->text(Countdown(SecondsTo(BlackShopManager::Instance()->ShopEndTime())));
}

void UILobbyScene::UpdateGuildContentBlockRemainTime()
{
    const auto guild = GuildManager::IsInstantiated() ? GuildManager::Instance() : nullptr;
    // The record is null without a guild manager, without a guild and without a member entry.
    // Testing it first below therefore also covers a null guild, and IsBlockContents is reached
    // only with a manager at hand.
    const auto mine = guild && GuildManager::isJoinedGuild() ? guild->GetGuildMemberMine() : nullptr;
    if (!mine || !guild->IsBlockContents()) {
        m_objGuildContentBlock->SetActive(false);
        return;
    }
    m_objGuildContentBlock->SetActive(true);
    // The time counts to the date in the player's own member record, so it belongs to this member
    // and not to the guild as a whole.
    m_txtGuildContentBlockRemainTime->text(Countdown(SecondsTo(mine->dateOpenContents())));
}

void UILobbyScene::UpdateDimRiftWaintForInitRemainTime()
{
    if (!DimRiftManager::IsDimRiftAvailable())
        return;
    // Waiting swaps two looks of one button: the lock and the countdown, or the plain caption. The
    // three are set on each update, so the button opens again by itself once the wait is cleared.
    const bool waiting = DimRiftManager::IsDimRiftWaitForInit();
    m_objLockDimRiftButton->SetActive(waiting);
    m_txtDImRiftWaitForInitRemainTime->SetActive(waiting);
    m_txtDimRiftButton->SetActive(!waiting);
    if (!waiting)
        return;
    const int seconds = SecondsTo(DimRiftManager::DimRiftInitWaitingTime());
    m_txtDImRiftWaitForInitRemainTime->text(Countdown(seconds));
    // SecondsTo gives -1 once the moment has passed, which ends the wait here. The button still
    // looks locked in this call; the next one finds no wait and puts the caption back.
    if (seconds < 1)
        DimRiftManager::ClearDimRiftWaitForInit();
}

void UILobbyScene::UpdateLobbyAdWatchRemainTime()
{
    // While an advert can be watched, only the cover for the waiting time is touched, and it is
    // hidden at the end. The countdown matters in the other case alone.
    const bool available = UserManager::IsLobbyADWatchAvailable();
    if (!available) {
        // The wait is counted to the end of the day, not from the last advert watched.
        const int seconds = int(OrvexRPGNetwork::currentLocalRemainSecondsToday());
        if (seconds < 1) {
            SetLobbyAdReward();
            m_txtLobbyAdWatchRemainTime->text("");
        } else {
            // Clearing the flag during the countdown arms one redraw for its end. At 2 and 1
            // seconds it is cleared; at 0 SetLobbyAdReward runs and sets it, and further calls at
            // 0 return at once instead of loading the picture again.
            bSetLobbyADReward = false;
            m_txtLobbyAdWatchRemainTime->text(Countdown(seconds));
        }
    }
    m_objLobbyAdWatchCoolTime->SetActive(!available);
}

// --- event icons, push reward, advert and pass

void UILobbyScene::RefreshInGameEvent()
{
    // The sum grows on each call until it is above one second, and the work is done on the call
    // after that. It takes unscaled time, so a change of game speed does not alter the pace.
    if (inGameEventRefreshTimeElapsedTime <= 1.0f) {
        inGameEventRefreshTimeElapsedTime += Time::unscaledDeltaTime();
        return;
    }
    if (InGameEventManager::IsInstantiated()) {
        const auto events = InGameEventManager::Instance();
        events->UpdateInGameEvent(true);
        if (events->InGameEventDataList().IsEmpty()) {
            // An empty list hides the whole event panel. With events listed but no remaining time
            // given, the panel keeps its last state.
            m_objInGameEventRoot->SetActive(false);
        } else if (events->GetEventRemainTime(inGameEventRemainTime)) {
            m_objInGameEventRoot->SetActive(true);
            // A started event takes the second look, index 1, and otherwise the first is used,
            // index 0. Objects and labels share this index, so both arrays must keep the same
            // order.
            const int shown = events->HasStartEvent() ? 1 : 0;
            for (int i = 0; i < m_arrInGameEvent.Count(); ++i)
                SetActiveEx(m_arrInGameEvent[i], i == shown);
            if (const auto label = m_arrInGameEventRemainTime.Get(shown))
                label->text(Countdown(int(inGameEventRemainTime.totalSeconds())));
        }
        using enum EInGameEventType;
        // The list is searched until one type is found running. The icon for the day's missions,
        // for one, goes on for either of its two types.
        const auto any = [&](std::initializer_list<EInGameEventType> types) {
            for (const auto type : types) {
                if (events->HasInGameEvent(type))
                    return true;
            }
            return false;
        };
        m_objAttendEventIcon->SetActive(any({EET_ATTENDANCE_REWARD}));
        m_objGachaEventIcon->SetActive(any({EET_GACHA_PROB}));
        m_objDowEventIcon->SetActive(any({EET_DOW, EET_DOW_ENTRY}));
        m_objMissionEventIcon->SetActive(any({EET_MISSION, EET_MISSION_STAMINA}));
        m_objTitanframeMissionEventIcon->SetActive(any({EET_TITANFRAME_MISSION_STAMINA}));
        m_objDimWarEventIcon->SetActive(any({EET_DIM_WAR_HONOR}));
        m_objKestrelEventIcon->SetActive(any({EET_KESTREL_ENCHANT_GOLD, EET_EXP_TOWER_EXP, EET_EXP_TOWER_GOLD}));
        m_objQuestEventIcon->SetActive(any({EET_QUEST_REWARD}));
    } else {
        m_objInGameEventRoot->SetActive(false);
    }
    if (PowerPassManager::IsInstantiated()) {
        // Ending an expired pass has to come before the icons are set, or they would show it for
        // about another second.
        PowerPassManager::Instance()->CheckPassEnd();
        SetPassIcon();
    }
    inGameEventRefreshTimeElapsedTime = 0;
}

void UILobbyScene::OnUpdateInGameEvent()
{
    // The call is made by name and reaches the children that have such a method, so the string and
    // the method's name must be changed together.
    node()->CallMethodInChildren("RefreshInGameEventBonus");
}

void UILobbyScene::RefreshPushRewardEvent()
{
    // A started hub without the focus is skipped. The first call, made before the start, is let
    // through so that the icon does not wait for a focus.
    if (m_bStarted && !isFocused())
        return;
    if (!UserManager::IsPushRewardEventOn()) {
        m_objPushRewardIcon->SetActive(false);
        return;
    }
    // This shows words in place of the time. The time's text is emptied as well as hidden, and the
    // countdown below does the same the other way round.
    const auto guide = [&](std::string_view textId) {
        m_objPushRewardReceiveRemainTime->SetActive(false);
        m_txtPushRewardReceiveRemainTime->text("");
        m_objPushRewardGuideText->SetActive(true);
        // Bound to its id, so that it follows a language chosen while another window has the focus.
        TextEx::SetLocalizedText(m_txtPushRewardGuideText, textId);
    };
    const auto countdown = [&] {
        m_objPushRewardReceiveRemainTime->SetActive(true);
        // Part seconds are dropped before formatting, so 90.7 is shown as 90 seconds, that is 1
        // minute and 30.
        m_txtPushRewardReceiveRemainTime->text(Countdown(int(UserManager::PushRewardRemainSeconds())));
        m_objPushRewardGuideText->SetActive(false);
        m_txtPushRewardGuideText->text("");
    };
    // Three answers are tried in a fixed order: choose, collect, wait. The choice comes first,
    // because the request for the reward carries the chosen hero.
    if (!UserManager::IsPushRewardOnGracePeriod()) {
        m_objPushRewardIcon->SetActive(true);
        if (UserManager::IsPushRewardNeedSelect())
            guide("STRING_CODE_UI_PUSH_REWARD_SELECT_GUIDE");
        else if (UserManager::IsPushRewardReceivable())
            guide("STRING_CODE_UI_PUSH_REWARD_RECEIVE_GUIDE");
        else
            countdown();
        return;
    }
    // The grace period is for those who have already chosen. Without a choice the icon is hidden,
    // and the select text is not used from here on.
    if (UserManager::IsPushRewardNeedSelect()) {
        m_objPushRewardIcon->SetActive(false);
        return;
    }
    m_objPushRewardIcon->SetActive(true);
    if (UserManager::IsPushRewardReceivable())
        guide("STRING_CODE_UI_PUSH_REWARD_RECEIVE_GUIDE");
    else
        countdown();
}

void UILobbyScene::OnClickPushRewardIcon()
{
    if (!UserManager::IsPushRewardEventOn())
        return;
    // A reward that is ready is asked for at once. Any other state, the countdown among them,
    // leads to the hero choice. The return is outside the inner test, so a missing network object
    // makes the tap do nothing.
    if (UserManager::IsPushRewardReceivable()) {
        if (OrvexRPGNetwork::IsInstantiated())
            OrvexRPGNetwork::Instance()->SEND_P_PUSH_REWARD_EVENT_RECV_REQ(UserManager::UserNo(),
                                                                           UserManager::PushRewardSelectedKestrelId());
        return;
    }
    Places::OpenHeroChoice();
}

void UILobbyScene::SetLobbyAdReward()
{
    // The flag is read and set in one step, so the pictures are loaded once until something clears
    // it. InitLobbyAdReward clears it on purpose, and the countdown clears it while it runs.
    if (std::exchange(bSetLobbyADReward, true))
        return;
    const std::string path = AdRewardData::GetIconPath(UserManager::LastLobbyADRewardDataID());
    const bool available = UserManager::IsLobbyADWatchAvailable();
    // An empty path means no picture for the reward, and then both sprites are hidden. The locked
    // one needs a path and also an advert that cannot be watched now.
    m_sprLobbyAdReward->SetActive(!path.empty());
    if (!path.empty())
        m_sprLobbyAdReward->SetSpriteAsync(path);
    m_sprLockLobbyAdReward->SetActive(!available && !path.empty());
    if (!available && !path.empty())
        m_sprLockLobbyAdReward->SetSpriteAsync(path);
    // The time label follows the waiting state even when there is no picture to show.
    m_txtLobbyAdWatchRemainTime->SetActive(!available);
}

void UILobbyScene::InitLobbyAdReward()
{
    // Without this the draw would be skipped whenever an earlier one had left the flag set.
    bSetLobbyADReward = false;
    SetLobbyAdReward();
}

void UILobbyScene::OnClickLobbyAD()
{
    // Mended: a tap on the shown button did nothing. No advert plays from the hub, so it says that none was shown.
    OnResultWatchAd(false);
}

void UILobbyScene::OnResultWatchAd(bool bSuccess)
{
    // Only a failure is told to the player. The reward is asked for in OnAdRewarded, which shows
    // the same words on failure and then sends nothing.
    if (!bSuccess)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
}

void UILobbyScene::OnAdRewarded(bool bSuccess)
{
    if (!bSuccess) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
        return;
    }
    // The client only asks; it changes no balance itself. The type tells the server which advert
    // place the reward is for.
    if (OrvexRPGNetwork::IsInstantiated())
        OrvexRPGNetwork::Instance()->SEND_P_AD_VIEW_REWARD_REQ(UserManager::UserNo(),
                                                               EAdViewRewardType::AVRT_MAIN_LOBBY);
}

void UILobbyScene::SetPassIcon()
{
    if (!PowerPassManager::IsInstantiated())
        return;
    const auto pass = PowerPassManager::Instance();
    // Both buttons go when the pass is closed, whether or not the player owned the mega pass.
    if (!pass->IsPassOpened()) {
        m_objPowerPass->SetActive(false);
        m_objMegaPowerPass->SetActive(false);
        return;
    }
    const auto& data = pass->CurrentPassData();
    // With the pass open but no record found, the return comes before any change, so the last
    // pictures stay.
    if (!data)
        return;
    m_objPowerPass->SetActive(true);
    m_sprNormalPassIcon->SetSpriteAsync(data->m_szPassIconPath);
    // Ownership is read on each call, and RefreshInGameEvent calls this about once a second, so a
    // purchase shows without a handler of its own.
    m_objMegaPowerPass->SetActive(pass->HaveMegaPass());
    if (pass->HaveMegaPass() && m_sprMegaPassIcon)
        m_sprMegaPassIcon->SetSpriteAsync(data->m_szMegaPassIconPath);
}

void UILobbyScene::OnChangedPassTier(int /*tier*/)
{
    m_newPowerPass->RefreshPowerPassNew();
}

void UILobbyScene::RefreshSeriesPackage()
{
    SetActiveEx(m_objSeriesPackage, false);
}

void UILobbyScene::OnClickSeriesPackage()
{
    Places::OpenSeriesPackage();
}

// --- idle hints

void UILobbyScene::UpdateLobbyIdle()
{
    const auto login = LobbyLoginManager::loginProgress();
    // During a login the whole idle check is left out, the wait included, so the hint does not
    // appear while the login's own steps are running.
    if (login != LOBBY_LOGIN_PROGRESS::NONE && login != LOBBY_LOGIN_PROGRESS::FINISHED)
        return;
    const bool input = Input::touchCount() > 0 || Input::pointerPressed() || Input::anyKey();
    // All four must hold for the wait to go on. A touch, a held key or a window in front goes to
    // the other branch, and the wait starts over from zero.
    if (!input && isFocused() && TutorialsDone() && m_bStarted) {
        // One hint is shown at a time, and it stays until the player acts or the hub loses the
        // focus. No new check is made while it is up.
        if (m_eCurrentIdleCase != IDLE_CASE::NONE) {
            fLobbyIdleCheckTime = 0;
            return;
        }
        // The reserved shop's notice does not wait for the idle time and does not heed the setting
        // for suggestions, which is read only in the other branch.
        if (BlackShopManager::IsBlackShopAvailable() && BlackShopManager::IsInstantiated() &&
            BlackShopManager::Instance()->IsReserveShopOpenNotify()) {
            CheckLobbyIdle();
        } else {
            if (!Vorn5DataManager::isIdleSuggestionOn())
                return;
            // The time is added after this test. With a limit of 10 and steps of 0.5, the sum
            // reaches 10 at the end of the twentieth call, and the hint comes on the twenty-first.
            if (fLobbyIdleCheckTime >= LobbyIdleManager::LOBBY_IDLE_MAX_WAIT_TIME) {
                fLobbyIdleCheckTime = 0;
                CheckLobbyIdle();
            }
        }
        fLobbyIdleCheckTime += Time::deltaTime();
    } else {
        fLobbyIdleCheckTime = 0;
        if (m_eCurrentIdleCase != IDLE_CASE::NONE) {
            // The case goes back to NONE before the last test of the method, which then hides the
            // panel in the same call as the focus objects.
            m_eCurrentIdleCase = IDLE_CASE::NONE;
            for (const auto& focus : m_arLobbyIdleFocus)
                SetActiveEx(focus, false);
        }
    }
    // This also catches a check that found nothing to suggest, since CheckLobbyIdle turns the
    // panel on without looking at the case.
    if (m_eCurrentIdleCase == IDLE_CASE::NONE)
        m_objLobbyIdle->SetActive(false);
}

void UILobbyScene::CheckLobbyIdle()
{
    // The node and its manager are made when the first hint is looked for, and the member then
    // keeps them for later checks.
    if (!m_IdleManager)
        m_IdleManager = Node::Create(LobbyIdleManager::ObjectName)->AddComponent<LobbyIdleManager>();
    m_eCurrentIdleCase = m_IdleManager->CheckCondition();
    // A case without words empties the label, so the text of an earlier hint does not come back.
    m_txtLobbyIdle->text(m_IdleManager->GetIdleCaseString(m_eCurrentIdleCase).value_or(""));
    m_objLobbyIdle->SetActive(true);
    for (const auto& focus : m_arLobbyIdleFocus)
        SetActiveEx(focus, false);
    // The array is read by the case's number; adding a case in the middle of IDLE_CASE would light
    // the wrong button unless the array is changed as well.
    SetActiveEx(m_arLobbyIdleFocus.Get(int(m_eCurrentIdleCase)), true);
    ScrollLobbyIcon(LobbyIdleManager::GetLobbyContentIndexByCase(m_eCurrentIdleCase));
}

void UILobbyScene::ScrollLobbyIcon(int iIndex)
{
    // A scroll still running is ended first, as two at once would pull the row to two places. This
    // happens for -1 as well, which stops the row and starts nothing.
    if (coScrollLobbyIcon) {
        StopRoutine(*coScrollLobbyIcon);
        coScrollLobbyIcon.reset();
    }
    if (iIndex != -1)
        coScrollLobbyIcon = StartRoutine(CoInitScrollRect(m_scrollLobbyContents, iIndex, 0.3f));
}

// --- currency bar

void UILobbyScene::SetActiveContentPoint(CONTENTS_POINT_TYPE type)
{
    using enum CONTENTS_POINT_TYPE;
    // A window with no wish of its own leaves the bar as the window before it had it.
    if (type == DONT_CARE)
        return;
    // The type decides each slot on each call, so nothing is left over from the last one.
    // TITANFRAME_STAMINA shows crystals, gold, stamina, friend points and the robot's stamina;
    // DIM_RIFT shows the three basics with its energy and points; POWER_TOKEN shows the token
    // alone.
    const bool basics = type != POWER_TOKEN;
    m_objCrystal->SetActive(basics);
    m_objGold->SetActive(basics);
    m_objStamina->SetActive(basics);
    m_objFriendPoint->SetActive(type == FRIEND_POINT || type == TITANFRAME_STAMINA);
    m_objHonorPoint->SetActive(type == HONOR_POINT);
    m_objGuildCoin->SetActive(type == GUILD_COIN);
    m_objRaidStamina->SetActive(type == RAID_STAMINA);
    m_objPiecePoint->SetActive(type == PIECE_POINT);
    m_objTitanframeStamina->SetActive(type == TITANFRAME_STAMINA);
    m_objDimRiftEnergy->SetActive(type == DIM_RIFT);
    m_objDimRiftPoint->SetActive(type == DIM_RIFT);
    m_objPowerToken->SetActive(type == POWER_TOKEN);
}

void UILobbyScene::OnWindowFocused(Handle<UIFocusWindow> uiWindow)
{
    // The bar follows the window that takes the focus, through the type that window reports. An
    // empty handle leaves the bar unchanged.
    if (uiWindow)
        SetActiveContentPoint(uiWindow->GetContentPointType());
}

namespace {

void ShowSlot(bool bShow, UIFocusWindow::CONTENTS_POINT_TYPE type)
{
    const auto hub = UILobbyScene::lobbySceneUI();
    if (!hub)
        return;
    // Switching on sets the slot directly. Switching off does not restore the slot shown before
    // but treats the hub as newly focused, which brings back the hub's own type. Without a hub
    // there is no bar to change.
    if (bShow)
        hub->SetActiveContentPoint(type);
    else
        hub->OnWindowFocused(hub);
}

} // namespace

void UILobbyScene::ShowHonorPoint(bool bShow)
{
    // Since one type is set at a time, showing a second slot replaces the first, and hiding either
    // one ends at the hub's own slots.
    ShowSlot(bShow, CONTENTS_POINT_TYPE::HONOR_POINT);
}

void UILobbyScene::ShowGuildCoin(bool bShow)
{
    ShowSlot(bShow, CONTENTS_POINT_TYPE::GUILD_COIN);
}

void UILobbyScene::ShowPiecePoint(bool bShow)
{
    ShowSlot(bShow, CONTENTS_POINT_TYPE::PIECE_POINT);
}

void UILobbyScene::ShowDimRiftPoint(bool bShow)
{
    ShowSlot(bShow, CONTENTS_POINT_TYPE::DIM_RIFT);
}

void UILobbyScene::OnClickBuyGold()
{
    Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::GOLD);
}

void UILobbyScene::OnClickBuyCrystal()
{
    Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::CRYSTAL);
}

void UILobbyScene::OnClickBuyStamina()
{
    // The switch guards the tap itself, so the stamina button does nothing while buying is off,
    // even though the slot stays visible.
    if (!s_isBuyStamina)
        return;
    Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::STAMINA);
}

void UILobbyScene::OnClickHonor()
{
    OnClickShop(SHOP_MODE::HONOR);
}

void UILobbyScene::OnClickGuildCoin()
{
    // Without guild content or a guild the tap is passed over in silence. A member still in the
    // waiting time after joining is told why instead, and only then is the shop left closed.
    if (!GuildManager::IsGuildContentAvailable() || !GuildManager::isJoinedGuild())
        return;
    if (GuildManager::IsInstantiated() && GuildManager::Instance()->IsBlockContents()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_24_HOUR_AFTER_GUILD_JOIN");
        return;
    }
    OnClickShop(SHOP_MODE::GUILD);
}

void UILobbyScene::OnClickPowerToken()
{
    // The purchase starts only from the popup's yes, so a stray tap on the slot costs nothing.
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_POWERBOARD_ASK_BUY_TOKEN", [] { CommonUI::OnClickBuyPowerToken(); });
}

void UILobbyScene::OnClickDimRiftPoint()
{
    // The level is tested before the shop opens, and the popup is given the level needed so that
    // it can name it.
    if (!DimRiftManager::IsDimRiftLevelAvailable()) {
        GlobalTopUI::OpenContentsUserLevelLimitPopup(VornDefines::DIM_RIFT_LIMIT_USER_LEVEL);
        return;
    }
    OnClickShop(SHOP_MODE::DIM_RIFT);
}

void UILobbyScene::OnClickDimRiftEnergy()
{
    // The tooltip is placed at its anchor's position at the moment of the tap; without an anchor
    // bound there is nowhere to put it, and the tap does nothing. The robot's stamina works the
    // same way.
    if (m_trsRiftPEnergyTooltip)
        UICommonTextTooltip::ShowTooltip(StringData::GetLocalizedString("STRING_CODE_RIFT_TOOLTIP_PROTECTION_ENERGY"),
                                         m_trsRiftPEnergyTooltip->position(), true);
}

void UILobbyScene::OnClickTitanframeStamina()
{
    if (m_trsTitanframeStaminaTooltip)
        UICommonTextTooltip::ShowTooltip(StringData::GetLocalizedString("LOBBY_TOOLTIP_BLUE_STAMINA"),
                                         m_trsTitanframeStaminaTooltip->position(), true);
}

// --- new-marks and change handlers

#define ORVEX_HUB_MARK(Operation, field, call)                                                                         \
    void UILobbyScene::Operation()                                                                                     \
    {                                                                                                                  \
        if (field)                                                                                                     \
            field->call;                                                                                               \
    }

// Each line defines one member that tests its mark before using it, so a handler may call it when
// that mark is not bound. The names do not all match: RefreshMissionNew calls the mark's
// RefreshAdventureNew, and RefreshDimRiftNew calls RefreshDimRiftLobbyNew.
ORVEX_HUB_MARK(RefreshPostNew, m_newPost, RefreshPostNew())
ORVEX_HUB_MARK(RefreshChatNew, m_newChat, RefreshChatNew())
ORVEX_HUB_MARK(RefreshShopNew, m_newShop, RefreshShopNew())
ORVEX_HUB_MARK(RefreshGuildNew, m_newGuild, RefreshGuildNew())
ORVEX_HUB_MARK(RefreshDowNew, m_newDow, RefreshDowNew())
ORVEX_HUB_MARK(RefreshDimWarNew, m_newDimWar, RefreshDimWarNew())
ORVEX_HUB_MARK(RefreshTowerNew, m_newTower, RefreshTowerNew())
ORVEX_HUB_MARK(RefreshGuildRaidNew, m_newGuildRaid, RefreshGuildRaidNew())
ORVEX_HUB_MARK(RefreshGachaNew, m_newGacha, RefreshGachaNew())
ORVEX_HUB_MARK(RefreshResearchNew, m_newResearch, RefreshResearchNew())
ORVEX_HUB_MARK(RefreshDimRiftNew, m_newDimRift, RefreshDimRiftLobbyNew())
ORVEX_HUB_MARK(RefreshSeasonTowerNew, m_newSeasonTower, RefreshSeasonTowerNew())
ORVEX_HUB_MARK(RefreshEnchantNew, m_newEnchant, RefreshEnchantNew())
ORVEX_HUB_MARK(RefreshHangerNew, m_newHanger, RefreshHangerNew())
ORVEX_HUB_MARK(RefreshKestrelNew, m_newKestrel, RefreshKestrelNew())
ORVEX_HUB_MARK(RefreshTitanframeNew, m_newTitanframe, RefreshTitanframeNew())
ORVEX_HUB_MARK(RefreshHomeNew, m_newHomeButton, RefreshHomeNew())
ORVEX_HUB_MARK(RefreshPowerBoardNew, m_newPowerBoard, RefreshPowerBoardNew())
ORVEX_HUB_MARK(RefreshQuestNew, m_newQuest, RefreshQuestNew())
ORVEX_HUB_MARK(RefreshMissionNew, m_newMission, RefreshAdventureNew())
ORVEX_HUB_MARK(RefreshKestrelBookNew, m_newKestrelBook, RefreshKestrelBookNew())
ORVEX_HUB_MARK(RefreshTitanframeMissionNew, m_newTitanframeMission, RefreshTitanframeMissionNew())
ORVEX_HUB_MARK(RefreshEventQuestNew, m_newEventQuest, RefreshEventQuestNew())
ORVEX_HUB_MARK(RefreshFriendNew, m_newFriend, RefreshFriendNew())

#undef ORVEX_HUB_MARK

void UILobbyScene::RefreshPackageNew()
{
    if (m_newPackageScreen)
        m_newPackageScreen->RefreshPackageNew();
}

void UILobbyScene::RefreshGuideQuestNew()
{
    const auto guide = GuideQuestManager::IsInstantiated() ? GuideQuestManager::Instance() : nullptr;
    // The quest counts as complete only between its end and the taking of its reward. Without a
    // manager the result is false, so the ordinary text is shown. The two texts take opposite
    // values and cannot both be seen.
    const bool complete = guide && guide->IsCurrentGuideQuestComplete() && !guide->IsRecvReward();
    m_objGuideQuestCompleteText->SetActive(complete);
    m_objGuideQuestText->SetActive(!complete);
}

void UILobbyScene::OnUpdatedKestrels()
{
    // Heroes bear on more than their own mark, so a change among them also renews the robots' and
    // home marks and the contents held back by level.
    RefreshKestrelNew();
    RefreshTitanframeNew();
    RefreshHomeNew();
    RefreshLevelLimitContents();
}

void UILobbyScene::OnUpdatedTitanframe()
{
    RefreshTitanframeNew();
    RefreshLevelLimitContents();
}

void UILobbyScene::OnUpdatedItems()
{
    RefreshKestrelNew();
    RefreshTitanframeNew();
    RefreshPostNew();
    RefreshPowerBoardNew();
}

void UILobbyScene::OnUpdatedMailCount()
{
    RefreshPostNew();
}

void UILobbyScene::OnUpdatedQuest()
{
    // Quest progress is shown in several places, so one change renews the quest, mission, book,
    // robot mission and home marks together.
    RefreshQuestNew();
    RefreshMissionNew();
    RefreshKestrelBookNew();
    RefreshTitanframeMissionNew();
    RefreshHomeNew();
}

void UILobbyScene::OnUpdateEventQuest()
{
    RefreshEventQuestNew();
}

void UILobbyScene::OnUpdatedFriendList()
{
    RefreshFriendNew();
}

void UILobbyScene::OnMapInfoUpdate(const Ref<MapInfo>& /*mapInfo*/)
{
    // Progress on the map can open missions of both kinds, and the map passed in is not looked at.
    RefreshMissionNew();
    RefreshTitanframeMissionNew();
}

void UILobbyScene::OnChangedAttendTime(int /*value*/)
{
    RefreshPostNew();
}

void UILobbyScene::OnChangedLanguage(LANGUAGE /*language*/)
{
    RefreshLevelLimitContents();
    // Rewording has to come before the latest message is shown again, so that the line is built
    // from the new words. Fonts follow at the end for the language now current.
    ChatManager::RewordClientMessages();
    if (ChatManager::ChatList().Count() > 0)
        OnChangedRecentChat(ChatManager::LatestChat());
    if (UIFontManager::IsInstantiated())
        UIFontManager::Instance()->ApplyFonts(true, StringData::currentLanguage());
}

void UILobbyScene::OnChangedGuildWarReward(bool /*bRewarded*/)
{
    RefreshGuildNew();
}

void UILobbyScene::OnUpdatedGuildInfo()
{
    RefreshGuildNew();
}

void UILobbyScene::ApplyFonts(const UIFontManager::Fonts* fonts)
{
    if (!UIFontManager::IsInstantiated())
        return;
    const auto manager = UIFontManager::Instance();
    // Either sign will do, fonts passed in or a list already held by the manager. Without both
    // there is nothing to apply yet.
    if (!fonts && !manager->GetFontList())
        return;
    // The number is the font group: 1 for the window title, 2 for the visit label, 0 for the event
    // times. A group with no font leaves its labels as they are.
    const auto apply = [&](const Handle<Label>& label, int group) {
        if (label && manager->GetFont(group).m_font)
            label->font(manager->GetFont(group).m_font);
    };
    apply(m_txtWindowTitle, 1);
    apply(m_txtVisitOtherUserLabel, 2);
    for (const auto& label : m_arrInGameEventRemainTime)
        apply(label, 0);
}

// --- notices, attendance and the chat line

namespace {

/// The bracketed names of the queue's entries that pass, in queue order; the queue ends empty.
template <class Data>
std::string TakeNames(std::deque<int>& queue, auto&& skip)
{
    std::string names;
    while (!queue.empty()) {
        const int id = queue.front();
        // Taking the id out before the tests makes the loop end for skipped and unknown ids too. A
        // queue of 4 and 9 where 4 is skipped and 9 has no record gives an empty text, and no
        // popup follows.
        queue.pop_front();
        if (skip(id))
            continue;
        if (const auto data = Data::GetTableData(id))
            names += Format("[{0}]", StringData::GetLocalizedString(data->m_szName));
    }
    return names;
}

void NoticeSummonable(std::deque<int>& queue, auto&& skip, bool robots)
{
    // This test comes before the names are taken, because taking them empties the queue; ids that
    // arrive during a tutorial are thus kept for after it.
    if (queue.empty() || !TutorialsDone())
        return;
    const std::string names = robots ? TakeNames<TitanframeData>(queue, skip) : TakeNames<KestrelData>(queue, skip);
    if (names.empty())
        return;
    const auto message =
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_NEW_KESTREL_SUMMONABLE", names));
    const auto hub = UILobbyScene::lobbySceneUI();
    // The popup belongs to the hub and is opened only over a hub that has the focus, not over
    // another window.
    if (!hub || !hub->isFocused())
        return;
    if (robots)
        GlobalTopUI::OpenYesNoPopUp(message,
                                    [] { UIWindowManager::Open<UIFocusWindow>(WindowNames::TITANFRAME_WINDOW_NAME); });
    else
        GlobalTopUI::OpenYesNoPopUp(
            message, [] { UIWindowManager::Open<UIFocusWindow>(WindowNames::CHARACTER_INVEN_WINDOW_NAME); });
}

} // namespace

void UILobbyScene::NoticeSummonableKestrel()
{
    // The test drops heroes the player already has, so the notice names only those still to be
    // summoned.
    NoticeSummonable(
        UserManager::newSummonableKestrels(), [](int id) { return bool(UserManager::GetCharacterID(id)); }, false);
}

void UILobbyScene::NoticeSummonableTitanframe()
{
    NoticeSummonable(
        UserManager::newSummonableTitanframes(), [](int id) { return UserManager::CheckUserTitanframeReady(id); },
        true);
}

void UILobbyScene::OpenAttendReward()
{
    UIWindowManager::Open<UIFocusWindow>(ATTEND_REWARD_WINDOW_NAME);
}

void UILobbyScene::OpenAttendNewReturn()
{
    Places::OpenDueAttendances();
}

void UILobbyScene::OnClickNewReturnAttend()
{
    // These are two separate tests, not a choice: with both ids above 0 both windows are opened,
    // the one for returning players first.
    if (UserManager::ReturnUserAttendId() > 0)
        Places::OpenReturnUserAttendance(UserManager::ReturnUserAttendId());
    if (UserManager::NewUserAttendId() > 0)
        Places::OpenNewUserAttendance(UserManager::NewUserAttendId());
}

void UILobbyScene::OnChangedNewReturnAttend(int /*value*/)
{
    RefreshPostNew();
    // The button stays while at least one attendance has an id above 0, and it goes when both are
    // at 0 or less.
    const bool shown = UserManager::NewUserAttendId() > 0 || UserManager::ReturnUserAttendId() > 0;
    m_objLeftAttend->SetActive(shown);
    if (shown && m_newLeftAttend)
        m_newLeftAttend->RefreshAttendNewReturn();
}

void UILobbyScene::OnChangedRecentChat(const ChatText& chat)
{
    // The text goes in first and the mark is renewed after it. OnChangedLanguage also comes
    // through here to redraw the latest message.
    m_compChatLine->SetLobbyRecentChatLine(chat);
    RefreshChatNew();
}

void UILobbyScene::ClearChatInfo()
{
    m_compChatLine->ClearLobbyChat();
    RefreshChatNew();
}

} // namespace orvex
