/*
 * Registers `TID` as a reflected field of both row bases.
 */
#include "tables/TableRow.h"

namespace orvex {

REFLECT(TableRow)
{
    FIELDS(TID);
}

REFLECT(NamedTableRow)
{
    FIELDS(TID);
}

} // namespace orvex
