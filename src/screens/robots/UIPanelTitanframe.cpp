#include "screens/robots/UIPanelTitanframe.h"

#include "battle/actors/ActorObject.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "foundation/LocalSetting.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "net/NetworkManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "screens/robots/RobotShowcase.h"
#include "screens/robots/UITitanframeItem.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/robots/TitanframeOpenData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/VisitorView.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UITitanframeKestrelIcon.h"

namespace orvex {

REFLECT(UIPanelTitanframe, UIFocusWindow)
{
    FIELDS(m_txtTitanframeLevel, m_txtTitanframeName, m_txtTitanframeDesc, m_sprSeriesIcon, m_transTitanframeRoot,
           m_rectStage, m_fStageHeight, m_fTitanframeScale, m_vTitanframeRotation, m_vIdleMotionInterval, m_txtAttack,
           m_txtDefense, m_txtHp, m_txtSpeed, m_txtCurrLevel, m_txtCurrAtk, m_txtCurrDef, m_txtCurrHp, m_txtCurrSpd,
           m_txtNextLevel, m_txtNextAtk, m_txtNextDef, m_txtNextHp, m_txtNextSpd, m_rootKestrels, m_needKestrelList,
           m_objSummonButton, m_objSummonNew, m_objEquipButton, m_rootEnchant, m_objUpgradeInfo, m_objEquipped,
           m_gridItemRoot, m_arrDisableUIForVisitOtherUser);
    METHODS(OnClickPrevButton, OnClickNextButton, OnClickSummon, OnClickEquip, OnPointerDown, OnPointerUp);
}

namespace {

using State = TitanframeInfo::STATE;

constexpr auto PanelTitle = "타이탄프레임";
/// Degrees of turn for each unit of pointer travel.
constexpr float DragTurn = 0.4f;
constexpr auto AppRateKey = "KEY_APP_RATE_PAGE_";

/// Asked once for each user number on a device, whatever the answer.
const LocalSetting<bool> appRateAsked{.name = AppRateKey, .scope = ESettingScope::USER_NUMBER};

Vector3 PointerPoint()
{
    const Vector2 point = Input::pointerPosition();
    return {point.x, point.y, 0};
}

} // namespace

// ---- Life ----

void UIPanelTitanframe::OnCreate()
{
    UIFocusWindow::OnCreate();
    m_vStandAt = m_transTitanframeRoot->parent()->anchoredPosition();
    UserManager::OnTitanframeUpdate.Add(this, &UIPanelTitanframe::RefreshTitanframeItems);
    UserManager::onKestrelUpdated.Add(this, &UIPanelTitanframe::RefreshTitanframeItems);
    UserManager::onItemUpdated.Add(this, &UIPanelTitanframe::RefreshEnchantItem);
    UserManager::UserGold().AddObserver({this, &UIPanelTitanframe::RefreshEnchantPrice});
}

void UIPanelTitanframe::OnDestroy()
{
    UserManager::OnTitanframeUpdate.RemoveAll(this);
    UserManager::onKestrelUpdated.RemoveAll(this);
    UserManager::onItemUpdated.RemoveAll(this);
    UserManager::UserGold().DelObserver({this, &UIPanelTitanframe::RefreshEnchantPrice});
    RobotShowcase::ReturnModel(m_TitanframeActorObject);
    UIFocusWindow::OnDestroy();
}

void UIPanelTitanframe::OnStart()
{
    InitTitanframeList();
}

void UIPanelTitanframe::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Robots at 2560x1080 after a live resize: the robot stands on its stage in the frame of the resize, where for a
    // frame it stood where the stage had stood, 235 pixels higher.
    // Mended: added again when the window, shown under a popup, was opened again, and once closed it went on moving
    // its model through the listener that its hiding left.
    AfterLayout::onLaidOut.AddOnce(this, &UIPanelTitanframe::FitModelToStage);
}

void UIPanelTitanframe::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIPanelTitanframe::FitModelToStage);
    UIFocusWindow::OnDisable();
}

