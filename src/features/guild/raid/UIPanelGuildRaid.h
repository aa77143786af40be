#pragma once

#include "features/guild/raid/UIGuildRaidMonster.h"
#include "foundation/CachedComponent.h"

namespace orvex {

/// The raid board: the guild's two raid slots with their bosses, health and time left. A slot leads to the ready
/// screen while its raid runs, and to the boss selection when it is empty or its raid has ended.
class UIPanelGuildRaid final : public CachedComponent {
public:
    static void Describe(Type<UIPanelGuildRaid>& type);

    using ENUM_RAID_GRADE = orvex::ENUM_RAID_GRADE;

    /// Empties both slots and asks the guild for its raids.
    void InitWindow();
    void ClearWindow();
    /// Slot 1 or 2.
    void OnClickRaidSlot(int iIndex);

    const UIGuildRaidMonster& slotView(int iRaidNo) const { return iRaidNo == 1 ? m_RaidSlot1 : m_RaidSlot2; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void _InitWindow();
    void _OnChangedRaidSlot(const Ref<GuildRaid>& raid);

    UIGuildRaidMonster m_RaidSlot1, m_RaidSlot2;
    bool m_bSubscribed = false;
};

} // namespace orvex
