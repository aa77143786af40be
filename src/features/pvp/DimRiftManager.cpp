/*
 * Holds the client's state of the running, previous and announced rifts and the opponents on
 * offer. RequestBasicInfo asks for the state, ReceiveServerDimRiftInfo spreads the reply over the
 * fields and, for a previous rift, asks for its reward or rank. Opponents are looked up by a band
 * of combat power, first in the local preferences and then from the server. The saved opponents
 * belong to one server and user, and both a new rift and a logout drop them.
 */
#include "features/pvp/DimRiftManager.h"

#include "features/pvp/UIPopupDimRiftReward.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/io/Preferences.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/records/versus/DimRiftEnergyQuestData.h"
#include "tables/records/versus/DimRiftMatchInfoData.h"
#include "tables/records/versus/DimRiftStageData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

/// From midnight.
constexpr int ResetMinutes = 5;
/// Follows each snapshot in a cached text. Base64 never holds it.
constexpr char SnapshotEnd = '|';

/// The key from before opponents were kept by server and user.
std::string SharedEnemyKey(int band)
{
    return Concat(DimRiftManager::KEY_RIFT_ENEMY_DECK_INFO, "|", band);
}

std::string EnemyKey(int band)
{
    // Server 3, user 42 and band 7 give "3|42", then the shared key, which ends in "|7". Entries
    // already saved are found only while this layout stays the same.
    return Concat(OrvexRPGNetwork::GetCurrentServerID(), "|", UserManager::UserUniqueID(), SharedEnemyKey(band));
}

std::string TierUpKey()
{
    return DimRiftManager::KEY_TIER_UP_POPUP + UserManager::UserUniqueID();
}

std::string CachedEnemyText(int band)
{
    // The shared key is consulted only while the server id is 0. With a known server, a miss stays
    // a miss, so opponents from elsewhere are not offered.
    const bool hasServer = OrvexRPGNetwork::GetCurrentServerID() != 0;
    return Preferences::GetString(EnemyKey(band), hasServer ? "" : Preferences::GetString(SharedEnemyKey(band)));
}

/// The sources that can be read, each at its position.
template <class Source>
DimRiftManager::Enemies ReadEnemies(const List<Source>& sources, auto read)
{
    DimRiftManager::Enemies enemies;
    // An unreadable source leaves a gap instead of moving the later ones up: of three sources with
    // a broken second, the keys are 0 and 2.
    for (int position = 0; position < sources.Count(); ++position) {
        if (const Ref<DimRiftDeckInfo> enemy = read(sources[position]))
            enemies.Add(position, enemy);
    }
    return enemies;
}

/// The previous rift with the result that a reply tells.
Ref<DimRiftManager::RiftInfo> WithResult(const DimRiftManager::RiftInfo& rift, const auto& ack)
{
    // Builds a new object instead of changing the old one, so the constructor also looks up the
    // quest index that belongs to the new quest id.
    return MakeRef<DimRiftManager::RiftInfo>(rift.RiftNo(), rift.RiftData(), ack.Rank(), ack.UserCount(), ack.DEnergy(),
                                             ack.PrevDEnergyQuestId());
}

} // namespace

DimRiftManager::RiftInfo::RiftInfo(int iRiftNo, Ref<const DimRiftData> riftData, int iRank, int iTotalUserCount,
                                   int iRiftDEnergy, int iRiftDEnergyQuestId)
    : m_iRiftNo(iRiftNo), m_riftData(std::move(riftData)), m_iRank(iRank), m_iTotalUserCount(iTotalUserCount),
      m_iRiftDEnergy(iRiftDEnergy), m_iRiftDEnergyQuestId(iRiftDEnergyQuestId)
{
    // A quest id without a table row leaves the index at its default.
    if (const auto quest = DimRiftEnergyQuestData::GetTableData(iRiftDEnergyQuestId))
        m_iRiftDEnergyQuestIndex = quest->m_iIndex;
}

REFLECT(DimRiftManager, Component) {}

void DimRiftManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &DimRiftManager::OnLogOut);
}

void DimRiftManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &DimRiftManager::OnLogOut);
}

bool DimRiftManager::IsDimRiftLevelAvailable()
{
    return UserManager::IsDimRiftLevelAvailable();
}

bool DimRiftManager::IsDimRiftAvailable()
{
    return UserManager::userKestrels().Count() >= VornDefines::DIM_RIFT_LIMIT_USER_KESTREL_COUNT &&
           IsDimRiftLevelAvailable();
}

bool DimRiftManager::IsDimRiftWaitForInit()
{
    // Asking also tidies up: once the time is reached, the stored time is cleared.
    if (m_dateDimRiftInitWaitingTime > ServerClock::currentServerTime)
        return true;
    ClearDimRiftWaitForInit();
    return false;
}

