/*
 * Turns game events into text lines and hands them to the writer callback, which is shared static
 * state and may be empty. The public methods mostly choose a label and pass on to a few local
 * helpers, which test the writer and the event's data before they look up names. A line that opens
 * an event carries the full prefix from GetLogPrefix, while hero and item lines use the empty
 * prefix.
 */
#include "foundation/LogManager.h"

#include "foundation/StringData.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Scalar.h"
#include "platform/runtime/Text.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/quests/GuideQuestData.h"
#include "tables/records/quests/QuestData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopData.h"
#include "tables/records/stages/IMapData.h"

namespace orvex {

namespace {

// Tested before names are looked up and text is formatted, so that a closed log does not pay for
// that work.
bool IsOpen()
{
    return bool(LogManager::s_writerPlayLog);
}

// Calls the writer without testing it, so a caller must have checked IsOpen first. A hero without
// table data still gets a line, holding the empty prefix alone.
void WriteHero(const LogManager::Hero& hero)
{
    LogManager::s_writerPlayLog(Format("{0}, {1}", LogManager::STRING_EMPTY_PREFIX, LogManager::GetLogKestrel(hero)));
}

void WriteStage(std::string_view label, const LogManager::Map& map, int difficulty)
{
    if (IsOpen() && map)
        LogManager::LogCustom(label, StringData::GetTextMapName(map, difficulty, false));
}

void WriteStart(std::string_view label, const LogManager::Map& map, int difficulty, const LogManager::Deck& deck)
{
    // The deck is tested before the stage line goes out, so a start without a deck does not leave
    // a stage line with no heroes after it.
    if (!IsOpen() || !map || !deck)
        return;
    WriteStage(label, map, difficulty);
    // Empty slots are skipped and the slot number is not written, so a hero's line does not tell
    // its place in the deck.
    for (int slot = 0; slot < deck->charUIDs().Count(); ++slot) {
        if (const Ref<Character> hero = deck->GetCharacter(slot))
            WriteHero(hero);
    }
}

void WriteFinish(std::string_view label, bool won, float playTime, int summons)
{
    if (!IsOpen())
        return;
    // Fractions are cut off, not rounded: 125.8 seconds become 125 and print as 02:05. Minutes do
    // not roll over into hours, so 3725 seconds print as 62:05.
    const int seconds = Math::TruncateToInt(playTime);
    LogManager::s_writerPlayLog(Format("{0} {1:00}:{2:00}, {3}, 로봇소환횟수, {4}", LogManager::GetLogPrefix(label),
                                       seconds / 60, seconds % 60, won ? "성공" : "실패", summons));
}

// The added comma leaves an empty field where WriteDuelFinish puts the outcome, so both lines have
// the same number of commas.
void WriteDuelStart(std::string_view label)
{
    if (IsOpen())
        LogManager::s_writerPlayLog(LogManager::GetLogPrefix(label) + ",");
}

void WriteDuelFinish(std::string_view label, bool won)
{
    LogManager::LogCustom(label, won ? "승리" : "패배");
}

/// A row's localised name and its id.
template <class Row>
void WriteRow(std::string_view label, const Ref<const Row>& row, const auto& nameField)
{
    // The name field is a pointer to member, which lets one template serve tables whose name
    // fields differ. The row is tested first because both the name and the id are read through it.
    if (IsOpen() && row)
        LogManager::LogCustom(label, StringData::GetLocalizedString((*row).*nameField), row->TID);
}

} // namespace

std::string LogManager::GetLogPrefix(std::string_view szLogType)
{
    // The order here is the column order of the log. STRING_EMPTY_PREFIX is a fixed string, so
    // adding or removing a counter means changing its commas as well.
    const std::array<int, 10> counters = {UserManager::UserLevel(),     UserManager::UserExp(),
                                          UserManager::UserStamina(),   UserManager::UserMaxStamina(),
                                          UserManager::UserGold(),      UserManager::UserCrystal(),
                                          UserManager::UserHonor(),     UserManager::UserFriendPoint(),
                                          UserManager::UserGuildCoin(), UserManager::UserPiecePoint()};
    return Format("{0}, {1}, {2}, --> ,", DateTime::Now(), szLogType, Text::Join(", ", counters));
}

std::string LogManager::GetLogKestrel(const Hero& charInfo)
{
    // Gives an empty string rather than failing, so callers may pass a hero whose table data is
    // absent.
    if (!charInfo || !charInfo->m_kestrelData())
        return {};
    // A hero with id 101, level 30, evolution 5 and upgrade 2 reads "name, 101, 30레벨, 5성, 2강", and
    // the equipment grades follow.
    std::string line =
        Format("{0}, {1}, {2}레벨, {3}성, {4}강", StringData::GetLocalizedString(charInfo->name()), charInfo->charID(),
               charInfo->m_iLevel.Value(), charInfo->m_iEvolution.Value(), charInfo->m_iUpgrade.Value());
    // Writes one number for each slot below COUNT, in enum order, so every hero's line has the
    // same number of grade columns.
    for (int slot = 0; slot < int(KESTREL_EQUIP::COUNT); ++slot)
        line += Format(", {0}", int(charInfo->GetEquipGrade(KESTREL_EQUIP(slot))));
    return line;
}

void LogManager::MissionStartLog(const Map& mapData, int iDifficulty, const Deck& deckData)
{
    WriteStart("미션시작", mapData, iDifficulty, deckData);
}

void LogManager::DowStartLog(const Map& mapData, const Deck& deckData)
{
    // The caller gives no difficulty for this kind of stage, so 0 goes into the map name lookup;
    // the tower and event dungeon starts do the same.
    WriteStart("요일시작", mapData, 0, deckData);
}

void LogManager::TowerStartLog(const Map& mapData, const Deck& deckData)
{
    WriteStart("타워시작", mapData, 0, deckData);
}

void LogManager::EventDungeonStartLog(const Map& mapData, const Deck& deckData)
{
    WriteStart("이벤트던전", mapData, 0, deckData);
}

void LogManager::MissionFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount)
{
    WriteFinish("미션종료", bWin, fPlayTime, iTitanframeSummonCount);
}

