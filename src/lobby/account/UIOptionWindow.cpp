/*
 * Keeps the option controls and the settings behind them equal in both directions. A player's move
 * enters through an OnSlider, OnToggle or OnDropdown method, which passes it to the setting; a
 * setting's event enters through an OnChanged method, which moves the control. The handlers for
 * volumes, switches and language stop once both sides agree, and this ends the echo between them.
 * The three graphic levels instead wait in the m_iSelected fields until OnClickClose.
 * Subscriptions last from OnCreate to OnDestroy, and OnEnable calls the same OnChanged handlers by
 * hand to catch up.
 */
#include "lobby/account/UIOptionWindow.h"

#include "assets/ClientConfig.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/Settings.h"
#include "foundation/SoundManager.h"
#include "platform/device/Device.h"
#include "platform/render/Quality.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "startup/EngineManager.h"
#include "startup/PlinthManager.h"
#include "startup/popups/UIPopupCoupon.h"
#include "startup/popups/UIPopupCredit.h"
#include "startup/popups/UIPopupServerSelect.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIPopupWebPage.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIOptionWindow, UIPopupWindowBase)
{
    FIELDS(m_sliderBGM, m_txtBGM, m_sliderEffects, m_txtEffect, m_sliderGraphic, m_txtGraphic, m_sliderFrame,
           m_txtFrame, m_sliderResolution, m_txtResolution, m_dropLanguage, m_sprGPGS, m_sprGC, m_toggleStoryOn,
           m_txtStoryOn, m_txtStoryOff, m_toggleBloomOn, m_txtBloomOn, m_txtBloomOff, m_toggleNoticePush,
           m_txtNoticePush, m_txtNoticePushOff, m_toggleGamePush, m_txtGamePush, m_txtGamePushOff,
           m_toggleIdleSuggestion, m_txtIdleSuggestionOn, m_txtIdleSuggestionOff, m_objFacebook, m_txtUserAccount,
           m_objLogout, m_objUnregister, m_objManageAccount, m_objCoupon, m_eCategory, m_arToggleCategories,
           m_arObjCategories, m_textBuildVersion, m_textVersionNumber);
    METHODS(OnClickCategory, OnSliderBGM, OnSliderEffects, OnSliderGraphics, OnSliderFrameRates, OnSliderResolution,
            OnToggleStoryOn, OnToggleBloomOn, OnToggleNoticePush, OnToggleGamePush, OnToggleIdleSuggestion,
            OnDropdownLanguage, OnClickCopy, OnClickAccountInfo, OnClickLogOut, OnClickUnregister, OnClickCoupon,
            OnClickCredit, OnClickChangeServer, OnClickFacebook, OnClickTutorial, OnClickCS, OnClickGamePlatform);
}

namespace {

constexpr auto GameIdCopied = "STRING_CODE_GAME_ID_COPIED";
constexpr auto ConfirmUnregisterText = "STRING_CODE_CONFIRM_UNREGISTER";

std::string QualityText(int index)
{
    // The array holds five codes, so last is 4. An index of -1 becomes 0 and one of 7 becomes 4;
    // without the clamp such a level would read outside the array.
    const int last = static_cast<int>(UIOptionWindow::QUALITY_STRING_CODE.size()) - 1;
    return StringData::GetLocalizedString(UIOptionWindow::QUALITY_STRING_CODE[std::clamp(index, 0, last)]);
}

void WriteText(const Handle<Label>& label, const std::string& text)
{
    // An unbound label is skipped, so callers can pass an optional label without a check of their
    // own.
    if (label)
        label->text(text);
}

} // namespace

std::string UIOptionWindow::GraphicQualityName(int level)
{
    // Graphic levels count from 1, hence the shift: level 3 gives index 2, STRING_CODE_MID. Level
    // 0 gives -1, which QualityText raises to 0.
    return QualityText(level - 1);
}

std::string UIOptionWindow::LevelName(int level)
{
    // These levels count from 0 and need no shift, so level 3 is STRING_CODE_HIGH here, one name
    // above the same number in GraphicQualityName.
    return QualityText(level);
}

// ---- Life ----

