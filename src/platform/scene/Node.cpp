/*
 * Links nodes into trees, works out which of them are active and tells their components when
 * either changes. A node is held by its parent's child list or its scene's root list, and points
 * back with a raw pointer. Moves pass through MoveTo, which unlinks, relinks, restores the pose
 * and only then runs hooks. Activity is settled in two steps, flags first and hooks second. Since
 * hooks may change the tree, the loops that run them work on copies or check again at each step,
 * while plain lookups walk the lists in place.
 */
#include "platform/scene/Node.h"

#include "platform/runtime/Reflect.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>

namespace orvex {

namespace {

// Atomic because dormant nodes may be made and dropped on any thread.
std::atomic<int> liveNodes = 0;
// Relaxed, as the count of live nodes: a node whose last reference drops off the main thread unlinks there too.
std::atomic<uint32_t> hierarchyChanges = 0;

} // namespace

REFLECT(Node)
{
    FIELDS(m_name, m_tag, m_layer, m_activeSelf, m_localPosition, m_localRotation, m_localScale);
    FIELDS(m_hasRect, m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta, m_anchoredPosition);
}

Handle<Node> Node::Create(std::string name, Handle<Node> parent)
{
    const Ref<Node> node = CreateDormant(std::move(name));
    if (parent) {
        // Set before SetParent, whose move ends up in UpdateRect and so needs to know whether the
        // node has a rectangle.
        node->m_hasRect = parent->m_hasRect;
        node->m_layer = parent->m_layer;
        node->SetParent(parent, false);
    } else {
        SceneManager::activeScene()->Add(node);
    }
    return node;
}

Ref<Node> Node::CreateDormant(std::string name)
{
    return MakeRef<Node>(std::move(name));
}

Node::Node(std::string name) : m_name(std::move(name))
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
    // A child still referenced from elsewhere outlives this node, and its raw parent pointer would
    // dangle.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

int Node::liveCount()
{
    return liveNodes;
}

uint32_t Node::hierarchyVersion()
{
    return hierarchyChanges.load(std::memory_order_relaxed);
}

void Node::HierarchyChanged()
{
    hierarchyChanges.fetch_add(1, std::memory_order_relaxed);
}

// Loaders write the fields directly and so bypass the setters; this brings the derived rectangle
// and pose up to date with them.
void Node::FieldsChanged()
{
    UpdateRect();
    PoseChanged();
}

std::string Node::path() const
{
    return m_parent ? m_parent->path() + "/" + m_name : m_name;
}

void Node::layer(int value)
{
    if (std::exchange(m_layer, value) != value)
        TreeChanged();
}

void Node::SetLayerInChildren(int value)
{
    layer(value);
    for (const auto& child : m_children)
        child->SetLayerInChildren(value);
}

void Node::SetActive(bool active)
{
    if (std::exchange(m_activeSelf, active) == active)
        return;

    const DeferredRelease keepObjects;
    TreeChanged();
    HierarchyChanged();
    InvalidateLayout();
    RefreshActivity();
    if (m_parent)
        m_parent->NotifyComponents(&Component::OnChildrenChanged);
}

void Node::RefreshActivity()
{
    // All flags first, so that every hook sees the whole tree in its new state.
    Components affected;
    UpdateActiveFlags(affected);
    for (const auto& component : affected)
        component->SyncHooks();
}

void Node::UpdateActiveFlags(Components& affected)
{
    // A root counts as active only within a scene, which keeps dormant trees inactive. If the
    // result is unchanged the walk stops, as descendants depend on this node through this flag
    // alone: switching on a node below an inactive parent collects nothing.
    const bool isActive = m_activeSelf && !m_isDying && (m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
    if (std::exchange(m_activeInHierarchy, isActive) == isActive)
        return;

    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (const auto& child : m_children)
        child->UpdateActiveFlags(affected);
}

void Node::NotifyComponents(void (Component::*hook)())
{
    // Goes by index and tests the flag each time round, because a hook may add components, which
    // can reallocate the vector, or deactivate the node.
    for (size_t i = 0; m_activeInHierarchy && i < m_components.size(); ++i) {
        Component& component = *m_components[i];
        if (component.m_isLive)
            Guard(&component, [&] { (component.*hook)(); });
    }
}

Handle<Node> Node::root() const
{
    return m_parent ? m_parent->root() : const_cast<Node*>(this);
}

Handle<Scene> Node::scene() const
{
    return m_parent ? m_parent->scene() : m_scene;
}

void Node::SetParent(Handle<Node> parent, bool worldPositionStays)
{
    // IsChildOf is true for the node itself, so making a node its own parent fails here too.
    if (parent && parent->IsChildOf(this))
        Fail("Cannot put " + path() + " below itself");
    // Without a parent, the scene is looked up through the present root before anything is
    // unlinked. For a dormant tree it is null, so the detached node becomes a dormant root.
    if (parent.get() != m_parent)
        MoveTo(parent.get(), parent ? nullptr : scene().get(), worldPositionStays);
}

void Node::KeepAcrossScenes()
{
    SceneManager::persistentScene()->Add(this);
}

void Node::DetachChildren()
{
    // Walks the copy, since each SetParent erases from m_children. A hook run by an earlier move
    // may have destroyed a later child, hence the test.
    for (const auto& child : children()) {
        if (child)
            child->SetParent(nullptr);
    }
}

void Node::MoveTo(Node* parent, Scene* scene, bool worldPositionStays)
{
    if (m_isDying || (parent == m_parent && scene == m_scene))
        return;

    const DeferredRelease keepObjects;
    const Handle<Node> formerParent = m_parent;
    const bool keepsPose = worldPositionStays && parent != m_parent;
    // Has to be read while the old ancestors are still linked. A root that only changes scene
    // skips this, as its parent stays null.
    const WorldPose pose = keepsPose ? worldPose() : WorldPose();

    Unlink();
    m_parent = parent;
    m_scene = scene;
    if (auto* siblings = Siblings())
        siblings->emplace_back(this);
    HierarchyChanged();
    PoseChanged();
    InvalidateLayout();
    UpdateRect();
    if (keepsPose)
        worldPose(pose);

    // Components that wake up here learn of their parent in OnEnable.
    const bool wasActive = m_activeInHierarchy;
    RefreshActivity();
    // wasActive was read before the refresh, so it holds the state under the old parent. A node
    // that the move has made inactive passes nothing on.
    if (wasActive)
        NotifyParentChanged();
    for (const Handle<Node> changed : {formerParent, Handle<Node>(m_parent)}) {
        if (changed)
            changed->NotifyComponents(&Component::OnChildrenChanged);
    }
}

void Node::NotifyParentChanged()
{
    NotifyComponents(&Component::OnParentChanged);
    for (size_t i = 0; m_activeInHierarchy && i < m_children.size(); ++i)
        m_children[i]->NotifyParentChanged();
}

// The list that holds this node, or null for the root of a dormant tree, which nobody lists.
std::vector<Ref<Node>>* Node::Siblings() const
{
    return m_parent ? &m_parent->m_children : m_scene ? &m_scene->m_roots : nullptr;
}

void Node::Unlink()
{
    // These calls come before the pointers are cleared, so that the former ancestors, whose
    // versions cover their descendants, are still reachable.
    InvalidateLayout();
    TreeChanged();
    HierarchyChanged();
    // The erased entry may be the last reference to this node, yet members are written below, so a
    // caller must keep the node alive.
    if (auto* siblings = Siblings())
        std::erase(*siblings, this);
    m_parent = nullptr;
    m_scene = nullptr;
}

List<Handle<Node>> Node::children() const
{
    return List<Handle<Node>>::From(m_children);
}

Node& Node::childAt(int index) const
{
    if (index < 0 || index >= childCount())
        FailIndex(index, childCount());
    return *m_children[index];
}

bool Node::IsChildOf(Handle<Node> ancestor) const
{
    return ancestor == this || (m_parent && m_parent->IsChildOf(ancestor));
}

int Node::siblingIndex() const
{
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void Node::SetSiblingIndex(int index)
{
    auto* siblings = Siblings();
    if (!siblings)
        return;

    const auto from = siblings->begin() + siblingIndex();
    // The list holds at least this node, so the upper bound is never negative. INT_MAX from
    // SetAsLastSibling becomes the last index.
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to)
        return;
    // Rotating keeps the order of the others. With A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);

    // The order of children moves nothing but what a layout places in a row, a column or a grid, and a layout lays
    // itself out again when told: a reorder elsewhere, as of a canvas's floating bars, costs no layout pass.
    TreeChanged();
    if (m_parent)
        m_parent->NotifyComponents(&Component::OnChildrenChanged);
}

Handle<Node> Node::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child;
        // A miss goes on to the next sibling of the same name: with two children "a" of which only
        // the second holds "b", "a/b" is still found.
        if (const Handle<Node> found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// Searches depth first, so a match deep below the first child comes before a direct child further
// along.
Handle<Node> Node::FindDescendant(std::string_view name) const
{
    for (const auto& child : m_children) {
        if (const Handle<Node> found = child->m_name == name ? Handle<Node>(child) : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Handle<Component> Node::AddComponent(const TypeInfo& type)
{
    const Ref<Component> component = type.create ? Cast<Component>(type.create()) : nullptr;
    if (!component)
        Fail(type.DisplayName() + " is not a component that can be made");
    const Handle<Component> handle = component;
    Attach(component);
    return handle;
}

void Node::Attach(Ref<Component> component)
{
    // A component belongs to one node at a time, and a node whose lifeline has ended takes no
    // more.
    if (component->m_node || !lifeline().IsAlive())
        Fail("Cannot attach " + component->DebugName() + " to " + path());

    const DeferredRelease keepObjects;
    component->m_node = this;
    m_components.push_back(component);
    HierarchyChanged();
    // Comes last, so that hooks run here already find the component in its node's list.
    component->SyncHooks();
}

Handle<Component> Node::GetComponent(const TypeInfo& type) const
{
    for (const auto& component : m_components) {
        const TypeInfo* actual = FindType(*component);
        // Accepts derived classes, and passes over components for which no type is found.
        if (actual && actual->IsA(type))
            return component;
    }
    return nullptr;
}

bool Node::GoesBy(std::string_view name) const
{
    if (m_name == name)
        return true;
    // Compares the exact class name; unlike GetComponent, it does not match a base class.
    return std::ranges::any_of(m_components, [&](const Ref<Component>& component) {
        const TypeInfo* type = FindType(*component);
        return type && type->name == name;
    });
}

Component& Node::componentAt(int index) const
{
    if (index < 0 || index >= componentCount())
        FailIndex(index, componentCount());
    return *m_components[index];
}

// Visits this node's components first, then goes up or down until the visitor returns true. The
// lists are walked in place, so a visitor must not alter the tree.
bool Node::Visit(Reach reach, Visitor visitor, void* result) const
{
    for (const auto& component : m_components) {
        if (visitor(*component, result))
            return true;
    }
    if (reach == Reach::Self || reach == Reach::Above)
        return reach == Reach::Above && m_parent && m_parent->Visit(reach, visitor, result);

    return std::ranges::any_of(m_children, [&](const Ref<Node>& child) {
        // ActiveBelow tests the children's own flags, not that of the starting node, so a search
        // begun at an inactive node still covers it and its switched-on children.
        return (reach == Reach::AllBelow || child->m_activeSelf) && child->Visit(reach, visitor, result);
    });
}

bool Node::CallMethod(std::string_view method)
{
    return CallOn(Reach::Self, method, Value());
}

bool Node::CallMethod(std::string_view method, const Value& argument)
{
    return CallOn(Reach::Self, method, argument);
}

bool Node::CallMethodInChildren(std::string_view method)
{
    return CallOn(Reach::ActiveBelow, method, Value());
}

bool Node::CallMethodInChildren(std::string_view method, const Value& argument)
{
    return CallOn(Reach::ActiveBelow, method, argument);
}

bool Node::CallOn(Reach reach, std::string_view method, const Value& argument)
{
    bool wasHeard = false;
    // Handles are gathered before the first call, so a called method may change the tree; a
    // component destroyed meanwhile leaves an empty handle and is skipped.
    for (const auto& component : All<Component>(reach)) {
        const TypeInfo* type = component ? FindType(*component) : nullptr;
        if (const MethodInfo* found = type ? type->FindMethod(method) : nullptr) {
            // Set ahead of the call, so a method that fails inside Guard still counts as heard.
            wasHeard = true;
            Guard({component.get(), method}, [&] { orvex::CallMethod(*component, *found, argument); });
        }
    }
    return wasHeard;
}

} // namespace orvex
