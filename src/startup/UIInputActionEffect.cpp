/*
 * Follows touches frame by frame and spawns one effect at the first touch of a gesture. OnUpdate
 * handles input first and then clears out finished effects. m_bPressed links the two ends of a
 * gesture: CheckTouchStart sets it, and CheckTouchRelease clears it once no finger is down.
 */
#include "startup/UIInputActionEffect.h"

#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerInputModule.h"

namespace orvex {

REFLECT(UIInputActionEffect, Component)
{
    FIELDS(parentTransform, actionEffect, uiCamera);
}

namespace {

/// How far in front of the main camera a touch lands.
constexpr float TouchDepth = 8;

bool HasBegun(const Touch& touch)
{
    return touch.phase == TouchPhase::Began;
}

bool IsDown(const Touch& touch)
{
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
}

} // namespace

void UIInputActionEffect::OnUpdate()
{
    UpdateInput();
    UpdateEffect();
}

void UIInputActionEffect::OnDisable()
{
    // The list is emptied before the first effect is destroyed, so no dead handle is left for the
    // next time this is enabled.
    for (const auto& effect : std::exchange(managedParticleList, {}))
        DestroyImmediate(effect);
}

void UIInputActionEffect::UpdateInput()
{
    bool bOneTouchReleased = false;
    const bool bJustReleased = CheckTouchRelease(bOneTouchReleased);
    if (!m_bPressed)
        CheckInputWhenUnpressed(bJustReleased, bOneTouchReleased);
}

bool UIInputActionEffect::CheckInputWhenUnpressed(bool bJustReleased, bool /*bOneTouchReleased*/)
{
    if (!bJustReleased)
        CheckTouchStart();
    return false;
}

void UIInputActionEffect::setTouchPressed(bool bPressed, int cntTouch)
{
    m_bPressed = bPressed;
    m_iPressedTouchCount = cntTouch;
}

bool UIInputActionEffect::CheckTouchRelease(bool& bOneTouchReleased)
{
    bOneTouchReleased = false;
    // An empty touch list counts as released, since no touch in it is down.
    if (!m_bPressed || std::ranges::any_of(Input::touches(), IsDown))
        return false;
    // This is asked before the state is cleared, so an override can still read the pressed state
    // and count.
    bOneTouchReleased = isOneTouchReleased();
    setTouchPressed(false, 0);
    return true;
}

void UIInputActionEffect::CheckTouchStart()
{
    const auto touches = Input::touches();
    const auto touch = std::ranges::find_if(touches, HasBegun);
    if (touch == touches.end())
        return;
    // Set ahead of the camera check, so a touch without a main camera still uses up its gesture.
    m_bPressed = true;
    if (!Camera::main())
        return;
    const Vector3 point = Camera::main()->ScreenToWorldPoint({touch->position.x, touch->position.y, TouchDepth});
    PlayActionEffect({point.x, point.y});
}

void UIInputActionEffect::PlayActionEffect(Vector2 position)
{
    if (!actionEffect)
        return;
    const Handle<Node> effect = Instantiate(actionEffect, parentTransform);
    effect->position({position.x, position.y, 0});
    managedParticleList.Add(effect);
}

void UIInputActionEffect::UpdateEffect()
{
    // Going backwards keeps a removal from shifting entries not yet visited. An effect without a
    // particle system on its own node stays until OnDisable.
    for (int index = managedParticleList.Count() - 1; index >= 0; --index) {
        const Handle<Node> effect = managedParticleList[index];
        const Handle<ParticleSystem> particles = effect ? effect->GetComponent<ParticleSystem>() : nullptr;
        if (!effect || (particles && !particles->IsAlive()))
            DestroyImmediate(managedParticleList.RemoveAt(index));
    }
}

bool UIInputActionEffect::IsEventSystemPointerOverUI() const
{
    return PointerInputModule::IsPointerOverUI();
}

} // namespace orvex