void UIOptionWindow::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    // The dropdown needs its options before OnChangedLanguage can look up the current language
    // among them.
    FillLanguages();
    // Each Add from here on is matched by a Remove in OnDestroy with the same object and method. A
    // new subscription needs both, or its event would go on calling a window that is gone.
    SoundManager::onVolumeBGM.Add(this, &UIOptionWindow::OnChangedVolumeBGM);
    SoundManager::onVolumeEffects.Add(this, &UIOptionWindow::OnChangedVolumeEffects);
    EngineManager::onGraphicQuality.Add(this, &UIOptionWindow::OnChangedGraphicQuality);
    EngineManager::onFrameRate.Add(this, &UIOptionWindow::OnChangedFrameRate);
    EngineManager::onScreenResolution.Add(this, &UIOptionWindow::OnChangedResoultion);
    StringData::s_onLanguage.Add(this, &UIOptionWindow::OnChangedLanguage);
    Vorn5DataManager::s_onStoryAlwaysOn.Add(this, &UIOptionWindow::OnChangedStoryOn);
    Vorn5DataManager::s_onBloomOn.Add(this, &UIOptionWindow::OnChangedBloomOn);
    Vorn5DataManager::s_onNoticePush.Add(this, &UIOptionWindow::OnChangedNoticePush);
    Vorn5DataManager::s_onGamePush.Add(this, &UIOptionWindow::OnChangedGamePush);
    Vorn5DataManager::s_onIdleSuggestion.Add(this, &UIOptionWindow::OnChangedIdleSuggestion);

    // Both badges start hidden, and either may be left unbound.
    for (const auto& badge : {m_sprGPGS, m_sprGC})
        if (badge)
            badge->SetActive(false);
    ShowAccountLink();
    // These two objects are used without a check, unlike the badges above, so the layout has to
    // bind them.
    m_objFacebook->SetActive(ClientConfig::UseFacebookLink);
    m_objCoupon->SetActive(ClientConfig::UseCoupon);
}

void UIOptionWindow::OnDestroy()
{
    SoundManager::onVolumeBGM.Remove(this, &UIOptionWindow::OnChangedVolumeBGM);
    SoundManager::onVolumeEffects.Remove(this, &UIOptionWindow::OnChangedVolumeEffects);
    EngineManager::onGraphicQuality.Remove(this, &UIOptionWindow::OnChangedGraphicQuality);
    EngineManager::onFrameRate.Remove(this, &UIOptionWindow::OnChangedFrameRate);
    EngineManager::onScreenResolution.Remove(this, &UIOptionWindow::OnChangedResoultion);
    StringData::s_onLanguage.Remove(this, &UIOptionWindow::OnChangedLanguage);
    Vorn5DataManager::s_onStoryAlwaysOn.Remove(this, &UIOptionWindow::OnChangedStoryOn);
    Vorn5DataManager::s_onBloomOn.Remove(this, &UIOptionWindow::OnChangedBloomOn);
    Vorn5DataManager::s_onNoticePush.Remove(this, &UIOptionWindow::OnChangedNoticePush);
    Vorn5DataManager::s_onGamePush.Remove(this, &UIOptionWindow::OnChangedGamePush);
    Vorn5DataManager::s_onIdleSuggestion.Remove(this, &UIOptionWindow::OnChangedIdleSuggestion);
    // The base class is torn down last, after this window has stopped listening, in the reverse of
    // the order in OnCreate.
    UIPopupWindowBase::OnDestroy();
}

void UIOptionWindow::OnEnable()
{
    UIPopupWindowBase::OnEnable();
    // The levels to apply on closing start as the current ones. A slider that already stands at its level reports
    // nothing below, and closing would otherwise apply and save a level that the player never chose.
    m_iSelectedGraphicQuality = Quality::level();
    m_iSelectedFrameRate = EngineManager::frameRateLevel();
    m_iSelectedResolution = EngineManager::ScreenResolutionLevel();

    const Handle<SoundManager> sound = SoundManager::Instance();
    // The values are pushed through the event handlers, so opening the window and a later change
    // of a setting take the same path to the control and its label.
    OnChangedVolumeBGM(sound->volumeBGM());
    OnChangedVolumeEffects(sound->volumeEffect());
    OnChangedGraphicQuality(Quality::level());
    OnChangedFrameRate(EngineManager::frameRateLevel());
    OnChangedResoultion(EngineManager::ScreenResolutionLevel());
    // This call also writes the three level names from the m_iSelected fields, so those have to be
    // set before it.
    OnChangedLanguage(StringData::currentLanguage());
    OnChangedStoryOn(Vorn5DataManager::isStoryAlwaysOn());
    OnChangedBloomOn(Vorn5DataManager::isBloomOn());
    OnChangedNoticePush(Vorn5DataManager::isNoticePushOn());
    OnChangedGamePush(Vorn5DataManager::isGamePushOn());
    OnChangedIdleSuggestion(Vorn5DataManager::isIdleSuggestionOn());
    WriteText(m_txtUserAccount, PlinthManager::Instance()->UserID());
    WriteText(m_textBuildVersion, Settings::current().buildLabel);
    WriteText(m_textVersionNumber, "v" + Vorn5DataManager::BundleVersion().ToString());
}

