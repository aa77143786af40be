/*
 * Looks up a colour set by key, to return its colour code or to put text inside a colour tag.
 */
#include "foundation/ColorSetData.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(ColorSetData, NamedTableRow)
{
    FIELDS(m_iUID, m_szColor);
}

std::string ColorSetData::FormatStringWithColorTag(const std::string& szTID)
{
    const auto set = GetTableData(szTID);
    return set ? set->m_szColor : "";
}

std::string ColorSetData::Wrap(const std::string& szTID, const std::string& text)
{
    // With an unknown key the text comes back untagged, so it is not lost.
    const auto set = GetTableData(szTID);
    return set ? Format("<color={0}>{1}</color>", set->m_szColor, text) : text;
}

} // namespace orvex