void LogManager::TitanframeMissionFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount)
{
    WriteFinish("로봇미션종료", bWin, fPlayTime, iTitanframeSummonCount);
}

void LogManager::DowFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount)
{
    WriteFinish("요일종료", bWin, fPlayTime, iTitanframeSummonCount);
}

void LogManager::TowerFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount)
{
    WriteFinish("타워종료", bWin, fPlayTime, iTitanframeSummonCount);
}

void LogManager::EventDungeonFinishLog(bool bWin, float fPlayTime, int iTitanframeSummonCount)
{
    WriteFinish("이벤트던전", bWin, fPlayTime, iTitanframeSummonCount);
}

void LogManager::MissionSweepStartLog(const Map& mapData, int iDifficulty)
{
    // A sweep records the stage alone, with no hero lines, for both its start and its end.
    WriteStage("소탕권 시작", mapData, iDifficulty);
}

void LogManager::MissionSweepEndLog(const Map& mapData, int iDifficulty)
{
    WriteStage("소탕권 종료", mapData, iDifficulty);
}

void LogManager::ArenaStartLog()
{
    WriteDuelStart("차원대전시작");
}

void LogManager::ArenaFinishLog(bool bWin)
{
    WriteDuelFinish("차원대전종료", bWin);
}

void LogManager::RiftStartLog()
{
    WriteDuelStart("차원균열전투시작");
}

void LogManager::RiftFinishLog(bool bWin)
{
    WriteDuelFinish("차원균열전투종료", bWin);
}

void LogManager::QuestRewardLog(int iQuestId)
{
    // The row is fetched even while the log is closed, since the test for the writer sits in
    // WriteRow.
    WriteRow("퀘스트보상", QuestData::GetTableData(iQuestId), &QuestData::m_szName);
}

void LogManager::GuideQuestRewardLog(int iQuestId)
{
    WriteRow("가이드퀘스트보상", GuideQuestData::GetTableData(iQuestId), &GuideQuestData::m_szName);
}

