/*
 * Applies the server's replies about in-game events, attendance rewards and the push reward to
 * UserManager and the event managers. A handler first drops a refused reply, then records the new
 * state, grants the reward and shows it; the event and notice lists carry no such check. The push
 * reward runs as a cycle: the select reply stores a hero choice, the receive reply clears it and
 * grants the pieces, and the popup's callback may offer the next choice.
 */
#include "features/quests/events/InGameNoticeManager.h"
#include "features/quests/events/UIPopupPushReward.h"
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/common/MakeReward.h"
#include "protocol/event/Attendance.h"
#include "protocol/event/InGameEvent.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "ui/Places.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

using namespace ReplySteps;
using Board = LogManager::ATTENDANCE_TYPE;

void RECV_P_INGAME_EVENT_ACK(const P_INGAME_EVENT_ACK& ack)
{
    InGameEventManager::Instance()->CollectInGameEvent(ack.IngameEventListList());
    // The lobby asks for the events once it is up. From here on the connection is worth keeping.
    OrvexRPGNetwork::m_bIsPreventDisconnect = true;
}

void RECV_P_INGAME_NOTICE_ACK(const P_INGAME_NOTICE_ACK& ack)
{
    InGameNoticeManager::Instance()->CollectInGameNotice(ack.IngameNoticeListList());
}

// ---- Attendance ----

void RECV_P_ATTENDANCE_REWARD_ACK(const P_ATTENDANCE_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    UserManager::UserAttendTime().Value(OrvexRPGNetwork::CurrentLocalTimeStamp());
    // Raised before the log call at the end, which reads the counter again: a fifth attendance
    // turns 4 into 5 and logs 5.
    ++UserManager::UserAttendCount();
    GrantAndShow(ack.RewardInfo(),
                 InGameEventManager::Instance()->HasInGameEvent(EInGameEventType::EET_ATTENDANCE_REWARD));
    UIWindowManager::Close(WindowNames::ATTEND_REWARD_WINDOW_NAME);
    LogManager::AttendanceRewardLog(Board::MONTHLY, UserManager::UserAttendCount());
}

void RECV_P_ATTENDANCE_REWARD_NEW_RETURN_USER_ACK(const P_ATTENDANCE_REWARD_NEW_RETURN_USER_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Steps shared by the two boards. The time and day come in as references, so the lambda writes
    // straight into the UserManager values it is given.
    const auto attend = [&](Board board, ObInt& time, ObInt& day, std::string_view window) {
        time.Value(OrvexRPGNetwork::CurrentLocalTimeStamp());
        day.Value(ack.AttendanceDay());
        UIWindowManager::Close(window);
        LogManager::AttendanceRewardLog(board, ack.AttendanceDay());
    };

    // Granted before the board is known, so a reply whose id matches neither board still pays out
    // and shows its rewards, but stamps no attendance and closes no window.
    Grant(ack.RewardListList());
    if (ack.AttendanceId() == UserManager::NewUserAttendId()) {
        attend(Board::NEW, UserManager::NewUserAttendTime(), UserManager::NewUserAttendDay(),
               WindowNames::ATTEND_NEW_USER_WINDOW_NAME);
    } else if (ack.AttendanceId() == UserManager::ReturnUserAttendId()) {
        attend(Board::RETURN, UserManager::ReturnUserAttendTime(), UserManager::ReturnUserAttendDay(),
               WindowNames::ATTEND_RETURN_USER_WINDOW_NAME);
    }
    CommonUI::OpenRewardPopup(ack.RewardListList());
}

void RECV_P_ATTENDANCE_EVENT_REWARD_ACK(const P_ATTENDANCE_EVENT_REWARD_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // This board stamps converted server time, while the other two use CurrentLocalTimeStamp. Keep
    // the two clocks apart when comparing stamps.
    const int now = OrvexRPGNetwork::DateTimeToServerTime(OrvexRPGNetwork::currentServerTime());
    UserManager::EventAttendLastReceiveTime().Value(now);
    ++UserManager::LastReceivedEventAttendDay();
    OrvexRPGNetwork::ProcessReward(ack.RewardInfo());
    // The event window is closed by the popup's callback, not here. The lambda captures nothing,
    // so it does not depend on the reply still being alive when it runs.
    CommonUI::OpenRewardPopupWithCallback(ack.RewardInfo(),
                                          [] { UIWindowManager::Close(WindowNames::EVENT_PACKAGE_WINDOW_NAME); });
}

