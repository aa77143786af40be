#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"

#include <optional>
#include <string>

namespace orvex {

/// A point of a scene's spawn file. A name that contains "START" or "SPAWN" tells what it is for.
struct MapSpawnData {
    static void Describe(Type<MapSpawnData>& type);

    static std::string GetSpawnFileName(const std::string& sceneName, int difficulty);
    /// The points of a scene; nothing when the file is missing or unreadable.
    static std::optional<List<MapSpawnData>> Load(const std::string& sceneName, int difficulty);

    Vector3 position() const { return {x, y, z}; }
    Quaternion rotation() const { return {rx, ry, rz, rw}; }

    int index = 0;
    std::string name;
    float x = 0;
    float y = 0;
    float z = 0;
    float rx = 0;
    float ry = 0;
    float rz = 0;
    float rw = 0;
};

} // namespace orvex
