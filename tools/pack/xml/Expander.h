#pragma once

#include "tools/pack/xml/Element.h"
#include "tools/pack/xml/Library.h"

#include <functional>

namespace orvex::pack {

/// Expands one item of a file, so that only nodes, components and fields remain.
///
/// What the user of a definition writes on it becomes an "Edit" of the definition's root, after the root's own
/// children. So a node is built in layers from the inside out, and each layer overrides those before it.
class Expander {
public:
    /// `variables` are the constants, and those of any loop around the item.
    Expander(const Library& library, const Variables& variables) : m_library(library), m_variables(variables) {}

    Element ExpandTemplate(const Written& item);
    /// A node whose children are the roots.
    Element ExpandScene(const Written& item);
    /// The item itself, with fields as its children.
    Element ExpandRecord(const Written& item);

    /// Calls `step` with the variables of each round of a For, or of an element with a count.
    static void Repeat(const Element& loop, const Variables& outer, const std::function<void(const Variables&)>& step);

private:
    using Slots = std::map<std::string, std::vector<Element>>;

    struct Context {
        std::shared_ptr<const Scope> scope;
        const Variables* variables = nullptr;
        const Slots* slots = nullptr;
        bool isInRecord = false;
        int depth = 0;

        Context With(const Variables& inner) const { return {scope, &inner, slots, isInRecord, depth}; }
    };

    Context Open(const Written& item);
    Element Read(const Written& written, const Context& context) const;
    std::string Substitute(std::string_view text, const Written& written, const Context& context) const;
    bool IsWanted(const Written& written, const Context& context) const;
    bool IsNode(const Written& written, const Context& context) const;

    std::vector<Element> ExpandChildren(const Written& parent, const Context& context);
    void Expand(const Written& written, const Context& context, std::vector<Element>& output);
    void ExpandOnce(const Written& written, const Context& context, std::vector<Element>& output);
    void ExpandFragment(const Written& fragment, Element call, const Context& context, std::vector<Element>& output);
    Element ExpandNode(const Written& written, const Context& context, std::vector<Element> outerLayers);
    Element ExpandDefinition(const Written& definition, Context inner, std::vector<Element> layers);
    void ApplyStyles(Element& layer, const std::string& tag, const Context& context) const;
    void TakeParameters(const Written& definition, const Context& inner, std::vector<Element>& layers,
                        Variables& parameters) const;

    const Library& m_library;
    const Variables& m_variables;
};

} // namespace orvex::pack
