/*
 * Puts the rewards of a raid's table row into item icons. The repeated reward also gets a text
 * with the health it is counted by, while grade and kill rewards are matched to icons by their
 * place in the row's lists.
 */
#include "features/guild/raid/UIGuildRaidReward.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIGuildRaidReward)
{
    FIELDS(m_txtAccumReward, m_compAccumRewardIcon, m_compGradeRewardIcon_C, m_compGradeRewardIcon_B);
    FIELDS(m_compGradeRewardIcon_A, m_compGradeRewardIcon_S, m_compClearRewardIcon1, m_compClearRewardIcon2);
}

namespace {

void ShowReward(const Handle<UIItemIcon>& icon, const Ref<RewardData>& reward)
{
    // An icon that is not set or a reward that is null is passed over, and the icon keeps its
    // earlier picture.
    if (icon && reward)
        icon->InitReward(reward->m_eType, reward->m_iItemID, reward->m_iAmount);
}

} // namespace

void UIGuildRaidReward::ClearSlot() const
{
    m_txtAccumReward->text("");
}

void UIGuildRaidReward::InitSlot(const Ref<const GuildRaidData>& raidData)
{
    ClearSlot();
    _raidData = raidData;
    if (!raidData)
        return;
    if (const auto& repeat = raidData->m_rewardRepeat()) {
        // The step is grouped in thousands before it enters the localized sentence, so 50000 is
        // passed as "50,000".
        m_txtAccumReward->text(StringData::FormatLocalizedString("STRING_CODE_RAID_ACCUM_REWARD_DESC",
                                                                 Format("{0:N0}", repeat->m_iRewardHp)));
        m_compAccumRewardIcon->InitReward(repeat->m_eType, repeat->m_iItemID, repeat->m_iAmount);
    }
    const auto& results = raidData->m_lstRewardResult();
    // The list starts at grade B, so index 0 is B, 1 is A and 2 is S.
    ShowReward(m_compGradeRewardIcon_B, results.Get(0));
    ShowReward(m_compGradeRewardIcon_A, results.Get(1));
    ShowReward(m_compGradeRewardIcon_S, results.Get(2));
    const auto& clears = raidData->m_lstRewardClear();
    ShowReward(m_compClearRewardIcon1, clears.Get(0));
    ShowReward(m_compClearRewardIcon2, clears.Get(1));
}

} // namespace orvex
