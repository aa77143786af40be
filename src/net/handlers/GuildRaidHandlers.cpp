/*
 * Carries a guild raid from the boss list through the fight to the revival of heroes. GuildManager
 * holds the bosses, their health, the members' damage and the revival count, while RaidScene runs
 * the fight. The start reply sets the boss's health before entering the scene; the end reply
 * compares its own figure with that stored health to get the damage, then overwrites it. The
 * events for info and revival are raised last, after all fields are written.
 */
#include "features/guild/UIPanelGuildLobby.h"
#include "foundation/VornDefines.h"
#include "modes/raid/RaidScene.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/guild/GuildRaid.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tables/records/rewards/PriceListData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;
using enum EResultCode;

// Key of the price list from which PayForRevival takes the price it shows.
constexpr int RevivalPriceList = 42;

// ---- The bosses and the rankings ----

void RECV_P_GUILD_RAID_INFO_ACK(const P_GUILD_RAID_INFO_ACK& ack)
{
    if (IsRefusedByGuild(ack.Result()))
        return;
    const auto guild = GuildManager::Instance();
    guild->SetRaidMonsters(ack.MonsterListList());
    // Time and count are optional; when absent, the values already held stay.
    if (ack.HasGuildRaidRevivalTime())
        guild->SetRaidRevivalTime(VornDefines::GetLocalDateTime(ack.GuildRaidRevivalTime()));
    if (ack.HasGuildRaidPaidRevivalCount())
        guild->RaidPaidRevivalCount().Value(ack.GuildRaidPaidRevivalCount());
    guild->onGuildRaidInfo.Raise();
}

void RECV_P_GUILD_RAID_MONSTER_COOLTIME_ACK(const P_GUILD_RAID_MONSTER_COOLTIME_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()))
        GuildManager::Instance()->SetRaidMonsterCoolTimeList(ack);
}

void RECV_P_GUILD_RAID_OPEN_ACK(const P_GUILD_RAID_OPEN_ACK& ack)
{
    if (IsRefusedByGuild(ack.Result()))
        return;
    const auto guild = GuildManager::Instance();
    // The cost is positive in the reply and negated here: opening a raid for 3 changes the stamina
    // by -3.
    Increase(guild->RaidStamina(), -ack.UseRaidStamina());
    if (ack.HasGuildRaidMonsterInfo())
        guild->SetRaidMonster(ack.GuildRaidMonsterInfo());
}

void RECV_P_GUILD_RAID_MEMBER_ACK(const P_GUILD_RAID_MEMBER_ACK& ack)
{
    if (!IsRefusedByGuild(ack.Result()))
        GuildManager::Instance()->SetRaidMemberList(ack);
}

void RECV_P_GUILD_RAID_TOP_RANK_ACK(const P_GUILD_RAID_TOP_RANK_ACK& ack)
{
    // Taken without looking at the result.
    GuildManager::Instance()->SetRaidTopRankList(ack);
}

// ---- The fight ----

/// That is where the last season's reward waits.
void GoToRaidTab()
{
    // Closes the focused window through its own close action, so its usual closing steps run. It
    // comes before the lobby opens, as the lobby itself could hold the focus afterwards.
    if (const auto window = UIFocusWindow::GetFocusedWindow())
        window->OnClickClose();
    if (const auto lobby = UIWindowManager::Open<UIPanelGuildLobby>(WindowNames::GUILD_LOBBY_WINDOW_NAME)) {
        lobby->InitGuildLobby();
        // The lobby must be initialised before its raid button is triggered from code.
        lobby->OnClickRaid();
    }
}

void RECV_P_GUILD_RAID_START_ACK(const P_GUILD_RAID_START_ACK& ack)
{
    const auto guild = GuildManager::Instance();
    const EResultCode result = ack.Result();
    // Only the unclaimed season reward gets a follow-up action; every other refusal passes an
    // empty callback.
    if (IsRefusedByGuild(result, result == RC_NOT_RECV_PRE_SEASON_REWARD ? &GoToRaidTab : Callback<>())) {
        // Both results mean that the boss can no longer be fought, so the stored copy is removed.
        if (result == RC_GUILD_RAID_MONSTER_DIE || result == RC_ALREADY_CLOSED_GUILD_RAID)
            guild->ClearRaidMonster(ack.RaidNo());
        return;
    }
    if (!ack.HasRaidNo())
        return;
    // Stored before the scene is entered. BookDamage later subtracts from this value, so a stale
    // one would give a wrong damage figure.
    if (ack.HasMonsterCurrHp())
        guild->SetRaidMonsterHp(ack.RaidNo(), ack.MonsterCurrHp());
    BeginPlayTime();
    if (ack.HasMonsterId())
        RaidScene::EnterGuildRaid(ack.RaidNo(), ack.MonsterId());
}