void LogManager::AttendanceRewardLog(ATTENDANCE_TYPE eType, int iAttendCount)
{
    switch (eType) {
    case ATTENDANCE_TYPE::NEW: return LogCustom("초보달력", iAttendCount);
    case ATTENDANCE_TYPE::RETURN: return LogCustom("복귀달력", iAttendCount);
    // MONTHLY ends up here, as would a type added later without its own case.
    default: return LogCustom("출석보상", iAttendCount);
    }
}

void LogManager::UpgradeKestrelLog(int64_t nKestrelUID)
{
    UpgradeKestrelLog(UserManager::GetCharacter(nKestrelUID));
}

void LogManager::UpgradeKestrelLog(const Hero& charInfo)
{
    // LogCustom tests the writer too, but its arguments are built before it runs, so testing here
    // spares the hero text.
    if (IsOpen() && charInfo)
        LogCustom("영웅강화", GetLogKestrel(charInfo));
}

void LogManager::LevelUpKestrelLog(const Hero& charInfo, int iUseExpGem, int iUseGold, int iGainExp, int iPrevLevel)
{
    if (!IsOpen() || !charInfo)
        return;
    // Names and values alternate as separate fields, so 3 gems and 500 gold read "소모경험치젬, 3, 소모골드,
    // 500".
    LogCustom("영웅레벨업", "소모경험치젬", iUseExpGem, "소모골드", iUseGold, "획득경험치", iGainExp, "이전레벨",
              iPrevLevel);
    // Shows the level the hero has at this moment, which is why the previous level is a parameter
    // of its own.
    WriteHero(charInfo);
}

void LogManager::AddItemLog(const Ref<const ItemData>& itemData, int iAmount)
{
    if (!IsOpen() || !itemData)
        return;
    // The sign picks the label and stays in the number: 5 is logged as gained with 5, -3 as spent
    // with -3. An amount of 0 counts as spent.
    s_writerPlayLog(Format("{0} {1}, {2}, {3}", STRING_EMPTY_PREFIX, iAmount >= 1 ? "아이템획득" : "아이템소비",
                           StringData::GetLocalizedString(itemData->m_szName), iAmount));
}

void LogManager::BuyShopLog(int iShopID)
{
    BuyShopLog(ShopData::GetTableData(iShopID));
}

void LogManager::BuyShopLog(const Ref<const ShopData>& productData)
{
    WriteRow("상품구매", productData, &ShopData::m_szProductName);
}

void LogManager::BuyBMShopLog(int iShopID)
{
    BuyBMShopLog(ShopBMData::GetTableData(iShopID));
}

void LogManager::BuyBMShopLog(const Ref<const ShopBMData>& productData)
{
    WriteRow("BM상품구매", productData, &ShopBMData::m_szName);
}

void LogManager::BuyFuncShopLog(int iShopID)
{
    BuyFuncShopLog(ItemFuncData::GetTableData(iShopID));
}

void LogManager::BuyFuncShopLog(const Ref<const ItemFuncData>& productData)
{
    WriteRow("기능성상품구매", productData, &ItemFuncData::m_szName);
}

void LogManager::BuyBMShopRewardLog(int iShopID)
{
    // Reads the same table as BuyBMShopLog; only the label tells a claimed reward from a purchase.
    BuyBMShopRewardLog(ShopBMData::GetTableData(iShopID));
}

void LogManager::BuyBMShopRewardLog(const Ref<const ShopBMData>& productData)
{
    WriteRow("BM상품보상수령", productData, &ShopBMData::m_szName);
}

void LogManager::BuyItemShop(SHOP_MODE eMode)
{
    // Records only which shop was used, not what was bought or for how much. Tabs without a case
    // share the general label, and as no values are passed, the line is the prefix alone.
    switch (eMode) {
    case SHOP_MODE::ITEM: return LogCustom("아이템상점 구매");
    case SHOP_MODE::HONOR: return LogCustom("명예상점 구매");
    case SHOP_MODE::GUILD: return LogCustom("길드상점 구매");
    default: return LogCustom("상점 구매");
    }
}

} // namespace orvex
