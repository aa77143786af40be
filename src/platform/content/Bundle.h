#pragma once

#include "platform/content/AssetLoad.h"
#include "platform/runtime/Bytes.h"
#include "platform/runtime/List.h"
#include "platform/runtime/TypeInfo.h"

#include <memory>
#include <string>

namespace orvex {

class BundleFile;

/// An open bundle of assets. Its scenes can be loaded for as long as it stays open. Main thread only.
///
/// A path names one asset across all bundles. An asset lives as long as anything refers to it, also past its bundle's
/// unloading, and loading it again meanwhile gives the same object. The assets that it refers to come from whichever
/// open bundle holds them, or from the built-in resources; a field whose asset none holds stays empty.
class Bundle final : public Object {
public:
    /// Each gives nothing for a missing, cut or altered file; `failure` then says why.
    static Ref<Bundle> Open(const std::string& file, std::string* failure = nullptr);
    static Ref<Bundle> FromBytes(Bytes bytes);

    explicit Bundle(std::shared_ptr<const BundleFile> file);
    ~Bundle() override;

    const std::string& name() const { return m_name; }
    List<std::string> paths() const;
    /// The ending of a template may be left out, here and when loading.
    bool Contains(const std::string& path) const;

    /// Nothing when the bundle has no such asset or it is not of the type. An asset also answers for one that it
    /// holds: a sprite, loaded as a texture, gives its texture.
    Ref<Asset> Load(const std::string& path, const TypeInfo& type);
    Ref<AssetLoad> LoadAsync(const std::string& path, const TypeInfo& type);

    template <class T>
    Ref<T> Load(const std::string& path)
    {
        return Cast<T>(Load(path, TypeOf<T>()));
    }

    /// Closes the bundle, as dropping the last reference does; it then holds nothing.
    void Unload();

private:
    void RegisterScenes() const;

    std::shared_ptr<const BundleFile> m_file;
    std::string m_name;
};

} // namespace orvex
