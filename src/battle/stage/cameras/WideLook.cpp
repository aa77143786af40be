#include "battle/stage/cameras/WideLook.h"

#include "platform/render/Camera.h"

namespace orvex {

namespace {

/// The shape whose width the look shows.
constexpr float WideAspect = 16.0f / 9.0f;

} // namespace

void WideLook::Keep(Camera& camera)
{
    if (m_bKept)
        return;
    m_bKept = true;
    m_fOwnMinAspect = camera.minAspect();
    m_fSetMinAspect = Math::Max(m_fOwnMinAspect, WideAspect);
    camera.minAspect(m_fSetMinAspect);
}

void WideLook::LetGo(Camera& camera)
{
    if (!std::exchange(m_bKept, false))
        return;
    // Mended: the look wrote back the shape that it had saved over one that something else had set meanwhile.
    if (camera.minAspect() == m_fSetMinAspect)
        camera.minAspect(m_fOwnMinAspect);
}

} // namespace orvex
