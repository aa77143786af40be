/*
 * Lists by reflection the fields of a camera setting and of the component holding one.
 */
#include "ui/fitting/CameraSetting.h"

namespace orvex {

REFLECT(CameraSetting::Setting)
{
    FIELDS(DefaultCameraRotation, OrgCameraDirection, OrgCameraRotation, MaxZoomDistance, MinZoomDistance,
           MarginZoomDistance);
}

REFLECT(CameraSetting, Component)
{
    FIELDS(setting);
}

} // namespace orvex
