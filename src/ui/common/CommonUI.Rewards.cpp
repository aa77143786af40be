/*
 * Shows received rewards as a line of text or in the reward window, and picks the one reward that
 * represents a pack. Single rewards are wrapped in a list and take the same path as many, and
 * power board results are reduced to gacha rewards first. An empty list opens nothing. The two
 * Find methods share FirstPick and differ only in the rule applied to each group.
 */
#include "ui/common/CommonUI.h"

#include "screens/heroes/UIPopupKestrelReward.h"

#include "foundation/StringData.h"
#include "screens/items/UIPopupRewardGet.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

// Needs at least one reward, which its caller ensures. The first is written whatever it holds;
// later ones with type 0 or count 0 are left out, so no empty entries follow a comma.
std::string RewardLine(const List<S_REWARD>& rewards)
{
    std::string line = StringData::GetTextFromReward(rewards.First());
    for (int i = 1; i < rewards.Count(); ++i) {
        if (rewards[i].RewardType() != 0 && rewards[i].RewardCount() != 0)
            line += ", " + StringData::GetTextFromReward(rewards[i]);
    }
    return line;
}

// The type is tested before the table lookup, because m_iItemID is read as an item id only for
// item rewards.
bool IsHeroPiece(const Ref<RewardItem>& reward)
{
    const auto item =
        reward && reward->m_eType == ERewardType::RW_ITEM ? ItemData::GetTableData(reward->m_iItemID) : nullptr;
    return item && item->m_eItemType == ItemData::TYPE::KESTREL_PIECE;
}

// A group whose pick is null is passed over, so a later group can still supply the reward.
Ref<RewardItem> FirstPick(const Ref<const RewardPackData>& pack,
                          Ref<RewardItem> (*pick)(const RewardPackData::RewardGroup&))
{
    if (!pack)
        return nullptr;
    for (const auto& group : pack->groups()) {
        if (const Ref<RewardItem> reward = pick(*group))
            return reward;
    }
    return nullptr;
}

Handle<UIPopupRewardGet> OpenRewards()
{
    return UIWindowManager::Open<UIPopupRewardGet>(WindowNames::REWARD_INFO_WINDOW_NAME);
}

} // namespace

void CommonUI::OpenRewardPopup(const List<S_REWARD>& lstRewards, bool bText, bool bShowIngameEventBonusIcon,
                               bool bIsLevelAchieveRewardEventSet)
{
    if (lstRewards.IsEmpty())
        return;
    // The text form needs no window, and the two bonus flags have no effect on it.
    if (bText)
        return GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_GET_REWARDS_POPUP", RewardLine(lstRewards))));
    if (const auto popup = OpenRewards())
        popup->InitRewards(lstRewards, bShowIngameEventBonusIcon, bIsLevelAchieveRewardEventSet);
}

void CommonUI::OpenRewardPopup(const S_REWARD& rewardInfo, bool bText, bool bShowIngameEventBonusIcon)
{
    OpenRewardPopup(List<S_REWARD>{rewardInfo}, bText, bShowIngameEventBonusIcon);
}

void CommonUI::OpenRewardPopupWithCallback(const List<S_REWARD>& lstRewards, EventClick action)
{
    // With nothing to show, the action does not run either.
    if (lstRewards.IsEmpty())
        return;
    const auto popup = OpenRewards();
    // If the window cannot open, the action runs at once, so whatever waits for the popup to
    // finish still goes on.
    if (!popup)
        return action();
    popup->InitRewards(lstRewards, false, false);
    popup->SetAction(action);
}

void CommonUI::OpenRewardPopupWithCallback(const S_REWARD& rewardInfo, EventClick action)
{
    OpenRewardPopupWithCallback(List<S_REWARD>{rewardInfo}, action);
}

void CommonUI::OpenGachaRewardPopup(const List<S_GACHA_REWARD>& lstRewards)
{
    if (const auto popup = lstRewards.IsEmpty() ? nullptr : OpenRewards())
        popup->InitRewards(lstRewards);
}

void CommonUI::OpenPowerBoardRewardPopup(const List<P_POWER_BOARD_SELECT_ACK::Types::S_POWER_BOARD_SELECT>& lstRewards)
{
    List<S_GACHA_REWARD> rewards;
    for (const auto& slot : lstRewards) {
        // Slots without a reward are dropped; if none has one, the empty list opens no window.
        if (slot.HasReward())
            rewards.Add(slot.Reward());
    }
    OpenGachaRewardPopup(rewards);
}

void CommonUI::OpenKestrelRewardPopup(const S_GACHA_REWARD& reward)
{
    if (const auto popup = UIWindowManager::Open<UIPopupKestrelReward>(WindowNames::KESTREL_REWARD_POPUP_NAME))
        popup->InitKestrelReward(reward);
}

// In the first group that yields a reward, a hero piece is preferred over the first item. For a
// group of gold and then a piece, the piece is returned; without a piece it is the gold.
Ref<RewardItem> CommonUI::FindMainReward(const Ref<const RewardPackData>& rewardData)
{
    return FirstPick(rewardData, [](const RewardPackData::RewardGroup& group) {
        return group.IsIncludedKestrelPiece() ? group.items().Find(IsHeroPiece) : group.items().Get(0);
    });
}

// Ignores what the rewards are and takes the first entry that is not null, across the groups in
// order.
Ref<RewardItem> CommonUI::FindFirstReward(const Ref<const RewardPackData>& rewardData)
{
    return FirstPick(rewardData, [](const RewardPackData::RewardGroup& group) {
        return group.items().Find([](const Ref<RewardItem>& reward) { return bool(reward); });
    });
}

} // namespace orvex
