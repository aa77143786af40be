#pragma once

#include "platform/scene/Component.h"
#include "tables/records/stages/StageDailyDungeonData.h"

namespace orvex {

class Toggle;
class UIRewardPackDataGrid;
class UIStageClearGrade;

/// Gives a reward preview the running day-of-week event first, then the dungeon's clear pack in all its grades.
void ShowDailyDungeonRewards(UIRewardPackDataGrid& grid, const StageDailyDungeonData& mapData);

/// A difficulty's toggle on the day-of-week dungeon screen, with its reward preview, clear grade and lock.
class UIPanelDailyMapDifficultyItem final : public Component {
public:
    using EventOnClick = Callback<void(int iDifficulty)>;

    static void Describe(Type<UIPanelDailyMapDifficultyItem>& type);

    /// A given callback replaces the one held.
    void InitDiffItem(const Ref<const StageDailyDungeonData>& mapData, EventOnClick onClick = {});
    void OnClickDifficulty(bool bOn);
    int difficulty() const { return m_iDifficulty; }

private:
    EventOnClick onClickDiff;
    Handle<UIRewardPackDataGrid> m_compRewardPackGrid;
    Handle<Node> m_objLock;
    Handle<UIStageClearGrade> m_compClearGrade;
    int m_iDifficulty = 0;
};

/// A weekday's toggle on the day-of-week dungeon screen.
class UIPanelDailyMapSelectItem final : public Component {
public:
    using DAILY_NO = StageDailyDungeonData::DAILY_NO;
    using OnSelectDailyMapItem = Callback<void(int iDailyNo)>;

    static void Describe(Type<UIPanelDailyMapSelectItem>& type);

    /// A given callback replaces the one held.
    void InitDayItem(DAILY_NO eDailyNo, OnSelectDailyMapItem onClick = {});
    void OnClick(bool bOn);

private:
    OnSelectDailyMapItem onClickItem;
    Handle<Toggle> m_Toggle;
    DAILY_NO m_eDailyNo{};
};

} // namespace orvex
