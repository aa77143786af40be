/*
 * Carries out the guild operations: membership, buffs, shop, trade, raids, quests and statistics.
 * Online, each one sends its request, with the guild's id read from `GuildManager`. Offline, some
 * do nothing, and the others deliver a reply built from fixed values, from the tables and from the
 * state that `GuildManager` holds. The helpers at the top build the records that several replies
 * share, so that the guild, its master, the raid bosses and the waiting quests look alike wherever
 * they appear. Raid replies depend on raids that `GuildManager` already knows, and are left out
 * when it knows none under that number.
 */
#include "net/NetworkManager.h"

#include "net/facade/Facade.h"
#include "platform/runtime/Format.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/guild/GuildQuest.h"
#include "protocol/guild/GuildRaid.h"
#include "protocol/guild/GuildShop.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tables/records/guild/GuildQuestReward.h"
#include "tables/records/guild/GuildRaidData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/shops/ShopGroupData.h"

namespace orvex {

using namespace facade;

namespace {

// The guild that exists offline.
constexpr int OfflineGuildId = 10001;
// Stamps made from this day are the same at every call, unlike those that start from `ServerNow`.
const DateTime offlineFoundingDay{2017, 9, 1};

// Read anew for each request rather than kept, so that joining or leaving a guild takes effect
// with the next one.
int GuildId()
{
    return GuildManager::GuildGuid;
}

// Shared by the replies to creation and to the guild's information, so both name the same guild
// id. The guild has one member, the player, out of at most ten. The name and the intro are turned
// into strings because the views need not outlive the call.
S_GUILD_BASIC_INFO NewGuild(std::string_view name, EGuildType type, int symbol, int joinExp, std::string_view intro,
                            int country)
{
    auto guild = S_GUILD_BASIC_INFO::CreateBuilder();
    guild.SetGuid(OfflineGuildId).SetName(std::string(name)).SetType(type).SetSymbol(symbol).SetJoinExp(joinExp);
    return guild.SetIntro(std::string(intro)).SetCountryCode(country).SetMemberCount(1).SetMaxMemberCount(10).Build();
}

// The player needs a leader hero, since its fields are read straight away; offline,
// `StandaloneServer::ApplyHeroes` chooses one. The single time passed in serves as last login,
// attendance and joining time.
S_GUILD_MEMBER_INFO PlayerAsMaster(int joinTime)
{
    const auto leader = UserManager::LearderKestrel();
    auto player = S_USER_BASIC_INFO::CreateBuilder();
    player.SetGuid(UserNo()).SetNick(UserManager::UserName()).SetExp(UserManager::UserExp()).SetLastLoginTime(joinTime);
    player.SetLeaderID(leader->charID()).SetLeaderExp(leader->m_iExp);
    player.SetLeaderEvolution(leader->m_iEvolution).SetLeaderEnchant(leader->enchantGrade());

    auto member = S_GUILD_MEMBER_INFO::CreateBuilder();
    member.SetBasicInfo(player).SetGrade(EGuildMemberGrade::GUILD_MASTER);
    return member.SetAttendanceTime(joinTime).SetJoinTime(joinTime).Build();
}

// The end time is counted from the moment of the call: at 1000 with a limit of 3600 it is 4600.
// Each new reply about a raid therefore moves its end forward. Health is passed in because a newly
// opened raid starts from the table and a running one from its current value.
S_GUILD_RAID_MONSTER_INFO RaidBoss(int raidNo, int bossId, const GuildRaidData& raid, int64_t health)
{
    auto boss = S_GUILD_RAID_MONSTER_INFO::CreateBuilder();
    return boss.SetRaidNo(raidNo).SetId(bossId).SetEndTime(ServerNow() + raid.m_iTimeLimit).SetCurrHp(health).Build();
}

// The state is the same for every caller, so offline no listed quest appears as started or
// finished. The defaults serve the quest list and the cancellation; the reward reply passes its
// own count and cancel time.
S_MY_GUILD_QUEST_INFO WaitingQuest(int questId, int count = 1, int cancelTime = 100)
{
    auto quest = S_MY_GUILD_QUEST_INFO::CreateBuilder();
    quest.SetQuestId(questId).SetQuestCount(count).SetQuestCancelTime(cancelTime);
    return quest.SetQuestState(EQuestState::QUEST_WAIT).Build();
}

} // namespace

void NetworkManager::RequestCreateGuild(std::string_view szGuildName, EGuildType eType, int iGuildSymbol, int iJoinExp,
                                        std::string_view szGuildIntro, int iCountryCode)
{
    if (IsOnline()) {
        return Server()->SEND_P_GUILD_CREATE_REQ(UserNo(), szGuildName, eType, iGuildSymbol, iJoinExp, szGuildIntro,
                                                 iCountryCode);
    }

    auto reply = Success<P_GUILD_CREATE_ACK>();
    // The new guild goes out inside the reply, and `GuildManager` is not touched directly here,
    // unlike in `RequestGuildInfo`.
    reply.SetGuildInfo(NewGuild(szGuildName, eType, iGuildSymbol, iJoinExp, szGuildIntro, iCountryCode));
    // The price is a fixed 100 gold, whatever was entered for the guild.
    Deliver(reply.SetPriceInfo(S_PRICE::CreateBuilder().SetPriceType(ToInt(PRICE_TYPE::GOLD)).SetPriceCount(100)));
}

void NetworkManager::RequestGuildInfo()
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_INFO_REQ(UserNo(), GuildId());

