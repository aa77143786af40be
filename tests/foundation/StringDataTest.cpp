/*
 * Checks the texts a player reads, using the game's packed tables: the choice of language, number
 * and time formats, names of stages and rewards, banned words and the play log. The fixture starts
 * each test in English, and tests that need another language set it themselves. Rows that a test
 * needs in the data tables are added by the test, so expected names can be traced to it. Language,
 * device and log writer are shared by the whole program, so what a test changes there has to be
 * put back.
 */
#include "foundation/StringData.h"
#include "protocol/common/MakeReward.h"

#include "foundation/BannedWords.h"
#include "foundation/ColorSetData.h"
#include "foundation/Debug.h"
#include "foundation/LogManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/NumberFormat.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Vector.h"
#include "protocol/chat/Chat.h"
#include "protocol/common/Reward.h"
#include "support/PackedTables.h"
#include "support/TableFixture.h"
#include "support/World.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/guild/GuildBuffData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/stages/MapAdventureData.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using S = StringData;
using testing::ElementsAre;
using testing::EndsWith;

/// The game's own English texts and colours.
class TextsTest : public TableFixture {
protected:
    TextsTest()
    {
        TableFiles::current(std::make_shared<PackedTableFiles>());
        // Clearing the stored language first keeps a choice left by another test from having a say
        // when English is set.
        Vorn5DataManager::selectedLanguage(LANGUAGE::NONE);
        S::currentLanguage(LANGUAGE::ENGLISH);
        Load<ColorSetData>();
    }

    ~TextsTest() override
    {
        Vorn5DataManager::selectedLanguage(LANGUAGE::NONE);
        FixedStringData::ClearFixedStringData();
        // A test may have changed the device's language, which is not part of the fixture and
        // would otherwise carry over to later tests.
        Device::info().language = m_deviceLanguage;
    }

    template <class Record>
    void Load()
    {
        // A table that fails to load is reported here, before the missing texts cause failures
        // that are harder to read.
        EXPECT_TRUE(Record::table().LoadTableFromBundle_SYNC(Record::GetTablePath(), false));
    }

    // The texts are all made before the first is compared, so the language must be set before the
    // call and cannot change between the cases.
    static void ExpectTexts(std::initializer_list<std::pair<std::string, std::string>> cases)
    {
        for (const auto& [actual, expected] : cases)
            EXPECT_EQ(actual, expected);
    }

    World world;

private:
    // Read while the fixture is constructed, before a test body can overwrite it.
    SystemLanguage m_deviceLanguage = Device::info().language;
};

TEST_F(TextsTest, TheFirstLanguageComesFromTheDeviceAndAnUnsupportedOneBecomesEnglish)
{
    // Each row gives the stored language, the device's and the result. The device counts only
    // while nothing is stored: a stored French wins over a Thai device, and a stored language
    // without support becomes English without asking the device.
    const std::tuple<LANGUAGE, SystemLanguage, LANGUAGE> cases[] = {
        {LANGUAGE::NONE, SystemLanguage::ChineseTraditional, LANGUAGE::TAIWAN},
        {LANGUAGE::NONE, SystemLanguage::ChineseSimplified, LANGUAGE::ENGLISH},
        {LANGUAGE::VIETNAMESE, SystemLanguage::Thai, LANGUAGE::ENGLISH},
        {LANGUAGE::FRENCH, SystemLanguage::Thai, LANGUAGE::FRENCH},
    };
    for (const auto& [stored, device, expected] : cases) {
        Vorn5DataManager::selectedLanguage(stored);
        Device::info().language = device;
        EXPECT_EQ(S::currentLanguage(), expected);
        // Reading the current language also stores the outcome, so the next read no longer depends
        // on the device.
        EXPECT_EQ(Vorn5DataManager::selectedLanguage(), expected);
    }
}

TEST_F(TextsTest, AChangeOfLanguageReloadsBothTablesBeforeItIsAnnounced)
{
    std::vector<std::string> heard;
    const Object screen;
    // The listener looks up one text from each table during the announcement; a table reloaded
    // afterwards would still answer in English.
    S::s_onLanguage.Add(&screen, [&] {
        heard.push_back(S::GetLocalizedString("STRING_CODE_MONEY_GOLD"));
        heard.push_back(FixedStringData::GetLocalizedString("POPUP_BUTTON_EXIT"));
    });
    S::currentLanguage(S::GetOptionLanguage("FRANÇAIS"));
    // Setting the language already in use announces nothing, so the listener is heard once, with
    // two entries.
    S::currentLanguage(LANGUAGE::FRENCH);
    EXPECT_THAT(heard, ElementsAre("Or", "Quitter"));

    S::ClearTableData();
    // Clearing the string table leaves the fixed texts in place, still in French.
    EXPECT_EQ(FixedStringData::GetLocalizedString("POPUP_BUTTON_EXIT"), "Quitter");
}

