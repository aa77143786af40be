/*
 * A target level and a gem count are kept in step here and shown as a before and after view of one
 * hero. Level input is turned into gems by _GetRequireExpGemCountToLevel, gem input is taken as it
 * is, and both end in RefreshExpRefineryInfo, which derives the exp gain, the preview hero and the
 * gold from _iExpectUseExpGemCount. InitWindow clears first, then sets the exp ceiling, the
 * sliders and the texts, since the later steps read what the earlier ones set. A new user level or
 * refinery level runs it again for the shown hero. The outcome of a request comes back through the
 * static OnCompleteExpRefinery event.
 */
#include "screens/heroes/UIPanelExpRefinery.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/heroes/UIPopupExpRefineryUpgrade.h"
#include "screens/heroes/UIPopupKestrelSelect.h"
#include "screens/heroes/UIPopupUpgrade.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/items/ExpRefineryData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

REFLECT(UIPanelExpRefinery, UIFocusWindow)
{
    FIELDS(m_txtRefineryLevel, m_txtExpGemCount, m_txtExpectUseCount, m_objLevelUpEffect, m_objDisableStartBtn,
           m_sldKestrelLevel, m_sldDisableGauge, m_txtBeforeKestrelLevel, m_sldBeforeKestrelLevel,
           m_txtBeforeKestrelLevelPer, m_txtPlusExp, m_txtAfterKestrelLevel, m_sldAfterKestrelLevel,
           m_txtAfterKestrelLevelPer, m_txtUseGold, m_txtSldBeforeKestrelLevel, m_txtSldAfterKestrelLevel,
           m_txtSldMaxKestrelLevel, m_compKestrelModel);
    METHODS(OnClickSelectKestrel, OnClickUpgrade, OnClickSliderValueLevel, OnClickSliderValueItem,
            OnChangedLevelSliderValue, OnClickStartRefinery);
}

namespace {

constexpr auto PanelTitle = "경험치 정제소";
constexpr auto GemCountFormat = "x{0}";
constexpr auto EventColorFormat = "<color={0}>{1}</color>";
constexpr float EventOutline = 2;

bool HasEvent(EInGameEventType eType)
{
    // The manager is asked for only once it exists; until then no event counts as running.
    const auto events = InGameEventManager::IsInstantiated() ? InGameEventManager::Instance() : nullptr;
    return events && events->HasInGameEvent(eType);
}

/// The share of its level that a total of exp has reached, at most 1; 0 without the level's row.
float ExpRate(int iLevel, int iExp)
{
    // The row's total is the exp at which the level ends, so the level starts at total minus need.
    // With a need of 100, a total of 300 and 250 exp, the share is (100 + 250 - 300) / 100 = 0.5.
    const auto row = KestrelExpData::GetFromLevel(iLevel);
    if (!row || row->m_iExpNeed == 0)
        return 0;
    return std::min(1.0f, float(row->m_iExpNeed + iExp - row->m_iExpTotal) / float(row->m_iExpNeed));
}

void SetSlider(const Handle<Slider>& slider, float fMin, float fMax, float fValue)
{
    if (!slider)
        return;
    // The range is set ahead of the value, so that the value is judged against the new bounds and
    // not those of the last hero. The value is set with notice, so the slider's change handler can
    // run inside this call.
    slider->wholeNumbers(true);
    slider->minValue(fMin);
    slider->maxValue(fMax);
    slider->value(fValue);
}

} // namespace

// ---- Set-up ----

void UIPanelExpRefinery::OnCreate()
{
    UIFocusWindow::OnCreate();
    UserManager::UserLevel().AddObserver({this, &UIPanelExpRefinery::OnUserLevel}, true);
    UserManager::ExpRefineryLevel().AddObserver({this, &UIPanelExpRefinery::_OnChangedRefineryLevel}, true);
    UserManager::onItemUpdated.Add(this, &UIPanelExpRefinery::OnItemUpdated);
    OnCompleteExpRefinery.Add(this, &UIPanelExpRefinery::_OnCompleteExpRefinery);
}

void UIPanelExpRefinery::OnDestroy()
{
    // Each subscription of OnCreate is taken back here. OnCompleteExpRefinery is static and
    // outlives the panel, so an entry left in it would call into a destroyed window.
    UserManager::UserLevel().DelObserver({this, &UIPanelExpRefinery::OnUserLevel});
    UserManager::ExpRefineryLevel().DelObserver({this, &UIPanelExpRefinery::_OnChangedRefineryLevel});
    UserManager::onItemUpdated.RemoveAll(this);
    OnCompleteExpRefinery.RemoveAll(this);
    UIFocusWindow::OnDestroy();
}

