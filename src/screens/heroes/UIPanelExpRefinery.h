#pragma once

#include "platform/runtime/Event.h"
#include "state/character/Character.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class ExpRefineryData;
class Label;
class Slider;
class UICharacterModel;

/// Turns stored exp gems into a hero's levels, for gold: the target level is chosen on a slider, or with the level and
/// gem step buttons, and the start button sends the exp-use request. Without a hero it opens the hero picker first.
class UIPanelExpRefinery final : public UIFocusWindow {
public:
    /// The hero (or none) and the levels it gained; raised by the exp-use reply.
    using DeleCompleteExpRefinery = Event<Ref<Character>, int>;
    static inline DeleCompleteExpRefinery OnCompleteExpRefinery;

    static void Describe(Type<UIPanelExpRefinery>& type);

    void InitWindow(const Ref<Character>& charData);
    void OnClickSelectKestrel();
    void OnClickUpgrade();
    void OnClickSliderValueLevel(int iValue);
    void OnClickSliderValueItem(int iValue);
    void OnChangedLevelSliderValue();
    void OnClickStartRefinery();
    void RefreshExpRefineryInfo();

    const Ref<Character>& hero() const { return _charData; }
    int gemsToUse() const { return _iExpectUseExpGemCount; }
    int goldToUse() const { return _iExpectUseGoldAmount; }
    int targetLevel() const { return _iExpectKestrelLevel; }
    int gettableLevel() const { return _iGettableLevel; }
    const Ref<Character>& preview() const { return _expectNextChar; }

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClearWindow();
    void _InitSlider();
    void _GetRequireMaxExpValue();
    int _GetRequireExpGemCountToLevel(int iLevel) const;
    void _OnSelectedKestrel(int64_t lKestrelId);
    void _OnCompleteExpRefinery(Ref<Character> userKestrel, int iLevelUp);
    void _OnChangedRefineryLevel(int iLevel);
    void OnUserLevel(int iLevel);
    void OnItemUpdated();
    void _ShowLevelUpEffect();
    void ShowLevelAndRate(const Handle<Label>& label, const Handle<Slider>& bar, const Handle<Label>& percent,
                          const Handle<Label>& number, int iLevel, int iExp) const;

    Handle<Label> m_txtRefineryLevel;
    Handle<Label> m_txtExpGemCount;
    Handle<Label> m_txtExpectUseCount;
    Handle<Node> m_objLevelUpEffect;
    Handle<Node> m_objDisableStartBtn;
    Handle<Slider> m_sldKestrelLevel;
    Handle<Slider> m_sldDisableGauge;
    Handle<Label> m_txtBeforeKestrelLevel;
    Handle<Slider> m_sldBeforeKestrelLevel;
    Handle<Label> m_txtBeforeKestrelLevelPer;
    Handle<Label> m_txtPlusExp;
    Handle<Label> m_txtAfterKestrelLevel;
    Handle<Slider> m_sldAfterKestrelLevel;
    Handle<Label> m_txtAfterKestrelLevelPer;
    Handle<Label> m_txtUseGold;
    Handle<Label> m_txtSldBeforeKestrelLevel;
    Handle<Label> m_txtSldAfterKestrelLevel;
    Handle<Label> m_txtSldMaxKestrelLevel;
    Handle<UICharacterModel> m_compKestrelModel;

    Ref<Character> _charData;
    Ref<Character> _expectNextChar;
    Character::Stats _prevCharStat;
    Ref<const ExpRefineryData> _expRefineryData;
    int _iExpRefineryLevel = 0;
    int _iHaveExpGemCount = 0;
    int _iExpectUseExpGemCount = 0;
    int _iExpectUseGoldAmount = 0;
    int _iMaxKestrelLevel = 0;
    int _iExpectKestrelLevel = 0;
    int _iKestrelMaxLevelTotalExp = 0;
    int _iGettableLevel = 0;
    int _iOnClickItemValue = 0;
    /// Set while the refresh moves the level slider itself, whose change would refresh again.
    bool m_isMovingSlider = false;
};

} // namespace orvex
