#include "protocol/guild/GuildRaid.h"
#include "server/game/Guilds.h"
#include "server/game/Rules.h"
#include "server/game/Social.h"

#include <algorithm>

// The end of a member's fight against a raid boss: the damage comes off the health that the whole guild wears down.

namespace orvex::server {

namespace {

using enum EResultCode;

GuildRaidSlot& SlotOf(Guild& guild, int raidNo)
{
    Require(raidNo >= 1 && raidNo <= Guild::RaidSlots, RC_INVALID_PACKET);
    return guild.raids[raidNo - 1];
}

S_REWARD RewardOf(Row reward)
{
    return MakeReward(RewardTypeNamed(reward.String("m_eType")), reward.Int("m_iItemID"), reward.Int("m_iAmount"));
}

/// The reward of the last step that the fight's damage reached, counting in the table's order up to the first step
/// that it fell short of; nothing below the first.
List<S_REWARD> GrantDamageReward(Turn& turn, Row raid, int64_t damage)
{
    Row reached;
    for (const Row step : raid.Records("_lstRewardResult")) {
        if (step["m_iRewardHp"].AsLong() > damage)
            break;
        reached = step;
    }
    if (!reached)
        return {};
    return turn.GrantColumns(reached, "m_eType", "m_iItemID", "m_iAmount");
}

/// Every current member who dealt the boss damage is sent the rewards of its defeat.
void MailClearRewards(Turn& turn, const Guild& guild, const GuildRaidSlot& slot, Row raid)
{
    const List<S_REWARD> rewards = raid.Records("_lstRewardClear").Map(RewardOf);
    for (const auto& [number, damage] : slot.damage) {
        if (damage <= 0 || !guild.members.ContainsKey(number))
            continue;
        Account& member = number == turn.account.number ? turn.account : turn.OtherPlayer(number);
        SendMail(turn, member, EMailCode::MC_GUILD_RAID_CLREA_REWARD, rewards);
    }
}

/// The heroes keep the health that they ended the fight with, in ten-thousandths, for the guild's next fight.
void KeepHeroHealth(Turn& turn, const P_GUILD_RAID_END_REQ& request)
{
    for (const auto& hero : request.KestrelListList())
        turn.OwnedHero(hero.Id()).raidHealth = std::clamp(hero.CurrHp(), 0, Hero::FullRaidHealth);
}

/// Ends the member's fight that the start request began. A fight whose boss fell to another member, or whose raid ran
/// out meanwhile, counts nothing, and the reply says how the boss stands. Damage is counted in 64 bits and never
/// beyond the health that the boss has left.
P_GUILD_RAID_END_ACK EndRaid(Turn& turn, const P_GUILD_RAID_END_REQ& request)
{
    Guilds guilds(turn);
    Guild guild = guilds.Mine(request.GuildGuid());
    SettleRaids(guild, turn);
    GuildRaidSlot& slot = SlotOf(guild, request.RaidNo());
    Require(!slot.IsEmpty() && slot.boss == request.MonsterId(), RC_WRONG_GUILD_RAID_MONSTER);
    Require(slot.fighters.ContainsKey(turn.account.number), RC_NOT_OPEN_GUILD_RAID);
    Require(request.Damage() >= 0 && request.PlayTime() >= 0, RC_INVALID_PACKET);
    KeepHeroHealth(turn, request);
    slot.fighters.Remove(turn.account.number);

    auto reply = P_GUILD_RAID_END_ACK::CreateBuilder().SetRaidNo(request.RaidNo());
    if (slot.IsDefeated() || slot.HasEnded(turn.now)) {
        guilds.Save(guild);
        const EResultCode why = slot.IsDefeated() ? RC_GUILD_RAID_MONSTER_DIE : RC_ALREADY_CLOSED_GUILD_RAID;
        return reply.SetResult(why).SetMonsterCurrHp(slot.health).Build();
    }

    const Row raid = turn.tables["Guild_Raid"].Get(slot.boss);
    const int64_t dealt = std::min(request.Damage(), slot.health);
    slot.health -= dealt;
    slot.damage.GetOrAdd(turn.account.number) += dealt;
    CountAction(guild, turn.account.number, EGuildMemberStatisticsAction::GMSA_RAID_TRY, turn.now);
    reply.SetResult(RC_SUCCESS).SetMonsterCurrHp(slot.health);
    if (const List<S_REWARD> reward = GrantDamageReward(turn, raid, dealt); !reward.IsEmpty())
        reply.SetDamageReward(reward.First());
    if (slot.IsDefeated()) {
        CountAction(guild, EGuildStatisticsAction::GSA_RAID_CLEAR, turn.now);
        MailClearRewards(turn, guild, slot, raid);
        SettleRaids(guild, turn);
    }
    guilds.Save(guild);
    return reply.Build();
}

RULES(EndRaid);

} // namespace

} // namespace orvex::server
