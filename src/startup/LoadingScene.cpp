#include "startup/LoadingScene.h"

#include "assets/AssetManager.h"
#include "assets/MemoryScope.h"
#include "assets/ObjectPoolManager.h"
#include "foundation/StringData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "startup/CartoonManager.h"
#include "startup/EngineManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(LoadingScene, SceneObject) {}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "loading lists", &LoadingScene::RestoreDefaults);

} // namespace

void LoadingScene::PrecacheInfo::ResetCount()
{
    m_iResetCount = Count();
    m_iCount = 0;
}

void LoadingScene::RequestSceneAsync(std::string sceneName, std::string bundleName)
{
    // Mended: the instances went back to their pools at the request, and the scene left showed an empty field for the
    // frames that the loading scene took to come up over it.
    // Made from the bare function, so that each one made equals the others and the one added is found and removed.
    // Mended: made with `Forever` as its owner each was a new closure, so that every scene request added one more that
    // nothing removed, and each battle left two behind.
    if (const decltype(SceneManager::scenesReplacing)::Listener returning{&LoadingScene::ReturnPooledInstances};
        !SceneManager::scenesReplacing.Contains(returning))
        SceneManager::scenesReplacing.Add(returning);
    s_targetSceneName = std::move(sceneName);
    s_targetBundleName = std::move(bundleName);
    EngineManager::RequestSceneAsync(s_loadingSceneName, s_loadingSceneBundle);
}

void LoadingScene::ReturnPooledInstances(std::string sceneName)
{
    if (sceneName != s_loadingSceneName)
        return;
    SceneManager::scenesReplacing.Remove({&LoadingScene::ReturnPooledInstances});
    ObjectPoolManager::PushAllInstaces();
}

void LoadingScene::SetLoadingSceneName(std::string sceneName, std::string bundleName)
{
    s_loadingSceneName = std::move(sceneName);
    s_loadingSceneBundle = std::move(bundleName);
}

void LoadingScene::AddPrecacheList(std::string_view szName, int iCount)
{
    if (szName.empty() || iCount < 1)
        return;
    const std::string path(szName);
    if (!s_lstPrecacheObjects.Find(path))
        s_lstPrecacheObjects.Add(path, PrecacheInfo(path));
    s_lstPrecacheObjects.Find(path)->IncreaseCount(iCount);
}

void LoadingScene::ResetPrecacheCount()
{
    for (const std::string& path : s_lstPrecacheObjects.Keys())
        s_lstPrecacheObjects.Find(path)->ResetCount();
}

void LoadingScene::AddPreloadList(std::string_view szName)
{
    const std::string path(szName);
    if (!path.empty() && !s_lstPreloadAssets.Contains(path))
        s_lstPreloadAssets.Add(path);
}

void LoadingScene::ClearAllList()
{
    s_lstPrecacheObjects.Clear();
    s_lstPreloadAssets.Clear();
    maxPrecachingCount = maxPreloadingCount = 0;
    currentPrecachingCount = currentPreloadingCount = 0;
}

void LoadingScene::RestoreDefaults()
{
    ClearAllList();
    sceneLoadedRate = 0;
    s_loadingSceneName = GameConstants::SCENE_NAME_LOADING;
    s_loadingSceneBundle = GameConstants::BUNDLE_NAME_SCENE;
    s_targetSceneName.clear();
    s_targetBundleName.clear();
    s_isPreLoadingCompleted = false;
    SceneManager::scenesReplacing.Remove({&LoadingScene::ReturnPooledInstances});
}

bool LoadingScene::isChangingScene()
{
    return EngineManager::isSceneLoading() || SceneManager::FindComponent<LoadingScene>();
}

float LoadingScene::currentLoadingRate()
{
    return maxTotalCount() < 1 ? 1 : float(currentTotalCount()) / float(maxTotalCount());
}

void LoadingScene::OnStart()
{
    s_isPreLoadingCompleted = false;
    maxPrecachingCount = s_lstPrecacheObjects.Count();
    maxPreloadingCount = s_lstPreloadAssets.Count();
    currentPrecachingCount = currentPreloadingCount = 0;

    SceneObject::OnStart();
    node()->KeepAcrossScenes();
    StartRoutine(CoLoadingProcess());
}

Routine LoadingScene::CoLoadingProcess()
{
    ObjectPoolManager::EnabledLobbySceneObject(true);
    MemoryScope::BeginNextScope(s_targetSceneName);
    co_await CoPreLoading();
    // Assets are counted, so those that the scope lets go are freed here.
    MemoryScope::EndPrevScope();

    s_isPreLoadingCompleted = true;
    ClearAllList();
    sceneLoadedRate = 0;
    // This scene starts before the load that brought it has been seen to end.
    co_await Until([] { return !EngineManager::isSceneLoading(); });
    co_await EngineManager::RequestSceneAsync(s_targetSceneName, s_targetBundleName);

    sceneLoadedRate = sceneLoadingRate;
    co_await Until([] { return !EngineManager::isSceneLoading(); });
    sceneLoadedRate = 1;
    co_await NextFrame();

    if (CartoonManager::IsHaveCartoonData())
        CartoonManager::Instance()->EnableSkipButton(true);
    Destroy(node());
}

Routine LoadingScene::CoPreLoading()
{
    for (const PrecacheInfo& pool : s_lstPrecacheObjects.Values()) {
        co_await ObjectPoolManager::CoAdjustPoolSize(pool.Name(), pool.Count());
        ++currentPrecachingCount;
    }
    s_lstPrecacheObjects.Clear();

    GlobalTopUI::ShowInGameDownloadingAssets(true);
    for (const std::string& path : List(s_lstPreloadAssets)) {
        co_await CoPreloadAsset(path);
        ++currentPreloadingCount;
        co_await NextFrame();
    }
    GlobalTopUI::ShowInGameDownloadingAssets(false);
    s_lstPreloadAssets.Clear();
}

Routine LoadingScene::CoPreloadAsset(std::string path)
{
    const std::string message = Format("{0}({1}/{2})", StringData::GetLocalizedString("STRING_CODE_UI_NOW_LOADING"),
                                       currentPreloadingCount + 1, maxPreloadingCount);
    const auto request = AssetManager::LoadAssetAsync(path);
    while (!request->isDone()) {
        const float progress = request->progress();
        GlobalTopUI::SetInGameDownloadingAssets(message, Format("{0} %", Math::Truncate<int>(progress * 100)),
                                                progress);
        co_await NextFrame();
    }
}

} // namespace orvex
