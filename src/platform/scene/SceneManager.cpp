/*
 * Keeps the loaded scenes and turns requests to load or unload into changes that are applied
 * later. A change wraps its work in a closure; AdvanceSceneChanges applies changes from the front
 * of the queue, and one that still waits holds up those behind it. Applying a load builds the
 * trees, closes the old scenes if the mode asks for it, wakes the new scene and raises the event.
 * The searches walk the active nodes under the roots of the loaded scenes, then of the persistent
 * one.
 */
#include "platform/scene/SceneManager.h"

#include "platform/runtime/Dictionary.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneChanges.h"

namespace orvex {

Event<Handle<Scene>, LoadMode> SceneManager::sceneLoaded;
Event<std::string> SceneManager::sceneUnloaded;
Event<std::string> SceneManager::scenesReplacing;

namespace {

/// The frame of the request and the two after it end with the old scene still there.
constexpr int AsyncLoadFrames = 3;

class SceneChange final : public SceneOperation {
public:
    SceneChange(int frames, std::function<void()> apply) : m_frames(frames), m_apply(std::move(apply)) {}

    /// True when the change is done.
    bool Advance()
    {
        // With 3 frames, three calls return false at a progress of 0.3, 0.6 and 0.9, and the
        // fourth applies the change. With 0 frames the first call applies it.
        if (m_framesWaited < m_frames) {
            m_progress = ReadyProgress * (static_cast<float>(++m_framesWaited) / static_cast<float>(m_frames));
            return false;
        }
        if (!m_allowActivation)
            return false;
        // The result of Guard is not consulted: a change whose work failed under it also counts as
        // done and leaves the queue, rather than being tried again each frame.
        Guard("scene change", m_apply);
        m_progress = 1;
        return true;
    }

private:
    int m_frames;
    int m_framesWaited = 0;
    std::function<void()> m_apply;
};

struct Scenes {
    Dictionary<std::string, SceneManager::Builder> builders;
    List<Ref<Scene>> loaded;
    Handle<Scene> active;
    Ref<Scene> persistent;
    // Oldest first.
    List<Ref<SceneChange>> pending;
};

/// Never destroyed: nodes end through `Engine::Shutdown`, not among the destructors of statics.
Scenes& TheScenes()
{
    static auto& scenes = *new Scenes;
    return scenes;
}

void CloseScene(Handle<Scene> handle)
{
    // This reference keeps the scene alive after the list has let go of it, as its name is still
    // needed for the event.
    const Ref<Scene> scene = handle.Lock();
    if (!scene)
        return;
    scene->Close();
    TheScenes().loaded.Remove(scene);
    SceneManager::sceneUnloaded.Raise(scene->name());
}

void CloseLoadedScenes()
{
    // Asks for the last scene anew each time, because hooks and listeners that run during a close
    // may change the list.
    while (!TheScenes().loaded.IsEmpty())
        CloseScene(TheScenes().loaded.Last());
}

void OpenScene(const std::string& name, const SceneManager::Builder& builder, LoadMode mode)
{
    // Built first, so that a scene that cannot be read leaves the old one standing.
    const List<Ref<Node>> trees = builder();
    if (mode == LoadMode::Single) {
        SceneManager::scenesReplacing.Raise(name);
        CloseLoadedScenes();
    }

    // The scene is listed, and active after a single load, before its trees wake, so that hooks
    // can find it and new root nodes go into it.
    const Ref<Scene> scene = TheScenes().loaded.Add(MakeRef<Scene>(name));
    if (mode == LoadMode::Single)
        TheScenes().active = scene;
    scene->Wake(trees);
    SceneManager::sceneLoaded.Raise(scene, mode);
}

Ref<SceneChange> MakeLoad(std::string_view name, LoadMode mode, int frames)
{
    const SceneManager::Builder* builder = TheScenes().builders.Find(name);
    if (!builder)
        return nullptr;
    // Name and builder are copied into the closure, so a later Unregister, or a Register under the
    // same name, does not affect a load already asked for.
    return MakeRef<SceneChange>(
        frames, [name = std::string(name), builder = *builder, mode] { OpenScene(name, builder, mode); });
}

/// Visits the active nodes of a tree until `visit` returns true.
template <class Visitor>
bool VisitActive(Node& node, const Visitor& visit)
{
    // An inactive node cuts off its whole subtree, so testing each node's own flag on the way down
    // is enough.
    if (!node.activeSelf())
        return false;
    if (visit(node))
        return true;
    for (int i = 0; i < node.childCount(); ++i) {
        if (VisitActive(node.childAt(i), visit))
            return true;
    }
    return false;
}

template <class Visitor>
void VisitActive(const Visitor& visit)
{
    SceneManager::AllRoots().Exists([&](const Handle<Node>& root) { return VisitActive(*root, visit); });
}

} // namespace

void AdvanceSceneChanges()
{
    // A change that an applied one asks for waits for the next frame.
    auto& pending = TheScenes().pending;
    // The queue is tested for emptiness as well as counted, because an applied change may have
    // cleared it through CloseAllScenes.
    for (int left = pending.Count(); left > 0 && !pending.IsEmpty(); --left) {
        // Held here so that the change outlives its own closure, even if the queue is cleared
        // while that runs.
        const Ref<SceneChange> change = pending.First();
        // Stopping at the first unfinished change keeps the order asked: a load held back by
        // allowActivation also holds back an unload queued after it.
        if (!change->Advance())
            break;
        pending.Remove(change);
    }
}

void CloseAllScenes()
{
    Scenes& scenes = TheScenes();
    // Hooks that run during a close may open another scene, or bring the persistent one back
    // through persistentScene, so this goes on until both are gone.
    while (!scenes.loaded.IsEmpty() || scenes.persistent) {
        CloseLoadedScenes();
        if (scenes.persistent)
            scenes.persistent->Close();
        scenes.persistent = nullptr;
    }
    // Cleared last, so that changes asked for by hooks during the closing are dropped too.
    scenes.pending.Clear();
}

void SceneManager::Register(std::string_view name, Builder builder)
{
    TheScenes().builders.Set(name, std::move(builder));
}

void SceneManager::Unregister(std::string_view name)
{
    TheScenes().builders.Remove(name);
}

bool SceneManager::CanLoad(std::string_view name)
{
    return TheScenes().builders.ContainsKey(name);
}

bool SceneManager::Load(std::string_view name, LoadMode mode)
{
    const Ref<SceneChange> load = MakeLoad(name, mode, 0);
    // In a frame the change joins the queue behind those already pending. Outside one, a single
    // Advance applies it, since it has no frames to wait, and it goes ahead of the queue.
    if (load && Engine::isInFrame())
        TheScenes().pending.Add(load);
    else if (load)
        load->Advance();
    return static_cast<bool>(load);
}

Ref<SceneOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode)
{
    const Ref<SceneChange> load = MakeLoad(name, mode, AsyncLoadFrames);
    return load ? TheScenes().pending.Add(load) : nullptr;
}

