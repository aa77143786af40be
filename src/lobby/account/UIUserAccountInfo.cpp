/*
 * Keeps the account labels in step with the player's values along two paths. A plain balance is
 * written by its own change handler through one shared formatter. Gold, crystal and the two
 * staminas only hand their old and new amounts to a delay value there; the per-frame update then
 * advances it and writes the label. A stamina label has two writers, the roll and the countdown of
 * an empty stamina, so each of them writes only when its own number has changed. The observers on
 * the balances are registered on creation and removed on destruction.
 */
#include "lobby/account/UIUserAccountInfo.h"

#include "features/pvp/DimRiftManager.h"
#include "foundation/StringData.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"

namespace orvex {

REFLECT(UIUserAccountInfo, Component)
{
    // The widget handles and the roll's duration are listed; the delay values and the last seconds
    // shown are running state and stay out of the list.
    FIELDS(m_textUserLevel, m_sliderExp, m_textUserName, m_textStamina, m_textGold, m_textCrystal, m_textFriendPoint,
           m_textHonorPoint, m_textGuildCoin, m_textRaidStamina, m_textPiecePoint, m_textTitanframeStamina,
           m_textRiftPoint, m_textRiftPEnergy, m_textPowerToken, m_fDelayDuration);
}

namespace {

// With English grouping, 1200 of 1500 gives "1,200/1,500". The grouping is fixed when the text is
// built, so a change of language has to build it again.
std::string StaminaText(int amount, int maxAmount)
{
    return Format("{0}/{1}", StringData::FormatNumberWithCommaString(amount),
                  StringData::FormatNumberWithCommaString(maxAmount));
}

} // namespace

void UIUserAccountInfo::OnCreate()
{
    // The four rolling amounts register without the true that the other value observers pass. Gold
    // and crystal are set directly at the end of this method, and a stamina's text is written with
    // its maximum by the refresh that the maximum's handler calls.
    UserManager::UserStamina().AddObserver({this, &UIUserAccountInfo::OnChangedStamina});
    UserManager::UserMaxStamina().AddObserver({this, &UIUserAccountInfo::OnChangedMaxStamina}, true);
    UserManager::UserGold().AddObserver({this, &UIUserAccountInfo::OnChangedGold});
    UserManager::UserCrystal().AddObserver({this, &UIUserAccountInfo::OnChangedCrystal});
    UserManager::UserHonor().AddObserver({this, &UIUserAccountInfo::OnChangedHonor}, true);
    UserManager::UserFriendPoint().AddObserver({this, &UIUserAccountInfo::OnChangedFriendPoint}, true);
    UserManager::UserGuildCoin().AddObserver({this, &UIUserAccountInfo::OnChangedGuildCoin}, true);
    UserManager::UserRaidStamina().AddObserver({this, &UIUserAccountInfo::OnChangedRaidStamina}, true);
    UserManager::UserPiecePoint().AddObserver({this, &UIUserAccountInfo::OnChangePiecePoint}, true);
    UserManager::UserExp().AddObserver({this, &UIUserAccountInfo::OnChangedUserExp}, true);
    UserManager::UserLevel().AddObserver({this, &UIUserAccountInfo::OnChangedUserLevel}, true);
    UserManager::UserTitanframeStamina().AddObserver({this, &UIUserAccountInfo::OnChangedTitanframeStamina});
    UserManager::UserMaxTitanframeStamina().AddObserver({this, &UIUserAccountInfo::OnChangedMaxTitanframeStamina},
                                                        true);
    UserManager::UserRiftPoint().AddObserver({this, &UIUserAccountInfo::OnChangedRiftPoint}, true);
    // Mended: bound only when something had made the rift state already, the bar of a first visit to the rift never
    // showed its P-energy. Asking for it makes it; only during the quit is there none.
    if (const auto rift = DimRiftManager::Instance())
        rift->UserRiftPEnergy().AddObserver({this, &UIUserAccountInfo::OnChangedRiftPEnergy}, true);
    UserManager::UserPowerToken().AddObserver({this, &UIUserAccountInfo::OnChangedPowerToken}, true);
    UserManager::onNickName.Add(this, &UIUserAccountInfo::OnChangedUserName);
    // Mended fault: the balances kept the grouping of the language they were written in, "5,007,000" beside French
    // figures, until each changed. They are written again in the new one.
    StringData::s_onLanguage.Add(this, &UIUserAccountInfo::OnChangedLanguage);

    // The nickname's event carries no value and is no observed number, so the first name is
    // fetched here.
    RefreshUserName();
    // Set outright, since a first amount has no earlier one to roll from.
    m_delayGold.SetValue(UserManager::UserGold(), m_textGold);
    m_delayCrystal.SetValue(UserManager::UserCrystal(), m_textCrystal);
}

void UIUserAccountInfo::OnDestroy()
{
    // Each removal passes the same pair of object and method that was registered, so a handler
    // renamed in one place must be renamed in the other.
    UserManager::UserStamina().DelObserver({this, &UIUserAccountInfo::OnChangedStamina});
    UserManager::UserMaxStamina().DelObserver({this, &UIUserAccountInfo::OnChangedMaxStamina});
    UserManager::UserGold().DelObserver({this, &UIUserAccountInfo::OnChangedGold});
    UserManager::UserCrystal().DelObserver({this, &UIUserAccountInfo::OnChangedCrystal});
    UserManager::UserHonor().DelObserver({this, &UIUserAccountInfo::OnChangedHonor});
    UserManager::UserFriendPoint().DelObserver({this, &UIUserAccountInfo::OnChangedFriendPoint});
    UserManager::UserGuildCoin().DelObserver({this, &UIUserAccountInfo::OnChangedGuildCoin});
    UserManager::UserRaidStamina().DelObserver({this, &UIUserAccountInfo::OnChangedRaidStamina});
    UserManager::UserPiecePoint().DelObserver({this, &UIUserAccountInfo::OnChangePiecePoint});
    UserManager::UserExp().DelObserver({this, &UIUserAccountInfo::OnChangedUserExp});
    UserManager::UserLevel().DelObserver({this, &UIUserAccountInfo::OnChangedUserLevel});
    UserManager::UserTitanframeStamina().DelObserver({this, &UIUserAccountInfo::OnChangedTitanframeStamina});
    UserManager::UserMaxTitanframeStamina().DelObserver({this, &UIUserAccountInfo::OnChangedMaxTitanframeStamina});
    UserManager::UserRiftPoint().DelObserver({this, &UIUserAccountInfo::OnChangedRiftPoint});
    // Asking for the instance would make the rift state, so the check comes first: with no state
    // there is no observer to take back.
    if (DimRiftManager::IsInstantiated())
        DimRiftManager::Instance()->UserRiftPEnergy().DelObserver({this, &UIUserAccountInfo::OnChangedRiftPEnergy});
    UserManager::UserPowerToken().DelObserver({this, &UIUserAccountInfo::OnChangedPowerToken});
    UserManager::onNickName.Remove(this, &UIUserAccountInfo::OnChangedUserName);
}

// ---- Changes ----

void UIUserAccountInfo::OnChangedStamina(ObInt& value)
{
    // Only starts the roll; the label is left to the per-frame update. A drop from 120 to 100 runs
    // through the amounts between them within the delay duration.
    m_delayStamina.SetDelayValue(value.PreValue(), value.Value(), m_fDelayDuration);
}

void UIUserAccountInfo::OnChangedMaxStamina(ObInt&)
{
    // A new maximum does not move the amount, and the per-frame update writes only when the amount
    // moves. Without this refresh the label would keep the old maximum.
    RefreshStamina();
}

void UIUserAccountInfo::OnChangedGold(ObInt& value)
{
    m_delayGold.SetDelayValue(value.PreValue(), value.Value(), m_fDelayDuration);
}

void UIUserAccountInfo::OnChangedCrystal(ObInt& value)
{
    m_delayCrystal.SetDelayValue(value.PreValue(), value.Value(), m_fDelayDuration);
}

void UIUserAccountInfo::OnChangedHonor(ObInt& value)
{
    RefreshTextNumberWithComma(m_textHonorPoint, value);
}

void UIUserAccountInfo::OnChangedFriendPoint(ObInt& value)
{
    RefreshTextNumberWithComma(m_textFriendPoint, value);
}

void UIUserAccountInfo::OnChangedGuildCoin(ObInt& value)
{
    RefreshTextNumberWithComma(m_textGuildCoin, value);
}

void UIUserAccountInfo::OnChangedRaidStamina(ObInt& value)
{
    RefreshTextNumberWithComma(m_textRaidStamina, value);
}

void UIUserAccountInfo::OnChangePiecePoint(ObInt& value)
{
    RefreshTextNumberWithComma(m_textPiecePoint, value);
}

void UIUserAccountInfo::OnChangedUserExp(ObInt&)
{
    // The observed number is ignored, because the slider needs a ratio and not the raw experience.
    // A change of level alone does not come through here.
    RefreshUserExp();
}

void UIUserAccountInfo::OnChangedUserLevel(ObInt&)
{
    RefreshUserLevel();
}

void UIUserAccountInfo::OnChangedTitanframeStamina(ObInt& value)
{
    m_delayTitanframeStamina.SetDelayValue(value.PreValue(), value.Value(), m_fDelayDuration);
}

void UIUserAccountInfo::OnChangedMaxTitanframeStamina(ObInt&)
{
    RefreshTitanframeStamina();
}

void UIUserAccountInfo::OnChangedRiftPoint(ObInt& value)
{
    RefreshTextNumberWithComma(m_textRiftPoint, value);
}

void UIUserAccountInfo::OnChangedRiftPEnergy(ObInt& value)
{
    RefreshTextNumberWithComma(m_textRiftPEnergy, value);
}

void UIUserAccountInfo::OnChangedPowerToken(ObInt& value)
{
    RefreshTextNumberWithComma(m_textPowerToken, value);
}

void UIUserAccountInfo::OnChangedUserName()
{
    RefreshUserName();
}

void UIUserAccountInfo::OnChangedLanguage(LANGUAGE)
{
    // The refreshes come before the countdowns: an empty stamina is first written as 0 over its
    // maximum, and the countdown then has to replace that text.
    RefreshStamina();
    RefreshTitanframeStamina();
    // An empty stamina shows its countdown again at once.
    m_iLastStaminaRemainSec = m_iLastTitanframeStaminaRemainSec = -1;
    UpdateStaminaRemainSec();
    UpdateTitanframeStaminaRemainSec();
    // The amounts are the same as before and only their grouping differs, so they are set and not
    // rolled.
    m_delayGold.SetValue(UserManager::UserGold(), m_textGold);
    m_delayCrystal.SetValue(UserManager::UserCrystal(), m_textCrystal);
    RefreshTextNumberWithComma(m_textHonorPoint, UserManager::UserHonor());
    RefreshTextNumberWithComma(m_textFriendPoint, UserManager::UserFriendPoint());
    RefreshTextNumberWithComma(m_textGuildCoin, UserManager::UserGuildCoin());
    RefreshTextNumberWithComma(m_textRaidStamina, UserManager::UserRaidStamina());
    RefreshTextNumberWithComma(m_textPiecePoint, UserManager::UserPiecePoint());
    RefreshTextNumberWithComma(m_textRiftPoint, UserManager::UserRiftPoint());
    // A change of language must not make the rift state just to format a number.
    if (DimRiftManager::IsInstantiated())
        RefreshTextNumberWithComma(m_textRiftPEnergy, DimRiftManager::Instance()->UserRiftPEnergy());
    RefreshTextNumberWithComma(m_textPowerToken, UserManager::UserPowerToken());
}

// ---- Refreshing ----

void UIUserAccountInfo::RefreshStamina()
{
    // No label is passed, as the delay value knows only the amount and the text needs the maximum
    // too. Setting it here also keeps it in line with the amount written below.
    m_delayStamina.SetValue(UserManager::UserStamina(), nullptr);
    m_textStamina->text(StaminaText(UserManager::UserStamina(), UserManager::UserMaxStamina()));
}

void UIUserAccountInfo::RefreshTitanframeStamina()
{
    m_delayTitanframeStamina.SetValue(UserManager::UserTitanframeStamina(), nullptr);
    // The label may be absent from a layout; the delay value is set either way.
    if (m_textTitanframeStamina)
        m_textTitanframeStamina->text(
            StaminaText(UserManager::UserTitanframeStamina(), UserManager::UserMaxTitanframeStamina()));
}

void UIUserAccountInfo::RefreshUserLevel()
{
    // Before the first login there is no account to show: no level, no name, empty balances whose buttons lead to
    // shops that need one. The bar comes with the account's level.
    const int level = UserManager::UserLevel().Value();
    node()->SetActive(level > 0);
    m_textUserLevel->text(ToText(level));
}

void UIUserAccountInfo::RefreshUserExp()
{
    m_sliderExp->value(UserManager::GetUserExpRatio());
}

void UIUserAccountInfo::RefreshUserName()
{
    m_textUserName->playerName(UserManager::UserName());
}

void UIUserAccountInfo::RefreshTextNumberWithComma(const Handle<Label>& label, int number)
{
    // An absent label is skipped, so a layout can leave slots out. Callers pass an observed value
    // directly, which converts to its current number.
    if (label)
        label->text(StringData::FormatNumberWithCommaString(number));
}

// ---- Each frame ----

void UIUserAccountInfo::OnUpdate()
{
    // The countdowns run before the rolls. When a stamina falls from 5 to 0 the countdown may
    // write at once, but the roll writes later in the same frame and so stays visible until it
    // ends and the next whole second comes.
    UpdateStaminaRemainSec();
    UpdateTitanframeStaminaRemainSec();
    UpdateDelayValues();
}

void UIUserAccountInfo::UpdateRemainSec(const Handle<Label>& label, int amount, float remainTime, int& lastRemainSec)
{
    // Above zero the label belongs to the amount over its maximum. The amount tested is the
    // player's real one, not the rolling one.
    if (!label || amount > 0)
        return;
    // Rounded up, so 59.2 seconds count as 60 and the last fraction of a second still counts as 1;
    // zero appears only when no time is left.
    const int remainSec = Math::CeilToInt(remainTime);
    if (remainSec == lastRemainSec)
        return;
    // The mark is the caller's own field, one for each stamina; sharing it would let one countdown
    // suppress the other's text.
    lastRemainSec = remainSec;
    label->text(StringData::FormatTimeCount(remainSec, StringData::TIME_FORMAT::MINUTE));
}

void UIUserAccountInfo::UpdateStaminaRemainSec()
{
    UpdateRemainSec(m_textStamina, UserManager::UserStamina(), UserManager::staminaRemainTime(),
                    m_iLastStaminaRemainSec);
}

void UIUserAccountInfo::UpdateTitanframeStaminaRemainSec()
{
    UpdateRemainSec(m_textTitanframeStamina, UserManager::UserTitanframeStamina(),
                    UserManager::titanframeStaminaRemainTime(), m_iLastTitanframeStaminaRemainSec);
}

void UIUserAccountInfo::UpdateDelayStamina(const Handle<Label>& label, CommonUI::DelayValue& delay, int maxValue)
{
    // Without a label the roll is not advanced either.
    if (!label)
        return;
    // The amount is kept before the step because the step runs without a label and writes nothing
    // itself. From 118 to 119 the text is built anew with the maximum.
    const int shown = delay.curValue();
    delay.UpdateValue(nullptr);
    // This test protects the countdown: at rest on zero the amount does not move, so 0 over the
    // maximum is not written over the time left in each frame.
    if (delay.curValue() != shown)
        label->text(StaminaText(delay.curValue(), maxValue));
    // Outside the test, so the colour is also updated in frames where the number stands still.
    delay.UpdateColor(label);
}

void UIUserAccountInfo::UpdateDelayValues()
{
    // The maximum is read anew in each frame, so a roll under way is written over the current one.
    UpdateDelayStamina(m_textStamina, m_delayStamina, UserManager::UserMaxStamina());
    UpdateDelayStamina(m_textTitanframeStamina, m_delayTitanframeStamina, UserManager::UserMaxTitanframeStamina());
    // Gold and crystal show the bare number, so their delay values can write the labels
    // themselves.
    m_delayGold.UpdateValue(m_textGold);
    m_delayGold.UpdateColor(m_textGold);
    m_delayCrystal.UpdateValue(m_textCrystal);
    m_delayCrystal.UpdateColor(m_textCrystal);
}

} // namespace orvex
