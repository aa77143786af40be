#pragma once

#include "foundation/StringData.h"
#include "ui/UIPopupWindowBase.h"

#include <array>

namespace orvex {

class Dropdown;
class Label;
class Slider;
class Toggle;
class UIAsyncSprite;

ENUM(OPTION_CATEGORY, GAMEOPTION, LANGUAGE, ACCOUNT, END);

/// The settings: sound, graphics, the switches, the language and the account. Volumes apply at once and are saved
/// on closing; the graphic levels are only chosen here, and applied and saved on closing; the switches and the
/// language apply and save at once. Each control is brought in line with its setting through the handler that its
/// setting's event calls.
class UIOptionWindow final : public UIPopupWindowBase {
public:
    using CATEGORY = orvex::OPTION_CATEGORY;
    static constexpr int CategoryCount = static_cast<int>(CATEGORY::END);
    static constexpr std::array QUALITY_STRING_CODE{"STRING_CODE_VERY_LOW", "STRING_CODE_LOW", "STRING_CODE_MID",
                                                    "STRING_CODE_HIGH", "STRING_CODE_ULTRA"};

    static void Describe(Type<UIOptionWindow>& type);

    /// The localised name of a graphic quality level; levels 0 and 1 are both the lowest.
    static std::string GraphicQualityName(int level);
    /// The localised name of a frame-rate or resolution level.
    static std::string LevelName(int level);

    void ShowCategory(CATEGORY category);
    void OnClickCategory(int category);
    void OnEventEscape() override { OnClickClose(); }
    void OnClickClose() override;

    // The controls
    void OnSliderBGM(float value);
    void OnSliderEffects(float value);
    void OnSliderGraphics(float value);
    void OnSliderFrameRates(float value);
    void OnSliderResolution(float value);
    void OnToggleStoryOn(bool on);
    void OnToggleBloomOn(bool on);
    void OnToggleNoticePush(bool on);
    void OnToggleGamePush(bool on);
    void OnToggleIdleSuggestion(bool on);
    void OnDropdownLanguage(int index);
    void OnClickCopy();
    void OnClickAccountInfo();
    void OnClickLogOut();
    void OnClickUnregister();
    void ConfirmUnregister();
    void OnClickCoupon();
    void OnClickCredit();
    void OnClickChangeServer();
    void OnClickFacebook();
    void OnClickTutorial();
    void OnClickCS() {}
    void OnClickGamePlatform() {}

    // Bringing a control in line with its setting
    void OnChangedVolumeBGM(float volume);
    void OnChangedVolumeEffects(float volume);
    void OnChangedGraphicQuality(int level);
    void OnChangedFrameRate(int level);
    void OnChangedResoultion(int level);
    void OnChangedLanguage(LANGUAGE language);
    void OnChangedStoryOn(bool on);
    void OnChangedBloomOn(bool on);
    void OnChangedNoticePush(bool on);
    void OnChangedGamePush(bool on);
    void OnChangedIdleSuggestion(bool on);
    /// Shows the log-out and withdrawal buttons only to an account that is more than a guest's.
    void OnChangedLoginType();
    /// A guest account has been linked.
    void OnAccountComplete();

    CATEGORY category() const { return m_eCategory; }
    int selectedGraphicQuality() const { return m_iSelectedGraphicQuality; }
    int selectedFrameRate() const { return m_iSelectedFrameRate; }
    int selectedResolution() const { return m_iSelectedResolution; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void FillLanguages();
    void ShowAccountLink();
    static void ShowOnOff(const Handle<Label>& on, const Handle<Label>& off, bool isOn);
    static void BringToggleInLine(const Handle<Toggle>& toggle, const Handle<Label>& on, const Handle<Label>& off,
                                  bool isOn);
    static void WritePercent(const Handle<Label>& label, float value);

    Handle<Slider> m_sliderBGM;
    Handle<Label> m_txtBGM;
    Handle<Slider> m_sliderEffects;
    Handle<Label> m_txtEffect;
    Handle<Slider> m_sliderGraphic;
    Handle<Label> m_txtGraphic;
    Handle<Slider> m_sliderFrame;
    Handle<Label> m_txtFrame;
    Handle<Slider> m_sliderResolution;
    Handle<Label> m_txtResolution;
    Handle<Dropdown> m_dropLanguage;
    Handle<UIAsyncSprite> m_sprGPGS, m_sprGC;
    Handle<Toggle> m_toggleStoryOn;
    Handle<Label> m_txtStoryOn, m_txtStoryOff;
    Handle<Toggle> m_toggleBloomOn;
    Handle<Label> m_txtBloomOn, m_txtBloomOff;
    Handle<Toggle> m_toggleNoticePush;
    Handle<Label> m_txtNoticePush, m_txtNoticePushOff;
    Handle<Toggle> m_toggleGamePush;
    Handle<Label> m_txtGamePush, m_txtGamePushOff;
    Handle<Toggle> m_toggleIdleSuggestion;
    Handle<Label> m_txtIdleSuggestionOn, m_txtIdleSuggestionOff;
    Handle<Node> m_objFacebook;
    Handle<Label> m_txtUserAccount;
    Handle<Node> m_objLogout, m_objUnregister;
    Handle<Node> m_objManageAccount;
    Handle<Node> m_objCoupon;
    CATEGORY m_eCategory = CATEGORY::GAMEOPTION;
    List<Handle<Toggle>> m_arToggleCategories;
    List<Handle<Node>> m_arObjCategories;
    int m_iSelectedGraphicQuality = 0;
    int m_iSelectedFrameRate = 0;
    int m_iSelectedResolution = 0;
    Handle<Label> m_textBuildVersion;
    /// The version of the content, as the login screen shows it beside the build label.
    Handle<Label> m_textVersionNumber;
};

} // namespace orvex
