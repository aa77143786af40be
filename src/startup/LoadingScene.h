#pragma once

#include "foundation/GameConstants.h"
#include "startup/SceneObject.h"

namespace orvex {

/// The scene between two scenes. It grows the pools and loads the assets that were announced for the next scene,
/// releases what only the last one needed, loads the next one and removes itself.
///
///     LoadingScene::AddPrecacheList(monsterPath, 3);
///     LoadingScene::RequestSceneAsync(sceneName, bundleName);
class LoadingScene : public SceneObject {
public:
    /// How many instances of one template the next scene wants.
    class PrecacheInfo {
    public:
        PrecacheInfo() = default;
        explicit PrecacheInfo(std::string szObjectName) : m_szObjectName(std::move(szObjectName)) {}

        const std::string& Name() const { return m_szObjectName; }
        int Count() const { return std::max(m_iResetCount, m_iCount); }
        void IncreaseCount(int count) { m_iCount += count; }
        void ResetCount();

    private:
        std::string m_szObjectName;
        int m_iCount = 0;
        int m_iResetCount = 0;
    };

    static constexpr float sceneLoadingRate = 0.5f;

    static void Describe(Type<LoadingScene>& type);

    /// Changes the main scene. `bundleName` is empty for a built-in scene.
    static void RequestSceneAsync(std::string sceneName, std::string bundleName = {});
    static void SetLoadingSceneName(std::string sceneName, std::string bundleName);

    // What the next scene needs. Empty paths are ignored.

    static void AddPrecacheList(std::string_view szName, int iCount);
    /// Ends a batch. Counts add up within a batch, and a pool grows to the largest of them.
    static void ResetPrecacheCount();
    static void AddPreloadList(std::string_view szName);
    static void ClearAllList();
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();

    static const Dictionary<std::string, PrecacheInfo>& precacheList() { return s_lstPrecacheObjects; }
    static const List<std::string>& preloadList() { return s_lstPreloadAssets; }

    // Progress

    static bool isPreLoadingCompleted() { return s_isPreLoadingCompleted; }
    /// From the request of a change until the loading scene has gone: the scene that was left may still show.
    static bool isChangingScene();
    static int maxTotalCount() { return maxPrecachingCount + maxPreloadingCount; }
    static int currentTotalCount() { return currentPrecachingCount + currentPreloadingCount; }
    static float currentLoadingRate();

    static inline int maxPrecachingCount = 0, maxPreloadingCount = 0;
    static inline int currentPrecachingCount = 0, currentPreloadingCount = 0;
    /// 0 until the next scene's load has ended, then `sceneLoadingRate`, then 1.
    static inline float sceneLoadedRate = 0;

protected:
    void OnStart() override;
    virtual Routine CoPreLoading();

private:
    Routine CoLoadingProcess();
    /// Returns the pooled instances as the loading scene replaces the one left, which shows them until then.
    static void ReturnPooledInstances(std::string sceneName);
    static Routine CoPreloadAsset(std::string path);

    static inline std::string s_loadingSceneName = GameConstants::SCENE_NAME_LOADING;
    static inline std::string s_loadingSceneBundle = GameConstants::BUNDLE_NAME_SCENE;
    static inline std::string s_targetSceneName, s_targetBundleName;
    static inline bool s_isPreLoadingCompleted = false;
    static inline Dictionary<std::string, PrecacheInfo> s_lstPrecacheObjects;
    static inline List<std::string> s_lstPreloadAssets;
};

} // namespace orvex
