#include "screens/stages/UIPanelMissionSelect.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "modes/AutoMissionManager.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "screens/stages/MissionCells.h"
#include "screens/stages/UIStageInfo.h"
#include "state/UserManager.h"
#include "state/events/InGameEventManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/common/CommonUI.h"
#include "ui/fitting/UIScaleToFit.h"

namespace orvex {

REFLECT(UIPanelMissionSelect, UIFocusWindow)
{
    FIELDS(m_gridAreaItemRoot, m_txtStageName, m_objMissionBG, m_objGBMissionBG, m_arStageItems, m_arDifficulty);
    FIELDS(m_arDiffLock, m_compStageInfo, m_scrollRect, m_objStamina, m_objTitanframeStamina, m_objBtnHard);
    FIELDS(m_objBtnHell);
    METHODS(OnClickDifficulty, OnClickDifficultyLock);
}

namespace {

constexpr int HardOpenCondition = 601080001;
constexpr int FirstArea = 1;
/// Until it is cleared, the map asks for its tutorial.
constexpr int LastTutoredStage = 6;
constexpr float ScrollSeconds = 0.3f;
/// A scroll's target is a stage's number and one, and the stage numbered n stands in the cell n - 1.
constexpr int StageCellAfterTarget = 2;
/// On a tall screen a robot area's stage details take twice the share of the height that its map takes: its three
/// stages' cards stood empty down to their stars over half of the screen, above rewards drawn at the design's size.
/// A mission area's details grow as on a wide screen, not at all, which leaves its six stages and the guide's lines
/// their room.
constexpr float RobotStageGrowWhenTall = 2;
constexpr float GrowsAsOnAWideScreen = -1;
/// The least canvas height at which a robot's details take that share: a narrow phone's 1024 units squeezed the map
/// until its cards were cut.
constexpr float RobotStageGrowsFromHeight = 1280;
/// A robot's stage keeps its enemies and rewards at their design's width on a tall screen, so that they are drawn as
/// large as its taller details hold them; a mission's span the panel's width at their size there, where at the
/// design's width its rewards wrapped into more lines on a narrow phone and took the room that the guide's lines need
/// below the cards.
constexpr float KeepsItsWidth = -1;
constexpr float SpansThePanel = 0;
/// How much larger than their size a robot's enemies and rewards are drawn where its details have the room, and a
/// mission's, whose six stages' details have less and whose headings would dwarf the texts beside them.
constexpr float RobotFoesMost = 2.4f;
constexpr float MissionFoesMost = 1.4f;
/// The stages stand one under another, each card a line across the well that shares its height, as low as its name
/// beside its grade needs: a robot area's few stages in every shape but a narrow phone's, whose well the details leave
/// too low for three lines, and a mission area's on a tall screen. Cards side by side grew with the well and stood
/// empty from their name down to their stars, 333 pixels tall at 720x1280 for a robot's three and 385 for a cleared
/// mission's six.
constexpr int LineColumns = 1;
constexpr float LineLeastHeight = 96;
/// Taller, a line would stand empty above and below its name.
constexpr float LineTallest = 200;
/// The least canvas height of a tall screen whose mission areas stand their stages in lines: a narrow phone's 1024
/// units leave its tiles their height.
constexpr float LinesFromHeight = 1280;
/// A robot area's three lines fit the well of a lower tall canvas, a phone's narrower than 432 pixels, as 390x844's
/// 1125 units, whose three tiles stopped at their tallest over a band of a third of the well empty.
constexpr float RobotLinesFromHeight = 1100;
/// A canvas taller than wide and lower than this, as a short phone's window's (432x540's 720 units and 432x640's 853),
/// stands every area's stages in lines and keeps one line in the map's well, where its stage's details scroll their
/// enemies and rewards above the buttons: beside details that took about 410 of the 447 units under the bars at
/// 432x540, the map had a sliver of 30 units, a robot area's none, and a row of tiles, 248 units, would leave the
/// details no more than their tickets and buttons take.
constexpr float ShortTallBelowHeight = 900;
/// A wide canvas squarer than this and at least this tall, as a 4:3 or a 5:4 screen's, has the height for a third row
/// of a mission area's tiles: two rows of three, at the tallest that a tile grows, left about 190 units of the well
/// empty below them at 1024x768 and 250 at 1280x1024. There a mission's tiles stand two a row, and its details take 720
/// units of the width, their enemies and rewards drawn larger to take the height that they stood in the middle of, with
/// a band of a quarter of it empty above the enemies; at the 600 units and 1.6 times their size that a 4:3 screen gave
/// them they stood apart by bands of up to 85 units at 1024x768, and five rewards a line by bands of 79 at 1280x1024.
/// A robot area's three stages stand in lines there as on every wide screen, beside details of a 16:9 screen's width,
/// where as tiles in a column as narrow as one they stood 232 to 248 units tall with their name, reward and grade in
/// the middle, beside details 880 units wide. A small 4:3 window's 800 units would scroll a third row.
constexpr float SquarerBelowAspect = 1.5f;
constexpr float SquarerFromHeight = 960;
constexpr int MissionTilesARowWhenSquarerOrNarrow = 2;
constexpr float DetailsWidthWhenSquarer = 720;
/// A wide canvas narrower than this, as a short window's between a phone's width and the design's (540x540's 720 units
/// and 600x540's 800), leaves the map beside the details too narrow for three tiles a row: they stood 50 to 70 units
/// wide, their names broken between their characters and shrunk and their grades past their edges. There a mission's
/// tiles stand two a row and its details narrow to 360 units, which still hold two buttons and four rewards a line.
/// 675x540's 900 units hold three tiles a row beside the details of the template's width.
constexpr float TwoARowBelowWidth = 880;
constexpr float DetailsWidthWhenNarrow = 360;
constexpr int MissionRewardsALineWhenNarrow = 4;
/// A wide canvas at least this high, as a 16:10 screen's 800 units, a small 4:3 window's and a squarer one's, has more
/// height beside the map than a 16:9 one's: the details' rewards stand in narrower lines there, in as many lines as
/// they take, so that their block is tall enough for the panel's width to draw it down the height, and a mission's are
/// drawn as large as that holds. Four a line in a squarer screen's wider mission details and in a robot's that are not
/// a squarer screen's, three a line elsewhere, where five a line left a mission's apart by bands of 70 units at
/// 1280x800 and 800x600, and a robot's by bands of 57.
constexpr float TallerFromHeight = 780;
constexpr int RewardsALineWhenTaller = 3;
constexpr int MissionRewardsALineWhenSquarer = 4;
/// A robot's details, whose enemies and rewards may be drawn larger, stand four a line there but on a squarer screen:
/// a robot stage's nine rewards take as many lines as three a line gave them, drawn as large down the height, and span
/// the panel's width as on a 16:9 screen, where three a line stood in its middle between bands of 85 units at each side
/// at 1280x800; beside a squarer screen's taller map four a line would stand them apart by bands of 54 at 1024x768.
constexpr int RobotRewardsALineWhenTaller = 4;
constexpr float MissionFoesMostWhenTaller = 2.6f;
/// A height of 0 gives the rewards' grid the height of its lines.
constexpr float TakesItsLines = 0;

/// The width of a line of `count` cells of the grid: the cells, the gaps between them and the padding at its sides.
float LineWidthOf(const GridLayout& grid, int count)
{
    return float(count) * grid.cellSize().x + float(count - 1) * grid.gap().x + grid.padding().Along(0);
}

/// How many cells a line of the grid holds in `width`, at least one.
int CellsALineIn(const GridLayout& grid, float width)
{
    const float room = width - grid.padding().Along(0) + grid.gap().x;
    return Math::Max(1, int(room / (grid.cellSize().x + grid.gap().x)));
}

bool IsTutorialRunning()
{
    return !TutorialLobby::s_bLobbyTutorialFinished;
}

/// The stamina slot of the lobby sells stamina only on adventure missions.
void TellLobbyStaminaKind()
{
    HubServices::IsBuyStamina(UIPanelMissionSelect::CurrentMissionType == MapAdventureData::MISSIONTYPE::ADVENTURE);
}

} // namespace

void UIPanelMissionSelect::OnStart()
{
    const auto area = AreaInfoData::GetTableData(FirstArea);
    const Stage stage = area ? area->listMapData().Get(LastTutoredStage) : nullptr;
    if (stage && UserManager::GetMapClearCountAccum(stage->TID, ToInt(DIFFICULTY::NORMAL)) < 1) {
        HubServices::SetTutorialLobby(TUTORIAL_KIND::FIRST_MISSION);
    }
}

void UIPanelMissionSelect::OnEnable()
{
    UIFocusWindow::OnEnable();
    m_laidOutSize = node()->size();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPanelMissionSelect::OnUpdateInGameEvent);
    UserManager::onMapInfo.AddOnce(this, &UIPanelMissionSelect::OnMapInfo);
    UserManager::UserTitanframeStamina().AddObserverOnce({m_compStageInfo, &UIStageInfo::OnStaminaChanged});
    UserManager::UserStamina().AddObserverOnce({m_compStageInfo, &UIStageInfo::OnStaminaChanged});
    UserManager::onItemUpdated.AddOnce(m_compStageInfo, &UIStageInfo::RefreshEntryInfo);
}

