#pragma once

#include "tables/TableRow.h"
#include "tables/records/Vocabulary.h"

#include <string>

namespace orvex {

/// What every playable stage has, whichever table it comes from. A table that does not store a field keeps its default.
class IMapData : public TableRow {
public:
    std::string m_szName;
    std::string m_szdesc;
    std::string m_szBGM;
    std::string m_szPreviewImage;
    CLEAR_TYPE m_eClearType = CLEAR_TYPE::NORMAL;
    /// In seconds; 0 or less for no limit.
    float m_fLimitTime = 0;
};

} // namespace orvex
