#pragma once

#include "platform/ui/Layout.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIFocusWindow.h"

#include <optional>

namespace orvex {

class AreaInfoData;
class Label;
class MapInfo;
class ScrollView;
class Toggle;
class UIGridRoot;
class UIPanelMissionStageItem;
class UIStageInfo;

/// The mission map, where the player chooses an area, one of its stages and a difficulty.
class UIPanelMissionSelect final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using MISSIONTYPE = MapAdventureData::MISSIONTYPE;

    static void Describe(Type<UIPanelMissionSelect>& type);

    /// Follows the chosen area.
    static inline MISSIONTYPE CurrentMissionType = MISSIONTYPE::ADVENTURE;

    /// While missions repeat by themselves it goes on to the team in any case.
    void InitWindow(int iAreaNo, int iStageNo, int iDifficulty, bool bOpenTeamSet);
    /// 0 stands for the chosen stage.
    void ScrollMapSelect(int iIndex);
    DIFFICULTY difficulty() const { return m_eDifficulty; }

    void OnClickArea(int iAreaNo);
    void OnClickStage(int iStageNo);
    void OnClickDifficulty(int iDifficulty);
    /// A tap on a locked difficulty says what opens it.
    void OnClickDifficultyLock(int iDifficulty);
    /// Opens the team screen without the checks of the player's own start button.
    void OnClickStart();

    void OnFocused() override;
    CONTENTS_POINT_TYPE GetContentPointType() const override;

private:
    using Stage = Ref<const MapAdventureData>;

    static bool isForRobots() { return CurrentMissionType == MISSIONTYPE::TITANFRAME; }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;
    void OnMapInfo(const Ref<MapInfo>& mapInfo);
    void OnUpdateInGameEvent();

    Stage ChosenStage() const;
    Stage RememberedStage() const;
    Stage FurthestOpenStage() const;
    void ShowMissionType();
    /// How the stage's details share a tall screen's height with the map, as its areas' stages need.
    void ShareTallHeight(bool isAdventure);
    /// What of the canvas's shape the map's parts follow.
    struct CanvasShape {
        /// In the canvas's units.
        float height = 0;
        /// Taller than wide.
        bool tall = false;
        /// Wide, squarer than 3:2 and high enough for a third row of tiles, as a 4:3 or a 5:4 screen.
        bool squarer = false;
        /// Wide and higher than a 16:9 canvas's, as a 16:10 screen or a small 4:3 window.
        bool taller = false;
        /// Taller than wide and too low for a row of tiles above the stage's details, as a short phone's window.
        bool shortTall = false;
        /// Wide but too narrow for three tiles a row beside the stage's details, as a short window between a phone's
        /// width and the design's.
        bool narrow = false;
    };
    static CanvasShape ShapeOf(Vector2 room);
    /// How wide the stage's details stand beside the map, the template's width or wider, and the most that their
    /// enemies and rewards are drawn enlarged, as its areas' stages and the canvas's shape leave them.
    void WidenDetails(const CanvasShape& shape, bool isAdventure);
    /// How many of the stage's rewards stand a line on a canvas higher than a 16:9 one's: a mission's or a robot's.
    static int RewardsALine(const CanvasShape& shape, bool isAdventure);
    /// How many of the stage's rewards stand a line, in as many lines as they take, so that their block is narrower and
    /// taller, as the details of a canvas higher than a 16:9 one's need; none stands them as the template does.
    void WrapRewards(std::optional<int> aLine);
    /// Whether the stage's enemies and rewards stand apart over the height of their panel, where its width holds them
    /// smaller than its height would: beside the map, where they stood together in its middle with a band of a fifth
    /// of it empty above and below. Under a tall screen's map their panel keeps its gap above the tickets.
    void SpreadFoes(bool spread);
    /// Whether the map's view of its stages keeps the height of one line of them, as a short phone's window needs,
    /// where the stage's details took all but a sliver of its well; the template's least height otherwise.
    void KeepALineInSight(bool keep, const GridLayout& grid);
    /// How the map's grid stands the stages' cards, as its areas' stages need.
    void StandStageCells(bool isAdventure);
    void InitAreaList();
    void InitStageList();
    void WindStageRows(int iStageCount);
    void RefreshDifficultyLock();

    Handle<UIGridRoot> m_gridAreaItemRoot;
    Handle<Label> m_txtStageName;
    Handle<Node> m_objMissionBG, m_objGBMissionBG;
    /// Cell i shows stage i + 1.
    List<Handle<UIPanelMissionStageItem>> m_arStageItems;
    // By difficulty.
    List<Handle<Toggle>> m_arDifficulty;
    List<Handle<Node>> m_arDiffLock;
    Handle<UIStageInfo> m_compStageInfo;
    Handle<ScrollView> m_scrollRect;
    Handle<Node> m_objStamina, m_objTitanframeStamina, m_objBtnHard, m_objBtnHell;

    int m_iAreaNo = 0;
    int m_iStageNo = 0;
    Ref<const AreaInfoData> m_areaInfo;
    DIFFICULTY m_eDifficulty = DIFFICULTY::NORMAL;
    RoutineHandle coScrollRect;
    /// The screen's size when it was shown or last laid out; none before its first layout.
    Vector2 m_laidOutSize;
    /// How the map's grid stands its cells: its columns, their least size and the tallest that they grow on a wide and
    /// on a tall canvas.
    struct StageCells {
        int columns = 0;
        Vector2 cellSize;
        float tallest = 0;
        float tallestWhenTall = 0;
        GridAxis startAxis = GridAxis::Horizontal;
    };
    /// As the template stands a mission area's tiles, kept before the first change to them.
    std::optional<StageCells> m_tileCells;
    /// The template's width of the stage's details beside the map.
    std::optional<float> m_detailsWidth;
    /// The template's least height of the map's view of its stages.
    std::optional<float> m_viewLeastHeight;
    /// The template's least and most widths of the stage's enemies and rewards, the height of its rewards' lines, and
    /// the margin that its least width leaves beside as full a line of rewards as it holds, which a block of rewards in
    /// narrower lines keeps.
    struct FoesWidths {
        float least = 0;
        float most = 0;
        float rewardsHeight = 0;
        float margin = 0;
    };
    std::optional<FoesWidths> m_foesWidths;
};

} // namespace orvex
