/*
 * Each change of size refills a countdown that every step spends, so ongoing resizing keeps the
 * answer true.
 */
#include "ui/utilities/ResizeFollow.h"

#include "platform/device/Screen.h"

namespace orvex {

bool ResizeFollow::Step()
{
    if (Screen::size() != m_vFramedScreen) {
        m_vFramedScreen = Screen::size();
        m_iFramesLeft = Frames;
    }
    if (m_iFramesLeft <= 0)
        return false;
    --m_iFramesLeft;
    return true;
}

} // namespace orvex
