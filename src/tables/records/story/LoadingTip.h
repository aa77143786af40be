#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A tip of the loading screen.
class LoadingTip final : public TableData<int, LoadingTip> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_LOADING_TIP";
    static void Describe(Type<LoadingTip>& type);

    /// Nothing when the table is empty.
    static Ref<const LoadingTip> RandomTip();
    /// The tip before or after the one last shown, wrapping around.
    static Ref<const LoadingTip> GetLoadingTip(bool isPrev);

    /// The position, in table order, of the tip last shown.
    static inline int tipIndex = 0;

    std::string m_szSubject;
    std::string m_szDescription;
};

} // namespace orvex