void UIPanelExpRefinery::ClearWindow()
{
    // The hero goes first: a refresh set off by the sliders below then returns at once. The
    // refinery row and level stay, as they belong to the user and not to the hero.
    _charData = nullptr;
    _expectNextChar = nullptr;
    _iHaveExpGemCount = _iExpectUseExpGemCount = _iExpectUseGoldAmount = 0;
    _iMaxKestrelLevel = _iExpectKestrelLevel = _iGettableLevel = _iOnClickItemValue = 0;
    m_txtExpGemCount->text(Format(GemCountFormat, 0));
    m_txtExpectUseCount->text(Format(GemCountFormat, 0));
    m_objLevelUpEffect->SetActive(false);
    m_objDisableStartBtn->SetActive(true);
    // The slider's handler keeps the gem count while this is set.
    _iOnClickItemValue = 1;
    SetSlider(m_sldKestrelLevel, 0, 0, 0);
    _iOnClickItemValue = 0;
    SetSlider(m_sldDisableGauge, 0, 1, 1);
    for (const auto& label : {m_txtBeforeKestrelLevel, m_txtAfterKestrelLevel, m_txtSldBeforeKestrelLevel,
                              m_txtSldAfterKestrelLevel, m_txtSldMaxKestrelLevel})
        SetTextEx(label, "");
    for (const auto& bar : {m_sldBeforeKestrelLevel, m_sldAfterKestrelLevel}) {
        if (bar)
            bar->value(0);
    }
    m_txtBeforeKestrelLevelPer->text("0%");
    m_txtAfterKestrelLevelPer->text("0%");
    m_txtPlusExp->text(Format("+{0} EXP", 0));
    m_txtUseGold->text("0");
}

void UIPanelExpRefinery::InitWindow(const Ref<Character>& charData)
{
    // Held apart from the argument: a refresh for the shown hero passes `_charData` itself, which the clearing empties.
    const Ref<Character> hero = charData;
    ClearWindow();
    // The user's level decides how high a hero may go. Without its row the window stays cleared
    // and holds no hero.
    const auto levelRow = UserExpData::GetTableData(UserManager::UserLevel());
    if (!levelRow)
        return;
    _iMaxKestrelLevel = levelRow->m_iMaxKestrelLevel;
    if (_iMaxKestrelLevel > 0)
        m_txtSldMaxKestrelLevel->text(ToText(_iMaxKestrelLevel));
    if (hero) {
        _charData = hero;
        // The stats are copied before any gem is spent, so that the result popup can set the old
        // ones beside the new.
        _prevCharStat = hero->characterStat();
    } else {
        // The steps below still run without a hero and show just the stored gems. The picker's
        // choice comes back through _OnSelectedKestrel, which starts this method again.
        OnClickSelectKestrel();
    }
    _GetRequireMaxExpValue();
    _InitSlider();
    RefreshExpRefineryInfo();
    if (m_compKestrelModel)
        m_compKestrelModel->InitCharacter(_charData, true, {}, false);
}

// Finds the total exp at which the highest allowed level begins, which is where the level below it
// ends: for a highest level of 50 the row of 49 is read. Without such a row the former total
// stays.
void UIPanelExpRefinery::_GetRequireMaxExpValue()
{
    if (!_charData)
        return;
    if (const auto row = KestrelExpData::GetFromLevel(_iMaxKestrelLevel - 1))
        _iKestrelMaxLevelTotalExp = row->m_iExpTotal;
}

void UIPanelExpRefinery::_InitSlider()
{
    if (const auto gems = UserManager::GetItemID(GameConstants::ITEM_ID_EXP_GEM)) {
        _iHaveExpGemCount = gems->amount();
        m_txtExpGemCount->text(Format(GemCountFormat, _iHaveExpGemCount));
    }
    if (!_charData)
        return;
    _iExpectKestrelLevel = _charData->m_iLevel;
    // The limit is opened to the top before the slider is set, because the slider's change handler
    // holds the target to _iGettableLevel and would otherwise use the old one. The true limit
    // follows below.
    _iGettableLevel = _iMaxKestrelLevel;
    SetSlider(m_sldKestrelLevel, float(_charData->m_iLevel), float(_iMaxKestrelLevel), 0);
    m_txtSldAfterKestrelLevel->text(ToText(_iExpectKestrelLevel));

    // The reach is the hero's exp plus that of every stored gem: 30 gems of 100 exp on a hero with
    // 500 give 3500, and the level holding that total, cut to the highest allowed, is the limit.
    // Without a matching row the hero's own level is the limit.
    const int iReachable = _expRefineryData ? _expRefineryData->GetRewardExp() * _iHaveExpGemCount : 0;
    const auto reached = KestrelExpData::GetFromExp(iReachable + _charData->m_iExp);
    _iGettableLevel = std::min(_iMaxKestrelLevel, reached ? reached->m_iLevel : int(_charData->m_iLevel));
    // The gauge has the same range as the level slider, so its value marks on that scale how far
    // the gems reach.
    SetSlider(m_sldDisableGauge, float(_charData->m_iLevel), float(_iMaxKestrelLevel), float(_iGettableLevel));
}

