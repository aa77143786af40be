/*
 * Reads the list of sounds and effects that one cut-scene track uses and registers them ahead of
 * use. Precaching works on the result of Load, which builds the path from the track name, fetches
 * the bytes through the current TableFiles and decodes them into entries.
 */
#include "tables/records/robots/TitanframeTransformationDataLoader.h"

#include "tables/BinaryLoader.h"
#include "tables/TableFiles.h"
#include "tables/records/RecordContext.h"

#include <optional>

namespace orvex {

REFLECT(TitanframeTransformationData)
{
    FIELDS(type, filename);
}

std::string TitanframeTransformationDataLoader::GetSaveFileName(const std::string& name)
{
    return "200_PlayData/Character/TitanframeTransformation/" + name + "_Data.bytes";
}

List<TitanframeTransformationData> TitanframeTransformationDataLoader::Load(const std::string& name)
{
    const FileBytes file = TableFiles::current().Load(GetSaveFileName(name));
    // The bytes are dereferenced only if the file was found. A missing file and a failed decode
    // both leave an empty optional, which becomes an empty list below.
    const auto entries = file ? BinaryLoader::LoadNoCrypt<TitanframeTransformationData>(*file) : std::nullopt;
    return entries.value_or(List<TitanframeTransformationData>());
}

void TitanframeTransformationDataLoader::Precaching(const std::string& name)
{
    // An empty list registers nothing, so a track without a readable file passes silently.
    for (const TitanframeTransformationData& entry : Load(name)) {
        if (entry.type == TitanframeTransformationData::EType::AUDIOCLIP)
            RecordContext::Preload(entry.filename);
        else if (entry.type == TitanframeTransformationData::EType::PARTICLE)
            RecordContext::Precache(entry.filename);
    }
}

} // namespace orvex
