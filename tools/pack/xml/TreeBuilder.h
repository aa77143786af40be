#pragma once

#include "tools/pack/xml/FieldWriter.h"
#include "tools/pack/xml/Placement.h"

#include <set>

namespace orvex::pack {

/// Makes the dormant tree of one expanded template or scene. First come all nodes and components, then the fields in
/// the order written, so that a reference may lead anywhere.
class TreeBuilder {
public:
    TreeBuilder(Pack& pack, std::span<const NamedField> namedFields) : m_pack(pack), m_namedFields(namedFields) {}

    Ref<Node> Build(const Element& root);

private:
    /// An element whose attributes or fields wait for the second pass.
    struct Step {
        const Element* element;
        Node* node;
        /// The components that its writer can know of, in the order added. The element's own start at `firstOwn`.
        std::vector<Component*> components;
        size_t firstOwn = 0;
    };

    Ref<Node> MakeNode(const Element& element, Node* parent);
    void MakeLayer(const Element& layer, Node& node);
    Component& AddComponent(Node& node, const std::string& className, const Origin& origin);

    void Fill(const Step& step);
    void FillAttribute(const Step& step, const Attribute& attribute);
    void Bind(const Step& step, const Attribute& attribute);
    void Excuse(const Step& step, const Attribute& attribute);
    Component* OwnerOf(const Step& step, std::string_view field, size_t first = 0) const;
    FieldWriter WriterAt(Node& node) const { return {m_pack, m_namedFields, &m_tree, &node}; }

    void Finish(Node& node);

    Pack& m_pack;
    std::span<const NamedField> m_namedFields;
    Tree m_tree;
    std::vector<Step> m_steps;
    std::unordered_map<const Node*, Placement> m_placements;
    std::unordered_map<const Component*, std::set<std::string>> m_excused;
};

} // namespace orvex::pack
