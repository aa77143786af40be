/*
 * Decides which language is in use and finds texts by id in that language. The stored choice
 * drives everything: it picks the suffix of the table names, the separators for numbers and the
 * rows that lookups see. Changing it stores the new value first, then reloads both sets of texts,
 * and only then tells listeners. Lookups do not fail on an unknown id but fall back to the id
 * itself.
 */
#include "foundation/StringData.h"

#include "platform/device/Device.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

REFLECT(StringData, NamedTableRow)
{
    FIELDS(m_iUID, m_szText);
}

const Dictionary<LANGUAGE, std::string> StringData::s_dicLangPostfixs = {
    {LANGUAGE::KOREAN, KOREAN_COL_NAME},         {LANGUAGE::ENGLISH, ENGLISH_COL_NAME},
    {LANGUAGE::FRENCH, FRENCH_COL_NAME},         {LANGUAGE::THAI, THAI_COL_NAME},
    {LANGUAGE::INDONESIAN, INDONESIAN_COL_NAME}, {LANGUAGE::TAIWAN, TAIWAN_COL_NAME},
};

// Kept apart from the suffixes above because the two families of tables name their languages
// differently; only Thai has the same suffix in both.
const Dictionary<LANGUAGE, std::string> StringData::s_dicAbuseLangPostfixs = {
    {LANGUAGE::KOREAN, KOREAN_ABUSE_COL_NAME},         {LANGUAGE::ENGLISH, ENGLISH_ABUSE_COL_NAME},
    {LANGUAGE::FRENCH, FRENCH_ABUSE_COL_NAME},         {LANGUAGE::THAI, THAI_ABUSE_COL_NAME},
    {LANGUAGE::INDONESIAN, INDONESIAN_ABUSE_COL_NAME}, {LANGUAGE::TAIWAN, TAIWAN_ABUSE_COL_NAME},
};

// The keys also serve as the set of supported languages, against which the stored one is checked.
// A language added here needs an entry in both suffix maps, or it gets the English tables.
const Dictionary<LANGUAGE, std::string> StringData::s_dicOptionLanguage = {
    {LANGUAGE::KOREAN, "한국어"},
    {LANGUAGE::ENGLISH, "ENGLISH"},
    {LANGUAGE::FRENCH, "FRANÇAIS"},
    {LANGUAGE::THAI, "ภาษาไทย"},
    {LANGUAGE::INDONESIAN, "BAHASA INDONESIA"},
    {LANGUAGE::TAIWAN, "中文(繁體)"},
};

namespace {

LANGUAGE DeviceLanguage()
{
    // Each result is a key of s_dicOptionLanguage, so what currentLanguage stores from here is
    // accepted on the next read.
    switch (Device::info().language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseTraditional: return LANGUAGE::TAIWAN;
    case SystemLanguage::French: return LANGUAGE::FRENCH;
    case SystemLanguage::Indonesian: return LANGUAGE::INDONESIAN;
    case SystemLanguage::Korean: return LANGUAGE::KOREAN;
    case SystemLanguage::Thai: return LANGUAGE::THAI;
    default: return LANGUAGE::ENGLISH;
    }
}

/// Numbers are written as the language writes them in its own texts: French groups with a narrow space that a line
/// never breaks at, so that "10 000" stays whole; French and Indonesian put a comma before the decimals.
NumberFormat::Separators NumberFormsOf(LANGUAGE language)
{
    // 1234.5 is grouped as "1.234,5" in Indonesian. Empty separators leave the default forms in
    // place.
    switch (language) {
    case LANGUAGE::FRENCH: return {"\u202F", ","};
    case LANGUAGE::INDONESIAN: return {".", ","};
    default: return {};
    }
}

void WriteNumbersAsBefore()
{
    NumberFormat::separators({});
}

// The separators are shared by all number formatting, so they are put back at shutdown and do not
// outlast the run that set them.
const FrameStep restoreDefaults(Phase::Shutdown, "number forms", &WriteNumbersAsBefore);

} // namespace

