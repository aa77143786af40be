/*
 * Holds the chosen event dungeon map and sorts the hero table against that map's entry rules. Init
 * stores the choice, creates the lent hero, builds the dictionary of entry rules and then derives
 * the three hero lists from both. The count and limit methods afterwards only read this state, so
 * their answers are those of the last Init. The static methods need no choice at all: they compare
 * a dungeon's opening times with the server clock for the lobby.
 */
#include "modes/EventDungeonManager.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Reflect.h"
#include "screens/stages/UIPanelEventDungeon.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonEntryGroupData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

constexpr int AnnounceDays = 3;

// Both ends belong to the span: a moment equal to first or to last still counts as inside.
bool IsNowBetween(DateTime first, DateTime last)
{
    return first <= ServerClock::currentServerTime && ServerClock::currentServerTime <= last;
}

} // namespace

REFLECT(EventDungeonManager, Component) {}

void EventDungeonManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &EventDungeonManager::OnLogOut);
}

void EventDungeonManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &EventDungeonManager::OnLogOut);
}

// The hero lists held the characters of the account that logged out, and with them every skill and stat of its
// heroes, until the event dungeon screen was next opened: they go with the login.
void EventDungeonManager::OnLogOut()
{
    newKestrelCharacter = nullptr;
    availableKestrelList.Clear();
    notAvailableKestrelList.Clear();
    notOwnedKestrelList.Clear();
}

// The map record must not be null, because the lent hero is read from it at once. The event record
// may be, in which case GetUsedEntryCount reports 0.
void EventDungeonManager::Init(const Ref<const EventDungeonData>& eventDungeonData,
                               const Ref<const EventDungeonMapListData>& eventDungeonMapListData, int difficulty)
{
    currentEventDungeonData = eventDungeonData;
    currentMapData = eventDungeonMapListData;
    currentDifficulty = difficulty;

    const Ref<const EventDungeonMapListData::NewKestrel> lent = currentMapData->m_NewKestrel;
    // A lending record whose hero id is 0 or less counts as no lent hero. Assigning null here also
    // drops the hero lent by a map chosen earlier.
    newKestrelCharacter = lent && lent->m_iKestrelID > 0 ? Character::CreateKestrel(lent) : nullptr;

    // The order matters: the hero lists look each hero up in the entries, and they leave out the
    // lent hero set above.
    MakeEntries();
    MakeEventDungeonKestrelList();
}

void EventDungeonManager::MakeEntries()
{
    currentIncludeDic.Clear();
    // An entry id below 1 means that the map names no group. Every hero of the table then gets an
    // entry made from its own row, so the lookups need no special case. A group id without a table
    // row leaves the dictionary empty, and no hero may enter.
    if (currentMapData->m_iEntryID < 1) {
        for (const auto& hero : KestrelData::GetEnumerator()) {
            const auto anyGrowth = MakeRef<EventDungeonEntryData>();
            anyGrowth->SetData(*hero);
            currentIncludeDic.TryAdd(hero->TID, anyGrowth);
        }
    } else if (const auto group = EventDungeonEntryGroupData::GetTableData(currentMapData->m_iEntryID)) {
        for (const auto& entry : group->EventDungeonEntryList())
            currentIncludeDic.TryAdd(entry->m_iKestrelID, entry);
    }
}

// Can be called again without Init when the owned heroes have changed, since it reads the stored
// entries. Without a chosen map it leaves all three lists empty.
void EventDungeonManager::MakeEventDungeonKestrelList()
{
    availableKestrelList.Clear();
    notAvailableKestrelList.Clear();
    notOwnedKestrelList.Clear();
    if (!currentMapData)
        return;

    for (const auto& hero : KestrelData::GetEnumerator()) {
        // The lent hero takes part through newKestrelCharacter, so the player's own copy of the
        // same hero is left out of every list.
        if (!IsContainEntryKestrel(hero) || (newKestrelCharacter && newKestrelCharacter->UID() == hero->TID))
            continue;

        // Find gives a pointer to the slot, so two cases differ: no slot means that the hero is
        // not owned, while a slot holding a null reference puts the hero in no list.
        const Ref<Character>* owned = UserManager::userKestrels().Find(hero->TID);
        if (!owned)
            notOwnedKestrelList.Add(hero);
        else if (*owned)
            (IsEntryLimitByCharacter(*owned) ? notAvailableKestrelList : availableKestrelList).Add(*owned);
    }
}

