#pragma once

#include "tables/records/guild/GuildRaidData.h"

namespace orvex {

class Label;
class UIItemIcon;

/// A raid boss's rewards: the one repeated as damage adds up, those of the grades B, A and S, and those of the kill.
struct UIGuildRaidReward {
    static void Describe(Type<UIGuildRaidReward>& type);

    void InitSlot(const Ref<const GuildRaidData>& raidData);
    void InitSlot(int iRaidId) { InitSlot(GuildRaidData::GetTableData(iRaidId)); }
    /// The icons keep what they showed.
    void ClearSlot() const;

    Handle<Label> m_txtAccumReward;
    Handle<UIItemIcon> m_compAccumRewardIcon;
    /// C is never filled: the grade has no reward.
    Handle<UIItemIcon> m_compGradeRewardIcon_C, m_compGradeRewardIcon_B, m_compGradeRewardIcon_A,
        m_compGradeRewardIcon_S;
    Handle<UIItemIcon> m_compClearRewardIcon1, m_compClearRewardIcon2;

private:
    Ref<const GuildRaidData> _raidData;
};

} // namespace orvex
