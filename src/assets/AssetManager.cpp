/*
 * Loads the list of assets from its bundle over several frames, and serves loads by path, at once
 * or as requests that finish later. A request that is not done when made joins a shared list,
 * which OnUpdate steps once initialisation has succeeded or failed. Status and error text are
 * static, so requests test them without the instance, and ManagedAsset entries do the loading
 * itself. Clearing returns the status to NONE, after which Initialize can run again.
 */
#include "assets/AssetManager.h"

#include "assets/BundleManager.h"
#include "assets/ManagedAsset.h"
#include "platform/content/TextAsset.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(AssetManager, Component) {}

void AssetManager::InitManager()
{
    Instance()->Initialize();
}

void AssetManager::ClearManager()
{
    if (IsInstantiated())
        Instance()->Clear();
}

void AssetManager::Initialize()
{
    if (s_currentStatus != STATUS::NONE)
        return;
    // Set before the routine starts, so that a second call, such as OnStart after InitManager,
    // returns above and starts no other.
    s_currentStatus = STATUS::INITIALIZE_STARTED;
    StartRoutine(CoInitialize());
}

void AssetManager::Clear()
{
    // The routine is stopped first; if it resumed after the reset, it would use the request that
    // EndInitialization has let go.
    StopAllRoutines();
    EndInitialization(STATUS::NONE);
    s_error.clear();
    ManagedAssetFromBundle::ClearRequests();
    ManagedAssetFromResource::ClearRequests();
    ManagedAsset::ClearAssets();
    AsyncAssetRequest::ClearRequests();
}

Routine AssetManager::CoInitialize()
{
    s_downloadingAssetInfoProgress = 0;
    s_currentStatus = STATUS::DOWNLOAD_ASSET_INFO;
    m_infoRequest = BundleManager::LoadBundleAsync(AssetInfo::BUNDLE_NAME);
    while (!m_infoRequest->isDone()) {
        s_downloadingAssetInfoProgress = m_infoRequest->progress();
        co_await NextFrame();
    }
    if (!m_infoRequest->error().empty() || !m_infoRequest->assetBundle()) {
        // Copied before EndInitialization empties m_infoRequest. The text is empty when the bundle
        // is absent without an error, so failure is told by the status, not by the text.
        s_error = m_infoRequest->error();
        co_return EndInitialization(STATUS::ERROR);
    }

    s_downloadingAssetInfoProgress = 1;
    s_currentStatus = STATUS::LOAD_ASSET_INFO;
    const Ref<AssetLoad> load = m_infoRequest->assetBundle()->LoadAsync(AssetInfo::FILE_NAME, TypeOf<TextAsset>());
    co_await load;
    const Ref<TextAsset> list = Cast<TextAsset>(load->asset());
    if (!list)
        co_return EndInitialization(STATUS::ERROR);

    try {
        ManagedAssetFromBundle::LoadFromJson(list->text());
        EndInitialization(STATUS::INITIALIZED);
    } catch (const Error& failure) {
        s_error = failure.what();
        EndInitialization(STATUS::ERROR);
    }
}

void AssetManager::EndInitialization(STATUS outcome)
{
    // The member is emptied before the request is abandoned, so a later call, such as Clear after
    // a finished start, finds nothing to abandon.
    if (m_infoRequest)
        std::exchange(m_infoRequest, nullptr)->Abandon();
    s_currentStatus = outcome;
}

void AssetManager::OnUpdate()
{
    // Entries move on first, so a request stepped below can see an asset that arrived in this
    // frame. Requests are stepped after an error too, because StartLoad then finishes them with
    // its text.
    ManagedAssetFromBundle::UpdateRequests();
    ManagedAssetFromResource::UpdateRequests();
    if (isInitialized() || isError())
        AsyncAssetRequest::UpdateRequests();
}

Ref<Asset> AssetManager::LoadAsset(std::string_view path, const TypeInfo& type)
{
    const Ref<ManagedAsset> entry = path.empty() ? nullptr : ManagedAsset::GetManagedAsset(path);
    return entry ? entry->Load(type) : nullptr;
}

Handle<Node> AssetManager::CreateInstance(std::string_view path, Handle<Node> parent)
{
    const Ref<Template> source = LoadAsset<Template>(path);
    return source ? Instantiate(source, parent) : nullptr;
}

void AssetManager::Unload(std::string_view path)
{
    if (const Ref<ManagedAsset> entry = ManagedAsset::GetManagedAsset(path))
        entry->Unload();
}

AsyncAssetRequest::AsyncAssetRequest(std::string_view path, const TypeInfo& type) : reqAssetName(path), m_type(type)
{
    // An asset that is already loaded can finish the request here, and then it never joins the
    // list. New requests go in at the front, so the newest is stepped first.
    if (AssetManager::isInitialized())
        Update();
    else if (AssetManager::isError())
        FinishWithError(Format("new AssetRequest() is failed. reqAssetName = '{0}', {1}", path, AssetManager::error()));
    if (!m_isDone)
        s_listAssetRequests.Insert(0, this);
}

float AsyncAssetRequest::progress() const
{
    return managedAsset ? managedAsset->progress() : 0;
}

Ref<Asset> AsyncAssetRequest::loadedAsset() const
{
    return managedAsset ? managedAsset->asset() : nullptr;
}

void AsyncAssetRequest::UpdateRequests()
{
    UpdatePending(s_listAssetRequests, &AsyncAssetRequest::Update);
}

void AsyncAssetRequest::StartLoad()
{
    const std::string failure = Format("first Update() is failed. reqAssetName = '{0}'", reqAssetName);
    if (AssetManager::isError())
        return FinishWithError(failure + ", " + AssetManager::error());
    managedAsset = ManagedAsset::GetManagedAsset(reqAssetName);
    if (!managedAsset)
        return FinishWithError(failure);
    managedAsset->LoadAsync(m_type);
}

void AsyncAssetRequest::Update()
{
    if (!managedAsset)
        StartLoad();
    // StartLoad may have failed and left managedAsset null, so this return must come before it is
    // used.
    if (m_isDone)
        return;
    // With neither an error nor an asset, the request stays pending until the next step.
    if (const std::string& failure = managedAsset->error(); !failure.empty())
        FinishWithError(Format("Update() is failed. reqAssetName = '{0}', {1}", reqAssetName, failure));
    else
        m_isDone = static_cast<bool>(managedAsset->asset());
}

} // namespace orvex
