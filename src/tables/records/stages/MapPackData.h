#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// The interchangeable scenes of one part of a stage.
class MapPackData final : public TableData<int, MapPackData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_MAPPACK";
    static void Describe(Type<MapPackData>& type);

    /// One of the scenes at random; empty when there is none.
    std::string GetMapName() const;
    std::string GetMapName(int iIdx) const { return m_lstMapFileName.Get(iIdx); }
    int MapCount() const { return m_lstMapFileName.Count(); }
    const List<std::string>& listMapNames() const { return m_lstMapFileName; }

    bool m_bUseSeeThroughCamera = false;
    List<std::string> m_lstMapFileName;
};

} // namespace orvex
