/*
 * Declares the battle's robot button, which combines the state of one robot with a recharge clock
 * of its own. InitTitanframe may be called again to change the robot or to remove it.
 */
#pragma once

#include "battle/actors/ActorTypes.h"
#include "hud/robot/SummonRecharge.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;
class Slider;
class UIAsyncSprite;

/// The battle's robot button. A tap reserves the summon, which the scene then performs.
class UITitanframeIcon final : public Component {
public:
    static void Describe(Type<UITitanframeIcon>& type);

    /// Without a robot it is locked.
    void InitTitanframe(const Ref<Character>& charTitanframe);
    void SetIconDisable(bool bDisable);
    void OnClickIcon();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void UpdateTitanframe();
    // The result is dropped on purpose of the design here: the count is redrawn through the
    // counter's observer, not through the reported change.
    void UpdateRechargeTime() { m_recharge.Update(); }
    void ShowSummoned();
    void ShowWaiting();
    // Call it only while m_charTitanframe is set.
    bool hasSummonsLeft() const;
    void OnSummonTitanframe(bool bSummoned);
    void OnChangedTitanframeSummon();
    void SetRemainCount(int iRemain, int iMax);
    void SetRemainCool(float fSeconds, float fRate, bool bShowText);

    Handle<UIAsyncSprite> m_compSprite, m_compRemainCool;
    Handle<Image> m_imgRemainCool;
    Handle<Label> m_txtRemainCool, m_txtRemainCount, m_txtRemainDuration;
    Handle<Slider> m_sliderHP, m_sliderDuration;
    Handle<Node> m_objTitanframeSpeech;
    Handle<Label> m_txtTitanframeSpeech;
    Handle<Node> m_objLockMark, m_objActiveMark, m_objReserveMark, m_objDisableMark;
    SummonRecharge m_recharge;
    // Empty while the button is locked; the per-frame drawing tests it before use.
    Ref<Character> m_charTitanframe;
};

} // namespace orvex
