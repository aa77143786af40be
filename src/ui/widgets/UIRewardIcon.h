#pragma once

#include "platform/scene/Component.h"
#include "protocol/common/Reward.h"

namespace orvex {

class Image;
class ItemData;
class Label;
class RewardItem;
class Sprite;
class UIItemIcon;

/// One entry of a reward list: an item icon with a name, an amount of its own and a first-clear mark, all optional.
class UIRewardIcon final : public Component {
public:
    static void Describe(Type<UIRewardIcon>& type);

    /// In item format the item icon gets the whole record, and so shows heroes too.
    void InitReward(const S_REWARD& rewardInfo, bool bItemFormat = false);
    void InitReward(const S_GACHA_REWARD& rewardInfo, bool bItemFormat = false);
    /// An `iAmount` other than 0 replaces the amount of an item. Without an entry the icon is emptied.
    void InitReward(const Ref<const RewardItem>& rewardData, int iAmount = 0);
    void InitRewardDimWarScore(int iEarnScore);

    void SetItemReward(const Ref<const ItemData>& itemData, int iAmount);
    void SetItemReward(const Ref<const ItemData>& itemData, int iAmountMin, int iAmountMax, int iAmountIcon);
    void SetMoneyReward(std::string_view szIconPath, int iAmountMin, int iAmountMax);
    void SetMoneyReward(const Ref<Sprite>& spriteMoney, int iAmountMin, int iAmountMax);
    void SetOrbReward(int iOrbTableId);
    void SetTextReward(int iAmountMin, int iAmountMax);
    void SetEmptyReward();
    void SetMinMaxAmount(int iAmountMin, int iAmountMax);
    void SetMissionFirstClearReward(bool bSet);

    const Handle<UIItemIcon>& itemIcon() const { return m_compItemIcon; }

private:
    template <class Record>
    void ShowRecord(const Record& rewardInfo, bool bItemFormat);
    void ShowEntry(const RewardItem& entry, int iAmount);

    Handle<Label> m_txtName;
    Handle<Label> m_txtAmount;
    Handle<Node> m_objMissionFirstClear;
    Handle<Image> m_imgMoneyIcon;
    Handle<UIItemIcon> m_compItemIcon;
};

} // namespace orvex
