/*
 * Runs the method calls that templates bind to events, and searches for them. MethodBinding::Call
 * looks the method up by name on the target's real class, picks one argument and hands it to
 * CallMethod; a constant is kept as text until ReadConstant reads it into the parameter's type.
 * BindsCall walks a component's reflected fields and asks IsCallOf about their bindings until one
 * matches.
 */
#include "platform/scene/BoundEvent.h"

#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"

namespace orvex {
namespace {

void ReadConstant(const std::string& text, Value argument)
{
    const TypeInfo& type = argument.type();
    // Null unless the text names a member, so a number such as "2" for an enumeration falls
    // through to the integer parse.
    const auto* member = type.enumeration ? type.enumeration->Find(text) : nullptr;
    if (type.kind == Kind::String)
        argument.text() = text;
    else if (type.kind == Kind::Bool)
        argument.integer(text == "true" || text == "1");
    else if (member)
        argument.integer(member->value);
    else if (type.isFloating())
        argument.number(Text::Parse<double>(text));
    else
        argument.integer(Text::Parse<int64_t>(text));
}

} // namespace

// With the method Open, the constant 3 and a target of type Door, this accepts "Open",
// "Door.Open", "Open(3)" and "Door.Open(3)". Without a constant the parentheses are empty.
bool IsCallOf(const MethodBinding& binding, const std::string& call)
{
    const std::string qualified =
        binding.target ? std::string(FindType(*binding.target)->name) + "." + binding.method : "";
    const std::string argument = "(" + binding.constant.value_or("") + ")";
    return call == binding.method || call == qualified || call == binding.method + argument ||
           call == qualified + argument;
}

bool BindsCall(Component& component, const std::string& call)
{
    const TypeInfo* type = FindType(component);
    for (size_t i = 0; type && i < type->fields().size(); ++i) {
        const Value field = Value::Of(component)[type->fields()[i]];
        // A BoundEvent is reflected as a list of MethodBinding, so it is recognized by that shape.
        if (field.kind() != Kind::List || field.type().element != &TypeOf<MethodBinding>())
            continue;
        for (int position = 0; position < field.Count(); ++position) {
            if (IsCallOf(field.At(position).As<MethodBinding>(), call))
                return true;
        }
    }
    return false;
}

REFLECT(MethodBinding)
{
    FIELDS(target, method, constant, componentArgument, nodeArgument);
}

void MethodBinding::Call(Value value) const
{
    if (!target)
        return;
    Guard(method.c_str(), [&] {
        const MethodInfo* info = Value::Of(*target).type().FindMethod(method);
        if (!info)
            Fail(target->DebugName() + " declares no such method");

        // The constant wins, then the component, then the node, then the raised value. A constant
        // is passed over when the method takes nothing.
        if (constant && info->parameter) {
            const OwnedValue argument(*info->parameter);
            ReadConstant(*constant, argument);
            CallMethod(*target, *info, argument);
        } else if (componentArgument) {
            CallMethod(*target, *info, Value::Of(componentArgument));
        } else {
            CallMethod(*target, *info, nodeArgument ? Value::Of(nodeArgument) : value);
        }
    });
}

} // namespace orvex
