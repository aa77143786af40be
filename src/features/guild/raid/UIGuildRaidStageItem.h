#pragma once

#include "features/guild/raid/UIGuildRaidGlowSet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/guild/GuildRaidMonsterData.h"

namespace orvex {

class Image;
class Label;

/// A boss of the selection list: its icon, name and cost, with the time left of its raid while a slot holds it, and
/// then the time left of its cool time.
class UIGuildRaidStageItem final : public Component {
public:
    static void Describe(Type<UIGuildRaidStageItem>& type);

    /// `iActiveTime` is when the server lets the boss be opened again, 0 when it did not say.
    void InitListItem(const Ref<const GuildRaidData>& gData, int iActiveTime);
    void ClearListItem();
    void OnClickItem();

    const Ref<const GuildRaidData>& raidData() const { return _raidData; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void _OnSelectedListItem(const Ref<const GuildRaidData>& raidData);
    Routine _CrtCheckRemainTime();
    Routine _CrtCheckCoolTime();
    Routine CountCoolTime(DateTime coolTimeEnd);
    void _RaidClose();

    UIGuildRaidGlowSet m_GlowSet;
    Handle<Node> m_objSelect;
    Handle<Image> m_imgBossIcon;
    Handle<Label> m_txtBossName, m_txtOpenCost;
    Handle<Node> m_objOpened;
    Handle<Label> m_txtObjOpenedRemainTime;
    Handle<Node> m_objClosed;
    Handle<Label> m_txtObjClosedRemainTime;

    Ref<const GuildRaidData> _raidData;
    Ref<const GuildRaidMonsterData> _raidMonData;
};

} // namespace orvex
