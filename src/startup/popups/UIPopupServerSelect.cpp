/*
 * Lists the server groups that OrvexRPGNetwork holds and moves the player to the one picked. The
 * list is rebuilt in RefreshList, which drops the selection and adds the player's own groups
 * first. A row that is turned on reports its id through its callback, and OnClickConfirm checks
 * that id before it asks for a yes. ChangeServer then stores the target and logs out, so the move
 * itself is left to the next login.
 */
#include "startup/popups/UIPopupServerSelect.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "startup/EngineManager.h"
#include "startup/LoginSteps.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/ServerNameData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPopupServerSelectItem, Component)
{
    FIELDS(m_txtServerName, m_txtNickName, m_objHotServer, m_objDeactivatedServer, m_objMyServer, m_objMyServerBG);
    FIELDS(m_toggle);
    METHODS(OnClick);
}

REFLECT(UIPopupServerSelect, UIPopupWindowBase)
{
    FIELDS(m_ToggleMyServer, m_gridServerItemRoot, m_txtCurrentServerName);
    METHODS(OnChangedToggleMyServer, OnClickConfirm);
}

void UIPopupServerSelectItem::InitServerItem(const UIServerGroupInfo& serverGroupInfo, OnSelectedServer onclick)
{
    InitServerItem(serverGroupInfo.ServerGroupId, serverGroupInfo.IsMyServer, serverGroupInfo.IsActiveServer,
                   serverGroupInfo.IsHotServer, std::move(onclick));
}

void UIPopupServerSelectItem::InitServerItem(int iServerGroupId, bool bIsMyServer, bool bIsActive, bool bIsHot,
                                             OnSelectedServer onclick)
{
    m_iServerGroupId = iServerGroupId;
    m_txtServerName->text(ServerNameData::GetServerName(iServerGroupId));
    m_txtNickName->text(Vorn5DataManager::GetServerNickName(iServerGroupId));
    m_objDeactivatedServer->SetActive(!bIsActive);
    m_objMyServerBG->SetActive(bIsMyServer);
    m_objMyServer->SetActive(iServerGroupId == OrvexRPGNetwork::GetCurrentServerID());
    m_objHotServer->SetActive(bIsHot);
    // An empty callback keeps the one set earlier, so a row can be filled again without losing its
    // listener.
    if (onclick)
        onClickServer = std::move(onclick);
}

void UIPopupServerSelectItem::Select()
{
    m_toggle->isOn(true);
}

void UIPopupServerSelectItem::OnClick(bool bIsOn)
{
    // The handler is told of off as well as on. Only on reports the id, so a row that goes off
    // cannot overwrite the new choice.
    if (bIsOn)
        onClickServer(m_iServerGroupId);
}

void UIPopupServerSelect::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    // The label holds finished text, so a change of language has to set it again.
    StringData::s_onLanguage.Add(this, &UIPopupServerSelect::ShowCurrentServer);
}

void UIPopupServerSelect::OnStart()
{
    UIPopupWindowBase::OnStart();
    ShowCurrentServer();
}

void UIPopupServerSelect::ShowCurrentServer()
{
    m_txtCurrentServerName->text(ServerNameData::GetServerName(OrvexRPGNetwork::GetCurrentServerID()));
}

void UIPopupServerSelect::InitServerSelect()
{
    // The toggle is set silently and its handler called by hand, so the list is built once here,
    // whether or not the toggle was already off.
    m_ToggleMyServer->SetWithoutNotify(false);
    OnChangedToggleMyServer(false);
}

void UIPopupServerSelect::OnChangedToggleMyServer(bool bIsOn)
{
    m_eServerFilter = bIsOn ? ServerFilter::MY_SERVER : ServerFilter::GAME_SERVER;
    RefreshList();
}

void UIPopupServerSelect::RefreshList()
{
    // Dropped before the rows are added, because Select can set it again for the current group. An
    // id from the old list must not outlive it, as the new filter may hide that row.
    m_iSelectedServer = LoginSteps::None;
    m_gridServerItemRoot->ClearItems();
    // With no groups there is nothing to pick, so the message is given this popup's close as its
    // callback.
    if (OrvexRPGNetwork::Instance()->listGameServers().IsEmpty()) {
        return GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_NO_CONNECTABLE_SERVER",
                                        {this, &UIPopupServerSelect::OnClickClose}, true);
    }
    // Two passes make the order. If A and C are not the player's and B is, the full list reads B,
    // A, C and the filtered one just B.
    AddItems(true);
    if (m_eServerFilter == ServerFilter::GAME_SERVER)
        AddItems(false);
    m_gridServerItemRoot->ResetScrollPosition();
}

void UIPopupServerSelect::AddItems(bool isMine)
{
    for (const UIServerGroupInfo& group : OrvexRPGNetwork::Instance()->listGameServers()) {
        if (group.IsMyServer != isMine)
            continue;
        const auto item = m_gridServerItemRoot->CreateItem<UIPopupServerSelectItem>();
        // The callback must be in place before Select, which can run OnClick at once and call it.
        item->InitServerItem(group, {this, &UIPopupServerSelect::OnClickServerItem});
        if (group.ServerGroupId == OrvexRPGNetwork::GetCurrentServerID())
            item->Select();
    }
}

void UIPopupServerSelect::OnClickConfirm()
{
    if (m_iSelectedServer == LoginSteps::None)
        return;
    const auto group = OrvexRPGNetwork::Instance()->GetServerGroup(m_iSelectedServer);
    // The test for a missing group must come before the one that reads its flags. An inactive
    // group is refused only if it is not one of the player's own.
    if (m_iSelectedServer == OrvexRPGNetwork::GetCurrentServerID())
        GlobalTopUI::OpenOkPopUp("STRING_CODE_SELECT_CURRENT_SERVER");
    else if (!group)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_NO_SERVER_INFO");
    else if (!group->IsMyServer && !group->IsActiveServer)
        GlobalTopUI::OpenOkPopUp("STRING_CODE_SELECT_DEACTIVATED_SERVER");
    else
        GlobalTopUI::OpenYesNoPopUp("STRING_CODE_CONFIRM_CHANGE_SERVER", {this, &UIPopupServerSelect::ChangeServer});
}

void UIPopupServerSelect::ChangeServer()
{
    // Both values are stored before the logout, since the next login is what uses them.
    Vorn5DataManager::ReservedServerGroupId(m_iSelectedServer);
    Vorn5DataManager::ReservedUserGuid(UserManager::UserNo());
    EngineManager::LogOut();
}

} // namespace orvex
