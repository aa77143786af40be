#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvex {

class Component;
class Scene;
class Value;
struct TypeInfo;

/// Whether the component is of class `T` or derives from it; see ComponentCast.h.
template <class T>
bool IsOfClass(const Component& component);

/// One object of a scene: a name, a place in the tree, a pose, for UI a rectangle, and its components.
///
/// A tree that belongs to no scene is dormant: it can be read, changed and cloned, but is never active and none of
/// its hooks run. Templates are dormant trees. Any one thread may work on a dormant tree; live nodes belong to the
/// main thread.
class Node final : public Object {
public:
    /// The fields are for loaders, which call `FieldsChanged` after writing them to a dormant node.
    static void Describe(Type<Node>& type);

    /// A new node under `parent`, or at the root of the active scene. Under a parent with a rectangle it has one too.
    static Handle<Node> Create(std::string name = {}, Handle<Node> parent = nullptr);
    /// The root of a dormant tree, which lives as long as the reference, or until it is given a parent.
    static Ref<Node> CreateDormant(std::string name = {});

    ~Node() override;
    std::string DebugName() const override { return path(); }
    void FieldsChanged();
    /// How many nodes exist, for tests that look for leaks.
    static int liveCount();

    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string path() const;
    const std::string& tag() const { return m_tag; }
    void tag(std::string value) { m_tag = std::move(value); }
    int layer() const { return m_layer; }
    void layer(int value);
    void SetLayerInChildren(int value);

    // Activity

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// The hooks of the components that this creates, enables or disables run before it returns.
    void SetActive(bool active);

    // The tree

    Handle<Node> parent() const { return m_parent; }
    Handle<Node> root() const;
    /// Empty for a dormant node.
    Handle<Scene> scene() const;

    /// Without a parent the node becomes a root of its scene. It becomes the last of its new siblings.
    void SetParent(Handle<Node> parent, bool worldPositionStays = true);
    /// Makes this node a root that survives scene loads, with its children.
    void KeepAcrossScenes();
    void DetachChildren();

    int childCount() const { return static_cast<int>(m_children.size()); }
    Handle<Node> GetChild(int index) const { return &childAt(index); }
    /// A copy, so the tree may change while it is walked.
    List<Handle<Node>> children() const;
    /// For walks that run no foreign code.
    Node& childAt(int index) const;
    /// True for the node itself, too.
    bool IsChildOf(Handle<Node> ancestor) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

    /// A child by name, or a descendant by "a/b/c"; active or not.
    Handle<Node> Find(std::string_view path) const;
    /// The first descendant of this name at any depth; active or not.
    Handle<Node> FindDescendant(std::string_view name) const;

    // The pose

    Vector3 localPosition() const { return m_localPosition; }
    void localPosition(Vector3 value);
    Quaternion localRotation() const { return m_localRotation; }
    void localRotation(Quaternion value);
    Vector3 localScale() const { return m_localScale; }
    void localScale(Vector3 value);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void localEulerAngles(Vector3 value) { localRotation(Quaternion::Euler(value)); }

