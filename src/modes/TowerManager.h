#pragma once

#include "foundation/SingletonComponent.h"
#include "platform/runtime/Event.h"
#include "protocol/tower/Tower.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

/// The player's place in the tower, the floor that the tower screens have selected, and who may enter it.
class TowerManager final : public SingletonComponent<TowerManager> {
public:
    static void Describe(Type<TowerManager>& type);

    using S_TOWER_RANKER = P_TOWER_TOP_RANK_ACK::Types::S_TOWER_RANKER;
    using DeleSelectTowerStage = Event<int>;
    using DeleTowerRankerList = Event<const List<S_TOWER_RANKER>&>;
    using DeleOnResponseRoulette = Event<const P_TOWER_ROULETTE_ACK&>;

    static constexpr int MAX_TOWER_ENTRY_COUNT = 5;
    /// What a series' name may start with. The condition text leaves it out.
    static constexpr std::string_view SeriesTitlePrefix = "Series:";

    static inline DeleSelectTowerStage OnSelectTowerStage;
    static inline DeleTowerRankerList OnRankerList;
    static inline DeleOnResponseRoulette OnResponseRoulette;

    int TargetStageNo() const { return _iTargetStageNo; }
    int SelectedStageNo() const { return _iSelectedStageNo; }
    /// The first floor not yet cleared, or the top one.
    int CurUserStageNo() const { return _iCurUserStageNo; }
    int LastClearedStageNo() const { return _iLastClearedStageNo; }
    int LastRankInitTime() const { return _iLastRankInitTime; }
    /// Whether the server has told where the player stands.
    bool isInitialized() const;

    // About the selected floor.
    bool IsCurrentTower() const;
    bool IsCleared() const;
    bool IsLocked() const { return _iCurUserStageNo < _iSelectedStageNo; }

    void SetLastClearedStageNo(int iValue) { _iLastClearedStageNo = iValue; }
    void SetLastInitStartTime(int iValue) { _iLastRankInitTime = iValue; }
    /// Also selects it.
    void SetCurUserStage(int iStageNo) { _iCurUserStageNo = _iSelectedStageNo = iStageNo; }
    /// Records the highest cleared floor, and moves the player on to the one above it, if there is one.
    void SetClearedFloor(int iFloor);
    void SelectTowerStage(int iStageNo);
    /// Only a cleared floor, or 0, is taken.
    void SetTargetStage(int iTargetStage);
    void SetRankList(const List<S_TOWER_RANKER>& lstRanker) { OnRankerList.Raise(lstRanker); }
    /// A floor below 1 means the current one.
    Ref<const TowerData> GetTowerData(int iStageNo) const;

    /// `szType` is "series", "color", "position" or "property". An empty list allows everybody.
    void SetIncludeList(std::string_view szType, List<int> lst);
    /// Any other name clears all four.
    void ClearIncludeList(std::string_view szType = {});
    /// What bars the hero from the floor; `NONE` when nothing does.
    TowerData::ENTRY_TYPE IsEntryLimitKestrel(const Ref<const KestrelData>& kestrelData) const;
    /// Empty when no floor is selected.
    std::string GetEntryConditionText() const;

    static std::string GetKestrelColorName(KestrelData::COLOR eColor);
    static std::string GetKestrelColorName(int iColor) { return GetKestrelColorName(KestrelData::COLOR(iColor)); }
    static std::string GetKestrelPositionName(KestrelData::POSITION ePosition);
    static std::string GetKestrelPositionName(int iPosition);
    static std::string GetKestrelPropertyName(CHARACTER_PROPERTY eProperty);
    static std::string GetKestrelPropertyName(int iProperty);

private:
    List<int>* FindIncludeList(std::string_view szType);

    int _iTargetStageNo = 0;
    int _iSelectedStageNo = 0;
    int _iCurUserStageNo = 0;
    int _iLastClearedStageNo = 0;
    int _iLastRankInitTime = 0;
    List<int> _lstIncludeSeries;
    List<int> _lstIncludeColor;
    List<int> _lstIncludePosition;
    List<int> _lstIncludeProperty;
};

} // namespace orvex
