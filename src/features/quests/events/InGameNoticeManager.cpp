/*
 * Queues the server's notices and shows them one at a time in the top bar. CollectInGameNotice
 * merges a server list into the waiting list, and a repeating tick takes the first due entry,
 * shows it and queues it again if its next showing falls before its end. A copy of the shown entry
 * stays in currentShowData and holds the others back until its show time has passed. Logging out
 * empties all of this and lets the next login ask again.
 */
#include "features/quests/events/InGameNoticeManager.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(InGameNoticeManager, Component) {}

void InGameNoticeManager::InGameNoticeData::ChangeBasicInfo(const S_INGAME_NOTICE& notice)
{
    seq = notice.Seq();
    eNoticeCode = notice.Notice();
    startTime = VornDefines::GetDateTime(notice.StartTime());
    endTime = VornDefines::GetDateTime(notice.EndTime());
    term = notice.Term();
}

void InGameNoticeManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &InGameNoticeManager::Clear);
}

void InGameNoticeManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &InGameNoticeManager::Clear);
}

void InGameNoticeManager::OnStart()
{
    if (!IsInvoking(&InGameNoticeManager::UpdateInGameNotice))
        InvokeRepeating(&InGameNoticeManager::UpdateInGameNotice, 0, 1);
}

void InGameNoticeManager::RequestInGameNotice()
{
    // The exchange sets the flag and yields its old value, so further calls send nothing until
    // Clear resets it.
    if (!std::exchange(isRequest, true))
        OrvexRPGNetwork::Instance()->SEND_P_INGAME_NOTICE_REQ();
}

void InGameNoticeManager::CollectInGameNotice(List<S_INGAME_NOTICE> notices)
{
    // New notices join the waiting list in this order, and TakeDueNotice takes the first due one
    // it finds.
    notices.SortBy([](const S_INGAME_NOTICE& notice) { return notice.StartTime(); });

    // Runs backwards, so a removal does not shift the entries still to be visited.
    for (int i = inGameNoticeShowList.Count() - 1; i >= 0; --i) {
        InGameNoticeData& waiting = inGameNoticeShowList[i];
        const int listed =
            notices.FindIndex([&](const S_INGAME_NOTICE& notice) { return notice.Seq() == waiting.seq; });
        if (listed >= 0)
            waiting.ChangeBasicInfo(notices[listed]);
        else
            inGameNoticeShowList.RemoveAt(i);
    }

    inGameNoticeDataList.Clear();
    for (const S_INGAME_NOTICE& notice : notices)
        inGameNoticeDataList.Add({}).ChangeBasicInfo(notice);
    inGameNoticeDataList.RemoveAll([](const auto& notice) { return notice.endTime <= ServerClock::currentServerTime; });

    for (const InGameNoticeData& notice : inGameNoticeDataList) {
        if (!inGameNoticeShowList.Exists([&](const auto& waiting) { return waiting.seq == notice.seq; }))
            inGameNoticeShowList.Add(notice);
    }
}

void InGameNoticeManager::Clear()
{
    isRequest = false;
    inGameNoticeDataList.Clear();
    inGameNoticeShowList.Clear();
    currentShowData.reset();
}

void InGameNoticeManager::UpdateInGameNotice()
{
    // The tick that releases a notice returns as well. A notice shown at 100 s holds until 110 s;
    // the first tick after that releases it, and the next one can show another.
    if (currentShowData) {
        if (Time::unscaledTime() > currentShowData->showTime)
            currentShowData.reset();
        return;
    }
    if (inGameNoticeShowList.IsEmpty() || GlobalTopUI::IsShowInGameNotice())
        return;

    currentShowData = TakeDueNotice();
    // Show writes showTime into currentShowData itself, through the reference, and later ticks
    // compare against it.
    if (currentShowData)
        Show(*currentShowData);
}

std::optional<InGameNoticeManager::InGameNoticeData> InGameNoticeManager::TakeDueNotice()
{
    const DateTime now = ServerClock::currentServerTime;
    const auto isDue = [&](const InGameNoticeData& notice) {
        return notice.startTime <= now && notice.nextShowTime <= now;
    };
    // Each pass removes the entry it finds, so ended notices are discarded on the way and the loop
    // comes to an end.
    for (int due = inGameNoticeShowList.FindIndex(isDue); due >= 0; due = inGameNoticeShowList.FindIndex(isDue)) {
        if (const InGameNoticeData notice = inGameNoticeShowList.RemoveAt(due); notice.endTime > now)
            return notice;
    }
    return std::nullopt;
}

void InGameNoticeManager::Show(InGameNoticeData& notice)
{
    GlobalTopUI::ShowInGameNotice(StringData::FormatLocalizedString("STRING_ERROR_" + EnumName(notice.eNoticeCode)));
    // By the frames' unscaled clock: the real time, read in the middle of a frame, kept a notice shown after a stall
    // inside the frame for as long again as the stall, and the notices after it waited as long.
    notice.showTime = Time::unscaledTime() + NOTICE_SHOW_INTERVAL;
    // With a term of 5 and an end at 12:05, a showing at 12:00 gives 12:05, which is not before
    // the end, so the notice is not queued again.
    notice.nextShowTime =
        notice.term == 0 ? DateTime::MaxValue : ServerClock::currentServerTime.AddMinutes(notice.term);
    if (notice.nextShowTime < notice.endTime)
        inGameNoticeShowList.Add(notice);
}

} // namespace orvex
