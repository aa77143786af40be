/*
 * Destroys nodes and components, at once or after a delay in game time. Delayed requests wait in
 * one list until DestroyPending finds them due and passes them to the immediate path. That path
 * runs the hooks over the whole subtree while it is still linked, and only then unlinks the node
 * and expires what it held. The dying flag makes a repeated request for the same object return
 * early.
 */
#include "platform/scene/Destruction.h"

#include "platform/scene/Component.h"
#include "platform/scene/FrameClock.h"

namespace orvex {

namespace {

/// One of the two handles is set.
struct Doomed {
    Handle<Node> node;
    Handle<Component> component;
    double due;
};

std::vector<Doomed> doomed;

} // namespace

void Destroy(Handle<Node> node, float delay)
{
    if (node)
        doomed.push_back({node, nullptr, frameClock.time + static_cast<double>(delay)});
}

void Destroy(Handle<Component> component, float delay)
{
    if (component)
        doomed.push_back({nullptr, component, frameClock.time + static_cast<double>(delay)});
}

void DestroyPending()
{
    // Goes by index and copies the entry, because a hook may call Destroy and so make the vector
    // reallocate. Entries added that way are reached in this same pass if they are due.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (const Doomed entry = doomed[i]; !(entry.due > frameClock.time)) {
            // One of the two handles is null, and the call for it returns at once.
            DestroyImmediate(entry.node);
            DestroyImmediate(entry.component);
        }
    }
    // An expired object leaves its handle empty, so this also drops requests whose object went by
    // another way. Those not yet due stay.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.node && !entry.component; });
}

void DestroyImmediate(Handle<Node> handle)
{
    if (!handle || handle->m_isDying)
        return;

    const DeferredRelease keepObjects;
    Node& node = *handle;
    node.m_isDying = true;
    node.RefreshActivity();
    node.RunDestroyHooks();

    // Read after the hooks, which may have moved the node, and before it is unlinked.
    const Handle<Node> parent = node.m_parent;
    node.Unlink();
    node.Dismantle();
    if (parent)
        parent->NotifyComponents(&Component::OnChildrenChanged);
}

void DestroyImmediate(Handle<Component> handle)
{
    if (!handle || handle->m_isDying)
        return;

    const DeferredRelease keepObjects;
    Component& component = *handle;
    component.RunDestroyHook();
    // Expires only after the hook, in which handles to the component must still work.
    component.Expire();
    if (component.m_node)
        std::erase(component.m_node->m_components, &component);
    Node::HierarchyChanged();
}

void Node::RunDestroyHooks()
{
    m_isDying = true;
    for (const auto& component : Components(m_components))
        component->RunDestroyHook();

    // A hook may still rescue a child, by handing it back to a pool for one, or add another.
    const auto isUntouched = [](const Ref<Node>& child) { return !child->m_isDying; };
    while (std::ranges::any_of(m_children, isUntouched)) {
        // Walks a copy, since hooks may change the list; the parent check then skips a child that
        // has moved away meanwhile.
        for (const auto& child : std::vector(m_children)) {
            if (child->m_parent == this && isUntouched(child))
                child->RunDestroyHooks();
        }
    }
}

void Node::Dismantle()
{
    Expire();
    for (const auto& component : std::exchange(m_components, {})) {
        // Does nothing more for a component that already had its hooks, but catches one that a
        // hook added after its node's components were walked.
        component->RunDestroyHook();
        component->Expire();
    }
    for (const auto& child : std::exchange(m_children, {})) {
        child->m_parent = nullptr;
        child->Dismantle();
    }
}

} // namespace orvex
