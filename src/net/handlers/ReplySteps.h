#pragma once

#include "foundation/LogManager.h"
#include "foundation/Observable.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "net/Prompts.h"
#include "protocol/common/Reward.h"

namespace orvex {
class S_BUFF_ITEM;
}

/// The steps that the handlers of several families share. An absent price, amount or list reads as empty, and a step
/// with an empty one changes nothing, so handlers test for presence only where a field replaces a value.
namespace orvex::ReplySteps {

inline Handle<OrvexRPGNetwork> Connection()
{
    return OrvexRPGNetwork::Instance();
}

// ---- Changing the player ----

/// Counts an observable up or down.
template <class T>
void Increase(ObservableType<T>& value, int amount = 1)
{
    value.Value(T(value.Value() + amount));
}

void AddGold(int amount);
void AddCrystals(int amount);
void AddExp(int amount);
void Pay(const S_PRICE& price);
/// Stamps the items.
void AddItem(int itemId, int count);
/// Takes one from a stack that the player holds, without a stamp. False when there is no such stack.
bool UseUpItem(int itemId);
void SetBuffItems(const S_BUFF_ITEM& buffs);

// A gauge's count, and the time of its last point. Each replaces the player's when it is given.
void SetStamina(std::optional<int> count, std::optional<int> time);
void SetRobotStamina(std::optional<int> count, std::optional<int> time);
void SetRobotEnergy(int robotId, int energy, int time);

inline std::optional<int> IfPresent(bool isPresent, int value)
{
    return isPresent ? std::optional(value) : std::nullopt;
}

void ApplyStamina(const auto& ack)
{
    SetStamina(IfPresent(ack.HasStamina(), ack.Stamina()), IfPresent(ack.HasStaminaTime(), ack.StaminaTime()));
}

/// What a hell mission has left of its robot's energy.
void ApplyRobotEnergy(const auto& ack)
{
    if (ack.HasTitanframeEnergy() && ack.HasTitanframeEnergyTime())
        SetRobotEnergy(ack.TitanframeId(), ack.TitanframeEnergy(), ack.TitanframeEnergyTime());
}

/// The account's share of a stage that was won or swept: experience, gold, and the kinds of stamina that it reports.
void ApplyStageEarnings(const auto& ack)
{
    AddGold(ack.RewardGold());
    AddExp(ack.RewardUserExp());
    if constexpr (requires { ack.Stamina(); })
        ApplyStamina(ack);
    if constexpr (requires { ack.TitanframeStamina(); }) {
        SetRobotStamina(IfPresent(ack.HasTitanframeStamina(), ack.TitanframeStamina()),
                        IfPresent(ack.HasTitanframeStaminaTime(), ack.TitanframeStaminaTime()));
    }
}

// Each tells the screens, open or not, that its part of the player's state has changed.
void StampItems();
void StampHeroes();
void StampRobots();

// ---- Rewards ----

/// Credits them, with stamps.
void Grant(const List<S_REWARD>& rewards);
// The same, and the reward popup.
void GrantAndShow(const List<S_REWARD>& rewards);
void GrantAndShow(const S_REWARD& reward, bool hasEventBonus = false);

// ---- Popups ----

/// The OK popup with a text of the string table.
void ShowText(std::string_view textId, Callback<> onOk = {}, bool isForcedOnTop = false);

void ShowFormatted(std::string_view textId, const auto&... arguments)
{
    Prompts::ShowMessage(PopupText::Finished(StringData::FormatLocalizedString(textId, arguments...)));
}

/// As the player would, if the window has been made.
void ClickClose(std::string_view windowName);
/// `IsRefused` for a request whose screen held the notice banners back. A refusal lets them go on.
bool IsRefusedWithNoticesPaused(EResultCode result, Callback<> onOk = {});

// ---- Battles ----

/// The request that ends the battle reports the time since.
void BeginPlayTime(std::string_view stopwatch = {});
void LeaveArena();

} // namespace orvex::ReplySteps
