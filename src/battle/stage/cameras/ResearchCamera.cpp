/*
 * Saves the camera's local pose and puts it back after each jump of the node, so that every place
 * is framed alike.
 */
#include "battle/stage/cameras/ResearchCamera.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(ResearchCamera, FreeCamera) {}

void ResearchCamera::restoreCameraInitVal()
{
    FreeCamera::restoreCameraInitVal();
    // Read after the base call, to include its changes.
    m_cameraInitLocalPos = m_transCamera->localPosition();
    m_cameraInitLocalRot = m_transCamera->localRotation();
}

void ResearchCamera::WarpTo(Vector3 vPosition)
{
    node()->position(vPosition);
    m_transCamera->localPosition(m_cameraInitLocalPos);
    m_transCamera->localRotation(m_cameraInitLocalRot);
    initCameraLookAt(true);
}

} // namespace orvex
