#pragma once

#include "foundation/Observable.h"
#include "modes/SeasonTowerManager.h"
#include "platform/scene/Routine.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Label;
class ScrollView;
class UIGridRoot;

/// One running season of a season tower: its floors up to three above the highest cleared, and the chosen floor's
/// enemies, rewards and the heroes who may enter. The battle is always on the floor after the last cleared.
class UIPanelSeasonTowerSelect final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown.
    static void RestoreDefaults();
    static void Describe(Type<UIPanelSeasonTowerSelect>& type);

    static constexpr auto FloorWait = "coRefreshStageInfo";
    static constexpr auto HeroWait = "RefreshEntryKestrels";

    /// The season's last cleared floor while the screen shows it; 0 for none and while it is closed.
    static int LastClearedFloor() { return s_LastCleardFloor; }

    void InitSeasonTower(const Ref<SeasonTowerInfo>& towerInfo);
    void OnClickStart();
    void OnClickEntryKestrel(int64_t kestrelID);
    void OnSelectFloor(int iFloor);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    void OnClickClose() override;

    const Ref<const SeasonTowerStageData>& selectedFloor() const { return m_SelectedStageData; }
    const List<Ref<const SeasonTowerStageData>>& listedFloors() const { return m_lstStageData; }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void OnSelectedFloorChanged(ObInt& floor) { OnSelectFloor(floor.Value()); }
    Routine CoRefreshStageInfo();
    void RefreshBasicInfo();
    void RefreshRewards();
    Routine RefreshEntryKestrels();
    Routine coInitMonsters(std::string sceneName, int iDifficulty);
    void RefreshSeasonRemainTime();
    void StopAll();

    static inline int s_LastCleardFloor = 0;

    Ref<SeasonTowerInfo> m_towerInfo;
    List<Ref<const SeasonTowerStageData>> m_lstStageData;
    Ref<const SeasonTowerStageData> m_SelectedStageData;
    bool bInitBasicInfo = false;
    RoutineHandle m_coStageInfo, m_coMonsters, m_coEntryKestrels, m_coScroll;

    Handle<ScrollView> m_scrollRect;
    Handle<UIGridRoot> m_gridStageRoot;
    Handle<Label> m_txtTitle, m_txtDesc;
    Handle<Node> m_objClear, m_objClearLockStart, m_objLockStart;
    Handle<Label> m_txtUseStamina;
    Handle<UIGridRoot> m_gridItemRoot, m_gridMonsterRoot;
    Handle<Label> m_txtEntryCondition;
    Handle<UIGridRoot> m_gridEntryKestrel;
    Handle<Label> m_txtRemainTime;
    /// Shown when the season lists no floor, beside the way back.
    Handle<Node> m_objEmptyFloors;
};

} // namespace orvex
