#include "tables/CSVData.h"

#include "foundation/Debug.h"
#include "platform/io/File.h"
#include "support/SampleRecords.h"
#include "support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

TEST(CSVData, SplitsALineIntoFields)
{
    // The corners that callers may rely on: a comma at the end adds no field, but a carriage
    // return there adds an empty one; doubled quotes stay doubled at this stage; an unclosed quote
    // stays in the field, which ends at the next comma.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {",a,, b ,", {"", "a", "", " b "}},
        {"a,b\r", {"a", "b", ""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("b"c)", {"b", "c"}},
        {R"("",a)", {R"("")", "a"}},
        {R"("say ""hi""")", {R"(say ""hi"")"}},
        {R"("open,a)", {R"("open)", "a"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_THAT(CSVReader::SplitCsvLine(line), testing::ElementsAreArray(fields)) << line;
}

TEST(CSVData, RegistersTheLastColumnWithEitherLineEnd)
{
    const World world;
    const std::string path = world.folder() + "/table.csv";
    // The file starts with a UTF-8 byte order mark, which must not become part of the first
    // column's name, or "id" would not be found.
    File::WriteAllText(path, "\xEF\xBB\xBFid,name\r\n1,\"a \"\"b\"\"\"\r\n");

    for (const CSVData& table : {CSVData(path), CSVData("id,name\n1,\"a \"\"b\"\"\"\n")}) {
        EXPECT_EQ(table.GetLineCount(), 2);
        EXPECT_EQ(table.GetInt(1, "id"), 1);
        EXPECT_EQ(table.GetString(1, "name"), "a \"b\"");
        EXPECT_EQ(table.GetString(2, "name"), std::nullopt);
        EXPECT_THROW(table.GetString(3, "name"), Error);
    }
}

TEST(CSVData, ABadCellIsLoggedAndGivesItsFallback)
{
    using TYPE = sample::Prize::TYPE;
    Debug::enabled(true);
    testing::internal::CaptureStderr();

    const CSVData table("prizes", "n,rate,on,type,n\n +7 ,\"1,200.5\",TRUE,GOLD,8\n,abc,1,gold");
    // The name "n" heads two columns and the first one counts: 7, not 8.
    EXPECT_EQ(table.GetLong(1, "n"), 7);
    EXPECT_EQ(table.GetDouble(1, "rate"), 1200.5);
    EXPECT_TRUE(table.GetBool(1, "on"));
    EXPECT_EQ(table.GetEnum<TYPE>(1, "type"), TYPE::GOLD);
    // The last argument keeps this failure out of the log, which the final expectation checks.
    EXPECT_EQ(table.GetInt(2, "n", -1, true), -1);
    EXPECT_EQ(table.GetFloat(2, "rate"), 0);
    EXPECT_EQ(table.GetEnum<TYPE>(2, "type"), TYPE::NONE);
    // An unknown column is logged and read as the first, hence the 7 of "n".
    EXPECT_EQ(table.GetInt(1, "other"), 7);

    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* line : {"col(4) = [n]", "GetFloat failed. table = [prizes], ColName = [rate], LineIndex = [2]",
                             "GetEnum<TYPE> failed", "GetColumnIndex failed"})
        EXPECT_THAT(log, testing::HasSubstr(line));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("GetInt failed")));
}

} // namespace
} // namespace orvex
