/*
 * Lets the player edit a text and passes the result to the callback given to InitGuildTextEdit.
 * Both buttons end in ClearPopup, so each opening needs a new init call.
 */
#include "startup/popups/UIPopupTextEditor.h"

#include "platform/ui/InputField.h"
#include "startup/popups/TypedText.h"

namespace orvex {

REFLECT(UIPopupTextEditor, Component)
{
    FIELDS(m_inputText);
    METHODS(OnValueChanged, OnClickEdit, OnClickCancel);
}

void UIPopupTextEditor::OnCreate()
{
    // Taken before an opener replaces the text, as ClearPopup restores it.
    m_szDefault = m_inputText->text();
}

void UIPopupTextEditor::InitGuildTextEdit(const std::string& szDefault, OnEditText onEditCallback)
{
    m_onEditText = std::move(onEditCallback);
    m_inputText->text(szDefault);
}

void UIPopupTextEditor::OnValueChanged(const std::string& text)
{
    m_inputText->text(TypedText::WithoutEmoji(text));
}

void UIPopupTextEditor::OnClickEdit()
{
    // Must run before the cancel, which drops the callback and resets the field.
    m_onEditText(m_inputText->text());
    OnClickCancel();
}

void UIPopupTextEditor::OnClickCancel()
{
    ClearPopup();
    SetActive(false);
}

void UIPopupTextEditor::ClearPopup()
{
    m_onEditText = nullptr;
    m_inputText->text(m_szDefault);
}

} // namespace orvex
