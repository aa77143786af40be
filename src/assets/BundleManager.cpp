/*
 * Brings the bundles from nothing to usable: forms the server address, fetches the index, the list
 * of shipped bundles and the manifest, adds up what is missing and fetches the preload bundles.
 * One static status steers it, and Initialize starts only from NONE, to which Clear returns. The
 * fetching steps report failure through SetBundleManagerError instead of a result, so the routines
 * ask isError() after each wait. Cache names are formed against the current platform address,
 * which OnAwake sets before anything is fetched.
 */
#include "assets/BundleManager.h"

#include "assets/UtilFile.h"
#include "assets/WebDownloader.h"
#include "foundation/Debug.h"
#include "platform/content/BundleManifest.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"

namespace orvex {

REFLECT(BundleManager, Component) {}

namespace {

constexpr auto JsonType = "application/json";

// The custom address is static, so it outlives the manager, and Clear does not touch it. This step
// empties it at shutdown.
const FrameStep forgetAddress(Phase::Shutdown, "bundle address", [] { BundleManager::customDownloadURL({}); });

// Settings that cannot be parsed give way to the defaults, so start-up goes on with a capacity
// that counts as 1 and bundles taken from the server.
BundleSettings LoadSettings()
{
    const Ref<TextAsset> file = Resources::Load<TextAsset>(BundleSettings::ResourceName);
    return UtilFile::ParseJsonToObject<BundleSettings>(file ? file->text() : "").value_or(BundleSettings());
}

std::string PackagedFolderUrl(BundleManager::PLATFROM platform)
{
    return Url::OfFile(Resources::folder()) + "/Tesmo/AssetBundles/" + EnumName(platform);
}

std::string ResponseCodeText(const HttpRequest& request)
{
    return Concat("Response code: ", request.responseCode());
}

} // namespace

// Life

void BundleManager::InitManager(bool autoPredownload)
{
    // Set before Instance(), because Initialize copies the flag. OnStart calls Initialize as well,
    // and whichever call comes second finds a status other than NONE and does nothing.
    s_autoPredownload = autoPredownload;
    Instance()->Initialize();
}

void BundleManager::ClearManager()
{
    // Asked first, since Instance() would make a manager only to clear it.
    if (IsInstantiated())
        Instance()->Clear();
}

void BundleManager::OnAwake()
{
    // The settings and the platform come first, as MakeDownloadUrl reads both.
    m_settings = LoadSettings();
    m_currentPlatform = RuntimeBundlePlatform();
    MakeDownloadUrl();
    Directory::Create(LOCAL_BUNDLE_PATH());
    // A download writes beside its file, and one that was killed leaves that behind, as large as it had come.
    File::DeleteAbandonedDrafts(LOCAL_BUNDLE_PATH());
}

void BundleManager::OnUpdate()
{
    ManagedBundle::UpdateBundles();
    // Ordinary requests wait until initialisation has ended, well or badly. The pre-download does
    // not depend on this, as UpdatePreloadRequests drives its own requests.
    if (isInitialized() || isError())
        AsyncBundleRequest::UpdateRequests();
}

void BundleManager::OnQuit()
{
    Clear();
    // The flag is static and would otherwise carry the last InitManager choice over to the next
    // manager.
    s_autoPredownload = true;
}

void BundleManager::Initialize()
{
    if (s_currentStatus != STATUS::NONE)
        return;
    // The status changes before the routine starts, so that a second call cannot start another
    // one.
    s_currentStatus = STATUS::INITIALIZE_STARTED;
    m_bStartPredownload = s_autoPredownload;
    StartRoutine(CoInitialize());
}

void BundleManager::Clear()
{
    // The routines stop first, as they work on the manifest and the lists that are emptied below.
    // A stopped CoShowDownload never reaches its own hide, so the indicators are taken back here.
    // The settings and the address stay, which lets Initialize run again.
    StopAllRoutines();
    HideDownloadIndicators();
    s_currentStatus = STATUS::NONE;
    SetError({}, {});

    m_bundleManifest = nullptr;
    dictBundleInfo.reset();
    m_bundleListInfo.reset();
    m_listPreloadBundles.Clear();
    m_listDependCheckedBundles.Clear();
    m_listPreloadRequests.Clear();
    m_bStartPredownload = false;

    AsyncBundleRequest::ClearRequests();
    ManagedBundle::ClearBundles();
}

// Initialisation

Routine BundleManager::CoInitialize()
{
    s_currentStatus = STATUS::LOADING_MANIFEST;
    // The manifest must come last: CoFetchManifest dereferences dictBundleInfo and passes on the
    // list. It can do so because an index that could not be read is an error and ends this loop
    // before its turn.
    for (const auto& [fetch, file] : {std::pair(&BundleManager::CoFetchBundleInfo, BundleInfo::FILE_NAME),
                                      std::pair(&BundleManager::CoFetchListInfo, BundleListInfo::FILE_NAME),
                                      std::pair(&BundleManager::CoFetchManifest, BundleManifest::Path)}) {
        // Any failure, even of memory, is an error that the start-up shows with a retry, not a wait without end.
        try {
            co_await (this->*fetch)();
        } catch (const std::exception& failure) {
            SetBundleManagerError(failure.what(), file);
        }
        if (isError())
            co_return;
    }

    co_await NextFrame();
    ComputeTotals();
    // With nothing to preload, both pre-download states are skipped and the status goes from
    // LOADING_MANIFEST straight to INITIALIZED.
    if (!isError() && !m_listPreloadBundles.IsEmpty()) {
        s_currentStatus = STATUS::LOADED_BUNDLEINFO;
        // With automatic pre-download Initialize has set the flag already; otherwise this waits
        // for StartPredownload.
        co_await Until([this] { return m_bStartPredownload; });
        s_currentStatus = STATUS::PREDOWNLOADING;
        co_await CoPredownload();
    }
    if (!isError())
        s_currentStatus = STATUS::INITIALIZED;
}

// Tries the compressed index first and the plain one after it. A failed or damaged compressed
// index is no error, since ReadIndex then leaves dictBundleInfo empty and the plain file is
// fetched. Only when that fails too does the status become ERROR.
Routine BundleManager::CoFetchBundleInfo()
{
    const auto compressed = WebDownloader::Fetch(GetDownloadUrl(BundleInfo::FILE_NAME_COMPRESSED), "application/zip",
                                                 BundleInfo::MostIndexBytes);
    co_await compressed;
    if (compressed->isError())
        Debug::LogWarning(compressed->error());
    else
        dictBundleInfo = BundleInfo::ReadIndex(compressed->bytes());
    if (dictBundleInfo)
        co_return;

    const std::string url = GetDownloadUrl(BundleInfo::FILE_NAME);
    const auto plain = WebDownloader::Fetch(url, JsonType, BundleInfo::MostIndexBytes);
    co_await plain;
    if (plain->isError())
        co_return SetBundleManagerError(plain->error(), url);
    dictBundleInfo = BundleInfo::ReadIndexText(plain->text());
    if (!dictBundleInfo)
        SetBundleManagerError("failed download bundleInfo - " + url, url);
}

Routine BundleManager::CoFetchListInfo()
{
    const auto request =
        WebDownloader::Fetch(GetDownloadUrl(BundleListInfo::FILE_NAME), JsonType, BundleInfo::MostIndexBytes);
    co_await request;
    if (request->isError())
        co_return SetBundleManagerError(request->error(), BundleListInfo::FILE_NAME);
    // An empty reply is allowed and means that there is no list; CoFetchManifest then passes null
    // for it.
    if (request->bytes().empty())
        co_return;
    m_bundleListInfo = UtilFile::ParseJsonToObject<BundleListInfo>(request->text());
    if (!m_bundleListInfo)
        SetBundleManagerError(ResponseCodeText(*request), BundleListInfo::FILE_NAME);
}

Routine BundleManager::CoFetchManifest()
{
    // The manifest's bundle is named after the platform, and so is the folder in the settings'
    // address: for Android the path ends in "Android/Android".
    const std::string url = GetDownloadUrl(EnumName(m_currentPlatform));
    const auto request = WebDownloader::Fetch(url);
    co_await request;
    if (request->isError())
        co_return SetBundleManagerError(request->error(), url);
    const Ref<Bundle> bundle = Bundle::FromBytes({request->bytes().begin(), request->bytes().end()});
    if (!bundle)
        co_return SetBundleManagerError("failed download manifest - " + url, url);

    try {
        const Ref<AssetLoad> load = bundle->LoadAsync(BundleManifest::Path, TypeOf<BundleManifest>());
        co_await load;
        m_bundleManifest = Cast<BundleManifest>(load->asset());
        // Points into the member, which keeps its value until Clear, and not to a local copy that
        // would end with this routine.
        const BundleListInfo* listInfo = m_bundleListInfo ? &*m_bundleListInfo : nullptr;
        if (!m_bundleManifest)
            SetBundleManagerError("failed load manifest - " + url, BundleManifest::Path);
        else if (!ManagedBundle::Init(m_bundleManifest.get(), *dictBundleInfo, listInfo))
            SetBundleManagerError("failed init manifest - " + url, BundleManifest::Path);
    } catch (const Error&) {
        SetBundleManagerError(ResponseCodeText(*request), BundleManifest::Path);
    }
    // Reached after a caught Error as well as after success, so the bundle is released in both
    // cases.
    bundle->Unload();
}

void BundleManager::ComputeTotals()
{
    if (!dictBundleInfo)
        return SetBundleManagerError("BundleInfo not found.", BundleInfo::FILE_NAME);

    // Set back to zero because a start after Clear adds everything up again.
    m_totalAllDownloadSize = m_totalDownloadSize = m_totalPreloadSize = 0;
    m_totalDownloadCount = 0;
    m_listPreloadBundles.Clear();
    m_listDependCheckedBundles.Clear();

    for (const auto& [name, info] : *dictBundleInfo) {
        // This total takes in every entry of the index. The download total below counts only those
        // that have a managed bundle and are not cached.
        m_totalAllDownloadSize += GetBundleInfoSize(name);
        const Ref<ManagedBundle> bundle = ManagedBundle::GetManagedBundle(name);
        if (!info || !bundle)
            continue;
        if (!bundle->IsVersionCached()) {
            m_totalDownloadSize += info->size;
            ++m_totalDownloadCount;
        }
        if (info->preload)
            RecursiveAddPreloadBundle(name);
    }

    // Cached bundles are dropped only now, not during the recursion, because a cached bundle may
    // still depend on one that is missing.
    m_listPreloadBundles.RemoveAll([](const std::string& name) {
        const Ref<ManagedBundle> bundle = ManagedBundle::GetManagedBundle(name);
        return !bundle || bundle->IsVersionCached();
    });
    for (const std::string& name : m_listPreloadBundles) {
        // Dependencies come from the manifest, so one may be absent from the index. It is logged
        // and adds 0 bytes, but stays in the list and is requested like the rest.
        if (!dictBundleInfo->ContainsKey(name))
            Debug::LogErrorFormat("Can't find '{0}' bundle. wrong bundle info.", name);
        m_totalPreloadSize += GetBundleInfoSize(name);
    }
}

// Adds a bundle after its dependencies: if A needs B and B needs C, the list becomes C, B, A. The
// name is marked as checked before the descent, so a shared dependency is added once and a circle
// of dependencies comes to an end.
void BundleManager::RecursiveAddPreloadBundle(const std::string& bundleName)
{
    if (m_listDependCheckedBundles.Contains(bundleName))
        return;
    m_listDependCheckedBundles.Add(bundleName);
    for (const std::string& dependency : m_bundleManifest->DirectDependencies(bundleName))
        RecursiveAddPreloadBundle(dependency);
    m_listPreloadBundles.Add(bundleName);
}

Routine BundleManager::CoPredownload()
{
    m_curPreloadCount = 0;
    m_maxPreloadCount = m_listPreloadBundles.Count();
    for (const std::string& name : m_listPreloadBundles) {
        m_listPreloadRequests.Add(LoadBundleAsync(name));
        // Counts the requests that were started, not those that have finished.
        ++m_curPreloadCount;
        // Leaves one place free for the next request: a capacity of 4 waits until 3 are in flight,
        // and a capacity of 1 fetches one at a time.
        co_await CoWaitForPreloads(downloadCapacity() - 1);
        if (isError())
            co_return;
    }
    co_await CoWaitForPreloads(0);
    if (isError())
        co_return;
    // Gives back the one load that each request took, once none is in flight.
    for (const std::string& name : m_listPreloadBundles)
        UnloadBundle(name, 1);
}

// Also returns early on an error, with requests still in the list, so callers must ask isError()
// afterwards.
Routine BundleManager::CoWaitForPreloads(int mostInFlight)
{
    while (m_listPreloadRequests.Count() > mostInFlight) {
        UpdatePreloadRequests();
        if (isError())
            co_return;
        co_await NextFrame();
    }
}

void BundleManager::UpdatePreloadRequests()
{
    for (const auto& request : m_listPreloadRequests) {
        request->Update();
        if (!request->error().empty())
            return SetBundleManagerError(request->error(), request->name());
    }
    // Finished requests are removed after the loop, as removing them inside would disturb the
    // iteration.
    m_listPreloadRequests.RemoveAll([](const auto& request) { return request->isDone(); });
}

int BundleManager::downloadCapacity() const
{
    return std::max(m_settings.preDownloadCapacity, 1);
}

// Also 0 before the index has been read and for an entry without data.
int64_t BundleManager::GetBundleInfoSize(std::string_view bundleName) const
{
    const Ref<BundleInfo> info = dictBundleInfo ? dictBundleInfo->Get(bundleName) : nullptr;
    return info ? info->size : 0;
}

// Errors

void BundleManager::SetError(std::string error, std::string errorBundleName)
{
    s_error = std::move(error);
    s_errorBundleName = std::move(errorBundleName);
}

// Replaces any earlier error, so the latest one is what error() and errorBundleName() give.
void BundleManager::SetBundleManagerError(const std::string& errorMsg, const std::string& errorBundleName)
{
    SetError(errorMsg, errorBundleName);
    s_currentStatus = STATUS::ERROR;
    Utility::SendLogException("[BundleManagerError]", Error(errorMsg));
}

void BundleManager::SendError(const std::string& errMsg, const std::string& errorBundleName)
{
    SetBundleManagerError(errMsg, errorBundleName);
    // Raised last, so that listeners already find the status and the error set.
    onErrorBundleDownload.Raise(errMsg);
}

// Bundles

Ref<Bundle> BundleManager::LoadBundle(std::string_view bundleName)
{
    const Ref<ManagedBundle> bundle = ManagedBundle::LoadBundle(bundleName);
    return bundle ? bundle->assetBundle() : nullptr;
}

Ref<AsyncBundleRequest> BundleManager::LoadBundleAsync(std::string bundleName)
{
    return MakeRef<AsyncBundleRequest>(std::move(bundleName));
}

void BundleManager::UnloadBundle(std::string_view bundleName, int counter)
{
    ManagedBundle::UnloadBundle(bundleName, counter);
}

// Addresses and cache paths

void BundleManager::MakeDownloadUrl() const
{
    // The packaged folder wins over a custom address, and that one over the settings. A custom
    // address is taken as it stands, while the platform's name is added to the one from the
    // settings.
    if (m_settings.loadFromStreamingAssets)
        s_downloadPlatformUrl = PackagedFolderUrl(m_currentPlatform);
    else if (!s_customDownloadUrl.empty())
        s_downloadPlatformUrl = s_customDownloadUrl;
    else
        s_downloadPlatformUrl = CombineUrl(m_settings.downloadBaseUrl, EnumName(m_currentPlatform));
}

void BundleManager::ChangeDownloadBaseUrl(std::string url)
{
    s_customDownloadUrl = std::move(url);
    // Making the manager here would let it initialise by itself. It forms the address when it is made.
    if (IsInstantiated())
        Instance()->MakeDownloadUrl();
}

std::string BundleManager::LOCAL_BUNDLE_PATH()
{
    return Folders::data() + "/" + BUNDLE_PATH_NAME;
}

std::string BundleManager::GetDownloadUrl(const std::string& fileName)
{
    return CombineUrl(s_downloadPlatformUrl, fileName);
}

std::string BundleManager::GetStreamingUrl(const std::string& fileName, PLATFROM ePlatform)
{
    return CombineUrl(PackagedFolderUrl(ePlatform), fileName);
}

std::string BundleManager::GetBundlePathFilenameFromURL(const std::string& url)
{
    return LOCAL_BUNDLE_PATH() + "/" + CacheFileName(url);
}

std::string BundleManager::CacheFileName(const std::string& url)
{
    // Decoded, as the server names the file. Keying by the last element alone let two folders share one file.
    const std::string address = Url::Unescape(url);
    // The closing slash keeps a neighbour such as "Android2/x" from passing as part of the folder
    // "Android".
    const std::string folder = Url::Unescape(s_downloadPlatformUrl) + "/";
    const std::string name = !s_downloadPlatformUrl.empty() && address.starts_with(folder)
                                 ? address.substr(folder.size())
                                 : Path::FileName(address);
    std::string escaped;
    for (const char c : name) {
        // The percent sign is escaped as well, to keep names apart: "a/b" becomes "a%2Fb", while a
        // name that really contains "a%2Fb" becomes "a%252Fb".
        if (c == '%')
            escaped += "%25";
        else if (c == '/')
            escaped += "%2F";
        else
            escaped += c;
    }
    return escaped;
}

std::string BundleManager::GetBundleMetaPathFilenameFromURL(const std::string& url)
{
    return GetBundlePathFilenameFromURL(url) + "." + BUNDLE_META_EXT;
}

void BundleManager::CreateBundleMetaFile(const std::string& url, const std::string& hash, uint32_t crc)
{
    try {
        // Both values are written as JSON strings, the checksum too.
        File::WriteAllText(GetBundleMetaPathFilenameFromURL(url),
                           Concat(R"({"hash":")", hash, R"(", "crc":")", crc, R"("})"));
    } catch (const Error& error) {
        Debug::LogException(error);
    }
}

} // namespace orvex
