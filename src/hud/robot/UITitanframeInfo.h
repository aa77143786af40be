#pragma once

#include "hud/robot/SummonRecharge.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class UIAsyncSprite;

/// A screen's summary of the equipped robot, with its summons and the button that recharges them.
class UITitanframeInfo final : public Component {
public:
    static void Describe(Type<UITitanframeInfo>& type);

    void InitTitanframeInfo();
    void OnClickTitanframe();
    void OnClickRechargeTitanframeSummon();

private:
    void OnStart() override;
    void OnUpdate() override { UpdateTitanframe(); }
    void ShowRobot(int iTitanframeId);
    void ClearTitanframeInfo();
    void UpdateTitanframe();

    Handle<UIAsyncSprite> m_sprTitanframeIcon, m_sprSeriesMark;
    Handle<Label> m_txtTitanframeName, m_txtTitanframeLevel, m_txtTitanframeCount;
    Handle<Node> m_objLock, m_objTitanframeRefresh;
    Handle<Label> m_txtTitanframeSummonItemCount, m_txtTitanframeSummonRechargeRemainTime;
    SummonRecharge m_recharge;
};

} // namespace orvex
