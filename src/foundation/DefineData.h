#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A named value that is tuned in a table instead of in code. There is a table each for int, float and std::string.
template <class T>
class DefineData final : public TableData<std::string, DefineData<T>> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_DEFINE";
    static constexpr auto DEFINE_TYPE_INT = "int";
    static constexpr auto DEFINE_TYPE_FLOAT = "float";
    static constexpr auto DEFINE_TYPE_STRING = "string";

    static void Describe(Type<DefineData>& type);
    static std::string GetTablePath();

    // Both give zero, or an empty string, for a name that the table lacks.
    static T GetValue(const std::string& szKey);
    static T GetIntervalSecond(const std::string& szKey);

    T defineValue{};
    T m_IntervalSecond{};
};

} // namespace orvex
