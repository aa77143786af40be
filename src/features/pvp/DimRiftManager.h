#pragma once

#include "features/pvp/DimRiftDeckInfo.h"
#include "foundation/Observable.h"
#include "foundation/SingletonComponent.h"
#include "tables/records/versus/DimRiftData.h"

namespace orvex {

/// The rift, a season of battles against other players' recorded teams: the player's progress in it, the seasons before
/// and after it, and the opponents on offer.
class DimRiftManager final : public SingletonComponent<DimRiftManager> {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<DimRiftManager>& type);

    using DimRiftDeck = orvex::DimRiftDeck;
    using DimRiftEnemyDeck = orvex::DimRiftEnemyDeck;
    /// By position, from 0.
    using Enemies = SortedList<int, Ref<DimRiftDeckInfo>>;

    /// A past rift with the player's result, or an announced one.
    class RiftInfo final : public Object {
    public:
        RiftInfo(int iRiftNo, Ref<const DimRiftData> riftData, int iRank = 0, int iTotalUserCount = 0,
                 int iRiftDEnergy = 0, int iRiftDEnergyQuestId = 0);

        /// -1 and -2 for the announced rifts.
        int RiftNo() const { return m_iRiftNo; }
        /// Nothing for an announced rift that the table lacks.
        const Ref<const DimRiftData>& RiftData() const { return m_riftData; }
        int Rank() const { return m_iRank; }
        int UserCount() const { return m_iTotalUserCount; }
        float RankRate() const { return m_iTotalUserCount == 0 ? 0 : float(m_iRank) / float(m_iTotalUserCount); }
        int RiftDEnergy() const { return m_iRiftDEnergy; }
        int RiftDEnergyQuestId() const { return m_iRiftDEnergyQuestId; }
        int RiftDEnergyQuestIndex() const { return m_iRiftDEnergyQuestIndex; }

    private:
        int m_iRiftNo;
        Ref<const DimRiftData> m_riftData;
        int m_iRank;
        int m_iTotalUserCount;
        int m_iRiftDEnergy;
        int m_iRiftDEnergyQuestId;
        int m_iRiftDEnergyQuestIndex = 0;
    };

    static constexpr float RIFT_INFO_REFRESH_INTERVAL = 3600;
    static constexpr int DAILY_FREE_P_ENERGY_AMOUNT = 100;
    static constexpr int MAX_P_ENERGY_AMOUNT = 500;
    static constexpr int MAX_ENEMY_DECK_COUNT = 3;
    static constexpr auto KEY_TIER_UP_POPUP = "KEY_TIER_UP_POPUP";
    static constexpr auto KEY_RIFT_ENEMY_DECK_INFO = "KEY_RIFT_ENEMY_DECK_INFO";

    Event<DimRiftManager&> onUpdateRiftInfo;
    Event<> onChangedEnemyList;
    Event<> onUpdateDEnergyQuest;
    Event<ERewardRecvState> onRiftRewardRecvState;

    /// `UserManager::IsDimRiftLevelAvailable`, which screens of other features ask.
    static bool IsDimRiftLevelAvailable();
    /// The player also has enough heroes.
    static bool IsDimRiftAvailable();

    // The server resets the rift in the first minutes of its day. Once it has said so, nobody enters until they end.
    static bool IsDimRiftWaitForInit();
    static bool SetDimRiftWaitForInit();
    static void ClearDimRiftWaitForInit() { m_dateDimRiftInitWaitingTime = DateTime::MinValue; }
    static DateTime DimRiftInitWaitingTime() { return m_dateDimRiftInitWaitingTime; }

    // The current rift