void UIPanelMissionSelect::OnDisable()
{
    UIFocusWindow::OnDisable();
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.Remove(this, &UIPanelMissionSelect::OnUpdateInGameEvent);
    UserManager::onMapInfo.Remove(this, &UIPanelMissionSelect::OnMapInfo);
    UserManager::UserTitanframeStamina().DelObserver({m_compStageInfo, &UIStageInfo::OnStaminaChanged});
    UserManager::UserStamina().DelObserver({m_compStageInfo, &UIStageInfo::OnStaminaChanged});
    UserManager::onItemUpdated.Remove(m_compStageInfo, &UIStageInfo::RefreshEntryInfo);
}

void UIPanelMissionSelect::OnRectChanged()
{
    // Fault: after a live resize the chosen stage stayed where the old shape had scrolled it, out of a narrow phone's
    // sight. The first layout of a map just shown leaves the scroll to whoever opened it, as a guide that shows it
    // another stage.
    const Vector2 before = std::exchange(m_laidOutSize, node()->size());
    StandStageCells(!isForRobots());
    if (before != Vector2::zero && before != m_laidOutSize)
        ScrollMapSelect(0);
}

void UIPanelMissionSelect::OnFocused()
{
    UIFocusWindow::OnFocused();
    TellLobbyStaminaKind();
    UserManager::RefreshDailyInitLocal();
    HubServices::SetPanelTitle(isForRobots() ? "로봇 미션" : "맵 선택");
}

