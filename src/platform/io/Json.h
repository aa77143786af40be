#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvex {

/// A JSON value. Objects keep their members in order. Reading a value as a kind that it is not, a missing member and
/// an index outside an array raise errors. JsonMapping.h converts reflected values.
class Json {
public:
    using Items = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json();
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value))
    {}
    /// Written with the fewest digits that give the same float back.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(Items items = {});
    static Json Object(Members members = {});

    /// The most values that a document may hold unless its reader says otherwise: many times the largest table, and
    /// a bound on the memory that a small text of many short values can take.
    static constexpr size_t DefaultMostValues = 1'000'000;

    /// Raises an error that says where the text stops being JSON, or that it holds more than `mostValues` values
    /// (every member, item and container counts). Accepts a byte-order mark and comments.
    static Json Parse(std::string_view text, size_t mostValues = DefaultMostValues);
    static std::optional<Json> TryParse(std::string_view text, size_t mostValues = DefaultMostValues);
    /// Without any blank, or indented when `pretty`.
    std::string ToString(bool pretty = false) const;

    bool isNull() const;
    bool isBool() const;
    /// A number written without fraction or exponent that fits 64 signed bits.
    bool isInteger() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool AsBool() const;
    /// The number must be whole and in range.
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// A string as it is; any other value as JSON text.
    std::string AsText() const;

    /// The items of an array or the members of an object; 0 for other kinds.
    int Count() const;

    const Items& items() const;
    const Json& operator[](int index) const;
    /// Appends to an array; null becomes one.
    void Add(Json item);

    const Members& members() const;
    const Json& operator[](std::string_view name) const;
    /// Null when there is no such member or this is no object. Of two members of one name, the later counts.
    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Adds or replaces a member of an object; null becomes one.
    void Set(std::string_view name, Json value);

    bool operator==(const Json& other) const;

private:
    class Builder;
    class Printer;

    template <class T>
    const T& Require(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> m_value;
};

} // namespace orvex
