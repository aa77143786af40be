/*
 * Feeds hand-written replies straight to the client's handlers and checks exactly what they
 * change. Replies logs in a prepared account; Expect then expands a short text, ReadReply turns it
 * into a message by its schema, Deliver hands it over, and the FullState before and after are
 * compared. The server does not take part in these replies, so their numbers need not be ones it
 * would send. The last tests run over all handled packets, with messages filled by FilledWith.
 */
#include "net/handlers/ReplyHandlers.h"

#include "LoginFixture.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "modes/TowerManager.h"
#include "state/GuideQuestManager.h"
#include "state/ResearchManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "state/pass/PowerPassManager.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/shops/ShopBMData.h"
#include "tables/records/stages/MapAdventureData.h"

#include <regex>
#include <sstream>

namespace orvex {
namespace {

using enum EResultCode;

int64_t ReadNumber(const FieldSchema& field, const std::string& word)
{
    // Enum fields are written by member name, such as RT_PAID_REFRESH, and other fields as plain
    // numbers.
    if (!field.enumeration)
        return std::stoll(word);
    const auto member = std::ranges::find(field.enumeration->members, word, &EnumSchema::Member::name);
    if (member == field.enumeration->members.end())
        Fail("No member " + word);
    return member->number;
}

/// Reads "Name value" pairs. A record's value is its own pairs in braces, and a list's name is repeated.
WireMessage ReadFields(const MessageSchema& schema, std::istream& words)
{
    WireBuilder builder{WireMessage(schema)};
    // For a record, word takes the opening brace, and the nested call reads on from the same
    // stream up to the closing one. So "PriceInfo { }" gives a record that is present but empty.
    // The outermost call ends with the text. A field that is not named stays absent.
    for (std::string name, word; words >> name && name != "}" && words >> word;) {
        const auto field = std::ranges::find(schema.fields, name, &FieldSchema::name);
        if (field == schema.fields.end())
            Fail("No field " + name);
        const int index = int(field - schema.fields.begin());
        if (field->kind == FieldKind::RecordList)
            builder.AddRecordAt(index, ReadFields(*field->record, words));
        else if (field->kind == FieldKind::Record)
            builder.SetRecordAt(index, ReadFields(*field->record, words));
        else if (field->kind == FieldKind::Int32List)
            builder.AddNumberAt(index, std::stoi(word));
        else
            builder.SetNumberAt(index, ReadNumber(*field, word));
    }
    return builder.BuildPartial();
}

WireMessage ReadReply(const std::string& text)
{
    std::istringstream words(text);
    std::string name;
    words >> name;
    for (const MessageSchema* schema : AllMessageSchemas()) {
        if (schema->name == "P_" + name)
            return ReadFields(*schema, words);
    }
    Fail("No message " + name);
}

/// A success with that number in every field.
WireMessage FilledWith(const MessageSchema& schema, int number)
{
    WireBuilder builder{WireMessage(schema)};
    // Result becomes 0, any other enum its last member, a bool 1 and a list one entry. These do
    // not depend on the number, so even a fill with -1 is a success. Kinds that are not covered
    // here stay unset.
    for (int index = 0; index < int(schema.fields.size()); ++index) {
        const FieldSchema& field = schema.fields[index];
        if (field.kind == FieldKind::RecordList)
            builder.AddRecordAt(index, FilledWith(*field.record, number));
        else if (field.kind == FieldKind::Record)
            builder.SetRecordAt(index, FilledWith(*field.record, number));
        else if (field.kind == FieldKind::Int32List)
            builder.AddNumberAt(index, number);
        else if (field.kind == FieldKind::String)
            builder.SetStringAt(index, "?");
        else if (field.kind == FieldKind::Enum)
            builder.SetNumberAt(index, field.name == "Result" ? 0 : field.enumeration->members.back().number);
        else if (field.IsOneVarint())
            builder.SetNumberAt(index, field.kind == FieldKind::Bool ? 1 : number);
    }
    return builder.BuildPartial();
}

/// With what the models of the features keep.
PlayerState FullState()
{
    const auto league = DimWarManager::Instance();
    const auto rift = DimRiftManager::Instance();
    const auto guild = GuildManager::Instance();
    // Null until a raid has been opened; its health then counts as 0.
    const Ref<GuildRaid> boss = guild->GetRaidMonster(1);
    PlayerState state = ClientState();
    state.insert({
        {"summons", UserManager::UserTitanframeSummon()},
        {"partsUpgrading", UserManager::PartsEnchantCount()},
        {"tower.floor", TowerManager::Instance()->LastClearedStageNo()},
        {"tower.entries", UserManager::UserTowerEntryCount()},
        {"guide", GuideQuestManager::Instance()->CurrentQuestId()},
        {"newcomerDay", UserManager::NewUserAttendDay()},
        {"pushReward", UserManager::PushRewardSelectedRewardCount()},
        {"researchSlots", ResearchManager::Instance()->LastBuySlotNo()},
        {"pass", PowerPassManager::Instance()->TierPoint()},
        {"adverts.lobby", UserManager::LobbyAdWatchCount()},
        {"adverts.chest", UserManager::GachaADWatchCount()},
        {"mails", UserManager::userMails().Count()},
        {"friends", UserManager::userFriendLists().Count()},
        {"league.wins", league->win()},
        {"league.losses", league->lose()},
        {"league.streak", league->winning()},
        {"league.refreshes", league->refreshCount()},
        {"rift.stage", rift->RiftStageNo()},
        {"rift.wins", rift->NormalWinCount()},
        {"rift.seriesWins", rift->PromotionWinCount()},
        {"raid.boss", boss ? boss->currentHp() : 0},
        {"raid.damage", guild->GetRaidMemberAccureDamage(UserManager::UserNo())},
        {"raid.revivals", guild->RaidPaidRevivalCount()},
    });
    return state;
}

/// The prepared account, logged in.
class Replies : public LoginFixture {
protected:
    /// A reply without its "P_", and all that it changes. Each step starts from the state that the last one left.
    struct Step {
        std::string reply;
        std::string changes;
    };

