#pragma once

#include "foundation/Observable.h"
#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"

namespace orvex {

class PowerPassData;

/// The season pass: tier points, the tier that they reach, and what has been claimed on the free track and on the
/// premium ("mega") one. The server's figures may arrive before the event that opens the pass.
class PowerPassManager final : public SingletonComponent<PowerPassManager> {
public:
    static void Describe(Type<PowerPassManager>& type);

    using EventOnTierReward = Event<int>;

    /// Clearing the pass drops its listeners.
    static inline EventOnTierReward s_onUpdateTierReward;

    bool IsPassOpened() const { return static_cast<bool>(m_CurrpassData); }
    const Ref<const PowerPassData>& CurrentPassData() const { return m_CurrpassData; }
    ObEncInt& CurrentPassId() { return m_iCurrentPassID; }
    DateTime CurrentPassEndTime() const;
    ObEncInt& Tier() { return m_iTier; }
    ObEncInt& TierPoint() { return m_iTierPoint; }
    bool HaveMegaPass() const { return m_bHaveMegaPass; }
    ObEncInt& LastReceivedNormalRewardTier() { return m_normalTrack.lastReceivedTier; }
    ObEncInt& LastReceivedMegaRewardTier() { return m_megaTrack.lastReceivedTier; }
    ObEncInt& CurrReceivableNormalRewardTier() { return m_normalTrack.receivableTier; }
    ObEncInt& CurrReceivableMegaRewardTier() { return m_megaTrack.receivableTier; }

    /// Whether the player has yet to be told of a new tier. The first reading only records the tier.
    bool ShowTierUp();
    int LastSavedNotifiedTier() const { return m_iLastSavedNotifiedTier; }
    void LastSavedNotifiedTier(int tier) { m_iLastSavedNotifiedTier = tier; }
    /// The number of tracks with something to claim.
    int GetPassRewardReceivableCount() const;

    /// Ignored while a valid pass is open. The period, in server seconds, is written into the table's row.
    void OpenPowerPass(int iPassID, int startTime, int endTime);
    void ClearPassInfo();
    /// Clears the pass when its period is over, and tells whether it did.
    bool CheckPassEnd();
    void SetTierPoint(int iTierPoint);
    void SetLastRewardReceivedTier(int iTier, bool bIsMegaPass);
    void SetMegaPass(bool bHaveMegaPass);
    void OnLogOut() { ClearPassInfo(); }

private:
    static constexpr int NotComputed = -1;

    struct Track {
        bool CanClaim(int tier) const { return tier >= receivableTier && lastReceivedTier < receivableTier; }

        ObEncInt lastReceivedTier;
        ObEncInt receivableTier{NotComputed};
    };

    void OnAwake() override;
    void OnQuit() override;

    int m_iLastSavedNotifiedTier = 0;
    bool m_bHaveMegaPass = false;
    ObEncInt m_iCurrentPassID;
    Ref<const PowerPassData> m_CurrpassData;
    ObEncInt m_iTier{1};
    ObEncInt m_iTierPoint;
    Track m_normalTrack;
    Track m_megaTrack;
};

} // namespace orvex