    bool IsInitialized() const { return m_dateLastInfoUpdatedTime != DateTime::MinValue; }
    const Ref<const DimRiftData>& CurrRiftData() const { return m_CurrRiftData; }
    ObInt& CurrRiftNo() { return m_iCurrRiftNo; }
    ObInt& RiftStageNo() { return m_iRiftStageNo; }
    ObInt& NormalWinCount() { return m_iNormalWinCount; }
    ObInt& PromotionWinCount() { return m_iPromotionWinCount; }
    ObInt& CurrRiftDEnergy() { return m_iCurrRiftDEnergy; }
    ObInt& CurrRiftDEnergyQuestId() { return m_iCurrRiftDEnergyQuestId; }
    /// The place of the quest that is due, from 1; one past the last when all are claimed.
    ObInt& CurrRiftDEnergyQuestIndex() { return m_iCurrRiftDEnergyQuestIndex; }
    ObInt& UserRiftPEnergy() { return m_iRiftPEnergy; }
    DateTime LastFreePEnergyReceivedTime() const { return m_dateLastFreePEnergyReceivedTime; }

    /// Only when the state is stale.
    void RequestBasicInfo();
    void ReceiveServerDimRiftInfo(const P_DIM_RIFT_INFO_ACK& ack);
    /// Moves on to the quest after the one that was claimed last (0 for none), or past the end of the chain.
    void SetClaimedDEnergyQuest(int iQuestId);
    void CheckDailyPEnergyReceive();
    void ClearDimRiftInfo();
    void RefreshNewRift();
    void OnLogOut();

    // A rise in tier that the next lobby has to show. It survives a restart.
    bool IsReserveOpenTierUpPopup() const { return ReservedTierUpStageID() > 0; }
    int ReservedTierUpStageID() const;
    void SetTierUpPopupReserve(int iPrevStageID);
    void ClearTierUpPopupReserve();

    // Before and after it

    const Ref<RiftInfo>& PrevRiftInfo() const { return m_prevRiftInfo; }
    const List<Ref<RiftInfo>>& ListReservedRiftInfo() const { return m_lstReservedRiftInfo; }
    ERewardRecvState RiftRewardRecvState() const { return m_eRiftRewardRecvState; }
    void RiftRewardRecvState(ERewardRecvState value);
    void SetPrevRankInfo(const P_DIM_RIFT_PREV_RANK_ACK& ack);
    void ShowEndRiftReward(const P_DIM_RIFT_PREV_REWARD_ACK& ack);

    // Opponents. Those of each band of combat power are kept in the preferences until a battle starts.

    const Enemies& listEnemies() const { return m_lstEnemies; }
    ObInt& SelectedEnemyNo() { return m_iSelectedEnemyNo; }
    Ref<DimRiftDeckInfo> GetEnemyDeckInfo(int iEnemyNo) const { return m_lstEnemies.Get(iEnemyNo); }
    Ref<DimRiftDeckInfo> GetSelectedEnemyDeckInfo() const { return GetEnemyDeckInfo(m_iSelectedEnemyNo); }
    /// 0 when no band fits.
    int GetMatchTableId(int myCombatPower) const;
    /// For the selected deck.
    void RequestEnemyInfo();
    void RequestEnemies(int myCombatPower);
    /// Opponents that were found for another band than the player's present one are ignored.
    void SetEnemyUser(const List<S_DIM_RIFT_DECK>& lstEnemies, int myCombatPower, int iServerMatchTableID);
    void ClearEnemies();

private:
    void OnAwake() override;
    void OnQuit() override;
    void ApplyPreviousRift(const P_DIM_RIFT_INFO_ACK& ack);
    void AnnounceRift(int riftNo, int riftId, int startTime);
    void OfferEnemies(Enemies enemies);

    static inline DateTime m_dateDimRiftInitWaitingTime;

    DateTime m_dateLastInfoUpdatedTime;
    DateTime m_dateLastFreePEnergyReceivedTime;
    ERewardRecvState m_eRiftRewardRecvState = ERewardRecvState::RRS_NOT_RECV;
    Ref<RiftInfo> m_prevRiftInfo;
    List<Ref<RiftInfo>> m_lstReservedRiftInfo;
    Ref<const DimRiftData> m_CurrRiftData;
    ObInt m_iCurrRiftNo, m_iRiftStageNo, m_iNormalWinCount, m_iPromotionWinCount, m_iRiftPEnergy;
    ObInt m_iCurrRiftDEnergy, m_iCurrRiftDEnergyQuestId, m_iCurrRiftDEnergyQuestIndex;
    Enemies m_lstEnemies;
    ObInt m_iSelectedEnemyNo;
};

} // namespace orvex