// ---- Refresh ----

void UIPanelExpRefinery::ShowLevelAndRate(const Handle<Label>& label, const Handle<Slider>& bar,
                                          const Handle<Label>& percent, const Handle<Label>& number, int iLevel,
                                          int iExp) const
{
    SetTextEx(label, StringData::FormatLevel(iLevel));
    SetTextEx(number, ToText(iLevel));
    const float fRate = ExpRate(iLevel, iExp);
    SetTextEx(percent, StringData::FormatExpRate(fRate));
    if (bar)
        bar->value(fRate);
}

void UIPanelExpRefinery::RefreshExpRefineryInfo()
{
    if (!_charData)
        return;
    // A negative count becomes zero before exp and gold are worked out from it.
    _iExpectUseExpGemCount = std::max(0, _iExpectUseExpGemCount);
    const int iLevel = _charData->m_iLevel;
    const int iExp = _charData->m_iExp;
    ShowLevelAndRate(m_txtBeforeKestrelLevel, m_sldBeforeKestrelLevel, m_txtBeforeKestrelLevelPer,
                     m_txtSldBeforeKestrelLevel, iLevel, iExp);

    // A running event changes just the colour and outline of the number here; the count itself is
    // the same with or without it.
    const bool bExpEvent = HasEvent(EInGameEventType::EET_EXP_TOWER_EXP);
    m_txtExpectUseCount->text(
        bExpEvent
            ? Concat("x", Format(EventColorFormat, InGameEventManager::EXP_GEM_USE_DEC_COLOR, _iExpectUseExpGemCount))
            : Format(GemCountFormat, _iExpectUseExpGemCount));
    m_txtExpectUseCount->outline(bExpEvent ? EventOutline : 0);

    // With 900 exp, a gain of 300 and a ceiling of 1000, the gain is cut to 100 while the gem
    // count stays as chosen. A hero already past the ceiling gets a negative gain, which the label
    // shows as 0.
    int iGain = _expRefineryData ? _expRefineryData->GetRewardExp() * _iExpectUseExpGemCount : 0;
    // The hero never passes the start of its highest allowed level.
    if (iExp + iGain > _iKestrelMaxLevelTotalExp)
        iGain = _iKestrelMaxLevelTotalExp - iExp;

    // The preview is a separate character with the hero's identity, level, evolution and upgrade,
    // so giving it exp leaves the owned hero as it is. Its level is read only after SetExp.
    _expectNextChar = Character::CreateKestrelLevel(_charData->UID(), _charData->charID(), iLevel,
                                                    _charData->m_iEvolution, _charData->m_iUpgrade);
    if (!_expectNextChar)
        return;
    _expectNextChar->SetExp(iExp + iGain);
    m_txtPlusExp->text(Format("+{0} EXP", std::max(0, iGain)));
    const int iNextLevel = _expectNextChar->m_iLevel;
    ShowLevelAndRate(m_txtAfterKestrelLevel, m_sldAfterKestrelLevel, m_txtAfterKestrelLevelPer,
                     m_txtSldAfterKestrelLevel, iNextLevel, _expectNextChar->m_iExp);
    // Mends a stack overflow: the slider's change handler refreshes, and this refresh moved the slider with notice.
    m_isMovingSlider = true;
    // The slider follows the preview, so gem steps move it too. For a hero at the top, say 50 of
    // 50, the range would be empty; a minimum of 49 puts the value at the full end.
    m_sldKestrelLevel->value(float(iNextLevel));
    // At the top the bar shows full.
    if (iLevel == _iMaxKestrelLevel)
        m_sldKestrelLevel->minValue(float(iLevel - 1));
    m_isMovingSlider = false;

    // The price is per gem: 15 gems at 200 gold each come to 3000, shown as 3,000.
    // OnClickStartRefinery compares this same amount with the user's gold.
    _iExpectUseGoldAmount =
        std::max(0, (_expRefineryData ? _expRefineryData->GetUseGold() : 0) * _iExpectUseExpGemCount);
    const bool bGoldEvent = HasEvent(EInGameEventType::EET_EXP_TOWER_GOLD);
    m_txtUseGold->text(
        bGoldEvent ? Format("<color={0}>{1:N0}</color>", InGameEventManager::GOLD_USE_DEC_COLOR, _iExpectUseGoldAmount)
                   : Format("{0:N0}", _iExpectUseGoldAmount));
    m_txtUseGold->outline(bGoldEvent ? EventOutline : 0);
    m_objDisableStartBtn->SetActive(_iExpectUseExpGemCount < 1);
    _GetRequireMaxExpValue();
}

