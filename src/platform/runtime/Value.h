#pragma once

#include "platform/runtime/TypeInfo.h"

namespace orvex {

/// A view of a reflected value whose type is known only at run time. File formats, templates, clips and cloning are
/// each written once, against this. An operation that does not fit the value's kind raises an error.
class Value {
public:
    Value() = default;
    Value(const TypeInfo& type, void* address) : m_type(&type), m_address(address) {}

    /// An object is seen as the class that it really has. The view of a constant must only be read.
    template <class T>
    static Value Of(T& value)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return OfObject(value);
        else
            return {TypeOf<T>(), const_cast<std::remove_const_t<T>*>(&value)};
    }

    explicit operator bool() const { return m_type != nullptr; }
    const TypeInfo& type() const { return *m_type; }
    Kind kind() const { return m_type->kind; }
    void* address() const { return m_address; }

    template <class T>
    bool Is() const
    {
        return m_type == &TypeOf<T>();
    }

    template <class T>
    T& As() const
    {
        Require(Is<T>(), "the type that was asked for");
        return *static_cast<T*>(m_address);
    }

    /// A bool, an integer, an enumeration or the ticks of a time. Writing keeps the low bits.
    int64_t integer() const;
    void integer(int64_t value) const;
    /// A float or a double. Reading also takes an integer.
    double number() const;
    void number(double value) const;
    std::string& text() const { return As<std::string>(); }

    /// A field of a record.
    Value operator[](const FieldInfo& field) const
    {
        return {*field.type, static_cast<char*>(m_address) + field.offset};
    }
    /// The same by name; tests false when there is none.
    Value Field(std::string_view name) const;

    /// The elements of a list, the values of a dictionary, or the one or none of an optional.
    int Count() const;
    Value At(int position) const;
    Value KeyAt(int position) const;
    /// Appends a default element to a list, or fills an optional. Views of other elements may become invalid.
    Value Append() const;
    /// A dictionary's value for `key`, added when missing.
    Value GetOrAdd(Value key) const;
    void Clear() const;

    /// What a `Ref` or a `Handle` points to, or null.
    Object* object() const;
    /// Points it elsewhere. False, and no change, when the object's class does not fit.
    bool object(Object* target) const;

    /// Copies a value of the same type, and converts between numbers and between references. False when it cannot.
    bool Assign(Value from) const;

private:
    static Value OfObject(const Object& object);
    void Require(bool holds, const char* expected) const
    {
        if (!holds)
            FailKind(expected);
    }
    [[noreturn]] void FailKind(const char* expected) const;

    const TypeInfo* m_type = nullptr;
    void* m_address = nullptr;
};

/// A default value of any type but an `Object` class, in storage of its own: a key or an argument being put together.
class OwnedValue : public Value {
public:
    explicit OwnedValue(const TypeInfo& type);
    ~OwnedValue();
    OwnedValue(const OwnedValue&) = delete;
    OwnedValue& operator=(const OwnedValue&) = delete;
};

/// Calls a declared method. One that takes nothing ignores `argument`; without an argument, one that takes a value
/// gets its default. An argument that cannot be converted raises an error.
void CallMethod(Object& object, const MethodInfo& method, Value argument = {});
/// The same by name; false when the object declares no such method.
bool CallMethod(Object& object, std::string_view name, Value argument = {});

} // namespace orvex