/// A screen's title is the name of the button that opens it, so the player knows where the tap led.
TEST_F(TextsTest, TheRobotMissionsTitleIsTheHubButtonsName)
{
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::KOREAN, LANGUAGE::THAI,
                                    LANGUAGE::TAIWAN, LANGUAGE::INDONESIAN}) {
        S::currentLanguage(language);
        EXPECT_EQ(S::GetLocalizedString("UI_BACK_로봇 미션"), S::GetLocalizedString("STRING_HUB_ROBOT_MISSION"))
            << EnumName(language);
    }
}

/// A lost battle's advice to grow the heroes names the button beneath it, in the words that button shows.
TEST_F(TextsTest, TheHeroesAdviceNamesTheUpgradeButton)
{
    for (const LANGUAGE language : {LANGUAGE::ENGLISH, LANGUAGE::FRENCH, LANGUAGE::KOREAN, LANGUAGE::THAI,
                                    LANGUAGE::TAIWAN, LANGUAGE::INDONESIAN}) {
        S::currentLanguage(language);
        // The search is exact, capitals included, so a reworded button needs the same change in
        // the advice.
        EXPECT_NE(S::GetLocalizedString("STRING_BATTLE_GUIDE_HEROES")
                      .find(S::GetLocalizedString("STRING_BATTLE_UPGRADE_HEROES")),
                  std::string::npos)
            << EnumName(language);
    }
}

TEST_F(TextsTest, ThePowerBoardIsNamedInTheIndonesianHub)
{
    S::currentLanguage(LANGUAGE::INDONESIAN);
    // The hub and the title write the name with different capitals, and each form is checked as it
    // stands.
    EXPECT_EQ(S::GetLocalizedString("STRING_HUB_POWER_BOARD"), "Papan power");
    EXPECT_EQ(S::GetLocalizedString("STRING_POWERBOARD_TITLE"), "Papan Power");
}

/// Each language groups a number's digits and writes its decimals as its own texts do, and a French group keeps to its
/// number's line. What is read back keeps one form in every language.
TEST_F(TextsTest, WritesNumbersAsEachLanguageDoes)
{
    // U+202F is the narrow no-break space, at which a line cannot be broken.
    constexpr auto Narrow = "\u202F";
    const std::tuple<LANGUAGE, const char*, const char*> cases[] = {
        {LANGUAGE::ENGLISH, ",", "."}, {LANGUAGE::KOREAN, ",", "."},    {LANGUAGE::THAI, ",", "."},
        {LANGUAGE::TAIWAN, ",", "."},  {LANGUAGE::FRENCH, Narrow, ","}, {LANGUAGE::INDONESIAN, ".", ","},
    };
    for (const auto& [language, group, decimal] : cases) {
        S::currentLanguage(language);
        SCOPED_TRACE(EnumName(language));
        // ' stands for the group separator and ~ for the decimal one.
        const auto written = [&](std::string_view number) {
            return Text::Replace(Text::Replace(number, "'", group), "~", decimal);
        };
        // Groups start at the fourth digit and leave the sign out: 999 stays as it is. A fraction
        // is rounded where the form has no room for it, so 1234.5 gives 1'235. The win rate's two
        // sides differ only in who writes the number, the formatter or this test.
        ExpectTexts({
            {S::FormatNumberWithCommaString(999), "999"},
            {S::FormatNumberWithCommaString(1000), written("1'000")},
            {S::FormatNumberWithCommaString(-1234567), written("-1'234'567")},
            {S::FormatNumberWithCommaString(int64_t(12345678901)), written("12'345'678'901")},
            {S::FormatNumberWithCommaString(1234.5f), written("1'235")},
            {S::FormatItemCount(10000), written("x10'000")},
            {ToText(3000, "#,##0"), written("3'000")},
            {S::FormatExpRate(0.125f), written("12~5%")},
            {S::FormatExpRate(0.5f), "50%"},
            {ToText(1234.5, "N1"), written("1'234~5")},
            {ToText(1234.567, "0,0.00"), written("1'234~57")},
            {Format("x{0:0.00} {1}", 1.05f, 0.25f), written("x1~05 0~25")},
            {S::FormatLocalizedString("STRING_CODE_USER_INFO_DWAR_WINLOSE_RATE", 62.5f),
             S::FormatLocalizedString("STRING_CODE_USER_INFO_DWAR_WINLOSE_RATE", written("62~5"))},
        });
        // The rift's goals name their figures in the texts, beside the same figures that the formatter writes.
        for (const int goal : {1, 4}) {
            // Goal 1 stands for 10000 and goal 4 for 10000 * 4 * 4 = 160000, so a translation must
            // write the latter as 160.000 in Indonesian and 160,000 in English.
            EXPECT_THAT(S::GetLocalizedString(Concat("RIFT_QUEST_", goal)),
                        testing::HasSubstr(S::FormatNumberWithCommaString(10000 * goal * goal)));
        }
        // While this object lives, numbers take the fixed form whatever the language. It ends with
        // the loop's body, so the next language is again tested with its own separators.
        const NumberFormat::FixedForm fixed;
        ExpectTexts({
            {ToText(1234.5, "N1"), "1,234.5"},
            {Vector2(1.5f, -2).ToString(), "(1.5, -2.0)"},
        });
    }
    // The last language of the loop swaps point and comma, so this shows that its separators do
    // not stay behind.
    S::currentLanguage(LANGUAGE::ENGLISH);
    EXPECT_EQ(S::FormatNumberWithCommaString(10000), "10,000") << "once English again";
}

