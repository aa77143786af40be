#pragma once

#include "tools/pack/Source.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::pack {

/// One use of a template or of a definition.
struct Scope {
    std::string name;
    /// The folder of the file that holds it.
    std::string folder;
    /// For a definition, the scope that used it and the place where it did. A template is closed and has neither.
    std::shared_ptr<const Scope> user;
    Place usedAt;
};

/// Where something was written.
struct Origin {
    Place written;
    std::shared_ptr<const Scope> scope;

    /// The line of a template that is to blame: where this was written, or where its definition was used.
    Place place() const;
    /// The scope of that template.
    const Scope& templateScope() const;
    [[noreturn]] void Refuse(const std::string& reason) const;
};

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;
};

/// An XML element with every definition, style, loop and variable expanded. What is left are "Node", "Copy" (of a
/// template from another maker), "Add", "Edit", "Need", "Provide" and the names of fields.
struct Element {
    std::string tag;
    Origin origin;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The templates whose root this node is.
    std::vector<const Scope*> rootOf;

    bool isNode() const { return tag == "Node" || tag == "Copy"; }

    /// Null when it is absent.
    const Attribute* Find(std::string_view name) const;
    /// Empty when it is absent.
    std::string Get(std::string_view name) const;
    /// Refuses an element without it.
    const std::string& Require(std::string_view name) const;
    /// Removes an attribute and gives its value.
    std::string Take(std::string_view name);
};

} // namespace orvex::pack
