/*
 * Finds the fonts for a language and keeps a pointer to the list applied last. ApplyFonts can
 * raise OnChangedFont with that list, and GetFont picks one entry for a label.
 */
#include "ui/UIFontManager.h"

namespace orvex {

REFLECT(UIFontAttribute)
{
    FIELDS(m_font, m_Color);
}

REFLECT(UIFontGroup)
{
    FIELDS(m_eLanguage, m_lstFont);
}

REFLECT(UIFontManager, Component)
{
    FIELDS(m_fntDefault, m_lstFontGroup);
}

void UIFontManager::ApplyFonts(bool bSendCallback, LANGUAGE eLanguage)
{
    _lstCurrentFontAttribute = FindFonts(eLanguage);
    if (bSendCallback)
        OnChangedFont.Raise(_lstCurrentFontAttribute);
}

const UIFontManager::Fonts* UIFontManager::GetFontList(LANGUAGE eLanguage) const
{
    // The applied list answers for NONE; a named language is looked up afresh.
    return eLanguage == LANGUAGE::NONE && _lstCurrentFontAttribute ? _lstCurrentFontAttribute : FindFonts(eLanguage);
}

const UIFontAttribute& UIFontManager::GetFont(int iGroupIndex, LANGUAGE eLanguage) const
{
    const Fonts* fonts = GetFontList(eLanguage);
    return fonts && fonts->HasIndex(iGroupIndex) ? fonts->At(iGroupIndex) : m_fntDefault;
}

const UIFontManager::Fonts* UIFontManager::FindFonts(LANGUAGE eLanguage) const
{
    // The pointer returned leads into m_lstFontGroup, so it holds only while that list stays
    // unchanged.
    for (const UIFontGroup& group : m_lstFontGroup) {
        if (group.m_eLanguage == (eLanguage == LANGUAGE::NONE ? StringData::currentLanguage() : eLanguage))
            return &group.m_lstFont;
    }
    return nullptr;
}

} // namespace orvex
