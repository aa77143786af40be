#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Animator;

/// Holds a door open while a hero or a monster stands in its trigger.
class DoorController final : public Component {
public:
    static void Describe(Type<DoorController>& type);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& /*other*/) override { SetOpen(false); }

private:
    void OnEnable() override;
    void SetOpen(bool open);

    Handle<Animator> m_animDoorOpen;
    bool _isOpened = false;
};

} // namespace orvex