// Each reset type has its own source: RESET_COUNT reads the recorded number of entries, while the
// other two derive it from the highest cleared difficulty. An unknown type counts as nothing used.
// With an event dungeon chosen, the map must be set too.
int EventDungeonManager::GetUsedEntryCount() const
{
    if (!currentEventDungeonData)
        return 0;

    // A lambda, so that the reset state is asked for only by the types that depend on it;
    // DONTRESET never does.
    const auto wasReset = [&] {
        return UserManager::IsEventDungeonReset(currentMapData->TID, currentMapData->m_iDifficulty);
    };
    // Clearing uses up all entries at once. With cleared difficulty 3, a map of difficulty 2 and 5
    // entries has 5 used and none left; a map of difficulty 4 has 0 used.
    const int usedByClearing = currentDifficulty >= currentMapData->m_iDifficulty ? currentMapData->m_iEntryCount : 0;

    int recorded = 0;
    switch (currentEventDungeonData->m_eEntryCountResetType) {
    case EventDungeonData::EResetType::RESET_COUNT:
        // A reset outranks the record, and a failed lookup counts as 0.
        return !wasReset() && UserManager::GetEventDungeonUsedEntryCount(currentMapData, recorded) ? recorded : 0;
    case EventDungeonData::EResetType::RESET_DAILY: return wasReset() ? 0 : usedByClearing;
    case EventDungeonData::EResetType::DONTRESET: return usedByClearing;
    default: return 0;
    }
}

// Needs a chosen map; GetEntryCountText checks for one before it calls this. With 5 entries and 2
// used, the result is 3.
int EventDungeonManager::GetRemainEntryCount() const
{
    return currentMapData->m_iEntryCount - GetUsedEntryCount();
}

std::string EventDungeonManager::GetEntryCountText() const
{
    return currentMapData ? StringData::FormatEntryCount(GetRemainEntryCount(), currentMapData->m_iEntryCount) : "";
}

int EventDungeonManager::GetEntryMinCount() const
{
    // The lent hero fills one place: a minimum of 3 leaves 2 for the player's own heroes, and a
    // minimum of 1 leaves 0.
    return currentMapData ? currentMapData->m_iEntryMinCount - (newKestrelCharacter ? 1 : 0) : 0;
}

bool EventDungeonManager::IsOnlyNewKestrelTeamSet() const
{
    return currentMapData && newKestrelCharacter && currentMapData->m_iEntryMinCount == 1;
}

bool EventDungeonManager::IsContainEntryKestrel(const Ref<const KestrelData>& kestrelData) const
{
    return kestrelData && currentIncludeDic.ContainsKey(kestrelData->TID);
}

// The hero must not be null. One without a table row or an entry is barred; otherwise both
// evolution and level must reach the entry's values, and equality is enough. For an entry of grade
// 3 and level 50, a hero of evolution 3 and level 49 is barred.
bool EventDungeonManager::IsEntryLimitByCharacter(const Ref<Character>& charData) const
{
    const auto entry = charData->m_kestrelData() ? currentIncludeDic.Get(charData->m_kestrelData()->TID) : nullptr;
    return !entry || charData->m_iEvolution < entry->m_iKestrelGrade || charData->m_iLevel < entry->m_iKestrelLevel;
}

bool EventDungeonManager::IsVisibleItem(const Ref<const EventDungeonData>& eventDungeonData)
{
    return eventDungeonData &&
           IsNowBetween(eventDungeonData->m_ConStartTime.AddDays(-AnnounceDays), eventDungeonData->m_ConEndTime);
}

bool EventDungeonManager::IsPlayableItem(const Ref<const EventDungeonData>& eventDungeonData)
{
    return eventDungeonData && IsNowBetween(eventDungeonData->m_ConStartTime, eventDungeonData->m_ConEndTime);
}

// An id without a table row is not playable, because the overload called here rejects null.
bool EventDungeonManager::IsPlayableItem(int dungeonID)
{
    return IsPlayableItem(EventDungeonData::GetTableData(dungeonID));
}

bool EventDungeonManager::IsExistVisibleEventDungeon()
{
    return EventDungeonData::GetEnumerator().Exists(&IsVisibleItem);
}

std::string EventDungeonManager::GetLobbyIconPath()
{
    const auto dungeons = EventDungeonData::GetEnumerator();
    const auto running = dungeons.Find([](const Ref<const EventDungeonData>& dungeon) {
        // IsPlayableItem still accepts the exact end time, so the second test takes that last
        // moment out and a dungeon that is just ending does not count as running.
        return IsPlayableItem(dungeon) && dungeon->m_ConEndTime != ServerClock::currentServerTime;
    });
    if (running && !running->m_szSkeletonDataPath.empty())
        return running->m_szSkeletonDataPath;

    // Reached when nothing runs or the running dungeon has no path of its own. IsVisibleItem also
    // accepts running dungeons, so the search is not limited to those still to open.
    const auto announced = dungeons.Find(&IsVisibleItem);
    return announced ? announced->m_szSkeletonDataPath : "";
}

void EventDungeonManager::GotoEventDungeon()
{
    // The flag starts out true and nothing in this class lowers it. Until IsNeedRefresh(false) is
    // called, each call here only sends another request and opens no screen.
    if (isNeedRefresh) {
        NetworkManager::RequestEventDungeonInfo();
        return;
    }
    if (const auto screen = UIWindowManager::Open<UIPanelEventDungeon>(WindowNames::EVENT_DUNGEON))
        screen->InitEventDungeon(0, 0, true);
}

} // namespace orvex
