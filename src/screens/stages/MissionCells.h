#pragma once

#include "platform/scene/Component.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

class Label;
class UIRewardIcon;
class UIStageClearGrade;

/// An area's tab on the mission map.
class UIPanelMissionAreaItem final : public Component {
public:
    using EventOnClickArea = Callback<void(int iAreaNo)>;

    static void Describe(Type<UIPanelMissionAreaItem>& type);

    /// On hell, an area that has none hides its tab.
    void InitAreaItem(int iAreaNo, int iDifficulty, EventOnClickArea onClick, MapAdventureData::MISSIONTYPE eType);
    void RefreshInGameEventBonus();

    void OnChangedAreaToggle(bool bOn);
    void OnClickLock();

private:
    EventOnClickArea onClickArea;
    Handle<Label> m_txtAreaNo;
    Handle<Node> m_objLock, m_objInGameEventBonus;
    int m_iAreaNo = 0;
    int m_iDifficulty = 0;
};

/// A stage on the mission map.
class UIPanelMissionStageItem final : public Component {
public:
    using EventOnClickStage = Callback<void(int iStageNo)>;
    using MapDiffInfo = MapAdventureData::MapDiffInfo;
    ENUM(EStageState, LOCKED = -1, TRYING, CLEARED);
    /// Where the next stage stands.
    ENUM(ERouteWay, RIGHT, DOWN, LEFT);

    static void Describe(Type<UIPanelMissionStageItem>& type);

    /// With `bFocus` the stage is also chosen, unless it is locked.
    void InitStage(const Ref<const MapAdventureData>& mapData, int iDifficulty, EventOnClickStage onClick, bool bFocus);
    void ClearStage();
    void RefreshRewardItem(const Ref<const MapDiffInfo>& diffInfo);
    void RefreshStageStatus(const Ref<const MapDiffInfo>& diffInfo);
    void RefreshInGameEventBonus();
    void SetStageIcon();
    void OnSelectStage(int iSelectedStageNo);
    void ShowLastStageRoute(bool bShow);
    /// Puts the route on the side of the tile that faces the next stage, its arrow pointing there.
    void TurnRouteTowards(ERouteWay eWay);
    /// Stands the name, the reward and the grade side by side, as across a wide line, or one under another.
    void StandFaceAcross(bool bAcross);

    EStageState StageStatus() const { return m_eStatus; }
    void StageStatus(EStageState eStatus);

    void OnClick();
    void OnClickLock();

private:
    bool IsLocked(const Ref<const MapDiffInfo>& diffInfo) const;

    EventOnClickStage onClickStage;
    Handle<UIRewardIcon> m_compRewardItem;
    Handle<Label> m_txtAreaStage;
    Handle<Node> m_objLock, m_objRewardItemLock, m_objCleared, m_objSelected, m_objInGameEventBonus;
    /// The way to the next stage.
    Handle<Node> m_objRoute, m_objClearedRoute;
    Handle<UIStageClearGrade> m_compClearGrade;
    /// The name, the reward and the grade together.
    Handle<Node> m_objFace;
    Ref<const MapAdventureData> m_MapData;
    int m_iDifficulty = 0;
    EStageState m_eStatus = EStageState::LOCKED;
};

/// The id of the pack that a stage's first clear pays; 0 for none.
int FirstClearPackOf(const MapAdventureData& stage, int difficulty);

} // namespace orvex
