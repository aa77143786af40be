#pragma once

#include "platform/scene/BoundEvent.h"
#include "tools/pack/Pack.h"
#include "tools/pack/xml/Element.h"
#include "tools/pack/xml/Tree.h"

#include <span>

namespace orvex::pack {

/// What the values of a string field name, from a Names element.
struct NamedField {
    const TypeInfo* owner;
    std::string field;
    std::string kind;
    bool isProvided;
};

/// Sets reflected fields from attributes and elements.
class FieldWriter {
public:
    /// Inside a tree, `here` is the node whose components are written.
    FieldWriter(Pack& pack, std::span<const NamedField> namedFields, const Tree* tree = nullptr, Node* here = nullptr)
        : m_pack(pack), m_namedFields(namedFields), m_tree(tree), m_here(here)
    {}

    /// Whether a dotted name starts at a field of the class, with or without the class's name in front.
    static bool Reaches(const TypeInfo& type, std::string_view name);

    /// Every attribute and child of an element, but for the attributes named.
    void WriteRecord(Value record, const Element& element, std::initializer_list<std::string_view> skipped = {}) const;
    void WriteAttribute(Value record, const Attribute& attribute) const;
    /// An element that is named after a field of the record.
    void WriteElement(Value record, const Element& element) const;
    /// Gives the writer's node to a field of the record.
    void Bind(Value record, std::string_view name, const Origin& origin) const;

private:
    using Steps = std::span<const std::string>;

    static std::vector<std::string> StepsOf(const TypeInfo& type, std::string_view name);
    static Value Reach(Value value, Steps steps);
    static Value VacantItem(Value list, Steps rest);

    void Write(Value value, std::string_view text, const Origin& origin) const;
    void WriteItems(Value container, std::string_view text, const Origin& origin) const;
    void WriteInOrder(Value record, std::string_view text, const Origin& origin) const;
    void WriteReference(Value reference, std::string_view text, const Origin& origin) const;
    void AddMethodBinding(Value bindings, std::string_view call, const Origin& origin) const;
    void SetArgument(MethodBinding& binding, const TypeInfo* parameter, std::string_view text,
                     const Origin& origin) const;
    void NoteNames(Value record, const Attribute& attribute) const;

    Pack& m_pack;
    std::span<const NamedField> m_namedFields;
    const Tree* m_tree;
    Node* m_here;
};

/// "UIShop.OnClickBuy", with the class that first declared the method.
std::string CallName(const TypeInfo& type, std::string_view method);

/// Runs a step, and turns a plain error into one that names the place and the subject.
void Blaming(const Origin& origin, std::string_view subject, const std::function<void()>& step);

} // namespace orvex::pack
