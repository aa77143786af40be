/*
 * Turns JSON text into a tree of values and back, leaving the scanning and printing of text to
 * nlohmann's library. Parsing builds the tree straight from the library's events, with the
 * containers still open on a stack; printing first converts the whole tree to the library's
 * ordered form. Typed reads share one accessor that raises an error on the wrong kind.
 */
#include "platform/io/Json.h"

#include "platform/runtime/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace orvex {

namespace {

// Containers that may be open at once: the 129th nested one is refused. Copying, printing and
// destroying a value recurse once per level, so this bounds the stack that a parsed text can use.
constexpr size_t MaxDepth = 128;

/// The double with the float's shortest digits: 0.1, not 0.10000000149.
double WithSameDigits(float value)
{
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double result = 0;
    std::from_chars(digits, end, result);
    return result;
}

} // namespace

/// Builds a value from the events of nlohmann's parser, whose names these are.
class Json::Builder {
public:
    explicit Builder(size_t mostValues) : m_leftValues(mostValues) {}

    Json result;

    bool null() { return PutNew({}); }
    bool boolean(bool value) { return PutNew(value); }
    bool number_integer(int64_t value) { return PutNew(value); }
    bool number_unsigned(uint64_t value)
    {
        // The library reports whole numbers without a minus here. 9223372036854775807 stays an
        // integer, while 9223372036854775808 no longer fits and becomes a double.
        return std::in_range<int64_t>(value) ? PutNew(value) : PutNew(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& /*text*/) { return PutNew(value); }
    bool string(std::string& value) { return PutNew(std::move(value)); }
    bool binary(nlohmann::json::binary_t& /*value*/) { return false; }
    bool start_array(size_t /*count*/) { return Open(Array()); }
    bool end_array() { return Close(); }
    bool start_object(size_t /*count*/) { return Open(Object()); }
    bool end_object() { return Close(); }

    bool key(std::string& name)
    {
        // The member waits with a null value until `Put` fills it. A repeated name is appended
        // again, not merged, and `Find` then prefers the last.
        std::get<Members>(m_open.back().m_value).emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(size_t position, const std::string& /*token*/, const std::exception& /*error*/)
    {
        Fail("The text is not JSON at byte " + std::to_string(position) + ".");
    }

private:
    void Count()
    {
        // A budget of 3 admits [1,2], which is an array and two items, and fails [1,2,3] at its
        // last item.
        if (m_leftValues == 0)
            Fail("The JSON text holds too many values.");
        --m_leftValues;
    }

    bool Put(Json value)
    {
        // In {"a":[1]} the 1 is added to the array on top of the stack; when the array closes, it
        // fills the waiting member "a", and the closed object becomes the result.
        if (m_open.empty())
            result = std::move(value);
        else if (auto* members = std::get_if<Members>(&m_open.back().m_value))
            members->back().second = std::move(value);
        else
            m_open.back().Add(std::move(value));
        return true;
    }

    bool PutNew(Json value)
    {
        Count();
        return Put(std::move(value));
    }

    bool Open(Json container)
    {
        Count();
        if (m_open.size() == MaxDepth)
            Fail("The JSON text is nested too deeply.");
        m_open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // The container must leave the stack before `Put`, which would otherwise put it into
        // itself instead of its parent. It was counted when it opened, hence not `PutNew`.
        Json container = std::move(m_open.back());
        m_open.pop_back();
        return Put(std::move(container));
    }

    Items m_open;
    size_t m_leftValues;
};

/// Makes nlohmann's form of a value, for its writer.
class Json::Printer {
public:
    using Printable = nlohmann::ordered_json;

    Printable operator()(std::monostate) const { return nullptr; }
    Printable operator()(const auto& scalar) const { return scalar; }

    Printable operator()(const Items& items) const
    {
        // Made an array at once, since an empty one would otherwise print as null.
        Printable array = Printable::array();
        for (const Json& item : items)
            array.push_back(std::visit(*this, item.m_value));
        return array;
    }

    Printable operator()(const Members& members) const
    {
        // Appending to the underlying vector saves a search of all members for each one.
        Printable::object_t object;
        object.reserve(members.size());
        for (const auto& [name, value] : members)
            object.emplace_back(name, std::visit(*this, value.m_value));
        return object;
    }
};

Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(int64_t value) : m_value(value) {}
Json::Json(float value) : m_value(WithSameDigits(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
// Without this overload a literal would turn into a boolean, since a pointer converts to bool
// before it converts to a class. The pointer must not be null.
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The argument is a copy of its own, so a value may be assigned from itself or from one of its own
// items.
Json& Json::operator=(Json other) noexcept
{
    m_value = std::move(other.m_value);
    return *this;
}

Json Json::Array(Items items)
{
    Json array;
    array.m_value = std::move(items);
    return array;
}

Json Json::Object(Members members)
{
    Json object;
    object.m_value = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text, size_t mostValues)
{
    Builder builder(mostValues);
    // The returned flag needs no check, because the builder reports errors by raising them. Strict
    // parsing refuses further text behind the value.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text, size_t mostValues)
{
    try {
        return Parse(text, mostValues);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Json::ToString(bool pretty) const
{
    const int indent = pretty ? 2 : -1;
    // Bytes that are not UTF-8 print as the replacement character instead of raising an error, and
    // a number that is not finite prints as null.
    return std::visit(Printer(), m_value).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
const T& Json::Require(const char* kind) const
{
    const T* value = std::get_if<T>(&m_value);
    if (!value)
        Fail(std::string("The JSON value is not ") + kind + ".");
    return *value;
}

bool Json::isNull() const
{
    return std::holds_alternative<std::monostate>(m_value);
}

bool Json::isBool() const
{
    return std::holds_alternative<bool>(m_value);
}

bool Json::isInteger() const
{
    return std::holds_alternative<int64_t>(m_value);
}

bool Json::isNumber() const
{
    return isInteger() || std::holds_alternative<double>(m_value);
}

bool Json::isString() const
{
    return std::holds_alternative<std::string>(m_value);
}

bool Json::isArray() const
{
    return std::holds_alternative<Items>(m_value);
}

bool Json::isObject() const
{
    return std::holds_alternative<Members>(m_value);
}

bool Json::AsBool() const
{
    return Require<bool>("a boolean");
}

int Json::AsInt() const
{
    const int64_t value = AsLong();
    if (!std::in_range<int>(value))
        Fail("The JSON number " + ToString() + " does not fit 32 bits.");
    return static_cast<int>(value);
}

int64_t Json::AsLong() const
{
    if (isInteger())
        return std::get<int64_t>(m_value);

    const double value = AsDouble();
    // NaN fails the first test, as it differs from itself. Infinity passes it and fails the
    // second, which also keeps the cast in range.
    if (value != std::trunc(value) || !(std::abs(value) < 0x1p63))
        Fail("The JSON number " + ToString() + " is no 64-bit integer.");
    return static_cast<int64_t>(value);
}

float Json::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    return isInteger() ? static_cast<double>(std::get<int64_t>(m_value)) : Require<double>("a number");
}

const std::string& Json::AsString() const
{
    return Require<std::string>("a string");
}

std::string Json::AsText() const
{
    return isString() ? AsString() : ToString();
}

int Json::Count() const
{
    return static_cast<int>(isArray() ? items().size() : isObject() ? members().size() : 0);
}

const Json::Items& Json::items() const
{
    return Require<Items>("an array");
}

const Json& Json::operator[](int index) const
{
    if (index < 0 || index >= std::ssize(items()))
        Fail("The JSON array has no item " + std::to_string(index) + ".");
    return items()[static_cast<size_t>(index)];
}

void Json::Add(Json item)
{
    if (isNull())
        m_value = Items();
    // The cast is sound because this method is not const, and `items()` refuses any other kind.
    // Taking the item by value lets an array append one of its own items.
    const_cast<Items&>(items()).push_back(std::move(item));
}

const Json::Members& Json::members() const
{
    return Require<Members>("an object");
}

const Json& Json::operator[](std::string_view name) const
{
    const Json* value = Find(name);
    if (!value)
        Fail("The JSON value has no member \"" + std::string(name) + "\".");
    return *value;
}

const Json* Json::Find(std::string_view name) const
{
    if (!isObject())
        return nullptr;
    const auto found = std::find_if(members().rbegin(), members().rend(),
                                    [name](const Member& member) { return member.first == name; });
    return found == members().rend() ? nullptr : &found->second;
}

void Json::Set(std::string_view name, Json value)
{
    if (isNull())
        m_value = Members();
    // A replaced member keeps its place. For a value that is no object `Find` gives null, and
    // `members()` then raises the error.
    if (const Json* existing = Find(name))
        const_cast<Json&>(*existing) = std::move(value);
    else
        const_cast<Members&>(members()).emplace_back(name, std::move(value));
}

bool Json::operator==(const Json& other) const
{
    // Kinds must match, so 1 and 1.0 differ, and members must come in the same order.
    return m_value == other.m_value;
}

} // namespace orvex
