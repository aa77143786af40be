#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Format.h"
#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"

#include <string>
#include <string_view>

namespace orvex {

class IMapData;
class KestrelData;
class MapAdventureData;
class S_REWARD;
class StageDailyDungeonData;
enum class Country : int32_t;
enum class EGuildChatLogType : int32_t;
enum class EGuildMemberGrade : int32_t;
enum class EGuildType : int32_t;
enum class ERewardType : int32_t;

/// Six of these are supported: see `StringData::s_dicOptionLanguage`.
ENUM(LANGUAGE, NONE = -1, KOREAN = 20, ENGLISH, FRENCH, GERMAN, SPANISH, PORTUGUESE, CHINESE_SIMPLIFIED, VIETNAMESE,
     THAI, TAIWAN, INDONESIAN);

/// A localised text. The statics choose the language, look texts up by id, and word everything that screens show of
/// numbers, times, stages and rewards. Main thread only.
class StringData final : public TableData<std::string, StringData> {
public:
    using LANGUAGE = orvex::LANGUAGE;
    using EventOnLanguage = Event<LANGUAGE>;
    ENUM(TIME_FORMAT, NONE, DAY, HOUR, MINUTE, HH_MM_SS, MM_SS, DD_HH_MM_SS);

    static constexpr auto TABLE_NAME = "CONTENT_STRING";
    static constexpr bool isFolio = true;
    static void Describe(Type<StringData>& type);

    int m_iUID = 0;
    std::string m_szText;

    // The language

    static constexpr auto KOREAN_COL_NAME = "Text";
    static constexpr auto ENGLISH_COL_NAME = "TransText";
    static constexpr auto FRENCH_COL_NAME = "TEXT_FR";
    static constexpr auto THAI_COL_NAME = "TEXT_TH";
    static constexpr auto INDONESIAN_COL_NAME = "TEXT_IND";
    static constexpr auto TAIWAN_COL_NAME = "TEXT_TW";
    static constexpr auto KOREAN_ABUSE_COL_NAME = "TEXT_KOR";
    static constexpr auto ENGLISH_ABUSE_COL_NAME = "TEXT_ENG";
    static constexpr auto FRENCH_ABUSE_COL_NAME = "TEXT_FRA";
    static constexpr auto THAI_ABUSE_COL_NAME = "TEXT_TH";
    static constexpr auto INDONESIAN_ABUSE_COL_NAME = "TEXT_IDN";
    static constexpr auto TAIWAN_ABUSE_COL_NAME = "TEXT_CHI_BUN";

    /// What each language adds to the names of its text tables, and of its banned-word tables.
    static const Dictionary<LANGUAGE, std::string> s_dicLangPostfixs;
    static const Dictionary<LANGUAGE, std::string> s_dicAbuseLangPostfixs;
    /// The names that the option screen lists, in its order.
    static const Dictionary<LANGUAGE, std::string> s_dicOptionLanguage;
    /// Raised once the texts of a new language are loaded.
    static inline EventOnLanguage s_onLanguage;

    /// The stored language. The first read takes it from the device.
    static LANGUAGE currentLanguage();
    static void currentLanguage(LANGUAGE value);
    /// Has numbers written as the current language writes them, at the start; a change of language does it itself.
    /// Reading the language leaves them be.
    static void UseNumberFormsOfLanguage();
    static std::string languagePostfix();
    static std::string AbuseStringLanguagePostfix();
    /// The language of a name in the option screen's list; English for any other text.
    static LANGUAGE GetOptionLanguage(std::string_view szText);

    static std::string GetTablePath();
    static bool LoadTableSync();

    // Lookup

    /// The text of an id. An id without a text stands for itself, through `ParseEscape`.
    static std::string GetLocalizedString(std::string_view szTID);
    /// Turns backslash-n into a line feed and a backquote into a comma.
    static std::string ParseEscape(std::string_view szText);

