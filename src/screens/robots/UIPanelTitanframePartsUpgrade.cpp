/*
 * Fills the upgrade window for one robot part and sends its upgrade requests. InitWindow stores
 * the robot and part type, then the refresh methods read stats, materials, times and tabs from
 * them; a server update comes back through OnChangeTitanframePartsInfo and runs the same refreshes
 * without a full clear. The disabled button, the two stored times and the user's running count
 * together decide which button shows, so materials and times are refreshed before
 * RefreshEnchantButton. Apart from that, a one-second timer drives the countdown, while OnUpdate
 * and a layout callback place the camera.
 */
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"

#include "assets/ManagedObject.h"
#include "foundation/PopupText.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "lobby/hub/UIHubTopBar.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/robots/RobotBaseView.h"
#include "screens/robots/RobotPartsMaterials.h"
#include "screens/robots/RobotStatRows.h"
#include "screens/robots/UITitanframePartsSlot.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframePartsData.h"
#include "tables/records/robots/TitanframePartsGrowData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"

#include <algorithm>

namespace orvex {

REFLECT(UIPanelTitanframePartsUpgrade, UIFocusWindow)
{
    FIELDS(m_txtTitanframeName, m_txtTitanframeCombatPower, m_compSeriesIcon, m_txtPartsName, m_txtPartsLevel,
           m_compPartsIcon, m_gridRootCurrStats, m_gridRootNextStats, m_gridRootNeedItem, m_gridRootPartsSlot,
           m_arNextStatObjects, m_txtSliderRemainTime, m_sliderUpgradeTime, m_txtPartsEnchantCount,
           m_objBtnResearchNone, m_txtBtnResearchNone, m_objBtnResearchStart, m_objBtnResearching, m_objBtnResearchEnd,
           m_txtBtnResearchingPrice, m_trUICamera, m_trPanels);
    // Only these three handlers are named for lookup; the material icons, the tabs and the popups
    // are handed their callbacks in code instead.
    METHODS(OnClickEnchantStart, OnClickResearchImmediately, OnClickEnchantEnd);
}

// Entry i pairs with entry i of CAM_ROTATION, and OnUpdate reads both at the part type's value
// minus one. A new part type needs an entry in both arrays, or its index runs past the end.
const std::array<Vector3, 6> UIPanelTitanframePartsUpgrade::CAM_POSITION = {
    Vector3{-15.6f, 0.1f, 1.5f}, Vector3{6.4f, -8.1f, -8.85f}, Vector3{1.3f, 1.85f, 0},
    Vector3{11, -1.67f, -6.5f},  Vector3{-3, 0.24f, -6.1f},    Vector3{-13.98f, -4.05f, -1.01f},
};

// Euler angles, turned into a quaternion in OnUpdate. The third part type, for example, is viewed
// from {1.3, 1.85, 0} with no rotation at all.
const std::array<Vector3, 6> UIPanelTitanframePartsUpgrade::CAM_ROTATION = {
    Vector3{0, 50, 0},  Vector3{-13.3f, -3.96f, 0}, Vector3{0, 0, 0},
    Vector3{0, -15, 0}, Vector3{9, 15, 0},          Vector3{0, 45, 0},
};

namespace {

using EnchantStats = TitanframeInfo::PartsInfo::EnchantStats;
using TIME_FORMAT = StringData::TIME_FORMAT;
using LOBBY_MODE = UILobbyScene::LOBBY_MODE;

constexpr auto PanelTitle = "TITANFRAME_PARTS_UPGRADE";
constexpr auto Thousands = "N0";
constexpr auto NeedItemText = "STRING_CODE_TITANFRAME_PARTS_UPGRADE_BTN_NEED_ITEM";
constexpr auto MaxLevelText = "STRING_CODE_TITANFRAME_PARTS_UPGRADE_BTN_MAX_LEVEL";
constexpr auto MaxEnchantCountText = "STRING_CODE_TITANFRAME_PARTS_UPGRADE_BTN_MAX_ENCHANT_COUNT";
constexpr auto StartQuestion = "STRING_CODE_TITANFRAME_PARTS_UPGRADE_POPUP_START";
constexpr auto ImmediatelyQuestion = "STRING_CODE_TITANFRAME_PARTS_UPGRADE_POPUP_IMMEDIATELY";
/// The robots whose models stand turned away from the part views.
constexpr std::array TurnedRobots = {302700000, 303000000, 303700000};
// An absolute local rotation, not a step: turning the same model again on each tab change leaves
// it at 35 about y.
constexpr Vector3 TurnedRobotRotation{0, 35, 0};
constexpr float CameraGlideSpeed = 5;
/// Seconds of upgrade that one crystal buys grow with the level past the second.
constexpr float ImmediatelyPriceGrowth = 0.01783591f;
// The rate at level 2, where the growth term is zero. It has to stay larger than
// ImmediatelyPriceGrowth, because level 1 subtracts that once and the result is a divisor.
constexpr float ImmediatelyPriceSecondsPerCrystal = 60;

// DateTime::MinValue stands for "no upgrade"; a part counts as upgrading only when both its start
// and its end pass this test.
bool IsSet(DateTime time)
{
    return time != DateTime::MinValue;
}

// A part id without a table row gives an empty name, so callers can put the result into a text
// without a check.
std::string GetPartsName(int iPartsId)
{
    const auto row = TitanframePartsData::GetTableData(iPartsId);
    return row ? StringData::GetLocalizedString(row->m_szPartName) : "";
}

/// Turns every pooled model under a root; one that fails is passed over.
void TurnModels(const Handle<Node>& root)
{
    if (!root)
        return;
    // Only children that carry a ManagedObject are turned; other nodes under the platform root
    // keep their rotation.
    for (const Handle<Node>& child : root->children()) {
        if (child && child->GetComponent<ManagedObject>())
            child->localRotation(Quaternion::Euler(TurnedRobotRotation));
    }
}

} // namespace

// ---- Life ----

void UIPanelTitanframePartsUpgrade::OnCreate()
{
    UIFocusWindow::OnCreate();
    RobotBaseView::FindCamera(m_trUICamera);
    // Subscribed for the window's whole life, not just while enabled, so an update that arrives
    // while the window is hidden still refreshes its contents. OnDestroy must remove the same
    // handler.
    UserManager::onRefreshPartsUpdate.Add(this, &UIPanelTitanframePartsUpgrade::OnChangeTitanframePartsInfo);
}

void UIPanelTitanframePartsUpgrade::OnDestroy()
{
    UserManager::onRefreshPartsUpdate.Remove(this, &UIPanelTitanframePartsUpgrade::OnChangeTitanframePartsInfo);
    UIFocusWindow::OnDestroy();
}

void UIPanelTitanframePartsUpgrade::OnEnable()
{
    UIFocusWindow::OnEnable();
    // The top bar and the panels have no usable screen rectangles until layout has run, so the
    // framing waits for it. AddOnce makes this one call for each time the window is enabled.
    AfterLayout::onLaidOut.AddOnce(this, &UIPanelTitanframePartsUpgrade::KeepTheRobotBelowTheBar);
    RobotBaseView::TakeCamera(*this);
}

void UIPanelTitanframePartsUpgrade::OnDisable()
{
    // Needed when the window is disabled before that layout came: the pending callback would
    // otherwise frame the picture for a hidden window after the camera was given back.
    AfterLayout::onLaidOut.Remove(this, &UIPanelTitanframePartsUpgrade::KeepTheRobotBelowTheBar);
    RobotBaseView::GiveCameraBack(*this, m_trUICamera);
    UIFocusWindow::OnDisable();
}

void UIPanelTitanframePartsUpgrade::KeepTheRobotBelowTheBar()
{
    // Mended: each part's close-up drew the robot up to the window's top, its sword and horn over the top bar's
    // balances and title at 1280x720 and 720x1280, through the bar's faint shade of the base. Mended: the picture below
    // the bar kept the whole picture's place, cut by the bar on a wide window and a strip about the robot's edge on a
    // narrow one, where it now fits the viewpoint's 16:9 picture by both axes.
    const auto hub = UILobbyScene::lobbySceneUI();
    const Handle<UIHubTopBar> bar = hub ? hub->node()->GetComponentInChildren<UIHubTopBar>() : nullptr;
    const bool shown = bar && bar->activeInHierarchy();
    // A missing or hidden bar gives 0, so no height is taken from the picture for it.
    const float foot = shown ? Canvas::ScreenRectOf(*bar->node()).yMin() : 0;
    // Mended: each part stood in the middle half of the 16:9 picture, which the panels partly covered, so that the
    // robot stood left of the room between them and the plating's head under the top bar, and a tall screen showed the
    // whole robot small above the materials; the part stands in the middle of the room that the panels leave, as
    // large as the room holds the middle of the picture. Mended: that middle, as large as the room held it, ran a long
    // weapon's blade out of the view's top at 16:9, 4:3 and 5:4 and cut it at both ends on an ultrawide screen; the
    // whole part stands in the room. The viewpoints themselves stay where they are.
    const Handle<Node> platform = hub ? hub->TitanframeRootLeft() : nullptr;
    const auto camera = m_trUICamera ? m_trUICamera->GetComponent<Camera>() : nullptr;
    RobotBaseView::CutPictureAt(*this, m_trUICamera, foot);
    // The cut above needs no robot, but the framing does: it measures the shown part on the left
    // platform through the camera, so it is left out while either is absent.
    if (platform && camera)
        RobotBaseView::FramePartIn(*this, m_trUICamera, foot,
                                   RobotBaseView::PartOfTheRobot(*platform, m_ePartsType, *camera),
                                   RoomBetweenThePanels());
}

Rect UIPanelTitanframePartsUpgrade::RoomBetweenThePanels() const
{
    // Two different children are needed, since the first is taken as the part's panel and the last
    // as the upgrade's; with a single child both would be the same rectangle.
    if (!m_trPanels || m_trPanels->childCount() < 2)
        return {};
    const Rect row = Canvas::ScreenRectOf(*m_trPanels);
    const Rect part = Canvas::ScreenRectOf(*m_trPanels->GetChild(0));
    const Rect upgrade = Canvas::ScreenRectOf(*m_trPanels->GetChild(m_trPanels->childCount() - 1));
    // The screen's y grows upward: stacked on a tall screen, the upgrade's panel stands below the part's.
    if (upgrade.yMax() <= part.yMin())
        return Rect::MinMax({row.xMin(), upgrade.yMax()}, {row.xMax(), part.yMin()});
    // Side by side, the room runs from the part's right edge to the upgrade's left over the row's
    // height. With the part at x 0 to 300, the upgrade at 900 to 1280 and the row at y 0 to 600,
    // it is x 300 to 900, y 0 to 600.
    return Rect::MinMax({part.xMax(), row.yMin()}, {upgrade.xMin(), row.yMax()});
}

void UIPanelTitanframePartsUpgrade::OnUpdate()
{
    // No part is chosen until the first InitWindow with a robot, and NONE has no entry in the
    // camera arrays.
    if (m_ePartsType == PARTS_TYPE::NONE)
        return;
    // The arrays leave out NONE, hence the shift by one: type value 1 reads entry 0 and value 6
    // reads entry 5.
    const int view = ToInt(m_ePartsType) - 1;
    // Mended: glided every frame, two robot screens shown at once fought over one camera; only its driver glides it.
    RobotBaseView::GlideCamera(*this, m_trUICamera, CAM_POSITION[view], Quaternion::Euler(CAM_ROTATION[view]),
                               CameraGlideSpeed);
}

void UIPanelTitanframePartsUpgrade::OnFocused()
{
    UIFocusWindow::OnFocused();
    // The mode and the title are set on each focus, so returning from another window restores
    // both.
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->SetLobbyMode(LOBBY_MODE::TITANFRAME_PARTS);
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelTitanframePartsUpgrade::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
}

// ---- Filling ----

void UIPanelTitanframePartsUpgrade::InitWindow(const Ref<TitanframeInfo>& titanframeInfo, PARTS_TYPE ePartsType)
{
    // Clearing comes before the null check, so a call without a robot still stops the old
    // countdown and empties the part's name and level.
    ClearUI();
    m_titanframeInfo = titanframeInfo;
    if (!m_titanframeInfo)
        return;
    // Must be set before the refreshes: the part lookup, the selected tab and the camera view all
    // go by this type.
    m_ePartsType = ePartsType;
    TitanframeModelRotate();
    RefreshTitanframeInfo();
    RefreshTitanframePartsInfo();
    RefreshPartsSlot();
}

void UIPanelTitanframePartsUpgrade::OnTitanframePartsChange(PARTS_TYPE ePartsType)
{
    // Goes through the full InitWindow, whose ClearUI cancels the timer of the part being left, so
    // that it can't tick on over the new part's slider and text.
    InitWindow(m_titanframeInfo, ePartsType);
}

void UIPanelTitanframePartsUpgrade::OnChangeTitanframePartsInfo()
{
    // The answer to a collect has arrived, so the button may be pressed again. The part type is
    // kept, and the player stays on the same tab.
    m_bOnClickResearchEnd = false;
    RefreshTitanframeInfo();
    RefreshTitanframePartsInfo();
    RefreshPartsSlot();
}

void UIPanelTitanframePartsUpgrade::ClearUI()
{
    m_bOnClickResearchEnd = false;
    m_txtPartsName->text("");
    m_txtPartsLevel->text("");
    m_txtSliderRemainTime->text(StringData::FormatTimeCount(0, TIME_FORMAT::DD_HH_MM_SS));
    m_sliderUpgradeTime->value(0);
    m_objBtnResearchStart->SetActive(true);
    m_objBtnResearching->SetActive(false);
    m_objBtnResearchEnd->SetActive(false);
    // The timer writes to the slider and the text cleared above, so it must stop with them.
    // SetPartsEnchantTime starts it again if the next part is upgrading.
    CancelInvoke(&UIPanelTitanframePartsUpgrade::RefreshResearchRemainTime);
}

void UIPanelTitanframePartsUpgrade::TitanframeModelRotate() const
{
    // Reads the robot without a check; InitWindow has already returned when there is none.
    if (std::ranges::find(TurnedRobots, m_titanframeInfo->TitanframeId()) == TurnedRobots.end())
        return;
    const auto hub = UILobbyScene::lobbySceneUI();
    // The left platform decides for both: while it holds no model, neither root is turned.
    if (!hub || !hub->TitanframeRootLeft() || hub->TitanframeRootLeft()->childCount() == 0)
        return;
    TurnModels(hub->TitanframeRootLeft());
    TurnModels(hub->TitanframeRootRight());
}

void UIPanelTitanframePartsUpgrade::RefreshTitanframeInfo()
{
    if (!m_titanframeInfo)
        return;
    const auto robot = TitanframeData::GetTableData(m_titanframeInfo->TitanframeId());
    if (!robot)
        return;
    m_txtTitanframeName->text(StringData::GetLocalizedString(robot->m_szName));
    m_compSeriesIcon->SetSpriteAsync(SeriesData::GetIconPath(robot->m_iSeriesID));
    // Combat power isn't read from the robot's state: a character is built from the robot's id and
    // the summed level of its equipped parts, and its power is rounded down, so 1234.9 shows as
    // 1234.
    const Ref<Character> character =
        Character::CreateTitanframe(m_titanframeInfo->TitanframeId(), m_titanframeInfo->EquipPartsTotalLevel());
    if (character)
        m_txtTitanframeCombatPower->text(ToText(Math::FloorToInt(character->combatPower()), Thousands));
}

void UIPanelTitanframePartsUpgrade::RefreshTitanframePartsInfo()
{
    if (!m_titanframeInfo)
        return;
    // Looked up again on each refresh, so the window follows the part now equipped in this slot
    // and its new level.
    m_partsInfo = m_titanframeInfo->GetPartsTypeByEquipParts(m_ePartsType);
    if (!m_partsInfo)
        return;
    const auto row = TitanframePartsData::GetTableData(m_partsInfo->PartsId());
    if (!row)
        return;

    const int level = m_partsInfo->PartsLevel();
    m_txtPartsName->text(Format("{0}", GetPartsName(m_partsInfo->PartsId())));
    m_txtPartsLevel->text(Format("Lv. {0}", level));
    m_compPartsIcon->SetSpriteAsync(row->m_szPartsIconPath);

    const CharacterStats current = row->GetPartsStat(level);
    // The same stats go in as current and as previous, here and for the next level, so neither
    // grid is handed a difference.
    SetPartsStat(m_gridRootCurrStats, current, current);
    const bool hasNext = level < TitanframePartsGrowData::MAX_PARTS_LEVEL;
    // At the top level there is no next row to read: the objects around the next stats are hidden
    // and their grid is emptied.
    for (const auto& object : m_arNextStatObjects)
        object->SetActive(hasNext);
    if (hasNext) {
        const CharacterStats next = row->GetPartsStat(level + 1);
        SetPartsStat(m_gridRootNextStats, next, next);
    } else {
        m_gridRootNextStats->ClearItems();
    }

    // These three steps depend on their order. InitNeedItem settles whether the disabled button
    // shows, SetPartsEnchantTime stores the times, and RefreshEnchantButton reads both to pick the
    // button.
    InitNeedItem(row->m_iTitanframePartsId, level);
    SetPartsEnchantTime(m_partsInfo);
    RefreshEnchantButton();
}

void UIPanelTitanframePartsUpgrade::SetPartsStat(const Handle<UIGridRoot>& grid, const CharacterStats& current,
                                                 const CharacterStats& previous)
{
    RobotStatRows::Fill(grid, current, previous);
}

void UIPanelTitanframePartsUpgrade::InitNeedItem(int iPartsId, int iLevel)
{
    // Hidden first, so that a shortage left over from another part or level doesn't block the
    // start button; the loop below shows it again if a material is short now.
    m_objBtnResearchNone->SetActive(false);
    const auto growth = TitanframePartsGrowData::GetTableData(iPartsId);
    if (!growth)
        return;
    m_gridRootNeedItem->ClearItems();
    // A part at the top level needs nothing more, and its grid stays empty.
    if (iLevel >= TitanframePartsGrowData::MAX_PARTS_LEVEL)
        return;
    for (const auto& needed : RobotPartsMaterials::ForUpgrade(*growth, iLevel)) {
        if (const auto icon = m_gridRootNeedItem->CreateItem<UIItemIcon>())
            icon->InitMaterial(needed.item, needed.count, {this, &UIPanelTitanframePartsUpgrade::OnClickMaterialItem});
        // One short material is enough. Further ones set the same text again, and the loop goes on
        // so that the icons of the rest still appear.
        if (RobotPartsMaterials::IsShort(needed))
            ShowDisabledButton(NeedItemText);
    }
}

void UIPanelTitanframePartsUpgrade::ShowDisabledButton(const char* szTextId)
{
    m_txtBtnResearchNone->text(StringData::GetLocalizedString(szTextId));
    m_objBtnResearchNone->SetActive(true);
}

// ---- The clock ----

void UIPanelTitanframePartsUpgrade::SetPartsEnchantTime(const Ref<PartsInfo>& partsInfo)
{
    m_txtSliderRemainTime->SetActive(false);
    m_sliderUpgradeTime->value(0);
    m_dtStartTime = partsInfo->PartsEnchantStartTime();
    m_dtEndTime = partsInfo->PartsEnchantEndTime();
    // Without both times there is no countdown: the remaining-time text stays hidden and the
    // slider stays at 0.
    if (!IsSet(m_dtStartTime) || !IsSet(m_dtEndTime))
        return;
    m_txtSliderRemainTime->SetActive(true);
    // The scale is the upgrade's whole length in seconds and must be set before the first tick,
    // which writes elapsed seconds onto it.
    m_sliderUpgradeTime->maxValue(VornDefines::GetRemainTime(m_dtEndTime, m_dtStartTime));
    // Cancelled first, so that a refresh of a running upgrade keeps one timer.
    CancelInvoke(&UIPanelTitanframePartsUpgrade::RefreshResearchRemainTime);
    // Called at once so that the slider and text are right before the first second passes. If the
    // end is already behind, the repeat started next finds nothing left on its first tick and
    // cancels itself.
    RefreshResearchRemainTime();
    InvokeRepeating(&UIPanelTitanframePartsUpgrade::RefreshResearchRemainTime, 1, 1);
}

void UIPanelTitanframePartsUpgrade::RefreshResearchRemainTime()
{
    const float total = VornDefines::GetRemainTime(m_dtEndTime, m_dtStartTime);
    const float remaining = VornDefines::GetRemainTime(m_dtEndTime);
    const float shown = remaining > 0 ? remaining : 0;
    // The slider fills up as time passes: of 600 seconds with 150 left it stands at 450, and once
    // the end is reached it stands at the full 600.
    m_sliderUpgradeTime->value(remaining > 0 ? total - shown : total);
    m_txtSliderRemainTime->text(StringData::FormatTimeCount(Math::TruncateToInt(shown), TIME_FORMAT::DD_HH_MM_SS));
    // The button showed a crystal and no amount: it follows the price that a tap asks, second by second.
    m_txtBtnResearchingPrice->text(ToText(ImmediatelyPrice(), Thousands));
    // Compared before truncation: with 0.4 seconds left the text already reads zero, but the timer
    // runs one more tick before the buttons change.
    if (shown != 0)
        return;
    // Reached when the time has run out: the tabs are rebuilt and the button changes from in
    // progress to collect, without waiting for the server.
    RefreshPartsSlot();
    RefreshEnchantButton();
    CancelInvoke(&UIPanelTitanframePartsUpgrade::RefreshResearchRemainTime);
}

// ---- Tabs and button ----

void UIPanelTitanframePartsUpgrade::RefreshPartsSlot()
{
    if (!m_gridRootPartsSlot || !m_titanframeInfo)
        return;
    m_gridRootPartsSlot->ClearItems();
    // Rebuilds a tab for each equipped part; an entry whose id finds no part is skipped. The tab
    // whose type matches m_ePartsType is marked as selected.
    for (const auto& [type, partsId] : m_titanframeInfo->DicEquipPartsId()) {
        const auto part = m_titanframeInfo->GetPartsIdByParts(partsId);
        if (!part)
            continue;
        if (const auto tab = m_gridRootPartsSlot->CreateItem<UITitanframePartsSlot>())
            tab->initItem(part, {this, &UIPanelTitanframePartsUpgrade::OnTitanframePartsChange},
                          part->PartsType() == m_ePartsType);
    }
}

void UIPanelTitanframePartsUpgrade::RefreshEnchantButton()
{
    m_txtPartsEnchantCount->text(
        Format("{0} / {1}", UserManager::PartsEnchantCount(), TitanframePartsGrowData::MAX_PARTS_UPGRADE_COUNT));
    // All three start hidden, and the branches below show at most one of them or the disabled
    // button.
    m_objBtnResearchStart->SetActive(false);
    m_objBtnResearching->SetActive(false);
    m_objBtnResearchEnd->SetActive(false);
    if (!m_partsInfo)
        return;

    // The order of the cases matters. The top level comes first, then this part's own upgrade, so
    // that a full count of running upgrades can't hide the progress or collect button of a part
    // that is among them.
    if (m_partsInfo->PartsLevel() >= TitanframePartsGrowData::MAX_PARTS_LEVEL) {
        ShowDisabledButton(MaxLevelText);
    } else if (IsSet(m_dtStartTime) && IsSet(m_dtEndTime)) {
        // An upgrade that has begun no longer depends on the materials in hand, so a shortage
        // shown by InitNeedItem is taken back.
        m_objBtnResearchNone->SetActive(false);
        const bool isRunning = VornDefines::GetRemainTime(m_dtEndTime) > 0;
        m_objBtnResearching->SetActive(isRunning);
        m_objBtnResearchEnd->SetActive(!isRunning);
    } else if (UserManager::PartsEnchantCount() < TitanframePartsGrowData::MAX_PARTS_UPGRADE_COUNT) {
        // A short material has shown the disabled button with its reason, which then stands alone: the two never
        // show together.
        m_objBtnResearchStart->SetActive(!m_objBtnResearchNone->activeSelf());
    } else {
        // A count equal to the limit lands here. If a material is short as well, this text
        // replaces the material's.
        ShowDisabledButton(MaxEnchantCountText);
    }
}

// ---- Actions ----

std::string UIPanelTitanframePartsUpgrade::LocalizedPartsName() const
{
    return m_partsInfo ? GetPartsName(m_partsInfo->PartsId()) : "";
}

void UIPanelTitanframePartsUpgrade::OnClickEnchantStart()
{
    if (!m_partsInfo || !TitanframePartsData::GetTableData(m_partsInfo->PartsId()))
        return;
    // The time depends on the level the part has now, before the upgrade raises it.
    const int seconds = TitanframePartsGrowData::GetPartsUpgradeNeedTime(m_partsInfo->PartsLevel());
    const std::string question = StringData::FormatLocalizedString(
        StartQuestion, LocalizedPartsName(), StringData::FormatTimeCount(seconds, TIME_FORMAT::DD_HH_MM_SS));
    // Nothing is sent yet; the request goes out from OnEventEnchantStart, which the popup is given
    // as its callback.
    GlobalTopUI::OpenTitanframeYesNoPopUp(PopupText::Finished(question),
                                          {this, &UIPanelTitanframePartsUpgrade::OnEventEnchantStart});
}

void UIPanelTitanframePartsUpgrade::OnEventEnchantStart()
{
    // Checked again because the popup's answer comes later than the tap. The screen isn't changed
    // here: it is redrawn when UserManager raises onRefreshPartsUpdate.
    if (!m_partsInfo || !m_titanframeInfo)
        return;
    NetworkManager::RequestTitanframePartsEnchantStart(UserManager::UserNo(), m_partsInfo->PartsId(),
                                                       m_titanframeInfo->TitanframeId(), ToInt(m_ePartsType), false);
}

void UIPanelTitanframePartsUpgrade::OnClickResearchImmediately()
{
    if (!m_partsInfo || !TitanframePartsData::GetTableData(m_partsInfo->PartsId()))
        return;
    const int price = ImmediatelyPrice();
    // A balance equal to the price is enough: at a price of 60, 60 crystals open the question and
    // 59 open the notice of too few.
    if (UserManager::crystalServer() < price) {
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::CRYSTAL);
        return;
    }
    // The question keeps the price of the moment it was opened, while the button behind it goes on
    // counting down. The request sent on confirmation carries no price.
    const std::string question = StringData::FormatLocalizedString(ImmediatelyQuestion, LocalizedPartsName(), price);
    GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(question),
                                {this, &UIPanelTitanframePartsUpgrade::OnEventImmediately});
}

