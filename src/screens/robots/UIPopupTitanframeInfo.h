#pragma once

#include "platform/runtime/Vector.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class ActorObject;
class Character;
class Image;
class Label;
class SeriesData;
class TitanframeData;

/// A robot's name, series mark, story, stats and details beside its model. Showing it makes the robot the player's
/// robot character, at the player's level for it.
class UIPopupTitanframeInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupTitanframeInfo>& type);

    /// Nothing for a negative id or a robot that the table lacks.
    void InitTitanframeInfo(int iTitanframeId);
    /// The series may be missing.
    void InitTitanframeInfo(const Ref<const TitanframeData>& titanframeData, const Ref<const SeriesData>& seriesData);
    void OnClickClose() override;
    void OnEventEscape() override { OnClickClose(); }

    const Ref<Character>& titanframe() const { return m_Titanframe; }
    const Handle<ActorObject>& model() const { return m_TitanframeActorObject; }

private:
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    void OnUpdate() override;
    void ShowModel(const TitanframeData& titanframeData);

    Handle<Label> m_txtTitanframeName;
    Handle<Label> m_txtTitanframeDesc;
    Handle<Label> m_txtTitanframeDetail;
    Handle<Image> m_imgSeriesIcon;
    Handle<Label> m_txtAttack;
    Handle<Label> m_txtDefense;
    Handle<Label> m_txtHp;
    Handle<Label> m_txtSpeed;
    Handle<Label> m_txtTitanframeLevel;
    Handle<Label> m_txtTitanframeAtk;
    Handle<Label> m_txtTitanframeDef;
    Handle<Label> m_txtTitanframeHp;
    Handle<Label> m_txtTitanframeSpd;
    Handle<Node> m_transTitanframeRoot;
    float m_fTitanframeScale = 1;
    Vector3 m_vTitanframePosition;
    Vector3 m_vTitanframeRotation;
    Vector2 m_vIdleMotionInterval{1, 1};

    Ref<Character> m_Titanframe;
    Handle<ActorObject> m_TitanframeActorObject;
    float m_fNextIdleMotion = 0;
};

} // namespace orvex
