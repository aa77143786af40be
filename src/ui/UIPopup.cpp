/*
 * Keeps one popup per name in a static dictionary, and shows, fills and answers it. The static
 * creators go through InitPopup, which reuses or instantiates the popup, and then through a
 * setting method that writes its texts and stores its callbacks. A press goes through Answer,
 * which closes the popup before it runs the stored callback; the link is the exception and leaves
 * it open. ClosePopup only empties and hides the popup, so its node and dictionary entry stay for
 * the next call with that name.
 */
#include "ui/UIPopup.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UILocalizedText.h"

namespace orvex {

REFLECT(UIPopup, UIPopupWindowBase)
{
    FIELDS(txtTitleText, txtPopupMessage, txtYesBtn, txtNoBtn, txtOkBtn, txt1stBtn, txt2ndBtn, txt3rdBtn, m_txtLink);
    FIELDS(objButtonYes, objButtonNo, objButtonOK, objButton1st, objButton2nd, objButton3rd, m_LinkButton);
    // OnClick3Event takes the button's number, so one handler serves the three numbered buttons.
    METHODS(OnClickOkEvent, OnClickYesEvent, OnClickNoEvent, OnClick3Event, OnClickLinkEvent);
}

// Looks the name up first, whether that popup is open or hidden, and instantiates only when none
// fits. It writes no text and no callback, so a popup reused while open shows what it held until a
// setting method runs.
Handle<UIPopup> UIPopup::InitPopup(const Ref<Template>& tmpl, Text popupName, Handle<Node> parent)
{
    if (const Handle<UIPopup> present = s_dicPopUp.Get(popupName)) {
        if (present->m_template == tmpl) {
            present->SetParentAndSetAsLastSibling(parent, false);
            present->SetActive(true);
            return present;
        }
        // The name is wanted for another kind of popup, whose buttons this one lacks.
        present->ClosePopup();
        // Whether OnDestroy runs before or after the new popup is entered under this name, its
        // identity check keeps it from removing the new entry.
        Destroy(present->node());
    }

    const Handle<UIPopup> popup = Instantiate(tmpl, parent)->GetComponent<UIPopup>();
    if (popup) {
        // Both members are needed later: OnDestroy finds its entry by the name, and the next
        // InitPopup compares the template.
        popup->m_szPopupName = popupName;
        popup->m_template = tmpl;
        s_dicPopUp.Set(popup->m_szPopupName, popup);
    }
    return popup;
}

Handle<UIPopup> UIPopup::CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                     const PopupText& title, const PopupText& message, EventClick onClickOk)
{
    return CreatePopup(tmpl, parent, popupName, title, message, OkTextId, onClickOk);
}

Handle<UIPopup> UIPopup::CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                     const PopupText& title, const PopupText& message, const PopupText& btnOkText,
                                     EventClick onClickOk)
{
    const auto popup = InitPopup(tmpl, popupName, parent);
    if (popup)
        popup->UIPopUpSetting(title, message, btnOkText, onClickOk);
    return popup;
}

Handle<UIPopup> UIPopup::CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                     const PopupText& title, const PopupText& message, EventClick onClickYes,
                                     EventClick onClickNo)
{
    return CreatePopup(tmpl, parent, popupName, title, message, OkTextId, CancelTextId, onClickYes, onClickNo);
}

Handle<UIPopup> UIPopup::CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                     const PopupText& title, const PopupText& message, const PopupText& btnYesText,
                                     const PopupText& btnNoText, EventClick onClickYes, EventClick onClickNo)
{
    const auto popup = InitPopup(tmpl, popupName, parent);
    if (popup)
        popup->UIPopUpSetting(title, message, btnYesText, btnNoText, onClickYes, onClickNo);
    return popup;
}

Handle<UIPopup> UIPopup::CreatePopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                     const PopupText& title, const PopupText& message, const PopupText& btn1stText,
                                     const PopupText& btn2ndText, const PopupText& btn3rdText, EventClick onClick1st,
                                     EventClick onClick2nd, EventClick onClick3rd)
{
    const auto popup = InitPopup(tmpl, popupName, parent);
    if (popup)
        popup->UIPopUpSetting(title, message, btn1stText, btn2ndText, btn3rdText, onClick1st, onClick2nd, onClick3rd);
    return popup;
}

// Yes and No carry the OK and Cancel captions here; of the three, only the link's caption is the
// caller's choice.
Handle<UIPopup> UIPopup::CreateLinkPopup(const Ref<Template>& tmpl, Handle<Node> parent, Text popupName,
                                         const PopupText& title, const PopupText& message, const PopupText& szLinkText,
                                         EventClick onClickYes, EventClick onClickNo, EventClick onClickLink)
{
    const auto popup = InitPopup(tmpl, popupName, parent);
    if (popup)
        popup->UILinkPopUpSetting(title, message, szLinkText, OkTextId, CancelTextId, onClickYes, onClickNo,
                                  onClickLink);
    return popup;
}

// A closed popup stays in the dictionary, so being found there isn't enough; it must be active
// too.
bool UIPopup::IsPopupOpened(Text popupName)
{
    const Handle<UIPopup> popup = s_dicPopUp.Get(popupName);
    return popup && popup->isOpened();
}

void UIPopup::ClosePopup(Text popupName)
{
    if (const Handle<UIPopup> popup = s_dicPopUp.Get(popupName))
        popup->ClosePopup();
}

void UIPopup::UIPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& ClickOkText,
                             EventClick onClickOk)
{
    SetTitleText(title);
    SetMessageText(message);
    SetOkButtonText(ClickOkText);
    SetOkBtnFuc(onClickOk);
}

