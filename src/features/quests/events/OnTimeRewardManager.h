#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/DateTime.h"
#include "protocol/common/ResultCode.h"

namespace orvex {

class QuestData;

/// The free stamina of the midday and evening windows, which the daily quest list offers as its first row. All times
/// are local. A claim id is 1 for midday and 2 for the evening.
class OnTimeRewardManager final : public SingletonComponent<OnTimeRewardManager> {
public:
    static void Describe(Type<OnTimeRewardManager>& type);

    ENUM(EType, LAUNCH, EVENING);
    using Window = std::array<DateTime, 2>;

    static constexpr auto KEY_ON_TIME_REWARD_LASTTIME = "KEY_ON_TIME_REWARD_LASTTIME";
    static constexpr int TIME_START = 0;
    static constexpr int TIME_END = 1;
    static constexpr int ID_ON_TIME_REWARD_LAUNCH = 900000000;
    static constexpr int ID_ON_TIME_REWARD_EVENING = 900000001;
    static constexpr auto ON_TIME_REWARD_NAME_LAUNCH = "ON_TIME_REWARD_NAME_900000000";
    static constexpr auto ON_TIME_REWARD_DESC_LAUNCH = "ON_TIME_REWARD_DESC_900000000";
    static constexpr auto ON_TIME_REWARD_NAME_EVENING = "ON_TIME_REWARD_NAME_900000001";
    static constexpr auto ON_TIME_REWARD_DESC_EVENING = "ON_TIME_REWARD_DESC_900000001";

    static bool IsOnTimeQuest(int id) { return id == ID_ON_TIME_REWARD_LAUNCH || id == ID_ON_TIME_REWARD_EVENING; }
    /// The window on the day of `now`. Both ends belong to it.
    static Window GetOnTimeRewardDateTime(DateTime now, EType eType);
    static void SaveLastRewardTime(DateTime time);
    static DateTime GetLastRewardTime();
    static bool IsReceivable();

    /// The row of the window that is open or comes next. Its progress goes into the player's quests.
    static Ref<const QuestData> CreateCustomQuestData();
    static void CompleteCustomQuestData(int claimId);

    /// Ignored while a claim is in flight.
    void RequestOnTimeStamina(int claimId, Callback<> onComplete);
    void RecvOnTimeStamina(EResultCode eResult);

    /// Called as the application goes to the background. There is no service to schedule a reminder with.
    void RegisterLocalPush() {}

private:
    struct OnTimeRewardTime {
        int startHour;
        int endHour;
    };
    static constexpr std::array<OnTimeRewardTime, 2> ON_TIME_REWARD_ARRAY = {{{12, 15}, {18, 21}}};

    void OnAwake() override;
    void ForgetClaim();

    /// The latest date while no claim is in flight.
    DateTime lastSendTime = DateTime::MaxValue;
    int lastSendOnTimeStaminaID = 0;
    Callback<> OnTimeStaminaComplete;
};

} // namespace orvex