    /// The text of an id, or else the id, with its placeholders filled. Gives the bare id when they do not fit.
    template <class... Args>
    static std::string FormatLocalizedString(std::string_view szTID, const Args&... args)
    {
        return FormatLocalizedList(szTID, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
    }
    static std::string FormatLocalizedList(std::string_view szTID, std::span<const FormatArgument> args);

    // Numbers and counts

    static std::string FormatNumberWithCommaString(const FormatArgument& number);
    static std::string FormatItemCount(int iAmount);
    static std::string FormatBMShopItemPrice(int iPriceValue);
    static std::string FormatUpgradeString(int iGrade);
    static std::string FormatExpRate(float fExpRate);
    static std::string FormatPercent(float fPersent);
    static std::string FormatEntryCount(int iRemainCount, int iMaxCount);
    static std::string FormatProgressCount(int iCurCount, int iMaxCount);
    static std::string FormatBuyCount(int iBuyCount);

    // Levels and names

    static constexpr auto LEVEL_PREFIX = "STRING_CODE_UI_LEVEL";
    static constexpr auto FORMAT_ARENA_TRAINER_NAME = "STRING_CODE_ARENA_TRAINER_NAME";
    static constexpr auto FORMAT_RIFT_TRAINER_NAME = "STRING_CODE_RIFT_TRAINER_NAME";

    static std::string FormatLevel(int iLevel);
    static std::string FormatLevelString(int iLevel);
    static std::string FormatLevelSizedString(int iLevel, int iLvSize);
    static std::string FormatLevelColoredString(int iLevel, std::string_view szColorCode);
    /// These three: the level, then a name that a player wrote, shown as it stands.
    static std::string FormatUserLevelName(int iLevel, std::string_view szName);
    static std::string FormatUserLevelNameWithForceColor(int iLevel, std::string_view szName, std::string_view color);
    static std::string FormatGuildLevelName(int iLevel, std::string_view szName);
    static std::string GetUserLevelLimit(int iLevel);
    static std::string KestrelNameWithPropertyColor(const Ref<const KestrelData>& kestrelData);
    // A name that begins with an underscore is that of a computer opponent.
    static std::string FormatArenaEnemyName(std::string_view szName);
    static std::string FormatRiftEnemyName(std::string_view szName);

    // Times

    static std::string FormatTimeCount(int iSecond, TIME_FORMAT eFormat = TIME_FORMAT::NONE);
    static std::string FormatTimePast(int iSecond, bool bTimeOnly = false);
    static std::string FormatTimeRemain(int iSecond, bool bTimeOnly = false);
    static std::string FormatChatTimePast(int iSecond);
    // Day 0 is Sunday.
    static std::string GetTextDayOfWeek(int iDayOfWeek);
    static std::string GetTextDayOfWeekShort(int iDayOfWeek);

    // Stages and modes. A missing record gives an empty text.

    static std::string GetTextMapName(const Ref<const IMapData>& mapData, int iDifficulty, bool bColor);
    static std::string GetTextMissionStageName(const Ref<const MapAdventureData>& mapData, DIFFICULTY eDiff,
                                               bool bColor);
    static std::string GetTextMissionDifficulty(DIFFICULTY eDiff, bool bColor);
    static std::string GetTextDoWStageName(const Ref<const StageDailyDungeonData>& mapData);
    static std::string GetTextDailyMapDifficulty(int iDifficulty, bool bColor);
    static std::string GetTextMissionAreaStageName(const Ref<const MapAdventureData>& mapData);
    static std::string GetTextMissionAreaStageNum(const Ref<const MapAdventureData>& mapData);
    static std::string FormatStageClearRewardTitle(int iAreaNo, int iDiff);
    static std::string FormatStageClearRewardDesc(int iAreaNo, int iStageNo, int iDiff);
    static std::string GetAdventurePlayModeName(PLAY_MODE ePlayMode);
    static std::string GetMissionTeamName(int iDeckNo);

    // Currencies and rewards

    static std::string GetTextMoneyName(PRICE_TYPE eType);
    static std::string GetTextMoneyName(ERewardType eType);
    static std::string GetTextFromReward(const S_REWARD& rewardInfo);
    static std::string GetTextTitanframeSummonCount(int iCount);

    // Quests and events

    static std::string GetTextQuestReNotice(QUEST_TYPE eQuestType);
    static std::string GetTextEventQuestNotice();
    static std::string GetTextGuildQuestNotice();
    static std::string GetEventBuffName(EVENT_BUFF_TYPE eType);
    static std::string GetEnchantSlotName(ENCHANTTYPE eType);

    // Guilds and countries

    static std::string GetTextGuildType(EGuildType eType);
    static std::string GetTextIDGuildType(EGuildType eType);
    static std::string GetTextGuildMemberGrade(EGuildMemberGrade eGrade);
    static std::string GetTextIDGuildMemberGrade(EGuildMemberGrade eGrade);
    static std::string FormatGuildWarRecord(int iWin, int iLose, int iDraw);
    /// What a guild chat line shows, given its `ChatType`, `Nickname` and `Message`.
    static std::string GetSystemChatString(EGuildChatLogType type, std::string_view nickname, std::string_view message);
    static std::string LocalizedCountryNameString(Country eCountry);
    static std::string GetCountryName(int iCountryCode);
};

/// The texts that ship inside the application, for the screens that come before any bundle.
class FixedStringData {
public:
    static constexpr auto TABLE_NAME = "CONTENT_FIXED_STRING";

    /// Loads those of the current language, unless some are loaded. Until the string table is opened, `StringData`
    /// finds them too.
    static bool LoadTable();
    static void ClearFixedStringData();
    static std::string GetLocalizedString(std::string_view szTID);

private:
    /// A copy, which outlasts the rows of the string table.
    static inline StringData::Rows s_dictFixedStrings;
};

} // namespace orvex