UIFocusWindow::CONTENTS_POINT_TYPE UIPanelMissionSelect::GetContentPointType() const
{
    return isForRobots() ? CONTENTS_POINT_TYPE::TITANFRAME_STAMINA : UIFocusWindow::GetContentPointType();
}

void UIPanelMissionSelect::OnMapInfo(const Ref<MapInfo>& mapInfo)
{
    if (!mapInfo)
        return;
    m_compStageInfo->OnMapInfo(mapInfo);
    InitStageList();
}

void UIPanelMissionSelect::OnUpdateInGameEvent()
{
    m_compStageInfo->RefreshRewardInfo();
    m_compStageInfo->RefreshEntryInfo();
}

void UIPanelMissionSelect::InitWindow(int iAreaNo, int iStageNo, int iDifficulty, bool bOpenTeamSet)
{
    if (iAreaNo < 1 || iStageNo < 1 || iDifficulty < 0)
        return;
    m_iAreaNo = iAreaNo;
    m_iStageNo = iStageNo;
    m_eDifficulty = DIFFICULTY(iDifficulty);
    CurrentMissionType = MapAdventureData::GetMissionType(iAreaNo);
    ShowMissionType();

    m_areaInfo = AreaInfoData::GetTableData(iAreaNo);
    const Stage stage = ChosenStage();
    if (!stage)
        return;
    if (const auto toggle = m_arDifficulty.Get(iDifficulty))
        toggle->isOn(true);
    InitAreaList();
    InitStageList();
    RefreshDifficultyLock();

    if (UserManager::MissionAutoMode())
        AutoMissionManager::Instance()->InitMapInfo(stage->TID, uint8_t(iDifficulty));
    if (UserManager::MissionAutoMode() || bOpenTeamSet)
        OnClickStart();
}