void UIOptionWindow::FillLanguages()
{
    // Clearing first keeps a second call from listing every language twice.
    m_dropLanguage->ClearOptions();
    for (const auto& [language, name] : StringData::s_dicOptionLanguage)
        m_dropLanguage->AddOption(name);
}

void UIOptionWindow::ShowAccountLink()
{
    const auto platform = PlinthManager::Instance();
    // Linking is an offer for guests only, so any other login type hides it. For a guest it
    // appears when CheckMapping returns false.
    if (platform->LoginType() != PlinthManager::PlinthLoginType::PlinthLoginTypeGuest)
        m_objManageAccount->SetActive(false);
    else if (!platform->CheckMapping())
        m_objManageAccount->SetActive(true);
}

// ---- Pages ----

void UIOptionWindow::ShowCategory(CATEGORY category)
{
    // The category is stored before the toggle is switched on. If the toggle reports that change
    // to OnClickCategory, the category already matches and the call ends there instead of coming
    // back here.
    m_eCategory = category;
    const int index = static_cast<int>(category);
    if (const auto toggle = m_arToggleCategories.Get(index))
        toggle->isOn(true);
    // One pass shows the chosen page and hides the others, so no record of the previous page is
    // needed. Empty slots are skipped.
    for (int i = 0; i < m_arObjCategories.Count(); ++i)
        if (const auto page = m_arObjCategories[i])
            page->SetActive(i == index);
}

void UIOptionWindow::OnClickCategory(int category)
{
    // END is not a page: CategoryCount is 3, so only 0 to 2 pass. The page already open is refused
    // too, which also stops the echo from ShowCategory.
    if (category < 0 || category >= CategoryCount || category == static_cast<int>(m_eCategory))
        return;
    const auto toggle = m_arToggleCategories.Get(category);
    // A change of tab can report both the toggle going off and the one coming on. Only a toggle
    // that is now on may open its page.
    if (toggle && toggle->isOn())
        ShowCategory(static_cast<CATEGORY>(category));
}

void UIOptionWindow::OnClickClose()
{
    // Escape comes through here as well. A way of closing that went round this method would drop
    // the chosen levels, since the next OnEnable overwrites them with those in force.
    SoundManager::Instance()->SaveSettings();
    EngineManager::SetGraphicQuality(m_iSelectedGraphicQuality, false);
    EngineManager::SetFrameRate(m_iSelectedFrameRate);
    EngineManager::SetScreenResolution(m_iSelectedResolution);
    // The base close comes last, when the sound settings and all three levels have been handed
    // over.
    UIPopupWindowBase::OnClickClose();
}

// ---- Controls ----

void UIOptionWindow::WritePercent(const Handle<Label>& label, float value)
{
    // The fraction is cut off, not rounded: 0.756 becomes 75.6 and is written as 75.
    WriteText(label, ToText(Math::Truncate<int>(value * 100)));
}

void UIOptionWindow::OnSliderBGM(float value)
{
    const Handle<SoundManager> sound = SoundManager::Instance();
    // When OnChangedVolumeBGM moves the slider, the report arrives here with the volume already in
    // force and ends.
    if (sound->volumeBGM() == value)
        return;
    sound->volumeBGM(value);
    // The label has to be written here: after a drag the slider already stands at the new volume,
    // so OnChangedVolumeBGM returns before it reaches the label.
    WritePercent(m_txtBGM, value);
}

void UIOptionWindow::OnSliderEffects(float value)
{
    const Handle<SoundManager> sound = SoundManager::Instance();
    // Same echo stop as for the music volume; the exact float comparison works because the same
    // value travels round unchanged.
    if (sound->volumeEffect() == value)
        return;
    sound->volumeEffect(value);
    WritePercent(m_txtEffect, value);
}

void UIOptionWindow::OnSliderGraphics(float value)
{
    // Only the choice and its name change here; the engine is not called until OnClickClose. The
    // slider's float is cut to a whole level, so 2.9 counts as 2.
    m_iSelectedGraphicQuality = Math::Truncate<int>(value);
    WriteText(m_txtGraphic, GraphicQualityName(m_iSelectedGraphicQuality));
}

void UIOptionWindow::OnSliderFrameRates(float value)
{
    m_iSelectedFrameRate = Math::Truncate<int>(value);
    WriteText(m_txtFrame, LevelName(m_iSelectedFrameRate));
}

void UIOptionWindow::OnSliderResolution(float value)
{
    m_iSelectedResolution = Math::Truncate<int>(value);
    WriteText(m_txtResolution, LevelName(m_iSelectedResolution));
}

