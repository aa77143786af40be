/*
 * Declares the window for finding a guild and the three components that fill its sections. The
 * window and the sections do not call each other: they meet in GuildManager, whose lists and
 * events feed both. The window stays subscribed from its start to its destruction, while the
 * sections subscribe in OnEnable and unsubscribe in OnDisable, so a hidden section does no work.
 */
#pragma once

#include "features/guild/members/UIPopupGuildCountrySelect.h"
#include "platform/scene/Component.h"
#include "state/guild/GuildManager.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Button;
class InputField;
class Label;
class UIGridRoot;
class UIPriceListData;

/// Where a player without a guild finds one, withdraws an application, answers invitations or founds a guild.
class UIPanelGuildJoin final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelGuildJoin>& type);

    static constexpr auto PanelTitle = "길 드";

    // The three tab handlers take the tab's new state, so the tab being left hides its section
    // with false and the chosen one shows its own with true.
    void OnClickSearchList(bool isOn);
    void OnClickRequestList(bool isOn);
    void OnClickInvitedList(bool isOn);
    void OnClickCreateGuild();
    void OnChangedRequestList(const GuildManager::Guilds& lstGuilds);
    void OnChangedInvitedList(const GuildManager::Guilds& lstGuilds);
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<Node> m_objSearch, m_objJoinRequest, m_objJoinInvited, m_objGuildMakeBtn;
    Handle<Label> m_txtRequestCount, m_txtInvitedCount;
    Handle<UIPriceListData> m_priceGuildCreate;
    // True once OnStart has added the handlers that OnDestroy must remove.
    bool m_bSubscribed = false;
};

/// The search section of the join window: by join type, member counts and country, or by name.
class UIGuildSearch final : public Component {
public:
    static void Describe(Type<UIGuildSearch>& type);

    // Both limits are inclusive and hold for the minimum and the maximum count alike.
    static constexpr int MinMembers = 1;
    static constexpr int MaxMembers = 30;

    void OnChangedSearchList(const GuildManager::Guilds& lstGuilds);
    // Ignores EGT_PRIVATE and the type already chosen.
    void SetJoinType(EGuildType eType);
    void OnClickPrevType();
    void OnClickNextType();
    void ApplyJoinType();
    // Stores the number as given; callers must keep it between the limits and not above the
    // maximum.
    void SetMinMemberCount(int iMin);
    void SetMaxMemberCount(int iMax);
    void OnClickDecMinMemberCount();
    void OnClickIncMinMemberCount();
    void OnClickDecMaxMemberCount();
    void OnClickIncMaxMemberCount();
    void ApplyMinMember();
    void ApplyMaxMember();
    void OnClickChangeCountry();
    // Also called once from OnStart, to write the starting country's name.
    void OnChangedCountry(Country eCountry);
    void OnClickSearchCondition();
    void OnClickSearchName();
    void OnClickSearchNameDelete();
    void OnValueChanged(const std::string& szInputMessage);

    EGuildType joinType() const { return m_eJoinType; }
    int minMember() const { return m_iMinMember; }
    int maxMember() const { return m_iMaxMember; }
    Country country() const { return m_eSelectedCountry; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIGridRoot> m_gridGuilds;
    Handle<Label> m_txtJoinType, m_txtMinMemberCount, m_txtMaxMemberCount, m_txtCountry;
    Handle<InputField> m_inputName;
    Handle<Button> m_btnSearchCondition, m_btnSearchName;
    // The starting conditions are the widest member range, 1 to 30, with no join type chosen.
    EGuildType m_eJoinType = EGuildType::EGT_NONE;
    int m_iMinMember = MinMembers;
    int m_iMaxMember = MaxMembers;
    Country m_eSelectedCountry = Country::Global;
};

/// The player's pending applications.
class UIGuildJoinRequest final : public Component {
public:
    static void Describe(Type<UIGuildJoinRequest>& type);
    void OnChangedRequestList(const GuildManager::Guilds& lstGuilds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIGridRoot> m_gridGuilds;
};

/// The invitations that guilds sent to the player.
class UIGuildJoinInvite final : public Component {
public:
    static void Describe(Type<UIGuildJoinInvite>& type);
    void OnChangedInvitedList(const GuildManager::Guilds& lstGuilds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<UIGridRoot> m_gridGuilds;
};

} // namespace orvex
