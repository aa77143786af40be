/*
 * Reads and writes values whose type is known only at run time, by pairing an address with a
 * `TypeInfo` and going through that type's function pointers. Numbers pass through `int64_t` or
 * `double`, and `Assign` builds its conversions on those accessors. `CallMethod` in turn uses
 * `Assign` on an `OwnedValue` when an argument has another type than the method's parameter.
 */
#include "platform/runtime/Value.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace orvex {

namespace {

template <class T>
T Load(const void* address)
{
    T value;
    std::memcpy(&value, address, sizeof(T));
    return value;
}

/// The largest size of a double that still converts to a 64-bit integer.
constexpr double IntegerLimit = 9.2e18;

} // namespace

Value Value::OfObject(const Object& object)
{
    const TypeInfo* type = FindType(object);
    if (!type)
        Fail(ClassName(typeid(object)) + " has no REFLECT block");
    return {*type, const_cast<Object*>(&object)};
}

void Value::FailKind(const char* expected) const
{
    Fail("A value of type " + (m_type ? m_type->DisplayName() : "none") + " is not " + expected);
}

// An enumeration is read as its underlying type. A UInt64 above the signed range comes back
// negative with the same bits: 2^64 - 1 reads as -1.
int64_t Value::integer() const
{
    switch (kind() == Kind::Enum ? m_type->element->kind : kind()) {
    case Kind::Int8: return Load<int8_t>(m_address);
    case Kind::Bool:
    case Kind::UInt8: return Load<uint8_t>(m_address);
    case Kind::Int16: return Load<int16_t>(m_address);
    case Kind::Char16:
    case Kind::UInt16: return Load<uint16_t>(m_address);
    case Kind::Int32: return Load<int32_t>(m_address);
    case Kind::UInt32: return Load<uint32_t>(m_address);
    case Kind::Int64:
    case Kind::UInt64:
    case Kind::DateTime:
    case Kind::TimeSpan: return Load<int64_t>(m_address);
    default: FailKind("an integer");
    }
}

void Value::integer(int64_t value) const
{
    static_assert(std::endian::native == std::endian::little);
    Require(m_type->isInteger(), "an integer");
    // Without this, only the low byte would count: 256 would store 0 and read as false.
    if (kind() == Kind::Bool)
        value = value != 0;
    // Little-endian order puts the low bytes first, so a narrow type keeps those: 300 stored in a
    // UInt8 becomes 44.
    std::memcpy(m_address, &value, m_type->size);
}

double Value::number() const
{
    if (kind() == Kind::Float)
        return static_cast<double>(Load<float>(m_address));
    return kind() == Kind::Double ? Load<double>(m_address) : static_cast<double>(integer());
}

void Value::number(double value) const
{
    Require(m_type->isFloating(), "a floating-point number");
    if (kind() == Kind::Float)
        *static_cast<float*>(m_address) = static_cast<float>(value);
    else
        *static_cast<double*>(m_address) = value;
}

Value Value::Field(std::string_view name) const
{
    const FieldInfo* field = m_type->FindField(name);
    return field ? (*this)[*field] : Value();
}

int Value::Count() const
{
    Require(m_type->count, "a container");
    return m_type->count(m_address);
}

Value Value::At(int position) const
{
    if (position < 0 || position >= Count())
        FailIndex(position, Count());
    return {*m_type->element, m_type->at(m_address, position)};
}

Value Value::KeyAt(int position) const
{
    Require(kind() == Kind::Dictionary, "a dictionary");
    return {*m_type->key, m_type->keyAt(m_address, position)};
}

// On an optional this replaces any value held, so the count stays at 1. On a list the result
// points into the list's storage, and further growth can leave that address stale.
Value Value::Append() const
{
    Require(kind() == Kind::List || kind() == Kind::Optional, "a list");
    return {*m_type->element, m_type->add(m_address, nullptr)};
}

Value Value::GetOrAdd(Value key) const
{
    Require(kind() == Kind::Dictionary && key.m_type == m_type->key, "a dictionary with such keys");
    return {*m_type->element, m_type->add(m_address, key.m_address)};
}

void Value::Clear() const
{
    Require(m_type->clear, "a container");
    m_type->clear(m_address);
}

Object* Value::object() const
{
    Require(m_type->isReference(), "a reference");
    return m_type->target(m_address);
}

// Returns false and leaves the reference as it was when `target` is not of the referenced class.
// Null is accepted and clears it.
bool Value::object(Object* target) const
{
    Require(m_type->isReference(), "a reference");
    return m_type->retarget(m_address, target);
}

bool Value::Assign(Value from) const
{
    const TypeInfo& source = from.type();
    if (&source == m_type && m_type->copy)
        m_type->copy(m_address, from.m_address);
    else if (m_type->isInteger() && source.isInteger())
        integer(from.integer());
    else if (m_type->isInteger() && source.isFloating() && std::abs(from.number()) < IntegerLimit)
        integer(static_cast<int64_t>(from.number()));
    else if (m_type->isFloating() && (source.isInteger() || source.isFloating()))
        number(from.number());
    else
        return m_type->isReference() && source.isReference() && object(from.object());
    return true;
}

// Memory is allocated only when the type can be constructed, so the failure below has nothing to
// release.
OwnedValue::OwnedValue(const TypeInfo& type) : Value(type, type.construct ? operator new(type.size) : nullptr)
{
    if (!type.construct)
        Fail(type.DisplayName() + " is not a value type");
    type.construct(address());
}

OwnedValue::~OwnedValue()
{
    type().destroy(address());
    operator delete(address());
}

void CallMethod(Object& object, const MethodInfo& method, Value argument)
{
    if (!method.parameter || (argument && &argument.type() == method.parameter)) {
        method.invoke(&object, argument.address());
        return;
    }

    // With no argument given, the method receives a default-constructed value.
    const OwnedValue converted(*method.parameter);
    if (argument && !converted.Assign(argument)) {
        Fail(std::string(method.name) + " takes " + method.parameter->DisplayName() + ", not " +
             argument.type().DisplayName());
    }
    method.invoke(&object, converted.address());
}

// False means no such method was found and nothing ran; an argument that cannot be converted still
// fails.
bool CallMethod(Object& object, std::string_view name, Value argument)
{
    const TypeInfo* type = FindType(object);
    const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
    if (method)
        CallMethod(object, *method, argument);
    return method != nullptr;
}

} // namespace orvex
