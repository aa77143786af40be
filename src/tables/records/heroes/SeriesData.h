#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A line-up of heroes. Keyed by series id, which need not be its display number.
class SeriesData final : public TableData<int, SeriesData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_KESTREL_SERIES";
    static void Describe(Type<SeriesData>& type);

    /// The highest display number, at least 1.
    static int MAX_SERIES_APPEAR_NO();
    /// The series with that display number.
    static Ref<const SeriesData> GetSeries(int iNo);
    /// The display number of a series; 99, which sorts last, for an unknown one.
    static int GetSeriesNo(int iSeriesID);
    // Empty for an unknown series.
    static std::string GetIconPath(int iSeriesID);
    static std::string GetSeriesBannerPath(int iSeriesID);

    /// Higher display numbers first, a missing series last.
    static int CompareSeriesHigher(const Ref<const SeriesData>& a, const Ref<const SeriesData>& b);
    static int CompareSeriesLower(const Ref<const SeriesData>& a, const Ref<const SeriesData>& b);

    const List<int>& listKestrels() const { return m_lstKestrels; }

    std::string m_szName;
    std::string m_szIconPath;
    std::string m_szSeriesBannerPath;
    int m_iNo = 0;
    /// 1 or more: offered when the player may pick a hero.
    int m_iIncludeKestrelSelect = 0;
    /// The ids of its heroes, filled in after loading.
    List<int> m_lstKestrels;
};

} // namespace orvex
