#include "server/game/Nicknames.h"

#include "platform/runtime/Text.h"

namespace orvex::server {

namespace {

constexpr size_t FewestBytes = 4;
constexpr size_t MostBytes = 40;

} // namespace

void ChooseNick(Turn& turn, const std::string& nick)
{
    using enum EResultCode;
    Require(nick.size() >= FewestBytes && nick.size() <= MostBytes, RC_INVALID_NICK_LENGTH);

    const std::string lowered = Text::ToLower(nick);
    const auto isContained = [&](Row banned) { return Text::Contains(lowered, banned.String("m_szWord")); };
    Require(Text::IsValidUtf8(nick) && !turn.tables["ABUSE_IDTEXT_ENG"].rows().Exists(isContained), RC_SLANG_NICK);

    const auto hasIt = [&](const Account& other) { return Text::EqualsIgnoreCase(other.nick, nick); };
    Require(!turn.OtherPlayers().Exists(hasIt), RC_ALREADY_USE_NICK);

    turn.account.nick = nick;
    turn.account.hasChosenNick = true;
}

} // namespace orvex::server