void UIPanelMissionSelect::ShowMissionType()
{
    TellLobbyStaminaKind();
    const bool isAdventure = !isForRobots();
    m_objBtnHard->SetActive(isAdventure);
    m_objBtnHell->SetActive(isAdventure);
    // Fault: robot missions have one difficulty, and its tab stood alone there, a button that did nothing; the row of
    // tabs goes with it, which stood empty under the area's name on a narrow phone.
    if (const auto normal = m_arDifficulty.Get(ToInt(DIFFICULTY::NORMAL))) {
        normal->node()->SetActive(isAdventure);
        SetActiveEx(normal->node()->parent(), isAdventure);
    }
    m_objStamina->SetActive(isAdventure && m_eDifficulty != DIFFICULTY::HELL);
    m_objTitanframeStamina->SetActive(!isAdventure);
    m_objMissionBG->SetActive(isAdventure);
    m_objGBMissionBG->SetActive(!isAdventure);
    ShareTallHeight(isAdventure);
    StandStageCells(isAdventure);
}

UIPanelMissionSelect::CanvasShape UIPanelMissionSelect::ShapeOf(Vector2 room)
{
    const bool tall = room.y > room.x;
    return {.height = room.y,
            .tall = tall,
            .squarer = !tall && room.x < room.y * SquarerBelowAspect && room.y >= SquarerFromHeight,
            .taller = !tall && room.y >= TallerFromHeight,
            .shortTall = tall && room.y < ShortTallBelowHeight,
            .narrow = !tall && room.x < TwoARowBelowWidth};
}

void UIPanelMissionSelect::StandStageCells(bool isAdventure)
{
    const Handle<GridLayout> grid = m_scrollRect->content()->GetComponent<GridLayout>();
    if (!grid)
        return;
    if (!m_tileCells)
        m_tileCells = StageCells{grid->columns(), grid->cellSize(), grid->tallestCell(), grid->tallestCellWhenTall(),
                                 grid->startAxis()};
    const Handle<Canvas> canvas = Canvas::RootOf(*node());
    const CanvasShape shape = ShapeOf(canvas ? canvas->node()->sizeDelta() : Vector2::zero);
    const bool inLines = shape.tall
                             ? shape.shortTall || shape.height >= (isAdventure ? LinesFromHeight : RobotLinesFromHeight)
                             : !isAdventure;
    StageCells cells =
        inLines ? StageCells{LineColumns, Vector2(m_tileCells->cellSize.x, LineLeastHeight), LineTallest, LineTallest}
                : *m_tileCells;
    if ((shape.squarer || shape.narrow) && isAdventure)
        cells.columns = MissionTilesARowWhenSquarerOrNarrow;
    const int before = grid->columns();
    grid->columns(cells.columns);
    grid->cellSize(cells.cellSize);
    grid->tallestCell(cells.tallest);
    grid->tallestCellWhenTall(cells.tallestWhenTall);
    // A short phone's line of stages steps the scroll to a stage by the lines' height, where the grid's start across
    // them stepped it by their width and put the first stage below a view lower than that, out of sight.
    grid->startAxis(shape.shortTall ? GridAxis::Vertical : m_tileCells->startAxis);
    for (const auto& cell : m_arStageItems)
        cell->StandFaceAcross(inLines);
    KeepALineInSight(shape.shortTall, *grid);
    WidenDetails(shape, isAdventure);
    WrapRewards(shape.taller                  ? std::optional(RewardsALine(shape, isAdventure))
                : shape.narrow && isAdventure ? std::optional(MissionRewardsALineWhenNarrow)
                                              : std::nullopt);
    SpreadFoes(!shape.tall);
    // The road between the stages turns with the rows.
    if (grid->columns() != before && m_areaInfo)
        WindStageRows(m_areaInfo->listMapData().Count());
}

void UIPanelMissionSelect::KeepALineInSight(bool keep, const GridLayout& grid)
{
    // The view's own least height, not the well's: the room that the guide's lines take in the well while they speak
    // comes on top of it, where a well held at a line's height gave the view what the lines left, and scrolled the
    // first stage that they point at out of sight.
    const Handle<Node> view = m_scrollRect->node();
    Handle<LayoutItem> item = view->GetComponent<LayoutItem>();
    if (!item)
        item = view->AddComponent<LayoutItem>();
    if (!m_viewLeastHeight)
        m_viewLeastHeight = item->minSize().y;
    const float aLine = LineLeastHeight + grid.padding().Along(1);
    item->minSize(Vector2(item->minSize().x, keep ? aLine : *m_viewLeastHeight));
}

