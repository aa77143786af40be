/*
 * Rebuilds the row by destroying all but the template star, then cloning the template once for
 * each star. Zero or less leaves no copies and the background off; the template itself stays
 * hidden.
 */
#include "ui/widgets/UICharacterRarity.h"

#include "foundation/ExtensionMethods.h"

namespace orvex {

REFLECT(UICharacterRarity, Component)
{
    FIELDS(m_objRarity, m_objRarityBG, m_transRarityRoot);
}

void UICharacterRarity::InitCharacter(int iRarity)
{
    if (!m_transRarityRoot)
        m_transRarityRoot = m_objRarity->parent();
    if (!m_transRarityRoot)
        return;

    for (const Handle<Node>& star : m_transRarityRoot->children()) {
        if (star != m_objRarity)
            DestroyImmediate(star);
    }
    SetActiveEx(m_objRarityBG, iRarity > 0);
    m_objRarity->SetActive(false);
    for (int i = 0; i < iRarity; ++i)
        Instantiate(m_objRarity, m_transRarityRoot)->SetActive(true);
}

} // namespace orvex