void UIOptionWindow::ShowOnOff(const Handle<Label>& on, const Handle<Label>& off, bool isOn)
{
    // The two labels are opposites, so one of them shows at a time. Either may be unbound.
    if (on)
        on->SetActive(isOn);
    if (off)
        off->SetActive(!isOn);
}

void UIOptionWindow::OnToggleStoryOn(bool on)
{
    // A report caused by BringToggleInLine finds the setting already equal and stops here. A
    // player's tap finds it different and goes on to store it.
    if (on == Vorn5DataManager::isStoryAlwaysOn())
        return;
    Vorn5DataManager::isStoryAlwaysOn(on);
    // After a tap the toggle already matches the setting, so BringToggleInLine returns early and
    // leaves the labels to this line.
    ShowOnOff(m_txtStoryOn, m_txtStoryOff, on);
}

void UIOptionWindow::OnToggleBloomOn(bool on)
{
    if (on == Vorn5DataManager::isBloomOn())
        return;
    Vorn5DataManager::isBloomOn(on);
    ShowOnOff(m_txtBloomOn, m_txtBloomOff, on);
}

void UIOptionWindow::OnToggleNoticePush(bool on)
{
    if (on == Vorn5DataManager::isNoticePushOn())
        return;
    Vorn5DataManager::isNoticePushOn(on);
    ShowOnOff(m_txtNoticePush, m_txtNoticePushOff, on);
}

void UIOptionWindow::OnToggleGamePush(bool on)
{
    if (on == Vorn5DataManager::isGamePushOn())
        return;
    Vorn5DataManager::isGamePushOn(on);
    ShowOnOff(m_txtGamePush, m_txtGamePushOff, on);
}

void UIOptionWindow::OnToggleIdleSuggestion(bool on)
{
    if (on == Vorn5DataManager::isIdleSuggestionOn())
        return;
    Vorn5DataManager::isIdleSuggestionOn(on);
    ShowOnOff(m_txtIdleSuggestionOn, m_txtIdleSuggestionOff, on);
}

void UIOptionWindow::OnDropdownLanguage(int index)
{
    // The index is checked before it is used to read the option list below.
    if (!m_dropLanguage->options().HasIndex(index))
        return;
    // The language is found from the option's text, not its position, so the order of the list
    // carries no meaning.
    const LANGUAGE language = StringData::GetOptionLanguage(m_dropLanguage->options()[index]);
    // Moving the dropdown in OnChangedLanguage can report back here; the comparison keeps that
    // from setting the same language again.
    if (language != StringData::currentLanguage())
        StringData::currentLanguage(language);
}

void UIOptionWindow::OnClickCopy()
{
    const std::string id = m_txtUserAccount->text();
    Device::clipboard(id);
    // The clipboard is read back, and the player is told of a copy only if it really holds the id.
    if (Device::clipboard() == id)
        GlobalTopUI::OpenOkPopUp(GameIdCopied);
}

void UIOptionWindow::OnClickAccountInfo()
{
    PlinthManager::Instance()->ShowAccountInfo();
}

void UIOptionWindow::OnClickLogOut()
{
    PlinthManager::Instance()->Logout();
}

void UIOptionWindow::OnClickUnregister()
{
    // The click alone leaves the account untouched; ConfirmUnregister is handed to the popup and
    // does the work when called back.
    GlobalTopUI::OpenYesNoPopUp(ConfirmUnregisterText, {this, &UIOptionWindow::ConfirmUnregister});
}

void UIOptionWindow::ConfirmUnregister()
{
    PlinthManager::Instance()->UnregisterAccount();
}

void UIOptionWindow::OnClickCoupon()
{
    // The popup is filled only if Open returned one. The credit and server popups below follow the
    // same pattern.
    if (const auto coupon = UIWindowManager::Open<UIPopupCoupon>(WindowNames::COUPON_POPUP_NAME))
        coupon->InitCoupon();
}

void UIOptionWindow::OnClickCredit()
{
    if (const auto credit = UIWindowManager::Open<UIPopupCredit>(WindowNames::CREDIT_POPUP_NAME))
        credit->InitCredit();
}

void UIOptionWindow::OnClickChangeServer()
{
    if (const auto servers = UIWindowManager::Open<UIPopupServerSelect>(WindowNames::SERVER_LIST))
        servers->InitServerSelect();
}

void UIOptionWindow::OnClickFacebook()
{
    UIPopupWebPage::OpenPage("", Settings::current().socialPageUrl);
}

