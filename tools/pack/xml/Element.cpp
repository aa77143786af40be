/*
 * Looks up attributes of expanded elements and traces a fault back through the chain of scopes to
 * the template that caused it.
 */
#include "tools/pack/xml/Element.h"

#include <algorithm>

namespace orvex::pack {

Place Origin::place() const
{
    Place place = written;
    // If a template uses A, and A's definition uses B, a fault written in B is first moved to the
    // use of B inside A, then to the use of A in the template, which is returned.
    for (const Scope* each = scope.get(); each->user; each = each->user.get())
        place = each->usedAt;
    return place;
}

const Scope& Origin::templateScope() const
{
    const Scope* each = scope.get();
    while (each->user)
        each = each->user.get();
    return *each;
}

void Origin::Refuse(const std::string& reason) const
{
    throw SourceError(place(),
                      scope->user ? reason + " (in <" + scope->name + ">, " + written.ToString() + ")" : reason);
}

const Attribute* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Get(std::string_view name) const
{
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : "";
}

const std::string& Element::Require(std::string_view name) const
{
    if (!Find(name))
        origin.Refuse("<" + tag + "> needs '" + std::string(name) + "'");
    return Find(name)->value;
}

std::string Element::Take(std::string_view name)
{
    // Copied first, since the erase destroys the attribute that holds it.
    std::string value = Get(name);
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

} // namespace orvex::pack
