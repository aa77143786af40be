#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

#include <functional>

namespace orvex {

enum class LoadMode {
    /// Replaces every loaded scene.
    Single,
    Additive,
};

/// A scene that is being loaded or unloaded over frames. A routine can await it.
class SceneOperation : public Object {
public:
    /// The progress at which a load waits for `allowActivation`.
    static constexpr float ReadyProgress = 0.9f;

    bool isDone() const { return m_progress >= 1; }
    float progress() const { return m_progress; }

    bool allowActivation() const { return m_allowActivation; }
    void allowActivation(bool value) { m_allowActivation = value; }

protected:
    float m_progress = 0;
    bool m_allowActivation = true;
};

/// Scenes change only between frames, in the order asked. Main thread only.
namespace SceneManager {

/// Makes the dormant trees of a scene, anew for each load.
using Builder = std::function<List<Ref<Node>>()>;

/// Makes a scene loadable by name. Bundles do so for the scenes they hold.
void Register(std::string_view name, Builder builder);
void Unregister(std::string_view name);
bool CanLoad(std::string_view name);

/// Loads at the end of this frame, or at once when no frame is running. False for an unknown name.
bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Loads over frames, and never replaces a scene within two frames of being asked. Empty for an unknown name.
Ref<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Unloads at the end of this frame. Empty when no such scene is loaded.
Ref<SceneOperation> Unload(std::string_view name);

/// Raised after the scene's components were created and enabled, and before their `OnStart`.
extern Event<Handle<Scene>, LoadMode> sceneLoaded;
extern Event<std::string> sceneUnloaded;
/// Raised with the name of a scene loaded singly as it replaces the scenes loaded before, which still stand.
extern Event<std::string> scenesReplacing;

/// Where new root nodes go: the scene last loaded singly, unless another is set. There always is one.
Handle<Scene> activeScene();
void activeScene(Handle<Scene> scene);
/// Holds the nodes that survive scene loads.
Handle<Scene> persistentScene();
/// The loaded scenes, without the persistent one.
List<Handle<Scene>> scenes();
Handle<Scene> FindScene(std::string_view name);

/// The roots of every scene, the persistent one included.
List<Handle<Node>> AllRoots();

// Searches of the active nodes of all scenes.

/// By name at any depth, or by "a/b" from a node of the first name; "/a/b" starts at a root.
Handle<Node> FindNode(std::string_view path);
Handle<Node> FindWithTag(std::string_view tag);
List<Handle<Node>> FindAllWithTag(std::string_view tag);

template <class T>
Handle<T> FindComponent()
{
    for (const auto& root : AllRoots()) {
        if (const Handle<T> found = root->activeSelf() ? root->GetComponentInChildren<T>() : nullptr)
            return found;
    }
    return nullptr;
}

template <class T>
List<Handle<T>> FindComponents(bool includeInactive = false)
{
    List<Handle<T>> found;
    for (const auto& root : AllRoots()) {
        if (includeInactive || root->activeSelf())
            found.AddRange(root->GetComponentsInChildren<T>(includeInactive));
    }
    return found;
}

} // namespace SceneManager

} // namespace orvex
