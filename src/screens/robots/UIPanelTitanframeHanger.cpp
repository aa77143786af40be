#include "screens/robots/UIPanelTitanframeHanger.h"

#include "assets/ManagedObject.h"
#include "assets/ObjectPoolManager.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "lobby/hub/UILobbyScene.h"
#include "net/NetworkManager.h"
#include "platform/animation/Animator.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/NarrowFold.h"
#include "screens/robots/RobotBaseView.h"
#include "screens/robots/RobotStatRows.h"
#include "screens/robots/UIPanelTitanframeLobby.h"
#include "screens/robots/UIPanelTitanframePartsUpgrade.h"
#include "screens/robots/UITitanframeEnergy.h"
#include "screens/robots/UITitanframeHangerParts.h"
#include "screens/robots/UITitanframeSkillIcon.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframePartsGrowData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/fitting/UIRowClearOfPictureEdges.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPanelTitanframeHanger, UIFocusWindow)
{
    FIELDS(m_txtTitanframeName, m_txtTitanframeCombatPower, m_compTitanframeSeriesIcon, m_objSelectStatInfo,
           m_objTitanframeStatInfo, m_gridRootTitanframeStat, m_objSelectSkillInfo, m_objTitanframeSkillInfo,
           m_gridRootTitanframeSkill);
    FIELDS(m_imgEnergy, m_txtEnergy, m_txtEnergyTime, m_txtChargePrice, m_objEnergyChargeDisable, m_compEnergy,
           m_txtTitanframeUpgradeInfo, m_partsObject, m_objAllUpgradeDisable, m_trUICamera, m_aniContainer,
           m_compDepthOfFiled);
    METHODS(OnClickParts, OnClickTitanframeIcon, OnClickEnergyCharge, OnClickAllUpgrade, OnChangedInfoStatToggle,
            OnChangedInfoSkillToggle);
}

namespace {

using State = TitanframeInfo::STATE;

constexpr auto PanelTitle = "HANGER";
constexpr auto PartsSound = "010_Bundles/Sound/UI/SideSound.wav";
constexpr float BgmRepeatDelay = 2;
constexpr float TutorialDelay = 2;
constexpr float CameraGlide = 5;
/// The least share of its size that the rest view draws the robot at, however low the room below the folded panels:
/// at 800x600 the energy's heading and gauge leave Breakwater's hammer and shield that share of the room.
constexpr float LeastRestScale = 0.55f;
/// Between the robot and the edges of its room, in pixels of a window this tall.
constexpr float RestMargin = 4;
constexpr float RestMarginHeight = 720;
/// The energy's cells beside its percentage while the panels are folded, in units: as tall as a line of its heading
/// and the percentage, in the shape of the art.
constexpr Vector2 FoldedEnergyCellsSize{34, 40};
constexpr float ModelAniSpeed = 0.2f;
constexpr float TimerSeconds = 1;
constexpr int SecondsPerEnergy = TitanframeInfo::SecondsPerEnergy;
constexpr int FullEnergy = TitanframeData::MAX_TITANFRAME_ENERGY;
/// Never shown as a robot's skill: the summon and a skill of the robot's entrance.
constexpr int HiddenSkills[] = {900001, 52502001};

bool IsHiddenSkill(int skillId)
{
    for (const int hidden : HiddenSkills) {
        if (hidden == skillId)
            return true;
    }
    return false;
}

} // namespace

void UIPanelTitanframeHanger::OnCreate()
{
    UIFocusWindow::OnCreate();
    if (!m_trUICamera) {
        RobotBaseView::FindCamera(m_trUICamera);
        if (m_trUICamera)
            m_compDepthOfFiled = m_trUICamera->GetComponent<DepthOfField>();
    }
    if (!m_aniContainer)
        m_aniContainer = GetComponent<Animator>();
    UserManager::onEventInitTitanframe.Add(this, &UIPanelTitanframeHanger::OnInitWindow);
    UserManager::onRefreshTitanframeEnergy.Add(this, &UIPanelTitanframeHanger::OnChangedEnergy);
    UserManager::onRefreshHanderParts.Add(this, &UIPanelTitanframeHanger::OnChangeTitanframeParts);
    UIPanelTitanframeLobby::onEventCreateTitanframe.Add(this, &UIPanelTitanframeHanger::OnCreateTitanframeModel);
}

