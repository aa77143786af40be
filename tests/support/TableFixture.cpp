/*
 * Empties the shared game tables around each test and puts files held in memory in place of the
 * current ones.
 */
#include "tests/support/TableFixture.h"

#include "tables/TableCatalogue.h"
#include "tables/TableLoaderAsync.h"

namespace orvex {

namespace {

void ResetTables()
{
    for (const CatalogueEntry& entry : TableCatalogue())
        entry.table().Reset();
    TableLoaderAsync::ClearTableCount();
}

} // namespace

FileBytes MemoryTableFiles::Load(const std::string& path)
{
    // Only a path that was found counts as loaded, so a failed Load leaves nothing to release.
    const FileBytes file = files.Get(path);
    if (file)
        loaded.Add(path);
    return file;
}

TableFixture::TableFixture()
{
    ResetTables();
    TableFiles::current(files);
}

TableFixture::~TableFixture()
{
    ResetTables();
    TableFiles::current(nullptr);
}

} // namespace orvex
