/*
 * Sends the guild's requests: membership, settings, shop, exchange, quests and raids. Most methods
 * copy their arguments into a protocol builder and hand it to Request. The exceptions hold the
 * logic: the settings request compares with GuildManager and sends only the differences, and the
 * raid requests turn a deck into lists of heroes. A raid's end also stops the battle clock through
 * StopBattleClock, so it belongs after the fight and should be sent once for each.
 */
#include "net/OrvexRPGNetwork.h"
#include "net/senders/BattleRequests.h"
#include "protocol/guild/Guild.h"
#include "protocol/guild/GuildExchange.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/guild/GuildQuest.h"
#include "protocol/guild/GuildRaid.h"
#include "protocol/guild/GuildShop.h"
#include "state/IDeck.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tables/records/account/UserExpData.h"

namespace orvex {

namespace {

// Raid health travels as a whole number, with this value for a rate of 1. A rate of 0.5 is sent as
// 5000, which gives steps of a hundredth of a percent.
constexpr float FullRaidHealth = 10000;

/// Rounded up, so that a hero who lives is never reported dead.
auto RaidHealthOf(const Character& hero)
{
    // A rate of 0.00001 comes to 0.1 and is sent as 1, where rounding to the nearest number would
    // give 0. A rate of exactly 0 stays 0.
    return P_GUILD_RAID_END_REQ::Types::S_KESTREL_INFO::CreateBuilder()
        .SetId(hero.charID())
        .SetCurrHp(Math::CeilToInt(hero.hpRate() * FullRaidHealth))
        .Build();
}

} // namespace

void OrvexRPGNetwork::SEND_P_GUILD_CREATE_REQ(int64_t guid, std::string_view name, EGuildType type, int symbol,
                                              int joinExp, std::string_view intro, int countryCode)
{
    // The joining requirement is an amount of experience here, while SEND_P_GUILD_CHANGE_INFO_REQ
    // takes a level and converts it. A caller that has a level must convert it before this call.
    Request(P_GUILD_CREATE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetName(name)
                .SetType(type)
                .SetSymbol(symbol)
                .SetJoinExp(joinExp)
                .SetIntro(intro)
                .SetCountryCode(countryCode));
}

void OrvexRPGNetwork::SEND_P_GUILD_JOIN_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_JOIN_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_JOIN_RESPONSE_REQ(int64_t guid, int64_t targetGuid, EResponseType responseType,
                                                     int guildGuid)
{
    // guid is the account that answers and targetGuid the one being answered. The answer to an
    // invitation below needs no target, since there the invited player speaks for itself.
    Request(P_GUILD_JOIN_RESPONSE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetTargetGuid(targetGuid)
                .SetResponseType(responseType)
                .SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_INVITE_REQ(int64_t guid, int64_t targetGuid, int guildGuid)
{
    Request(P_GUILD_INVITE_REQ::CreateBuilder().SetGuid(guid).SetTargetGuid(targetGuid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_INVITE_RESPONSE_REQ(int64_t guid, int guildGuid, EResponseType responseType)
{
    Request(P_GUILD_INVITE_RESPONSE_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetResponseType(
        responseType));
}

void OrvexRPGNetwork::SEND_P_GUILD_LEAVE_REQ(int64_t guid, int64_t targetGuid, int guildGuid, bool isKick)
{
    // One message serves both leaving and being removed, and isKick tells them apart. It is passed
    // on as given, without a check that it fits the two guids.
    Request(P_GUILD_LEAVE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetTargetGuid(targetGuid)
                .SetGuildGuid(guildGuid)
                .SetIsKick(isKick));
}

void OrvexRPGNetwork::SEND_P_GUILD_INFO_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_INFO_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_MASTER_GIVE_REQ(int64_t guid, int64_t targetGuid, int guildGuid)
{
    Request(P_GUILD_MASTER_GIVE_REQ::CreateBuilder().SetGuid(guid).SetTargetGuid(targetGuid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_CHANGE_GRADE_REQ(int64_t guid, int64_t targetGuid, int guildGuid,
                                                    EGuildMemberGrade grade)
{
    // The grade is sent as asked for. Nothing is changed locally, so the member's new grade has to
    // come from the server's side.
    Request(P_GUILD_CHANGE_GRADE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetTargetGuid(targetGuid)
                .SetGuildGuid(guildGuid)
                .SetGrade(grade));
}

void OrvexRPGNetwork::SEND_P_GUILD_ATTENDANCE_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_ATTENDANCE_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

// Sends the ids and only those settings that differ from what GuildManager holds. If just the
// notice was edited, the request carries guid, guildGuid and notice. The comparison relies on
// GuildManager being up to date: an edit that equals an outdated value there is taken for no
// change and left out.
void OrvexRPGNetwork::SEND_P_GUILD_CHANGE_INFO_REQ(int64_t guid, int guildGuid, int symbol, EGuildType type,
                                                   int joinLevel, int countryCode, std::string_view intro,
                                                   std::string_view notice)
{
    const auto guild = GuildManager::Instance();
    // Without a guild manager there is nothing to compare with, so nothing is sent.
    if (!guild)
        return;

    auto request = P_GUILD_CHANGE_INFO_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid);
    if (symbol != guild->GuildSymbol())
        request.SetSymbol(symbol);
    if (type != guild->JoinType())
        request.SetType(type);
    // Compared as a level but sent as experience, which is the unit the protocol uses. Keep the
    // conversion inside the branch, so that an unchanged level sets no field.
    if (joinLevel != guild->JoinLevel())
        request.SetJoinExp(UserExpData::LevelToExp(joinLevel));
    if (countryCode != guild->CountryCode())
        request.SetCountryCode(countryCode);
    // Clearing the text counts as a change: an empty intro differs from a stored one that isn't
    // empty, and is set on the request.
    if (intro != guild->GuildIntro())
        request.SetIntro(intro);
    if (notice != guild->GuildNotice())
        request.SetNotice(notice);
    // Sent even when no setting differs, with the two ids alone.
    Request(request);
}

void OrvexRPGNetwork::SEND_P_GUILD_SEARCH_REQ(EGuildType searchType, int searchMinMemberCount, int searchMaxMemberCount,
                                              int searchCountryCode, std::string_view searchGuildName)
{
    // Names no account or guild of the sender, only the search terms, and all five are set
    // whatever their value. The two member counts are neighbouring ints with the minimum first.
    Request(P_GUILD_SEARCH_REQ::CreateBuilder()
                .SetSearchType(searchType)
                .SetSearchMinMemberCount(searchMinMemberCount)
                .SetSearchMaxMemberCount(searchMaxMemberCount)
                .SetSearchCountryCode(searchCountryCode)
                .SetSearchGuildName(searchGuildName));
}

void OrvexRPGNetwork::SEND_P_GUILD_MASTER_IMPEACH_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_MASTER_IMPEACH_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_MASTER_IMPEACH_VOTE_REQ(int64_t guid, int guildGuid, EVote vote)
{
    Request(P_GUILD_MASTER_IMPEACH_VOTE_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetVote(vote));
}

void OrvexRPGNetwork::SEND_P_GUILD_ACTION_STATISTICS_REQ(int64_t guildGuid)
{
    // The caller's 64-bit guild id is narrowed because the protocol field takes an int, so it has
    // to fit in one.
    Request(P_GUILD_ACTION_STATISTICS_REQ::CreateBuilder().SetGuildGuid(int(guildGuid)));
}

void OrvexRPGNetwork::SEND_P_GUILD_MEMBER_ACTION_STATISTICS_REQ(EGuildMemberStatisticsAction action, int64_t guildGuid)
{
    Request(P_GUILD_MEMBER_ACTION_STATISTICS_REQ::CreateBuilder().SetAction(action).SetGuildGuid(int(guildGuid)));
}

void OrvexRPGNetwork::SEND_P_GUILD_QUEST_INFO_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_QUEST_INFO_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_SHOP_REFRESH_REQ(int64_t guid, int guildGuid, ERefreshType refreshType)
{
    Request(
        P_GUILD_SHOP_REFRESH_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetRefreshType(refreshType));
}

void OrvexRPGNetwork::SEND_P_GUILD_SHOP_BUY_REQ(int64_t guid, int guildGuid, int group, int buySlot)
{
    // Passes EDuplicate::DROP, as the buff purchase below does. The other guild senders leave that
    // argument out, so keep it when changing either purchase.
    Request(
        P_GUILD_SHOP_BUY_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetGroup(group).SetBuySlot(buySlot),
        EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_GUILD_BUFF_BUY_REQ(int64_t guid, int guildGuid, int buffId)
{
    Request(P_GUILD_BUFF_BUY_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetBuffId(buffId),
            EDuplicate::DROP);
}

void OrvexRPGNetwork::SEND_P_GUILD_BUFF_INFO_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_BUFF_INFO_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_EXCHANGE_REQUEST_REQ(int64_t guid, int guildGuid, int itemId)
{
    Request(P_GUILD_EXCHANGE_REQUEST_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_GUILD_EXCHANGE_GIVE_REQ(int64_t guid, int guildGuid, int64_t receiveGuid, int itemId)
{
    // receiveGuid is the member who gets the item and guid the one who gives it. Both are 64-bit
    // numbers, so swapped arguments would still compile.
    Request(P_GUILD_EXCHANGE_GIVE_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetGuildGuid(guildGuid)
                .SetReceiveGuid(receiveGuid)
                .SetItemId(itemId));
}

void OrvexRPGNetwork::SEND_P_GUILD_EXCHANGE_RECEIVE_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_EXCHANGE_RECEIVE_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_EXCHANGE_LIST_REQ(int64_t guid, int guildGuid, int type)
{
    Request(P_GUILD_EXCHANGE_LIST_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetType(type));
}

void OrvexRPGNetwork::SEND_P_GUILD_QUEST_START_REQ(int64_t guid, int guildGuid, int guildQuestId, int questId)
{
    // Starting, rewarding and cancelling take the same four ids in the same order. guildQuestId
    // and questId are different numbers of the same type, and must not be exchanged.
    Request(P_GUILD_QUEST_START_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetGuildGuid(guildGuid)
                .SetGuildQuestId(guildQuestId)
                .SetQuestId(questId));
}

void OrvexRPGNetwork::SEND_P_GUILD_QUEST_REWARD_REQ(int64_t guid, int guildGuid, int guildQuestId, int questId)
{
    Request(P_GUILD_QUEST_REWARD_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetGuildGuid(guildGuid)
                .SetGuildQuestId(guildQuestId)
                .SetQuestId(questId));
}

void OrvexRPGNetwork::SEND_P_GUILD_QUEST_CANCEL_REQ(int64_t guid, int guildGuid, int guildQuestId, int questId)
{
    Request(P_GUILD_QUEST_CANCEL_REQ::CreateBuilder()
                .SetGuid(guid)
                .SetGuildGuid(guildGuid)
                .SetGuildQuestId(guildQuestId)
                .SetQuestId(questId));
}

void OrvexRPGNetwork::SEND_P_GUILD_RAID_INFO_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_RAID_INFO_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_RAID_MONSTER_COOLTIME_REQ(int64_t guid, int guildGuid)
{
    Request(P_GUILD_RAID_MONSTER_COOLTIME_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid));
}

void OrvexRPGNetwork::SEND_P_GUILD_RAID_OPEN_REQ(int64_t guid, int guildGuid, int raidNo, int monsterId)
{
    Request(P_GUILD_RAID_OPEN_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetRaidNo(raidNo).SetMonsterId(
        monsterId));
}

void OrvexRPGNetwork::SEND_P_GUILD_RAID_MEMBER_REQ(int64_t guid, int guildGuid, int raidNo)
{
    Request(P_GUILD_RAID_MEMBER_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetRaidNo(raidNo));
}

void OrvexRPGNetwork::SEND_P_GUILD_RAID_START_REQ(int64_t guid, int guildGuid, int raidNo, const Deck& deck,
                                                  int monsterId)
{
    // A raid can't start without a deck, so the call ends here and no request goes out.
    if (!deck)
        return;
    auto request =
        P_GUILD_RAID_START_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetRaidNo(raidNo).SetMonsterId(
            monsterId);
    // Empty positions are left out, so the list closes up: uids 7, 0 and 9 are sent as 7 and 9,
    // and a hero's place in the deck can't be read from it. A deck with no heroes still sends a
    // request, with an empty list.
    for (const int64_t hero : deck->charUIDs()) {
        if (hero > 0)
            request.AddKestrelList(int(hero));
    }
    Request(request);
}

void OrvexRPGNetwork::SEND_P_GUILD_RAID_END_REQ(int64_t guid, int guildGuid, int raidNo, int monsterId, int64_t damage,
                                                const Deck& deck, const List<S_KESTREL_STATS>& kestrelStats)
{
    // This return comes before the clock is stopped, so a call without a deck leaves the stopwatch
    // as it was.
    if (!deck)
        return;
    auto request = P_GUILD_RAID_END_REQ::CreateBuilder()
                       .SetGuid(guid)
                       .SetGuildGuid(guildGuid)
                       .SetRaidNo(raidNo)
                       .SetMonsterId(monsterId)
                       .SetDamage(damage);
    // Walks the positions and not the characters, because GetCharacter takes a position and gives
    // null where none stands. Those are skipped, and each hero found adds one health record.
    for (int position = 0; position < deck->charUIDs().Count(); ++position) {
        if (const Ref<Character> hero = deck->GetCharacter(position))
            request.AddKestrelList(RaidHealthOf(*hero));
    }
    // The fight's statistics go in beside the health records, and the play time last. Reading that
    // time also stops the default stopwatch, so this line does more than fill in a field.
    Request(request.AddRangeKestrelStats(kestrelStats).SetPlayTime(StopBattleClock()));
}

void OrvexRPGNetwork::SEND_P_GUILD_RAID_KESTREL_REVIVAL_REQ(int64_t guid, int guildGuid)
{
    // Whether the revival is free is read from GuildManager when sending, not decided by the
    // caller, so the manager must exist by then. A screen that shows the price should ask the same
    // method, to agree with what is sent.
    const bool isFree = GuildManager::Instance()->isFreeRaidRevival();
    Request(P_GUILD_RAID_KESTREL_REVIVAL_REQ::CreateBuilder().SetGuid(guid).SetGuildGuid(guildGuid).SetIsFreeRevival(
        isFree));
}

// Both parameters are unnamed and unused. They keep the signature in line with the other raid
// senders, and the request goes out without any field set.
void OrvexRPGNetwork::SEND_P_GUILD_RAID_TOP_RANK_REQ(int64_t /*guid*/, int /*guildGuid*/)
{
    Request(P_GUILD_RAID_TOP_RANK_REQ::CreateBuilder());
}

} // namespace orvex
