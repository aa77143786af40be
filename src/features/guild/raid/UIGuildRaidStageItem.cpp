/*
 * Shows one boss of a list and counts down its times with routines that run once a frame. A boss
 * held by a slot counts its raid down, and when the raid ends the line turns to the cool time,
 * which starts at the raid's end. A boss that no slot holds goes straight to the cool time if the
 * given activation time is still ahead. Selection runs through one event shared by the lines: a
 * click raises it with the line's row, and each line compares that row with its own.
 */
#include "features/guild/raid/UIGuildRaidStageItem.h"

#include "assets/AssetManager.h"
#include "features/guild/raid/UIGuildRaidMonster.h"
#include "features/guild/raid/UIPanelGuildRaidSelect.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Scalar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/guild/GuildManager.h"

namespace orvex {

REFLECT(UIGuildRaidStageItem, Component)
{
    FIELDS(m_GlowSet, m_objSelect, m_imgBossIcon, m_txtBossName, m_txtOpenCost, m_objOpened);
    FIELDS(m_txtObjOpenedRemainTime, m_objClosed, m_txtObjClosedRemainTime);
    METHODS(OnClickItem);
}

void UIGuildRaidStageItem::OnCreate()
{
    // The event is static and outlives the line, so OnDestroy has to take this handler off again.
    UIPanelGuildRaidSelect::OnSelectedListItem.Add(this, &UIGuildRaidStageItem::_OnSelectedListItem);
}

void UIGuildRaidStageItem::OnDestroy()
{
    UIPanelGuildRaidSelect::OnSelectedListItem.Remove(this, &UIGuildRaidStageItem::_OnSelectedListItem);
}

void UIGuildRaidStageItem::_OnSelectedListItem(const Ref<const GuildRaidData>& raidData)
{
    // The null test comes first because a line without a row would otherwise match an empty
    // selection.
    m_objSelect->SetActive(raidData && raidData == _raidData);
}

void UIGuildRaidStageItem::OnClickItem()
{
    // The click does not mark the line itself; the mark comes back through the event, which also
    // unmarks the line chosen before.
    UIPanelGuildRaidSelect::OnSelectedListItem.Raise(_raidData);
}

void UIGuildRaidStageItem::ClearListItem()
{
    m_GlowSet.ClearGlow();
    m_objSelect->SetActive(false);
    m_imgBossIcon->sprite(nullptr);
    m_txtBossName->text("");
    m_txtOpenCost->text("");
    m_objOpened->SetActive(false);
    m_objClosed->SetActive(false);
}

void UIGuildRaidStageItem::InitListItem(const Ref<const GuildRaidData>& gData, int iActiveTime)
{
    ClearListItem();
    _raidData = gData;
    if (!gData)
        return;
    // The raid row and the monster row share one id.
    _raidMonData = GuildRaidMonsterData::GetTableData(gData->TID);
    if (!_raidMonData)
        return;
    m_GlowSet.SetGlow(_raidMonData->m_iGrade);
    m_imgBossIcon->sprite(AssetManager::LoadAsset<Sprite>(_raidMonData->m_szListIconPath));
    m_txtBossName->text(StringData::GetLocalizedString(_raidMonData->m_szName));
    m_txtOpenCost->text(Format("{0}", gData->m_iUseStamina));
    if (GuildManager::Instance()->IsRaidMonsterOpend(gData->TID)) {
        m_objOpened->SetActive(true);
        StartRoutine(_CrtCheckRemainTime());
        // An open boss leaves here, so the activation time is not looked at while a slot holds it.
        return;
    }
    // A boss that no slot holds any more may still be cooling, as the server's activation time tells.
    if (const DateTime activation = VornDefines::GetDateTime(iActiveTime);
        iActiveTime > 0 && activation > ServerClock::currentServerTime) {
        m_objClosed->SetActive(true);
        StartRoutine(CountCoolTime(activation));
    }
}

Routine UIGuildRaidStageItem::_CrtCheckRemainTime()
{
    while (true) {
        // Looked up anew on each pass, so the loop follows the model's present raid and stops once
        // no slot holds the boss.
        const auto raid = _raidData ? GuildManager::Instance()->GetRaidMonsterById(_raidData->TID) : nullptr;
        if (!raid)
            co_return;
        // Tested before the text is written, so an ended raid goes over to the cool time without
        // another open time.
        if (raid->isEnd()) {
            _RaidClose();
            co_return;
        }
        m_txtObjOpenedRemainTime->text(StringData::FormatLocalizedString(
            "STRING_CODE_OPEN_REMAIN_TIME",
            StringData::FormatTimeRemain(ClampedSeconds(VornDefines::GetRaidSlotRemainTime(raid->raidNo())))));
        co_await NextFrame();
    }
}

void UIGuildRaidStageItem::_RaidClose()
{
    m_objOpened->SetActive(false);
    m_objClosed->SetActive(true);
    StartRoutine(_CrtCheckCoolTime());
}

Routine UIGuildRaidStageItem::_CrtCheckCoolTime()
{
    const auto raid = _raidData ? GuildManager::Instance()->GetRaidMonsterById(_raidData->TID) : nullptr;
    if (!raid)
        co_return;
    // A raid that ended at 12:00:00 with a cool time of 600 seconds counts down to 12:10:00.
    co_await CountCoolTime(raid->dateEndTime().AddSeconds(_raidData->m_iCoolTime));
}

Routine UIGuildRaidStageItem::CountCoolTime(DateTime coolTimeEnd)
{
    while (true) {
        // Cut to whole seconds, so with 0.9 seconds left the count is 0 and the closed mark goes.
        const int64_t remaining = Math::TruncateToLong((coolTimeEnd - ServerClock::currentServerTime).totalSeconds());
        if (remaining <= 0) {
            m_objClosed->SetActive(false);
            co_return;
        }
        m_txtObjClosedRemainTime->text(StringData::FormatLocalizedString(
            "STRING_CODE_CLOSE_REMAIN_TIME", StringData::FormatTimeRemain(ClampedSeconds(remaining))));
        co_await NextFrame();
    }
}

} // namespace orvex
