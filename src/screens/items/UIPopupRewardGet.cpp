/*
 * Lists received rewards as icons and, on closing, runs a stored action and offers a way to the
 * mailbox if a hero select ticket was among them. Both InitRewards overloads reset through
 * ClearRewards and add icons through AddIcon, which also notes a ticket in
 * m_bContainKestrelSelectTicket for OnClickClose. OnDisable drops the action, so SetAction is
 * needed for each showing.
 */
#include "screens/items/UIPopupRewardGet.h"

#include "features/social/UIPanelPost.h"
#include "foundation/StringData.h"
#include "protocol/common/Reward.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupRewardGet, UIPopupWindowBase)
{
    FIELDS(m_gridReward);
}

namespace {

bool IsHeroTicket(ERewardType type, int id)
{
    // Only item rewards are looked up; the id of another reward type could otherwise match an
    // unrelated item row.
    const auto item = type == ERewardType::RW_ITEM ? ItemData::GetTableData(id) : nullptr;
    return item && item->isKestrelSelectTicket();
}

void GoToMailbox()
{
    // The event package window closes only once the mailbox has opened, so a failed opening leaves
    // the player where they were.
    const auto mailbox = UIWindowManager::Open<UIPanelPost>(WindowNames::POST_BOX_WINDOW_NAME);
    if (!mailbox)
        return;
    mailbox->InitPost();
    UIWindowManager::Close(WindowNames::EVENT_PACKAGE_WINDOW_NAME);
}

} // namespace

void UIPopupRewardGet::InitRewards(const List<S_REWARD>& lstRewards, bool bShowIngameEventBonusIcon,
                                   bool bIsLevelAchieveRewardEventSet)
{
    if (!ClearRewards())
        return;
    for (const S_REWARD& reward : lstRewards) {
        const bool isDoubled = bIsLevelAchieveRewardEventSet && ERewardType(reward.RewardType()) == ERewardType::RW_GEM;
        if (const auto icon = AddIcon(reward))
            icon->SetInGameEventBonus(bShowIngameEventBonusIcon || isDoubled);
    }
}

void UIPopupRewardGet::InitRewards(const List<S_GACHA_REWARD>& lstRewards)
{
    if (!ClearRewards())
        return;
    for (const S_GACHA_REWARD& reward : lstRewards)
        AddIcon(reward);
}

bool UIPopupRewardGet::ClearRewards()
{
    // Reset with the grid, or a ticket from an earlier list would raise the question for this one.
    m_bContainKestrelSelectTicket = false;
    m_gridReward->ClearItems();
    return bool(m_gridReward);
}

template <class Reward>
Handle<UIItemIcon> UIPopupRewardGet::AddIcon(const Reward& reward)
{
    // A count below 1 gives no icon, and the early return keeps such an entry from counting as a
    // ticket.
    const auto icon = reward.RewardCount() >= 1 ? m_gridReward->CreateItem<UIItemIcon>(true) : nullptr;
    if (!icon)
        return nullptr;
    icon->InitReward(reward);
    icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(reward.RewardId()));
    // Accumulates over the list, so one ticket anywhere in it is enough.
    m_bContainKestrelSelectTicket |= IsHeroTicket(ERewardType(reward.RewardType()), reward.RewardId());
    return icon;
}

void UIPopupRewardGet::SetAction(Callback<> action)
{
    if (action)
        m_action = action;
}

void UIPopupRewardGet::OnClickClose()
{
    m_action();
    // Reads and clears the flag in one step, so closing again does not repeat the question.
    if (std::exchange(m_bContainKestrelSelectTicket, false)) {
        GlobalTopUI::OpenYesNoPopUp("Kestrel Select Ticket", "알 림", "STRING_CODE_GET_KESTREL_SELECT_TICKET", "이 동",
                                    "확 인", GoToMailbox, {});
    }
    UIPopupWindowBase::OnClickClose();
}

void UIPopupRewardGet::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    m_action = nullptr;
}

} // namespace orvex
