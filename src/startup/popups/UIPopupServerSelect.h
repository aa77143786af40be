#pragma once

#include "net/ServerGroups.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class Toggle;
class UIGridRoot;

/// One server group in a list.
class UIPopupServerSelectItem final : public Component {
public:
    using OnSelectedServer = Callback<void(int iServerGroupId)>;

    static void Describe(Type<UIPopupServerSelectItem>& type);

    void InitServerItem(const UIServerGroupInfo& serverGroupInfo, OnSelectedServer onclick);
    void InitServerItem(int iServerGroupId, bool bIsMyServer, bool bIsActive, bool bIsHot, OnSelectedServer onclick);
    void Select();
    void OnClick(bool bIsOn);

private:
    Handle<Label> m_txtServerName, m_txtNickName;
    Handle<Node> m_objHotServer, m_objDeactivatedServer;
    /// Marks the current group.
    Handle<Node> m_objMyServer;
    /// Marks a group on which the player has a character.
    Handle<Node> m_objMyServerBG;
    Handle<Toggle> m_toggle;
    int m_iServerGroupId = -1;
    OnSelectedServer onClickServer;
};

/// Moves the player to another server group, by reserving it for the next login and logging out.
class UIPopupServerSelect final : public UIPopupWindowBase {
public:
    ENUM(ServerFilter, MY_SERVER, GAME_SERVER);

    static void Describe(Type<UIPopupServerSelect>& type);

    void InitServerSelect();
    void OnChangedToggleMyServer(bool bIsOn);
    void OnClickServerItem(int iServerID) { m_iSelectedServer = iServerID; }
    void OnClickConfirm();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowCurrentServer();
    void RefreshList();
    void AddItems(bool isMine);
    void ChangeServer();

    Handle<Toggle> m_ToggleMyServer;
    Handle<UIGridRoot> m_gridServerItemRoot;
    Handle<Label> m_txtCurrentServerName;
    ServerFilter m_eServerFilter = ServerFilter::GAME_SERVER;
    int m_iSelectedServer = -1;
};

} // namespace orvex
