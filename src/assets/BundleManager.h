#pragma once

#include "assets/ManagedBundle.h"
#include "foundation/SingletonComponent.h"
#include "platform/runtime/Enum.h"

#include <optional>

namespace orvex {

/// Keeps the cached bundles current with the content server, and opens them. Main thread only.
///
///     NONE > INITIALIZE_STARTED > LOADING_MANIFEST > [LOADED_BUNDLEINFO > PREDOWNLOADING] > INITIALIZED
///
/// A failure ends in `ERROR`, which stays until `ClearManager`.
class BundleManager final : public SingletonComponent<BundleManager> {
public:
    /// A member's name is its folder, on the server and in the packaged data.
    ENUM(PLATFROM, Standalones, WebPlayer, Android, iOS, NONE);
    ENUM(STATUS, NONE, INITIALIZE_STARTED, LOADING_MANIFEST, LOADED_BUNDLEINFO, PREDOWNLOADING, INITIALIZED, ERROR);
    using ManagedBundle = orvex::ManagedBundle;

    static void Describe(Type<BundleManager>& type);

    // Start-up

    /// Without `autoPredownload` it stops at `LOADED_BUNDLEINFO` until `StartPredownload`.
    static void InitManager(bool autoPredownload);
    static void ClearManager();
    /// Does nothing unless the status is `NONE`.
    void Initialize();
    void StartPredownload() { m_bStartPredownload = true; }
    void Clear();

    static STATUS currentStatus() { return s_currentStatus; }
    static bool isInitialized() { return s_currentStatus == STATUS::INITIALIZED; }
    static bool isReadyPredownload() { return s_currentStatus == STATUS::LOADED_BUNDLEINFO; }
    static bool isError() { return s_currentStatus == STATUS::ERROR; }
    static const std::string& error() { return s_error; }
    /// The bundle, file or address that the error concerns.
    static const std::string& errorBundleName() { return s_errorBundleName; }

    int curPreloadCount() const { return m_curPreloadCount; }
    int maxPreloadCount() const { return m_maxPreloadCount; }
    int64_t totalPreloadSize() const { return m_totalPreloadSize; }
    /// Of the bundles that were not cached at initialisation.
    int64_t totalDownloadSize() const { return m_totalDownloadSize; }
    int totalDownloadCount() const { return m_totalDownloadCount; }
    int64_t totalAllDownloadSize() const { return m_totalAllDownloadSize; }
    /// The pre-download's requests in flight.
    const List<Ref<AsyncBundleRequest>>& listPreloadRequests() const { return m_listPreloadRequests; }
    /// 0 for an unknown bundle.
    int64_t GetBundleInfoSize(std::string_view bundleName) const;

    static void SetError(std::string error, std::string errorBundleName);
    /// The same, and enters `ERROR`.
    static void SetBundleManagerError(const std::string& errorMsg, const std::string& errorBundleName);
    /// The same, and raises `onErrorBundleDownload`.
    static void SendError(const std::string& errMsg, const std::string& errorBundleName);
    static inline Event<std::string> onErrorBundleDownload;

    // Bundles. Each load is given back with one `UnloadBundle`.

    /// Nothing when the bundle cannot be had without waiting.
    static Ref<Bundle> LoadBundle(std::string_view bundleName);
    static Ref<AsyncBundleRequest> LoadBundleAsync(std::string bundleName);
    static void UnloadBundle(std::string_view bundleName, int counter = 1);
    void StartDownloadManagedBundle(Routine enumerator) { StartRoutine(std::move(enumerator)); }

    /// Fetches in the background whatever is not cached.
    void DownloadAllBundles();
    /// Shows that download's progress in the top UI until it ends.
    void DownloadAllBundelsAsyncUI();
    int currentDownloadCount() const { return m_totalDownloadCount - ManagedBundle::needDownloadBundlesDic.Count(); }

    // Addresses and cache paths

    static constexpr const char* BUNDLE_PATH_NAME = "Datas";
    static constexpr const char* BUNDLE_META_EXT = "meta";
    static std::string LOCAL_BUNDLE_PATH();
    /// On Linux the client presents itself as Android.
    static PLATFROM RuntimeBundlePlatform() { return PLATFROM::Android; }

    /// `url` names the platform folder itself. An empty one returns to the address of the settings.
    static void ChangeDownloadBaseUrl(std::string url);
    static const std::string& customDownloadURL() { return s_customDownloadUrl; }
    static void customDownloadURL(std::string value) { s_customDownloadUrl = std::move(value); }

    static std::string CombineUrl(const std::string& path1, const std::string& path2) { return path1 + "/" + path2; }
    static std::string GetDownloadUrl(const std::string& fileName);
    static std::string GetStreamingUrl(const std::string& fileName, PLATFROM ePlatform);
    static std::string GetBundlePathFilenameFromURL(const std::string& url);
    /// The name in the flat cache folder: the bundle's whole name, folders and all, with "/" and "%" escaped, so that
    /// "a/x" and "b/x" keep files of their own. An address outside the platform folder goes by its last element.
    static std::string CacheFileName(const std::string& url);
    static std::string GetBundleMetaPathFilenameFromURL(const std::string& url);
    /// Marks a cached file as whole. Safe on any thread; a failure is only logged.
    static void CreateBundleMetaFile(const std::string& url, const std::string& hash, uint32_t crc);

private:
    void OnAwake() override;
    void OnStart() override { Initialize(); }
    void OnUpdate() override;
    void OnQuit() override;

    void MakeDownloadUrl() const;
    int downloadCapacity() const;

    Routine CoInitialize();
    Routine CoFetchBundleInfo();
    Routine CoFetchListInfo();
    Routine CoFetchManifest();
    void ComputeTotals();
    void RecursiveAddPreloadBundle(const std::string& bundleName);
    Routine CoPredownload();
    Routine CoWaitForPreloads(int mostInFlight);
    void UpdatePreloadRequests();

    Routine CoShowDownload();
    void ShowDownloadProgress() const;
    void HideDownloadIndicators();

    static inline bool s_autoPredownload = true;
    static inline STATUS s_currentStatus = STATUS::NONE;
    static inline std::string s_error;
    static inline std::string s_errorBundleName;
    static inline std::string s_downloadPlatformUrl;
    static inline std::string s_customDownloadUrl;

    BundleSettings m_settings;
    PLATFROM m_currentPlatform = PLATFROM::NONE;
    Ref<BundleManifest> m_bundleManifest;
    std::optional<BundleInfos> dictBundleInfo;
    std::optional<BundleListInfo> m_bundleListInfo;

    bool m_bStartPredownload = false;
    /// Dependencies come before the bundles that need them.
    List<std::string> m_listPreloadBundles;
    List<std::string> m_listDependCheckedBundles;
    List<Ref<AsyncBundleRequest>> m_listPreloadRequests;
    int m_curPreloadCount = 0;
    int m_maxPreloadCount = 0;
    int64_t m_totalPreloadSize = 0;
    int64_t m_totalDownloadSize = 0;
    int m_totalDownloadCount = 0;
    int64_t m_totalAllDownloadSize = 0;
    /// The top UI counts its indicator's shows and hides.
    int m_shownIndicators = 0;
};

} // namespace orvex
