/*
 * Writes tables and texts as YAML, packs them and loads them back through the records' own binary
 * loaders, or compares the faults that packing reports. Packed opens the bundle on first use and
 * keeps it; ListOf and Load both read through it. A test therefore writes what it wants to load
 * before its first read, while Errors and Pack look at the content as it stands when they are
 * called. The sample records stand in for real ones where unusual kinds of field are needed.
 */
#include "foundation/BannedWords.h"
#include "foundation/DefineData.h"
#include "foundation/StringData.h"
#include "platform/content/TextAsset.h"
#include "platform/io/File.h"
#include "platform/io/JsonMapping.h"
#include "support/SampleRecords.h"
#include "support/Workshop.h"
#include "tables/BinaryLoader.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using namespace sample;
using testing::HasSubstr;

class TableMakerTest : public testing::Test {
protected:
    Bytes Packed(const std::string& path)
    {
        // The bundle is packed once per test, so content written after the first read does not
        // show up here.
        if (!m_bundle)
            m_bundle = workshop.Open();
        return m_bundle->Load<TextAsset>(path)->bytes();
    }

    /// Packs the body of a list file and reads it back as the game does.
    template <class Record>
    List<Record> ListOf(const std::string& yaml)
    {
        workshop.Write("content/tables/List.yaml", "List.bytes:" + yaml);
        return BinaryLoader::LoadNoCrypt<Record>(Packed("List.bytes")).value();
    }

    // Each load replaces the rows of the record's table, so the variants of a table are checked
    // one after the other.
    template <class Record>
    void Load(const std::string& path, bool isFolio = false)
    {
        ASSERT_TRUE(Record::table().LoadTableFromBinary(Packed(path), path, isFolio));
    }

    World world;
    Workshop workshop{world};

private:
    Ref<Bundle> m_bundle;
};

TEST_F(TableMakerTest, EveryKindOfFieldCanBeWritten)
{
    // Fields are named in several ways here: locked, GRADE and m_lSerial. The serial is 2 to the
    // power of 60 plus 1, which a double would round. The default name uses an unknown variable,
    // which does no harm because the row replaces it. The prize gives no type and takes HERO from
    // the defaults, whereas the tags are replaced as a whole.
    const auto chests = ListOf<Ref<Chest>>(R"(
  class: sample::Chest
  let: {padding: )" + std::string(200, 'x') +
                                           R"(, levels: [3, 2, 1]}
  defaults: {prize: {type: HERO, id: 1}, tags: [replaced], name: $unknownButReplaced}
  rows:
    - TID: -7
      locked: true
      GRADE: 200
      m_lSerial: 1152921504606846977
      mark: 0xBCC4
      chance: 0.1
      weight: 1e-300
      name: 상자 $padding
      opens: 2024-02-29 12:30:05.25
      wait: 01:02:03
      blob: [0, 255, 3]
      prize: {id: 11, count: 2}
      prizes: [[GOLD, 0, 500], {type: 99, id: 4, count: 3}]
      tags: [a, "", c]
      levels: $levels
      grid: [[{for: {n: 1..2}, value: $n}], []]
      rates: {ITEM: 0.5, GOLD: 2}
      steps: {9: nine, 2: two}
      limit: 0
      note: ""
      link: {class: sample::NamedLink, name: first, next: [{}, ~]}
)");

    // Comparing the JSON of both objects covers all their mapped fields at once and shows the
    // differing one on failure.
    EXPECT_EQ(ToJson(chests[0]).ToString(), ToJson(Chest::Full()).ToString());
}

TEST_F(TableMakerTest, AnActiveSkillOfAHeroNeedsAClipThatHits)
{
    // Animation index 0 belongs to ATTACK_1, whose clip calls Hit, and index 1 to ATTACK_2, whose
    // clip calls something else.
    workshop.Write("content/Hero.xml", R"(<Content><Template name="Hero">
      <Node component="Animator ActorObject"><controller>
        <states name="ATTACK_1"><clip><events time="0.3" method="Hit" argument="0"/></clip></states>
        <states name="ATTACK_2"><clip><events time="0.3" method="Step"/></clip></states>
      </controller></Node></Template></Content>)");
    workshop.Write("content/tables/Hero.yaml", R"(
KestrelData:
  - {TID: 1, modelPath: Hero.prefab, skillIDs: [10, 11]}
SkillGroupData:
  - {TID: 10, skills: [{skillID: 10, skillType: ACTIVE, animationIndexes: [0, 1]}]}
  - {TID: 11, skills: [{skillID: 11, skillType: PASSIVE, animationIndexes: [2]}]}
)");
    const std::string errors = workshop.Errors();
    EXPECT_THAT(errors, HasSubstr("Hero#1"));
    // Index 2 has no state at all, but belongs to a passive skill and so is not checked.
    EXPECT_THAT(errors, testing::Not(testing::AnyOf(HasSubstr("Hero#0"), HasSubstr("Hero#2"))));
}

