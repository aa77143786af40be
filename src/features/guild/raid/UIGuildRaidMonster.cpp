/*
 * Draws one raid boss into a group of labels, images and a health gauge. Both ways in first reset
 * the view, then look up two table rows under the same boss id, and fill the view only when both
 * exist. Health and the end state come from the raid object if there is one, while names, costs
 * and times come from the rows. The marks and the time left are kept current by a separate refresh
 * that the owner calls repeatedly.
 */
#include "features/guild/raid/UIGuildRaidMonster.h"

#include "assets/AssetManager.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

#include <limits>

namespace orvex {

REFLECT(UIGuildRaidMonster)
{
    FIELDS(m_GlowSet, m_txtBossName, m_objBossIcon, m_imgBossIcon, m_objClear, m_objFailed, m_txtRaidPoint);
    FIELDS(m_txtOpenCost, m_txtCoolTime, m_txtLimitTime, m_objHpGauge, m_sldHpGuage, m_txtHpPercent, m_txtHpPoint);
    FIELDS(m_objRemainTime, m_txtRemainTime, m_objGuideMsg);
}

int ClampedSeconds(int64_t lSeconds)
{
    // Clamped while still 64 bits wide, so 3,000,000,000 becomes 2,147,483,647 instead of a
    // wrapped value.
    return int(std::clamp<int64_t>(lSeconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void UIGuildRaidMonster::ClearSlot()
{
    m_GlowSet.ClearGlow();
    for (const auto& text :
         {m_txtBossName, m_txtRaidPoint, m_txtOpenCost, m_txtCoolTime, m_txtLimitTime, m_txtRemainTime})
        text->text("");
    m_objBossIcon->SetActive(false);
    m_imgBossIcon->sprite(nullptr);
    m_objClear->SetActive(false);
    m_objFailed->SetActive(false);
    m_objHpGauge->SetActive(false);
    m_sldHpGuage->value(0);
    m_txtHpPercent->text("0%");
    m_txtHpPoint->text("0/0");
    m_objRemainTime->SetActive(false);
    // Fill hides this text for an ended raid, so the reset has to show it again for the next one.
    m_txtRemainTime->SetActive(true);
    m_objGuideMsg->SetActive(true);
}

bool UIGuildRaidMonster::LoadRows(int iMonsterId)
{
    _raidData = GuildRaidData::GetTableData(iMonsterId);
    _monData = GuildRaidMonsterData::GetTableData(iMonsterId);
    // One missing row is enough to leave the slot in its cleared state.
    return _raidData && _monData;
}

void UIGuildRaidMonster::InitSlot(const Ref<GuildRaid>& raid)
{
    ClearSlot();
    // Kept before the rows are checked, so raidInfo() answers with the raid even when its boss has
    // no rows.
    _raidInfo = raid;
    if (!raid || !LoadRows(raid->monsterId()))
        return;
    Fill();
}

void UIGuildRaidMonster::InitSlot(int iMonsterId)
{
    ClearSlot();
    if (LoadRows(iMonsterId))
        Fill();
}

void UIGuildRaidMonster::Fill()
{
    m_GlowSet.SetGlow(_monData->m_iGrade);
    m_txtBossName->text(StringData::GetLocalizedString(_monData->m_szName));
    m_objBossIcon->SetActive(true);
    m_imgBossIcon->sprite(AssetManager::LoadAsset<Sprite>(_monData->m_szIconPath));
    m_txtRaidPoint->text(Format("{0:N0} Point", _raidData->m_iScore));
    m_txtOpenCost->text(Format("{0:N0}", _raidData->m_iUseStamina));
    m_txtCoolTime->text(StringData::FormatLocalizedString("STRING_CODE_RAID_COOL_TIME",
                                                          StringData::FormatTimeRemain(_raidData->m_iCoolTime, true)));
    m_txtLimitTime->text(StringData::FormatLocalizedString(
        "STRING_CODE_RAID_LIMIT_TIME", StringData::FormatTimeRemain(_raidData->m_iTimeLimit, true)));
    m_objHpGauge->SetActive(true);
    if (_raidInfo) {
        // A boss without health divides nothing: its gauge shows empty.
        const float ratio = _raidData->m_lHP > 0 ? float(_raidInfo->currentHp()) / float(_raidData->m_lHP) : 0.0f;
        m_sldHpGuage->value(ratio);
        // The percentage is taken from the value the slider holds, so text and bar agree: 250 of
        // 1000 health sets 0.25 and reads "25%".
        const float shown = m_sldHpGuage->value();
        m_txtHpPercent->text(Format("{0}%", Math::RoundToInt(shown * 100)));
        m_txtHpPoint->text(Format("{0}/{1}", _raidInfo->currentHp(), _raidData->m_lHP));
        m_txtRemainTime->SetActive(!_raidInfo->isEnd());
    } else {
        m_sldHpGuage->value(1);
        m_txtHpPoint->text(Format("{0:N0}", _raidData->m_lHP));
    }
    m_objRemainTime->SetActive(true);
    // The guide message belongs to the cleared slot, so it goes once a boss is shown.
    m_objGuideMsg->SetActive(false);
}

void UIGuildRaidMonster::RefreshRemainTime(int64_t lRemainTime) const
{
    if (!_raidInfo)
        return;
    m_objClear->SetActive(_raidInfo->isClear());
    // A cleared raid never shows the failed mark, even when it has ended as well.
    m_objFailed->SetActive(_raidInfo->isEnd() && !_raidInfo->isClear());
    m_txtRemainTime->text(lRemainTime > 0 ? StringData::FormatTimeRemain(ClampedSeconds(lRemainTime)) : "");
}

} // namespace orvex
