#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/scene/Asset.h"
#include "ui/UIPopupWindowBase.h"

#include <string>
#include <string_view>

namespace orvex {

class Button;
class Label;

/// The message popup: a title, a message and up to three buttons. There is at most one of each name. A button hides
/// and empties the popup before its callback runs, so the callback may open it again. Texts are ids or ready texts.
/// Most callers want the openers of `GlobalTopUI`.
class UIPopup : public UIPopupWindowBase {
public:
    using EventClick = Callback<>;
    using Text = std::string_view;

    static constexpr auto OK_TEXT_ID = "STRING_CODE_POPUP_OK";
    static constexpr auto CANCEL_TEXT_ID = "STRING_CODE_POPUP_CANCEL";

    static void Describe(Type<UIPopup>& type);

    // Each shows the popup of that name in front, below `parent`. Nothing when the template has no `UIPopup`.

    static Handle<UIPopup> InitPopup(const Ref<Template>& tmpl, Text popupName, Handle<Node> parent);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName, Text title,
                                       Text message, EventClick onClickOk);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName, Text title,
                                       Text message, Text btnOkText, EventClick onClickOk);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName, Text title,
                                       Text message, EventClick onClickYes, EventClick onClickNo);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName, Text title,
                                       Text message, Text btnYesText, Text btnNoText, EventClick onClickYes,
                                       EventClick onClickNo);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName, Text title,
                                       Text message, Text btn1stText, Text btn2ndText, Text btn3rdText,
                                       EventClick onClick1st, EventClick onClick2nd, EventClick onClick3rd);
    static Handle<UIPopup> CreateLinkPopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName, Text title,
                                           Text message, Text szLinkText, EventClick onClickYes, EventClick onClickNo,
                                           EventClick onClickLink);

    static bool IsPopupOpened(Text popupName);
    static void ClosePopup(Text popupName);
    /// Forgets the popups, which stay as they are.
    static void ClearPopup() { s_dicPopUp.Clear(); }

    void UIPopUpSetting(Text title, Text message, Text ClickOkText, EventClick onClickOk);
    void UIPopUpSetting(Text title, Text message, Text ClickYesText, Text ClickNoText, EventClick onClickYes,
                        EventClick onClickNo);
    void UIPopUpSetting(Text title, Text message, Text Click1stText, Text Click2ndText, Text Click3rdText,
                        EventClick onClick1st, EventClick onClick2nd, EventClick onClick3rd);
    void UILinkPopUpSetting(Text title, Text message, Text Link, Text ClickYesText, Text ClickNoText,
                            EventClick onClickYes, EventClick onClickNo, EventClick onClickLink);

    // A part that the template lacks is skipped. The numbered buttons count from 1, and take ready texts only.

    void SetTitleText(Text id);
    void SetMessageText(Text id);
    void SetYesButtonText(Text id);
    void SetNoButtonText(Text id);
    void SetOkButtonText(Text id);
    void SetLinkText(Text id);
    void Set3ButtonText(int iNum, Text text);
    void SetYesBtnFuc(EventClick callback) { OnYesClick = std::move(callback); }
    void SetNoBtnFuc(EventClick callback) { OnNoClick = std::move(callback); }
    void SetOkBtnFuc(EventClick callback) { OnOkClick = std::move(callback); }
    void SetLinkFunc(EventClick callback) { OnClickLink = std::move(callback); }
    void Set3BtnFuc(int iNum, EventClick callback);

    void OnClickOkEvent() { Answer(OnOkClick); }
    void OnClickYesEvent() { Answer(OnYesClick); }
    void OnClickNoEvent() { Answer(OnNoClick); }
    void OnClick3Event(int iNum);
    /// The popup stays open.
    void OnClickLinkEvent() { OnClickLink(); }
    /// OK if that has a callback, else No if that has one; else the popup is only hidden.
    void OnEventEscape() override;

    bool isOpened() const { return activeSelf(); }
    void ClosePopup();
    void Clear();

protected:
    void OnDestroy() override;

    std::string m_szPopupName;
    Handle<Label> txtTitleText, txtPopupMessage;
    Handle<Label> txtYesBtn, txtNoBtn, txtOkBtn, txt1stBtn, txt2ndBtn, txt3rdBtn, m_txtLink;
    Handle<Button> objButtonYes, objButtonNo, objButtonOK, objButton1st, objButton2nd, objButton3rd, m_LinkButton;
    EventClick OnYesClick, OnNoClick, OnOkClick, On1stClick, On2ndClick, On3rdClick, OnClickLink;

private:
    void Answer(EventClick callback);
    EventClick* NumberedCallback(int iNum);

    static inline Dictionary<std::string, Handle<UIPopup>> s_dicPopUp;

    Ref<Template> m_template;
};

} // namespace orvex
