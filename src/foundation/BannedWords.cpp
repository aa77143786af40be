/*
 * Tests text against tables of forbidden code point ranges and words, and against the reserved
 * names in the settings. Both word tables share one template search that looks for a row whose
 * word occurs in the text. The full name test combines the ranges, the name words and the reserved
 * names and reports a refusal in a popup, while the chat test just returns its answer.
 */
#include "foundation/BannedWords.h"

#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "foundation/StringData.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "ui/GlobalTopUI.h"

#include <algorithm>

namespace orvex {

REFLECT(BannedUnicodeBlockData, TableRow)
{
    FIELDS(m_rangeMin, m_rangeMax);
}

REFLECT(BannedWordNameData, TableRow)
{
    FIELDS(m_szWord);
}

REFLECT(BannedWordChatData, TableRow)
{
    FIELDS(m_szWord);
}

namespace {

template <class WordTable>
bool ContainsWordOf(std::string_view text)
{
    // Only the text is lowered, so a row's word matches only if the table holds it in lower case.
    // The match is by substring: a row "abc" hits "xABCx".
    const std::string lowered = Text::ToLower(text);
    return bool(WordTable::Find([&](const WordTable& row) { return Text::Contains(lowered, row.m_szWord); }));
}

// The caller must pass lowered text; the reserved terms are compared as the settings hold them.
bool ContainsReservedName(const std::string& lowered)
{
    return Settings::current().reservedNames.Exists(
        [&](const std::string& term) { return Text::Contains(lowered, term); });
}

void TellRefusal(std::string_view textId)
{
    const auto message = PopupText::Id(textId);
    Debug::LogFormat("A name was refused: {0}", message.Resolve());
    GlobalTopUI::OpenOkPopUp(message);
}

} // namespace

bool BannedUnicodeBlockData::IsUnicodeBlockIn(int unicode)
{
    return bool(Find([&](const BannedUnicodeBlockData& row) { return row.IsBlockIn(unicode); }));
}

bool BannedUnicodeBlockData::IsContainedBannedUnicodeBlock(std::string_view strChar)
{
    return std::ranges::any_of(Text::ToCodePoints(strChar), IsUnicodeBlockIn);
}

std::string BannedWordNameData::GetTablePath()
{
    return TablePathOf(TABLE_NAME + StringData::AbuseStringLanguagePostfix());
}

bool BannedWordNameData::IsContainsBannedWord(std::string_view szText)
{
    return ContainsWordOf<BannedWordNameData>(szText);
}

bool BannedWordNameData::IsContainsBannedWordOrUnicodeBlock(std::string_view szName, std::string_view msgEmptyName)
{
    const std::string name = Text::ToLower(szName);
    if (name.empty()) {
        TellRefusal(msgEmptyName);
        return true;
    }
    // All three tests see the lowered name and stop at the first hit. They share one message, so
    // the popup does not tell which of them refused the name.
    if (BannedUnicodeBlockData::IsContainedBannedUnicodeBlock(name) || IsContainsBannedWord(name) ||
        ContainsReservedName(name)) {
        TellRefusal("STRING_CODE_BLOCKED_BANNED_WORD_CHAT_WINDOW");
        return true;
    }
    return false;
}

std::string BannedWordChatData::GetTablePath()
{
    return TablePathOf(TABLE_NAME + StringData::AbuseStringLanguagePostfix());
}

bool BannedWordChatData::IsContainsBannedWord(std::string_view szText)
{
    return ContainsWordOf<BannedWordChatData>(szText);
}

} // namespace orvex
