#pragma once

#include "platform/content/Bundle.h"

#include <string>

/// The assets and scenes that are built into the application. Main thread only.
namespace orvex::Resources {

/// The bundle that holds them, in the packaged data folder.
inline constexpr const char* FileName = "Resources.bundle";

/// The packaged data folder. Until another is opened it is content/app beside the program's folder.
const std::string& folder();

/// Makes this the packaged data folder and the built-in scenes loadable. False when it holds no resources. The first
/// load opens `folder()` by itself.
bool Open(const std::string& dataFolder);

/// Nothing when the folder holds none.
const Ref<Bundle>& bundle();

/// By path without extension: "Resource/icon". Nothing when there is none of the type. The asset stays loaded until
/// it is given to `Unload`.
Ref<Asset> Load(const std::string& path, const TypeInfo& type);
Ref<AssetLoad> LoadAsync(const std::string& path, const TypeInfo& type);
void Unload(const Ref<Asset>& asset);

template <class T>
Ref<T> Load(const std::string& path)
{
    return Cast<T>(Load(path, TypeOf<T>()));
}

} // namespace orvex::Resources
