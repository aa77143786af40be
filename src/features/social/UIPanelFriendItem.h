#pragma once

#include "platform/ui/RecyclingList.h"
#include "state/social/GameUser.h"

namespace orvex {

class Label;
class UIKestrelIcon;

/// A row of the friends window: a friend, a request either way, or a player who is not a friend.
class UIPanelFriendItem final : public RecyclingCell<Ref<IUser>> {
public:
    static void Describe(Type<UIPanelFriendItem>& type);

    void UpdateContent(const Ref<IUser>& item) override;
    void InitFriendInfo(const Ref<IUser>& user);
    /// 0 for a player who is not in the friend list.
    void SetStatus(EFriendState eState);
    void UpdateTime();
    int64_t friendUID() const { return m_lUID; }

    void OnClickSend();
    void OnClickAccept();
    void OnClickDelete();
    void OnClickCancel();
    void OnClickRequest();
    void OnClickFriendInfo();

    // What Yes to a row's question sends, for the player who was asked about.
    static void OnConfirmDelete(int64_t lUID);
    static void OnConfirmDeny(int64_t lUID);
    static void OnConfirmCancel(int64_t lUID);
    static void OnConfirmRequest(int64_t lUID);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateFriendInfo(int64_t lUID);
    /// The row's user, when the friend list still holds it in that state.
    Ref<IUser> ListedIn(EFriendState eState) const;

    Handle<UIKestrelIcon> m_iconKestrel;
    Handle<Label> m_txtName, m_txtLastConnectionTime, m_txtLastRecvTime, m_txtLastSendTime, m_txtGuildName;
    Handle<Node> m_objBtnDel, m_objBtnSend, m_objBtnAccept, m_objBtnCancel, m_objBtnRequest, m_objRecvTime;
    Handle<Node> m_objLockSend;

    int64_t m_lUID = 0;
    DateTime m_dateLastConnection, m_dateLastRecv, m_dateLastSend;
    Ref<IUser> m_userInfo;
};

} // namespace orvex
