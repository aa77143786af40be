#pragma once

#include "platform/scene/Component.h"
#include "protocol/guild/GuildRecords.h"

namespace orvex {

class Button;
class UIGuildBasicInfo;

/// A guild of the join window: a search result to join, a pending application to withdraw, or an invitation to answer.
class UIPanelGuildJoinItem final : public Component {
public:
    static void Describe(Type<UIPanelGuildJoinItem>& type);

    void InitGuildItem(const S_GUILD_BASIC_INFO& basicInfo);
    /// An application when `bIsJoinRequest`, an invitation otherwise.
    void InitGuildJoinItem(const S_GUILD_BASIC_INFO& basicInfo, bool bIsJoinRequest);
    int guildGuid() const { return m_iGuildGuid; }

    void OnClickJoin();
    void OnConfirmJoin();
    void OnConfirmCancelExistRequest();
    void OnClickCancel();
    void OnConfirmCancel();
    void OnClickAccept();
    void OnConfirmAccept();
    void OnClickDeny();
    void OnConfirmDeny();

private:
    Handle<UIGuildBasicInfo> m_uiGuildBasicInfo;
    Handle<Node> m_objBtnCancel, m_objBtnDeny, m_objBtnAccept;
    /// A search row's join button, which a guild by invitation only leaves greyed.
    Handle<Button> m_btnJoin;
    int m_iGuildGuid = 0;
};

} // namespace orvex
