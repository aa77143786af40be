#pragma once

#include "assets/AsyncRequest.h"
#include "foundation/SingletonComponent.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/scene/Asset.h"

namespace orvex {

class AsyncBundleRequest;
class ManagedAsset;

/// The part of an `AssetRequest` that does not depend on the asset's type.
class AsyncAssetRequest : public AsyncRequest {
public:
    AsyncAssetRequest(std::string_view path, const TypeInfo& type);

    float progress() const override;
    using AsyncRequest::progress;

    static void UpdateRequests();
    static void ClearRequests() { s_listAssetRequests.Clear(); }

protected:
    Ref<Asset> loadedAsset() const;

private:
    void Update();
    void StartLoad();

    static inline List<Ref<AsyncAssetRequest>> s_listAssetRequests;

    std::string reqAssetName;
    const TypeInfo& m_type;
    Ref<ManagedAsset> managedAsset;
};

template <class T>
class AssetRequest final : public AsyncAssetRequest {
public:
    explicit AssetRequest(std::string_view path) : AsyncAssetRequest(path, TypeOf<T>()) {}

    /// Nothing until it is loaded, and when it is no `T`.
    Ref<T> asset() const { return Cast<T>(loadedAsset()); }
};

/// Loads assets by path, from their bundles or from the built-in resources. What it loads belongs to the current
/// memory scope. Getting nothing is normal, and every caller tests for it. Main thread only.
///
///     Ref<Sprite> icon = AssetManager::LoadAsset<Sprite>(path);
///     const auto request = AssetManager::LoadAssetAsync<Template>(path);
///     co_await request;
class AssetManager final : public SingletonComponent<AssetManager> {
public:
    ENUM(STATUS, NONE, INITIALIZE_STARTED, DOWNLOAD_ASSET_INFO, LOAD_ASSET_INFO, INITIALIZED, ERROR);

    static void Describe(Type<AssetManager>& type);

    /// Reads the list of assets, once the bundle manager is ready. Poll `isInitialized` and `isError`.
    static void InitManager();
    /// Unloads everything and forgets the list.
    static void ClearManager();
    /// Does nothing unless the status is `NONE`.
    void Initialize();

    static STATUS currentStatus() { return s_currentStatus; }
    static bool isInitialized() { return s_currentStatus == STATUS::INITIALIZED; }
    static bool isError() { return s_currentStatus == STATUS::ERROR; }
    static const std::string& error() { return s_error; }
    static float downloadingAssetInfoProgress() { return s_downloadingAssetInfoProgress; }

    /// Nothing when there is no such asset, it is no `T`, or its bundle cannot be had without waiting.
    template <class T>
    static Ref<T> LoadAsset(std::string_view path)
    {
        return Cast<T>(LoadAsset(path, TypeOf<T>()));
    }
    static Ref<Asset> LoadAsset(std::string_view path, const TypeInfo& type);

    /// Downloads the bundle if need be. `Asset` loads whatever the path holds.
    template <class T = Asset>
    static Ref<AssetRequest<T>> LoadAssetAsync(std::string_view path)
    {
        return MakeRef<AssetRequest<T>>(path);
    }

    /// A copy of a template that no pool or scope knows of, or nothing.
    static Handle<Node> CreateInstance(std::string_view path, Handle<Node> parent = nullptr);
    static void Unload(std::string_view path);

private:
    void OnStart() override { Initialize(); }
    void OnUpdate() override;
    void OnQuit() override { Clear(); }

    void Clear();
    Routine CoInitialize();
    void EndInitialization(STATUS outcome);

    static inline STATUS s_currentStatus = STATUS::NONE;
    static inline std::string s_error;
    static inline float s_downloadingAssetInfoProgress = 0;

    Ref<AsyncBundleRequest> m_infoRequest;
};

} // namespace orvex