void UIPanelTitanframeHanger::OnDestroy()
{
    UserManager::onEventInitTitanframe.Remove(this, &UIPanelTitanframeHanger::OnInitWindow);
    UserManager::onRefreshTitanframeEnergy.Remove(this, &UIPanelTitanframeHanger::OnChangedEnergy);
    UserManager::onRefreshHanderParts.Remove(this, &UIPanelTitanframeHanger::OnChangeTitanframeParts);
    UIPanelTitanframeLobby::onEventCreateTitanframe.Remove(this, &UIPanelTitanframeHanger::OnCreateTitanframeModel);
    UIFocusWindow::OnDestroy();
}

void UIPanelTitanframeHanger::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: added again when the hangar, shown under a popup, was opened again, and a closed hangar went on framing
    // the base's camera through the listener that its hiding left.
    AfterLayout::onLaidOut.AddOnce(this, &UIPanelTitanframeHanger::FrameTheRobot);
    RobotBaseView::TakeCamera(*this);
}

void UIPanelTitanframeHanger::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIPanelTitanframeHanger::FrameTheRobot);
    CancelInvoke(&UIPanelTitanframeHanger::RefreshEnergy);
    RobotBaseView::GiveCameraBack(*this, m_trUICamera);
    m_restFrameModel = {};
    UIFocusWindow::OnDisable();
}

void UIPanelTitanframeHanger::OnFocused()
{
    UIFocusWindow::OnFocused();
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->SetLobbyMode(UILobbyScene::LOBBY_MODE::TITANFRAME_HANGER);
    HubServices::SetPanelTitle(PanelTitle);
    RobotBaseView::PlayMusic();
    StartRoutine(CrtChangeBgm());
}

void UIPanelTitanframeHanger::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(std::move(gotFocusWindow));
}

Routine UIPanelTitanframeHanger::CrtChangeBgm()
{
    co_await Seconds(BgmRepeatDelay);
    RobotBaseView::PlayMusic();
}

void UIPanelTitanframeHanger::OnUpdate()
{
    // Mended: glided every frame, two robot screens shown at once fought over one camera; only its driver glides it.
    RobotBaseView::GlideCamera(*this, m_trUICamera, CAM_POSITION, Quaternion::identity, CameraGlide);
}

void UIPanelTitanframeHanger::OnLateUpdate()
{
    // Before the frame's layout, which lays the panels out around the gauge's cells.
    const auto fold = PanelsFold();
    FitTheEnergyGauge(fold && fold->isFolded());
}

Handle<NarrowFold> UIPanelTitanframeHanger::PanelsFold() const
{
    const Handle<Node> panels = node()->FindDescendant("Panels");
    return panels ? panels->GetComponent<NarrowFold>() : nullptr;
}