void UIPanelTitanframePartsUpgrade::OnEventImmediately()
{
    if (!m_titanframeInfo)
        return;
    // The same request as collecting, told apart by the last argument: true ends the upgrade for
    // crystals, false collects a finished one.
    NetworkManager::RequestTitanframePartsEnchantEnd(UserManager::UserNo(),
                                                     m_titanframeInfo->GetPartsTypeByPartsId(m_ePartsType),
                                                     m_titanframeInfo->TitanframeId(), ToInt(m_ePartsType), true);
}

void UIPanelTitanframePartsUpgrade::OnClickEnchantEnd()
{
    if (m_bOnClickResearchEnd || !m_titanframeInfo)
        return;
    // Set before sending, so that a second tap can't send a second request. It is released by a
    // parts update, a refused end or a newly filled window.
    m_bOnClickResearchEnd = true;
    NetworkManager::RequestTitanframePartsEnchantEnd(UserManager::UserNo(),
                                                     m_titanframeInfo->GetPartsTypeByPartsId(m_ePartsType),
                                                     m_titanframeInfo->TitanframeId(), ToInt(m_ePartsType), false);
}

void UIPanelTitanframePartsUpgrade::OnClickMaterialItem(int iItemId, int iNeedAmount)
{
    CommonUI::OpenMaterialInfoPopup(iItemId, iNeedAmount);
}

int UIPanelTitanframePartsUpgrade::ImmediatelyPrice() const
{
    // Taken from the time left at the moment of the call, so the button's amount and the price
    // checked on a tap come from one formula.
    return m_partsInfo ? GetPartsImmediatelyPrice(VornDefines::GetRemainTime(m_dtEndTime), m_partsInfo->PartsLevel())
                       : 0;
}

int UIPanelTitanframePartsUpgrade::GetPartsImmediatelyPrice(float fRemainSeconds, int iLevel)
{
    // Level 2 gives 1 here, and level 10 gives 9.
    const float upgrades = float(iLevel - 1);
    const float secondsPerCrystal =
        (upgrades * upgrades - 1) * ImmediatelyPriceGrowth + ImmediatelyPriceSecondsPerCrystal;
    // Rounded up, so a started share costs a whole crystal. With 3600 seconds left, level 2 pays
    // 3600 / 60 = 60; level 10 has (81 - 1) * 0.01783591 + 60, about 61.43 seconds per crystal,
    // and pays 58.6 rounded up to 59; level 1 has about 59.98 and pays 61.
    return Math::CeilToInt(fRemainSeconds / secondsPerCrystal);
}

} // namespace orvex
