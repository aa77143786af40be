// What the hub shows beside its buttons and the events that change it: event icons, the push reward, the advert and
// the pass, idle hints, the currency bar's switches, change handlers, notices and the chat line.

#include "lobby/hub/UILobbyScene.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "features/shop/BlackShopManager.h"
#include "features/social/UIChatLine.h"
#include "foundation/ExtensionMethods.h"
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
#include "state/events/InGameEventManager.h"
#include "state/pass/PowerPassManager.h"
#include "state/social/ChatManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UILocalizedText.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

namespace {

// Both flags must hold, the tutorial manager's and the lobby tutorial's own. The idle hints and
// the summon notices wait on this, so neither speaks over a tutorial.
bool TutorialsDone()
{
    return TutorialManager::isTutorialComplete() && TutorialLobby::s_bLobbyTutorialFinished;
}

} // namespace

// --- countdowns

void UILobbyScene::OnResearchSlot(int /*iSlotNo*/, Ref<ResearchSlot> /*slotInfo*/)
{
    // The arguments go unused because no single slot decides what is shown: SetResearchRemainTime
    // asks the manager again for the research that ends soonest, so a change in one slot may move
    // the countdown to another.
    RefreshResearchNew();
    SetResearchRemainTime();
}

// --- event icons, push reward, advert and pass

void UILobbyScene::RefreshInGameEvent()
{
    // This is called often but works about once a second. With steps of 0.25 s, five calls raise
    // the sum from 0 to 1.25, and the sixth does the work and sets it back to 0. The unscaled
    // clock keeps that pace when game time is slowed or stopped.
    if (inGameEventRefreshTimeElapsedTime <= 1.0f) {
        inGameEventRefreshTimeElapsedTime += Time::unscaledDeltaTime();
        return;
    }
    if (InGameEventManager::IsInstantiated()) {
        const auto events = InGameEventManager::Instance();
        // The update must come before the reads below, since the list, the remaining time and the
        // icons are all taken from the manager's state after it.
        events->UpdateInGameEvent(true);
        if (events->InGameEventDataList().IsEmpty()) {
            m_objInGameEventRoot->SetActive(false);
        } else if (events->GetEventRemainTime(inGameEventRemainTime)) {
            m_objInGameEventRoot->SetActive(true);
            // The number picks one entry in two parallel arrays: 1 once an event has started, 0
            // while there is none started. The loop turns the chosen object on and the others off,
            // and the label with the same index gets the time.
            const int shown = events->HasStartEvent() ? 1 : 0;
            for (int i = 0; i < m_arrInGameEvent.Count(); ++i)
                SetActiveEx(m_arrInGameEvent[i], i == shown);
            if (const auto label = m_arrInGameEventRemainTime.Get(shown))
                label->text(UIHubCountdowns::CountdownText(int(inGameEventRemainTime.totalSeconds())));
        }
        using enum EInGameEventType;
        // One running event out of the list is enough. The hero icon, for example, lights for an
        // enchant gold event alone, with neither tower event on.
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
        // The end of the pass is checked first, so that SetPassIcon sees a pass that has just run
        // out as closed and hides its buttons in the same call.
        PowerPassManager::Instance()->CheckPassEnd();
        SetPassIcon();
    }
    // The sum is cleared after the work, not reduced by one second, so a long frame does not cause
    // several refreshes in a row.
    inGameEventRefreshTimeElapsedTime = 0;
}

void UILobbyScene::OnUpdateInGameEvent()
{
    // The children are reached by method name, so renaming RefreshInGameEventBonus means changing
    // this string too; the compiler does not tie the two together.
    node()->CallMethodInChildren("RefreshInGameEventBonus");
}

