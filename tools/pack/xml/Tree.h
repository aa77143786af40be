#pragma once

#include "platform/scene/Component.h"
#include "tools/pack/xml/Element.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace orvex::pack {

/// Who wrote what in a node tree that is being built, so that a name finds what its writer had in mind: the nearest
/// fit of the writer's own, or else the nearest fit, and never anything outside the writer's template.
class Tree {
public:
    void AddId(const Node& node, const Attribute& id) { m_ids.emplace(&node, id); }
    void AddComponent(const Component& component, const Origin& origin) { m_origins.emplace(&component, origin); }
    void AddRoot(const Node& node, const Scope& scope) { m_roots[&scope] = &node; }

    /// Null for a component that came with a copy of another maker's template.
    const Origin* OriginOf(const Component& component) const;

    /// The node that "@id", "@name", "@a/b" or "@." means at `here`.
    Node& FindNode(Node& here, std::string_view reference, const Origin& origin) const;

    /// A component on `here` or above it, or null. Those of `here` come last when `isAboveFirst`.
    Component* FindEnclosing(Node& here, const Origin& origin, bool isAboveFirst,
                             const std::function<bool(const TypeInfo&)>& fits) const;

private:
    /// `here` and its ancestors, as far as the writer can see.
    std::vector<Node*> ChainOf(Node& here, const Origin& origin) const;

    std::unordered_multimap<const Node*, Attribute> m_ids;
    std::unordered_map<const Component*, Origin> m_origins;
    std::unordered_map<const Scope*, const Node*> m_roots;
};

/// The first node of a tree that fits, in tree order; null when none does.
Node* FindBelow(Node& root, const std::function<bool(Node&)>& fits);

/// Points a reference at a node, or at the first component of the reference's class on or below it.
void PointAt(Value reference, Node& node, const Origin& origin);

} // namespace orvex::pack