bool DimRiftManager::SetDimRiftWaitForInit()
{
    // Counts from the midnight of the current server day, not from now. At 00:02 the wait runs to
    // 00:05 and the result is true; at 14:00 that moment is long past, so the wait is cleared at
    // once and the result is false.
    m_dateDimRiftInitWaitingTime = ServerClock::currentServerTime.date().AddMinutes(ResetMinutes);
    return IsDimRiftWaitForInit();
}

// ---- The current rift ----

void DimRiftManager::RequestBasicInfo()
{
    // The interval runs from the last reply, not from the last request. ClearDimRiftInfo sets that
    // time to the minimum, which lets the next request through.
    if (ServerClock::currentServerTime > m_dateLastInfoUpdatedTime.AddSeconds(RIFT_INFO_REFRESH_INTERVAL))
        OrvexRPGNetwork::Instance()->SEND_P_DIM_RIFT_INFO_REQ(UserManager::UserNo());
}

void DimRiftManager::ReceiveServerDimRiftInfo(const P_DIM_RIFT_INFO_ACK& ack)
{
    m_iNormalWinCount.Value(ack.WinCount());
    m_iPromotionWinCount.Value(ack.Winning());
    m_iRiftStageNo.Value(ack.Stage());
    m_iCurrRiftDEnergy.Value(ack.DEnergy());
    m_iCurrRiftNo.Value(ack.DimRiftNo());
    m_iRiftPEnergy.Value(ack.PEnergy());

    // Must precede SetClaimedDEnergyQuest, which reads the row for its quest type and does nothing
    // without one.
    m_CurrRiftData = DimRiftData::GetTableData(ack.DimRiftId());
    if (m_CurrRiftData)
        m_CurrRiftData->SetEndTime(VornDefines::GetDateTime(ack.DimRiftEndTime()));
    SetClaimedDEnergyQuest(ack.DEnergyQuestId());
    ApplyPreviousRift(ack);

    // The announced rifts are rebuilt from each reply, so repeated replies do not pile them up.
    // They get the numbers -1 and -2, which keeps them apart from each other and from rifts with a
    // positive number.
    m_lstReservedRiftInfo.Clear();
    if (ack.HasReserveDimRiftId1() && ack.HasReserveDimRiftStartTime1())
        AnnounceRift(-1, ack.ReserveDimRiftId1(), ack.ReserveDimRiftStartTime1());
    if (ack.HasReserveDimRiftId2() && ack.HasReserveDimRiftStartTime2())
        AnnounceRift(-2, ack.ReserveDimRiftId2(), ack.ReserveDimRiftStartTime2());

    // A reply without this time leaves the earlier one standing.
    if (ack.HasLastPEnergyTime())
        m_dateLastFreePEnergyReceivedTime = VornDefines::GetDateTime(ack.LastPEnergyTime());
    m_dateLastInfoUpdatedTime = ServerClock::currentServerTime;
    // Raised last, so that listeners find all fields of the reply in place.
    onUpdateRiftInfo.Raise(*this);
}

// Takes the quest claimed last and stores the one due next. With quests of index 1 to 3, an id of
// 0 gives index 1, and the quest of index 2 gives index 3.
void DimRiftManager::SetClaimedDEnergyQuest(int iQuestId)
{
    if (!m_CurrRiftData)
        return;
    const auto due = iQuestId != 0
                         ? DimRiftEnergyQuestData::GetNextDEnergyQuestData(iQuestId)
                         : DimRiftEnergyQuestData::GetDEnergyQuestData(m_CurrRiftData->m_iEnergyQuestSubType, 1);
    if (due) {
        m_iCurrRiftDEnergyQuestId.Value(due->TID);
        m_iCurrRiftDEnergyQuestIndex.Value(due->m_iIndex);
    } else if (const auto last = DimRiftEnergyQuestData::GetTableData(iQuestId)) {
        // After the last quest no further one is due, so the index moves one past it, from 3 to 4,
        // while the stored quest id keeps its value.
        m_iCurrRiftDEnergyQuestIndex.Value(last->m_iIndex + 1);
    }
}

void DimRiftManager::CheckDailyPEnergyReceive()
{
    if (!m_CurrRiftData || m_CurrRiftData->IsEnd() || !ServerClock::IsDailyRefresh(m_dateLastFreePEnergyReceivedTime))
        return;
    // Moving the time forward is what stops a second call on the same day from adding the energy
    // again.
    m_dateLastFreePEnergyReceivedTime = ServerClock::currentServerTime;
    // The sum is cut at the maximum, so a player one below it gains just one.
    m_iRiftPEnergy.Value(std::min(m_iRiftPEnergy + DAILY_FREE_P_ENERGY_AMOUNT, MAX_P_ENERGY_AMOUNT));
}