void UILobbyScene::RefreshPushRewardEvent()
{
    // Before the hub has started the focus is not asked for, so the icon gets its first state.
    // After that a hub behind another window leaves the icon as it is until it has the focus
    // again.
    if (m_bStarted && !isFocused())
        return;
    if (!UserManager::IsPushRewardEventOn()) {
        m_objPushRewardIcon->SetActive(false);
        return;
    }
    // The guide and the countdown exclude each other: whichever is shown hides the other's object
    // and empties its text, so no old words are left when the state changes.
    const auto guide = [&](std::string_view textId) {
        m_objPushRewardReceiveRemainTime->SetActive(false);
        m_txtPushRewardReceiveRemainTime->text("");
        m_objPushRewardGuideText->SetActive(true);
        // Bound to its id, so that it follows a language chosen while another window has the focus.
        TextEx::SetLocalizedText(m_txtPushRewardGuideText, textId);
    };
    const auto countdown = [&] {
        m_objPushRewardReceiveRemainTime->SetActive(true);
        m_txtPushRewardReceiveRemainTime->text(
            UIHubCountdowns::CountdownText(int(UserManager::PushRewardRemainSeconds())));
        m_objPushRewardGuideText->SetActive(false);
        m_txtPushRewardGuideText->text("");
    };
    // Outside the grace period the icon is shown in all three states. The order of the tests
    // matters: a choice still to be made wins over a reward ready to collect, and the countdown is
    // what remains.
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
    // In the grace period a player who has not chosen gets no icon at all, while one who has
    // chosen still sees the collect text or the countdown.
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
    // The event may have ended since the icon was last drawn, so the tap asks again.
    if (!UserManager::IsPushRewardEventOn())
        return;
    // The reward is asked for with the hero chosen earlier. The return stands outside the network
    // test, so a reward ready to collect does not lead to the hero choice even when there is no
    // network object to send with. In the other states, the countdown included, the tap opens the
    // choice.
    if (UserManager::IsPushRewardReceivable()) {
        if (OrvexRPGNetwork::IsInstantiated())
            OrvexRPGNetwork::Instance()->SEND_P_PUSH_REWARD_EVENT_RECV_REQ(UserManager::UserNo(),
                                                                           UserManager::PushRewardSelectedKestrelId());
        return;
    }
    Places::OpenHeroChoice();
}

void UILobbyScene::OnClickLobbyAD()
{
    // Mended: a tap on the shown button did nothing. No advert plays from the hub, so it says that none was shown.
    OnResultWatchAd(false);
}

void UILobbyScene::OnResultWatchAd(bool bSuccess)
{
    // A success passes without a word here; the request for the reward is sent by OnAdRewarded.
    if (!bSuccess)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
}

void UILobbyScene::OnAdRewarded(bool bSuccess)
{
    if (!bSuccess) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AD_WATCH_FAILED");
        return;
    }
    // Nothing is granted on the client. The request names the main lobby as the place the advert
    // was watched from, and a failed advert has already returned above.
    if (OrvexRPGNetwork::IsInstantiated())
        OrvexRPGNetwork::Instance()->SEND_P_AD_VIEW_REWARD_REQ(UserManager::UserNo(),
                                                               EAdViewRewardType::AVRT_MAIN_LOBBY);
}

