/*
 * Copies a node tree and places the copy under a parent or in the active scene. Cloner works in
 * passes: it copies nodes and components and notes the copies in m_copies, then redirects the
 * components' references, then calls OnAfterLoad. The Instantiate overloads get a dormant copy
 * this way and hand it to Wake, which attaches it.
 */
#include "platform/runtime/Value.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"

#include <unordered_map>

namespace orvex {

namespace {

// Serves a single Clone: the map and the list are never cleared, so CloneDormant makes a new
// Cloner each time.
class Cloner {
public:
    Ref<Node> Clone(const Node& source)
    {
        const Ref<Node> root = CopyTree(source, nullptr);
        // This waits for the whole tree, because a field can refer to a node that is copied later
        // than its own component.
        for (Component* component : m_components)
            Redirect(Value::Of(*component));
        // A loop of its own, so that a component finds the others already redirected when it is
        // called.
        for (Component* component : m_components)
            Guard({component, "OnAfterLoad"}, [&] { component->OnAfterLoad(); });
        return root;
    }

private:
    Ref<Node> CopyTree(const Node& source, Handle<Node> parent)
    {
        const Ref<Node> copy = Node::CreateDormant();
        CopyFields(source, *copy);
        copy->SetParent(parent, false);
        copy->FieldsChanged();

        for (int i = 0; i < source.componentCount(); ++i) {
            const Ref<Component> component = Cast<Component>(CopyObject(source.componentAt(i)));
            copy->Attach(component);
            m_components.push_back(component.get());
        }
        for (int i = 0; i < source.childCount(); ++i)
            CopyTree(source.childAt(i), copy);
        return copy;
    }

    Ref<Object> CopyObject(const Object& source)
    {
        // The type is that of the real class, so an object held through a base class is copied
        // with its derived fields.
        const TypeInfo& type = Value::Of(source).type();
        if (!type.create)
            Fail(type.DisplayName() + " cannot be cloned: it has no public default constructor");
        const Ref<Object> copy = type.create();
        CopyFields(source, *copy);
        return copy;
    }

    void CopyFields(const Object& source, Object& copy)
    {
        // Noted before the object's references are followed, so shared objects are copied once and
        // a cycle ends at the copy found here.
        m_copies[&source] = &copy;
        const Value from = Value::Of(source);
        // Both views use the source's type, so the field offsets agree; the copy must be of that
        // same class.
        const Value to(from.type(), &copy);
        for (const FieldInfo& field : from.type().fields())
            to[field].Assign(from[field]);
    }

    /// Points the references in a copied value at the copies of their targets.
    void Redirect(Value value)
    {
        const TypeInfo& type = value.type();
        if (type.isReference()) {
            RedirectReference(value);
        } else if (type.kind == Kind::Record) {
            for (const FieldInfo& field : type.fields())
                Redirect(value[field]);
        } else if (type.count && type.element->kind >= Kind::Record) {
            // For a dictionary this visits the values and not the keys.
            for (int i = 0; i < value.Count(); ++i)
                Redirect(value.At(i));
        }
    }

    void RedirectReference(Value reference)
    {
        const Object* target = reference.object();
        // A target that was copied leads to its copy. A Handle to something outside the tree, a
        // reference to an asset and a null stay as they are.
        if (const auto known = m_copies.find(target); known != m_copies.end()) {
            reference.object(known->second);
        } else if (target && reference.kind() == Kind::Ref && !dynamic_cast<const Asset*>(target)) {
            // An object that a component holds in a declared field is part of that component.
            const Ref<Object> copy = CopyObject(*target);
            reference.object(copy.get());
            Redirect(Value::Of(*copy));
        }
    }

    std::unordered_map<const Object*, Object*> m_copies;
    std::vector<Component*> m_components;
};

Handle<Node> Wake(const Ref<Node>& copy, Handle<Node> parent)
{
    const Handle<Node> handle = copy;
    if (parent)
        copy->SetParent(parent, false);
    else
        SceneManager::activeScene()->Add(handle);
    return handle;
}

} // namespace

Ref<Node> CloneDormant(const Node& source)
{
    return Cloner().Clone(source);
}

Handle<Node> Instantiate(Handle<Node> source, Handle<Node> parent)
{
    return Wake(CloneDormant(*source), parent);
}

Handle<Node> Instantiate(Handle<Node> source, Vector3 position, Quaternion rotation, Handle<Node> parent)
{
    const Ref<Node> copy = CloneDormant(*source);
    // Position and rotation are given in world space, so the parent's share is taken out: under a
    // parent turned by 90 degrees, 120 about the same axis becomes a local 30. Both are set before
    // Wake, so the node is in place when it is attached.
    copy->localPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->localRotation(parent ? Quaternion::Inverse(parent->rotation()) * rotation : rotation);
    return Wake(copy, parent);
}

Handle<Node> Instantiate(const Ref<const Template>& source, Handle<Node> parent)
{
    return Instantiate(source->root(), parent);
}

} // namespace orvex
