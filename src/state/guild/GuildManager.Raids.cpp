/*
 * Mirrors the guild's raids as the server reports them, in a fixed row of slots where slot n sits
 * at index n - 1 and null means no raid. Replies write the slots and lists and raise events; the
 * refresh methods either send a request or raise the event for what is already held. Starting a
 * raid sends a request and leaves the slots as they are.
 */
#include "state/guild/GuildManager.h"

#include "net/NetworkManager.h"
#include "startup/SceneObject.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

void GuildManager::RefreshRaidInfo()
{
    // The stamp moves when the request leaves, not when the reply comes. After a request at
    // 12:00:00, a call at 12:00:10 still raises the event and one at 12:00:11 asks again.
    if (TakeRefresh(s_dateGuildRaidRefresh, GUILD_RAID_REFRESH_INTERVAL))
        NetworkManager::RequestGuildRaidInfo();
    else
        onGuildRaidInfo.Raise();
}

void GuildManager::RequestRaidStart(int iRaidNo)
{
    const auto guild = Instance();
    const Ref<GuildRaid> raid = guild ? guild->GetRaidMonster(iRaidNo) : nullptr;
    // The slot is checked before the deck, so a closed raid doesn't bring up the message about an
    // empty deck.
    if (!raid || raid->isClear() || raid->isEnd())
        return;
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(AdventureDeck::DECK_NO::GUILD_RAID);
    if (!deck)
        return;
    if (deck->isEmptyDeck()) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_GUILD_RAID_START_NOT_ENOUGH_KESTREL");
        return;
    }
    if (SceneObject::IsAutoPlay())
        SceneObject::ToggleAutoPlay();
    NetworkManager::RequestGuildRaidStartReq(iRaidNo, raid->monsterId(), deck);
}

void GuildManager::RefreshTopRank()
{
    if (TakeRefresh(s_dateGuildTopRankRefresh, GUILD_RAID_TOP_RANK_REFRESH_INTERVAL))
        NetworkManager::RequestGuildRaidTopRank();
    else
        onGuildRaidTopRank.Raise();
}

void GuildManager::OnChangedRaidStamina()
{
    UserManager::UserRaidStamina().Value(m_iRaidStamina);
}

void GuildManager::ClearRaid()
{
    SetRaidRankInfo(0, 0);
    m_dateRaidPaidRevivalCount.Value(0);
    s_dateGuildRaidRefresh = s_dateGuildTopRankRefresh = m_dateRaidRevivalTime = DateTime::MinValue;
    ClearRaidMonsters();
}

// ---- The slots ----

Ref<GuildRaid> GuildManager::GetRaidMonsterById(int iMonsterId) const
{
    return m_arrRaids.Find([&](const auto& raid) { return raid && raid->monsterId() == iMonsterId; });
}

int GuildManager::GetRaidCountInProgress() const
{
    return m_arrRaids.CountIf([](const auto& raid) { return raid && !raid->isEnd() && !raid->isClear(); });
}

void GuildManager::SetRaidMonsters(const List<S_GUILD_RAID_MONSTER_INFO>& lstMonsters)
{
    // Emptied first, so a slot that the list leaves out doesn't keep its old raid. The emptying
    // raises no event of its own.
    ClearRaidMonsters();
    for (const auto& monster : lstMonsters)
        SetRaidMonster(monster);
}

void GuildManager::SetRaidMonster(const S_GUILD_RAID_MONSTER_INFO& monsterInfo)
{
    if (!m_arrRaids.HasIndex(monsterInfo.RaidNo() - 1))
        return;
    const Ref<GuildRaid> raid = m_arrRaids[monsterInfo.RaidNo() - 1] = GuildRaid::CreateGuildRaid(monsterInfo);
    onGuildRaid.Raise(raid);
}

void GuildManager::SetRaidMonsterHp(int iRaidNo, int64_t lCurrentHp)
{
    const auto raid = GetRaidMonster(iRaidNo);
    if (!raid || raid->currentHp() == lCurrentHp)
        return;
    raid->currentHp(lCurrentHp);
    onGuildRaid.Raise(raid);
}

void GuildManager::ClearRaidMonster(int iRaidNo)
{
    if (!m_arrRaids.HasIndex(iRaidNo - 1))
        return;
    m_arrRaids[iRaidNo - 1] = nullptr;
    onGuildRaidClear.Raise(iRaidNo);
}

void GuildManager::ClearRaidMonsters()
{
    // By reference, because nulling a copy would leave the slot filled. The row keeps its length,
    // on which the HasIndex checks rely.
    for (auto& raid : m_arrRaids)
        raid = nullptr;
}

void GuildManager::SetRaidMonsterCoolTimeList(const P_GUILD_RAID_MONSTER_COOLTIME_ACK& ack)
{
    m_lstRaidMonsterCoolTime = ack.MonsterListList();
    onGuildRaidMonsterCoolTimeList.Raise();
}

// ---- Revivals ----

ObInt& GuildManager::RaidPaidRevivalCount()
{
    // Reading has a side effect: the paid count drops to 0 once a free revival is due. A reference
    // kept from earlier skips this check, so ask again here.
    RefreshRaidDaily();
    return m_dateRaidPaidRevivalCount;
}

void GuildManager::RefreshRaidDaily()
{
    if (isFreeRaidRevival())
        m_dateRaidPaidRevivalCount.Value(0);
}

// ---- Scores ----

void GuildManager::SetRaidRankInfo(int iRaidRank, int iRaidScore)
{
    if (iRaidRank >= 0)
        m_iRaidRank.Value(iRaidRank);
    if (iRaidScore >= 0)
        m_iRaidScore.Value(iRaidScore);
}

void GuildManager::SetRaidTopRankList(const P_GUILD_RAID_TOP_RANK_ACK& ack)
{
    m_raidTopRankAck = ack;
    onGuildRaidTopRank.Raise();
}

void GuildManager::SetRaidMemberList(const P_GUILD_RAID_MEMBER_ACK& ack)
{
    m_lstRaidMember = ack.MemberRaidListList();
    onGuildRaidMemberList.Raise();
}

int64_t GuildManager::GetRaidMemberAccureDamage(int64_t lGuid) const
{
    return m_lstRaidMember.Find([&](const auto& member) { return member.Guid() == lGuid; }).AccrueDamage();
}

int64_t GuildManager::AddRaidMemberAccureDamage(int64_t lGuid, int64_t lAddedDamage)
{
    // The record is replaced, not edited: 300 held and 50 added become a new record of 350, and a
    // member not yet listed starts at 50. The member moves to the end of the list.
    const int index = m_lstRaidMember.FindIndex([&](const auto& member) { return member.Guid() == lGuid; });
    const int64_t total = lAddedDamage + (index >= 0 ? m_lstRaidMember.RemoveAt(index).AccrueDamage() : 0);
    m_lstRaidMember.Add(S_MEMBER_RAID_INFO::CreateBuilder().SetGuid(lGuid).SetAccrueDamage(total).Build());
    onGuildRaidMemberList.Raise();
    return total;
}

} // namespace orvex
