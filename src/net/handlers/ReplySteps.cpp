/*
 * Carries out the small steps that the reply handlers share, mostly as short calls on UserManager,
 * OrvexRPGNetwork and the popups. Earnings are added to what the player holds, whereas gauges and
 * buff end times are replaced. A stamp marks a part of the state as changed; where a step makes
 * none, that is left to its caller.
 */
#include "net/handlers/ReplySteps.h"

#include "foundation/StringData.h"
#include "foundation/TimeManager.h"
#include "modes/pvp/ArenaScene.h"
#include "net/Prompts.h"
#include "net/handlers/ReplyHandlers.h"
#include "platform/scene/Time.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/shop/ShopRecords.h"
#include "state/UserManager.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/common/CommonUI.h"

namespace orvex::ReplySteps {

void AddGold(int amount)
{
    // A relative change: 500 held and 120 earned give 620. Applying the same reply twice would
    // therefore count it twice.
    UserManager::goldServer(UserManager::goldServer() + amount);
}

void AddCrystals(int amount)
{
    UserManager::crystalServer(UserManager::crystalServer() + amount);
}

void AddExp(int amount)
{
    Increase(UserManager::UserExp(), amount);
}

void Pay(const S_PRICE& price)
{
    OrvexRPGNetwork::ProcessPrice(price);
}

void AddItem(int itemId, int count)
{
    UserManager::AddItem(itemId, itemId, count, true, true);
}

bool UseUpItem(int itemId)
{
    return OrvexRPGNetwork::ProcessItem(S_ITEM::CreateBuilder().SetId(itemId).SetCount(1).Build(), false);
}

void SetBuffItems(const S_BUFF_ITEM& buffs)
{
    using Buff = EventBuff::TYPE;
    using Item = ItemFuncData::TYPE;
    // All three end times are written on each call, so the message also has to carry those of
    // buffs that did not change.
    UserManager::SetBuffItem(Buff::GOLD_UP, Item::GOLD_UP, buffs.GoldBuffEndTime());
    UserManager::SetBuffItem(Buff::KESTREL_EXP_UP, Item::KESTREL_EXP_UP, buffs.KestrelExpBuffEndTime());
    UserManager::SetBuffItem(Buff::USER_EXP_UP, Item::USER_EXP_UP, buffs.UserExpBuffEndTime());
}

void SetStamina(std::optional<int> count, std::optional<int> time)
{
    // An empty optional keeps the held value, while 0 is a real count and is written. The time is
    // judged separately, so either can come alone.
    if (count)
        UserManager::staminaServer(*count);
    if (time)
        UserManager::SetStaminaRefillTime(*time);
}

void SetRobotStamina(std::optional<int> count, std::optional<int> time)
{
    if (count)
        UserManager::titanframeStaminaServer(*count);
    if (time)
        UserManager::SetTitanframeStaminaRefillTime(*time);
}

void SetRobotEnergy(int robotId, int energy, int time)
{
    // A robot that the player does not hold is passed over without a message.
    if (const Ref<TitanframeInfo> robot = UserManager::GetUserTitanframeInfo(robotId)) {
        robot->SetTitanframeEnergy(energy);
        robot->SetTitanframeEnergyTime(time);
    }
}

void StampItems()
{
    // The stamp is the time of the current frame, so a second one in the same frame can equal the
    // first and go unnoticed. Make it after the last change.
    UserManager::userItemUpdatedTime(Time::time());
}

void StampHeroes()
{
    UserManager::userKestrelUpdatedTime(Time::time());
}

void StampRobots()
{
    UserManager::userTitanframeUpdateTime(Time::time());
}

void Grant(const List<S_REWARD>& rewards)
{
    OrvexRPGNetwork::ProcessRewardList(rewards, true);
}

void GrantAndShow(const List<S_REWARD>& rewards)
{
    Grant(rewards);
    CommonUI::OpenRewardPopup(rewards);
}

void GrantAndShow(const S_REWARD& reward, bool hasEventBonus)
{
    // A single reward goes through its own call instead of Grant. The bonus flag affects only the
    // popup.
    OrvexRPGNetwork::ProcessReward(reward);
    CommonUI::OpenRewardPopup(reward, false, hasEventBonus);
}

void ShowText(std::string_view textId, Callback<> onOk, bool isForcedOnTop)
{
    Prompts::ShowMessage(PopupText::Id(textId), std::move(onOk), isForcedOnTop);
}

void ClickClose(std::string_view windowName)
{
    if (const auto window = UIWindowManager::Find<UIFocusWindow>(windowName))
        window->OnClickClose();
}

bool IsRefusedWithNoticesPaused(EResultCode result, Callback<> onOk)
{
    // Success returns before the notices are resumed, so they stay held back while the battle is
    // entered.
    if (result == EResultCode::RC_SUCCESS)
        return false;
    UIPopupQuestNotice::ResumeNotice();
    // The result is known to be a failure here, so this shows the popup and returns true.
    return IsRefused(result, std::move(onOk));
}

void BeginPlayTime(std::string_view stopwatch)
{
    TimeManager::Instance()->Begin(stopwatch);
}

void LeaveArena()
{
    ArenaScene::ExitArena();
}

} // namespace orvex::ReplySteps
