/*
 * Runs the friends window as a loop of request and update: a tab sets the filter and asks
 * UserManager for data, and the update event later lists whatever suits the tab current by then.
 * Friends and requests of both directions come from one collection and are told apart by state,
 * while recommendations have their own. The send-all pass is a routine over the friends listed
 * last, sending one request at a time. It is paced by a static flag that outlives the window, so
 * the flag is also cleared at log-out, at shutdown and when the window is disabled during a pass.
 */
#include "features/social/UIPanelFriend.h"

#include "features/social/IUserItemController.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "startup/EngineManager.h"
#include "startup/popups/TypedText.h"
#include "state/UserManager.h"
#include "state/social/Friend.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPanelFriend, UIFocusWindow)
{
    FIELDS(m_toggleFriends, m_toggleReceived, m_toggleRequested, m_toggleRecommended, m_txtFriendCount);
    FIELDS(m_compItemController, m_gridFriend, m_scrollRectFriend, m_objBtnSendAll, m_objBtnRefresh, m_objSearch);
    FIELDS(m_inputSearch, m_objReceiveNew, m_txtEmpty);
    METHODS(OnClickMyFriends, OnClickRecvFriend, OnClickReqFriend, OnClickRecommend, OnClickRefresh, OnClickSearch);
    METHODS(OnEndEditSearch, OnValueChanged, OnClickSendAll);
}

namespace {

using enum EFriendState;

constexpr auto PanelTitle = "친 구";

} // namespace

void UIPanelFriend::RestoreDefaults()
{
    s_bIsWaitingSendAck = false;
}

// Put in place by static initialisation, so the reset doesn't depend on a window having been
// created.
const FrameStep restoreDefaults(Phase::Shutdown, "friend window", &UIPanelFriend::RestoreDefaults);

void UIPanelFriend::OnCreate()
{
    UIFocusWindow::OnCreate();
    // Bound here and released in OnDestroy, not in OnDisable, so hiding the window doesn't unbind
    // them.
    UserManager::onFriendsUpdated.Add(this, &UIPanelFriend::OnUpdatedFriendList);
    UserManager::onFriendRecommendUpdated.Add(this, &UIPanelFriend::OnUpdatedFriendRecommend);
    // A reply that never comes, since the player logged out, would otherwise keep every later send-all waiting.
    EngineManager::onLogOut.Add(this, [] { s_bIsWaitingSendAck = false; });
}

void UIPanelFriend::OnStart()
{
    m_inputSearch->onValueChanged.Add(this, &UIPanelFriend::OnValueChanged);
    HubServices::SetTutorialLobby(TUTORIAL_KIND::FRIEND);
}

void UIPanelFriend::OnDisable()
{
    // The pass ends with the window; one that had set the flag and not yet sent would leave it set for ever.
    if (std::exchange(m_bSendAllRunning, false))
        s_bIsWaitingSendAck = false;
    UIFocusWindow::OnDisable();
}

void UIPanelFriend::OnDestroy()
{
    UserManager::onFriendsUpdated.Remove(this, &UIPanelFriend::OnUpdatedFriendList);
    UserManager::onFriendRecommendUpdated.Remove(this, &UIPanelFriend::OnUpdatedFriendRecommend);
    UIFocusWindow::OnDestroy();
}

void UIPanelFriend::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
}

bool UIPanelFriend::IsFriendTab(EFriendState eState)
{
    return eState == FS_FRIEND || eState == FS_RECV || eState == FS_SEND;
}

Handle<Toggle> UIPanelFriend::ToggleOf(EFriendState eState) const
{
    // Every state outside the friend list's three falls to the recommendations. IsFriendTab draws
    // the same line, and a new state has to be added to both.
    switch (eState) {
    case FS_SEND: return m_toggleRequested;
    case FS_RECV: return m_toggleReceived;
    case FS_FRIEND: return m_toggleFriends;
    default: return m_toggleRecommended;
    }
}

void UIPanelFriend::Refresh(EFriendState eState)
{
    if (IsFriendTab(eState))
        UserManager::RefreshFriends();
    else
        UserManager::RefreshFriendRecommendation();
}

