/*
 * Draws one reward from a protocol record, a table entry or plain values. The InitReward overloads
 * choose a setter by reward type, and the setters leave most of the drawing to the child item
 * icon. The separate money image serves the sprite overload, and the amount label serves that
 * overload, the score and the plain text amounts. All setters write to the same children in place
 * and touch just the ones they need.
 */
#include "ui/widgets/UIRewardIcon.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/VornDefines.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/rewards/RewardItem.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIRewardIcon, Component)
{
    FIELDS(m_txtName, m_txtAmount, m_objMissionFirstClear, m_imgMoneyIcon, m_compItemIcon);
}

template <class Record>
void UIRewardIcon::ShowRecord(const Record& rewardInfo, bool bItemFormat)
{
    // Item format leaves the choice by type to the item icon and returns here, so the name label
    // keeps its text.
    if (bItemFormat) {
        m_compItemIcon->InitReward(rewardInfo);
        m_compItemIcon->ShowNewMark(UserManager::IsItemNeedKestrelExist(rewardInfo.RewardId()));
        m_compItemIcon->SetActive(true);
        return;
    }

    using enum ERewardType;
    // The type is cast from the record's number, so it may be one that the enum lacks;
    // IsEnumMember sends those to the empty icon. What is left after the other cases is read as
    // the currency whose PRICE_TYPE has the same number.
    const auto type = ERewardType(rewardInfo.RewardType());
    if (type == RW_ITEM)
        SetItemReward(ItemData::GetTableData(rewardInfo.RewardId()), rewardInfo.RewardCount());
    else if (type == RW_ORB)
        SetOrbReward(rewardInfo.RewardId());
    else if (type == RW_KESTREL || type == RW_TITANFRAME_STAMINA || !IsEnumMember(type))
        SetEmptyReward();
    else
        SetMoneyReward(VornDefines::GetMoneySpritePath(PRICE_TYPE(type)), rewardInfo.RewardCount(), 0);
    SetTextEx(m_txtName, "");
}

void UIRewardIcon::InitReward(const S_REWARD& rewardInfo, bool bItemFormat)
{
    m_compItemIcon->ClearData();
    ShowRecord(rewardInfo, bItemFormat);
}

void UIRewardIcon::InitReward(const S_GACHA_REWARD& rewardInfo, bool bItemFormat)
{
    ShowRecord(rewardInfo, bItemFormat);
}

void UIRewardIcon::InitReward(const Ref<const RewardItem>& rewardData, int iAmount)
{
    if (rewardData)
        ShowEntry(*rewardData, iAmount);
    else
        SetEmptyReward();
    TextEx::SetLocalizedText(m_txtName, rewardData ? rewardData->m_szName : "");
}

void UIRewardIcon::ShowEntry(const RewardItem& entry, int iAmount)
{
    using enum ERewardType;
    switch (entry.m_eType) {
    case RW_ITEM:
        // A given amount is passed as both ends of the range: 5 gives 5 to 5 in place of the
        // entry's own minimum and maximum.
        if (iAmount != 0)
            return SetItemReward(ItemData::GetTableData(entry.m_iItemID), iAmount, iAmount, 0);
        return SetItemReward(ItemData::GetTableData(entry.m_iItemID), entry.m_iAmount, entry.m_iAmountMax, 0);
    case RW_STAMINA:
    case RW_GOLD:
    case RW_GEM:
    case RW_USEREXP:
    case RW_GUILD_COIN:
    case RW_TITANFRAME_STAMINA:
        return SetMoneyReward(VornDefines::GetMoneySpritePath(PRICE_TYPE(entry.m_eType)), entry.m_iAmount,
                              entry.m_iAmountMax);
    // The price type is named here rather than cast from the reward type, and the maximum is 0
    // instead of the entry's own.
    case RW_HONOR: return SetMoneyReward(VornDefines::GetMoneySpritePath(PRICE_TYPE::HONOR), entry.m_iAmount, 0);
    case RW_DIM_RIFT_POINT:
    case RW_DIM_RIFT_PENERGY:
        return SetMoneyReward(VornDefines::GetMoneyItemSpritePath(entry.m_eType), entry.m_iAmount, entry.m_iAmountMax);
    case RW_ORB: return SetOrbReward(entry.m_iItemID);
    default: return SetEmptyReward();
    }
}

