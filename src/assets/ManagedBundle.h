#pragma once

#include "assets/AsyncRequest.h"
#include "assets/BundleInfo.h"
#include "platform/content/Bundle.h"
#include "platform/content/Hash128.h"
#include "platform/scene/Routine.h"

namespace orvex {

class BundleManifest;
class HttpRequest;
class WebDownloader;

/// One bundle of the manifest. Its first reference opens it, from the cache, the packaged data folder or after a
/// download, and its last release closes it. Main thread only.
class ManagedBundle final : public Object {
public:
    ManagedBundle(std::string name, std::string url, Hash128 hash, uint32_t crc, bool isStreaming);

    // The table

    /// False without a manifest, or when it names a bundle that is unknown or whose name is no safe path.
    static bool Init(const BundleManifest* bundleManifest, const BundleInfos& dicBundleInfo,
                     const BundleListInfo* bundleListInfo);
    static void ClearBundles();
    static void UpdateBundles();
    static Ref<ManagedBundle> GetManagedBundle(std::string_view bundleName);

    /// Takes a reference on the bundle and on each dependency. Nothing, and no reference, when one would have to be
    /// waited for.
    static Ref<ManagedBundle> LoadBundle(std::string_view bundleName);
    /// Takes the same references and starts what must be loaded. Nothing for an unknown name.
    static Ref<ManagedBundle> LoadBundleAsync(std::string_view bundleName);
    static void UnloadBundle(std::string_view bundleName, int counter);

    /// The mean of the running loads; 1 when none runs.
    static float downloadingProgress() { return s_downloadProgress; }
    static int downloadingCount() { return s_listLoadingBundle.Count(); }

    // One bundle

    const std::string& name() const { return m_bundleName; }
    /// Empty unless it is open.
    const Ref<Bundle>& assetBundle() const { return m_assetBundle; }
    const std::string& error() const { return m_error; }
    /// The last load has ended, well or not, or the cached file was found current.
    bool isLoadComplete() const { return m_isLoadComplete; }
    /// Direct and indirect ones.
    const List<WeakRef<ManagedBundle>>& dependencies() const { return m_listDependencies; }
    float downloadProgress() const;
    /// Whether it needs no download. A current cached file also marks the load as complete.
    bool IsVersionCached();

    void IncReferenceCounter();
    void DecReferenceCounter(int amount);
    void ReleaseWithDependencies(int amount);

    // The download of all bundles

    /// Fills the cache, and then asks the player what to do about the bundles that failed.
    static Routine CoDownloadAllAsync(int iDownloadCapacity);
    static int64_t GetDownloadedSize() { return currentDownloadSize + StateDownloadedSize(); }
    /// The bytes received by the running loads.
    static int64_t StateDownloadedSize();
    /// Each call is one step of the smoothing.
    static float StateDownloadAverageSpeedBytePerSec();

    static inline int totalDownloadAllCount = 0;
    static inline int currentDownloadAllCount = 0;
    static inline Dictionary<std::string, Ref<ManagedBundle>> needDownloadBundlesDic;
    /// The bytes of the bundles that the batches have fetched since the table was built.
    static inline int64_t currentDownloadSize = 0;

private:
    using Bundles = List<Ref<ManagedBundle>>;

    bool SetDependencies(const List<std::string>& names);
    void RetainWithDependencies();
    bool HasCurrentMetaFile() const;
    void OpenCachedFile();
    void StartFileDownload();
    void StartDownload();
    /// True when the load has ended.
    bool UpdateDownload();
    void StopDownload();
    void Unload();

    static void CollectFinished(Bundles& inFlight, Bundles& failed);
    void InitDownloadState();
    void UpdateDownloadState();
    void TermDownloadState() { statePrevDownloadTimeTick = 0; }

    static inline Dictionary<std::string, Ref<ManagedBundle>> s_dictManagedBundle;
    static inline Bundles s_listLoadingBundle;
    static inline float s_downloadProgress = 0;
    static inline float s_lastDownloadAverageSpeed = 0;

    std::string m_bundleName;
    std::string m_downloadUrl;
    Hash128 m_hash;
    /// 0: not checked.
    uint32_t m_crc;
    bool m_isStreaming;
    List<WeakRef<ManagedBundle>> m_listDependencies;

    int m_referenceCounter = 0;
    Ref<Bundle> m_assetBundle;
    std::string m_error;
    /// Why the last file did not open, for the log.
    std::string m_openFailure;
    /// The download of this load has been made again, once, since its file did not open.
    bool m_isFetchedAgain = false;
    bool m_isLoadComplete = false;
    Ref<WebDownloader> m_webRequest;
    Ref<HttpRequest> m_streamingRequest;

    int64_t stateDownloadTotalSize = 0;
    int64_t stateDownloadedSize = 0;
    int64_t stateDownloadedPrevSize = 0;
    float stateDownloadProgress = 0;
    float stateDownloadSpeedBytePerSec = 0;
    /// 0 while the load is not tracked.
    float statePrevDownloadTimeTick = 0;
};

/// Opens a bundle with its dependencies. It takes one reference on each, which whoever made it gives back with
/// `UnloadBundle(name, 1)`, also after a failure. It waits while the bundle manager is still initialising.
class AsyncBundleRequest final : public AsyncRequest {
public:
    explicit AsyncBundleRequest(std::string bundleName);

    const std::string& name() const { return m_bundleName; }
    /// To be read once it is done without an error.
    Ref<Bundle> assetBundle() const { return m_managedBundle ? m_managedBundle->assetBundle() : nullptr; }

    /// Ends the request and gives back its references, if it has taken any.
    void Abandon();

    void Update();
    static void UpdateRequests();
    static void ClearRequests() { s_listBundleRequests.Clear(); }

private:
    bool IsFailingBundle() const;
    void TakeReferences();

    static inline List<Ref<AsyncBundleRequest>> s_listBundleRequests;

    std::string m_bundleName;
    Ref<ManagedBundle> m_managedBundle;
};

} // namespace orvex