    // The name and the other basics are fixed here, so what was entered in `RequestCreateGuild`
    // does not show in this reply.
    const S_GUILD_BASIC_INFO basics = NewGuild("Test", EGuildType::EGT_PUBLIC_FREE, 1, 0, "Test Guild", 1);
    // Created before the reply is delivered, so that the guild already exists in `GuildManager`
    // when the handler runs.
    GuildManager::Instance()->CreateGuild(basics);

    using Types = P_GUILD_INFO_ACK::Types;
    const int founded = Stamp(offlineFoundingDay);
    // The founding day is 1 September 2017 and this is 2 September. Both are stamps in the past,
    // used for every date in the reply.
    const int nextDay = Stamp(offlineFoundingDay.AddDays(1));
    auto guild = Types::S_MY_GUILD_INFO::CreateBuilder();
    guild.SetGuildBasicInfo(basics).SetMasterGuid(UserNo()).SetCreateTime(founded).SetNotice("Notice");
    guild.SetTodayAttendanceCount(0).SetYesterdayAttendanceCount(1).SetAttendanceTime(nextDay);
    guild.SetMasterChangeTime(founded).SetImpeachEndTime(nextDay).SetRaidStamina(60).SetRaidTopScore(0);
    auto membership = Types::S_MY_GUILD_MEMBER_INFO::CreateBuilder();
    membership.SetAttendanceTime(nextDay).SetImpeachVote(EVote::EV_NONE);

    auto reply = Success<P_GUILD_INFO_ACK>();
    // The one member listed has the same guid that is set as master above, and the same attendance
    // time as the membership below.
    reply.SetGuildGuid(OfflineGuildId).AddGuildMemberList(PlayerAsMaster(nextDay));
    Deliver(reply.SetMyGuildInfo(guild).SetMyMemberInfo(membership));
}

// Does nothing offline: no reply is delivered, so no handler runs. The same holds for the requests
// after it, down to `RequestGuildBuffBuy`.
void NetworkManager::RequestGuildAttendance()
{
    if (IsOnline())
        Server()->SEND_P_GUILD_ATTENDANCE_REQ(UserNo(), GuildId());
}

// Serves both for leaving and for removing another member. `isKick` tells the two apart, and both
// it and the target are sent as given.
void NetworkManager::RequestGuildLeave(bool isKick, int64_t lKickTargetGuid)
{
    if (IsOnline())
        Server()->SEND_P_GUILD_LEAVE_REQ(UserNo(), lKickTargetGuid, GuildId(), isKick);
}

void NetworkManager::RequestGuilMasterImpeachReq()
{
    if (IsOnline())
        Server()->SEND_P_GUILD_MASTER_IMPEACH_REQ(UserNo(), GuildId());
}

void NetworkManager::RequestGuilMasterImpeachVote(EVote eVote)
{
    if (IsOnline())
        Server()->SEND_P_GUILD_MASTER_IMPEACH_VOTE_REQ(UserNo(), GuildId(), eVote);
}

void NetworkManager::RequestGuildBuffInfo()
{
    if (IsOnline())
        Server()->SEND_P_GUILD_BUFF_INFO_REQ(UserNo(), GuildId());
}

void NetworkManager::RequestGuildBuffBuy(int iBuffId)
{
    if (IsOnline())
        Server()->SEND_P_GUILD_BUFF_BUY_REQ(UserNo(), GuildId(), iBuffId);
}

