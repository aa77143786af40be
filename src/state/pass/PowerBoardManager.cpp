/*
 * Keeps the reward of each opened power board slot, keyed by slot number. The full board arrives
 * through RecvRewardInfo and later picks through ReceiveSelectedRewards; both add through
 * SetReceivedReward, which never overwrites a slot. A successful reset empties the board, while a
 * log-out also drops the listeners and the loaded flag.
 */
#include "state/pass/PowerBoardManager.h"

#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "protocol/common/MakeReward.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

template <class Record>
S_REWARD RewardOf(const Record& record)
{
    return MakeReward(ERewardType(record.RewardType()), record.RewardId(), record.RewardCount());
}

} // namespace

REFLECT(PowerBoardManager, Component) {}

void PowerBoardManager::OnCreate()
{
    EngineManager::onLogOut.Add(this, &PowerBoardManager::OnLogout);
}

void PowerBoardManager::OnDestroy()
{
    // Pairs with the Add in OnCreate, so the log-out event does not keep a handler for a destroyed
    // component.
    EngineManager::onLogOut.Remove(this, &PowerBoardManager::OnLogout);
}

std::optional<S_REWARD> PowerBoardManager::GetReceivedReward(int iSlotNo) const
{
    const S_REWARD* reward = m_dicRewards.Find(iSlotNo);
    return reward ? std::optional(*reward) : std::nullopt;
}

int PowerBoardManager::m_iUserPowerTokenAmount() const
{
    return UserManager::GetItemCount(POWER_TOKEN_ITEM_ID);
}

void PowerBoardManager::RequestPowerBoardInfo()
{
    OrvexRPGNetwork::Instance()->SEND_P_POWER_BOARD_INFO_REQ(UserManager::UserNo());
}

bool PowerBoardManager::CheckNeedInfoRequest()
{
    // The flag is set when the answer arrives, not when the request is sent.
    if (m_bIsInitialized)
        return false;
    RequestPowerBoardInfo();
    return true;
}

void PowerBoardManager::RecvRewardInfo(const P_POWER_BOARD_INFO_ACK& ack)
{
    for (const S_POWER_BOARD& opened : ack.PowerBoardListList())
        SetReceivedReward(opened.Slot(), opened);
    onReceivedPowerBoardInfo.Raise();
    m_bIsInitialized = true;
}

bool PowerBoardManager::SetReceivedReward(int iSlotNo, const S_POWER_BOARD& rewardInfo)
{
    // TryAdd reports whether the slot was new, and ReceiveSelectedRewards relies on that result.
    return m_dicRewards.TryAdd(iSlotNo, RewardOf(rewardInfo));
}

bool PowerBoardManager::SetReceivedReward(int iSlotNo, const S_GACHA_REWARD& rewardInfo)
{
    return m_dicRewards.TryAdd(iSlotNo, RewardOf(rewardInfo));
}

std::optional<List<S_GACHA_REWARD>>
PowerBoardManager::ReceiveSelectedRewards(const List<S_POWER_BOARD_SELECT>& lstRewards)
{
    if (lstRewards.IsEmpty())
        return std::nullopt;

    List<S_GACHA_REWARD> fresh;
    for (const S_POWER_BOARD_SELECT& picked : lstRewards) {
        // If slot 3 is already open and the picks are 3 and 7, only the reward of 7 is returned.
        // When all picks were open, the result is an empty list, not nullopt.
        if (SetReceivedReward(picked.Slot(), picked.Reward()))
            fresh.Add(picked.Reward());
    }
    return fresh;
}

void PowerBoardManager::RefreshPowerBoardReceivedInfo(const P_POWER_BOARD_INIT_ACK& ack)
{
    if (!ack.HasResult() || ack.Result() != EResultCode::RC_SUCCESS)
        return;
    // The loaded flag stays as it is, so a board emptied by a reset does not by itself cause
    // another request.
    m_dicRewards.Clear();
    onReceivedPowerBoardInfo.Raise();
}

void PowerBoardManager::OnLogout()
{
    onReceivedPowerBoardInfo.Clear();
    m_dicRewards.Clear();
    // Makes the next CheckNeedInfoRequest ask the server again.
    m_bIsInitialized = false;
}

} // namespace orvex
