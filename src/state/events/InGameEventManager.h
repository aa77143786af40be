#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "state/events/InGameEventData.h"

namespace orvex {

/// In server seconds; both 0 for none.
struct EventQuestTime {
    int StartTime = 0;
    int EndTime = 0;
};

/// Keeps the server's list of timed events, tells from the server's clock which of them run, and does the work that
/// their beginning and end call for.
class InGameEventManager final : public SingletonComponent<InGameEventManager> {
public:
    static void Describe(Type<InGameEventManager>& type);

    using S_INGAME_EVENT = InGameEventData::S_INGAME_EVENT;
    using OnInGameEventChanged = Event<>;

    // The colours of amounts that an event changes.
    static constexpr auto EXP_GEM_USE_DEC_COLOR = "#00FF01FF";
    static constexpr auto GOLD_USE_DEC_COLOR = "#FFFFFFFF";
    static constexpr TimeSpan INVALID_EVENT_TIMESPAN = TimeSpan::MaxValue;

    OnInGameEventChanged onInGameEventChanged;

    /// Asks once a login.
    void RequestInGameEvent();
    void CollectInGameEvent(const List<S_INGAME_EVENT>& events);
    /// Drops the events that have ended. With `notifyChanged` it also starts those that are due, and announces changes.
    void UpdateInGameEvent(bool notifyChanged = true);
    /// For a window that shows the events' bonuses: updates the events, announcing changes, once more than a second
    /// has passed by `elapsed`, the unscaled frame time that the window's calls have counted since the last update;
    /// otherwise counts this call's frame.
    static void UpdateForWindow(float& elapsed);
    void NotifyChanged();
    void Clear();

    const List<InGameEventData>& InGameEventDataList() const { return inGameEventDataList; }
    bool HasInGameEvent(EInGameEventType eInGameEventType) const;
    /// The last running event of the type. The difficulty matters for mission events only.
    InGameEventData GetIngameEventData(EInGameEventType eType, int iDifficulty = 0) const;
    /// Seconds until the first event of the type ends, whether it has begun or not.
    int GetEventRemainTime(EInGameEventType eType) const;
    /// For the lobby: the time until the first bonus event ends or, unless `HasStartEvent`, begins.
    bool GetEventRemainTime(TimeSpan& outRemainTime);
    bool HasStartEvent() const { return hasStartEvent; }
    bool IsPushRewardEventOnGracePeriod() const;

    // Whether a running or coming mission event gives a bonus there.
    bool IsInGameEventMapArea(int areaNum, int difficulty) const;
    bool IsInGameEventMapAreaStage(int areaNum, int stage, int difficulty) const;

    EventQuestTime GetEventQuestTime(int iSubType) const { return eventQuestDictionary.Get(iSubType); }
    /// Records an event-quest event's period, and starts its chain anew if the player's dates from an earlier one.
    void SetEventQuest(const S_INGAME_EVENT& eventData);

    /// For developers: an event with a rate of 50 that runs from now until `end`.
    static S_INGAME_EVENT CreateIngameEvent(EInGameEventType eType, DateTime end);

private:
    static constexpr int DIFFICULTY_COUNT = 3;
    /// The stage numbers of each area.
    using BonusStages = Dictionary<int, HashSet<int>>;

    void OnAwake() override;
    void OnQuit() override;

    bool StartDueEvents(int now);
    bool EndPastEvents(int now);
    void RunStartWork(const S_INGAME_EVENT& event);
    void MakeInGameEventDataList();
    void MakeDropItemMapData();
    void AddBonusStages(const InGameEventData& event);
    const HashSet<int>* FindBonusStages(int areaNum, int difficulty) const;

    /// Asked once a login, and kept by the instance: kept by the class, a restarted game never asked again.
    bool isRequest = false;

    List<S_INGAME_EVENT> inGameEventList;
    List<InGameEventData> inGameEventDataList;
    bool hasStartEvent = false;
    std::array<BonusStages, DIFFICULTY_COUNT> dropItemMapDictionary;
    Dictionary<int, EventQuestTime> eventQuestDictionary;
    HashSet<int64_t> alreadyStartEventSet;
};

} // namespace orvex