void UIPanelTitanframeHanger::FrameTheRobot()
{
    const auto hub = UILobbyScene::lobbySceneUI();
    const auto camera = m_trUICamera ? m_trUICamera->GetComponent<Camera>() : nullptr;
    // Mended: a hangar shown under another robot screen framed the picture that the screen in front drives.
    if (!hub || !camera || !RobotBaseView::DrivesCamera(*this))
        return;
    const auto fold = PanelsFold();
    const Handle<Node> platform = hub->TitanframeRootLeft();
    const Vector2 screen = Screen::size();
    // A narrow phone's canvas stands the folded panels above the robot's head, the robot in the room below them, where
    // at 432x768 the energy panel, taller with its heading and gauge, came down to the robot's horns; an unfolded pair
    // stands over it as the player asked. A taller phone's stands the whole panels above it, and the robot in the room
    // below them, where at 720x1280 its sword reached into the stats' foot.
    const bool besideTheHead = fold && fold->isFolded() && screen.x > screen.y;
    const bool aboveTheHead = fold && (!fold->IsNarrow() || fold->isFolded()) && screen.x < screen.y;
    if (!(besideTheHead || aboveTheHead) || !platform || !m_titanframeModel) {
        RobotBaseView::FramePicture(*this, m_trUICamera, 1, 0);
        m_restFrameModel = {};
        FitTheWallsLamps(*hub);
        return;
    }
    if (m_restFrameModel != m_titanframeModel) {
        m_restFrameModel = m_titanframeModel;
        m_restFrame.Reset();
    }
    m_restFrame.Gather(*platform);
    // Hangar at 800x600: the folded panels stand beside the robot's head on a small window wider than tall, whose
    // height draws it as large as a 4:3 screen does; the robot stands in the room between their feet and the parts, as
    // large as the room holds it and in its middle, where it stood small between their corners and high above an
    // empty band.
    Rect room = Canvas::ScreenRectOf(*fold->node());
    for (const char* name : {"Robot", "Energy"}) {
        if (const Handle<Node> panel = node()->FindDescendant(name); panel && panel->activeInHierarchy()) {
            const float foot = Canvas::ScreenRectOf(*panel).yMin();
            room = Rect::MinMax(room.min(), {room.xMax(), Math::Max(room.yMin(), Math::Min(room.yMax(), foot))});
        }
    }
    const float margin = RestMargin * screen.y / RestMarginHeight;
    const RobotRestFrame::Placing placing = m_restFrame.Place(*camera, *platform, room, margin, LeastRestScale);
    RobotBaseView::FramePicture(*this, m_trUICamera, placing.scale, placing.drop);
    FitTheWallsLamps(*hub);
}

void UIPanelTitanframeHanger::FitTheEnergyGauge(bool folded)
{
    // Hangar at 432x768: the folded energy panel kept its heading and its gauge's cells small beside the percentage,
    // where the fold hid both and "100%" stood alone, saying nothing of what it measured.
    const Handle<Node> cells = m_compEnergy ? m_compEnergy->node()->FindDescendant("Cells") : nullptr;
    const auto gauge = m_compEnergy ? m_compEnergy->GetComponent<LineLayout>() : nullptr;
    if (!cells || !gauge)
        return;
    if (!m_energyCellsSize)
        m_energyCellsSize = cells->size();
    const Vector2 size = folded ? FoldedEnergyCellsSize : *m_energyCellsSize;
    if (cells->size() != size)
        cells->size(size);
    gauge->standsBeside(folded);
}

void UIPanelTitanframeHanger::FitTheWallsLamps(const UILobbyScene& hub)
{
    // In this frame, where the framing has just changed: the lamps' own late update may have run before this one.
    if (!m_wallLamps)
        m_wallLamps = hub.node()->GetComponentInChildren<UIRowClearOfPictureEdges>();
    if (m_wallLamps)
        m_wallLamps->Fit();
}

// --- opening

void UIPanelTitanframeHanger::InitWindow()
{
    if (m_titanframeInfo) {
        OnInitWindow(m_titanframeInfo);
        return;
    }
    NetworkManager::RequestTitanframePartsInfo(UserManager::UserNo());
}

void UIPanelTitanframeHanger::OnInitWindow(const Ref<TitanframeInfo>& titanframeInfo)
{
    Ref<TitanframeInfo> robot = titanframeInfo;
    if (!robot) {
        for (const auto& [id, record] : UserManager::UserTitanframeInfo()) {
            if (record && (record->m_eState == State::READY || record->m_eState == State::EQUIPPED)) {
                robot = record;
                break;
            }
        }
        if (!robot)
            return;
    }
    if (const auto hub = UILobbyScene::lobbySceneUI())
        OnCreateTitanframeModel(robot->TitanframeId(), hub->TitanframeRootLeft());
    InitWindow(robot);
}

