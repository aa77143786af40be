/*
 * Registers the piece columns and returns a rotation's ids by value, so callers may change their
 * list.
 */
#include "tables/records/versus/DWarRewardKestrelData.h"

namespace orvex {

REFLECT(DWarRewardKestrelData, TableRow)
{
    FIELDS(m_arKestrelPieceId);
}

List<int> DWarRewardKestrelData::GetRewardKestrelIdList(int iNo)
{
    const auto row = GetTableData(iNo);
    return row ? row->KestrelPieceIdList() : List<int>();
}

} // namespace orvex
