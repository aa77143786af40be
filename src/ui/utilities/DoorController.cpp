/*
 * Keeps the open state in a flag and passes it to the animator. Anyone still inside opens the door
 * again at the next stay call after another's exit has closed it.
 */
#include "ui/utilities/DoorController.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

REFLECT(DoorController, Component)
{
    FIELDS(m_animDoorOpen, _isOpened);
}

void DoorController::OnEnable()
{
    if (m_animDoorOpen)
        m_animDoorOpen->SetTrigger(AnimationHash(_isOpened ? "IsOpened" : "IsClosed"));
}

void DoorController::OnTriggerStay(Collider& other)
{
    const int layer = other.node()->layer();
    if (layer == Vorn5DataManager::LAYER_PLAYER || layer == Vorn5DataManager::LAYER_MONSTER)
        SetOpen(true);
}

void DoorController::SetOpen(bool open)
{
    // Kept even without an animator, as OnEnable picks its trigger from it.
    _isOpened = open;
    if (m_animDoorOpen)
        m_animDoorOpen->SetBool("IsOpen", open);
}

} // namespace orvex