TEST_F(TableMakerTest, SeriesGroupsAndColumnsUnfoldInOrder)
{
    // For tier 10 the count is 10 / 15 = 0 plus round(0.25) = 0; for tier 20 it is 1 plus
    // round(0.5) = 1, so 2. Whole numbers divide as in C++ and a half rounds up. The inner range
    // runs to tier / 10, giving id 11 and then 21 and 22. In the last group n:03 pads 3 to 003, so
    // the id is 1003, and -3 % 2 keeps its sign and gives -1.
    const auto prizes = ListOf<Prize>(R"yaml(
  class: sample::Prize
  columns: [id, count]
  rows:
    - [1, 2, {type: GOLD|ITEM}]
    - for: {tier: 10..20 by 10}
      defaults: {count: $(tier / 15 + round(tier / 40.0))}
      rows:
        - {for: {step: 1..$(tier / 10)}, let: {id: $(tier + step)}, id: $id}
    - for: [{kind: HERO, n: 3}, {kind: ITEM, n: 4}]
      type: $kind
      id: 1$(n:03)
      count: $(if(n >= 4, max(pow(n, 2), 5), -n % 2))
)yaml");

    using enum Prize::TYPE;
    // GOLD|ITEM joins the two flags into the value 3, which has no name of its own.
    EXPECT_THAT(prizes, testing::ElementsAre(Prize{Prize::TYPE(3), 1, 2}, Prize{NONE, 11, 0}, Prize{NONE, 21, 2},
                                             Prize{NONE, 22, 2}, Prize{HERO, 1003, -1}, Prize{ITEM, 1004, 16}));
}

TEST_F(TableMakerTest, ATableGathersItsFilesAndEveryTableIsWritten)
{
    workshop.Write("content/tables/A.yaml", R"(
CONTENT_DEFINEint: [{TID: Z, defineValue: 1}]
BannedWordChatData: {language: THAI, rows: [{TID: 1, word: bad}]})");
    // The same table is called by its file name above and by its record's name here; both kinds of
    // name lead to it.
    workshop.Write("content/tables/more/B.yaml", "DefineDataInt: [{TID: A, defineValue: 2}]");

    Load<DefineData<int>>(DefineData<int>::GetTablePath());
    // The rows keep the order of their files instead of being sorted by key: Z comes before A, for
    // the server as well.
    EXPECT_EQ(DefineData<int>::GetEnumerator()[0]->TID, "Z");
    EXPECT_EQ(DefineData<int>::GetValue("A"), 2);
    const Json forServer = Json::Parse(File::ReadAllText(workshop.Output("server/tables/CONTENT_DEFINEint.json")));
    EXPECT_EQ(forServer[1]["defineValue"].AsInt(), 2);

    Load<BannedWordChatData>(TablePathOf("ABUSE_CHATTEXT_TH"));
    EXPECT_EQ(BannedWordChatData::dataDictionary().Count(), 1);
    // The one word belongs to THAI, so the English table is empty, but it is still written and can
    // be loaded. The same goes for the item table below, which no file mentions.
    Load<BannedWordChatData>(TablePathOf("ABUSE_CHATTEXT_ENG"));
    EXPECT_EQ(BannedWordChatData::dataDictionary().Count(), 0);
    EXPECT_FALSE(Packed(TablePathOf("CONTENT_ITEM")).empty());
}

TEST_F(TableMakerTest, EachFaultIsReportedWithItsLine)
{
    workshop.Write("content/tables/Bad.yaml", R"(NoSuchData: []
DefineDataInt:
  - {TID: A}
  - {TID: A}
List.bytes:
  class: sample::Chest
  rows:
    - {colour: 1}
    - {grade: 256}
    - {prize: {type: SILVER}}
    - {for: {n: 1-5}}
    - {TID: $(1 / 0)}
    - [1, 2]
references:
  sample::Prize.count: Nothing
)");

    const std::string errors = workshop.Errors();

    // All the faults come out of a single run: one bad row does not hide those after it. A list
    // such as [1, 2] fails because no columns say which fields it fills, and 1-5 because a range
    // is written with two dots.
    for (const char* error :
         {":1: no table is called 'NoSuchData'", ":4: CONTENT_DEFINEint A is already at content/tables/Bad.yaml:3",
          ":8: sample::Chest has no field 'colour'", ":9: 256 does not fit", ":10: TYPE has no member 'SILVER'",
          ":11: expected a list, or a range", ":12: cannot compute", ":13: a row written as a list needs",
          ":15: 'Nothing' is neither"})
        EXPECT_THAT(errors, HasSubstr(error));
}

