/*
 * Holds the widgets of a guild panel whose two lists share one component type and take turns, with
 * m_eListType telling which one is showing.
 */
#pragma once

#include "foundation/CachedComponent.h"
#include "foundation/StringData.h"
#include "state/guild/GuildManager.h"

namespace orvex {

class Button;
class Label;
class Toggle;
class UIPanelGuildMemberList;

/// The members tab of the guild lobby: the members and the applicants, and leaving or closing the guild.
class UIPanelGuildMember final : public CachedComponent {
public:
    static void Describe(Type<UIPanelGuildMember>& type);

    ENUM(LIST_TYPE, NONE, GUILD_MEMBERS, WAITING_MEMBERS);

    void ApplyMembersCount(int iCount, int iMaxCount);
    void ApplyWaitingsCount(int iCount, int iMaxCount);
    // Switches visibility only and does not refill a list, so callers follow it with the matching
    // OnChanged handler.
    void SetListType(LIST_TYPE eListType);
    void OnChangedGuildMembers(const GuildManager::Members& dicMembers);
    void OnChangedWaitingMembers(const GuildManager::Members& dicMembers);
    void OnClickGuildMembers(bool isOn);
    void OnClickWaitingMembers(bool isOn);
    void OnClickLeave();
    void OnClickCloseGuild();
    void OnConfirmLeave();
    void OnChangedLanguage(LANGUAGE eLanguage);

    LIST_TYPE listType() const { return m_eListType; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ApplyRequestTabPermission();

    LIST_TYPE m_eListType = LIST_TYPE::NONE;
    Handle<Label> m_txtMembersCount, m_txtWaitingsCount;
    Handle<UIPanelGuildMemberList> m_compMembers, m_compWaitings;
    // After a member refresh, one of close and leave is active and the other is not; the lock
    // marks a leave button that a master cannot use.
    Handle<Node> m_objGuildClose, m_objGuildLeave, m_objLockLeave;
    Handle<Button> m_btnGuildLeave;
    Handle<Toggle> m_tabManageMember, m_tabManageRequest;
    // True once OnStart has added the manager's handlers; it tells OnDestroy whether to remove
    // them.
    bool m_bSubscribed = false;
};

} // namespace orvex