void UILobbyScene::SetPassIcon()
{
    if (!PowerPassManager::IsInstantiated())
        return;
    const auto pass = PowerPassManager::Instance();
    // A closed pass hides both buttons, so a pass that ends while the hub is open leaves nothing
    // to tap.
    if (!pass->IsPassOpened()) {
        m_objPowerPass->SetActive(false);
        m_objMegaPowerPass->SetActive(false);
        return;
    }
    // An open pass without its table record changes nothing: both buttons keep the state they had.
    const auto& data = pass->CurrentPassData();
    if (!data)
        return;
    m_objPowerPass->SetActive(true);
    m_sprNormalPassIcon->SetSpriteAsync(data->m_szPassIconPath);
    // The second button follows ownership of the mega pass and is set on each call, so it appears
    // soon after a purchase. Its picture is loaded only if the sprite is bound.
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
    // While a login is under way, neither the wait nor the hint is touched. NONE and FINISHED are
    // the two states in which the hub is left to the player.
    const auto login = LobbyLoginManager::loginProgress();
    if (login != LOBBY_LOGIN_PROGRESS::NONE && login != LOBBY_LOGIN_PROGRESS::FINISHED)
        return;
    // Mended: a turn of the wheel was not counted, so that a player scrolling the row with it got the idle hint, whose
    // scroll then took the row back; the wheel is input as a touch or a key is.
    const bool input =
        Input::touchCount() > 0 || Input::pointerPressed() || Input::anyKey() || Input::wheel() != Vector2::zero;
    // The wait runs only when all four hold: no input, the hub in focus, the tutorials done and
    // the hub started. Losing one of them takes the other branch, which restarts the wait and
    // takes down a hint.
    if (!input && isFocused() && TutorialsDone() && m_bStarted) {
        // A hint already on screen stays until input or a loss of focus. The time is held at zero
        // meanwhile, so the next wait is a full one.
        if (m_eCurrentIdleCase != IDLE_CASE::NONE) {
            fLobbyIdleCheckTime = 0;
            return;
        }
        // A pending notice of the reserved shop skips both the wait and the player's setting for
        // suggestions. If the check then finds no case, it is tried again on the next call.
        if (BlackShopManager::IsBlackShopAvailable() && BlackShopManager::IsInstantiated() &&
            BlackShopManager::Instance()->IsReserveShopOpenNotify()) {
            CheckLobbyIdle();
        } else {
            if (!Vorn5DataManager::isIdleSuggestionOn())
                return;
            // The limit is tested before this frame's time is added, so the hint comes one call
            // after the sum reaches it. With suggestions switched off the return above is taken
            // first and no time builds up.
            if (fLobbyIdleCheckTime >= LobbyIdleManager::LOBBY_IDLE_MAX_WAIT_TIME) {
                fLobbyIdleCheckTime = 0;
                CheckLobbyIdle();
            }
        }
        fLobbyIdleCheckTime += Time::deltaTime();
    } else {
        fLobbyIdleCheckTime = 0;
        if (m_eCurrentIdleCase != IDLE_CASE::NONE) {
            // Mended: a tap on the row's chevron or a drag of the row while a hint brought its entry into view was
            // undone by that scroll, which set the row's place in each frame until it reached the entry, so the row
            // went back to the hint's page; the player's touch ends the hint's scroll. Only the hint's, and only a
            // touch or a key: a scroll asked for by a tap, as a quest's move to the hub's advert, runs from the frame
            // of that tap, and a window in front leaves the scroll that it asked for to reach its entry.
            if (input)
                StopScrollingLobbyIcon();
            m_eCurrentIdleCase = IDLE_CASE::NONE;
            for (const auto& focus : m_arLobbyIdleFocus)
                SetActiveEx(focus, false);
        }
    }
    // CheckLobbyIdle shows the panel even when its check gives NONE; this hides it again within
    // the same call, so an empty panel is not seen.
    if (m_eCurrentIdleCase == IDLE_CASE::NONE)
        m_objLobbyIdle->SetActive(false);
}

void UILobbyScene::CheckLobbyIdle()
{
    // The manager is made on the first check and kept for the later ones.
    if (!m_IdleManager)
        m_IdleManager = Node::Create(LobbyIdleManager::ObjectName)->AddComponent<LobbyIdleManager>();
    m_eCurrentIdleCase = m_IdleManager->CheckCondition();
    m_txtLobbyIdle->text(m_IdleManager->GetIdleCaseString(m_eCurrentIdleCase).value_or(""));
    m_objLobbyIdle->SetActive(true);
    // Each focus object is turned off before one is turned on, so that the frame of an earlier
    // hint does not stay lit.
    for (const auto& focus : m_arLobbyIdleFocus)
        SetActiveEx(focus, false);
    // The case's number is the index, so the order of the focus objects must follow the order of
    // IDLE_CASE.
    SetActiveEx(m_arLobbyIdleFocus.Get(int(m_eCurrentIdleCase)), true);
    ScrollLobbyIcon(LobbyIdleManager::GetLobbyContentIndexByCase(m_eCurrentIdleCase));
}

void UILobbyScene::StopScrollingLobbyIcon()
{
    // This may be called with no scroll under way. The handle is emptied after the stop, so a
    // second call does nothing.
    if (coScrollLobbyIcon) {
        StopRoutine(*coScrollLobbyIcon);
        coScrollLobbyIcon.reset();
    }
}

void UILobbyScene::ScrollLobbyIcon(int iIndex)
{
    // The old scroll ends before a new one starts, or two routines would both set the row's place.
    // An index of -1 starts none: the row stays where the stop left it.
    StopScrollingLobbyIcon();
    if (iIndex != -1)
        coScrollLobbyIcon = StartRoutine(CoInitScrollRect(m_scrollLobbyContents, iIndex, 0.3f));
}

// --- currency bar

