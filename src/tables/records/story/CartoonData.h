#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A short illustrated story, played full-screen with captions.
class CartoonData final : public TableData<int, CartoonData> {
public:
    static constexpr auto TABLE_NAME = "Loading_Cartoon";
    static void Describe(Type<CartoonData>& type);

    static constexpr int MAX_IMAGE_COUNT = 3;

    void SetSkip(bool skip) { m_bSkip = skip; }

    std::string m_szStringCode;
    std::string m_szStringCode2;
    float m_fTopLetterBoxHeight = 0;
    float m_fBottomLetterBoxHeight = 0;
    int m_iFontSize = 0;
    float m_fTopLetterBoxAlpha = 0;
    float m_fBottomLetterBoxAlpha = 0;
    float m_fScriptHeight = 0;
    /// The cartoon ends by itself after its last image and caption.
    bool m_bSkip = false;
    /// Unscaled seconds that each image, and each caption page, stays.
    float m_fImageDealy = 0;
    float m_fScriptDealy = 0;
    List<std::string> m_lstImageFilenameList;
};

} // namespace orvex
