#pragma once

#include "platform/runtime/DateTime.h"

#include <string>

namespace orvex {

/// One picture of the lobby's event carousel, shown between two server days.
class EventBannerInfo {
public:
    EventBannerInfo() = default;
    /// A date text that is not "yyyy-MM-dd" leaves the earliest date, so that its banner never shows.
    EventBannerInfo(int iBannerID, std::string szImagePath, std::string szToDo, std::string_view szStart,
                    std::string_view szEnd);

    /// Between the first day's start and the last day's start, on the server's clock; never with a date unparsed.
    bool CheckShowDate() const;

    int m_iBannerID = 0;
    std::string m_szImagePath;
    /// "Crystal", "Gacha", or empty for none.
    std::string m_szToDo;
    DateTime m_StartDate;
    DateTime m_EndDate;
    std::string szDatePattern = "yyyy-MM-dd";
};

} // namespace orvex