void UIPanelMissionSelect::ShareTallHeight(bool isAdventure)
{
    const Handle<Node> stage = m_compStageInfo->node();
    Handle<LayoutItem> item = stage->GetComponent<LayoutItem>();
    if (!item)
        item = stage->AddComponent<LayoutItem>();
    item->growWhenTall(isAdventure ? GrowsAsOnAWideScreen : RobotStageGrowWhenTall);
    item->growWhenTallFromHeight(RobotStageGrowsFromHeight);
    const Handle<Node> room = stage->FindDescendant("FoesRoom");
    const Handle<Node> foes = room ? room->Find("Foes") : Handle<Node>{};
    if (const Handle<LayoutItem> foesItem = foes ? foes->GetComponent<LayoutItem>() : Handle<LayoutItem>{})
        foesItem->maxWidthWhenTall(isAdventure ? SpansThePanel : KeepsItsWidth);
}

int UIPanelMissionSelect::RewardsALine(const CanvasShape& shape, bool isAdventure)
{
    if (isAdventure)
        return shape.squarer ? MissionRewardsALineWhenSquarer : RewardsALineWhenTaller;
    return shape.squarer ? RewardsALineWhenTaller : RobotRewardsALineWhenTaller;
}

void UIPanelMissionSelect::WidenDetails(const CanvasShape& shape, bool isAdventure)
{
    const Handle<Node> stage = m_compStageInfo->node();
    if (!m_detailsWidth)
        m_detailsWidth = stage->sizeDelta().x;
    const float width = !isAdventure    ? *m_detailsWidth
                        : shape.squarer ? DetailsWidthWhenSquarer
                        : shape.narrow  ? DetailsWidthWhenNarrow
                                        : *m_detailsWidth;
    stage->sizeDelta(Vector2(width, stage->sizeDelta().y));
    const Handle<Node> room = stage->FindDescendant("FoesRoom");
    if (const Handle<UIScaleToFit> fit = room ? room->GetComponent<UIScaleToFit>() : Handle<UIScaleToFit>{})
        fit->m_most = !isAdventure ? RobotFoesMost : shape.taller ? MissionFoesMostWhenTaller : MissionFoesMost;
}

void UIPanelMissionSelect::WrapRewards(std::optional<int> aLine)
{
    const Handle<Node> foes = m_compStageInfo->node()->FindDescendant("Foes");
    const Handle<LayoutItem> item = foes ? foes->GetComponent<LayoutItem>() : Handle<LayoutItem>{};
    const Handle<Node> rewards = foes ? foes->FindDescendant("Rewards") : Handle<Node>{};
    const Handle<ScrollView> view = rewards ? rewards->GetComponent<ScrollView>() : Handle<ScrollView>{};
    const Handle<GridLayout> grid = view ? view->content()->GetComponent<GridLayout>() : Handle<GridLayout>{};
    if (!item || !grid)
        return;
    if (!m_foesWidths) {
        const float least = item->minSize().x;
        const float margin = least - LineWidthOf(*grid, CellsALineIn(*grid, least));
        m_foesWidths = FoesWidths{least, item->maxSize().x, rewards->sizeDelta().y, margin};
    }
    const float wrapped = aLine ? LineWidthOf(*grid, *aLine) + m_foesWidths->margin : 0;
    const float least = aLine ? wrapped : m_foesWidths->least;
    const float most = aLine ? wrapped : m_foesWidths->most;
    item->minSize(Vector2(least, item->minSize().y));
    item->maxSize(Vector2(most, item->maxSize().y));
    rewards->sizeDelta(Vector2(rewards->sizeDelta().x, aLine ? TakesItsLines : m_foesWidths->rewardsHeight));
}

void UIPanelMissionSelect::SpreadFoes(bool spread)
{
    const Handle<Node> room = m_compStageInfo->node()->FindDescendant("FoesRoom");
    if (const Handle<UIScaleToFit> fit = room ? room->GetComponent<UIScaleToFit>() : Handle<UIScaleToFit>{})
        fit->m_spread = spread;
}