void UIRewardIcon::InitRewardDimWarScore(int iEarnScore)
{
    m_compItemIcon->InitMoneyItem(VornDefines::PATH_SCORE_DIM_WAR_IMAGE, 0);
    m_compItemIcon->SetAmount(0);
    // The format has one section each for plus, minus and zero: 12 reads "+12", -3 reads "-3" and
    // 0 reads "0".
    m_txtAmount->text(Format("{0:+0;-0;0}", iEarnScore));
}

void UIRewardIcon::SetItemReward(const Ref<const ItemData>& itemData, int iAmount)
{
    SetActiveEx(m_imgMoneyIcon, false);
    m_compItemIcon->InitItemData(itemData, iAmount);
    m_compItemIcon->ShowNewMark(itemData && UserManager::IsItemNeedKestrelExist(itemData));
    m_compItemIcon->SetActive(true);
}

void UIRewardIcon::SetItemReward(const Ref<const ItemData>& itemData, int iAmountMin, int iAmountMax, int iAmountIcon)
{
    // The icon is set up first with its own count, and the range is written over it afterwards.
    SetItemReward(itemData, iAmountIcon);
    m_compItemIcon->SetAmount(iAmountMin, iAmountMax);
}

void UIRewardIcon::SetMoneyReward(std::string_view szIconPath, int iAmountMin, int iAmountMax)
{
    m_compItemIcon->InitMoneyItem(szIconPath, iAmountMin, iAmountMax);
    m_compItemIcon->SetAmount(iAmountMin, iAmountMax);
    m_compItemIcon->SetActive(true);
}

void UIRewardIcon::SetMoneyReward(const Ref<Sprite>& spriteMoney, int iAmountMin, int iAmountMax)
{
    // The explicit std::string_view picks the path overload, which sets the amount and shows the
    // item icon; the sprite goes on after that.
    SetMoneyReward(std::string_view(), iAmountMin, iAmountMax);
    if (spriteMoney)
        m_compItemIcon->SetImageIcon(spriteMoney);
    // Without a separate money image the work ends here, and the amount label is not written.
    if (!m_imgMoneyIcon)
        return;

    if (spriteMoney)
        m_imgMoneyIcon->sprite(spriteMoney);
    m_imgMoneyIcon->SetNativeSize();
    m_imgMoneyIcon->SetActive(true);
    SetMinMaxAmount(iAmountMin, iAmountMax);
}

void UIRewardIcon::SetOrbReward(int iOrbTableId)
{
    SetActiveEx(m_imgMoneyIcon, false);
    m_compItemIcon->InitReward(ERewardType::RW_ORB, iOrbTableId, 1);
    m_compItemIcon->SetActive(true);
}

void UIRewardIcon::SetTextReward(int iAmountMin, int iAmountMax)
{
    // Emptying has to come first, because it also blanks the label that is written next.
    SetEmptyReward();
    // 3 and 5 give "+3 ~ +5", while 3 and 0 give "+3" and leave the second argument unused.
    m_txtAmount->text(Format(iAmountMin < iAmountMax ? "+{0} ~ +{1}" : "+{0}", iAmountMin, iAmountMax));
}

void UIRewardIcon::SetEmptyReward()
{
    m_compItemIcon->SetActive(false);
    SetActiveEx(m_imgMoneyIcon, false);
    m_txtAmount->text("");
}

void UIRewardIcon::SetMinMaxAmount(int iAmountMin, int iAmountMax)
{
    // 2 and 5 give "2-5"; 4 and 4, or 4 and 0, give "4". A minimum below 1 blanks the label unless
    // the maximum is higher: 0 and 5 still read "0-5".
    if (iAmountMin < iAmountMax)
        m_txtAmount->text(Format("{0}-{1}", iAmountMin, iAmountMax));
    else
        m_txtAmount->text(iAmountMin < 1 ? "" : ToText(iAmountMin));
}

void UIRewardIcon::SetMissionFirstClearReward(bool bSet)
{
    m_objMissionFirstClear->SetActive(bSet);
}

} // namespace orvex
