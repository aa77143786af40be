/*
 * Puts a hero's picture, given by path, and a rate, given as finished text, into two children.
 * Neither setter needs the other to run first.
 */
#include "ui/widgets/UITowerPreferKestrelItem.h"

#include "foundation/ExtensionMethods.h"
#include "platform/ui/Label.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UITowerPreferKestrelItem, Component)
{
    FIELDS(m_sprKestrelIcon, m_txtPreferRate);
}

void UITowerPreferKestrelItem::SetKestrelIcon(std::string_view sprPath)
{
    m_sprKestrelIcon->SetSpriteAsync(sprPath);
}

void UITowerPreferKestrelItem::SetPreferRate(std::string_view szRate)
{
    m_txtPreferRate->text(std::string(szRate));
}

} // namespace orvex