void DimRiftManager::ClearDimRiftInfo()
{
    m_dateLastInfoUpdatedTime = DateTime::MinValue;
    // Assigned directly, so unlike a call of RiftRewardRecvState it raises no event.
    m_eRiftRewardRecvState = ERewardRecvState::RRS_NOT_RECV;
    m_lstReservedRiftInfo.Clear();
    m_prevRiftInfo = nullptr;
    m_CurrRiftData = nullptr;
    // Empties only the list in memory; the saved texts go in ClearEnemies.
    m_lstEnemies.Clear();
    for (ObInt* count : {&m_iRiftStageNo, &m_iNormalWinCount, &m_iPromotionWinCount, &m_iRiftPEnergy,
                         &m_iCurrRiftDEnergy, &m_iCurrRiftDEnergyQuestId, &m_iCurrRiftDEnergyQuestIndex})
        count->Value(0);
}

void DimRiftManager::RefreshNewRift()
{
    ClearEnemies();
    // Has to come before the request, which would otherwise be held back if the last reply is
    // still recent.
    ClearDimRiftInfo();
    RequestBasicInfo();
}

void DimRiftManager::OnLogOut()
{
    ClearDimRiftInfo();
    DimRiftDeck::ClearDeck();
    // The saved keys are built from the current server and user, so both must still be those of
    // the player who is leaving.
    ClearEnemies();
}

int DimRiftManager::ReservedTierUpStageID() const
{
    return Preferences::GetInt(TierUpKey());
}

void DimRiftManager::SetTierUpPopupReserve(int iPrevStageID)
{
    Preferences::SetInt(TierUpKey(), iPrevStageID);
    Preferences::Save();
}

void DimRiftManager::ClearTierUpPopupReserve()
{
    Preferences::DeleteKey(TierUpKey());
    Preferences::Save();
}

// ---- Before and after it ----

void DimRiftManager::RiftRewardRecvState(ERewardRecvState value)
{
    // The exchange hands back the old value, so the event is raised only on a real change, and
    // listeners already find the new state stored.
    if (std::exchange(m_eRiftRewardRecvState, value) != value)
        onRiftRewardRecvState.Raise(value);
}

void DimRiftManager::ApplyPreviousRift(const P_DIM_RIFT_INFO_ACK& ack)
{
    const auto rift = DimRiftData::GetTableData(ack.PrevDimRiftId());
    // An unknown rift leaves the previous one and its reward state as they were.
    if (!rift)
        return;
    // Mended: the table's rows serve every run of a rift, and no reply gives the end of the previous run, so it read as
    // running and offered its entrance. The previous rift is over.
    if (!rift->IsEnd())
        rift->SetEndTime(ServerClock::currentServerTime.AddSeconds(-1));
    m_prevRiftInfo = MakeRef<RiftInfo>(ack.PrevDimRiftNo(), rift);
    m_eRiftRewardRecvState = ack.PrevDimRiftReward();
    // Without a positive number there is no run to ask about, so the entry keeps its default
    // result.
    if (ack.PrevDimRiftNo() <= 0)
        return;

    const auto network = OrvexRPGNetwork::Instance();
    // The reply to the reward request ends in ShowEndRiftReward with its popup; the reply to the
    // rank request only fills in the figures through SetPrevRankInfo.
    if (m_eRiftRewardRecvState == ERewardRecvState::RRS_NOT_RECV)
        network->SEND_P_DIM_RIFT_PREV_REWARD_REQ(UserManager::UserNo(), ack.PrevDimRiftNo());
    else
        network->SEND_P_DIM_RIFT_PREV_RANK_REQ(UserManager::UserNo(), ack.PrevDimRiftNo());
}

void DimRiftManager::AnnounceRift(int riftNo, int riftId, int startTime)
{
    const auto rift = DimRiftData::GetTableData(riftId);
    if (rift)
        rift->SetStartTime(VornDefines::GetDateTime(startTime));
    // Added even when the table has no such row, so a reader of the list must expect an entry
    // without rift data.
    m_lstReservedRiftInfo.Add(MakeRef<RiftInfo>(riftNo, rift));
}

void DimRiftManager::SetPrevRankInfo(const P_DIM_RIFT_PREV_RANK_ACK& ack)
{
    // A reply can arrive after ClearDimRiftInfo has dropped the previous rift; there is then
    // nothing to add the result to.
    if (!m_prevRiftInfo)
        return;
    m_prevRiftInfo = WithResult(*m_prevRiftInfo, ack);
    onUpdateRiftInfo.Raise(*this);
}