void NetworkManager::RequestGuildShopBuy(int iGroupID, int iSlotNo)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_SHOP_BUY_REQ(UserNo(), GuildId(), iGroupID, iSlotNo);

    const auto group = GuildShopGroupData::GetTableData(iGroupID);
    // Slots count from 1 and the items from 0, so slot 1 reads item 0. Without a group a default
    // item stands in, which lets one test for an empty slot cover both cases.
    const GroupItem goods = group ? group->arrItems().Get(iSlotNo - 1) : GroupItem();
    if (goods.isEmptySlot())
        return;
    // The slot is echoed as the caller counts it, from 1, while item, amount and price come from
    // the table.
    auto reply = Success<P_GUILD_SHOP_BUY_ACK>();
    reply.SetBuySlot(iSlotNo).SetItemId(goods.itemID()).SetItemCount(goods.amount());
    Deliver(reply.SetPrice(GetServerPrice(goods.priceID(), 0)));
}

void NetworkManager::RequestGuildTradeList(int iType)
{
    if (IsOnline())
        Server()->SEND_P_GUILD_EXCHANGE_LIST_REQ(UserNo(), GuildId(), iType);
}

// The three trade operations sent offline too, and their requests stayed in the connection's queue, where offline
// nothing may wait. Offline they do nothing: the trade list is empty offline, so there is nothing to ask for, give or
// collect.
void NetworkManager::RequestGuildTradeReqItem(int iItemID)
{
    if (IsOnline())
        Server()->SEND_P_GUILD_EXCHANGE_REQUEST_REQ(UserNo(), GuildId(), iItemID);
}

void NetworkManager::RequestGuildTradeGiveItem(int64_t lUserGuid, int iItemID)
{
    if (IsOnline())
        Server()->SEND_P_GUILD_EXCHANGE_GIVE_REQ(UserNo(), GuildId(), lUserGuid, iItemID);
}

void NetworkManager::RequestGuildTradeRecvGetItem()
{
    if (IsOnline())
        Server()->SEND_P_GUILD_EXCHANGE_RECEIVE_REQ(UserNo(), GuildId());
}

void NetworkManager::RequestGuildRaidStartReq(int iRaidNo, int iMonsterId, const Deck& deckData)
{
    // Gated as every battle start is: Start tapped twice entered the raid twice, and the second entry's loading screen
    // loaded the raid's scene anew under the running fight, which then fought in a black world without its ground.
    if (!PassesInputGate())
        return;
    // The deck is sent whole and is not checked for five slots here, unlike in the daily dungeon.
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_START_REQ(UserNo(), GuildId(), iRaidNo, deckData, iMonsterId);

    // The fight begins with the health the raid has left, so damage from earlier fights carries
    // over. An unknown raid number gets no reply, and the fight does not start.
    if (const auto raid = GuildManager::Instance()->GetRaidMonster(iRaidNo))
        Deliver(Success<P_GUILD_RAID_START_ACK>()
                    .SetRaidNo(iRaidNo)
                    .SetMonsterId(iMonsterId)
                    .SetMonsterCurrHp(raid->currentHp()));
}

void NetworkManager::RequestGuildRaidEndReq(int iRaidNo, int iMonsterId, int64_t lDamage, const Deck& deckData,
                                            const HeroStats& heroes)
{
    // Not gated, unlike the start, so that the damage of a finished fight is reported even right
    // after a tap.
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_END_REQ(UserNo(), GuildId(), iRaidNo, iMonsterId, lDamage, deckData, heroes);

    // The reply carries the health that remains, not the damage: 1,000,000 less 250,000 is sent as
    // 750,000. `GuildManager` is only read here, so keeping the new value is left to the reply's
    // handler.
    if (const auto raid = GuildManager::Instance()->GetRaidMonster(iRaidNo))
        Deliver(Success<P_GUILD_RAID_END_ACK>().SetRaidNo(iRaidNo).SetMonsterCurrHp(raid->currentHp() - lDamage));
}