LANGUAGE StringData::currentLanguage()
{
    const LANGUAGE stored = Vorn5DataManager::selectedLanguage();
    // A supported language is kept, NONE asks the device, and a value that is known but not
    // supported, such as GERMAN, becomes English.
    const LANGUAGE language = s_dicOptionLanguage.ContainsKey(stored) ? stored
                              : stored == LANGUAGE::NONE              ? DeviceLanguage()
                                                                      : LANGUAGE::ENGLISH;
    // Writing the correction back means this getter can change the stored setting. It loads no
    // tables and raises no event.
    if (language != stored)
        Vorn5DataManager::selectedLanguage(language);
    return language;
}

void StringData::currentLanguage(LANGUAGE value)
{
    if (value == Vorn5DataManager::selectedLanguage())
        return;
    // Must come before the steps below, because the separators and the table names are both worked
    // out from the stored language.
    Vorn5DataManager::selectedLanguage(value);
    UseNumberFormsOfLanguage();
    LoadTableSync();
    // Without this, LoadTable would find the old language's texts still there and return at once.
    FixedStringData::ClearFixedStringData();
    FixedStringData::LoadTable();
    s_onLanguage.Raise(value);
}

void StringData::UseNumberFormsOfLanguage()
{
    NumberFormat::separators(NumberFormsOf(currentLanguage()));
}

std::string StringData::languagePostfix()
{
    return s_dicLangPostfixs.Get(currentLanguage(), ENGLISH_COL_NAME);
}

std::string StringData::AbuseStringLanguagePostfix()
{
    return s_dicAbuseLangPostfixs.Get(currentLanguage(), ENGLISH_ABUSE_COL_NAME);
}

LANGUAGE StringData::GetOptionLanguage(std::string_view szText)
{
    // The match is exact, capitals and accents included.
    for (const auto& [language, name] : s_dicOptionLanguage) {
        if (name == szText)
            return language;
    }
    return LANGUAGE::ENGLISH;
}

std::string StringData::GetTablePath()
{
    // The suffix follows the name directly: French gives "CONTENT_STRINGTEXT_FR".
    return TablePathOf(TABLE_NAME + languagePostfix());
}

bool StringData::LoadTableSync()
{
    return table().LoadTableFromBundle_SYNC(GetTablePath(), isFolio);
}

std::string StringData::GetLocalizedString(std::string_view szTID)
{
    if (szTID.empty())
        return {};
    const auto row = GetTableData(std::string(szTID));
    // Since an id without a row is returned as text, callers may pass plain wording here. Escapes
    // are resolved only on that path; the text of a row is returned as stored.
    return row ? row->m_szText : ParseEscape(szTID);
}

std::string StringData::ParseEscape(std::string_view szText)
{
    return Text::Replace(Text::Replace(szText, "\\n", "\n"), "`", ",");
}

std::string StringData::FormatLocalizedList(std::string_view szTID, std::span<const FormatArgument> args)
{
    const auto row = GetTableData(std::string(szTID));
    try {
        // With no row the id itself serves as the pattern, so its own placeholders are filled. A
        // pattern that does not fit its arguments yields the id instead of an error reaching the
        // screen.
        return FormatList(row ? row->m_szText : szTID, args);
    } catch (const Error&) {
        return std::string(szTID);
    }
}

bool FixedStringData::LoadTable()
{
    if (!s_dictFixedStrings.IsEmpty())
        return true;
    if (!StringData::table().LoadTableFromResources(TABLE_NAME + StringData::languagePostfix()))
        return false;
    s_dictFixedStrings = StringData::dataDictionary();
    return true;
}

void FixedStringData::ClearFixedStringData()
{
    s_dictFixedStrings.Clear();
}

std::string FixedStringData::GetLocalizedString(std::string_view szTID)
{
    // Looks only in the copied texts, so the rows now in the string table make no difference.
    const auto row = s_dictFixedStrings.Get(szTID);
    return row ? row->m_szText : StringData::ParseEscape(szTID);
}

} // namespace orvex
