/*
 * Ties each listed record type to its catalogue name, its table name, its table and its load
 * function, so that callers can go through the tables without knowing the record types. `Entry`
 * reduces a type to those plain values, `Entries` holds them in a fixed order, and
 * `TableCatalogue` hands out a read-only view. Building the list reads no file and loads no rows,
 * because it stores only names and addresses. Work starts when a caller follows one of those
 * addresses. The includes are needed because taking the address of a member requires the complete
 * record type.
 */
#include "tables/TableCatalogue.h"

#include "foundation/BannedWords.h"
#include "foundation/ColorSetData.h"
#include "foundation/DefineData.h"
#include "foundation/StringData.h"
#include "tables/records/account/HelpInfoData.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/account/ServerNameData.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/characters/CharGrowData.h"
#include "tables/records/characters/PropertyData.h"
#include "tables/records/guild/GuildAttendData.h"
#include "tables/records/guild/GuildBuffData.h"
#include "tables/records/guild/GuildData.h"
#include "tables/records/guild/GuildQuestData.h"
#include "tables/records/guild/GuildQuestList.h"
#include "tables/records/guild/GuildQuestReward.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/guild/GuildRaidMonsterData.h"
#include "tables/records/guild/GuildSymbolData.h"
#include "tables/records/guild/GuildTradeData.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/heroes/KestrelPieceData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/items/ExpRefineryData.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/items/ItemFuncData.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/items/OrbProbData.h"
#include "tables/records/items/OrbSetData.h"
#include "tables/records/items/PieceChestData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/monsters/MonsterSpawnListData.h"
#include "tables/records/quests/AdRewardData.h"
#include "tables/records/quests/AttendReturnData.h"
#include "tables/records/quests/AttendRewardData.h"
#include "tables/records/quests/EventAttendData.h"
#include "tables/records/quests/EventQuestData.h"
#include "tables/records/quests/GuideQuestData.h"
#include "tables/records/quests/PowerPassData.h"
#include "tables/records/quests/PowerPassTierData.h"
#include "tables/records/quests/QuestData.h"
#include "tables/records/research/ResearchSlotPriceData.h"
#include "tables/records/research/ResearchSubjetData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeGrowData.h"
#include "tables/records/robots/TitanframeOpenData.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "tables/records/robots/TitanframePartsGrowData.h"
#include "tables/records/shops/BlackShopData.h"
#include "tables/records/shops/GrowthPackageData.h"
#include "tables/records/shops/PowerBallShopData.h"
#include "tables/records/shops/ShopAttendPackData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/shops/ShopData.h"
#include "tables/records/shops/ShopGroupData.h"
#include "tables/records/skills/BuffPack.h"
#include "tables/records/skills/SkillGroupData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonEntryGroupData.h"
#include "tables/records/stages/EventDungeonMapListGroupData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "tables/records/stages/MapPackData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"
#include "tables/records/stages/WeakenData.h"
#include "tables/records/story/CartoonData.h"
#include "tables/records/story/LoadingTip.h"
#include "tables/records/story/TransCutsceneData.h"
#include "tables/records/versus/DWarRankData.h"
#include "tables/records/versus/DWarRewardKestrelData.h"
#include "tables/records/versus/DWarTopRankData.h"
#include "tables/records/versus/DimRiftData.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftMatchInfoData.h"
#include "tables/records/versus/DimRiftRankInfoData.h"
#include "tables/records/versus/DimRiftStageData.h"

