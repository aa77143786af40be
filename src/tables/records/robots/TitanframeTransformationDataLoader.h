#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace orvex {

/// A sound or an effect that a transformation cut-scene uses.
struct TitanframeTransformationData {
    static void Describe(Type<TitanframeTransformationData>& type);

    ENUM(EType, AUDIOCLIP, PARTICLE);

    EType type{};
    std::string filename;
};

/// Reads the track files that list what each transformation cut-scene uses.
class TitanframeTransformationDataLoader {
public:
    static std::string GetSaveFileName(const std::string& name);
    /// Empty when the file is missing or unreadable.
    static List<TitanframeTransformationData> Load(const std::string& name);
    /// Registers a track's assets with the loading screen.
    static void Precaching(const std::string& name);
};

} // namespace orvex
