#pragma once

#include "foundation/CachedComponent.h"

namespace orvex {

class Label;
class UIGridRoot;
class UIGuildQuestItem;
class UIGuildQuestMemberItem;

/// The quest tab of the guild lobby: the period's quests, the guild's current one, the members' points, and the
/// countdown of the period's terms.
class UIPanelGuildQuest final : public CachedComponent {
public:
    static void Describe(Type<UIPanelGuildQuest>& type);

    /// For the lobby, as the tab is chosen.
    void InitQuestInfo();
    void SetGuildQuestPaenl();
    void OnClickCancle();
    void OnClickComplete();
    void UpdateRemainTime();

    int guildQuestId() const { return m_iGuildQuestId; }
    int questSubId() const { return m_iQuestSubId; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void _RefreshQuestInfo();
    void _InitQuestList();
    void _InitQuestUserInfo();
    void _InitQuestMember();
    void _InitQuestId();
    void OnGuildQuestCancel();
    static int SecondsUntil(DateTime date);

    Handle<Node> m_objGuildQuest, m_objGuildQuestEmpty;
    Handle<UIGridRoot> m_gridQuestItemRoot, m_gridMemberItemRoot;
    Handle<UIGuildQuestItem> m_currGuildQuestItem;
    Handle<UIGuildQuestMemberItem> m_currMyGuildMemberItem;
    Handle<Label> m_txtEndRemainTime, m_txtStartRemainTime;
    int m_iGuildQuestId = 0;
    int m_iQuestSubId = 0;
    bool m_bSubscribed = false;
};

} // namespace orvex
