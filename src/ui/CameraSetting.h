#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// The values of one set-up of the battle camera.
class CameraSetting final : public Component {
public:
    struct Setting {
        static void Describe(Type<Setting>& type);

        Vector3 DefaultCameraRotation;
        Vector3 OrgCameraDirection{0, 0.67f, -0.74f};
        Vector3 OrgCameraRotation{0, -0.62f, 0.78f};
        float MaxZoomDistance = 15;
        float MinZoomDistance = 5;
        float MarginZoomDistance = 1;
    };

    static void Describe(Type<CameraSetting>& type);

    Setting setting;
};

} // namespace orvex