    Replies()
    {
        PrepareAccount();
        LogIn();
    }

    /// Puts the ids for their "$names", and records for the likes of "5gold".
    std::string Expand(std::string text) const
    {
        // The word boundary keeps a name from matching the start of a longer one, while
        // "$stage.1.clears" still works, since a dot ends the name.
        for (const auto& [name, id] : ids)
            text = std::regex_replace(text, std::regex("\\$" + name + "\\b"), std::to_string(id));
        // The price pattern must run first, or the next one would turn "Price 9gold" into a
        // reward. It becomes "Price { PriceType 6 PriceCount 9 }", and "RewardList 5gold" becomes
        // "RewardList { RewardType 6 RewardCount 5 }". Expected changes pass through here too, but
        // "gold+5" has its digits behind the word and stays as it is.
        for (const auto& [pattern, record] : {
                 std::pair(R"(Price(Info)? (\d+)gold)", "Price$1 { PriceType 6 PriceCount $2 }"),
                 {R"((\d+)gold)", "{ RewardType 6 RewardCount $1 }"},
                 {R"((\d+)tickets)", "{ Id 1004 Count $1 }"},
             })
            text = std::regex_replace(text, std::regex(pattern), record);
        return text;
    }

    void Receive(const std::string& reply) { OrvexRPGNetwork::Deliver(ReadReply(Expand(reply))); }

    void Expect(std::initializer_list<Step> steps)
    {
        for (const Step& step : steps) {
            // The whole difference is compared as one text, so a change that a step does not list
            // fails it, and "" means that nothing may change. The changes are listed in order of
            // their names.
            const PlayerState before = FullState();
            Receive(step.reply);
            EXPECT_EQ(StateChanges(before, FullState()), Expand(step.changes)) << step.reply;
        }
    }

    static List<PacketType> HandledPackets()
    {
        List<PacketType> handled;
        for (const PacketType& type : AllPacketTypes()) {
            if (ReplyHandlers::Find(type.id))
                handled.Add(type);
        }
        return handled;
    }

