/*
 * Names a rift stage and the one that follows it, and picks one of two arrows by whether the
 * previous stage's id is odd.
 */
#include "screens/items/UIPopupRiftTierUp.h"

#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "tables/records/versus/DimRiftStageData.h"

namespace orvex {

REFLECT(UIPopupRiftTierUp, UIPopupWindowBase)
{
    FIELDS(m_objLeftToRight, m_objRightToLeft, m_txtPrevStage, m_txtCurrStage);
    METHODS(OnClickClose);
}

void UIPopupRiftTierUp::InitRiftTierUp(int iPrevStageID)
{
    if (iPrevStageID < 1)
        return OnClickClose();
    const bool isOdd = iPrevStageID % 2 == 1;
    const Ref<const DimRiftStageData> prev = DimRiftStageData::GetTableData(iPrevStageID);
    const Ref<const DimRiftStageData> next = prev ? DimRiftStageData::GetTableData(prev->m_iNextStageID) : nullptr;
    if (prev && next) {
        const std::string prevName = StringData::GetLocalizedString(prev->m_szName);
        const std::string nextName = StringData::GetLocalizedString(next->m_szName);
        // Names and arrow swap together: id 3 puts the previous stage in m_txtPrevStage with the
        // left-to-right arrow, while id 4 puts it in m_txtCurrStage with the right-to-left one.
        m_txtPrevStage->text(isOdd ? prevName : nextName);
        m_txtCurrStage->text(isOdd ? nextName : prevName);
    }
    m_objLeftToRight->SetActive(isOdd);
    m_objRightToLeft->SetActive(!isOdd);
}

} // namespace orvex
