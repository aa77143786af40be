#pragma once

#include "platform/runtime/Format.h"
#include "tables/TableData.h"

namespace orvex {

/// A named text colour.
class ColorSetData final : public TableData<std::string, ColorSetData> {
public:
    static constexpr auto TABLE_NAME = "Colorsets";
    static void Describe(Type<ColorSetData>& type);

    /// The colour code itself; empty for an unknown set.
    static std::string FormatStringWithColorTag(const std::string& szTID);

    /// The arguments end to end, inside the set's colour tag if there is such a set.
    static std::string FormatStringWithColorTag(const std::string& szTID, const auto&... args)
    {
        return Wrap(szTID, Concat(args...));
    }

    int m_iUID = 0;
    /// What follows "<color=".
    std::string m_szColor;

private:
    static std::string Wrap(const std::string& szTID, const std::string& text);
};

} // namespace orvex
