/*
 * Loads a scene's spawn points for one difficulty from the current table files.
 */
#include "tables/records/monsters/MapSpawnData.h"

#include "platform/runtime/Format.h"
#include "tables/BinaryLoader.h"
#include "tables/TableFiles.h"

namespace orvex {

REFLECT(MapSpawnData)
{
    FIELDS(index, name, x, y, z, rx, ry, rz, rw);
}

std::string MapSpawnData::GetSpawnFileName(const std::string& sceneName, int difficulty)
{
    // Scene "Forest" at difficulty 2 gives "200_PlayData/Map/Forest_SpawnData_2.bytes".
    return Format("200_PlayData/Map/{0}_SpawnData_{1}.bytes", sceneName, difficulty);
}

std::optional<List<MapSpawnData>> MapSpawnData::Load(const std::string& sceneName, int difficulty)
{
    const FileBytes file = TableFiles::current().Load(GetSpawnFileName(sceneName, difficulty));
    // A missing file ends here as an empty optional, before any decoding.
    return file ? BinaryLoader::LoadNoCrypt<MapSpawnData>(*file) : std::nullopt;
}

} // namespace orvex