void UIPopup::UIPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& ClickYesText,
                             const PopupText& ClickNoText, EventClick onClickYes, EventClick onClickNo)
{
    SetTitleText(title);
    SetMessageText(message);
    SetYesButtonText(ClickYesText);
    SetNoButtonText(ClickNoText);
    SetYesBtnFuc(onClickYes);
    SetNoBtnFuc(onClickNo);
}

// Leaves the OK and No callbacks alone, so on a freshly emptied popup Escape finds neither and
// only hides it.
void UIPopup::UIPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& Click1stText,
                             const PopupText& Click2ndText, const PopupText& Click3rdText, EventClick onClick1st,
                             EventClick onClick2nd, EventClick onClick3rd)
{
    SetTitleText(title);
    SetMessageText(message);
    Set3ButtonText(1, Click1stText);
    Set3ButtonText(2, Click2ndText);
    Set3ButtonText(3, Click3rdText);
    Set3BtnFuc(1, onClick1st);
    Set3BtnFuc(2, onClick2nd);
    Set3BtnFuc(3, onClick3rd);
}

void UIPopup::UILinkPopUpSetting(const PopupText& title, const PopupText& message, const PopupText& Link,
                                 const PopupText& ClickYesText, const PopupText& ClickNoText, EventClick onClickYes,
                                 EventClick onClickNo, EventClick onClickLink)
{
    UIPopUpSetting(title, message, ClickYesText, ClickNoText, onClickYes, onClickNo);
    SetLinkText(Link);
    SetLinkFunc(onClickLink);
}

// The id is resolved to plain text once, here. Unlike the captions, title and message aren't bound
// to it, so nothing here rewrites them when the language changes.
void UIPopup::SetTitleText(const PopupText& id)
{
    SetTextEx(txtTitleText, id.Resolve());
}

void UIPopup::SetMessageText(const PopupText& id)
{
    SetTextEx(txtPopupMessage, id.Resolve());
}

void UIPopup::SetYesButtonText(const PopupText& id)
{
    SetCaption(txtYesBtn, id);
}

void UIPopup::SetNoButtonText(const PopupText& id)
{
    SetCaption(txtNoBtn, id);
}

void UIPopup::SetOkButtonText(const PopupText& id)
{
    SetCaption(txtOkBtn, id);
}

void UIPopup::SetLinkText(const PopupText& id)
{
    SetCaption(m_txtLink, id);
}

void UIPopup::Set3ButtonText(int iNum, const PopupText& text)
{
    const List<Handle<Label>> captions{txt1stBtn, txt2ndBtn, txt3rdBtn};
    SetCaption(captions.Get(iNum - 1), text);
}

void UIPopup::SetCaption(const Handle<Label>& caption, const PopupText& text)
{
    if (text.isId())
        return TextEx::SetLocalizedText(caption, text.raw());
    // A finished caption no longer follows the id that this label may have shown before.
    if (const auto localized = caption ? caption->GetComponent<UILocalizedText>() : nullptr)
        localized->SetTextID("");
    SetTextEx(caption, text.raw());
}

void UIPopup::Set3BtnFuc(int iNum, EventClick callback)
{
    if (EventClick* numbered = NumberedCallback(iNum))
        *numbered = std::move(callback);
}

// A number without a callback of its own still closes the popup: Answer then gets an empty one.
void UIPopup::OnClick3Event(int iNum)
{
    const EventClick* numbered = NumberedCallback(iNum);
    Answer(numbered ? *numbered : EventClick());
}

// Yes is never chosen: a popup with Yes set but No empty is just hidden. That last branch skips
// Clear, so texts and callbacks stay in place.
void UIPopup::OnEventEscape()
{
    if (OnOkClick)
        OnClickOkEvent();
    else if (OnNoClick)
        OnClickNoEvent();
    else
        SetActive(false);
}

void UIPopup::ClosePopup()
{
    // Emptied first: the window that gets the focus back may open this popup again.
    Clear();
    SetActive(false);
}

// Keeps a reused popup from starting with the callbacks of its last use: after an OK popup, a
// leftover OnOkClick would win over No in OnEventEscape.
void UIPopup::Clear()
{
    for (const auto& label :
         {txtTitleText, txtPopupMessage, txtYesBtn, txtNoBtn, txtOkBtn, txt1stBtn, txt2ndBtn, txt3rdBtn, m_txtLink})
        SetTextEx(label, "");
    OnYesClick = OnNoClick = OnOkClick = On1stClick = On2ndClick = On3rdClick = OnClickLink = nullptr;
}

// Once InitPopup has replaced a popup, or a new one was made after ClearPopup, the name may belong
// to another instance; only the entry's owner removes it.
void UIPopup::OnDestroy()
{
    if (s_dicPopUp.Get(m_szPopupName).get() == this)
        s_dicPopUp.Remove(m_szPopupName);
}

// The parameter must stay by value: ClosePopup empties the member that the caller passed, so a
// reference to it would be empty by the time of the call.
void UIPopup::Answer(EventClick callback)
{
    ClosePopup();
    callback();
}

// The list is temporary, but its pointers lead to members, so the result lasts as long as the
// popup. Number 3 gives index 2, On3rdClick.
UIPopup::EventClick* UIPopup::NumberedCallback(int iNum)
{
    return List<EventClick*>{&On1stClick, &On2ndClick, &On3rdClick}.Get(iNum - 1);
}

namespace {

// Constructing this object registers the shutdown step.
const FrameStep restoreDefaults(Phase::Shutdown, "popups", &UIPopup::RestoreDefaults);

} // namespace

void UIPopup::RestoreDefaults()
{
    s_dicPopUp.Clear();
}

} // namespace orvex
