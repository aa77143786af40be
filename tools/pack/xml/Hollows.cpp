/*
 * Finds what a component of the game leaves unbound and which of its methods must be called from
 * somewhere. The fields and methods of its nearest platform class are left out first. FindEmpty
 * then walks the remaining fields, with WantsBinding deciding by type which are worth a look, and
 * the empty ones end up in one report. Each remaining method becomes a need under its CallName,
 * which the bindings written by FieldWriter can meet.
 */
#include "tools/pack/xml/Hollows.h"

#include "platform/runtime/Text.h"
#include "tools/pack/Words.h"
#include "tools/pack/xml/FieldWriter.h"

#include <algorithm>

namespace orvex::pack {
namespace {

/// Records may hold lists of their own kind.
constexpr int DeepestRecord = 4;

/// Whether a template is expected to fill a field of this type.
bool WantsBinding(const TypeInfo& type, int depth = 0)
{
    if (type.kind == Kind::Handle || (type.kind == Kind::Ref && type.element->IsA(TypeOf<Asset>())))
        return true;
    // The depth ends the descent into a record that holds a list of itself. A method binding is
    // left out whatever its own fields hold.
    if (depth > DeepestRecord || &type == &TypeOf<MethodBinding>())
        return false;
    if (type.kind == Kind::List || type.kind == Kind::Ref)
        return WantsBinding(*type.element, depth + 1);
    return type.kind == Kind::Record && std::ranges::any_of(type.fields(), [&](const FieldInfo& field) {
               return WantsBinding(*field.type, depth + 1);
           });
}

void FindEmpty(Value value, const std::string& name, const std::set<std::string>& excused, std::set<std::string>& empty)
{
    // Items of a list and objects behind references keep the name of their field, so one excuse
    // covers them all, and the set names each once. Fields of a record add theirs, as in
    // "slot.icon".
    if (excused.contains(name) || !WantsBinding(value.type()))
        return;

    if (value.kind() == Kind::Record) {
        for (const FieldInfo& field : value.type().fields())
            FindEmpty(value[field], name + "." + std::string(field.name), excused, empty);
    } else if (value.kind() == Kind::List ? value.Count() == 0 : !value.object()) {
        empty.insert(name);
    } else if (value.kind() == Kind::List) {
        for (int i = 0; i < value.Count(); ++i)
            FindEmpty(value.At(i), name, excused, empty);
    } else if (value.kind() == Kind::Ref && !dynamic_cast<Asset*>(value.object())) {
        FindEmpty(Value::Of(*value.object()), name, excused, empty);
    }
}

} // namespace

void CheckForHollows(Pack& pack, const Component& component, const std::set<std::string>& excused, const Place& place)
{
    const Value fields = Value::Of(component);
    const TypeInfo& type = fields.type();
    const TypeInfo* platform = &type;
    // Ends at Component at the latest, so a game class derived directly from it is checked for all
    // it adds.
    while (platform != &TypeOf<Component>() && !pack.Has(kind::PlatformClass, std::string(platform->name)))
        platform = platform->base;

    std::set<std::string> empty;
    // Skipping by count relies on inherited fields being listed before a class's own.
    for (const FieldInfo& field : std::span(type.fields()).subspan(platform->fields().size()))
        FindEmpty(fields[field], std::string(field.name), excused, empty);
    if (!empty.empty())
        pack.ReportHollow(place,
                          std::string(type.name) + " leaves unbound: " + Text::Replace(JoinWords(empty), ",", ""));

    for (const MethodInfo& method : std::span(type.methods()).subspan(platform->methods().size())) {
        // An excused method counts as called, which also meets the need that another component of
        // the class raises.
        if (!excused.contains(std::string(method.name)))
            pack.Need(kind::Call, CallName(type, method.name), place);
        else
            pack.Provide(kind::Call, CallName(type, method.name));
    }
}

} // namespace orvex::pack
