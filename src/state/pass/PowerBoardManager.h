#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "protocol/research/PowerBoard.h"

namespace orvex {

/// The slots of the power board that the player has opened, and what they held.
class PowerBoardManager final : public SingletonComponent<PowerBoardManager> {
public:
    static void Describe(Type<PowerBoardManager>& type);

    using S_POWER_BOARD = P_POWER_BOARD_INFO_ACK::Types::S_POWER_BOARD;
    using S_POWER_BOARD_SELECT = P_POWER_BOARD_SELECT_ACK::Types::S_POWER_BOARD_SELECT;

    static constexpr int POWER_BOARD_SLOT_START_INDEX = 1;
    static constexpr int POWER_BOARD_SLOT_END_INDEX = 20;
    static constexpr int POWER_BOARD_MAX_SELECT_SLOT_COUNT = 5;
    static constexpr int POWER_TOKEN_ITEM_ID = 1100;
    static constexpr int POWER_BOARD_REFRESH_PRICE_ID = 47;

    /// After the board's information and after a reset. A log-out drops its listeners.
    Event<> onReceivedPowerBoardInfo;

    const Dictionary<int, S_REWARD>& DicReceivedReward() const { return m_dicRewards; }
    std::optional<S_REWARD> GetReceivedReward(int iSlotNo) const;
    int m_iUserPowerTokenAmount() const;

    void RequestPowerBoardInfo();
    /// Asks for the board unless it has arrived, and tells whether it asked.
    bool CheckNeedInfoRequest();
    void RecvRewardInfo(const P_POWER_BOARD_INFO_ACK& ack);

    // False for a slot that is already open: its first reward stays.
    bool SetReceivedReward(int iSlotNo, const S_POWER_BOARD& rewardInfo);
    bool SetReceivedReward(int iSlotNo, const S_GACHA_REWARD& rewardInfo);

    /// The rewards of the slots that were not open before; nothing for an empty list.
    std::optional<List<S_GACHA_REWARD>> ReceiveSelectedRewards(const List<S_POWER_BOARD_SELECT>& lstRewards);
    void RefreshPowerBoardReceivedInfo(const P_POWER_BOARD_INIT_ACK& ack);
    void OnLogout();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Dictionary<int, S_REWARD> m_dicRewards;
    bool m_bIsInitialized = false;
};

} // namespace orvex
