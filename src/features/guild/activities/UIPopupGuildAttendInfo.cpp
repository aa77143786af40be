/*
 * Lists the guild's attendance reward tiers and highlights the highest one that yesterday's count
 * reached. InitAttendInfo reads the count once and gives each slot its own table row and the next,
 * from which the slot works out its highlight and progress. This relies on the rows being ordered
 * by rising m_iCutOff.
 */
#include "features/guild/activities/UIPopupGuildAttendInfo.h"

#include "foundation/ExtensionMethods.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIGuildAttendInfoSlot, Component)
{
    FIELDS(m_txtAttendCount, m_goPointOn, m_rewardGroup, m_fRewardGroupNotActiveAlpha, m_itemIcon, m_nextItemPosY);
    FIELDS(m_progressSlider, m_goPaysToday);
}

REFLECT(UIPopupGuildAttendInfo, UIPopupWindowBase)
{
    FIELDS(m_gridInfo);
}

namespace {

void ShowReward(const Handle<UIItemIcon>& icon, ERewardType type, int id, int count)
{
    icon->InitReward(type, id, count);
    icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(id));
}

} // namespace

void UIGuildAttendInfoSlot::InitSlotInfo(const Ref<const GuildAttendData>& currData,
                                         const Ref<const GuildAttendData>& nextData, int attendCount)
{
    m_txtAttendCount->text(Format("{0}", currData->m_iCutOff));
    const bool isReached = attendCount >= currData->m_iCutOff;
    m_goPointOn->SetActive(isReached);
    // Reached, with the next tier still out of reach. For cut-offs 10 and 20, a count of 15 picks
    // the first and a count of 20 the second; the last tier only has to be reached.
    const bool isHighest = isReached && (!nextData || attendCount < nextData->m_iCutOff);
    m_rewardGroup->alpha(isHighest ? 1 : m_fRewardGroupNotActiveAlpha);
    m_goPaysToday->SetActive(isHighest);

    if (currData->m_Reward2_Count >= 1) {
        // The copy is taken before the first icon is filled, so it starts from the plain icon. It
        // keeps that icon's x and takes m_nextItemPosY as its y.
        const Handle<UIItemIcon> second = Instantiate(m_itemIcon, m_itemIcon->node()->parent());
        const Vector2 at = m_itemIcon->node()->anchoredPosition();
        second->node()->anchoredPosition({at.x, float(m_nextItemPosY)});
        ShowReward(second, currData->m_Reward2_Type, currData->m_Reward2_ID, currData->m_Reward2_Count);
    }
    ShowReward(m_itemIcon, currData->m_Reward1_Type, currData->m_Reward1_ID, currData->m_Reward1_Count);

    if (!nextData)
        return m_progressSlider->SetActive(false);
    // The share of the way to the next tier: a count of 15 between 10 and 20 gives 5 / 10 = 0.5.
    // Neighbouring tiers need different cut-offs, as their difference is the divisor.
    m_progressSlider->value(float(attendCount - currData->m_iCutOff) /
                            float(nextData->m_iCutOff - currData->m_iCutOff));
}

void UIPopupGuildAttendInfo::InitAttendInfo()
{
    if (!m_gridInfo)
        return;
    m_gridInfo->ClearItems();
    const int attendCount = GuildManager::Instance()->yesterdayAttendanceCount().Value();
    const auto rows = GuildAttendData::GetEnumerator();
    for (int index = 0; index < rows.Count(); ++index) {
        const auto slot = m_gridInfo->CreateItem<UIGuildAttendInfoSlot>();
        if (!slot)
            break;
        // For the last row, Get is asked for an index past the end and has to yield an empty
        // reference, which hides the slot's slider.
        slot->InitSlotInfo(rows[index], rows.Get(index + 1), attendCount);
    }
}

} // namespace orvex