void DimRiftManager::ShowEndRiftReward(const P_DIM_RIFT_PREV_REWARD_ACK& ack)
{
    if (!m_prevRiftInfo)
        return;
    m_prevRiftInfo = WithResult(*m_prevRiftInfo, ack);
    // The result is stored before the popup opens, and it stays stored, with the update event
    // raised, even if no popup comes back.
    if (const auto popup = UIWindowManager::Open<UIPopupDimRiftReward>(WindowNames::DIM_RIFT_REWARD_POPUP_NAME))
        popup->InitPrevRiftRewardInfo(m_prevRiftInfo, true);
    onUpdateRiftInfo.Raise(*this);
}

// ---- Opponents ----

int DimRiftManager::GetMatchTableId(int myCombatPower) const
{
    auto power = float(myCombatPower);
    // The weight depends on stage and win counts, so the same deck can fall into another band
    // after a fight. A power of 10000 with a weight of 1.5 is looked up as 15000. Without a stage
    // row the power counts as it is.
    if (const auto stage = DimRiftStageData::GetTableData(m_iRiftStageNo))
        power *= stage->GetCurrentCombatPowerWeight(m_iNormalWinCount, m_iPromotionWinCount);
    const auto band = DimRiftMatchInfoData::GetMatchInfoData(Math::FloorToInt(power));
    // 0 stands for a power that no band covers.
    return band ? band->TID : 0;
}

void DimRiftManager::RequestEnemyInfo()
{
    RequestEnemies(Math::FloorToInt(DimRiftDeck::GetDeck()->GetCombatPower()));
}

void DimRiftManager::RequestEnemies(int myCombatPower)
{
    const int band = GetMatchTableId(myCombatPower);
    Enemies cached = ReadEnemies(Text::Split(CachedEnemyText(band), SnapshotEnd), &DimRiftDeckInfo::FromBinary);
    if (!cached.IsEmpty())
        return OfferEnemies(std::move(cached));

    // An unreadable cache is dropped, or it would be read and refused again at every visit.
    if (Preferences::HasKey(EnemyKey(band))) {
        Preferences::DeleteKey(EnemyKey(band));
        Preferences::Save();
    }
    // Sends the power without the stage weight, which GetMatchTableId applies on this side.
    OrvexRPGNetwork::Instance()->SEND_P_DIM_RIFT_REFRESH_ENEMY_REQ(UserManager::UserNo(), m_iCurrRiftNo, myCombatPower);
}

void DimRiftManager::SetEnemyUser(const List<S_DIM_RIFT_DECK>& lstEnemies, int myCombatPower, int iServerMatchTableID)
{
    // The band is worked out afresh, so a reply is dropped if stage or wins have moved on since
    // the request. Opponents for band 3 are ignored once the same power leads to band 4.
    if (lstEnemies.IsEmpty() || iServerMatchTableID != GetMatchTableId(myCombatPower))
        return;

    Enemies enemies = ReadEnemies(lstEnemies, &DimRiftDeckInfo::RiftDeckInfoToClient);
    std::string text;
    // Encoded anew instead of saving the received text, because RiftDeckInfoToClient has put the
    // record's combat power and nickname into the snapshot, and the cache has no record beside it.
    // Gaps are not saved: enemies at 0 and 2 come back from the cache at 0 and 1.
    for (const auto& [position, enemy] : enemies)
        text += enemy->ToBinary() + SnapshotEnd;
    // If no opponent could be read, the saved text stays untouched, but the empty list is still
    // offered.
    if (!text.empty()) {
        Preferences::SetString(EnemyKey(iServerMatchTableID), text);
        Preferences::Save();
    }
    OfferEnemies(std::move(enemies));
}

void DimRiftManager::OfferEnemies(Enemies enemies)
{
    m_lstEnemies = std::move(enemies);
    // The old selection pointed into the replaced list, so it goes back to 0 before listeners hear
    // of the change.
    m_iSelectedEnemyNo.Value(0);
    onChangedEnemyList.Raise();
}

void DimRiftManager::ClearEnemies()
{
    m_lstEnemies.Clear();
    // Goes through all bands of the table, since any of them may have been saved as the player's
    // power changed. The shared keys are not touched.
    for (const auto& [band, row] : DimRiftMatchInfoData::dataDictionary())
        Preferences::DeleteKey(EnemyKey(band));
    Preferences::Save();
}

namespace {

// A namespace-scope object, so the step is registered during static initialisation, without a call
// from elsewhere.
const FrameStep restoreDefaults(Phase::Shutdown, "rift", &DimRiftManager::RestoreDefaults);

} // namespace

void DimRiftManager::RestoreDefaults()
{
    // ClearDimRiftInfo leaves this waiting time alone, so it is reset here.
    m_dateDimRiftInitWaitingTime = {};
}

} // namespace orvex