void UIPanelTitanframe::OnUpdate()
{
    if (m_TitanframeActorObject)
        RobotShowcase::UpdateIdleMotion(m_TitanframeActorObject, m_fNextIdleMotion, m_vIdleMotionInterval);
}

void UIPanelTitanframe::OnLateUpdate()
{
    if (m_bIsPressed)
        RotateByDrag();
}

void UIPanelTitanframe::OnFocused()
{
    UIFocusWindow::OnFocused();
    if (m_bNeedUpdate)
        RefreshTitanframeItems();
    m_transTitanframeRoot->SetActive(true);
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelTitanframe::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    m_transTitanframeRoot->SetActive(false);
    if (m_fxUpgradeInstance)
        Destroy(std::exchange(m_fxUpgradeInstance, nullptr));
}

// ---- The list ----

void UIPanelTitanframe::InitTitanframeList()
{
    if (!m_gridItemRoot)
        return;
    m_gridItemRoot->ClearItems();
    m_lstTitanframes.Clear();
    for (const auto& [id, info] : UserManager::UserTitanframeInfo()) {
        if (!TitanframeData::GetTableData(id))
            continue;
        const auto item = m_gridItemRoot->CreateItem<UITitanframeItem>();
        if (!item)
            continue;
        item->InitTitanframeItem(id, {this, &UIPanelTitanframe::ShowTitanframeInfo});
        if (m_iSelectedTitanframeId == 0)
            item->OnClickIcon();
        m_lstTitanframes.Add(item);
    }
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

void UIPanelTitanframe::RefreshTitanframeItems()
{
    if (!node()->activeInHierarchy()) {
        m_bNeedUpdate = true;
        return;
    }
    m_bNeedUpdate = false;
    InitTitanframeList();
    if (m_iSelectedTitanframeId > 0)
        ShowTitanframeInfo(m_iSelectedTitanframeId);
}

void UIPanelTitanframe::RefreshEnchantItem()
{
    ShowSeriesHeroes();
}

int UIPanelTitanframe::SelectedIndex() const
{
    return m_lstTitanframes.FindIndex(
        [this](const Handle<UITitanframeItem>& item) { return item->TitanframeId() == m_iSelectedTitanframeId; });
}

void UIPanelTitanframe::SelectEntry(int index)
{
    m_lstTitanframes[index]->OnClickIcon();
}

void UIPanelTitanframe::OnClickNextButton()
{
    if (m_lstTitanframes.IsEmpty())
        return;
    const int index = SelectedIndex();
    SelectEntry(index < 0 ? 0 : (index + 1) % m_lstTitanframes.Count());
}

void UIPanelTitanframe::OnClickPrevButton()
{
    if (m_lstTitanframes.IsEmpty())
        return;
    const int index = SelectedIndex();
    SelectEntry(index < 0 ? 0 : (index + m_lstTitanframes.Count() - 1) % m_lstTitanframes.Count());
}

// ---- The selected robot ----

void UIPanelTitanframe::ShowTitanframeInfo(int iTitanframeId)
{
    if (iTitanframeId < 0)
        return;
    m_bIsSameTitanframe = iTitanframeId == m_iSelectedTitanframeId;
    m_iSelectedTitanframeId = iTitanframeId;
    m_SelectedTitanframeInfo = UserManager::GetUserTitanframeInfo(iTitanframeId);
    m_SelectedTitanframeData = TitanframeData::GetTableData(iTitanframeId);
    if (!m_SelectedTitanframeInfo || !m_SelectedTitanframeData)
        return;
    m_SelectedTitanframeSeriesData = SeriesData::GetTableData(m_SelectedTitanframeData->m_iSeriesID);
    if (m_SelectedTitanframeSeriesData)
        m_sprSeriesIcon->SetSpriteAsync(m_SelectedTitanframeSeriesData->m_szIconPath);
    ShowStats();
    ShowSeriesHeroes();
    m_objUpgradeInfo->SetActive(false);
    if (!m_bIsSameTitanframe)
        LoadModel();
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

void UIPanelTitanframe::ShowStats()
{
    const int level = m_SelectedTitanframeInfo->EquipPartsTotalLevel();
    m_txtTitanframeLevel->text(StringData::FormatLevel(level));
    m_txtTitanframeLevel->node()->SetActive(false);
    m_txtTitanframeName->text(StringData::GetLocalizedString(m_SelectedTitanframeData->m_szName));
    m_txtTitanframeDesc->text(StringData::GetLocalizedString(m_SelectedTitanframeData->m_szTitanframeStory));

    const Ref<Character> robot = Character::CreateTitanframe(m_iSelectedTitanframeId, level);
    RobotShowcase::SetStatLabels(m_txtAttack, m_txtDefense, m_txtHp, m_txtSpeed);
    m_txtCurrLevel->text(StringData::FormatLevel(level));
    RobotShowcase::SetStatValues(robot, m_txtCurrAtk, m_txtCurrDef, m_txtCurrHp, m_txtCurrSpd);
    for (const auto& next : {m_txtNextLevel, m_txtNextAtk, m_txtNextDef, m_txtNextHp, m_txtNextSpd})
        next->node()->SetActive(false);
}

void UIPanelTitanframe::ShowSeriesHeroes()
{
    m_rootEnchant->SetActive(false);
    m_objEquipped->SetActive(false);
    m_rootKestrels->SetActive(true);
    const bool canObtain = m_SelectedTitanframeInfo && m_SelectedTitanframeInfo->m_eState == State::FINISH_COLLECT;
    m_objSummonButton->SetActive(canObtain);
    m_objSummonNew->SetActive(canObtain);
    // Fault: the button stood for every robot, where it does nothing but for an owned one not in use.
    m_objEquipButton->SetActive(m_SelectedTitanframeInfo && m_SelectedTitanframeInfo->m_eState == State::READY);
    m_needKestrelList->ClearItems();
    if (!m_SelectedTitanframeSeriesData)
        return;
    for (const int heroId : m_SelectedTitanframeSeriesData->listKestrels()) {
        const auto hero = KestrelData::GetTableData(heroId);
        if (!hero || hero->m_bIsHiddenSkillExist())
            continue;
        if (const auto card = m_needKestrelList->CreateItem<UITitanframeKestrelIcon>())
            card->InitKestrelData(hero);
    }
}

void UIPanelTitanframe::LoadModel()
{
    RobotShowcase::ReturnModel(m_TitanframeActorObject);
    m_TitanframeActorObject = RobotShowcase::TakeModel(m_SelectedTitanframeData->m_szModelPath, m_transTitanframeRoot,
                                                       {}, m_vTitanframeRotation);
    if (!m_TitanframeActorObject)
        return;
    // Mended: the screen's aspect factor grew the model past its stage, whose size in the canvas is the same in
    // every shape of window (three times as large in a tall one, where only its legs showed).
    m_TitanframeActorObject->node()->localScale(Vector3{1, 1, 1} * m_fTitanframeScale);
    m_transTitanframeRoot->SetActive(true);
    m_fNextIdleMotion = 0;
    // Measured as it waits and through the strike that it plays between its waits, and not as it drops onto the stage
    // from above: measured as it waited alone, its strike swung its sword 100 to 240 pixels past the panel's edge and
    // the window's in every shape. And from where it stands now, which the fit of the last robot may have moved:
    // measured from the unmoved place, the next robot was put that far beside where it fits, past the panel's edge.
    const Vector3 standing = m_rectStage->InverseTransformPoint(m_transTitanframeRoot->position());
    const Handle<Node> model = m_TitanframeActorObject->node();
    const float scale = m_transTitanframeRoot->localScale().x;
    const int waiting = ActorObject::ActionToHash(ACTOR_ACTION::WAIT);
    m_modelBox = ModelFit::MeasurePoses(model, m_rectStage, standing, scale,
                                        {waiting, ActorObject::AttackToHash(RobotShowcase::IdleAttack)});
    m_waitingBox = ModelFit::MeasurePoses(model, m_rectStage, standing, scale, {waiting});
    m_TitanframeActorObject->PlayAction(ACTOR_ACTION::DROP);
}

/// The model stands at the stage's share of its given height: smaller on a narrow phone's stage, which gives way to
/// what the robot is, and larger on a 4:3 screen's, which takes the height of its panel. It is drawn no larger than
/// keeps it whole on the stage, its head below the robot's name and its weapon clear of the panel's edges, moved across
/// where its weapon reaches farther on one side, and where the stage's width holds it smaller than its height would, it
/// stands in the stage's middle, not at its foot under an empty band. On a stage below its given height the floor comes
/// down with the stage, and the robot is drawn no smaller than the stage at its least holds it.
void UIPanelTitanframe::FitModelToStage()
{
    const Handle<Node> stand = m_transTitanframeRoot->parent();
    float share = m_fStageHeight > 0 ? m_rectStage->size().y / m_fStageHeight : 1.0f;
    const Vector2 standAt = share < 1 ? Vector2{m_vStandAt.x, m_vStandAt.y * share} : m_vStandAt;
    Vector2 shift;
    if (m_modelBox && m_TitanframeActorObject) {
        const Rect room = m_rectStage->rect();
        const Vector3 standing = m_rectStage->InverseTransformPoint(stand->position());
        const Vector2 origin = Vector2{standing.x, standing.y} - (stand->anchoredPosition() - standAt);
        // Mended: just above the stage's least height the robot stood at the stage's share, smaller than the stage at
        // its least held it, so a live resize across that height made it jump; it grows or stays as the stage grows.
        const float most = Math::Max(share, ScaleAtTheLeastStage(room, origin, share));
        // The strike drops the robot's feet a little below its floor: it rises for them rather than standing smaller.
        const auto placement = ModelFit::Place(room, origin, *m_modelBox, most, room.height);
        share = placement.scale;
        shift = {placement.across, StandingRise(room, origin, share, placement.rise)};
    }
    if (m_transTitanframeRoot->localScale().x != share)
        m_transTitanframeRoot->localScale(Vector3{1, 1, 1} * share);
    if (stand->anchoredPosition() != standAt + shift)
        stand->anchoredPosition(standAt + shift);
}

float UIPanelTitanframe::ScaleAtTheLeastStage(const Rect& room, Vector2 origin, float share) const
{
    const Handle<LayoutItem> item = m_rectStage->GetComponent<LayoutItem>();
    if (!item || share >= 1 || share <= 0)
        return 0;
    // The stage gives way from its foot's side, and the floor comes down with it: the same room and floor, lower.
    const float least = Math::Min(item->minSize().y, room.height);
    const float leastShare = least / room.height;
    const Rect leastRoom{room.xMin(), room.yMin(), room.width, least};
    const Vector2 leastOrigin{origin.x, room.yMin() + (origin.y - room.yMin()) * leastShare};
    // As large as that stage holds, up to the robot's full size.
    return ModelFit::Place(leastRoom, leastOrigin, *m_modelBox, 1.0f, least).scale;
}

float UIPanelTitanframe::StandingRise(const Rect& room, Vector2 origin, float scale, float leastRise) const
{
    const float centred = m_waitingBox ? ModelFit::Rise(room, origin, *m_waitingBox, scale) : 0;
    const float mostRise = room.yMax() - (origin.y + scale * m_modelBox->max().y);
    return Math::Max(leastRise, Math::Min(centred, mostRise));
}

// ---- Turning the model ----

void UIPanelTitanframe::OnPointerDown()
{
    m_vecStartPoint = PointerPoint();
    m_bIsPressed = true;
}

void UIPanelTitanframe::OnPointerUp()
{
    m_bIsPressed = false;
    m_vecStartPoint = {};
}

void UIPanelTitanframe::RotateByDrag()
{
    if (!m_TitanframeActorObject || m_vecStartPoint == Vector3{})
        return;
    const Vector3 current = PointerPoint();
    const float distance = Vector2::Distance({m_vecStartPoint.x, m_vecStartPoint.y}, {current.x, current.y});
    const Handle<Node> model = m_TitanframeActorObject->node();
    const Vector3 angles = model->localEulerAngles();
    if (m_vecStartPoint.x < current.x)
        model->localEulerAngles({m_vTitanframeRotation.x, angles.y - DragTurn * distance, m_vTitanframeRotation.z});
    else if (m_vecStartPoint.x > current.x)
        model->localEulerAngles({m_vTitanframeRotation.x, angles.y + DragTurn * distance, m_vTitanframeRotation.z});
    m_vecStartPoint = current;
}

// ---- Obtaining and equipping ----

void UIPanelTitanframe::OnClickSummon()
{
    if (!m_SelectedTitanframeInfo || m_SelectedTitanframeInfo->m_eState != State::FINISH_COLLECT)
        return;
    if (Vorn5DataManager::isReceivedGuideQuestTitanframe())
        return CommonUI::OpenConfirmGetTitanframe(m_iSelectedTitanframeId, {this, &UIPanelTitanframe::AskToObtain});
    const auto text = StringData::FormatLocalizedString(
        "STRING_CODE_TITANFRAME_SUMMON_NO_MONEY", StringData::GetLocalizedString(m_SelectedTitanframeData->m_szName));
    GlobalTopUI::OpenOkPopUp(PopupText::Finished(text), {this, &UIPanelTitanframe::ObtainForFree});
}

void UIPanelTitanframe::AskToObtain()
{
    const auto item = m_lstTitanframes.Find(
        [this](const Handle<UITitanframeItem>& entry) { return entry->TitanframeId() == m_iSelectedTitanframeId; });
    if (item)
        item->CheckActivePrice();
}

void UIPanelTitanframe::ObtainForFree()
{
    NetworkManager::RequestGetTitanframe(m_iSelectedTitanframeId);
}

void UIPanelTitanframe::OnClickEquip()
{
    if (!m_SelectedTitanframeInfo || m_SelectedTitanframeInfo->m_eState != State::READY)
        return;
    NetworkManager::RequestEquipTitanframe(UserManager::GetEquippedTitanframeId(), m_iSelectedTitanframeId);
}

void UIPanelTitanframe::OnClickNeedItem(int iItemId, int iNeedAmount)
{
    CommonUI::OpenMaterialInfoPopup(iItemId, iNeedAmount);
}

// ---- Visiting ----

void UIPanelTitanframe::SetupVisitOtherUser(bool bVisit)
{
    VisitorView::Show(bVisit, m_arrDisableUIForVisitOtherUser.span());
}

// ---- After the first robot ----

void UIPanelTitanframe::OnCutSceneFinished()
{
    if (const auto window = UIWindowManager::Find<UIPanelTitanframe>(WindowNames::TITANFRAME_WINDOW_NAME);
        window && window->node()->activeInHierarchy() && window->m_SelectedTitanframeData)
        window->LoadModel();
    TransformationCutSceneManager::OnCutSceneFinished.Remove(&UIPanelTitanframe::OnCutSceneFinished);
    if (appRateAsked() || !UserManager::IsTitanframeFirstGet())
        return;
    GlobalTopUI::OpenYesNoPopUp("UI_POPUP_평점관리1", &UIPanelTitanframe::OnClickCheckAppRateYes,
                                &UIPanelTitanframe::OnClickAppRateNo);
    appRateAsked(true);
}

void UIPanelTitanframe::OnClickCheckAppRateYes()
{
    GlobalTopUI::OpenYesNoPopUp("UI_POPUP_평점관리2", &UIPanelTitanframe::OnClickMoveAppRateYes,
                                &UIPanelTitanframe::OnClickAppRateNo);
}

void UIPanelTitanframe::OnClickMoveAppRateYes()
{
    CommonUI::OpenAppRatePage();
}

void UIPanelTitanframe::OnClickAppRateNo()
{
    GlobalTopUI::OpenOkPopUp("UI_POPUP_평점관리3");
}

} // namespace orvex
