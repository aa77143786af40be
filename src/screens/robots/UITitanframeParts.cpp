/*
 * Runs a research panel as a small state machine that is evaluated again on each update. OnUpdate
 * derives the visible button group from the availability flag and the end date, and while the
 * clock runs it also works out the remaining time and the crystal price. OnClickResearchInstant
 * relies on the price that the last such update stored. InitParts resets the panel before writing
 * the level.
 */
#include "screens/robots/UITitanframeParts.h"

#include "foundation/PopupText.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/robots/TitanframePartsGrowData.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UITitanframeParts, Component)
{
    FIELDS(m_eType, m_txtLevel, m_objNewIcon, m_objReserchButton, m_objResearchStartButton, m_objResearchEndButton,
           m_objResearchNoneButton, m_txtReserchRemainTime, m_txtReserchCostCristal);
    METHODS(OnClickResearchStart, OnClickResearchInstant, OnClickResearchEnd);
}

namespace {

constexpr auto StartQuestion = "연구를 시작 하시겠습니까?";
constexpr auto InstantQuestion = "수정 {0}개를 사용하여\n연구를 단축 하시겠습니까?";
constexpr float SecondsPerMinute = 60;

} // namespace

// The empty state set here is provisional: the next OnUpdate chooses the buttons again from the
// end date, which this reset leaves alone.
void UITitanframeParts::ClearUI()
{
    _isNotavailable = false;
    _bOnClickResearchEnd = false;
    m_txtLevel->text("");
    ShowButtons(false, false, false, true);
    m_txtReserchRemainTime->text("");
    m_txtReserchCostCristal->text("x0");
    m_objNewIcon->SetActive(false);
}

void UITitanframeParts::ShowButtons(bool bArea, bool bStart, bool bEnd, bool bNone)
{
    m_objReserchButton->SetActive(bArea);
    m_objResearchStartButton->SetActive(bStart);
    m_objResearchEndButton->SetActive(bEnd);
    m_objResearchNoneButton->SetActive(bNone);
}

void UITitanframeParts::InitParts()
{
    ClearUI();
    // Level 0 keeps the blank text from ClearUI; level 3 reads "+3".
    if (_iPartsLevel >= 1)
        m_txtLevel->text(Format("+{0}", _iPartsLevel));
}

void UITitanframeParts::ShowNewIcons(bool bShow)
{
    m_objNewIcon->SetActive(bShow);
}

void UITitanframeParts::OnUpdate()
{
    // The order of the tests matters: unavailable wins over everything, and a date at MinValue
    // means no research is running. That case must leave before the remaining time is computed, or
    // it would look like research that has ended.
    if (_isNotavailable) {
        ShowButtons(false, false, false, true);
        return;
    }
    if (_dtResearchEndDate <= DateTime::MinValue) {
        ShowButtons(false, true, false, false);
        return;
    }
    const float remaining = VornDefines::GetRemainTime(_dtResearchEndDate);
    // Exactly 0 seconds still counts as running; the end button appears once the value is
    // negative.
    if (remaining < 0) {
        ShowButtons(false, false, true, false);
        return;
    }
    ShowButtons(true, false, false, false);
    m_txtReserchRemainTime->text(
        StringData::FormatTimeCount(Math::TruncateToInt(remaining), StringData::TIME_FORMAT::MM_SS));
    if (_curGrowData) {
        // The price follows the time left and is rounded up, so a started fraction costs a whole
        // crystal. At 2 crystals per minute, 90 seconds cost 3 and 91 seconds cost 4. The clock
        // text is cut down to whole seconds instead.
        _iCostCristal = Math::CeilToInt(float(_iCostCristalPerMinute) * remaining / SecondsPerMinute);
        m_txtReserchCostCristal->text(Format("x{0}", _iCostCristal));
    }
}

void UITitanframeParts::OnClickResearchStart()
{
    GlobalTopUI::OpenYesNoPopUp(StartQuestion, {});
}

void UITitanframeParts::OnClickResearchInstant()
{
    // A player who holds exactly the price passes this test.
    if (UserManager::crystalServer() < _iCostCristal) {
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::CRYSTAL);
        return;
    }
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(StringData::FormatLocalizedString(InstantQuestion, _iCostCristal)),
                                {});
}

void UITitanframeParts::OnClickResearchEnd()
{
    _bOnClickResearchEnd = true;
}

void UITitanframeParts::_OnUpdateTitanframeParts()
{
    InitParts();
}

void UITitanframeParts::_OnTitanframePartsEnchant(int, int, int)
{
    _bOnClickResearchEnd = false;
}

} // namespace orvex