    Vector3 position() const { return localToWorld().position(); }
    void position(Vector3 value);
    Quaternion rotation() const;
    void rotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 value) { rotation(Quaternion::Euler(value)); }
    /// The product of the scales up to the root.
    Vector3 worldScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    void forward(Vector3 direction);
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up);
    /// Moves along, and turns about, the node's own axes.
    void Translate(Vector3 offset) { position(position() + TransformDirection(offset)); }
    void Rotate(Vector3 angles) { localRotation((m_localRotation * Quaternion::Euler(angles)).normalized()); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4x4& localToWorld() const;
    Vector3 TransformPoint(Vector3 point) const { return localToWorld().MultiplyAffine(point); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }

    /// Changes whenever the world pose has.
    uint32_t poseVersion() const;
    /// Changes whenever the local pose, rectangle, activity, layer or children of this node or of a descendant have.
    uint32_t treeVersion() const { return m_treeVersion; }
    /// Changes whenever any node joins or leaves a tree, or is shown or hidden, and whenever any component is added,
    /// enabled, disabled or removed; not as nodes move or resize. What looks through whole scenes for a kind of
    /// component can keep what it found for as long as this stays. Main thread only.
    static uint32_t hierarchyVersion();

    // The rectangle. Setting any part of it gives the node one. The anchors are fractions of the parent's rectangle,
    // y up; the size delta is added to the span between them; the anchored position is the pivot's offset from them.

    bool hasRect() const { return m_hasRect; }
    void AddRect();
    Vector2 anchorMin() const { return m_anchorMin; }
    void anchorMin(Vector2 value) { SetAnchors(value, m_anchorMax); }
    Vector2 anchorMax() const { return m_anchorMax; }
    void anchorMax(Vector2 value) { SetAnchors(m_anchorMin, value); }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return m_pivot; }
    void pivot(Vector2 value) { SetRectPart(m_pivot, value); }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void sizeDelta(Vector2 value);
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void anchoredPosition(Vector2 value) { SetRectPart(m_anchoredPosition, value); }

    /// The lower left corner's offset from its anchor, and the upper right one's.
    Vector2 offsetMin() const { return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot); }
    void offsetMin(Vector2 value) { SetOffsets(value, offsetMax()); }
    Vector2 offsetMax() const { return offsetMin() + m_sizeDelta; }
    void offsetMax(Vector2 value) { SetOffsets(offsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the node's own space, whose origin is the pivot.
    Rect rect() const { return m_rect; }
    Vector2 size() const { return m_rect.size(); }
    /// Sets the size delta that gives this size with the present anchors.
    void size(Vector2 value) { sizeDelta(value - AnchorSpan()); }
    /// For layouts: a size that holds in place of the one from anchors and size delta, until the delta is next changed.
    /// It is no declared field, so a clone starts from the size that its author gave.
    void SetLayoutSize(std::optional<float> width, std::optional<float> height);
    /// Changes whenever the anchors, pivot, size delta, activity or children of this node or of a descendant have.
    uint32_t layoutVersion() const { return m_layoutVersion; }
    void InvalidateLayout();
    /// A node laid out alone is laid out by itself when what is below it changes, and the version of the nodes above
    /// it stays; a change to the node itself still reaches them. Its size must not depend on what it holds.
    bool laysOutAlone() const { return m_laysOutAlone; }
    void laysOutAlone(bool value) { m_laysOutAlone = value; }

    // Components. A lookup takes a class, a base class or an interface. "Children" and "parent" include this node;
    // descendants come in tree order, and inactive ones only on request.

    template <class T>
    Handle<T> AddComponent()
    {
        const Ref<T> component = MakeRef<T>();
        const Handle<T> handle = component;
        Attach(component);
        return handle;
    }

    Handle<Component> AddComponent(const TypeInfo& type);
    /// Takes a component that has no node yet, whose fields are thus set before its `OnCreate`.
    void Attach(Ref<Component> component);

    template <class T>
    Handle<T> GetComponent() const
    {
        return First<T>(Reach::Self);
    }

    template <class T>
    Handle<T> GetOrAddComponent()
    {
        const Handle<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const
    {
        return First<T>(includeInactive ? Reach::AllBelow : Reach::ActiveBelow);
    }

    /// Looks at inactive ancestors too.
    template <class T>
    Handle<T> GetComponentInParent() const
    {
        return First<T>(Reach::Above);
    }

    template <class T>
    List<Handle<T>> GetComponents() const
    {
        return All<T>(Reach::Self);
    }

    template <class T>
    List<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        return All<T>(includeInactive ? Reach::AllBelow : Reach::ActiveBelow);
    }

    /// The same into `found`, emptied first, so that a caller that keeps the list allocates nothing once it has grown.
    template <class T>
    void GetComponentsInChildren(List<Handle<T>>& found, bool includeInactive = false) const
    {
        found.Clear();
        Collect<T>(includeInactive ? Reach::AllBelow : Reach::ActiveBelow, found);
    }

    template <class T>
    List<Handle<T>> GetComponentsInParent() const
    {
        return All<T>(Reach::Above);
    }

    /// The first component on this node whose class is, or derives from, `type`.
    Handle<Component> GetComponent(const TypeInfo& type) const;
    /// Whether the node goes by `name`: its own name, or the class name of one of its components.
    bool GoesBy(std::string_view name) const;
    int componentCount() const { return static_cast<int>(m_components.size()); }
    Component& componentAt(int index) const;

    /// Calls the declared method of this name on each component of this node that has one, each inside the error
    /// boundary. False when none has.
    bool CallMethod(std::string_view method);
    bool CallMethod(std::string_view method, const Value& argument);
    /// The same for this node and its active descendants.
    bool CallMethodInChildren(std::string_view method);
    bool CallMethodInChildren(std::string_view method, const Value& argument);

private:
    friend class Component;
    friend class Scene;
    friend void DestroyImmediate(Handle<Node> node);
    friend void DestroyImmediate(Handle<Component> component);
    template <class T, class... Args>
    friend Ref<T> orvex::MakeRef(Args&&...);

    static void HierarchyChanged();

    enum class Reach { Self, ActiveBelow, AllBelow, Above };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component& component, void* result);

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    explicit Node(std::string name);

    bool Visit(Reach reach, Visitor visitor, void* result) const;
    bool CallOn(Reach reach, std::string_view method, const Value& argument);

    /// `dynamic_cast<T*>(&component)`: a class of component through the answer kept for each class, as lookups ask it
    /// of every component that they pass, many times a frame; an interface by the cast itself.
    template <class T>
    static T* Match(Component& component)
    {
        if constexpr (std::is_base_of_v<Component, T> && requires(Component* base) { static_cast<T*>(base); })
            return IsOfClass<T>(component) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    template <class T>
    Handle<T> First(Reach reach) const
    {
        T* found = nullptr;
        const auto take = [](Component& component, void* result) {
            return (*static_cast<T**>(result) = Match<T>(component)) != nullptr;
        };
        Visit(reach, take, &found);
        return found;
    }

    template <class T>
    List<Handle<T>> All(Reach reach) const
    {
        List<Handle<T>> found;
        Collect<T>(reach, found);
        return found;
    }

    template <class T>
    void Collect(Reach reach, List<Handle<T>>& found) const
    {
        const auto collect = [](Component& component, void* result) {
            if (T* match = Match<T>(component))
                static_cast<List<Handle<T>>*>(result)->Add(match);
            return false;
        };
        Visit(reach, collect, &found);
    }

    using Components = std::vector<Ref<Component>>;

    std::vector<Ref<Node>>* Siblings() const;
    void MoveTo(Node* parent, Scene* scene, bool worldPositionStays);
    void Unlink();
    void RefreshActivity();
    void UpdateActiveFlags(Components& affected);
    void RunDestroyHooks();
    void Dismantle();
    void NotifyParentChanged();
    void NotifyComponents(void (Component::*hook)());

    WorldPose worldPose() const;
    void worldPose(const WorldPose& pose);
    void PoseChanged();
    void InvalidateWorldPose();
    void TreeChanged();
    void SetRectPart(Vector2& part, Vector2 value);
    void ChangeSizeDelta(Vector2 value);
    void UpdateRect();
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isDying = false;

    Node* m_parent = nullptr;
    /// Set on the roots of a scene only.
    Scene* m_scene = nullptr;
    std::vector<Ref<Node>> m_children;
    Components m_components;

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale{1, 1, 1};
    mutable Matrix4x4 m_localToWorld;
    mutable bool m_isWorldPoseStale = true;
    mutable uint32_t m_poseVersion = 0;
    uint32_t m_treeVersion = 0;

    bool m_hasRect = false;
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta;
    Vector2 m_anchoredPosition;
    Rect m_rect;
    std::optional<float> m_layoutWidth;
    std::optional<float> m_layoutHeight;
    uint32_t m_layoutVersion = 0;
    bool m_laysOutAlone = false;
};

/// Destroys a node with everything below it, or one component, at the end of the frame; with a delay, at the end of
/// the frame in which that much game time has passed. An empty handle is ignored.
void Destroy(Handle<Node> node, float delay = 0);
void Destroy(Handle<Component> component, float delay = 0);

/// The same at once. The memory stays valid until the running callback has returned.
void DestroyImmediate(Handle<Node> node);
void DestroyImmediate(Handle<Component> component);

/// A dormant copy of a tree. The declared fields are copied; references into the tree lead into the copy, and those to
/// the outside and to assets are kept.
Ref<Node> CloneDormant(const Node& source);

/// A live copy of a template's root or of a live node, with the same local pose, under `parent` or at the root of the
/// active scene. If it is active, its components are created and enabled before this returns.
Handle<Node> Instantiate(Handle<Node> source, Handle<Node> parent = nullptr);
/// The same at a world pose.
Handle<Node> Instantiate(Handle<Node> source, Vector3 position, Quaternion rotation, Handle<Node> parent = nullptr);

} // namespace orvex
