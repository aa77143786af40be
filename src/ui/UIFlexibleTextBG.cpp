/*
 * Passes the box's settings to its parts once, on creation; later changes to the fields have no
 * effect.
 */
#include "ui/UIFlexibleTextBG.h"

#include "platform/ui/Image.h"

namespace orvex {

REFLECT(UIFlexibleTextBG, Component)
{
    FIELDS(m_VLGroupBackground, m_txtContent, m_imgEdge, m_textAlignment, LimitSize, m_Padding);
}

void UIFlexibleTextBG::OnCreate()
{
    node()->sizeDelta(LimitSize);
    m_VLGroupBackground->padding(m_Padding);
    // Negative padding still gives a positive size: -12 becomes 12.
    m_imgEdge->node()->sizeDelta({std::abs(m_Padding.Along(0)), std::abs(m_Padding.Along(1))});
    m_txtContent->alignment(m_textAlignment);
}

} // namespace orvex