/// A line of the log keeps the fixed form of its numbers, which the French texts would write otherwise.
TEST_F(TextsTest, TheLogWritesNumbersInOneFormInEveryLanguage)
{
    S::currentLanguage(LANGUAGE::FRENCH);
    Debug::LogErrorFormat("took {0:0.0} s for {1:N0} rows", 2.5f, 12000);
    EXPECT_EQ(Debug::lastError(), "[error] took 2.5 s for 12,000 rows");
    // The fixed form must end with the log call, or the texts on screen would lose their French
    // comma.
    EXPECT_EQ(ToText(2.5f, "0.0"), "2,5") << "outside the log";
}

TEST_F(TextsTest, AMissingOrUnfitTextShowsItsId)
{
    // An id that is not found serves as the text itself. GetLocalizedString still turns its
    // backtick into a comma and the written \n into a line break, while FormatLocalizedString
    // leaves the backtick. A text that cannot be filled with the given arguments falls back to its
    // id, and the colour cNone adds no tag.
    ExpectTexts({
        {S::GetLocalizedString("one`\\ntwo"), "one,\ntwo"},
        {S::FormatLocalizedString("{0}`s", 3), "3`s"},
        {S::FormatLocalizedString("STRING_CODE_STAGE_CLEAR_REWARD_DESC", 1), "STRING_CODE_STAGE_CLEAR_REWARD_DESC"},
        {ColorSetData::FormatStringWithColorTag("cNone", "a", 5), "a5"},
        {ColorSetData::FormatStringWithColorTag("cAmountEnough"), "#FFFFFF"},
    });
}

TEST_F(TextsTest, WordsTimes)
{
    using enum S::TIME_FORMAT;
    // 90061 seconds, one of each unit, so a unit lost or carried wrongly shows in the result.
    constexpr int PastADay = 86400 + 3600 + 60 + 1;
    // The format sets the least that is shown, not the most: 3600 in MM_SS grows to 1:00:00. HOUR
    // keeps counting past a day, giving 25:01:01, whereas MINUTE shortens the same time to 1d. A
    // past time of 30 seconds is worded as one minute, but 0 stays 0m. Day 1 is Monday, and 7
    // gives no text.
    ExpectTexts({
        {S::FormatTimeCount(45, NONE), "45"},
        {S::FormatTimeCount(45, DAY), "0:00:45"},
        {S::FormatTimeCount(-5, MM_SS), "-00:05"},
        {S::FormatTimeCount(60, HH_MM_SS), "00:01:00"},
        {S::FormatTimeCount(61, HOUR), "0:01:01"},
        {S::FormatTimeCount(3599, MM_SS), "59:59"},
        {S::FormatTimeCount(3600, MM_SS), "1:00:00"},
        {S::FormatTimeCount(3600, DD_HH_MM_SS), "01:00:00"},
        {S::FormatTimeCount(PastADay, HOUR), "25:01:01"},
        {S::FormatTimeCount(PastADay, MINUTE), "1d"},
        {S::FormatTimeCount(PastADay, DD_HH_MM_SS), "1d 01:01:01"},
        {S::FormatTimePast(0, true), "0m"},
        {S::FormatTimePast(30, false), "1m ago"},
        {S::FormatTimeRemain(3660, false), "1h 1m left"},
        {S::FormatChatTimePast(86400), "1d ago"},
        {S::GetTextDayOfWeekShort(1), "Mon"},
        {S::GetTextDayOfWeek(7), ""},
    });
}