// ---- Choosing the target ----

int UIPanelExpRefinery::_GetRequireExpGemCountToLevel(int iLevel) const
{
    // The hero's own level costs nothing, and 0 is also the answer when a needed row or the hero
    // is missing.
    if (!_charData || iLevel <= 0 || iLevel == _charData->m_iLevel || !_expRefineryData)
        return 0;
    // A level is reached where the one below it ends. For target 12, with level 11 ending at 1500
    // and a hero at 1200 exp, the gems have to cover 300.
    const auto row = KestrelExpData::GetFromLevel(iLevel - 1);
    if (!row)
        return 0;
    return _expRefineryData->GetNeedExpGemAmount(row->m_iExpTotal - _charData->m_iExp);
}

void UIPanelExpRefinery::OnChangedLevelSliderValue()
{
    // The refresh moves the slider itself; such a move must not be taken for the player's.
    if (m_isMovingSlider)
        return;
    _iExpectKestrelLevel = int(m_sldKestrelLevel->value());
    // The raw value is compared as well as the whole one: 12.4 becomes 12 and would pass a limit
    // of 12, yet the handle has to snap back. That is done without notice, so this handler isn't
    // entered again.
    if (m_sldKestrelLevel->value() > float(_iGettableLevel) || _iExpectKestrelLevel > _iGettableLevel) {
        _iExpectKestrelLevel = _iGettableLevel;
        m_sldKestrelLevel->SetWithoutNotify(float(_iGettableLevel));
    }
    // A nonzero item value means the count was set directly; working it out from the level would
    // overwrite it with the count for the start of that level.
    if (_iOnClickItemValue == 0)
        _iExpectUseExpGemCount = _GetRequireExpGemCountToLevel(_iExpectKestrelLevel);
    RefreshExpRefineryInfo();
    _iOnClickItemValue = 0;
}

void UIPanelExpRefinery::OnClickSliderValueLevel(int iValue)
{
    if (_charData) {
        // A hero outside the allowed levels can't be stepped. A target still at zero starts from
        // the hero's level.
        if (_charData->m_iLevel < 1 || _charData->m_iLevel > _iMaxKestrelLevel)
            return;
        if (_iExpectKestrelLevel < 1)
            _iExpectKestrelLevel = _charData->m_iLevel;
    }
    const float fMin = m_sldKestrelLevel->minValue();
    // The upper bound is never below the lower one, which std::clamp requires. From 10, a step of
    // 5 gives 15, and a reach of 12 then cuts it to 12.
    _iExpectKestrelLevel = std::clamp(_iExpectKestrelLevel + iValue, int(fMin), std::max(int(fMin), _iMaxKestrelLevel));
    _iExpectKestrelLevel = std::min(_iExpectKestrelLevel, _iGettableLevel);
    _iExpectUseExpGemCount = _GetRequireExpGemCountToLevel(_iExpectKestrelLevel);
    m_sldKestrelLevel->SetWithoutNotify(float(_iExpectKestrelLevel));
    RefreshExpRefineryInfo();
}

void UIPanelExpRefinery::OnClickSliderValueItem(int iValue)
{
    // A step past the stock is refused as a whole and not cut: with 30 gems held and 25 chosen, a
    // step of 10 does nothing.
    if (!_charData || _charData->m_iLevel == _iMaxKestrelLevel || _iHaveExpGemCount < _iExpectUseExpGemCount + iValue)
        return;
    // Once the preview stands at the highest level only further gems are refused; a negative step
    // still takes some back.
    if (iValue >= 1 && _expectNextChar && _expectNextChar->m_iLevel >= _iMaxKestrelLevel)
        return;
    _iOnClickItemValue = iValue;
    // The lower bound serves the negative steps: 3 chosen and a step of -10 give 0.
    _iExpectUseExpGemCount = std::clamp(_iExpectUseExpGemCount + iValue, 0, _iHaveExpGemCount);
    RefreshExpRefineryInfo();
    _iOnClickItemValue = 0;
}

// ---- Other windows ----

