#pragma once

#include "foundation/CachedComponent.h"
#include "foundation/Observable.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

class Label;

/// The red badge on a menu button, shown while its count is above 0. Each refresh counts what waits for the player in
/// one part of the game; those that return a number return that count.
class UINewIcon : public CachedComponent {
public:
    static void Describe(Type<UINewIcon>& type);
    /// Hides every new mark in the scene: a visitor of another player's screens sees none.
    static void HideAll();

    int iAlarmCount() const { return m_iAlarmCount; }
    void SetAlarmCount(int cntAlarm);
    void AddObserver(const ObInt::EventChanged& callback) { m_iAlarmCount.AddObserver(callback); }
    void DelObserver(const ObInt::EventChanged& callback) { m_iAlarmCount.DelObserver(callback); }

    void RefreshHomeNew();
    void RefreshKestrelNew();
    void RefreshTitanframeNew();
    void RefreshKestrelBookNew();
    void RefreshQuestNew();
    void RefreshEventQuestNew();
    void RefreshFriendNew();
    void RefreshShopNew();
    void RefreshGachaNew();
    void RefreshDowNew();
    void RefreshDimWarNew();
    void RefreshTowerNew();
    void RefreshSeasonTowerNew();
    void RefreshGuildRaidNew();
    void RefreshGuildNew();
    void RefreshChatNew();
    void RefreshPostNew();
    void RefreshPowerPassNew();
    void RefreshPowerBoardNew();
    void RefreshResearchNew();
    void RefreshEnchantNew();
    void RefreshHangerNew();
    void RefreshPackageNew();
    void RefreshDimRiftLobbyNew();
    void RefreshDimRiftNew();
    void RefreshDimRiftDEnergyQuestNew();
    void RefreshAdventureNew();
    void RefreshTitanframeMissionNew();
    int RefreshTreasureChestNew();
    int RefreshDifficultyNew(int iDifficulty, MapAdventureData::MISSIONTYPE eMissionType);
    int RefreshAreaNew(int iAreaID, int iDifficulty);
    int RefreshAttendance();
    void RefreshAttendToday();
    void RefreshAttendNewReturn();
    // These two have nothing to count.
    void RefreshExpRefineryNew() {}
    void RefreshTrainingRoomNew() {}

private:
    int Show(int count);
    void RefreshMissionNew(MapAdventureData::MISSIONTYPE eMissionType);

    Handle<Label> m_txtAlarmCount;
    ObInt m_iAlarmCount;
};

/// A badge that shows the sum of others.
class UINewIconGroup final : public UINewIcon {
public:
    static void Describe(Type<UINewIconGroup>& type);

    /// Follows the members from now until `RemoveGroupObserver`.
    void InitGroupObserver();
    void RemoveGroupObserver();
    void RefreshGroup();

private:
    void OnChangedNewIcon() { RefreshGroup(); }

    List<Handle<UINewIcon>> m_lstMenuTotalNewIcon;
};

} // namespace orvex
