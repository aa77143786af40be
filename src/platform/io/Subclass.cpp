#include "platform/io/Subclass.h"

namespace orvex {

Value CreateTarget(const Value& reference, std::string_view className)
{
    const TypeInfo& base = *reference.type().element;
    const TypeInfo* type = className.empty() ? &base : FindType(className);
    if (!type || !type->create || !type->IsA(base))
        Fail("No " + base.DisplayName() + " can be made of the class \"" + std::string(className) + "\".");

    const Ref<Object> object = type->create();
    reference.object(object.get());
    return {*type, object.get()};
}

std::string_view SubclassName(const Value& reference)
{
    const TypeInfo& actual = Value::Of(*reference.object()).type();
    return &actual == reference.type().element ? std::string_view() : actual.name;
}

} // namespace orvex