namespace orvex {

namespace {

// Makes the catalogue line for one record type. The type must offer `TABLE_NAME`, `table` and
// `LoadTable` as members that fit the fields of `CatalogueEntry`; a type that lacks one stops the
// build instead of failing at run time. The name is passed separately because it cannot always be
// derived from the type: `SkillGroupData` is listed as "SkillData", and the three `DefineData`
// instances need three distinct names. The view in `name` does not own its text, so pass a string
// literal, which lives as long as the program.
template <class Record>
constexpr CatalogueEntry Entry(std::string_view name)
{
    // The values are matched to the fields by position, so their order here has to follow the
    // declaration of `CatalogueEntry`. Both `&` expressions only take an address; neither the
    // table nor the loader is used at this point.
    return {name, Record::TABLE_NAME, &Record::table, &Record::LoadTable};
}

// To add a table, include the header that defines its record type and add a line here; the array
// length follows from the list. Nothing checks that names are unique, so a line copied without
// changing its string would compile and leave two entries with the same name. The type and the
// string are not compared either: `DefineData<float>` goes with "DefineDataFloat" only because the
// line says so. Being constexpr, the array is ready before any dynamic initialization runs, so
// start-up code in another source file can read it without depending on initialization order.
constexpr CatalogueEntry Entries[] = {
    Entry<ItemData>("ItemData"),
    Entry<SkillGroupData>("SkillData"),
    Entry<OrbData>("OrbData"),
    Entry<OrbSetData>("OrbSetData"),
    Entry<OrbProbData>("OrbProbData"),
    Entry<BuffPack>("BuffPack"),
    Entry<StringData>("StringData"),
    Entry<RewardPackData>("RewardPackData"),
    Entry<MonsterSpawnListData>("MonsterSpawnListData"),
    Entry<PriceListData>("PriceListData"),
    Entry<CharGrowData>("CharGrowData"),
    Entry<MonsterData>("MonsterData"),
    Entry<BannedWordNameData>("BannedWordNameData"),
    Entry<BannedUnicodeBlockData>("BannedUnicodeBlockData"),
    Entry<BannedWordChatData>("BannedWordChatData"),
    Entry<KestrelData>("KestrelData"),
    Entry<TitanframeData>("TitanframeData"),
    Entry<TitanframeGrowData>("TitanframeGrowData"),
    Entry<TitanframeOpenData>("TitanframeOpenData"),
    Entry<PropertyData>("PropertyData"),
    Entry<KestrelExpData>("KestrelExpData"),
    Entry<KestrelPieceData>("KestrelPieceData"),
    Entry<SeriesData>("SeriesData"),
    Entry<KestrelComboData>("KestrelComboData"),
    Entry<ItemFuncData>("ItemFuncData"),
    Entry<AreaInfoData>("AreaInfoData"),
    Entry<MapPackData>("MapPackData"),
    Entry<MapAdventureData>("MapAdventureData"),
    Entry<StageDailyDungeonData>("StageDailyDungeonData"),
    Entry<OpenConditionsData>("OpenConditionsData"),
    Entry<ShopData>("ShopData"),
    Entry<ShopBMData>("ShopBMData"),
    Entry<GrowthPackageData>("GrowthPackageData"),
    Entry<QuestData>("QuestData"),
    Entry<UserExpData>("UserExpData"),
    Entry<ExpRefineryData>("ExpRefineryData"),
    Entry<ShopGroupData>("ShopGroupData"),
    Entry<HonorShopGroupData>("HonorShopGroupData"),
    Entry<PiecePointShopGroupData>("PiecePointShopGroupData"),
    Entry<DWarRankData>("DWarRankData"),
    Entry<DWarTopRankData>("DWarTopRankData"),
    Entry<DWarRewardKestrelData>("DWarRewardKestrelData"),
    Entry<GuildData>("GuildData"),
    Entry<GuildSymbolData>("GuildSymbolData"),
    Entry<GuildShopGroupData>("GuildShopGroupData"),
    Entry<GuildAttendData>("GuildAttendData"),
    Entry<GuildBuffData>("GuildBuffData"),
    Entry<GuildTradeData>("GuildTradeData"),
    Entry<GuildQuestData>("GuildQuestData"),
    Entry<GuildQuestList>("GuildQuestList"),
    Entry<GuildQuestReward>("GuildQuestReward"),
    Entry<GuildRaidData>("GuildRaidData"),
    Entry<GuildRaidMonsterData>("GuildRaidMonsterData"),
    Entry<AttendRewardData>("AttendRewardData"),
    Entry<ResearchSubjetData>("ResearchSubjetData"),
    Entry<ResearchSlotPriceData>("ResearchSlotPriceData"),
    Entry<LoadingTip>("LoadingTip"),
    Entry<TowerData>("TowerData"),
    Entry<WeakenData>("WeakenData"),
    Entry<PieceChestData>("PieceChestData"),
    Entry<EventAttendData>("EventAttendData"),
    Entry<EventQuestData>("EventQuestData"),
    Entry<AttendReturnData>("AttendReturnData"),
    Entry<DefineData<int>>("DefineDataInt"),
    Entry<DefineData<float>>("DefineDataFloat"),
    Entry<DefineData<std::string>>("DefineDataString"),
    Entry<ColorSetData>("ColorSetData"),
    Entry<TransCutsceneData>("TransCutsceneData"),
    Entry<GuideQuestData>("GuideQuestData"),
    Entry<EventDungeonData>("EventDungeonData"),
    Entry<EventDungeonMapListGroupData>("EventDungeonMapListGroupData"),
    Entry<EventDungeonEntryGroupData>("EventDungeonEntryGroupData"),
    Entry<ServerNameData>("ServerNameData"),
    Entry<BlackShopData>("BlackShopData"),
    Entry<HelpInfoData>("HelpInfoData"),
    Entry<DimRiftData>("DimRiftData"),
    Entry<DimRiftEnergyQuestData>("DimRiftEnergyQuestData"),
    Entry<DimRiftMatchInfoData>("DimRiftMatchInfoData"),
    Entry<DimRiftRankInfoData>("DimRiftRankInfoData"),
    Entry<DimRiftStageData>("DimRiftStageData"),
    Entry<RiftShopGroupData>("RiftShopGroupData"),
    Entry<PowerPassData>("PowerPassData"),
    Entry<PowerPassTierData>("PowerPassTierData"),
    Entry<AdRewardData>("AdRewardData"),
    Entry<CartoonData>("CartoonData"),
    Entry<SeasonTowerData>("SeasonTowerData"),
    Entry<SeasonTowerStageData>("SeasonTowerStageData"),
    Entry<PowerBallShopData>("PowerBallShopData"),
    Entry<EnchantData>("EnchantData"),
    Entry<ShopAttendPackData>("ShopAttendPackData"),
    Entry<TitanframePartsData>("TitanframePartsData"),
    Entry<TitanframePartsGrowData>("TitanframePartsGrowData"),
};

} // namespace

// Gives the entries in the order in which they are written above, starting with "ItemData" and
// ending with "TitanframePartsGrowData". Moving a line therefore changes the order for whoever
// iterates. The span is a pointer and a length, so returning it copies no entries, and it can be
// kept for as long as the program runs because the array has static storage. The elements are
// const: a caller can follow the addresses in an entry but cannot rename, replace or add one.
std::span<const CatalogueEntry> TableCatalogue()
{
    // The array converts to a span by itself, and the length comes from the array type, so no
    // separate count has to be kept in step with the list.
    return Entries;
}

} // namespace orvex
