/*
 * Makes the packed file's bytes its one reflected field.
 */
#include "platform/content/TextAsset.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(TextAsset, Asset)
{
    FIELDS(m_bytes);
}

} // namespace orvex