Ref<SceneOperation> SceneManager::Unload(std::string_view name)
{
    const Handle<Scene> scene = FindScene(name);
    // The closure holds a handle, not a reference, so the request does not keep the scene alive.
    // If the scene has been closed before its turn comes, CloseScene returns early and raises no
    // second event.
    return scene ? TheScenes().pending.Add(MakeRef<SceneChange>(0, [scene] { CloseScene(scene); })) : nullptr;
}

Handle<Scene> SceneManager::activeScene()
{
    Scenes& scenes = TheScenes();
    // The handle tests false once its scene is closed. The first loaded scene then takes its
    // place; with none loaded, a new one is made and listed, so that it is later closed like the
    // others.
    if (!scenes.active)
        scenes.active = scenes.loaded.IsEmpty() ? scenes.loaded.Add(MakeRef<Scene>("")) : scenes.loaded.First();
    return scenes.active;
}

void SceneManager::activeScene(Handle<Scene> scene)
{
    TheScenes().active = scene;
}

Handle<Scene> SceneManager::persistentScene()
{
    Scenes& scenes = TheScenes();
    if (!scenes.persistent)
        scenes.persistent = MakeRef<Scene>("Persistent");
    return scenes.persistent;
}

List<Handle<Scene>> SceneManager::scenes()
{
    return List<Handle<Scene>>::From(TheScenes().loaded);
}

Handle<Scene> SceneManager::FindScene(std::string_view name)
{
    // Looks only at the loaded list, so the persistent scene is not found here and cannot be
    // unloaded by name.
    return TheScenes().loaded.Find([&](const Ref<Scene>& scene) { return scene->name() == name; });
}

List<Handle<Node>> SceneManager::AllRoots()
{
    List<Handle<Node>> roots;
    for (const auto& scene : TheScenes().loaded)
        roots.AddRange(scene->roots());
    if (TheScenes().persistent)
        roots.AddRange(TheScenes().persistent->roots());
    return roots;
}

Handle<Node> SceneManager::FindNode(std::string_view path)
{
    const bool startsAtRoot = path.starts_with('/');
    path.remove_prefix(startsAtRoot ? 1 : 0);
    // For "/a/b" the leading slash is gone by now, so this is 1: "a" must be a root, and "b" is
    // looked up from it. For "a" alone it is npos, and substr(0, npos) gives the whole name.
    const size_t slash = path.find('/');

    Handle<Node> found;
    VisitActive([&](Node& node) {
        if (node.name() != path.substr(0, slash) || (startsAtRoot && node.parent()))
            return false;
        const Handle<Node> match = slash == std::string_view::npos ? &node : node.Find(path.substr(slash + 1));
        // An inactive match is dropped and the walk goes on, so a later node with the same first
        // name can still supply the result.
        found = match && match->activeInHierarchy() ? match : nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

Handle<Node> SceneManager::FindWithTag(std::string_view tag)
{
    return FindAllWithTag(tag).Get(0);
}

List<Handle<Node>> SceneManager::FindAllWithTag(std::string_view tag)
{
    List<Handle<Node>> found;
    VisitActive([&](Node& node) {
        if (node.tag() == tag)
            found.Add(&node);
        // Never ends the walk, so that every active node is tested.
        return false;
    });
    return found;
}

} // namespace orvex
