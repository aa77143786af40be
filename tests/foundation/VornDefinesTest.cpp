/*
 * Checks the static helpers of VornDefines against fixed answers: picture and material paths,
 * remaining times, name lengths, loose JSON numbers and limits read from tables. The clock test
 * sets the static fields of ServerClock first and puts them back to their defaults at its end, as
 * they outlive the test. The table test adds rows through its fixture, calls
 * LoadTableDependDefines and then reads the static values which that call has written.
 */
#include "foundation/VornDefines.h"

#include "foundation/DefineData.h"
#include "foundation/ServerClock.h"
#include "platform/io/Json.h"
#include "protocol/common/Reward.h"
#include "support/TableFixture.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/account/UserExpData.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using V = VornDefines;

TEST(VornDefines, BuildsPathsAndRefusesWhatHasNoPicture)
{
    // An extension in the given path gives way to the suffix, so "a/bg.png" and "a/bg" are built
    // alike. A value without a picture yields an empty path, as kestrel grade 0 and property 7 do,
    // while equip grade 9 still gets bg_06.png.
    const std::pair<std::string, std::string> cases[] = {
        {V::GetBGPathByKestrelGrade("a/bg.png", 4), "a/bg_pink.png"},
        {V::GetBGPathByKestrelGrade("a/bg", 8), "a/bg_black.png"},
        {V::GetBGPathByKestrelGrade("a/bg", 0), ""},
        {V::GetBGPathByKestrelEquipGrade("bg", 9), "bg_06.png"},
        {V::GetBGPathByKestrelProperty("bg", 1), "bg_red.png"},
        {V::GetBGPathByKestrelProperty("bg", 7), ""},
        {V::GetMaterialPathByMonsterProperty("Slime", 6), "010_Bundles/Slime_k.mat"},
        {V::GetBGFXMaterialPathByKestrelGrade(V::ENewKestrelBG::THUMB, 3),
         "010_Bundles/UI/UILayerFX/face_FX/material/thumb_kestrel_FX_blue.mat"},
        {V::GetBGFXMaterialPathByKestrelGrade(V::ENewKestrelBG(4), 3), ""},
        {V::GetMoneySpritePath(PRICE_TYPE::GOLD), V::PATH_MONEY_ITEM_GOLD_IMAGE},
        {V::GetMoneySpritePath(PRICE_TYPE::DIM_RIFT_POINT), V::PATH_MONEY_RIFT_POINT_IMAGE},
        {V::GetMoneyItemSpritePath(ERewardType::RW_GEM), V::PATH_MONEY_ITEM_CRYSTAL_IMAGE},
        {V::GetMoneyItemSpritePath(ERewardType::RW_KESTREL), ""},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(V::UNLIMITED_BUY_TIME_VALUE, DateTime(2036, 7, 1));
}

TEST(VornDefines, CountsRemainingTimeOnTheServerAndLocalClocks)
{
    // One hour before midnight on the last day of the year, so the event package's 3600 seconds
    // end exactly at the new year and the raid's ten hours end at 09:00 on the next day.
    ServerClock::currentServerTime = DateTime(2024, 12, 31, 23);
    ServerClock::localTimeGap = TimeSpan::FromHours(9);
    const int64_t now = ServerClock::currentServerTime.ToUnixSeconds();

    EXPECT_EQ(V::GetRemainTime(now + 60), 60);
    // A Unix time gone by gives a flat -1, not -60, while the DateTime overload below keeps the
    // true difference of -0.5.
    EXPECT_EQ(V::GetRemainTime(now - 60), -1);
    EXPECT_EQ(V::GetRemainTime(now + 60, 0), -1);
    EXPECT_EQ(V::GetRemainTime(ServerClock::currentServerTime.AddSeconds(-0.5)), -0.5f);
    // The nine hours' gap is in the local date and in the local clock it is measured against, so
    // it cancels out and 60 seconds remain.
    EXPECT_EQ(V::GetLocalRemainTime(V::GetLocalDateTime(now + 60)), 60);
    EXPECT_EQ(V::GetEventPackageRemainTime(), 3600);
    EXPECT_EQ(V::GetRaidFreeReviveRemainTime(), 10 * 3600);

    ServerClock::currentServerTime = {};
    ServerClock::localTimeGap = {};
}

TEST(VornDefines, MeasuresNamesAndReadsLooseJsonNumbers)
{
    // This is not the UTF-8 length, which would be 1 + 2 + 3 + 4 = 10.
    EXPECT_EQ(V::GetStringByteLength("aé한😀"), 8);
    EXPECT_FALSE(V::IsNickNameLengthValid("한"));
    EXPECT_TRUE(V::IsNickNameLengthValid("한a"));

    const Json reply = Json::Parse(R"({"text": " 12", "word": "x", "big": 5000000000, "flag": true})");
    // Text is parsed past its leading space, and text without a number gives 0. The fallback of -1
    // is for a number too big for an int, a flag and a missing name.
    const std::pair<const char*, int> cases[] = {{"text", 12}, {"word", 0}, {"big", -1}, {"flag", -1}, {"none", -1}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(V::JsonToInt(reply.Find(name), -1), expected) << name;
    EXPECT_EQ(V::JsonToLong(reply.Find("big"), -1), 5'000'000'000);
}

using TableDefinesTest = TableFixture;

TEST_F(TableDefinesTest, TurnsDefinesAndOpenConditionsIntoValues)
{
    const auto drain = AddRow<DefineData<int>>("TITANFRAME_ENERGY_REDUCE");
    drain->defineValue = 3;
    drain->m_IntervalSecond = 7;
    for (int level = 1; level <= 5; ++level) {
        const auto row = AddRow<UserExpData>(level);
        row->m_iLevel = level;
        row->m_iExpTotal = 100 * level;
    }
    // Level 2 totals 200, and a condition of exactly 200 opens at level 3: the level's total has
    // to be reached before the next one counts.
    AddRow<OpenConditionsData>(V::OPEN_CON_ID_TOWER_CONTENT)->m_iConUserExp = 200;
    // Neither limit has a condition row here. Starting both at 12 tells them apart after the load:
    // the arena keeps its value, the event dungeon falls to 1.
    V::ARENA_ENTRY_LIMIT_USER_LEVEL = 12;
    V::EVENT_DUNGEON_LIMIT_USER_LEVEL = 12;

    V::LoadTableDependDefines();
    EXPECT_EQ(V::HELL_MISSION_TITANFRAME_ENERGY_REDUCE, 3);
    EXPECT_EQ(V::HELL_MISSION_TITANFRAME_ENERGY_REDUCE_INTERVAL, 7);
    EXPECT_EQ(V::TOWER_ENTRY_LIMIT_USER_LEVEL, 3);
    EXPECT_EQ(V::ARENA_ENTRY_LIMIT_USER_LEVEL, 12);
    EXPECT_EQ(V::EVENT_DUNGEON_LIMIT_USER_LEVEL, 1);
}

} // namespace
} // namespace orvex