void UIPanelTitanframeHanger::InitWindow(const Ref<TitanframeInfo>& titanframeInfo)
{
    if (titanframeInfo)
        m_titanframeInfo = titanframeInfo;
    if (!m_titanframeInfo)
        return;
    if (UserManager::s_iTitanframeTutorial == 0)
        StartRoutine(CrtTutorial());
    InitTitanframeInfo();
    InitTitanframeEnergy();
    InitTitanframeParts();
}

Routine UIPanelTitanframeHanger::CrtTutorial()
{
    co_await Seconds(TutorialDelay);
    HubServices::SetTutorialLobbyForce(TUTORIAL_KIND::TITANFRAME_HANGER);
}

// --- the robot

void UIPanelTitanframeHanger::InitTitanframeInfo()
{
    const auto data = TitanframeData::GetTableData(m_titanframeInfo->TitanframeId());
    if (data)
        m_txtTitanframeName->text(StringData::GetLocalizedString(data->m_szName));
    const Ref<Character> robot =
        Character::CreateTitanframe(m_titanframeInfo->TitanframeId(), m_titanframeInfo->EquipPartsTotalLevel());
    if (robot) {
        SetTitanframeStat(m_gridRootTitanframeStat, robot->characterStat(), robot->characterStat());
        m_txtTitanframeCombatPower->text(ToText(Math::FloorToInt(robot->combatPower()), "N0"));
        InitTitanframeSkills(robot);
    }
    if (data)
        m_compTitanframeSeriesIcon->SetSpriteAsync(SeriesData::GetIconPath(data->m_iSeriesID));
}

void UIPanelTitanframeHanger::InitTitanframeSkills(const Ref<Character>& robot)
{
    m_gridRootTitanframeSkill->ClearItems();
    const auto& skills = robot->listSkills();
    for (int k = 0; k < skills.Count(); ++k) {
        if (IsHiddenSkill(skills[k]))
            continue;
        const auto skill = SkillData::GetTableData(skills[k], 1);
        if (!skill || skill->m_eSkillType != SkillData::TYPE::ACTIVE)
            continue;
        if (const auto icon = m_gridRootTitanframeSkill->CreateItem<UITitanframeSkillIcon>())
            icon->InitSkillIcon(skill, robot->GetActiveSkillLevelBySkillIndex(k));
    }
}

void UIPanelTitanframeHanger::SetTitanframeStat(const Handle<UIGridRoot>& grid, const CharacterStats& current,
                                                const CharacterStats& previous)
{
    RobotStatRows::Fill(grid, current, previous);
}

void UIPanelTitanframeHanger::OnChangedInfoStatToggle(bool bOn)
{
    m_objSelectStatInfo->SetActive(bOn);
    m_objTitanframeStatInfo->SetActive(bOn);
}

void UIPanelTitanframeHanger::OnChangedInfoSkillToggle(bool bOn)
{
    m_objSelectSkillInfo->SetActive(bOn);
    m_objTitanframeSkillInfo->SetActive(bOn);
}

// --- energy

void UIPanelTitanframeHanger::InitTitanframeEnergy()
{
    if (!m_titanframeInfo)
        return;
    CancelInvoke(&UIPanelTitanframeHanger::RefreshEnergy);
    m_titanframeInfo->UpdateTitanframeEnergy();
    const int energy = m_titanframeInfo->TitanframeEnergy();
    m_compEnergy->InitEnergy(energy, m_titanframeInfo->m_arEnergyColor);
    // Fault: a full robot's hangar offered the refill at its price, and a tap only said that the energy was full.
    m_objEnergyChargeDisable->SetActive(energy >= FullEnergy);
    m_txtEnergyTime->node()->SetActive(false);
    m_txtEnergyTime->text(StringData::FormatTimeCount(0, StringData::TIME_FORMAT::MM_SS));
    if (energy < FullEnergy) {
        m_txtEnergyTime->node()->SetActive(true);
        InvokeRepeating(&UIPanelTitanframeHanger::RefreshEnergy, 0, TimerSeconds);
    }
    const auto prices = PriceListData::GetTableData(EnergyChargePriceId);
    if (!prices)
        return;
    m_txtChargePrice->text(Format("{0}", prices->GetPrice(m_titanframeInfo->TitanframeChargeConut()).m_iAmount));
}

