#pragma once

#include "platform/runtime/TypeInfo.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

#include <string>

// The content that the build packed, without a server or the client's asset manager.

namespace orvex {

/// The packer's output folder.
std::string PackedContentFolder();

/// Opens the built-in resources and every bundle, which makes all scenes loadable. Loading does so by itself.
void OpenPackedContent();

/// Raises an error when there is no such asset. It stays loaded.
Ref<Asset> LoadPacked(const std::string& path, const TypeInfo& type);

template <class T>
Ref<T> LoadPacked(const std::string& path)
{
    return Cast<T>(LoadPacked(path, TypeOf<T>()));
}

/// A live copy of a template.
Handle<Node> Spawn(const std::string& path, Handle<Node> parent = nullptr);

/// The same, giving the copy's first component of a class.
template <class T>
Handle<T> Spawn(const std::string& path, Handle<Node> parent = nullptr)
{
    return Spawn(path, parent)->GetComponentInChildren<T>(true);
}

/// The offline game's prepared player: the test account's template, applied to the player state as the standalone
/// server gives it.
void SpawnTestAccount();

} // namespace orvex