void UIOptionWindow::OnClickTutorial()
{
    TutorialManager::StartStep(TUTORIAL_STEP::FIRST_COMBAT, true);
}

// ---- In line with the settings ----

void UIOptionWindow::OnChangedVolumeBGM(float volume)
{
    // After a drag the slider already holds this volume, and the round trip ends here.
    if (m_sliderBGM->value() == volume)
        return;
    m_sliderBGM->value(volume);
    // The text is taken from the slider after the move, so the number agrees with where the handle
    // stands.
    WritePercent(m_txtBGM, m_sliderBGM->value());
}

void UIOptionWindow::OnChangedVolumeEffects(float volume)
{
    if (m_sliderEffects->value() == volume)
        return;
    m_sliderEffects->value(volume);
    WritePercent(m_txtEffect, m_sliderEffects->value());
}

void UIOptionWindow::OnChangedGraphicQuality(int level)
{
    // A slider that moves also reports to OnSliderGraphics, which takes the level over as the
    // chosen one. One that does not move reports nothing, so the name is written here in either
    // case.
    m_sliderGraphic->value(float(level));
    WriteText(m_txtGraphic, GraphicQualityName(level));
}

void UIOptionWindow::OnChangedFrameRate(int level)
{
    m_sliderFrame->value(float(level));
    WriteText(m_txtFrame, LevelName(level));
}

void UIOptionWindow::OnChangedResoultion(int level)
{
    m_sliderResolution->value(float(level));
    WriteText(m_txtResolution, LevelName(level));
}

void UIOptionWindow::OnChangedLanguage(LANGUAGE language)
{
    // The level names are written by code, so they follow a language chosen here only when written again: else the
    // graphics rows went on in the language left behind.
    WriteText(m_txtGraphic, GraphicQualityName(m_iSelectedGraphicQuality));
    // The chosen levels are used, not those in force. With frame-rate level 3 picked but 1 still
    // in force, the row goes on naming level 3 in the new language.
    WriteText(m_txtFrame, LevelName(m_iSelectedFrameRate));
    WriteText(m_txtResolution, LevelName(m_iSelectedResolution));
    const std::string name = StringData::s_dicOptionLanguage.Get(language, {});
    const auto& options = m_dropLanguage->options();
    // If the dropdown already shows this language, as after a choice made in it, there is nothing
    // to move.
    if (options.Get(m_dropLanguage->value()) == name)
        return;
    const int index = options.FindIndex([&](const std::string& option) { return option == name; });
    // A language that is not among the options gives a negative index, and the dropdown stays
    // where it is.
    if (index >= 0)
        m_dropLanguage->value(index);
}

void UIOptionWindow::BringToggleInLine(const Handle<Toggle>& toggle, const Handle<Label>& on, const Handle<Label>& off,
                                       bool isOn)
{
    // A toggle that already agrees was moved by the player, or needs no change; in the first case
    // the OnToggle method writes the labels.
    if (!toggle || toggle->isOn() == isOn)
        return;
    // The setting already holds this value, so the toggle's report ends at the comparison in its
    // OnToggle method.
    toggle->isOn(isOn);
    ShowOnOff(on, off, isOn);
}

void UIOptionWindow::OnChangedStoryOn(bool on)
{
    BringToggleInLine(m_toggleStoryOn, m_txtStoryOn, m_txtStoryOff, on);
}

void UIOptionWindow::OnChangedBloomOn(bool on)
{
    BringToggleInLine(m_toggleBloomOn, m_txtBloomOn, m_txtBloomOff, on);
}

void UIOptionWindow::OnChangedNoticePush(bool on)
{
    BringToggleInLine(m_toggleNoticePush, m_txtNoticePush, m_txtNoticePushOff, on);
}

void UIOptionWindow::OnChangedGamePush(bool on)
{
    BringToggleInLine(m_toggleGamePush, m_txtGamePush, m_txtGamePushOff, on);
}

void UIOptionWindow::OnChangedIdleSuggestion(bool on)
{
    BringToggleInLine(m_toggleIdleSuggestion, m_txtIdleSuggestionOn, m_txtIdleSuggestionOff, on);
}

void UIOptionWindow::OnChangedLoginType()
{
    const bool isGuest = PlinthManager::Instance()->LoginType() == PlinthManager::PlinthLoginType::PlinthLoginTypeGuest;
    for (const auto& button : {m_objLogout, m_objUnregister})
        if (button)
            button->SetActive(!isGuest);
}

void UIOptionWindow::OnAccountComplete()
{
    // Takes back the offer that ShowAccountLink made, since a linked account has no further use
    // for it.
    m_objManageAccount->SetActive(false);
}

} // namespace orvex
