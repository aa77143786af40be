#include "server/game/Nicknames.h"

#include "platform/runtime/Text.h"

namespace orvex::server {

namespace {

constexpr size_t FewestBytes = 4;
constexpr size_t MostBytes = 40;

/// C0 and C1 controls and DEL: line breaks, tabs and NUL among them.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// Marks, embeddings, overrides and isolates, which turn the text around them.
bool IsDirectionMark(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

/// Spaces, and the invisible characters that show as nothing.
bool IsBlank(char32_t c)
{
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

/// Valid UTF-8 that shows as what it reads, and shows something.
bool IsPrintable(const std::string& nick)
{
    if (!Text::IsValidUtf8(nick))
        return false;
    const std::u32string characters = Text::ToCodePoints(nick);
    return std::ranges::none_of(characters, [](char32_t c) { return IsControl(c) || IsDirectionMark(c); }) &&
           !std::ranges::all_of(characters, IsBlank);
}

} // namespace

void ChooseNick(Turn& turn, const std::string& nick)
{
    using enum EResultCode;
    Require(nick.size() >= FewestBytes && nick.size() <= MostBytes, RC_INVALID_NICK_LENGTH);

    const std::string lowered = Text::ToLower(nick);
    const auto isContained = [&](Row banned) { return Text::Contains(lowered, banned.String("m_szWord")); };
    Require(IsPrintable(nick) && !turn.tables["ABUSE_IDTEXT_ENG"].rows().Exists(isContained), RC_SLANG_NICK);

    const auto hasIt = [&](const Account& other) { return Text::EqualsIgnoreCase(other.nick, nick); };
    Require(!turn.OtherPlayers().Exists(hasIt), RC_ALREADY_USE_NICK);

    turn.account.nick = nick;
    turn.account.hasChosenNick = true;
}

} // namespace orvex::server
