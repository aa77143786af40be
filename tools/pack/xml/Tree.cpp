#include "tools/pack/xml/Tree.h"

#include "platform/runtime/Value.h"

#include <algorithm>

namespace orvex::pack {

const Origin* Tree::OriginOf(const Component& component) const
{
    const auto found = m_origins.find(&component);
    return found == m_origins.end() ? nullptr : &found->second;
}

std::vector<Node*> Tree::ChainOf(Node& here, const Origin& origin) const
{
    const auto root = m_roots.find(&origin.templateScope());
    std::vector<Node*> chain{&here};
    while (chain.back()->parent() && (root == m_roots.end() || chain.back() != root->second))
        chain.push_back(chain.back()->parent().get());
    return chain;
}

Node& Tree::FindNode(Node& here, std::string_view reference, const Origin& origin) const
{
    const std::string_view path = reference.substr(1);
    if (path == ".")
        return here;
    const std::string_view first = path.substr(0, path.find('/'));

    const auto hasId = [&](Node& node, bool mustBeOwn) {
        const auto [begin, end] = m_ids.equal_range(&node);
        return std::any_of(begin, end, [&](const auto& id) {
            return id.second.value == first && (!mustBeOwn || id.second.origin.scope == origin.scope);
        });
    };
    const std::function<bool(Node&)> searches[] = {
        [&](Node& node) { return hasId(node, true); },
        [&](Node& node) { return hasId(node, false); },
        [&](Node& node) { return node.name() == first; },
    };
    const auto follow = [&](Node& start) {
        return first == path ? &start : start.Find(path.substr(first.size() + 1)).get();
    };

    for (const auto& search : searches) {
        for (Node* around : ChainOf(here, origin)) {
            if (Node* start = FindBelow(*around, [&](Node& node) { return search(node) && follow(node); }))
                return *follow(*start);
        }
    }
    origin.Refuse("there is no node " + std::string(reference));
}

Component* Tree::FindEnclosing(Node& here, const Origin& origin, bool isAboveFirst,
                               const std::function<bool(const TypeInfo&)>& fits) const
{
    std::vector<Node*> chain = ChainOf(here, origin);
    if (isAboveFirst)
        std::ranges::rotate(chain, chain.begin() + 1);

    Component* nearest = nullptr;
    for (const Node* node : chain) {
        for (int i = node->componentCount() - 1; i >= 0; --i) {
            Component& component = node->componentAt(i);
            if (!fits(Value::Of(component).type()))
                continue;
            if (OriginOf(component) && OriginOf(component)->scope == origin.scope)
                return &component;
            nearest = nearest ? nearest : &component;
        }
    }
    return nearest;
}

Node* FindBelow(Node& root, const std::function<bool(Node&)>& fits)
{
    if (fits(root))
        return &root;
    for (int i = 0; i < root.childCount(); ++i) {
        if (Node* found = FindBelow(root.childAt(i), fits))
            return found;
    }
    return nullptr;
}

void PointAt(Value reference, Node& node, const Origin& origin)
{
    const auto takesComponentOf = [&](Node& each) {
        for (int i = each.componentCount() - 1; i >= 0; --i) {
            if (reference.object(&each.componentAt(i)))
                return true;
        }
        return false;
    };
    if (!reference.object(&node) && !FindBelow(node, takesComponentOf))
        origin.Refuse("the node has nothing for a field of type " + reference.type().DisplayName());
}

} // namespace orvex::pack
