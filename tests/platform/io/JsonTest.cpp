/*
 * JSON is checked at two levels: as a tree of values that parses, changes and prints, and as a
 * mapping between that tree and typed records. Parse throws on bad text, where TryParse gives an
 * empty result. The mapping is strict about values that do not fit but lenient about members it
 * does not know.
 */
#include "platform/io/JsonMapping.h"

#include "support/Raises.h"
#include "support/SampleRecords.h"

namespace orvex {
namespace {

using namespace sample;

TEST(Json, KeepsOrderAndWholeNumbers)
{
    // The number is 2^53 + 1, which a double cannot hold, so whole numbers must not pass through
    // one.
    const std::string text = R"({"z":9007199254740993,"a":[true,null,-0.5],"m":"별\n"})";
    Json json = Json::Parse("\xEF\xBB\xBF" + text);

    EXPECT_EQ(json.ToString(), text);
    EXPECT_EQ(json["z"].AsLong(), 9007199254740993);

    // Setting an existing member keeps its place, and a new one goes last. The float prints in its
    // own shortest form, not with the digits of a double.
    json.Set("z", 0.1f);
    json.Set("b", Json::Object());
    EXPECT_EQ(json.ToString(), R"({"z":0.1,"a":[true,null,-0.5],"m":"별\n","b":{}})");
}

TEST(Json, BadTextAndWrongKindsAreErrors)
{
    // The 100,000 open brackets must end in an error and not exhaust the stack.
    for (const std::string& text : std::vector<std::string>{"", "{", "<html>", "[1] 2", std::string(100'000, '[')})
        EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 10);

    // Every member, item and container counts towards the bound.
    EXPECT_TRUE(Json::TryParse(R"([0,{"a":[]}])", 4));
    // The outer array, the 0, the object and the inner array make four, so a bound of 3 fails.
    EXPECT_THAT([] { Json::Parse(R"([0,{"a":[]}])", 3); }, Raises("too many values"));
    std::string zeros = "[0";
    // The text starts with one zero, so the loop brings it to exactly the bound; the array itself
    // is the one too many.
    for (size_t item = 1; item < Json::DefaultMostValues; ++item)
        zeros += ",0";
    EXPECT_THAT([&] { Json::Parse(zeros + "]"); }, Raises("too many values")) << "the array counts as well";

    const Json json = Json::Parse(R"([{"big":4294967295,"half":0.5,"text":"1"}])");
    EXPECT_THAT([&] { json[1]; }, Raises("no item 1"));
    EXPECT_THAT([&] { json[0]["other"]; }, Raises("no member \"other\""));
    // None is bent to fit: the first exceeds an int, the second has a fraction, and the third is
    // text.
    for (const char* name : {"big", "half", "text"})
        EXPECT_THROW(json[0][name].AsInt(), Error) << name;
}

TEST(JsonMapping, EveryKindOfFieldComesBack)
{
    const Json json = ToJson(Chest::Full());

    EXPECT_EQ(json["m_dtOpens"].AsString(), "2024-02-29T12:30:05.2500000");
    EXPECT_EQ(json["m_lstPrizes"][0].ToString(), R"({"m_eType":"GOLD","m_iID":0,"m_iCount":500})");
    EXPECT_EQ(json["m_dicRates"].ToString(), R"({"ITEM":0.5,"GOLD":2.0})");
    EXPECT_EQ(json["m_link"]["name"].AsString(), "first");
    EXPECT_EQ(ToJson(FromJson<Ref<Chest>>(Json::Parse(json.ToString()))), json);
}

TEST(JsonMapping, SkipsUnknownMembersAndNamesTheFieldThatDoesNotFit)
{
    // An enum is read from its number as well as its name, and the absent members keep their
    // defaults.
    EXPECT_EQ(FromJson<Prize>(Json::Parse(R"({"m_eType":2,"other":[]})")), (Prize{Prize::TYPE::ITEM, 0, 1}));

    const std::pair<const char*, const char*> cases[] = {
        {R"({"m_byGrade":256})", "m_byGrade"},
        {R"({"m_prize":{"m_eType":"SILVER"}})", "m_prize: m_eType"},
        {R"({"m_dtOpens":"soon"})", "m_dtOpens"},
        {R"({"m_link":{"$class":"sample::Chest"}})", "m_link"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { FromJson<Ref<Chest>>(Json::Parse(bad.first)); }, Raises(bad.second));
}

} // namespace
} // namespace orvex
