#pragma once

#include "foundation/Observable.h"
#include "modes/SeasonTowerManager.h"
#include "platform/scene/Component.h"
#include "tables/records/stages/SeasonTowerStageData.h"

namespace orvex {

class Label;
class UIAsyncSprite;
class UIGridRoot;

/// One season of the season tower list, counting down to its end, or to its start while it is still to come.
class UIPanelSeasonTowerItem final : public Component {
public:
    static void Describe(Type<UIPanelSeasonTowerItem>& type);

    /// While set, no row counts down.
    static inline bool s_bSkipRefreshRemainTime = false;

    void InitItem(const Ref<SeasonTowerInfo>& towerInfo);
    void OnClickEnter();
    void OnClickInfo() {}
    void RefreshRemainTime();

    const Ref<SeasonTowerInfo>& towerInfo() const { return m_TowerInfo; }

private:
    void OnDisable() override;
    void ShowSeconds(DateTime until);
    void LeaveTheList();

    Ref<SeasonTowerInfo> m_TowerInfo;
    Handle<Label> m_txtTitle, m_txtDesc;
    Handle<UIAsyncSprite> m_sprIcon;
    Handle<Label> m_txtRemainTime;
    Handle<Node> m_objRemainEndText, m_objRemainStartText;
    Handle<Node> m_objLockButton;
};

/// One floor of the season tower floor screen: its name, rewards, and marks for cleared, locked and chosen.
class UIPanelSeasonTowerStageItem final : public Component {
public:
    /// Back to how the program started, at each shutdown.
    static void RestoreDefaults();
    static void Describe(Type<UIPanelSeasonTowerStageItem>& type);

    /// The chosen floor, shared by the rows and the screen.
    static ObInt& SelectedSeasonTowerFloor() { return s_selectedFloor; }

    void InitStageItem(const Ref<const SeasonTowerStageData>& stageData);
    void OnClick();
    void OnSelectedFloor(int iFloor);
    void RefreshRewards();

    /// The floor's two rewards into the grid; a type of 0 or below gives none.
    static void FillRewards(UIGridRoot& grid, const SeasonTowerStageData& stageData);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectedFloorChanged(ObInt& floor) { OnSelectedFloor(floor.Value()); }

    Ref<const SeasonTowerStageData> m_stageData;
    Handle<Label> m_txtName;
    Handle<Node> m_objClear, m_objLock, m_objSelected;
    Handle<UIGridRoot> m_gridItemRoot;

    static inline ObInt s_selectedFloor{0};
};

} // namespace orvex
