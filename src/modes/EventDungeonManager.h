#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Dictionary.h"

namespace orvex {

class Character;
class EventDungeonData;
class EventDungeonEntryData;
class EventDungeonMapListData;
class KestrelData;

/// The event dungeon and difficulty that the player has chosen, who may enter it, and which dungeons are open.
class EventDungeonManager final : public SingletonComponent<EventDungeonManager> {
public:
    static void Describe(Type<EventDungeonManager>& type);

    /// By hero id.
    using Entries = Dictionary<int, Ref<const EventDungeonEntryData>>;

    const Ref<const EventDungeonData>& CurrentEventDungeonData() const { return currentEventDungeonData; }
    const Ref<const EventDungeonMapListData>& CurrentMapData() const { return currentMapData; }
    /// The highest difficulty that the player has cleared.
    int CurrentDifficulty() const { return currentDifficulty; }
    bool IsNeedRefresh() const { return isNeedRefresh; }
    void IsNeedRefresh(bool value) { isNeedRefresh = value; }

    /// The hero that the dungeon lends, if any.
    const Ref<Character>& NewKestrelCharacter() const { return newKestrelCharacter; }
    const List<Ref<Character>>& AvailableKestrelList() const { return availableKestrelList; }
    /// Listed and owned, but not grown enough.
    const List<Ref<Character>>& NotAvailableKestrelList() const { return notAvailableKestrelList; }
    const List<Ref<const KestrelData>>& NotOwnedKestrelList() const { return notOwnedKestrelList; }
    const Entries& GetCurrentIncludeDic() const { return currentIncludeDic; }

    void Init(const Ref<const EventDungeonData>& eventDungeonData,
              const Ref<const EventDungeonMapListData>& eventDungeonMapListData, int difficulty);
    void MakeEventDungeonKestrelList();

    int GetUsedEntryCount() const;
    int GetRemainEntryCount() const;
    std::string GetEntryCountText() const;
    /// How many heroes of their own the player must bring.
    int GetEntryMinCount() const;
    bool IsOnlyNewKestrelTeamSet() const;
    bool IsContainEntryKestrel(const Ref<const KestrelData>& kestrelData) const;
    /// True when the hero is barred.
    bool IsEntryLimitByCharacter(const Ref<Character>& charData) const;

    /// A dungeon is announced three days before it opens.
    static bool IsVisibleItem(const Ref<const EventDungeonData>& eventDungeonData);
    static bool IsPlayableItem(const Ref<const EventDungeonData>& eventDungeonData);
    static bool IsPlayableItem(int dungeonID);
    static bool IsExistVisibleEventDungeon();
    static std::string GetLobbyIconPath();

    /// Opens the event dungeon screen, or asks for the information whose reply does.
    void GotoEventDungeon();

private:
    void OnAwake() override;
    void OnQuit() override;
    void OnLogOut();
    void MakeEntries();

    Ref<const EventDungeonData> currentEventDungeonData;
    Ref<const EventDungeonMapListData> currentMapData;
    int currentDifficulty = 0;
    bool isNeedRefresh = true;
    Ref<Character> newKestrelCharacter;
    List<Ref<Character>> availableKestrelList;
    List<Ref<Character>> notAvailableKestrelList;
    List<Ref<const KestrelData>> notOwnedKestrelList;
    Entries currentIncludeDic;
};

} // namespace orvex
