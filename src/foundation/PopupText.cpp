/*
 * Looks an id up anew at each call and returns finished text unchanged.
 */
#include "foundation/PopupText.h"

#include "foundation/StringData.h"

namespace orvex {

std::string PopupText::Resolve() const
{
    return m_isId ? StringData::GetLocalizedString(raw()) : std::string(raw());
}

} // namespace orvex
