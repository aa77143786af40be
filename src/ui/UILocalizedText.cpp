/*
 * Writes the string of a text id into the label on the same node, and again when the language
 * changes. OnCreate finds the label and subscribes, OnStart makes the first write, and a SetTextID
 * before that merely stores the id. Fonts take a second path: OnLanguage has the font manager
 * raise its event, which comes back to ApplyFonts here.
 */
#include "ui/UILocalizedText.h"

#include "platform/runtime/Text.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UILocalizedText, Component)
{
    FIELDS(m_textID, m_szFormat, m_bRemoveNewLine, m_bUseFontManagerSetting, m_iUseFontIndex, m_bUseUpperCaseForce);
    FIELDS(m_szExpectedText);
}

void UILocalizedText::SetTextID(std::string_view szTextID)
{
    m_textID = szTextID;
    // An id set by code replaces the theme's text, so the check in OnLanguage must not hold it
    // back.
    m_szExpectedText.clear();
    OnLanguage();
}

void UILocalizedText::OnLanguage()
{
    if (!m_isStarted || m_textID.empty() || !m_txtLocalized)
        return;
    const bool yieldsToCode = !m_szExpectedText.empty();
    // If the theme expects "Play" and the label reads "Level 5", code has written to it and the
    // label is left alone.
    if (yieldsToCode && m_txtLocalized->text() != m_szExpectedText)
        return;

    m_txtLocalized->text(ComposeText());
    // The next language change compares with what the label reads now, so the new text becomes the
    // expected one.
    if (yieldsToCode)
        m_szExpectedText = m_txtLocalized->text();
    if (m_bUseFontManagerSetting)
        UIFontManager::Instance()->ApplyFonts(true);
}

std::string UILocalizedText::ComposeText() const
{
    std::string text = StringData::GetLocalizedString(m_textID);
    if (!m_szFormat.empty())
        text = Format(m_szFormat, text);
    if (m_bUseUpperCaseForce)
        text = Text::ToUpper(text);
    return m_bRemoveNewLine ? Text::Replace(text, "\n", " ") : text;
}

void UILocalizedText::ApplyFonts(const UIFontManager::Fonts* lstFont)
{
    if (!m_bUseFontManagerSetting || !m_txtLocalized)
        return;
    // With no list from the event or the manager, the label keeps the font it has.
    if (const auto manager = UIFontManager::Instance(); lstFont || manager->GetFontList())
        m_txtLocalized->font(manager->GetFont(m_iUseFontIndex).m_font);
}

void UILocalizedText::OnCreate()
{
    m_txtLocalized = GetComponent<Label>();
    // Without an id of its own, the component takes the label's text as the id.
    if (m_textID.empty() && m_txtLocalized)
        m_textID = m_txtLocalized->text();
    StringData::s_onLanguage.Add(this, &UILocalizedText::OnLanguage);
    if (m_bUseFontManagerSetting)
        UIFontManager::OnChangedFont.Add(this, &UILocalizedText::ApplyFonts);
}

void UILocalizedText::OnStart()
{
    m_isStarted = true;
    OnLanguage();
}

void UILocalizedText::OnDestroy()
{
    StringData::s_onLanguage.Remove(this, &UILocalizedText::OnLanguage);
    if (m_bUseFontManagerSetting)
        UIFontManager::OnChangedFont.Remove(this, &UILocalizedText::ApplyFonts);
}

namespace TextEx {

void SetLocalizedText(const Handle<Label>& label, std::string_view szTextID)
{
    if (label)
        label->node()->GetOrAddComponent<UILocalizedText>()->SetTextID(szTextID);
}

void SetLocalizedTextOneLine(const Handle<Label>& label, std::string_view szTextID)
{
    // Set first, since SetLocalizedText can compose the text at once.
    if (label)
        label->node()->GetOrAddComponent<UILocalizedText>()->m_bRemoveNewLine = true;
    SetLocalizedText(label, szTextID);
}

void SetLocalizedTextFormat(const Handle<Label>& label, std::string_view szTextID, std::string_view szFormat)
{
    if (label)
        label->node()->GetOrAddComponent<UILocalizedText>()->m_szFormat = szFormat;
    SetLocalizedText(label, szTextID);
}

std::string GetTextID(const Handle<Label>& label)
{
    const auto localized = label ? label->GetComponent<UILocalizedText>() : nullptr;
    return localized ? localized->textID() : "";
}

} // namespace TextEx

} // namespace orvex
