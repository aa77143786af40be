/*
 * Reads named constants from one of three tables, chosen by the value's type. The template bodies
 * are in this file, so other files can link only against the types instantiated near its end.
 */
#include "foundation/DefineData.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

template <class T>
void DefineData<T>::Describe(Type<DefineData>& type)
{
    FIELDS(defineValue, m_IntervalSecond);
}

template <class T>
std::string DefineData<T>::GetTablePath()
{
    // Whatever is neither int nor float takes the string suffix.
    const char* suffix = std::is_same_v<T, int>     ? DEFINE_TYPE_INT
                         : std::is_same_v<T, float> ? DEFINE_TYPE_FLOAT
                                                    : DEFINE_TYPE_STRING;
    return TablePathOf(std::string(TABLE_NAME) + suffix);
}

template <class T>
T DefineData<T>::GetValue(const std::string& szKey)
{
    const auto row = DefineData::GetTableData(szKey);
    // A missing key yields 0 or an empty string, which the caller cannot tell from a row that
    // stores that value.
    return row ? row->defineValue : T{};
}

template <class T>
T DefineData<T>::GetIntervalSecond(const std::string& szKey)
{
    const auto row = DefineData::GetTableData(szKey);
    return row ? row->m_IntervalSecond : T{};
}

template class DefineData<int>;
template class DefineData<float>;
template class DefineData<std::string>;

// Initialising this constant runs the registrations, each instantiation under its own name. The
// chain stops at the first that returns false.
[[maybe_unused]] static const bool areReflected =
    detail::Register<DefineData<int>, NamedTableRow>("DefineDataInt") &&
    detail::Register<DefineData<float>, NamedTableRow>("DefineDataFloat") &&
    detail::Register<DefineData<std::string>, NamedTableRow>("DefineDataString");

} // namespace orvex