// Damage figures for the result screen. Both stay 0 when the reply lacks the raid number or the
// boss's health.
struct RaidDamage {
    int64_t dealt = 0;
    /// With that of the player's earlier fights.
    int64_t accrued = 0;
};

RaidDamage BookDamage(const P_GUILD_RAID_END_ACK& ack)
{
    if (!ack.HasRaidNo() || !ack.HasMonsterCurrHp())
        return {};
    const auto guild = GuildManager::Instance();
    const Ref<GuildRaid> boss = guild->GetRaidMonster(ack.RaidNo());
    // Must be computed before the stored health is replaced below, or the difference would be 0. A
    // boss stored at 1000 and reported at 700 gives 300. An unknown boss gives 0, and the member's
    // running total is still fetched.
    const int64_t dealt = boss ? boss->currentHp() - ack.MonsterCurrHp() : 0;
    const int64_t accrued = guild->AddRaidMemberAccureDamage(UserManager::UserNo(), dealt);
    // Health of zero or less means a dead boss, which is removed rather than stored.
    if (ack.MonsterCurrHp() <= 0)
        guild->ClearRaidMonster(ack.RaidNo());
    else
        guild->SetRaidMonsterHp(ack.RaidNo(), ack.MonsterCurrHp());
    return {dealt, accrued};
}

void LeaveRaid()
{
    RaidScene::ExitRaid();
}

void RECV_P_GUILD_RAID_END_ACK(const P_GUILD_RAID_END_ACK& ack)
{
    // A refusal tells the boss's health too.
    const RaidDamage damage = BookDamage(ack);
    // The damage is already booked at this point. A refusal leaves the raid through the callback
    // and skips both the reward and the result screen.
    if (IsRefusedByGuild(ack.Result(), &LeaveRaid))
        return;
    OrvexRPGNetwork::ProcessReward(ack.DamageReward());
    const auto scene = RaidScene::currentRaidScene();
    // The scene may already be gone, in which case the play time is given as 0.
    RaidScene::ResultRaid(ack, damage.dealt, damage.accrued, scene ? scene->playTime() : 0);
}

void PayForRevival(const S_PRICE& paid)
{
    Pay(paid);
    const auto priceList = PriceListData::GetTableData(RevivalPriceList);
    // The payment above stands even without a price list; only the message is dropped.
    if (!priceList)
        return;
    const PriceData price = priceList->GetPrice(1);
    // An amount of 100 with a money name of Gold gives [100 Gold], which fills the placeholder of
    // the localized text. The amount comes from the table, the payment from the reply.
    const std::string cost = Format("[{0} {1}]", price.m_iAmount, StringData::GetTextMoneyName(price.m_ePriceType));
    Prompts::ShowMessage(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_GUILD_RAID_NOTFREE_REVIVE", cost)), {},
        true);
}

void RECV_P_GUILD_RAID_KESTREL_REVIVAL_ACK(const P_GUILD_RAID_KESTREL_REVIVAL_ACK& ack)
{
    if (IsRefusedByGuild(ack.Result()))
        return;
    // Free means a price that is present with type 0 and count 0. This also decides below whether
    // the paid counter goes up.
    const bool isFree = ack.HasPriceInfo() && ack.PriceInfo().PriceType() == 0 && ack.PriceInfo().PriceCount() == 0;
    if (isFree)
        ShowText("STRING_CODE_GUILD_RAID_FREE_REVIVE", {}, true);
    else if (ack.HasPriceInfo())
        PayForRevival(ack.PriceInfo());

    for (const Ref<Character>& hero : UserManager::userKestrels().Values()) {
        // Saved first and loaded second, so that the load picks up the value just stored. All of
        // the player's heroes are treated, not only those who fought.
        hero->SaveGuildRaidHP(1);
        hero->LoadGuildRaidHP();
    }
    const auto guild = GuildManager::Instance();
    if (ack.HasGuildRaidRevivalTime())
        guild->SetRaidRevivalTime(VornDefines::GetLocalDateTime(ack.GuildRaidRevivalTime()));
    if (!isFree)
        ++guild->RaidPaidRevivalCount();
    // Raised after the time and the counter are updated, so listeners see both.
    guild->onGuildRaidRevive.Raise();
}

const ReplyHandlers handlers{
    RECV_P_GUILD_RAID_INFO_ACK,   RECV_P_GUILD_RAID_MONSTER_COOLTIME_ACK, RECV_P_GUILD_RAID_OPEN_ACK,
    RECV_P_GUILD_RAID_MEMBER_ACK, RECV_P_GUILD_RAID_TOP_RANK_ACK,         RECV_P_GUILD_RAID_START_ACK,
    RECV_P_GUILD_RAID_END_ACK,    RECV_P_GUILD_RAID_KESTREL_REVIVAL_ACK,
};

} // namespace

} // namespace orvex
