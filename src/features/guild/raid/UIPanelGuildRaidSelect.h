#pragma once

#include "features/guild/raid/UIGuildRaidMonster.h"
#include "features/guild/raid/UIGuildRaidReward.h"
#include "state/guild/GuildManager.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Label;
class Toggle;
class UIGridRoot;

/// The boss selection of a raid slot: every boss of the raid table with its cost and whether it is held or cooling,
/// and the picked boss's view and rewards. Only the master opens the picked boss, and only while it is free.
class UIPanelGuildRaidSelect final : public UIPanelWithRaidStamina {
public:
    static void Describe(Type<UIPanelGuildRaidSelect>& type);

    using DeleSelectListItem = Event<const Ref<const GuildRaidData>&>;
    /// The boss picked in the list, which the screen and every list item hear.
    static inline DeleSelectListItem OnSelectedListItem;

    void InitWindow(int iSlotIdx);
    void ClearWindow();
    void OnClickRaidOpen();
    void OnChangedToggleMember(bool isOn);
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    int slotIdx() const { return _iSlotIdx; }
    const Ref<const GuildRaidData>& selectedRaidData() const { return _selectedRaidData; }
    bool isSelectedRaidOpend() const { return _bSelectedRaidOpend; }
    const UIGuildRaidMonster& raidMonster() const { return m_uiRaidMonster; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void _SetMonsterCoolTime();
    void _OnSelectedListItem(const Ref<const GuildRaidData>& raidData);
    bool CanOpen() const;
    static bool IsOpenerGrade();

    Handle<UIGridRoot> m_stageGridRoot;
    Handle<Node> m_objMonsterTab, m_objRewardTab;
    Handle<Label> m_txtGuildStamina;
    Handle<Node> m_objRaidOpenBtnDisable;
    /// Tells a player who may never open a boss why the button stays shut.
    Handle<Node> m_objMasterOnly;
    List<Handle<Toggle>> m_toggleButtons;
    UIGuildRaidMonster m_uiRaidMonster;
    UIGuildRaidReward m_uiRaidReward;

    Ref<const GuildRaidData> _selectedRaidData;
    bool _bSelectedRaidOpend = false;
    int _iSlotIdx = 0;
    List<GuildManager::S_MONSTER_COOLTIME> _lstMonsterCoolTime;
    bool m_bSubscribed = false;
};

/// Switches the tab toggles off, and then the first of those whose objects are active on.
void ResetTabToggles(const List<Handle<Toggle>>& toggles);

} // namespace orvex