void UIPanelTitanframeHanger::RefreshEnergy()
{
    if (!m_titanframeInfo)
        return;
    float seconds = VornDefines::GetRemainTime(m_titanframeInfo->TitanframeEnergyNextTime());
    if (seconds < 0) {
        const bool full = m_titanframeInfo->TitanframeEnergy() >= FullEnergy;
        if (full)
            CancelInvoke(&UIPanelTitanframeHanger::RefreshEnergy);
        else
            seconds = float(SecondsPerEnergy);
        m_objEnergyChargeDisable->SetActive(full);
        m_compEnergy->InitEnergy(m_titanframeInfo->TitanframeEnergy(), m_titanframeInfo->m_arEnergyColor);
    }
    m_txtEnergyTime->text(StringData::FormatTimeCount(Math::TruncateToInt(seconds), StringData::TIME_FORMAT::MM_SS));
}

void UIPanelTitanframeHanger::RefreshEnergyColor(int iEnergy)
{
    Color color = COLOR_DURABILITY_RED;
    if (iEnergy >= 75)
        color = COLOR_DURABILITY_GREEN;
    else if (iEnergy >= 50)
        color = COLOR_DURABILITY_YELLOW;
    else if (iEnergy >= 25)
        color = COLOR_DURABILITY_ORANGE;
    if (m_imgEnergy)
        m_imgEnergy->color(color);
    if (m_txtEnergy)
        m_txtEnergy->color(RobotEnergyText::FontColorOf(iEnergy));
}

void UIPanelTitanframeHanger::OnClickEnergyCharge()
{
    if (!m_titanframeInfo)
        return;
    const auto data = TitanframeData::GetTableData(m_titanframeInfo->TitanframeId());
    const auto prices = PriceListData::GetTableData(EnergyChargePriceId);
    if (!data || !prices)
        return;
    // Fault: a full robot was offered the charge, and only the server's refusal after Yes said it was full.
    if (m_titanframeInfo->TitanframeEnergy() >= FullEnergy) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_ENOUGH_TITANFRAME_ENERGY");
        return;
    }
    const int charges = m_titanframeInfo->TitanframeChargeConut();
    if (!prices->CheckCondition(charges))
        return;
    const PriceData price = prices->GetPrice(charges);
    const std::string text = StringData::FormatLocalizedString(
        "STRING_CODE_TITANFRAME_HANGER_POPUP_CHARGE", StringData::GetLocalizedString(data->m_szName),
        StringData::FormatNumberWithCommaString(price.m_iAmount), EnergyChargeAmount, charges);
    GlobalTopUI::OpenTitanframeYesNoPopUp(PopupText::Finished(text),
                                          {this, &UIPanelTitanframeHanger::OnEventEnergyCharge}, {}, false);
}

void UIPanelTitanframeHanger::OnEventEnergyCharge()
{
    if (m_titanframeInfo)
        NetworkManager::RequestTitanframeCharge(m_titanframeInfo->TitanframeId());
}

// --- parts

void UIPanelTitanframeHanger::InitTitanframeParts()
{
    if (!m_titanframeInfo)
        return;
    m_txtTitanframeUpgradeInfo->text(
        Format("{0} / {1}", UserManager::PartsEnchantCount(), TitanframePartsGrowData::MAX_PARTS_UPGRADE_COUNT));
    bool bFinished = false;
    for (int k = 0; k < m_partsObject.Count(); ++k) {
        const auto part = m_titanframeInfo->GetPartsTypeByEquipParts(TitanframeInfo::PARTS_TYPE(k + 1));
        if (!part || !m_partsObject[k])
            continue;
        bFinished = m_partsObject[k]->initPartsObject(part->PartsLevel(), part->PartsEnchantStartTime(),
                                                      part->PartsEnchantEndTime(),
                                                      {this, &UIPanelTitanframeHanger::OnChangeTitanframeParts}) ||
                    bFinished;
    }
    m_objAllUpgradeDisable->SetActive(!bFinished);
}

