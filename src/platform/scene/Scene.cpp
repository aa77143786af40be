/*
 * Attaches root nodes to a scene and takes whole trees through their life. Waking first links
 * every tree and collects the components it affects, then runs their hooks; closing destroys roots
 * until none is left standing and only then expires the scene.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Component.h"

namespace orvex {

List<Handle<Node>> Scene::roots() const
{
    return List<Handle<Node>>::From(m_roots);
}

void Scene::Add(Handle<Node> node)
{
    node->MoveTo(nullptr, this, true);
}

void Scene::Wake(const List<Ref<Node>>& trees)
{
    const DeferredRelease keepObjects;
    Node::Components affected;
    for (const auto& tree : trees) {
        if (tree->m_parent || tree->m_scene)
            Fail(tree->path() + " is not the root of a dormant tree");
        tree->m_scene = this;
        m_roots.push_back(tree);
        Node::HierarchyChanged();
        tree->UpdateActiveFlags(affected);
    }
    // A separate loop, so that a hook in the first tree can already find the components of the
    // last.
    for (const auto& component : affected)
        component->SyncHooks();
}

void Scene::Close()
{
    // Hooks may add roots, or move some to another scene, while this runs.
    const auto isStanding = [](const Ref<Node>& root) { return !root->m_isDying; };
    while (std::ranges::any_of(m_roots, isStanding)) {
        // Walks the copy that roots() returns, since the hooks may change m_roots; the outer loop
        // picks up what they added.
        for (const auto& root : roots()) {
            if (root && root->m_scene == this)
                DestroyImmediate(root);
        }
    }
    Expire();
}

} // namespace orvex
