/*
 * Looks up hero series by id or by display number, and orders them for lists by display number.
 * The lookups by id replace a missing row with a fallback value, while `GetSeries` hands back the
 * search result itself.
 */
#include "tables/records/heroes/SeriesData.h"

#include <algorithm>

namespace orvex {

REFLECT(SeriesData, TableRow)
{
    FIELDS(m_szName, m_szIconPath, m_szSeriesBannerPath, m_iNo, m_iIncludeKestrelSelect, m_lstKestrels);
}

int SeriesData::MAX_SERIES_APPEAR_NO()
{
    int highest = 1;
    for (const auto& [id, series] : dataDictionary())
        highest = std::max(highest, series->m_iNo);
    return highest;
}

Ref<const SeriesData> SeriesData::GetSeries(int iNo)
{
    return Find([&](const SeriesData& row) { return row.m_iNo == iNo; });
}

int SeriesData::GetSeriesNo(int iSeriesID)
{
    constexpr int UnknownNo = 99;
    const auto row = GetTableData(iSeriesID);
    return row ? row->m_iNo : UnknownNo;
}

std::string SeriesData::GetIconPath(int iSeriesID)
{
    const auto row = GetTableData(iSeriesID);
    return row ? row->m_szIconPath : std::string();
}

std::string SeriesData::GetSeriesBannerPath(int iSeriesID)
{
    const auto row = GetTableData(iSeriesID);
    return row ? row->m_szSeriesBannerPath : std::string();
}

int SeriesData::CompareSeriesHigher(const Ref<const SeriesData>& a, const Ref<const SeriesData>& b)
{
    if (!a)
        return 1;
    if (!b)
        return -1;
    // Each comparison counts as 0 or 1: for numbers 5 and 3 this is 0 - 1 = -1, which puts 5
    // first.
    return (a->m_iNo < b->m_iNo) - (a->m_iNo > b->m_iNo);
}

int SeriesData::CompareSeriesLower(const Ref<const SeriesData>& a, const Ref<const SeriesData>& b)
{
    // Negating also reverses the handling of a missing series, which comes first here.
    return -CompareSeriesHigher(a, b);
}

} // namespace orvex