void NetworkManager::RequestGuildRaidInfo()
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_INFO_REQ(UserNo(), GuildId());

    const auto guild = GuildManager::Instance();
    auto reply = Success<P_GUILD_RAID_INFO_ACK>();
    // Raid numbers count from 1, hence the inclusive bound: a list of two cool times asks for
    // raids 1 and 2.
    for (int raidNo = 1; raidNo <= guild->RaidMonsterCoolTimeList().Count(); ++raidNo) {
        const auto raid = guild->GetRaidMonster(raidNo);
        // A number without a raid is passed over and the rest are still listed.
        if (!raid)
            continue;
        const auto row = GuildRaidData::GetTableData(raid->monsterId());
        // A raid whose boss is not in the table ends the whole request: nothing is delivered, not
        // even the raids gathered so far.
        if (!row)
            return;
        reply.AddMonsterList(RaidBoss(raidNo, raid->monsterId(), *row, raid->currentHp()));
    }
    reply.SetGuildRaidPaidRevivalCount(guild->RaidPaidRevivalCount());
    Deliver(reply.SetGuildRaidRevivalTime(Stamp(guild->RaidRevivalDate())));
}

void NetworkManager::RequestGuildRaidMonsterCoolTime()
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_MONSTER_COOLTIME_REQ(UserNo(), GuildId());

    auto reply = Success<P_GUILD_RAID_MONSTER_COOLTIME_ACK>();
    // Both bosses get an activation time on the founding day, which has long gone by.
    for (const int bossId : {1, 2}) {
        auto boss = P_GUILD_RAID_MONSTER_COOLTIME_ACK::Types::S_MONSTER_COOLTIME::CreateBuilder();
        reply.AddMonsterList(boss.SetId(bossId).SetActivateTime(Stamp(offlineFoundingDay)));
    }
    Deliver(reply);
}

void NetworkManager::RequestGuildRaidOpen(int iRaidNo, int iMonsterId)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_OPEN_REQ(UserNo(), GuildId(), iRaidNo, iMonsterId);

    if (const auto row = GuildRaidData::GetTableData(iMonsterId)) {
        auto reply = Success<P_GUILD_RAID_OPEN_ACK>();
        // A new raid takes its full health from the table and costs no raid stamina.
        // `RequestGuildRaidInfo` builds the same record with the current health instead.
        Deliver(reply.SetUseRaidStamina(0).SetGuildRaidMonsterInfo(RaidBoss(iRaidNo, iMonsterId, *row, row->m_lHP)));
    }
}

void NetworkManager::RequestGuildRaidTopRank()
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_TOP_RANK_REQ(UserNo(), GuildId());

    auto reply = P_GUILD_RAID_TOP_RANK_ACK::CreateBuilder();
    // The made-up rivals fall by 10000 points a rank: rank 1 has 100000, rank 3 has 80000 and rank
    // 5 has 60000. The rank also serves as guid and symbol, which keeps the rows distinct.
    for (int rank = 1; rank <= 5; ++rank) {
        auto rival = S_GUILD_RAID_RANK::CreateBuilder();
        rival.SetGuid(rank).SetName(Concat("테스트 길드 ", rank)).SetSymbol(rank);
        reply.AddRankList(rival.SetRank(rank).SetScore(100000 - 10000 * (rank - 1)));
    }
    // The player's guild keeps its own score and rank from `GuildManager`; they are not fitted in
    // among the rivals. No result code is set on this reply.
    Deliver(reply.SetScore(GuildManager::Instance()->RaidScore()).SetRank(GuildManager::Instance()->RaidRank()));
}

void NetworkManager::RequestGuildRaidRevive()
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_KESTREL_REVIVAL_REQ(UserNo(), GuildId());

    // Set here because the reply carries nothing but its result, and before delivery, so that the
    // handler already finds the new time. `RequestGuildRaidInfo` later reports the revival date
    // from `GuildManager` too.
    GuildManager::Instance()->SetRaidRevivalTime(DateTime::Now());
    Deliver(Success<P_GUILD_RAID_KESTREL_REVIVAL_ACK>());
}

void NetworkManager::RequestGuildRaidMember(int iRaidNo)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_RAID_MEMBER_REQ(UserNo(), GuildId(), iRaidNo);

    // The player is listed with no damage, whatever was dealt in the raid before.
    auto player = P_GUILD_RAID_MEMBER_ACK::Types::S_MEMBER_RAID_INFO::CreateBuilder();
    Deliver(Success<P_GUILD_RAID_MEMBER_ACK>().AddMemberRaidList(player.SetGuid(UserNo()).SetAccrueDamage(0)));
}