void UIPanelMissionSelect::InitAreaList()
{
    m_gridAreaItemRoot->ClearItems();
    for (const auto& area : AreaInfoData::GetEnumerator()) {
        if (MapAdventureData::GetMissionType(area->TID) != CurrentMissionType)
            continue;
        const auto cell = m_gridAreaItemRoot->CreateItem<UIPanelMissionAreaItem>();
        cell->InitAreaItem(area->TID, ToInt(m_eDifficulty), {this, &UIPanelMissionSelect::OnClickArea},
                           CurrentMissionType);
        if (const auto toggle = cell->GetComponent<Toggle>())
            toggle->isOn(area->TID == m_iAreaNo);
    }
}

void UIPanelMissionSelect::InitStageList()
{
    for (const auto& cell : m_arStageItems)
        SetActiveEx(cell, false);
    if (!m_areaInfo)
        return;

    ScrollMapSelect(0);
    const auto& stages = m_areaInfo->listMapData();
    for (int stageNo = 1; stageNo <= stages.Count(); ++stageNo) {
        const auto cell = m_arStageItems.Get(stageNo - 1);
        const Stage stage = stages.Get(stageNo);
        if (!cell || !stage)
            continue;
        cell->SetActive(true);
        cell->InitStage(stage, ToInt(m_eDifficulty), {this, &UIPanelMissionSelect::OnClickStage},
                        stageNo == m_iStageNo && !IsTutorialRunning());
        if (stageNo == stages.Count())
            cell->ShowLastStageRoute(false);
    }
    WindStageRows(stages.Count());
}

/// The stages run along the rows of the map's grid as one road: every other row runs from right to left, and the last
/// stage of a row leads down to the one below it. Rows that all ran from the left left the arrow at a row's end
/// pointing at nothing.
void UIPanelMissionSelect::WindStageRows(int iStageCount)
{
    const auto grid = m_scrollRect ? m_scrollRect->content()->GetComponent<GridLayout>() : nullptr;
    const int perRow = grid && grid->columns() > 0 ? grid->columns() : m_arStageItems.Count();
    if (perRow < 1)
        return;
    using ERouteWay = UIPanelMissionStageItem::ERouteWay;
    for (int place = 0; place < m_arStageItems.Count(); ++place) {
        const int row = place / perRow, column = place % perRow;
        const int index = row % 2 == 0 ? place : row * perRow + perRow - 1 - column;
        const auto cell = m_arStageItems.Get(index);
        if (!cell)
            continue;
        cell->node()->SetSiblingIndex(place);
        const bool endsRow = (index + 1) % perRow == 0 || index + 1 == iStageCount;
        cell->TurnRouteTowards(endsRow ? ERouteWay::DOWN : row % 2 == 0 ? ERouteWay::RIGHT : ERouteWay::LEFT);
    }
}

void UIPanelMissionSelect::RefreshDifficultyLock()
{
    const auto hardCondition = OpenConditionsData::GetTableData(HardOpenCondition);
    SetActiveEx(m_arDiffLock.Get(ToInt(DIFFICULTY::HARD)), hardCondition && !hardCondition->CheckCondition(false));
    SetActiveEx(m_arDiffLock.Get(ToInt(DIFFICULTY::HELL)), !UserManager::CheckHellCondition(FirstArea));
}

void UIPanelMissionSelect::OnClickDifficultyLock(int iDifficulty)
{
    if (iDifficulty == ToInt(DIFFICULTY::HARD)) {
        if (const auto condition = OpenConditionsData::GetTableData(HardOpenCondition))
            condition->CheckCondition(true);
    } else if (iDifficulty == ToInt(DIFFICULTY::HELL) && !UserManager::CheckHellCondition(FirstArea)) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_HELL_ENTRY_CONDITION_GRADE", FirstArea)));
    }
}

void UIPanelMissionSelect::ScrollMapSelect(int iIndex)
{
    std::exchange(coScrollRect, nullptr).Stop();
    const int target = iIndex != 0 ? iIndex : m_iStageNo + 1;
    // Fault: the target, a stage's number and one, was taken for a cell of the map's grid, two past the stage's own,
    // so that 1-2 or 1-3 chosen scrolled a narrow phone's view to the row below them. The stage's cell is scrolled to.
    if (activeInHierarchy())
        coScrollRect =
            StartRoutine(CoInitScrollRect(m_scrollRect, std::max(target - StageCellAfterTarget, 0), ScrollSeconds));
}

