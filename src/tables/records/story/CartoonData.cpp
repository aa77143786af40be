/*
 * Registers the columns of a cartoon row: text codes, letterbox, font size, timing and the image
 * list.
 */
#include "tables/records/story/CartoonData.h"

namespace orvex {

REFLECT(CartoonData, TableRow)
{
    FIELDS(m_szStringCode, m_szStringCode2, m_fTopLetterBoxHeight, m_fBottomLetterBoxHeight, m_iFontSize,
           m_fTopLetterBoxAlpha, m_fBottomLetterBoxAlpha, m_fScriptHeight, m_bSkip, m_fImageDealy, m_fScriptDealy,
           m_lstImageFilenameList);
}

} // namespace orvex