    // Must be filled before Expect, which uses it for replies and for changes.
    std::map<std::string, int64_t> ids;
};

TEST_F(Replies, MissionsSweepsAndTowers)
{
    ids = {{"stage", MapAdventureData::GetEnumerator().First()->TID},
           {"robot", UserManager::GetEquippedTitanframeId()},
           {"tuesday", StageDailyDungeonData::GetDailyDungeon(2, UserManager::DAILY_NO::TUESDAY)->TID}};
    // Stamina and energy arrive as totals: 490 is 10 below the 500 at the start, and 484 is then 6
    // less. The first win adds 5 + 20 + 100 = 125 gold. A hell win counts as difficulty 2. An
    // unknown weekday map still pays its reward, but an unknown tower floor changes nothing. Floor
    // 3 raises the tower to 3, and winning floor 2 afterwards adds an entry without lowering it.
    // Lost missions and event dungeons pay nothing, while a lost tower floor pays what it lists.
    Expect({
        {"MISSION_END_ACK MapId $stage Difficult 1 IsWin 1 RewardGold 5 RewardUserExp 2 Stamina 490 RewardList 20gold "
         "FirstClearReward 100gold UseItemList 1tickets",
         "exp+2 gold+125 item.1004-1 stage.$stage.1.clears+1 stamina-10"},
        {"MISSION_END_ACK MapId $stage IsWin 0 RewardGold 5 RewardList 20gold", ""},
        {"HELL_MISSION_END_ACK MapId $stage IsWin 0 TitanframeId $robot TitanframeEnergy 70 TitanframeEnergyTime 0",
         "robot.$robot.energy-30"},
        {"HELL_MISSION_END_ACK MapId $stage IsWin 1", "stage.$stage.2.clears+1"},
        {"DOW_END_ACK MapId $tuesday IsWin 1 RewardList 7gold", "gold+7 weekday.2.cleared+2 weekday.2.entries+1"},
        {"DOW_END_ACK MapId 1 IsWin 1 RewardList 7gold", "gold+7"},
        {"DOW_ENTRY_INIT_ACK Price 9gold", "gold-9 weekday.2.entries-1"},
        // No sweep popup is there.
        {"MISSION_SWEEP_ITEM_ACK MapId $stage Difficult 0 RewardGold 5 Stamina 484 UseItemList 1tickets",
         "gold+5 item.1004-1 stage.$stage.0.clears+1 stamina-6"},
        {"TITANFRAME_MISSION_SWEEP_ITEM_ACK TitanframeStamina 480 RewardList 3gold", "gold+3 robotStamina-20"},
        {"DOW_SWEEP_ITEM_ACK MapId $tuesday", "item.1004-1 weekday.2.entries+1"},
        {"TOWER_SWEEP_ITEM_ACK Floor 1 RewardList 3gold", "gold+3 item.1004-1 tower.entries+1"},
        {"TOWER_SWEEP_ITEM_ACK Floor 9999 RewardList 3gold", ""},
        {"TOWER_END_ACK Floor 3 IsWin 1", "tower.entries+1 tower.floor+3"},
        {"TOWER_END_ACK Floor 2 IsWin 1", "tower.entries+1"},
        {"TOWER_END_ACK Floor 4 IsWin 0 RewardList 3gold", "gold+3"},
        {"EVENT_DUNGEON_END_ACK IsWin 0 RewardList 3gold", ""},
    });
}

TEST_F(Replies, ItemsOrbsAndShops)
{
    const Ref<Orb> orb = UserManager::UserOrbs().Values().First();
    ids = {{"hero", UserManager::LeaderKestrelUID()},
           {"orb", orb->SerialNo()},
           {"kind", orb->BaseData()->TID},
           {"slot", orb->SlotNo()}};
    // Sold slots add up as bits would: slot 3 adds 1 << 2 = 4, and slot 1 adds 1. A paid refresh
    // clears them and counts itself, a free one sets the count back, and one without a type does
    // nothing. An upgraded orb is replaced by one with a new serial number, so one id goes and
    // another comes. A guild purchase of 0 items still marks its slot. 30 piece points cost 300
    // pieces.
    Expect({
        {"ITEM_SELL_ACK ItemId 1004 ItemCount 2 GetGold 50", "gold+50 item.1004-2"},
        {"ITEM_COMBINE_AT_ONCE_ACK CombineItemId 1005 Count 3 Price 9gold UseItemList 6tickets",
         "gold-9 item.1004-6 item.1005+3"},
        {"ITEM_USE_TREASURE_CHEST_ACK ItemId 1005 RewardList 8gold", "gold+8 item.1005-1"},
        {"ITEM_USE_TITANFRAME_SUMMON_ACK TFSummon 2", ""},
        {"ITEM_USE_TITANFRAME_SUMMON_ACK ItemId 20000 TFSummon 2", "item.20000-1 summons+2"},
        {"ORB_ITEM_EQUIP_ACK OrbSerialNo $orb KestrelId $hero Slot $slot", "orb.$orb.wearer+$hero"},
        {"ORB_ITEM_UNEQUIP_ACK OrbSerialNo $orb KestrelId $hero Slot $slot Price 4gold",
         "gold-4 orb.$orb.wearer-$hero"},
        {"ORB_ITEM_UPGRADE_ACK OrbSerialNo2 $orb UpgradeOrb { SerialNo 999 Id $kind }",
         "orb.$orb.id-$kind orb.999.id+$kind"},
        {"HONOR_SHOP_BUY_ACK BuySlot 3 ItemId 1004 ItemCount 2 Price 9gold", "gold-9 honorShop.sold+4 item.1004+2"},
        {"HONOR_SHOP_REFRESH_ACK RefreshType RT_PAID_REFRESH", "honorShop.refreshes+1 honorShop.sold-4"},
        {"HONOR_SHOP_REFRESH_ACK", ""},
        {"HONOR_SHOP_REFRESH_ACK RefreshType RT_FREE_REFRESH", "honorShop.refreshes-1"},
        {"GUILD_SHOP_BUY_ACK BuySlot 1 ItemId 1004 ItemCount 0", "guildShop.sold+1"},
        {"ITEM_SHOP_BUY_ACK BuySlot 99", ""},
        {"PIECE_SWITCH_TO_POINT_ACK ItemId 1006 PiecePoint 30", "item.1006-300 piecePoints+30"},
    });
}

TEST_F(Replies, HeroesAndRobots)
{
    const Ref<TitanframeInfo> robot = UserManager::GetUserTitanframeInfo(UserManager::GetEquippedTitanframeId());
    ids = {{"hero", UserManager::userKestrels().Keys().Last()},
           {"robot", robot->TitanframeId()},
           {"part", robot->DicParts().Keys().First()}};
    // Enchant is the step reached and not a gain, so the same reply again takes its gold but
    // neither moves the hero nor uses the items. An evolution sets the step back to 0. Without an
    // equipment type, and for a reset that is not paid, even the price is left alone. Part 0 in a
    // list is passed over. An energy of -1 becomes 0, which from 100 is a change of -100.
    // Equipping the same robot, or -1, does nothing.
    Expect({
        {"KESTREL_ENCHANT_ACK KestrelId $hero Enchant 1 UseGold 5 UseItem 2tickets",
         "gold-5 hero.$hero.step+1 item.1004-2"},
        {"KESTREL_ENCHANT_ACK KestrelId $hero Enchant 1 UseGold 5 UseItem 2tickets", "gold-5"},
        {"KESTREL_EVOLUTION_ACK KestrelId $hero Evolution 5", "hero.$hero.evolution+1 hero.$hero.step-1"},
        {"KESTREL_EQUIP_ITEM_ENCHANT_ACK KestrelId $hero EquipType SHOES Price 3gold",
         "gold-3 hero.$hero.equipment.3+1"},
        {"KESTREL_EQUIP_ITEM_EVOLUTION_ACK KestrelId $hero Price 3gold", ""},
        {"KESTREL_SKILL_LEVEL_UP_ACK KestrelId $hero SkillSlot SKILL_SLOT2", "hero.$hero.skill.2+1"},
        {"EXP_TOWER_USE_ACK KestrelId $hero GainExp 40 UseExpGem 2 UseGold 6", "gold-6 hero.$hero.exp+40 item.1006-2"},
        {"KESTREL_TIME_ENCHANT_RESET_ACK IsPaid 0 Price 3gold", ""},
        {"TITANFRAME_PARTS_ENCHANT_START_ACK TitanframeId $robot PartsId $part", "partsUpgrading+1"},
        {"TITANFRAME_PARTS_ENCHANT_ALL_END_ACK TitanframeId $robot PartsList 0 PartsList $part",
         "part.$part+1 partsUpgrading-1"},
        {"TITANFRAME_ENERGY_CHARGE_ACK TitanframeId $robot TitanframeEnergy -1", "robot.$robot.energy-100"},
        {"TITANFRAME_EQUIP_ACK OldId $robot NewId $robot", ""},
        {"TITANFRAME_EQUIP_ACK OldId $robot NewId -1", ""},
    });
}

TEST_F(Replies, QuestsGiftsAndTheStore)
{
    ids = {{"product",
            ShopBMData::Find([](const auto& row) { return row.m_eShopKind == ShopData::SHOP_KIND::CRYSTAL; })->TID}};
    // Puts the guide on quest 1, so that the reward below moves it by exactly one.
    Receive("GUIDE_QUEST_CHANGED_INFO Id 1 Count 0");
    // ExtendSlot is a total, so 2 adds one slot to the one already there. An attendance board with
    // an unknown id pays its reward but moves no day. Of two rewards for the same board slot, the
    // first alone is paid. An advert without a type counts for the lobby; one for the chest raises
    // its own counter, and its listed gold is not added here.
    Expect({
        {"GUIDE_QUEST_REWARD_ACK QuestId 1 NextQuestId 2 RewardList 5gold", "gold+5 guide+1"},
        {"QUEST_REWARD_ACK RewardList 5gold", "gold+5"},
        {"ATTENDANCE_REWARD_ACK RewardInfo 5gold", "attendance+1 gold+5"},
        {"ATTENDANCE_REWARD_NEW_RETURN_USER_ACK AttendanceId 77 AttendanceDay 2 RewardList 5gold", "gold+5"},
        {"ON_TIME_STAMINA_ACK OnTimeStaminaId 1 GainStamina 3 GainTitanframeStamina 2", "robotStamina+2 stamina+3"},
        {"PUSH_REWARD_EVENT_SELECT_ACK KestrelId 1 ItemCount 4", "pushReward+4"},
        {"PUSH_REWARD_EVENT_RECV_ACK ItemId 1004 ItemCount 4", "item.1004+4 pushReward-4"},
        {"RESEARCH_SLOT_BUY_ACK ExtendSlot 2 UseGold 5", "gold-5 researchSlots+1"},
        {"POWER_BOARD_SELECT_ACK RewardList { Slot 1 Reward 5gold } RewardList { Slot 1 Reward 9gold }",
         "gold+5 item.1100-2"},
        {"BM_SHOP_BUY_ACK Id $product BuyCount 1 BuyGem 300 BuyItemList 5gold", "crystals+300 gold+5"},
        // A product that the tables lack grants nothing and takes no price.
        {"BM_SHOP_BUY_ACK Id 999999 BuyCount 1 BuyGem 300 BuyItemList 5gold Price 5gold", ""},
        {"BM_SHOP_PASS_CHANGED_TIER_POINT GainTierPoint 7", "pass+7"},
        {"AD_VIEW_REWARD_ACK RewardList 5gold", "adverts.lobby+1 gold+5"},
        {"AD_VIEW_REWARD_ACK AdType AVRT_GACHA RewardList 5gold", "adverts.chest+1"},
    });
}

TEST_F(Replies, AQuestsRewardCarriesItsProgressAsTheTableSays)
{
    using enum QuestData::EAccurType;
    const auto first = QuestData::Find([](const auto& row) { return row.m_iNextQuestID > row.TID; });
    // The row is edited in place, so one quest can play all three cases.
    const Ref<QuestData> quest = QuestData::GetMutableTableData(first->TID);
    const int goal = quest->m_iConditionValue;
    // With a goal of 5 the progress is 7. A quest that follows itself keeps 7 - 5 = 2 when the
    // previous goal is subtracted, and starts at 0 when progress is maintained. A different next
    // quest takes over all 7.
    for (const auto& [nextId, kind, carried] : {std::tuple(quest->TID, SUBTRACT_PREVIOUS, 2),
                                                {quest->TID, MAINTAIN_PREVIOUS, 0},
                                                {quest->m_iNextQuestID, MAINTAIN_PREVIOUS, goal + 2}}) {
        quest->SetNextQuestID(nextId);
        quest->SetAccrue(kind);
        // The first two cases leave progress under the quest's own id, which must not reach the
        // next case.
        UserManager::ClearQuestInfo();
        UserManager::userDailyQuestInitTime(OrvexRPGNetwork::currentLocalTime());
        UserManager::userWeeklyQuestInitTime(OrvexRPGNetwork::currentLocalTime());
        UserManager::SetQuestInfo(QuestInfo::CreateQuestInfo(quest, QuestInfo::STATE::PROGRESS, goal + 2));
        Receive(Concat("QUEST_REWARD_ACK QuestId ", quest->TID));
        EXPECT_EQ(UserManager::GetQuestInfo(nextId)->m_iProgress, carried);
    }
}

TEST_F(Replies, MailFriendsAndTheGuild)
{
    ids = {{"me", UserManager::UserNo()}, {"now", OrvexRPGNetwork::CurrentLocalTimeStamp()}};
    // Some refusals do change the state, because they tell the client that it is out of date:
    // RC_NOT_FRIEND removes the friend, a dead raid monster drops to 0 health, and
    // RC_NOT_GUILD_USER takes the player out of the guild. RC_DB_BUSY_RETRY changes nothing.
    // Joining a guild of type EGT_PUBLIC_AUTH does not make the player a member yet. Health
    // falling from 100 to 70 adds 30 damage to the 5 known before. A revival without a price is
    // not counted as paid.
    Expect({
        {"MAIL_LIST_ACK MailList { MailGuid 5 }", "mails+1"},
        {"MAIL_RECV_ACK MailGuid 5 Attach2 8gold", "gold+8 mails-1"},
        {"FRIEND_INVITE_ACK FriendInfo { BasicInfo { Guid 3 } State FS_SEND }", "friends+1"},
        {"FRIEND_DELETE_ACK Result RC_DB_BUSY_RETRY FGuid 3", ""},
        {"FRIEND_POINT_SEND_ACK Result RC_NOT_FRIEND FGuid 3", "friends-1"},
        {"GUILD_JOIN_KICK_INFO Guid 3 GuildGuid 8", ""},
        {"GUILD_JOIN_ACK Type EGT_PUBLIC_AUTH GuildGuid 8", ""},
        {"GUILD_JOIN_ACK Type EGT_PUBLIC_FREE GuildGuid 8", "guild+8"},
        {"GUILD_RAID_OPEN_ACK GuildRaidMonsterInfo { RaidNo 1 CurrHp 100 }", "raid.boss+100"},
        {"GUILD_RAID_MEMBER_ACK MemberRaidList { Guid $me AccrueDamage 5 }", "raid.damage+5"},
        {"GUILD_RAID_END_ACK RaidNo 1 MonsterCurrHp 70 DamageReward 4gold", "gold+4 raid.boss-30 raid.damage+30"},
        {"GUILD_RAID_START_ACK Result RC_GUILD_RAID_MONSTER_DIE RaidNo 1", "raid.boss-70"},
        {"GUILD_RAID_KESTREL_REVIVAL_ACK PriceInfo { } GuildRaidRevivalTime $now", ""},
        {"GUILD_RAID_KESTREL_REVIVAL_ACK PriceInfo 9gold", "gold-9 raid.revivals+1"},
        {"GUILD_BUFF_INFO_ACK Result RC_NOT_GUILD_USER", "guild-8 raid.revivals-1"},
    });
}

TEST_F(Replies, TheLeagueAndTheRift)
{
    // Three wins open the series.
    DimRiftManager::Instance()->RiftStageNo().Value(1);
    // A loss ends the streak, and a refresh without a price sets the count back to 0. The new
    // week's refusal clears wins and losses. In the rift, a loss takes one win away but does not
    // go below 0.
    Expect({
        {"DIM_WAR_END_ACK IsWin 1", "league.streak+1 league.wins+1"},
        {"DIM_WAR_END_ACK IsWin 0", "league.losses+1 league.streak-1"},
        {"DIM_WAR_REFRESH_ENEMY_ACK Price 9gold", "gold-9 league.refreshes+1"},
        {"DIM_WAR_REFRESH_ENEMY_ACK", "league.refreshes-1"},
        {"DIM_WAR_DAY_REWARD_ACK HonorReward 6", "honor+6"},
        {"DIM_WAR_ENEMY_DECK_ACK Result RC_DIM_WAR_NEW_WEEK_START", "league.losses-1 league.wins-1"},
        {"DIM_RIFT_END_ACK IsWin 0", ""},
        {"DIM_RIFT_END_ACK IsWin 1 GainDimRiftPoint 2", "rift.wins+1 riftPoints+2"},
        {"DIM_RIFT_END_ACK IsWin 0", "rift.wins-1"},
    });
    // Set by hand instead of by three more replies. Within the series a win that stays on stage 1
    // counts as a series win, and a loss clears both counts.
    DimRiftManager::Instance()->NormalWinCount().Value(3);
    Expect({
        {"DIM_RIFT_END_ACK IsWin 1 Stage 1", "rift.seriesWins+1"},
        {"DIM_RIFT_END_ACK IsWin 0", "rift.seriesWins-1 rift.wins-3"},
    });
    // The wins were cleared by the loss above. A win that reports stage 2 ends the series: the
    // stage rises from 1 to 2 and the wins start again from 0.
    DimRiftManager::Instance()->NormalWinCount().Value(3);
    Expect({{"DIM_RIFT_END_ACK IsWin 1 Stage 2", "rift.stage+1 rift.wins-3"}});
}

TEST_F(Replies, EveryRefusalShowsItsTextAndChangesNothing)
{
    // Changes whenever a handler is added or removed, so that the loop below cannot silently cover
    // fewer packets.
    EXPECT_EQ(HandledPackets().Count(), 206);
    const PlayerState before = FullState();
    for (const auto& [id, schema] : HandledPackets()) {
        const bool showsNoText = id == EPacketID::PID_RECONNECT_ACK || schema->name.ends_with("STATISTICS_ACK");
        if (showsNoText || schema->fields.empty() || schema->fields[0].name != "Result")
            continue;
        // The refusal carries a full set of values, so a handler that applied them before looking
        // at the result would show up as a change.
        WireBuilder refusal(FilledWith(*schema, 1));
        refusal.SetNumberAt(0, int(RC_NOT_ENOUGH_GOLD));
        // All refusals here have the same text, so a popup left open by one packet would pass for
        // the next one's.
        GlobalTopUI::CloseOkPopup();
        OrvexRPGNetwork::Deliver(refusal.BuildPartial());
        EXPECT_TRUE(ShowsRefusal(RC_NOT_ENOUGH_GOLD)) << schema->name;
        ASSERT_EQ(StateChanges(before, FullState()), "") << schema->name;
    }
}

TEST_F(Replies, EveryResultCodeHasAText)
{
    // The reply is read just for its schema, whose first field lists the result codes. A text that
    // comes out as its own key counts as missing.
    for (const auto& code : ReadReply("LOGIN_ACK").schema().fields[0].enumeration->members)
        EXPECT_NE(OrvexRPGNetwork::GetErrorMsg(EResultCode(code.number)), ResultTextKey(EResultCode(code.number)));
}

TEST_F(Replies, UnknownIdsAndAbsentFieldsRaiseNoErrorAndLeaveNoWait)
{
    // Whatever a reply sends next is answered, and then nothing is waited for.
    const auto settles = [&] {
        // One frame runs first, so that a request sent in answer to the reply is seen before the
        // wait looks for an idle network.
        world.RunFrames(1);
        return world.RunUntil([&] { return !network->isWaitingAck() && !network->isBusy(); }) &&
               !GlobalTopUI::isWaiting();
    };
    for (const auto& [id, schema] : HandledPackets()) {
        if (id == EPacketID::PID_PLINTH_ACCOUNT_LEAVE_ACK)
            continue;
        SCOPED_TRACE(schema->name);
        // First a message with no field set, then below two with all the ids set to numbers that
        // stand for nothing known. The handlers run one after another on whatever state the last
        // one left.
        EXPECT_NO_THROW(OrvexRPGNetwork::Deliver(WireMessage(*schema)));
        EXPECT_TRUE(settles());
        // The login's date would be no date, which is reported.
        if (id == EPacketID::PID_LOGIN_ACK)
            continue;
        for (const int number : {-1, 987'654'321}) {
            EXPECT_NO_THROW(OrvexRPGNetwork::Deliver(FilledWith(*schema, number))) << number;
            EXPECT_TRUE(settles()) << number;
        }
    }
}

} // namespace
} // namespace orvex
