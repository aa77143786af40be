/*
 * Shows a research subject's picture and redraws a countdown over it on every update.
 * InitResearchIcon binds the subject and, for a slot other than 0, the slot's record;
 * _UpdateRemainTime then reads either the subject's cool time or that record, as m_bShowCoolTime
 * says.
 */
#include "lobby/research/UIResearchIcon.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/ResearchManager.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIResearchIcon, Component)
{
    FIELDS(m_imgRemainTime, m_txtRemainTime, m_imgResearchTargetIcon, m_compResearchTargetSprite, m_bShowCoolTime);
}

void UIResearchIcon::InitResearchIcon(int iResearchID, int iSlotNo)
{
    node()->SetActive(true);
    if (iResearchID < 0)
        return;
    m_iResearchID = iResearchID;
    m_iSlotNo = iSlotNo;
    m_ResearchData = ResearchSubjetData::GetTableData(iResearchID);
    if (!m_ResearchData)
        return;
    m_compResearchTargetSprite->SetSpriteAsync(m_ResearchData->m_szPreviewImgPath);
    m_imgRemainTime->fill(ImageFill::Anticlockwise);
    m_imgRemainTime->fillAmount(0);
    m_txtRemainTime->text("");
    if (ResearchManager::Instance() && iSlotNo != 0) {
        if (const auto slot = ResearchManager::Instance()->GetResearch(iSlotNo))
            m_ResearchSlotInfo = slot;
    }
}

void UIResearchIcon::_UpdateRemainTime()
{
    // The id starts at -1, so nothing is drawn until InitResearchIcon has been given a valid one.
    if (m_iResearchID < 0)
        return;
    // Clearing first means that each early return below, and a time that has run out, leaves the
    // icon without a countdown.
    m_imgRemainTime->fillAmount(0);
    m_txtRemainTime->text("");
    if (m_bShowCoolTime) {
        const float remaining = m_ResearchData ? m_ResearchData->remainCoolTime() : 0;
        if (remaining > 0) {
            // The fill is the share still left: 30 seconds of a cool time of 120 give 0.25. The
            // text drops fractions, so 59.9 reads as 59 seconds.
            m_imgRemainTime->fillAmount(remaining / float(m_ResearchData->m_iCooltime));
            m_txtRemainTime->text(
                StringData::FormatTimeCount(Math::Truncate<int>(remaining), StringData::TIME_FORMAT::HH_MM_SS));
        }
        return;
    }
    const auto& slot = m_ResearchSlotInfo;
    // The bound record must still be running this very subject; otherwise its end time belongs to
    // another research and is not shown.
    if (!slot || !slot->researchData() || slot->researchData()->TID != m_iResearchID ||
        slot->status() != ResearchSlot::STATUS::RESEARCHING)
        return;
    const float remaining = VornDefines::GetRemainTime(slot->dateEnd(), ServerClock::currentServerTime);
    if (remaining > 0) {
        m_imgRemainTime->fillAmount(remaining / float(slot->researchTime()));
        m_txtRemainTime->text(
            StringData::FormatTimeCount(Math::Truncate<int>(remaining), StringData::TIME_FORMAT::HH_MM_SS));
    }
}

} // namespace orvex
