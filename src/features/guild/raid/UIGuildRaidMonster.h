#pragma once

#include "features/guild/raid/UIGuildRaidGlowSet.h"
#include "state/guild/GuildRaid.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/guild/GuildRaidMonsterData.h"

namespace orvex {

class Image;
class Label;
class Slider;

/// A raid boss as the board, the boss selection and the ready screen show it: from an open raid with its health and
/// time, or from its table rows alone.
struct UIGuildRaidMonster {
    static void Describe(Type<UIGuildRaidMonster>& type);

    void InitSlot(const Ref<GuildRaid>& raid);
    void InitSlot(int iMonsterId);
    void ClearSlot();
    /// The cleared and failed marks and the time left, for a view that shows a raid.
    void RefreshRemainTime(int64_t lRemainTime) const;

    const Ref<GuildRaid>& raidInfo() const { return _raidInfo; }

    UIGuildRaidGlowSet m_GlowSet;
    Handle<Label> m_txtBossName;
    Handle<Node> m_objBossIcon;
    Handle<Image> m_imgBossIcon;
    Handle<Node> m_objClear, m_objFailed;
    Handle<Label> m_txtRaidPoint, m_txtOpenCost, m_txtCoolTime, m_txtLimitTime;
    Handle<Node> m_objHpGauge;
    Handle<Slider> m_sldHpGuage;
    Handle<Label> m_txtHpPercent, m_txtHpPoint;
    Handle<Node> m_objRemainTime;
    Handle<Label> m_txtRemainTime;
    Handle<Node> m_objGuideMsg;

private:
    bool LoadRows(int iMonsterId);
    void Fill();

    Ref<GuildRaid> _raidInfo;
    Ref<const GuildRaidData> _raidData;
    Ref<const GuildRaidMonsterData> _monData;
};

/// Seconds of a raid's time as the time texts take them: a far date shows the largest count rather than wrapping.
int ClampedSeconds(int64_t lSeconds);

} // namespace orvex
