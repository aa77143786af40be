#include "tables/TableFiles.h"

#include "platform/runtime/Error.h"

namespace orvex {

namespace {

// TODO(assets): make this default to a source over AssetManager::LoadAsset<TextAsset> and Unload, with
// Resources::Load<TextAsset> for LoadBuiltIn and Resources::folder() for DataDirectory.
std::shared_ptr<TableFiles> currentSource;

} // namespace

TableFiles& TableFiles::current()
{
    if (!currentSource)
        Fail("No source of table files has been set");
    return *currentSource;
}

void TableFiles::current(std::shared_ptr<TableFiles> source)
{
    currentSource = std::move(source);
}

} // namespace orvex
