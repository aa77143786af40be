#pragma once

#include "tables/TableData.h"

#include <string>
#include <string_view>

namespace orvex {

/// A range of code points that names may not use.
class BannedUnicodeBlockData final : public TableData<int, BannedUnicodeBlockData> {
public:
    static constexpr auto TABLE_NAME = "ABUSE_UnicodeBlock";
    static void Describe(Type<BannedUnicodeBlockData>& type);

    static bool IsUnicodeBlockIn(int unicode);
    static bool IsContainedBannedUnicodeBlock(std::string_view strChar);

    bool IsBlockIn(int unicode) const { return m_rangeMin <= unicode && unicode <= m_rangeMax; }

    int m_rangeMin = 0;
    int m_rangeMax = 0;
};

/// A lower-case word that names may not contain. The table is that of the language at the time of loading.
class BannedWordNameData final : public TableData<int, BannedWordNameData> {
public:
    static constexpr auto TABLE_NAME = "ABUSE_ID";
    static void Describe(Type<BannedWordNameData>& type);
    static std::string GetTablePath();

    static bool IsContainsBannedWord(std::string_view szText);
    /// The whole test of a typed name. True means that it is refused, and that a popup has told the player so: with
    /// the text of `msgEmptyName` when the name is empty.
    static bool IsContainsBannedWordOrUnicodeBlock(std::string_view szName, std::string_view msgEmptyName);

    std::string m_szWord;
};

/// A lower-case word that chat messages may not contain. The table is that of the language at the time of loading.
class BannedWordChatData final : public TableData<int, BannedWordChatData> {
public:
    static constexpr auto TABLE_NAME = "ABUSE_CHAT";
    static void Describe(Type<BannedWordChatData>& type);
    static std::string GetTablePath();

    static bool IsContainsBannedWord(std::string_view szText);

    std::string m_szWord;
};

} // namespace orvex