// ---- The push reward: the player chooses a hero, and gets its pieces after a wait ----

void CloseHeroChoice()
{
    UIWindowManager::Close(WindowNames::PUSH_REWARD_KESTREL_SELECT_POPUP_NAME);
}

void OfferNextHeroChoice()
{
    // A choice is offered only while the event is on, a selection is needed and no grace period
    // runs. Failing one of these closes the choice popup instead.
    if (!UserManager::IsPushRewardEventOn() || !UserManager::IsPushRewardNeedSelect() ||
        UserManager::IsPushRewardOnGracePeriod())
        return CloseHeroChoice();
    Places::OpenHeroChoice();
}

void SetHeroChoice(int heroId, int pieceCount, DateTime time)
{
    // Also used to clear the choice, with 0, 0 and an empty time. The notification is registered
    // last, once all three values are in place.
    UserManager::PushRewardSelectedKestrelId().Value(heroId);
    UserManager::PushRewardSelectedRewardCount().Value(pieceCount);
    UserManager::LastPushRewardSelectTime(time);
    UserManager::RegisterPushRewardNoti();
}

void RECV_P_PUSH_REWARD_EVENT_INFO_ACK(const P_PUSH_REWARD_EVENT_INFO_ACK& ack)
{
    if (!IsRefused(ack.Result()))
        UserManager::SetPushRewardInfo(ack);
}

void RECV_P_PUSH_REWARD_EVENT_SELECT_ACK(const P_PUSH_REWARD_EVENT_SELECT_ACK& ack)
{
    if (IsRefused(ack.Result(), &CloseHeroChoice))
        return;
    // Nothing is stored when a reward is already receivable, or when the reply lacks the hero or
    // the count. The popup is then left as it is.
    if (UserManager::IsPushRewardReceivable() || !ack.HasKestrelId() || !ack.HasItemCount())
        return;
    // The reply gives no time here, so the wait is stamped with the current server time as the
    // client knows it.
    SetHeroChoice(ack.KestrelId(), ack.ItemCount(), OrvexRPGNetwork::currentServerTime());
    CloseHeroChoice();
}

void RECV_P_PUSH_REWARD_EVENT_RECV_ACK(const P_PUSH_REWARD_EVENT_RECV_ACK& ack)
{
    if (IsRefused(ack.Result(), &CloseHeroChoice) || !ack.HasItemId() || !ack.HasItemCount())
        return;
    // The old choice is cleared before the popup opens, because its callback, OfferNextHeroChoice,
    // asks UserManager whether a new selection is needed.
    SetHeroChoice(0, 0, {});
    // The reply holds a bare item id and count. Wrapping them as a list of one reward lets Grant
    // and the popup work from the same data.
    const List<S_REWARD> pieces{MakeReward(ERewardType::RW_ITEM, ack.ItemId(), ack.ItemCount())};
    Grant(pieces);
    CommonUI::OpenRewardPopupWithCallback(pieces, &OfferNextHeroChoice);
}

const ReplyHandlers handlers{
    RECV_P_INGAME_EVENT_ACK,
    RECV_P_INGAME_NOTICE_ACK,
    RECV_P_ATTENDANCE_REWARD_ACK,
    RECV_P_ATTENDANCE_REWARD_NEW_RETURN_USER_ACK,
    RECV_P_ATTENDANCE_EVENT_REWARD_ACK,
    RECV_P_PUSH_REWARD_EVENT_INFO_ACK,
    RECV_P_PUSH_REWARD_EVENT_SELECT_ACK,
    RECV_P_PUSH_REWARD_EVENT_RECV_ACK,
};

} // namespace

} // namespace orvex