void UIPanelFriend::InitFriend(EFriendState eState)
{
    const Handle<Toggle> toggle = ToggleOf(eState);
    // A toggle that is already on has no change to report, so the data is asked for directly.
    // Otherwise turning it on leaves the filter and the request to the handler of its change. With
    // no toggle there is only the request, and the filter stays as it was.
    if (!toggle || toggle->isOn())
        Refresh(eState);
    else
        toggle->isOn(true);
}

void UIPanelFriend::OnClickMyFriends(bool isOn)
{
    // The change is also reported for the tab being switched off; only the one switched on may set
    // the filter.
    if (!isOn)
        return;
    // The filter goes before the request, so that the update is sorted by the new tab and not by
    // the last one.
    SetFilter(FS_FRIEND);
    Refresh(FS_FRIEND);
}

void UIPanelFriend::OnClickRecvFriend(bool isOn)
{
    if (!isOn)
        return;
    SetFilter(FS_RECV);
    Refresh(FS_RECV);
}

void UIPanelFriend::OnClickReqFriend(bool isOn)
{
    if (!isOn)
        return;
    SetFilter(FS_SEND);
    Refresh(FS_SEND);
}

void UIPanelFriend::OnClickRecommend(bool isOn)
{
    if (!isOn)
        return;
    SetFilter(RecommendTab);
    Refresh(RecommendTab);
}

void UIPanelFriend::SetFilter(EFriendState eState)
{
    m_eState = eState;
    // Send-all belongs to the friends tab, refresh and search to the recommendations; the two
    // request tabs show none of the three.
    m_objBtnSendAll->SetActive(eState == FS_FRIEND);
    m_objBtnRefresh->SetActive(!IsFriendTab(eState));
    m_objSearch->SetActive(!IsFriendTab(eState));
    // Until the new tab's list comes, the last tab's reason for an empty list is not this one's.
    m_txtEmpty->SetActive(false);
}

void UIPanelFriend::OnClickRefresh()
{
    UserManager::RefreshFriendRecommendation();
}

void UIPanelFriend::OnClickSearch()
{
    if (m_inputSearch)
        OnEndEditSearch(m_inputSearch->text());
}

void UIPanelFriend::OnEndEditSearch(const std::string& szNick)
{
    if (szNick.empty())
        return;
    // Compared without regard to case: a player called Rook who types ROOK gets the popup and no
    // request is sent.
    if (Text::ToLower(szNick) == Text::ToLower(UserManager::UserName()))
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CANT_SEARCH_MY_NICKNAME");
    else
        OrvexRPGNetwork::Instance()->SEND_P_FRIEND_SEARCH_REQ(UserManager::UserNo(), szNick);
    // Emptied after either outcome, so a search button tapped after the edit has ended finds no
    // text and doesn't send the same search twice.
    if (m_inputSearch)
        m_inputSearch->text("");
}

std::string UIPanelFriend::WithoutEmoji(const std::string& szText)
{
    return TypedText::WithoutEmoji(szText);
}

void UIPanelFriend::OnValueChanged(const std::string& szText)
{
    m_inputSearch->text(WithoutEmoji(szText));
}

void UIPanelFriend::ListUser(const S_USER_BASIC_INFO& userInfo)
{
    const Ref<GameUser> user = GameUser::CreateGameUser(userInfo);
    if (!user || !m_compItemController)
        return;
    // This goes past ListFriends, so m_lstFrineds keeps the friends listed last and not the found
    // player.
    ShowUsers(List<Ref<IUser>>{Ref<IUser>(user)});
}

void UIPanelFriend::OnUpdatedFriendList()
{
    // The count and the mark for received requests are updated on every tab, the rows only when a
    // friend tab is open.
    UpdateFriendCount();
    UpdateReceiveNew();
    if (IsFriendTab(m_eState))
        ListFriends();
}

void UIPanelFriend::OnUpdatedFriendRecommend()
{
    // Recommendations that arrive after a switch to a friend tab are not drawn over its rows.
    if (!IsFriendTab(m_eState))
        ListRecommends();
}