void UIPanelExpRefinery::OnClickSelectKestrel()
{
    if (const auto picker = UIWindowManager::Open<UIPopupKestrelSelect>(WindowNames::KESTREL_SELECT_WINDOW_NAME))
        picker->InitExpRefineryKestrelSelect({this, &UIPanelExpRefinery::_OnSelectedKestrel});
}

void UIPanelExpRefinery::_OnSelectedKestrel(int64_t lKestrelId)
{
    // An id of zero or less, or one without an owned hero, leaves the window as it was.
    if (lKestrelId <= 0)
        return;
    if (const auto hero = UserManager::GetCharacter(lKestrelId))
        InitWindow(hero);
}

void UIPanelExpRefinery::OnClickUpgrade()
{
    if (const auto popup =
            UIWindowManager::Open<UIPopupExpRefineryUpgrade>(WindowNames::EXP_REFINERY_UPGRADE_WINDOW_NAME))
        popup->InitWindow();
}

void UIPanelExpRefinery::OnClickStartRefinery()
{
    if (_iExpectUseExpGemCount <= 0 || !_charData)
        return;
    // Gold is checked before the request goes out. Gems are not checked again, as the step and
    // slider limits were worked out from the stock. The chosen count stays until the completion
    // event clears it.
    if (UserManager::goldServer() < _iExpectUseGoldAmount)
        return CommonUI::OpenNotEnoughPrice(PRICE_TYPE::GOLD);
    NetworkManager::RequestExpUse(_charData->charID(), _iExpectUseExpGemCount);
}

// ---- Events ----

void UIPanelExpRefinery::_OnCompleteExpRefinery(Ref<Character> /*userKestrel*/, int iLevelUp)
{
    // The spent gems are cleared first, so the refresh shows the hero as it now is, with nothing
    // chosen. The event's own hero is not read; the panel uses the one it holds.
    _iExpectUseExpGemCount = 0;
    RefreshExpRefineryInfo();
    if (iLevelUp < 1)
        return _ShowLevelUpEffect();
    if (const auto popup = UIWindowManager::Open<UIPopupUpgrade>(WindowNames::UPGRADE_RESULT_WINDOW_NAME))
        popup->SetKestrelUpgradeInfo(_charData, _prevCharStat);
    // The snapshot is renewed only after the popup was given the old one. Renewed earlier, both
    // sides of its comparison would be the same.
    if (_charData)
        _prevCharStat = _charData->characterStat();
}

void UIPanelExpRefinery::_ShowLevelUpEffect()
{
    // Switching the effect off first makes the switch on a real change, so it starts anew even
    // when it was still active from the last use.
    m_objLevelUpEffect->SetActive(false);
    m_objLevelUpEffect->SetActive(true);
}

void UIPanelExpRefinery::OnUserLevel(int iLevel)
{
    const auto row = UserExpData::GetTableData(iLevel);
    if (!row)
        return;
    // The highest level feeds the slider range, the reach and the exp ceiling, so a shown hero is
    // set up again from the start, which drops the chosen gems.
    _iMaxKestrelLevel = row->m_iMaxKestrelLevel;
    m_txtSldMaxKestrelLevel->text(ToText(_iMaxKestrelLevel));
    if (_charData)
        InitWindow(_charData);
}

void UIPanelExpRefinery::_OnChangedRefineryLevel(int iLevel)
{
    _iExpRefineryLevel = iLevel;
    m_txtRefineryLevel->text(ToText(iLevel));
    // The row has to be in place before InitWindow, which reads the exp and gold per gem from it.
    // Without a row both count as zero.
    _expRefineryData = ExpRefineryData::GetFromLevel(iLevel);
    if (_charData)
        InitWindow(_charData);
}

void UIPanelExpRefinery::OnItemUpdated()
{
    // The stock may have changed, and with it the reach. The target level goes back to the hero's
    // own.
    _InitSlider();
}

// ---- Lifecycle ----

void UIPanelExpRefinery::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPanelExpRefinery::RefreshExpRefineryInfo);
}

void UIPanelExpRefinery::OnDisable()
{
    UIFocusWindow::OnDisable();
    // A hidden panel doesn't repaint on event changes; the colours catch up at its next refresh.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
}

void UIPanelExpRefinery::OnFocused()
{
    UIFocusWindow::OnFocused();
    // The model follows the focus and not the panel's visibility, so it is hidden as soon as
    // another window takes the focus, even if the panel still shows behind it.
    m_compKestrelModel->ShowModel(true);
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelExpRefinery::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    m_compKestrelModel->ShowModel(false);
}

} // namespace orvex
