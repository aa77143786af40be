/*
 * Builds the table of bundles from a manifest and opens and closes them by reference count. The
 * first reference to a bundle starts its load, from the cache, the package or a download, and
 * UpdateBundles() polls the running loads until they end. Releasing the last reference stops a
 * running load and closes the bundle. An AsyncBundleRequest sits on top: it takes references on a
 * bundle and its dependencies, then watches their errors and completion until it is done. The
 * table must be filled by Init() before a lookup can succeed, and ClearBundles() drops it with its
 * loads.
 */
#include "assets/ManagedBundle.h"

#include "assets/BundleManager.h"
#include "assets/ClientConfig.h"
#include "assets/UtilFile.h"
#include "assets/WebDownloader.h"
#include "foundation/Debug.h"
#include "platform/content/BundleManifest.h"
#include "platform/io/File.h"
#include "platform/runtime/Text.h"

namespace orvex {

namespace {

/// A name comes from the server, and becomes part of an address and of a path on this device.
bool IsSafeName(const std::string& bundleName)
{
    // The checks run on the unescaped form, so that an escaped "%2E%2E" is seen as the ".." it
    // would become in a path.
    const std::string name = Url::Unescape(bundleName);
    // The length of 3 is given so that the view includes the null character, at which a plain
    // literal would end.
    if (name.starts_with('/') || name.find_first_of(std::string_view("?#\0", 3)) != std::string::npos)
        return false;
    const List<std::string> elements = Text::Split(name, '/');
    // "ui/../x" splits into "ui", ".." and "x" and is refused for its middle element; "ui/" is
    // refused for its empty last one.
    return !elements.Last().empty() && !elements.Contains(".") && !elements.Contains("..");
}

// A packaged bundle is decided first and keeps the manifest's hash, with a CRC of 0. For a
// downloaded one the bundle info may replace the hash, and its CRC counts only if the info and the
// list are both there and the setting is on; otherwise it stays 0, which turns the check off.
Ref<ManagedBundle> MakeBundle(const std::string& name, Hash128 hash, const Ref<BundleInfo>& info,
                              const BundleListInfo* listInfo)
{
    if (listInfo && listInfo->IsStreamingBundle(name)) {
        const std::string url = BundleManager::GetStreamingUrl(name, BundleManager::RuntimeBundlePlatform());
        return MakeRef<ManagedBundle>(name, url, hash, 0, true);
    }
    if (info && ClientConfig::UseBundleInfoHash)
        hash = Hash128::Parse(info->hash);
    const uint32_t crc = info && listInfo && ClientConfig::UseBundleInfoCRC ? info->crc : 0;
    return MakeRef<ManagedBundle>(name, BundleManager::GetDownloadUrl(name), hash, crc, false);
}

void DeleteMetaFile(const std::string& url)
{
    // A failed deletion is only logged, so that it cannot break off the load that asked for it.
    try {
        File::Delete(BundleManager::GetBundleMetaPathFilenameFromURL(url));
    } catch (const Error& error) {
        Debug::LogException(error);
    }
}

} // namespace

ManagedBundle::ManagedBundle(std::string name, std::string url, Hash128 hash, uint32_t crc, bool isStreaming)
    : m_bundleName(std::move(name)), m_downloadUrl(std::move(url)), m_hash(hash), m_crc(crc), m_isStreaming(isStreaming)
{}

bool ManagedBundle::Init(const BundleManifest* bundleManifest, const BundleInfos& dicBundleInfo,
                         const BundleListInfo* bundleListInfo)
{
    // The old table goes first, so a refused manifest leaves an empty table and not the previous
    // one.
    ClearBundles();
    if (!bundleManifest || !std::ranges::all_of(bundleManifest->bundleNames().span(), IsSafeName))
        return false;
    // A missing list does not end the setup: no bundle then counts as packaged, and no CRC is
    // checked.
    if (!bundleListInfo)
        Debug::LogException(Error("bundleListInfo == null"));

    for (const std::string& name : bundleManifest->bundleNames()) {
        s_dictManagedBundle.Set(
            name, MakeBundle(name, bundleManifest->HashOf(name), dicBundleInfo.Get(name), bundleListInfo));
    }
    // Linking needs a second pass, since a bundle may depend on one that comes later in the
    // manifest. One unknown dependency makes the whole setup fail.
    for (const auto& [name, bundle] : s_dictManagedBundle) {
        if (!bundle->SetDependencies(bundleManifest->AllDependencies(name)))
            return false;
    }
    return true;
}

bool ManagedBundle::SetDependencies(const List<std::string>& names)
{
    for (const std::string& name : names) {
        const Ref<ManagedBundle> dependency = GetManagedBundle(name);
        if (!dependency)
            return false;
        m_listDependencies.Add(dependency);
    }
    return true;
}

void ManagedBundle::ClearBundles()
{
    // Loads are stopped before the table is emptied, since the loading list holds references of
    // its own and would go on polling them.
    for (const auto& [name, bundle] : s_dictManagedBundle) {
        bundle->StopDownload();
        bundle->Unload();
    }
    s_dictManagedBundle.Clear();
    s_downloadProgress = 0;

    needDownloadBundlesDic.Clear();
    totalDownloadAllCount = currentDownloadAllCount = 0;
    currentDownloadSize = 0;
}

void ManagedBundle::UpdateBundles()
{
    for (const auto& bundle : s_listLoadingBundle)
        bundle->InitDownloadState();

    float sum = 0;
    // This walks a copy, because StopDownload() removes the bundle from the list. The copy also
    // keeps the bundle alive meanwhile.
    for (const auto& bundle : Bundles(s_listLoadingBundle)) {
        const bool ended = bundle->UpdateDownload();
        // The statistics are brought up to date before StopDownload(), which resets their tick and
        // drops the request.
        bundle->UpdateDownloadState();
        if (ended)
            bundle->StopDownload();
        else
            sum += bundle->downloadProgress();
    }
    // Ended loads have left the list and added nothing to the sum. With one ended and two running
    // at 0.25 and 0.75, the result is 1.0 / 2 = 0.5.
    s_downloadProgress = s_listLoadingBundle.IsEmpty() ? 1 : sum / static_cast<float>(s_listLoadingBundle.Count());
}

Ref<ManagedBundle> ManagedBundle::GetManagedBundle(std::string_view bundleName)
{
    return s_dictManagedBundle.Get(bundleName);
}

Ref<ManagedBundle> ManagedBundle::LoadBundle(std::string_view bundleName)
{
    const Ref<ManagedBundle> bundle = GetManagedBundle(bundleName);
    // The check covers the bundle and its dependencies before a reference is taken, so a refusal
    // has nothing to give back.
    const auto isMissing = [](const auto& each) { return !each->m_isLoadComplete; };
    if (!bundle || isMissing(bundle) || bundle->m_listDependencies.Exists(isMissing))
        return nullptr;
    bundle->RetainWithDependencies();
    return bundle;
}

Ref<ManagedBundle> ManagedBundle::LoadBundleAsync(std::string_view bundleName)
{
    const Ref<ManagedBundle> bundle = GetManagedBundle(bundleName);
    if (bundle)
        bundle->RetainWithDependencies();
    return bundle;
}

void ManagedBundle::UnloadBundle(std::string_view bundleName, int counter)
{
    if (const Ref<ManagedBundle> bundle = GetManagedBundle(bundleName))
        bundle->ReleaseWithDependencies(counter);
}

// The list already holds the indirect dependencies, so one level is enough; recursion would count
// shared ones twice. ReleaseWithDependencies() must mirror this with the same total amount.
void ManagedBundle::RetainWithDependencies()
{
    for (const auto& dependency : m_listDependencies)
        dependency->IncReferenceCounter();
    IncReferenceCounter();
}

void ManagedBundle::ReleaseWithDependencies(int amount)
{
    // A request may still hold a bundle of a table that has been cleared.
    for (const auto& dependency : m_listDependencies) {
        if (dependency)
            dependency->DecReferenceCounter(amount);
    }
    DecReferenceCounter(amount);
}

void ManagedBundle::IncReferenceCounter()
{
    // Only the step from 0 to 1 starts a load; later references share it, whether it is running or
    // has ended.
    if (m_referenceCounter++ < 1)
        StartDownload();
}

void ManagedBundle::DecReferenceCounter(int amount)
{
    // Releasing a bundle without references does nothing, which covers those that ClearBundles()
    // has already reset.
    if (m_referenceCounter == 0)
        return;
    m_referenceCounter -= amount;
    // Too large an amount is harmless to the count: 2 references less 5 give -3, and Unload() sets
    // that back to 0.
    if (m_referenceCounter < 1) {
        StopDownload();
        Unload();
    }
}

float ManagedBundle::downloadProgress() const
{
    if (m_assetBundle)
        return 1;
    if (m_streamingRequest)
        return m_streamingRequest->progress();
    return m_webRequest ? m_webRequest->progress() : 0;
}

bool ManagedBundle::IsVersionCached()
{
    if (m_isStreaming)
        return true;
    // A running download writes the meta file on its own thread, and is complete only once that has been noticed.
    if (m_webRequest || !HasCurrentMetaFile())
        return false;
    m_isLoadComplete = true;
    return true;
}

bool ManagedBundle::HasCurrentMetaFile() const
{
    const std::optional<Json> meta =
        Json::TryParse(UtilFile::ReadOrEmpty(BundleManager::GetBundleMetaPathFilenameFromURL(m_downloadUrl)));
    if (!meta || !meta->Contains("hash"))
        return false;

    const Json* crc = meta->Find("crc");
    // A meta file without a CRC entry counts as 0, while an entry that is no number makes the file
    // invalid.
    const std::optional<uint32_t> storedCrc = crc ? Text::TryParse<uint32_t>(crc->AsText()) : 0;
    if (!storedCrc) {
        Debug::LogError("CRC not found!!! Please check bundle meta file.");
        return false;
    }
    return WebDownloader::CheckCRC(m_crc, *storedCrc) && (*meta)["hash"].AsText() == m_hash.ToString();
}

void ManagedBundle::OpenCachedFile()
{
    m_openFailure.clear();
    m_assetBundle = Bundle::Open(BundleManager::GetBundlePathFilenameFromURL(m_downloadUrl), &m_openFailure);
    // Without its meta file the cached file no longer counts as current, so the next load
    // downloads it again.
    if (!m_assetBundle)
        DeleteMetaFile(m_downloadUrl);
}

void ManagedBundle::StartDownload()
{
    m_error.clear();
    m_isFetchedAgain = false;
    // Leftovers of an earlier load are dropped first, so that a bundle never has two requests at
    // once.
    StopDownload();

    if (m_isStreaming) {
        // A packaged bundle is a file of the installation, as large as its content.
        m_streamingRequest =
            WebDownloader::Fetch(m_downloadUrl, {}, static_cast<size_t>(WebDownloader::LargestUndeclaredFile));
    } else {
        // A current file is opened at once, and the bundle never enters the loading list. If it
        // does not open, the download below replaces it.
        if (IsVersionCached())
            OpenCachedFile();
        if (m_assetBundle)
            return;
        StartFileDownload();
    }
    // IsVersionCached() may just have set this to true for a file that then failed to open.
    m_isLoadComplete = false;
    s_listLoadingBundle.Add(this);
}

void ManagedBundle::StartFileDownload()
{
    // The old meta file must not vouch for a file that is half written.
    DeleteMetaFile(m_downloadUrl);
    m_webRequest = MakeRef<WebDownloader>(
        m_downloadUrl, BundleManager::LOCAL_BUNDLE_PATH(), m_crc, &BundleManager::CreateBundleMetaFile,
        m_hash.ToString(),
        BundleManager::IsInstantiated() ? BundleManager::Instance()->GetBundleInfoSize(m_bundleName) : 0,
        BundleManager::CacheFileName(m_downloadUrl));
}

bool ManagedBundle::UpdateDownload()
{
    if (m_streamingRequest) {
        if (!m_streamingRequest->isDone())
            return false;
        const ByteView bytes = m_streamingRequest->bytes();
        // The failure is only logged here; m_error is filled further down, because no bundle has
        // been opened.
        if (m_streamingRequest->isError())
            Debug::LogError("error bundlename: " + m_bundleName + "error: " + m_streamingRequest->error());
        else
            m_assetBundle = Bundle::FromBytes({bytes.begin(), bytes.end()});
    } else {
        if (!m_webRequest || !m_webRequest->isDone())
            return false;
        // An ended download has only put the file into the cache. Opening it is a separate step
        // that can fail by itself.
        m_error = m_webRequest->error();
        if (m_error.empty())
            OpenCachedFile();
        // A file that came whole but does not open is fetched once more before the bundle fails.
        if (m_error.empty() && !m_assetBundle && !std::exchange(m_isFetchedAgain, true)) {
            Debug::LogWarning(Concat("[ManagedBundle] ", m_bundleName, " is fetched again: ", m_openFailure));
            std::exchange(m_webRequest, nullptr)->Dispose();
            StartFileDownload();
            return false;
        }
    }

    // It says what failed, where it said only that something had.
    if (!m_assetBundle && m_error.empty())
        m_error = Format("[ManagedBundle] Unknown error : url = '{0}', hash = '{1}': {2}", m_downloadUrl,
                         m_hash.ToString(), m_openFailure.empty() ? "it opens as no bundle" : m_openFailure);
    if (!m_error.empty())
        Debug::LogError(m_error);
    // Failed loads are complete too, so that waiting requests end; m_error tells them apart.
    m_isLoadComplete = true;
    return true;
}

void ManagedBundle::StopDownload()
{
    TermDownloadState();
    s_listLoadingBundle.Remove(this);
    // The member is emptied before the request is ended, so no other method can reach a request
    // that is already stopped.
    if (m_streamingRequest)
        std::exchange(m_streamingRequest, nullptr)->Abort();
    if (m_webRequest)
        std::exchange(m_webRequest, nullptr)->Dispose();
}

void ManagedBundle::Unload()
{
    m_referenceCounter = 0;
    if (m_assetBundle)
        std::exchange(m_assetBundle, nullptr)->Unload();
}

AsyncBundleRequest::AsyncBundleRequest(std::string bundleName) : m_bundleName(std::move(bundleName))
{
    // With the manager ready, a bundle whose files are all cached can finish right here, and the
    // request then never joins the pending list.
    if (BundleManager::isInitialized()) {
        Update();
    } else if (IsFailingBundle()) {
        FinishWithError(Format("new AsyncBundleRequest() is failed. m_bundleName = '{0}', {1}", m_bundleName,
                               BundleManager::error()));
    }
    if (!m_isDone)
        s_listBundleRequests.Add(this);
}

void AsyncBundleRequest::Abandon()
{
    // The request is marked as done because Update() would otherwise find no bundle and take the
    // references anew. Emptying the member makes a second call release nothing.
    m_isDone = true;
    if (m_managedBundle)
        std::exchange(m_managedBundle, nullptr)->ReleaseWithDependencies(1);
}

bool AsyncBundleRequest::IsFailingBundle() const
{
    // An error of the manager ends only the request for the bundle it names.
    return BundleManager::isError() && BundleManager::errorBundleName() == m_bundleName;
}

void AsyncBundleRequest::TakeReferences()
{
    const std::string failure = Format("first Update() is failed. m_bundleName = '{0}'", m_bundleName);
    if (IsFailingBundle())
        return FinishWithError(failure + ", " + BundleManager::error());
    // The references stay with the request even if the load fails later; Update() does not give
    // them back.
    m_managedBundle = ManagedBundle::LoadBundleAsync(m_bundleName);
    if (!m_managedBundle)
        FinishWithError(failure);
}

void AsyncBundleRequest::Update()
{
    if (!m_isDone && !m_managedBundle)
        TakeReferences();
    // Taking the references may have ended the request, and there is then no bundle to read below.
    if (m_isDone)
        return;
    if (!m_managedBundle->error().empty())
        return FinishWithError(m_managedBundle->error());

    bool complete = m_managedBundle->isLoadComplete();
    float sum = m_managedBundle->downloadProgress();
    for (const auto& dependency : m_managedBundle->dependencies()) {
        if (!dependency->error().empty()) {
            FinishWithError(dependency->error());
            continue;
        }
        sum += dependency->downloadProgress();
        complete &= dependency->isLoadComplete();
    }
    // The bundle counts like one of its dependencies: itself at 0.5 and a single dependency at 1
    // give 1.5 / 2 = 0.75.
    progress(sum / static_cast<float>(m_managedBundle->dependencies().Count() + 1));
    // The flag is or-ed in, so that a request ended by a failed dependency stays done while others
    // are still loading.
    m_isDone |= complete;
}

void AsyncBundleRequest::UpdateRequests()
{
    UpdatePending(s_listBundleRequests, &AsyncBundleRequest::Update);
}

} // namespace orvex