namespace {

void ShowSlot(bool bShow, UIFocusWindow::CONTENTS_POINT_TYPE type)
{
    const auto hub = UILobbyScene::lobbySceneUI();
    if (!hub)
        return;
    if (bShow) {
        hub->SetActiveContentPoint(type);
        return;
    }
    // Giving the hub its own focus call brings back the slots of the hub's own type. The robot's
    // stamina has to follow it, because that call sets the slots afresh.
    hub->OnWindowFocused(hub);
    // Mended: the hub's bar lost the robot's stamina, which only the hub's focus shows, as a shop's tabs closed with
    // it.
    if (hub->isFocused())
        hub->ShowOwnTitanframeStamina();
}

} // namespace

void UILobbyScene::ShowHonorPoint(bool bShow)
{
    // These switches do not stack. Turning on honor and then guild coins shows guild coins alone
    // beside the basics, and turning guild coins off goes back to the hub's own slots, not to
    // honor.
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

// --- new-marks and change handlers

void UILobbyScene::OnUpdatedKestrels()
{
    // A change among the heroes reaches further than their own mark: the robots' mark, the home
    // mark and the contents locked by level are worked out again too.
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
    // Held items bear on several marks, so they are refreshed together, the post among them.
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
    RefreshMissionNew();
    RefreshTitanframeMissionNew();
}

void UILobbyScene::OnChangedAttendTime(int /*value*/)
{
    // Attendance has no mark of its own here; it shares the one on the post button.
    RefreshPostNew();
}

void UILobbyScene::OnChangedLanguage(LANGUAGE /*language*/)
{
    RefreshLevelLimitContents();
    // The client's own messages are reworded before the latest one is put back on the chat line,
    // or the line would keep the old language. The count is tested first, since an empty list has
    // no latest message.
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
    // The argument serves only as a sign that fonts exist; the fonts themselves come from the
    // manager by group. A null argument is therefore accepted as long as the manager holds a font
    // list.
    if (!fonts && !manager->GetFontList())
        return;
    // A label that is not bound, or a group without a font, is passed over, and the label keeps
    // the font it has.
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
        // The id leaves the queue before it is tested, so skipped ids and ids without a table
        // record are used up too. With 3, 5 and 7 queued, 5 skipped and the others named A and B,
        // the result is "[A][B]".
        const int id = queue.front();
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
    // Until the tutorials are done the queue is left untouched, so its names can still be told
    // later. Past this point TakeNames empties it.
    if (queue.empty() || !TutorialsDone())
        return;
    const std::string names = robots ? TakeNames<TitanframeData>(queue, skip) : TakeNames<KestrelData>(queue, skip);
    if (names.empty())
        return;
    // The names are already set into the text, so it goes to the popup as finished words, where
    // the other popups here pass a text id.
    const auto message =
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_NEW_KESTREL_SUMMONABLE", names));
    const auto hub = UILobbyScene::lobbySceneUI();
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
    // A hero the player already has by now is left out, as the queue may hold ids from before it
    // was summoned.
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
    // The two tests are separate, so a player with both attendances gets both opened, the
    // returning one first. An id of 0 or less means there is none.
    if (UserManager::ReturnUserAttendId() > 0)
        Places::OpenReturnUserAttendance(UserManager::ReturnUserAttendId());
    if (UserManager::NewUserAttendId() > 0)
        Places::OpenNewUserAttendance(UserManager::NewUserAttendId());
}

void UILobbyScene::OnChangedNewReturnAttend(int /*value*/)
{
    RefreshPostNew();
    // Either attendance keeps the button up. Its mark is refreshed only while the button is shown,
    // but the post mark above is refreshed in both cases.
    const bool shown = UserManager::NewUserAttendId() > 0 || UserManager::ReturnUserAttendId() > 0;
    m_objLeftAttend->SetActive(shown);
    if (shown && m_newLeftAttend)
        m_newLeftAttend->RefreshAttendNewReturn();
}

void UILobbyScene::OnChangedRecentChat(const ChatText& chat)
{
    // The line is set before the mark is refreshed, so the two change together; ClearChatInfo
    // keeps the same order.
    m_compChatLine->SetLobbyRecentChatLine(chat);
    RefreshChatNew();
}

void UILobbyScene::ClearChatInfo()
{
    m_compChatLine->ClearLobbyChat();
    RefreshChatNew();
}

} // namespace orvex
