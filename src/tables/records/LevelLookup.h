#pragma once

#include "platform/runtime/Ref.h"

namespace orvex {

/// The row of a level table in which a total experience lies. Beyond the table that is the row of the highest level.
template <class Record>
Ref<const Record> FindLevelByExp(int exp, int maxLevel)
{
    Ref<const Record> found = Record::Find([&](const Record& row) { return exp < row.m_iExpTotal; });
    for (int level = maxLevel; !found && level >= 1; --level)
        found = Record::GetTableData(level);
    return found;
}

} // namespace orvex
