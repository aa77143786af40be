#pragma once

#include "foundation/PopupText.h"
#include "platform/runtime/Dictionary.h"
#include "platform/scene/Asset.h"
#include "ui/UIPopupWindowBase.h"

#include <string>
#include <string_view>

namespace orvex {

class Button;
class Label;

/// The message popup: a title, a message and up to three buttons. There is at most one of each name. A button hides
/// and empties the popup before its callback runs, so the callback may open it again. Each text is a `PopupText`: an
/// id, or a finished text that is shown as it stands. Most callers want the openers of `GlobalTopUI`.
class UIPopup : public UIPopupWindowBase {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using EventClick = Callback<>;
    using Text = std::string_view;

    static constexpr auto OkTextId = "STRING_CODE_POPUP_OK";
    static constexpr auto CancelTextId = "STRING_CODE_POPUP_CANCEL";

    static void Describe(Type<UIPopup>& type);

    // Each shows the popup of that name in front, below `parent`. Nothing when the template has no `UIPopup`.

    static Handle<UIPopup> InitPopup(const Ref<Template>& tmpl, Text popupName, Handle<Node> parent);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                       const PopupText& title, const PopupText& message, EventClick onClickOk);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                       const PopupText& title, const PopupText& message, const PopupText& btnOkText,
                                       EventClick onClickOk);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                       const PopupText& title, const PopupText& message, EventClick onClickYes,
                                       EventClick onClickNo);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                       const PopupText& title, const PopupText& message, const PopupText& btnYesText,
                                       const PopupText& btnNoText, EventClick onClickYes, EventClick onClickNo);
    static Handle<UIPopup> CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                       const PopupText& title, const PopupText& message, const PopupText& btn1stText,
                                       const PopupText& btn2ndText, const PopupText& btn3rdText, EventClick onClick1st,
                                       EventClick onClick2nd, EventClick onClick3rd);
    static Handle<UIPopup> CreateLinkPopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                           const PopupText& title, const PopupText& message,
                                           const PopupText& szLinkText, EventClick onClickYes, EventClick onClickNo,
                                           EventClick onClickLink);

    static bool IsPopupOpened(Text popupName);
    static void ClosePopup(Text popupName);
    /// Forgets the popups, which stay as they are.
    static void ClearPopup() { s_dicPopUp.Clear(); }

    void UIPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& ClickOkText,
                        EventClick onClickOk);
    void UIPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& ClickYesText,
                        const PopupText& ClickNoText, EventClick onClickYes, EventClick onClickNo);
    void UIPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& Click1stText,
                        const PopupText& Click2ndText, const PopupText& Click3rdText, EventClick onClick1st,
                        EventClick onClick2nd, EventClick onClick3rd);
    void UILinkPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& Link,
                            const PopupText& ClickYesText, const PopupText& ClickNoText, EventClick onClickYes,
                            EventClick onClickNo, EventClick onClickLink);

    // A part that the template lacks is skipped. The numbered buttons count from 1.

    void SetTitleText(const PopupText& id);
    void SetMessageText(const PopupText& id);
    void SetYesButtonText(const PopupText& id);
    void SetNoButtonText(const PopupText& id);
    void SetOkButtonText(const PopupText& id);
    void SetLinkText(const PopupText& id);
    void Set3ButtonText(int iNum, const PopupText& text);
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
    /// An id binds the caption to it, so that it follows the language; a finished text is written as it stands.
    static void SetCaption(const Handle<Label>& caption, const PopupText& text);
    void Answer(EventClick callback);
    EventClick* NumberedCallback(int iNum);

    static inline Dictionary<std::string, Handle<UIPopup>> s_dicPopUp;

    Ref<Template> m_template;
};

} // namespace orvex