UIPanelMissionSelect::Stage UIPanelMissionSelect::ChosenStage() const
{
    return m_areaInfo ? m_areaInfo->listMapData().Get(m_iStageNo) : nullptr;
}

void UIPanelMissionSelect::OnClickStart()
{
    if (const Stage stage = ChosenStage())
        CommonUI::OpenTeamSet(stage, m_eDifficulty);
}

void UIPanelMissionSelect::OnClickStage(int iStageNo)
{
    if (iStageNo < 1)
        return;
    m_iStageNo = iStageNo;
    if (const Stage stage = ChosenStage()) {
        TextEx::SetLocalizedText(m_txtStageName, m_areaInfo->m_szAreaName);
        m_compStageInfo->InitStageInfo(stage, ToInt(m_eDifficulty));
    }
    for (const auto& cell : m_arStageItems) {
        if (cell && cell->activeSelf())
            cell->OnSelectStage(iStageNo);
    }
    ScrollMapSelect(iStageNo + 1);
}

void UIPanelMissionSelect::OnClickArea(int iAreaNo)
{
    if (iAreaNo < 1 || iAreaNo == m_iAreaNo)
        return;
    m_iAreaNo = iAreaNo;
    CurrentMissionType = MapAdventureData::GetMissionType(iAreaNo);
    m_areaInfo = AreaInfoData::GetTableData(iAreaNo);
    const Stage stage = CommonUI::GetLastClearMapAdventureData(m_areaInfo, ToInt(m_eDifficulty));
    m_iStageNo = stage ? stage->m_iStage : 1;
    InitStageList();
}

void UIPanelMissionSelect::OnClickDifficulty(int iDifficulty)
{
    if (iDifficulty < 0 || iDifficulty >= m_arDifficulty.Count() || DIFFICULTY(iDifficulty) == m_eDifficulty)
        return;
    if (const auto toggle = m_arDifficulty[iDifficulty]; toggle && !toggle->isOn())
        return;

    m_eDifficulty = DIFFICULTY(iDifficulty);
    const Stage remembered = RememberedStage();
    if (const Stage stage = remembered ? remembered : FurthestOpenStage())
        InitWindow(stage->m_iArea, stage->m_iStage, iDifficulty, false);
}

/// The stage that this device started last, if that was at the chosen difficulty.
UIPanelMissionSelect::Stage UIPanelMissionSelect::RememberedStage() const
{
    using Settings = Vorn5DataManager;
    const int difficulty =
        isForRobots() ? Settings::lastTriedTitanframeMapDifficulty() : Settings::lastTriedMapDifficulty();
    if (difficulty != ToInt(m_eDifficulty))
        return nullptr;
    return MapAdventureData::GetTableData(isForRobots() ? Settings::lastTriedTitanframeMapID()
                                                        : Settings::lastTriedMapID());
}

UIPanelMissionSelect::Stage UIPanelMissionSelect::FurthestOpenStage() const
{
    const int difficulty = ToInt(m_eDifficulty);
    Stage furthest =
        MapAdventureData::GetTableData(isForRobots() ? UserManager::GetLastTitanframeMissionStageID(difficulty)
                                                     : UserManager::GetLastMissionStageID(difficulty));
    for (const auto& area : AreaInfoData::GetEnumerator()) {
        for (const auto& [stageNo, stage] : area->listMapData()) {
            const auto diffInfo = stage->GetMapDiffInfo(difficulty);
            if (!diffInfo)
                continue;
            const bool isOfThisType = stage->MissionType() == CurrentMissionType;
            if (!furthest && isOfThisType)
                furthest = stage;

            const auto condition = OpenConditionsData::GetTableData(diffInfo->m_iOpenConditions);
            if (condition && !condition->CheckCondition(false))
                return furthest;
            if (!condition || !isOfThisType)
                continue;
            if (m_eDifficulty == DIFFICULTY::HELL &&
                !(area->m_bHellOpenCondition && UserManager::CheckHellCondition(area->TID)))
                break;
            furthest = stage;
        }
    }
    return furthest;
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "mission map", &UIPanelMissionSelect::RestoreDefaults);

} // namespace

void UIPanelMissionSelect::RestoreDefaults()
{
    CurrentMissionType = MISSIONTYPE::ADVENTURE;
}

} // namespace orvex
