#pragma once

#include "foundation/StringData.h"
#include "platform/text/RichText.h"
#include "platform/ui/Label.h"

namespace orvex::PlayerWritten {

/// The social windows put what other players wrote (nicknames, guild names, chat lines) into labels only through
/// these, so that it shows as it was written, markup and all.

inline void Show(const Handle<Label>& label, std::string_view written)
{
    if (label)
        label->text(label->richText() ? RichText::Escape(written) : std::string(written));
}

/// The level in the game's colour, then a nickname as it was written.
inline std::string LevelName(int level, std::string_view nick)
{
    return StringData::FormatUserLevelName(level, RichText::Escape(nick));
}

/// A text of the game's own with a player's nickname in it.
inline std::string Localized(std::string_view textId, std::string_view nick)
{
    return StringData::FormatLocalizedString(textId, RichText::Escape(nick));
}

} // namespace orvex::PlayerWritten
