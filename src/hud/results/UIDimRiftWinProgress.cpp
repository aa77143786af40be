/*
 * Draws a count of wins out of a total as three parallel sets of pips and a slider that runs along
 * them. Each Init method sends its counts through ShowPips and SetBar and then sets both nodes
 * that mark the special losses, so that refilling a row leaves no mark of its former state. Only
 * InitProgress writes the caption.
 */
#include "hud/results/UIDimRiftWinProgress.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace orvex {

REFLECT(UIDimRiftWinProgress, Component)
{
    FIELDS(m_arProgressBG, m_arProgressCurrent, m_arProgressComplete, m_objZero_to_ZeroProgress);
    FIELDS(m_objNoPromotionLoseProgress, m_sliderProgress, m_txtPromotionWinProgress);
}

// Pips count from 0, so the current match sits at index iCurrentCount: with 2 of 5, backgrounds 0
// to 4 show, 0 and 1 are complete and 2 is current. With 5 of 5 none is current.
void UIDimRiftWinProgress::ShowPips(int iCurrentCount, int iTotalCount, bool bShowCurrent)
{
    for (int i = 0; i < m_arProgressBG.Count(); ++i)
        m_arProgressBG[i]->SetActive(i < iTotalCount);
    for (int i = 0; i < m_arProgressCurrent.Count(); ++i)
        m_arProgressCurrent[i]->SetActive(bShowCurrent && i < iTotalCount && i == iCurrentCount);
    for (int i = 0; i < m_arProgressComplete.Count(); ++i)
        m_arProgressComplete[i]->SetActive(i < iCurrentCount);
}

void UIDimRiftWinProgress::SetBar(int iTotalCount, int iValue)
{
    m_sliderProgress->wholeNumbers(true);
    m_sliderProgress->minValue(0);
    // The line joins the pips, and 5 pips have 4 gaps, so the range is 0 to 4; 3 wins put the
    // value at 2, the third pip.
    m_sliderProgress->maxValue(float(iTotalCount - 1));
    m_sliderProgress->value(float(iValue));
}

void UIDimRiftWinProgress::InitProgress(int iCurrentCount, int iTotalCount)
{
    ShowPips(iCurrentCount, iTotalCount, true);
    SetBar(iTotalCount, iCurrentCount - 1);
    m_objZero_to_ZeroProgress->SetActive(false);
    m_objNoPromotionLoseProgress->SetActive(false);
    m_txtPromotionWinProgress->text(StringData::FormatLocalizedString("STRING_CODE_ARENA_WINNING_STREAK",
                                                                      Format("{0}/{1}", iCurrentCount, iTotalCount)));
}

void UIDimRiftWinProgress::InitZero_to_ZeroProgress(int iCurrentCount, int iTotalCount)
{
    ShowPips(iCurrentCount, iTotalCount, false);
    SetBar(iTotalCount, 0);
    m_objZero_to_ZeroProgress->SetActive(true);
    m_objNoPromotionLoseProgress->SetActive(false);
}

void UIDimRiftWinProgress::InitNoPromotionProgress(int iCurrentCount, int iTotalCount)
{
    ShowPips(iCurrentCount, iTotalCount, false);
    SetBar(iTotalCount, iCurrentCount - 1);
    m_objZero_to_ZeroProgress->SetActive(false);
    m_objNoPromotionLoseProgress->SetActive(true);
}

} // namespace orvex