TEST_F(TableMakerTest, ARowMayNameOnlyWhatExists)
{
    // Level 0 is not reported, as zero stands for no reference. The prize of type GOLD has no
    // table under references, so its 8 goes unchecked. Item 5 exists, which leaves item 9.
    workshop.Write("content/tables/Chests.yaml", R"(
ItemData: [{TID: 5}]
List.bytes:
  class: sample::Chest
  rows: [{name: TITLE, levels: [0, 7], prizes: [[GOLD, 8], [ITEM, 5], [ITEM, 9]]}]
references:
  sample::Chest.name: text STRING_{}
  sample::Chest.levels: asset Level {}.png
  sample::Prize.id: {by: type, ITEM: ItemData}
)");

    // The reference was declared with the record's name, ItemData, but is reported under the
    // table's file name.
    EXPECT_THAT(workshop.Pack().missing,
                testing::UnorderedElementsAre("text STRING_TITLE", "asset Level 7.png", "CONTENT_ITEM 9"));
}

TEST_F(TableMakerTest, ALanguageThatWordsNothingYetTakesEveryTextFromEnglish)
{
    // The folder of the English text decides which table an id belongs to: OK becomes a fixed
    // text, also for Thai, which words it in a file outside any such folder.
    workshop.Write("content/texts/english/fixed/Login.yaml", "OK: OK");
    workshop.Write("content/texts/english/Shop.yaml", "PRICE: $5\nseries: [{for: {n: 1..2}, GEAR_$n: Mark $n}]");
    workshop.Write("content/texts/thai/All.yaml", "OK: ตกลง\nPRICE: 5 ดอลลาร์\nGEAR_1: อุปกรณ์\nGEAR_2: อุปกรณ์ 2");

    Load<StringData>(TablePathOf("CONTENT_STRINGTEXT_TH"), true);
    for (const auto& [id, text] : {std::pair("GEAR_1", "อุปกรณ์"), {"GEAR_2", "อุปกรณ์ 2"}, {"PRICE", "5 ดอลลาร์"}})
        EXPECT_EQ(StringData::GetTableData(id)->m_szText, text);

    // Taiwan has no files here, so its table is filled with the English wording, including both
    // texts of the series.
    Load<StringData>(TablePathOf("CONTENT_STRINGTEXT_TW"), true);
    for (const auto& [id, text] : {std::pair("GEAR_1", "Mark 1"), {"GEAR_2", "Mark 2"}, {"PRICE", "$5"}})
        EXPECT_EQ(StringData::GetTableData(id)->m_szText, text);

    Load<StringData>("CONTENT_FIXED_STRINGTEXT_TH");
    // The fixed table holds OK and none of the shop's texts.
    EXPECT_EQ(StringData::dataDictionary().Count(), 1);
    EXPECT_EQ(StringData::GetTableData("OK")->m_szText, "ตกลง");

    // An id that English does not know is a fault even in a language that has just begun.
    workshop.Write("content/texts/indonesian/All.yaml", "OTHER: x");
    EXPECT_THAT(workshop.Errors(), HasSubstr("indonesian/All.yaml:1: 'OTHER' has no English text"));
}

TEST_F(TableMakerTest, EachLanguageThatWordsTheGameMustWordEveryText)
{
    workshop.Write("content/texts/english/Shop.yaml", "PRICE: $5\nseries: [{for: {n: 1..2}, GEAR_$n: Mark $n}]");
    const std::pair<std::string, std::string> languages[] = {{"korean", "Text"},
                                                             {"french", "TEXT_FR"},
                                                             {"indonesian", "TEXT_IND"},
                                                             {"taiwan", "TEXT_TW"},
                                                             {"thai", "TEXT_TH"}};
    // With two of three texts present the language counts as worded, so nothing is taken from
    // English and the gap is a fault.
    for (const auto& [folder, column] : languages)
        workshop.Write("content/texts/" + folder + "/Shop.yaml", "PRICE: 5\nGEAR_1: x");

    const std::string errors = workshop.Errors();
    for (const auto& [folder, column] : languages)
        EXPECT_THAT(errors, HasSubstr("english/Shop.yaml:2: 'GEAR_2' has no text in '" + column + "'")) << folder;
    EXPECT_THAT(errors, testing::Not(HasSubstr("'GEAR_1'")));
}

} // namespace
} // namespace orvex