void NetworkManager::RequestGuildQuestInfo()
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_QUEST_INFO_REQ(UserNo(), GuildId());

    auto reply = Success<P_GUILD_QUEST_INFO_ACK>();
    // Both entries carry the player's own guid and differ only in their points, so the guid is no
    // unique key in this list.
    for (const int points : {85, 565}) {
        auto member = P_GUILD_QUEST_INFO_ACK::Types::S_MEMBER_QUEST_INFO::CreateBuilder();
        reply.AddMemberQuestList(member.SetGuid(UserNo()).SetPoint(points));
    }
    reply.AddRangeQuestList({WaitingQuest(1), WaitingQuest(2)});
    Deliver(reply.SetGuildQuestId(1).SetTotalPoint(10000).SetQuestEndTime(3600));
}

void NetworkManager::RequestGuildQuestStart(int iGuildQuestId, int iQuestListSubId)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_QUEST_START_REQ(UserNo(), GuildId(), iGuildQuestId, iQuestListSubId);

    // Echoes the two ids and keeps no record of the start, so a later `RequestGuildQuestInfo`
    // still lists its quests as waiting.
    Deliver(Success<P_GUILD_QUEST_START_ACK>().SetGuildQuestId(iGuildQuestId).SetQuestId(iQuestListSubId));
}

void NetworkManager::RequestGuildQuestCancel(int iGuildQuestId, int iQuestSubId)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_QUEST_CANCEL_REQ(UserNo(), GuildId(), iGuildQuestId, iQuestSubId);

    auto reply = Success<P_GUILD_QUEST_CANCEL_ACK>();
    // The list is the same whichever quest is cancelled, and has one quest more than
    // `RequestGuildQuestInfo` gives.
    reply.AddRangeQuestList({WaitingQuest(1), WaitingQuest(2), WaitingQuest(3)});
    Deliver(reply.SetGuildQuestId(iGuildQuestId).SetQuestId(iQuestSubId));
}

void NetworkManager::RequestGuildQuestReward(int iGuildQuestId, int iQuestSubId)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_QUEST_REWARD_REQ(UserNo(), GuildId(), iGuildQuestId, iQuestSubId);

    // The table's key joins both ids: quest 2 with sub-quest 3 is row 2003. Sub-quest ids have to
    // stay below 1000 for the keys to remain distinct. Without such a row no reply is delivered.
    if (const auto step = GuildQuestReward::GetTableData(iGuildQuestId * 1000 + iQuestSubId)) {
        auto reply = Success<P_GUILD_QUEST_REWARD_ACK>();
        reply.SetGuildQuestId(iGuildQuestId).SetQuestId(iQuestSubId).SetPoint(step->m_iCompletePoint);
        // One waiting quest follows the reward, with a count of 200 and a cancel time of 0 in
        // place of the defaults.
        Deliver(reply.AddQuestList(WaitingQuest(1, 200, 0)));
    }
}

void NetworkManager::RequestGuildActionStatistics()
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_ACTION_STATISTICS_REQ(GuildId());

    auto reply = Success<P_GUILD_ACTION_STATISTICS_ACK>();
    // All five entries are for the same action and week and differ in their total alone, from 1 to
    // 5.
    for (int total = 1; total <= 5; ++total) {
        auto figure = P_GUILD_ACTION_STATISTICS_ACK::Types::S_STATISTICS_INFO::CreateBuilder();
        figure.SetAction(EGuildStatisticsAction::GSA_ATTEND).SetTotalCount(total).SetWeekCount(1).SetWeekNo(1);
        reply.AddStatisticsList(figure);
    }
    Deliver(reply);
}

void NetworkManager::RequestGuilMemberdActionStatistics(EGuildMemberStatisticsAction eAction)
{
    if (IsOnline())
        return Server()->SEND_P_GUILD_MEMBER_ACTION_STATISTICS_REQ(eAction, GuildId());

    auto figure = P_GUILD_MEMBER_ACTION_STATISTICS_ACK::Types::S_STATISTICS_INFO::CreateBuilder();
    figure.SetMemberGuid(UserNo()).SetTotalCount(100).SetWeekCount(1).SetWeekNo(1);
    auto reply = Success<P_GUILD_MEMBER_ACTION_STATISTICS_ACK>();
    // The action asked for is echoed, but the figures are the same for each action and cover the
    // player alone. The week number matches the one in the figure.
    Deliver(reply.SetAction(eAction).SetCurrWeekNo(1).AddStatisticsList(figure));
}

} // namespace orvex
