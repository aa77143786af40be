#pragma once

#include "assets/MemoryScope.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/TypeInfo.h"

namespace orvex {

class AssetLoad;
class AsyncBundleRequest;

/// One entry of the list of assets.
struct AssetInfo {
    static void Describe(Type<AssetInfo>& type);

    static constexpr const char* BUNDLE_NAME = "tesmo_assetinfo";
    static constexpr const char* FILE_NAME = "AssetInfo.txt";

    std::string bundleName;
    /// Inside the bundle.
    std::string assetPath;
    /// The path that callers use.
    std::string managedName;
};

/// What the asset manager knows of one path. It stays registered when its asset is unloaded.
class ManagedAsset : public MemObject {
public:
    ENUM(TYPE, RESOURCE, BUNDLE);

    /// Once the list is read, a path that it lacks is registered as a built-in resource.
    static Ref<ManagedAsset> GetManagedAsset(std::string_view path);
    /// The bundle of the first asset whose path contains the keyword, or an empty text.
    static std::string FindBundleName(std::string_view keyword);
    static int Count() { return s_dicManagedAsset.Count(); }
    /// Unloads and forgets every entry.
    static void ClearAssets();

    const Ref<Asset>& asset() { return memoryObject(); }
    const std::string& error() const { return m_error; }
    float progress() const { return m_progress; }

    const Ref<Asset>& Load(const TypeInfo& wanted);
    /// Does nothing while the asset is loaded or loading.
    virtual void LoadAsync(const TypeInfo& wanted) = 0;

    const TYPE type;
    const std::string name;

protected:
    ManagedAsset(TYPE type, std::string name) : type(type), name(std::move(name)) {}

    virtual void Caching(const TypeInfo& wanted) = 0;

    static inline Dictionary<std::string, Ref<ManagedAsset>> s_dicManagedAsset;

    std::string m_error;
    float m_progress = 0;
};

/// Holds one reference on its bundle for as long as its asset is loaded, and one more during an asynchronous load.
class ManagedAssetFromBundle final : public ManagedAsset {
public:
    explicit ManagedAssetFromBundle(const AssetInfo& info);

    /// Registers the entries of the list. Raises an error for a text that is no such list.
    static void LoadFromJson(std::string_view text);
    static void UpdateRequests();
    static void ClearRequests();

    void LoadAsync(const TypeInfo& wanted) override;

    const std::string bundleName;
    const std::string assetPath;

private:
    void Caching(const TypeInfo& wanted) override;
    void ReleaseAsset() override;

    /// Both return true when their step has ended.
    bool UpdateBundleRequest(AsyncBundleRequest& request);
    bool UpdateAssetRequest(const AssetLoad& request);
    void KeepOrRelease(const Ref<Asset>& loaded);

    static inline Dictionary<Ref<ManagedAssetFromBundle>, Ref<AsyncBundleRequest>> s_dictBundleRequests;
    static inline Dictionary<Ref<ManagedAssetFromBundle>, Ref<AssetLoad>> s_dictAssetRequests;

    const TypeInfo* assetType = nullptr;
};

class ManagedAssetFromResource final : public ManagedAsset {
public:
    ManagedAssetFromResource(std::string resourceName, std::string managedName);

    /// Nothing for an empty resource name, or a managed name that is taken.
    static Ref<ManagedAssetFromResource> AddManagedResource(std::string_view resourceName,
                                                            std::string_view managedName);
    static void UpdateRequests();
    static void ClearRequests() { s_dictResourceRequests.Clear(); }

    void LoadAsync(const TypeInfo& wanted) override;

    /// Its path without the extension.
    const std::string resourceName;

private:
    void Caching(const TypeInfo& wanted) override;
    void ReleaseAsset() override;
    bool UpdateRequest(const AssetLoad& request);

    static inline Dictionary<Ref<ManagedAssetFromResource>, Ref<AssetLoad>> s_dictResourceRequests;
};

} // namespace orvex
