#pragma once

#include "platform/scene/Routine.h"
#include "state/social/GameUser.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class IUserItemController;
class InputField;
class Label;
class ScrollView;
class Toggle;
class UIGridRoot;

/// The friends window: four tabs of friends, requests either way and recommended players, a search by nickname, and
/// friend points to one friend or to all whose cool-down is over.
class UIPanelFriend final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<UIPanelFriend>& type);

    /// The recommendations are any state other than the three of the friend list.
    static constexpr EFriendState RecommendTab = EFriendState(0);

    /// A point send of the send-all pass waits for its reply.
    static inline bool s_bIsWaitingSendAck = false;

    /// Turns the tab's toggle on, or refreshes at once when it is on already.
    void InitFriend(EFriendState eState);
    /// Shows one found player, whatever the current tab.
    void ListUser(const S_USER_BASIC_INFO& userInfo);

    void OnClickMyFriends(bool isOn);
    void OnClickRecvFriend(bool isOn);
    void OnClickReqFriend(bool isOn);
    void OnClickRecommend(bool isOn);
    void OnClickRefresh();
    void OnClickSearch();
    void OnEndEditSearch(const std::string& szNick);
    void OnValueChanged(const std::string& szText);
    void OnClickSendAll();
    void OnFocused() override;

    EFriendState state() const { return m_eState; }
    const List<Ref<IUser>>& listedFriends() const { return m_lstFrineds; }

    /// Emoji and replacement characters taken out, as the search field keeps them out.
    static std::string WithoutEmoji(const std::string& szText);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetFilter(EFriendState eState);
    static bool IsFriendTab(EFriendState eState);
    Handle<Toggle> ToggleOf(EFriendState eState) const;
    static void Refresh(EFriendState eState);
    void OnUpdatedFriendList();
    void OnUpdatedFriendRecommend();
    void UpdateFriendCount();
    void UpdateReceiveNew();
    void ListFriends();
    void ListRecommends();
    /// Hands the rows to the list, or says why the tab has none.
    void ShowUsers(List<Ref<IUser>> users);
    static std::string EmptyTextId(EFriendState eState);
    Routine CoSendAll();

    Handle<Toggle> m_toggleFriends, m_toggleReceived, m_toggleRequested, m_toggleRecommended;
    Handle<Label> m_txtFriendCount;
    Handle<IUserItemController> m_compItemController;
    /// Laid out by the template beside the list; the window itself never fills it.
    Handle<UIGridRoot> m_gridFriend;
    Handle<ScrollView> m_scrollRectFriend;
    Handle<Node> m_objBtnSendAll, m_objBtnRefresh, m_objSearch, m_objReceiveNew;
    Handle<InputField> m_inputSearch;
    /// Says why a tab lists nobody.
    Handle<Label> m_txtEmpty;

    EFriendState m_eState = EFriendState::FS_FRIEND;
    List<Ref<IUser>> m_lstFrineds;
    bool m_bSendAllRunning = false;
};

} // namespace orvex
