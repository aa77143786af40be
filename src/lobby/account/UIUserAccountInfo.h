#pragma once

#include "foundation/Observable.h"
#include "foundation/StringData.h"
#include "ui/widgets/DelayValue.h"

namespace orvex {

class Label;
class Slider;

/// The account in the lobby's top bar: level, experience, nickname, both staminas, gold, crystal and eight further
/// balances, each kept in line with the player's value. Gold, crystal and the staminas roll to a new value; an empty
/// stamina counts down to its next point. Which slots show is the hub's choice.
class UIUserAccountInfo final : public Component {
public:
    static void Describe(Type<UIUserAccountInfo>& type);

    void RefreshStamina();
    void RefreshTitanframeStamina();
    void RefreshUserLevel();
    void RefreshUserExp();
    void RefreshUserName();
    static void RefreshTextNumberWithComma(const Handle<Label>& label, int number);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnChangedStamina(ObInt& value);
    void OnChangedMaxStamina(ObInt& value);
    void OnChangedGold(ObInt& value);
    void OnChangedCrystal(ObInt& value);
    void OnChangedHonor(ObInt& value);
    void OnChangedFriendPoint(ObInt& value);
    void OnChangedGuildCoin(ObInt& value);
    void OnChangedRaidStamina(ObInt& value);
    void OnChangePiecePoint(ObInt& value);
    void OnChangedUserExp(ObInt& value);
    void OnChangedUserLevel(ObInt& value);
    void OnChangedTitanframeStamina(ObInt& value);
    void OnChangedMaxTitanframeStamina(ObInt& value);
    void OnChangedRiftPoint(ObInt& value);
    void OnChangedRiftPEnergy(ObInt& value);
    void OnChangedPowerToken(ObInt& value);
    void OnChangedUserName();
    void OnChangedLanguage(LANGUAGE language);

    void UpdateStaminaRemainSec();
    void UpdateTitanframeStaminaRemainSec();
    void UpdateDelayValues();
    /// Writes the countdown when its whole second has changed.
    static void UpdateRemainSec(const Handle<Label>& label, int amount, float remainTime, int& lastRemainSec);
    /// Advances a rolling stamina, and writes it over its maximum when the shown value changed.
    static void UpdateDelayStamina(const Handle<Label>& label, CommonUI::DelayValue& delay, int maxValue);

    Handle<Label> m_textUserLevel;
    Handle<Slider> m_sliderExp;
    Handle<Label> m_textUserName;
    Handle<Label> m_textStamina;
    Handle<Label> m_textGold;
    Handle<Label> m_textCrystal;
    Handle<Label> m_textFriendPoint;
    Handle<Label> m_textHonorPoint;
    Handle<Label> m_textGuildCoin;
    Handle<Label> m_textRaidStamina;
    Handle<Label> m_textPiecePoint;
    Handle<Label> m_textTitanframeStamina;
    Handle<Label> m_textRiftPoint;
    Handle<Label> m_textRiftPEnergy;
    Handle<Label> m_textPowerToken;
    float m_fDelayDuration = 0.2f;

    CommonUI::DelayValue m_delayGold, m_delayCrystal, m_delayStamina, m_delayTitanframeStamina;
    int m_iLastStaminaRemainSec = 0;
    int m_iLastTitanframeStaminaRemainSec = 0;
};

} // namespace orvex
