/*
 * Registers the font asset's one field, its weight, with reflection.
 */
#include "platform/text/Font.h"

namespace orvex {

REFLECT(Font, Asset)
{
    FIELDS(m_bold);
}

} // namespace orvex