void UIPanelTitanframeHanger::OnChangeTitanframeParts()
{
    // Mends stale stats after collect-all: the parts' new levels raise the robot's, and with it its stats and power.
    if (m_titanframeInfo)
        InitTitanframeInfo();
    InitTitanframeParts();
}

void UIPanelTitanframeHanger::OnClickAllUpgrade()
{
    if (!m_titanframeInfo)
        return;
    GlobalTopUI::OpenTitanframeYesNoPopUp("STRING_CODE_TITANFRAME_HANGER_POPUP_ALLENCHANT",
                                          {this, &UIPanelTitanframeHanger::OnEventAllUpgrade}, {}, false);
}

void UIPanelTitanframeHanger::OnEventAllUpgrade()
{
    if (m_titanframeInfo)
        NetworkManager::RequestTitanframePartsEnchantAllEnd(UserManager::UserNo(), m_titanframeInfo->TitanframeId());
}

void UIPanelTitanframeHanger::OnClickParts(int iPartsType)
{
    if (const auto parts =
            UIWindowManager::Open<UIPanelTitanframePartsUpgrade>(WindowNames::TITANFRAME_PARTS_WINDOW_NAME)) {
        parts->InitWindow(m_titanframeInfo, TitanframeInfo::PARTS_TYPE(iPartsType));
        if (SoundManager::IsInstantiated())
            SoundManager::Instance()->PlayEffect(PartsSound);
    }
    OnClickClose();
}

// --- back to the robot lobby

void UIPanelTitanframeHanger::OnClickTitanframeIcon()
{
    m_aniContainer->SetTrigger("Disappear");
    StartRoutine(CrtClickTitanframeIcon());
}

Routine UIPanelTitanframeHanger::CrtClickTitanframeIcon()
{
    co_await Seconds(m_aniContainer->GetCurrentState(1).length);
    if (const auto lobby = UIWindowManager::Open<UIPanelTitanframeLobby>(WindowNames::TITANFRAME_LOBBY_WINDOW_NAME))
        lobby->InitWindow(m_titanframeInfo);
    OnClickClose();
}

// --- the model

void UIPanelTitanframeHanger::OnCreateTitanframeModel(int iTitanframeId, Handle<Node> root)
{
    if (!root)
        return;
    List<Handle<ManagedObject>> former;
    for (int k = 0; k < root->childCount(); ++k) {
        if (const auto model = root->GetChild(k)->GetComponent<ManagedObject>())
            former.Add(model);
    }
    for (const auto& model : former) {
        try {
            ObjectPoolManager::PushInstance(model);
        } catch (const std::exception&) {
            // A model that will not go back stays; the others are still returned.
        }
    }
    const auto data = TitanframeData::GetTableData(iTitanframeId);
    if (!data)
        return;
    const Handle<ManagedObject> model = ObjectPoolManager::PopInstance(data->m_szModelPath);
    if (!model)
        return;
    m_titanframeModel = model;
    const auto node = model->node();
    node->SetParent(root, false);
    node->localPosition(Vector3::zero);
    node->localRotation(Quaternion::identity);
    node->localScale(Vector3::one);
    node->SetLayerInChildren(Layers::Find("Player"));
    InitTitanframeModelAniSpeed();
    if (m_compDepthOfFiled)
        m_compDepthOfFiled->focus = node;
}

void UIPanelTitanframeHanger::InitTitanframeModelAniSpeed()
{
    if (const auto animator = m_titanframeModel ? m_titanframeModel->GetComponent<Animator>() : nullptr)
        animator->speed(ModelAniSpeed);
}

} // namespace orvex