TEST_F(TextsTest, WordsStagesRewardsAndChat)
{
    const auto stage = AddRow<MapAdventureData>(1);
    // Holds a backslash and an n, not a line break; the map name must come out without them, as
    // OldMill.
    stage->m_szName = "Old\\nMill";
    stage->m_iArea = 2;
    stage->m_iStage = 3;
    AddRow<ItemData>(7)->m_szName = "Ticket";
    AddRow<GuildBuffData>(2)->m_szName = "Vigor";
    // The count is 3 in each case. An item without a row, such as 8, gives no text at all, not a
    // bare count.
    const auto reward = [](ERewardType type, int id) { return S::GetTextFromReward(MakeReward(type, id, 3)); };

    // The number after the stage is its difficulty, 1 for Hard and 2 for Hell, and the flag adds
    // the colour tags. FormatPercent cuts the fraction, so 0.129 becomes 12%, while FormatExpRate
    // keeps a decimal.
    ExpectTexts({
        {S::GetTextMapName(stage, 1, false), "[Hard] OldMill (2-3)"},
        {S::GetTextMapName(stage, 2, true), "[<color=#D20000>Hell</color>] OldMill (<color=#FFFF00>2-3</color>)"},
        {S::GetTextMapName(nullptr, 0, true), ""},
        {reward(ERewardType::RW_ITEM, 7), "Ticket x3"},
        {reward(ERewardType::RW_ITEM, 8), ""},
        {reward(ERewardType::RW_GEM, 0), "Crystals x3"},
        {reward(ERewardType::RW_DIM_RIFT_POINT, 0), ""},
        {S::GetSystemChatString(EGuildChatLogType::SYSTEM_CHAT_JOIN, "Ann", ""), "Ann has joined the guild."},
        {S::GetSystemChatString(EGuildChatLogType::GUILD_BUFF_BUY_HP, "Ann", ""),
         "<color=#8ECBFF>Ann</color> bought <color=#FFB83D>Vigor</color> for the guild."},
        {S::FormatPercent(0.129f), "(12%)"},
        {S::FormatExpRate(0.125f), "12.5%"},
    });
}

TEST_F(TextsTest, NamesAreTestedMoreStrictlyThanChat)
{
    Load<BannedWordNameData>();
    Load<BannedWordChatData>();
    Load<BannedUnicodeBlockData>();

    // Each of these is refused as a name yet allowed in chat. TheADMIN1 shows that a banned word
    // is also found inside a longer one.
    for (const char* name : {"", "TheADMIN1", "smile😀", "<b>", "xOrvex"}) {
        EXPECT_TRUE(BannedWordNameData::IsContainsBannedWordOrUnicodeBlock(name, "")) << name;
        EXPECT_FALSE(BannedWordChatData::IsContainsBannedWord(name)) << name;
    }
    // Accented Latin and Hangul letters are allowed in names, so the block test must not refuse
    // everything beyond ASCII.
    EXPECT_FALSE(BannedWordNameData::IsContainsBannedWordOrUnicodeBlock("Zoé한별", ""));
    EXPECT_TRUE(BannedWordChatData::IsContainsBannedWord("You IDIOT"));
}

TEST_F(TextsTest, ThePlayLogWritesOnlyWhileItHasAWriter)
{
    const auto item = AddRow<ItemData>(7);
    item->m_szName = "STRING_CODE_MONEY_GOLD";
    std::vector<std::string> lines;
    // The writer is static but fills a local list, so it has to be removed before the test ends;
    // ClosePlayLog does that.
    LogManager::s_writerPlayLog = {Forever, [&](const std::string& line) { lines.push_back(line); }};

    // 3725.7 seconds are written as 62:05: the fraction is dropped and the minutes run on past 60.
    LogManager::TowerFinishLog(true, 3725.7f, 2);
    LogManager::LogCustom("x", 5, nullptr, 7);
    LogManager::AddItemLog(item, 0);
    // No quest has this id, and the next call has no mission, so neither writes a line.
    LogManager::QuestRewardLog(404);
    LogManager::MissionSweepStartLog(nullptr, 0);
    LogManager::ClosePlayLog();
    // Comes after the close and must add nothing, which leaves three lines in all.
    LogManager::ArenaStartLog();

    EXPECT_THAT(lines, ElementsAre(EndsWith("--> , 62:05, 성공, 로봇소환횟수, 2"), EndsWith("--> ,, 5, , 7"),
                                   ", , , , , , , , , , , --> , 아이템소비, Gold, 0"));
}

} // namespace
} // namespace orvex
