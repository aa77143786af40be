#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace orvex {

/// Shows a short effect where a finger goes down: one for each gesture, which lasts until every finger has lifted.
class UIInputActionEffect : public Component {
public:
    static void Describe(Type<UIInputActionEffect>& type);

    /// At a world position.
    void PlayActionEffect(Vector2 position);
    void CheckTouchStart();
    /// True in the frame in which the gesture ends.
    bool CheckTouchRelease(bool& bOneTouchReleased);
    /// Removes the effects whose particles have died.
    void UpdateEffect();
    bool IsEventSystemPointerOverUI() const;

protected:
    virtual bool CheckInputWhenUnpressed(bool bJustReleased, bool bOneTouchReleased);
    virtual void UpdateInput();
    virtual bool isOneTouchReleased() { return false; }
    virtual void setTouchPressed(bool bPressed, int cntTouch);

    void OnDisable() override;

    /// This node, when it is not set.
    Handle<Node> parentTransform;
    Ref<Template> actionEffect;
    Handle<Camera> uiCamera;

    bool m_bPressed = false;
    int m_iPressedTouchCount = 0;

private:
    void OnUpdate() override;

    List<Handle<Node>> managedParticleList;
};

} // namespace orvex
