/*
 * Keeps a table of assets by managed name and loads each from its bundle or from the built-in
 * resources, at once or over several updates. A bundle asset passes through two queues, first for
 * the bundle and then for the asset in it, and `UpdateRequests` moves it along. Each load of a
 * bundle asset holds one bundle reference, which `KeepOrRelease` either leaves with the held asset
 * or gives back. Built-in resources need a single queue and no references. Failures are left as
 * text in `m_error`, with no asset held.
 */
#include "assets/ManagedAsset.h"

#include "assets/AssetManager.h"
#include "assets/BundleManager.h"
#include "platform/content/Resources.h"
#include "platform/io/File.h"
#include "platform/io/JsonMapping.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"

namespace orvex {

// These are the fields that `FromJson` fills for each entry of the asset list.
REFLECT(AssetInfo)
{
    FIELDS(bundleName, assetPath, managedName);
}

namespace {

/// How much of an asset's progress is its bundle's.
constexpr float BundleShare = 0.7f;
// The two shares must add up to 1 so that a finished load shows full progress.
constexpr float AssetShare = 0.3f;

/// Polls each pending load in order, and drops those that have ended.
template <class Entry, class Request, class Poll>
void PollAll(Dictionary<Entry, Request>& pending, Poll hasEnded)
{
    for (const Entry& entry : pending.Keys()) {
        if (hasEnded(entry, *pending[entry]))
            pending.Remove(entry);
    }
}

} // namespace

// An unknown name is taken for a built-in resource and entered under its full path, while the
// resource name loses the extension. Before the manager is initialized nothing is added, since a
// bundle asset asked for too early would be entered as a built-in one.
Ref<ManagedAsset> ManagedAsset::GetManagedAsset(std::string_view path)
{
    if (const Ref<ManagedAsset> entry = s_dicManagedAsset.Get(path); entry || !AssetManager::isInitialized())
        return entry;
    const std::string_view resourceName = path.substr(0, path.size() - Path::Extension(path).size());
    return ManagedAssetFromResource::AddManagedResource(resourceName, path);
}

// Gives the first match in the table's own order, so a keyword should fit the assets of one bundle
// only. The type test must come before the cast.
std::string ManagedAsset::FindBundleName(std::string_view keyword)
{
    for (const auto& [name, entry] : s_dicManagedAsset) {
        if (entry->type == TYPE::BUNDLE && Text::Contains(name, keyword))
            return Cast<ManagedAssetFromBundle>(entry)->bundleName;
    }
    return {};
}

void ManagedAsset::ClearAssets()
{
    // The table is emptied first, so nothing done during `Unload` finds the old entries, while the
    // moved table keeps them alive until the loop ends.
    for (const auto& [name, entry] : std::exchange(s_dicManagedAsset, {}))
        entry->Unload();
}

const Ref<Asset>& ManagedAsset::Load(const TypeInfo& wanted)
{
    // An asset already held is returned as it is, and `wanted` is then ignored.
    if (!m_memoryObject)
        Caching(wanted);
    return asset();
}

// Assets in bundles

ManagedAssetFromBundle::ManagedAssetFromBundle(const AssetInfo& info)
    : ManagedAsset(TYPE::BUNDLE, info.managedName), bundleName(info.bundleName), assetPath(info.assetPath)
{}

void ManagedAssetFromBundle::LoadFromJson(std::string_view text)
{
    const Json list = Json::Parse(text);
    if (list.isNull())
        return;
    for (const auto& [key, value] : list.members()) {
        const auto info = FromJson<AssetInfo>(value);
        // Entries go by their managed name, not by the JSON key, and a later one with the same
        // name replaces the earlier.
        s_dicManagedAsset.Set(info.managedName, MakeRef<ManagedAssetFromBundle>(info));
    }
}

// Bundles are polled before assets, so an asset load started in the first pass is already polled
// in the second.
void ManagedAssetFromBundle::UpdateRequests()
{
    PollAll(s_dictBundleRequests, [](const auto& entry, AsyncBundleRequest& request) {
        if (!entry->UpdateBundleRequest(request))
            return false;
        // A failed bundle leaves the queue without starting an asset load. Its request was already
        // abandoned in `UpdateBundleRequest`.
        if (entry->m_error.empty())
            s_dictAssetRequests.Set(entry, request.assetBundle()->LoadAsync(entry->assetPath, *entry->assetType));
        return true;
    });
    PollAll(s_dictAssetRequests,
            [](const auto& entry, const AssetLoad& load) { return entry->UpdateAssetRequest(load); });
}

void ManagedAssetFromBundle::ClearRequests()
{
    for (const auto& [entry, request] : std::exchange(s_dictBundleRequests, {}))
        request->Abandon();
    // The bundle request is finished by this stage, but its reference is still out. Passing no
    // asset gives it back.
    for (const auto& [entry, load] : std::exchange(s_dictAssetRequests, {}))
        entry->KeepOrRelease(nullptr);
}

void ManagedAssetFromBundle::Caching(const TypeInfo& wanted)
{
    if (const Ref<ManagedBundle> managed = ManagedBundle::LoadBundle(bundleName)) {
        // A damaged dependency is being fetched again, and the asset would lack what it takes from there.
        const auto isClosed = [](const auto& bundle) { return !bundle->assetBundle(); };
        const bool isReady = !isClosed(managed) && !managed->dependencies().Exists(isClosed);
        // `LoadBundle` took a reference, so even a bundle that is not ready has to go through here
        // to return it.
        KeepOrRelease(isReady ? managed->assetBundle()->Load(assetPath, wanted) : nullptr);
    }
}

void ManagedAssetFromBundle::LoadAsync(const TypeInfo& wanted)
{
    // A second call while loading must not take another bundle reference. The first call's type
    // stays in force.
    if (m_memoryObject || s_dictBundleRequests.ContainsKey(this) || s_dictAssetRequests.ContainsKey(this))
        return;
    m_error.clear();
    // Kept for `UpdateRequests`, which starts the asset load later. Only the address is stored, so
    // the type info must outlive the load.
    assetType = &wanted;
    m_progress = 0;

    const Ref<AsyncBundleRequest> request = BundleManager::LoadBundleAsync(bundleName);
    // Polled at once, so a bundle that is already loaded goes on to its asset in this same call,
    // and nothing is queued if that is finished too.
    if (!UpdateBundleRequest(*request)) {
        s_dictBundleRequests.Set(this, request);
    } else if (m_error.empty()) {
        const Ref<AssetLoad> load = request->assetBundle()->LoadAsync(assetPath, wanted);
        if (!UpdateAssetRequest(*load))
            s_dictAssetRequests.Set(this, load);
    }
}

bool ManagedAssetFromBundle::UpdateBundleRequest(AsyncBundleRequest& request)
{
    // A half-loaded bundle shows 0.35, and a half-loaded asset after it 0.85.
    m_progress = request.progress() * BundleShare;
    if (!request.isDone())
        return false;
    m_error = request.error();
    // A request can end without an error and still have no bundle. Callers use the bundle whenever
    // `m_error` is empty, so this case needs a text of its own.
    if (m_error.empty() && !request.assetBundle()) {
        m_error = Format("UpdateBundleRequest() - assetBundle is null. bundleName = '{0}', assetPath = '{1}'",
                         bundleName, assetPath);
    }
    // A bundle that failed is tried again only once nobody holds it.
    if (!m_error.empty())
        request.Abandon();
    return true;
}

// True means ended, not succeeded; the caller then drops the request in either case.
bool ManagedAssetFromBundle::UpdateAssetRequest(const AssetLoad& request)
{
    m_progress = BundleShare + AssetShare * request.progress();
    if (!request.isDone())
        return false;
    if (!request.asset()) {
        m_error = Format("UpdateBundleRequest() - asset is null. bundleName = '{0}', assetPath = '{1}'", bundleName,
                         assetPath);
    }
    KeepOrRelease(request.asset());
    return true;
}

/// Ends a load, whose bundle reference either passes to the held asset or is given back.
void ManagedAssetFromBundle::KeepOrRelease(const Ref<Asset>& loaded)
{
    // A direct `Load` may have stored the asset while this load was pending. The entry keeps one
    // reference for its held asset, so the second is returned.
    if (!loaded || m_memoryObject)
        return BundleManager::UnloadBundle(bundleName, 1);
    // An error from an earlier attempt must not outlast a success, and `Caching` does not clear it
    // itself.
    m_error.clear();
    SetMemoryObject(loaded);
}

// Returns the one reference that `KeepOrRelease` left with the held asset, so it must run once for
// each asset held.
void ManagedAssetFromBundle::ReleaseAsset()
{
    BundleManager::UnloadBundle(bundleName, 1);
    m_progress = 0;
}

// Built-in resources

ManagedAssetFromResource::ManagedAssetFromResource(std::string resourceName, std::string managedName)
    : ManagedAsset(TYPE::RESOURCE, std::move(managedName)), resourceName(std::move(resourceName))
{}

// Without a managed name the resource name serves as one. A name already in the table gives
// nothing, not the existing entry.
Ref<ManagedAssetFromResource> ManagedAssetFromResource::AddManagedResource(std::string_view resourceName,
                                                                           std::string_view managedName)
{
    const std::string name(managedName.empty() ? resourceName : managedName);
    if (resourceName.empty() || s_dicManagedAsset.ContainsKey(name))
        return nullptr;
    const auto entry = MakeRef<ManagedAssetFromResource>(std::string(resourceName), name);
    s_dicManagedAsset.Add(name, entry);
    return entry;
}

void ManagedAssetFromResource::UpdateRequests()
{
    PollAll(s_dictResourceRequests,
            [](const auto& entry, const AssetLoad& load) { return entry->UpdateRequest(load); });
}

void ManagedAssetFromResource::Caching(const TypeInfo& wanted)
{
    SetMemoryObject(Resources::Load(resourceName, wanted));
    if (!m_memoryObject)
        m_error = Format("Caching<{0}>() is failed. '{1}' is not exist resource.", wanted.DisplayName(), resourceName);
}

void ManagedAssetFromResource::LoadAsync(const TypeInfo& wanted)
{
    if (m_memoryObject || s_dictResourceRequests.ContainsKey(this))
        return;
    m_progress = 0;
    // Not polled here, unlike a bundle asset, so even a quick load is taken over only by a later
    // `UpdateRequests`.
    s_dictResourceRequests.Set(this, Resources::LoadAsync(resourceName, wanted));
}

bool ManagedAssetFromResource::UpdateRequest(const AssetLoad& request)
{
    m_progress = request.progress();
    if (!request.isDone())
        return false;
    // Stored before the test, as the held object, not the request, decides whether this counts as
    // a failure.
    SetMemoryObject(request.asset());
    if (!m_memoryObject)
        m_error = Format("UpdateRequests() is failed. '{0}' is not exist resource.", ToString());
    return true;
}

void ManagedAssetFromResource::ReleaseAsset()
{
    // Needs the object still in place, so the entry may clear it only after this call.
    Resources::Unload(m_memoryObject);
    m_progress = 0;
}

} // namespace orvex