void UIPanelFriend::UpdateFriendCount()
{
    SetTextEx(m_txtFriendCount,
              StringData::FormatProgressCount(UserManager::friendCount(),
                                              UserManager::GetLimitCount(BENEFIT_KIND::FRIEND_COUNT)));
}

void UIPanelFriend::UpdateReceiveNew()
{
    m_objReceiveNew->SetActive(UserManager::friendRecvCount() > 0);
}

void UIPanelFriend::ListFriends()
{
    List<Ref<IUser>> friends;
    for (const auto& [guid, entry] : UserManager::userFriendLists()) {
        if (entry->state() == m_eState)
            friends.Add(entry);
    }
    // Kept for the send-all pass. On the request tabs it holds requests, which is one reason why
    // the pass tests each entry's state.
    m_lstFrineds = friends;
    ShowUsers(std::move(friends));
}

void UIPanelFriend::ListRecommends()
{
    List<Ref<IUser>> users;
    for (const auto& [guid, user] : UserManager::userFriendRecommends()) {
        // Leaves out the player and everyone in the friend collection, which also covers those
        // with a request pending in either direction.
        if (guid != UserManager::UserNo() && !UserManager::userFriendLists().ContainsKey(guid))
            users.Add(user);
    }
    ShowUsers(std::move(users));
}

void UIPanelFriend::ShowUsers(List<Ref<IUser>> users)
{
    // An empty tab showed a blank well, as if its list had not come yet.
    m_txtEmpty->text(StringData::GetLocalizedString(EmptyTextId(m_eState)));
    // Has to be read before the next line moves the list away.
    m_txtEmpty->SetActive(users.IsEmpty());
    m_compItemController->InitIUserList(std::move(users), true);
}

std::string UIPanelFriend::EmptyTextId(EFriendState eState)
{
    switch (eState) {
    case FS_FRIEND: return "STRING_FRIEND_EMPTY_FRIENDS";
    case FS_RECV: return "STRING_FRIEND_EMPTY_RECEIVED";
    case FS_SEND: return "STRING_FRIEND_EMPTY_SENT";
    default: return "STRING_FRIEND_EMPTY_RECOMMENDED";
    }
}

void UIPanelFriend::OnClickSendAll()
{
    // A second tap started a second pass, which sent again to each friend that the first had just sent to and so
    // fetched a cool-down refusal for each; one pass at a time sends to each friend once.
    if (m_bSendAllRunning)
        return;
    // Set before the routine starts: a pass with nobody to send to has no wait in it and clears
    // the flag at its end, so setting it afterwards could leave it on.
    m_bSendAllRunning = true;
    StartRoutine(CoSendAll());
}

Routine UIPanelFriend::CoSendAll()
{
    // A copy, because a friend update during one of the waits replaces m_lstFrineds while this
    // loop is still running.
    const List<Ref<IUser>> friends = m_lstFrineds;
    for (const Ref<IUser>& user : friends) {
        const Ref<Friend> entry = Cast<Friend>(user);
        // Tested when the entry's turn comes, so a cool-down that began since the pass started is
        // respected.
        if (!entry || entry->state() != FS_FRIEND || entry->IsSendCool())
            continue;
        // Holds the next request until the flag of the one before is down. With three friends
        // ready, the second is not sent while the first is still waiting.
        co_await Until([] { return !s_bIsWaitingSendAck; });
        s_bIsWaitingSendAck = true;
        if (m_compItemController) {
            // The row is looked up in the current list and not in the copy, since an update may
            // have moved it.
            m_compItemController->ScrollTo(m_lstFrineds.IndexOf(user));
            co_await EndOfFrame();
        }
        OrvexRPGNetwork::Instance()->SEND_P_FRIEND_POINT_SEND_REQ(UserManager::UserNo(), entry->Guid());
    }
    // The last request may still be unanswered here. Its flag stays set, and a new pass waits for
    // it before its own first send.
    m_bSendAllRunning = false;
}

} // namespace orvex
