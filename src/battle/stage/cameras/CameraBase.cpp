/*
 * Caches the nodes of the rig and its render camera, searching the children only when no camera is
 * set.
 */
#include "battle/stage/cameras/CameraBase.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(CameraBase, Component)
{
    FIELDS(m_camera);
}

void CameraBase::OnCreate()
{
    m_transform = node();
    if (!m_camera)
        m_camera = GetComponentInChildren<orvex::Camera>();
    m_transCamera = m_camera ? m_camera->node() : nullptr;
}

} // namespace orvex
