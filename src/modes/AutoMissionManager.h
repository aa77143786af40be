#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Event.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

/// Mission auto-repeat: the mission that is run again and again, and the popups that say why it had to stop. Whether it
/// is on is `UserManager::MissionAutoMode`.
class AutoMissionManager final : public SingletonComponent<AutoMissionManager> {
public:
    static void Describe(Type<AutoMissionManager>& type);

    /// Raised on every set, also when nothing changes.
    static inline Event<bool> s_OnAutoModeChanged;

    int m_iMapID() const { return _iMapID; }
    uint8_t m_byDifficulty() const { return _byDifficulty; }

    void SetAutoMode(bool bActive);
    void InitMapInfo(int iMapID, uint8_t byDifficulty);
    /// Presses the start of the open team screen. Without one, auto-repeat ends.
    void ProcessMapReady(DIFFICULTY eDiff);

    // Each of these ends auto-repeat and offers what was lacking.
    void NotEnoughStamina(int iEntryStamina);
    void NotEnourghConditionInShop(PRICE_TYPE ePriceType);
    /// Does nothing without a price list.
    void MissionEntryLimit(int iPriceListID, int iBuyCount);

private:
    void OpenStaminaPopup();
    void OpenEndPopup(const char* messageId, const char* offerId, Callback<> onOffer);
    void ConfirmEntryReset();
    void ResetEntry();

    int _iMapID = 0;
    uint8_t _byDifficulty = 0;
    int _iEntryResetPriceListID = 0;
    int _iEntryResetBuyCount = 0;
};

} // namespace orvex
