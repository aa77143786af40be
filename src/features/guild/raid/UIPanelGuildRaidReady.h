#pragma once

#include "features/guild/UIPanelWithGuildCoin.h"
#include "features/guild/raid/UIGuildRaidMonster.h"
#include "features/guild/raid/UIGuildRaidReward.h"

namespace orvex {

class Character;
class Image;
class Label;
class Scrollbar;
class Toggle;
class UIGridRoot;
class UIKestrelDeck;

/// The ready screen of a raid slot whose boss stands: the raid team without the heroes who are down, the day's free
/// or paid revival, the boss, its rewards and the members' damage on three tabs, and the start of a fight.
class UIPanelGuildRaidReady final : public UIPanelWithGuildCoin {
public:
    static void Describe(Type<UIPanelGuildRaidReady>& type);

    static constexpr auto PATH_ICON_REFRESH = "010_Bundles/Icon/Images/icon_refresh.png";
    static constexpr auto PATH_ICON_CRYSTAL = "010_Bundles/Icon/Images/icon_cristal.png";
    static constexpr int RevivalPriceList = 42;

    /// A hero who may fight: one whose saved raid health is above 0.
    static bool CheckKestrel(const Ref<Character>& hero);

    void InitWindow(int iSlotIdx);
    void ClearWindow();
    void OnClickRaidReady();
    void OnClickStartRaid();
    void OnClickMemberRevive();
    void _ConfirmRevive();
    void OnChangedToggleMonster(bool isOn);
    void OnChangedToggleReward(bool isOn);
    void OnChangedToggleMember(bool isOn);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    int slotIdx() const { return _iSlotIdx; }
    bool isReviveEnable() const { return _isReviveEnable; }
    const UIGuildRaidMonster& raidMonster() const { return m_uiRaidMonster; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void _OnGuildRaidRevive();
    void _InitDeck();
    void _InitReviveBtn();
    void _InitMemberTab();
    Routine CoScrollMembersToTop();

    Handle<UIKestrelDeck> m_compKestrelDeck;
    Handle<Label> m_txtReviveRemainTime;
    Handle<Image> m_imgReviveBtnIcon;
    Handle<Node> m_objDisableReviveBtn;
    Handle<Node> m_objMonsterTab, m_objRewardTab, m_objMemberTab;
    Handle<Label> m_txtTryCount;
    Handle<Node> m_objDisableStartBtn;
    List<Handle<Toggle>> m_toggleButtons;
    UIGuildRaidMonster m_uiRaidMonster;
    UIGuildRaidReward m_uiRaidReward;
    Handle<UIGridRoot> m_memGridRoot;
    Handle<Scrollbar> m_memScrollBar;

    Ref<GuildRaid> _raidInfo;
    Ref<const GuildRaidData> _raidData;
    Ref<const GuildRaidMonsterData> _monData;
    int _iSlotIdx = 0;
    bool _isReviveEnable = false;
    bool m_bSubscribed = false;
};

} // namespace orvex
