/*
 * Lists the player's ready and equipped robots and takes the chosen one to the hangar, after a
 * rail ride between two platforms if it is not the robot already held. InitWindow keeps the robot
 * it is given, places the camera and fills the list; a tap on an entry starts
 * CrtChangeHangerTitanframe, which waits out the animations, opens the hangar and closes this
 * window. For a ride, InitContainer picks the platform root for the new model, and the hangar's
 * listener on onEventCreateTitanframe puts it there.
 */
#include "screens/robots/UIPanelTitanframeLobby.h"

#include "assets/ManagedObject.h"
#include "assets/ObjectPoolManager.h"
#include "foundation/SoundManager.h"
#include "lobby/hub/HubServices.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/ui/ScrollView.h"
#include "screens/robots/RobotBaseView.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/robots/UITitanframeLobbyItem.h"
#include "state/UserManager.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPanelTitanframeLobby, UIFocusWindow)
{
    // Two animators are at work: m_aniController plays the window's own "Disappear", while
    // m_animatorContainer moves the hub's platforms.
    FIELDS(m_scrollRect, m_gridItemRoot, m_objScrollNext, m_objScrollPrev, m_objTouchBlock, m_aniController,
           m_animatorContainer, m_trUICamera);
    METHODS(OnChangeScrollView, OnClickClose);
}

namespace {

using State = TitanframeInfo::STATE;

constexpr auto PanelTitle = "타이탄프레임";
constexpr auto MonorailSound = "010_Bundles/Sound/UI/Monorail2.wav";
constexpr float TutorialDelay = 1;
constexpr float MoveDelay = 0.3f;
// Waited before the sound and then taken off the wait for the ride's end, so a change here shifts
// the sound without lengthening the ride.
constexpr float SoundDelay = 0.3f;

const FrameStep restoreDefaults(Phase::Shutdown, "robot lobby rail move", &UIPanelTitanframeLobby::RestoreDefaults);

// None without a hub; ModelsUnder, MoveModels and the hangar's listener all accept an empty root.
Handle<Node> PlatformRoot(bool bLeft)
{
    const auto hub = UILobbyScene::lobbySceneUI();
    if (!hub)
        return nullptr;
    return bLeft ? hub->TitanframeRootLeft() : hub->TitanframeRootRight();
}

/// The pooled models under a platform root, taken before any of them moves.
List<Handle<ManagedObject>> ModelsUnder(const Handle<Node>& root)
{
    List<Handle<ManagedObject>> models;
    if (!root)
        return models;
    // Callers reparent or return the models, which would upset a loop over live children: with
    // child 0 gone, child 1 becomes child 0 while k goes on to 1, and it is passed over. Children
    // without a ManagedObject are neither moved nor returned.
    for (int k = 0; k < root->childCount(); ++k) {
        if (const auto model = root->GetChild(k)->GetComponent<ManagedObject>())
            models.Add(model);
    }
    return models;
}

} // namespace

// The flag is static and outlives any one window, so it has a reset that needs no instance.
void UIPanelTitanframeLobby::RestoreDefaults()
{
    s_bIsMoveAnimation = false;
}

void UIPanelTitanframeLobby::OnCreate()
{
    UIFocusWindow::OnCreate();
    const auto hub = UILobbyScene::lobbySceneUI();
    if (!hub)
        return;
    if (!m_animatorContainer && hub->TitanframeContainerRoot())
        m_animatorContainer = hub->TitanframeContainerRoot()->GetComponent<Animator>();
    RobotBaseView::FindCamera(m_trUICamera);
}

void UIPanelTitanframeLobby::OnDestroy()
{
    // Mends a dead back button: a window that goes during a rail move (a log-out, a lost connection) never closes, and
    // would leave the hub waiting for the move into the next login.
    s_bIsMoveAnimation = false;
    UIFocusWindow::OnDestroy();
}

void UIPanelTitanframeLobby::OnEnable()
{
    UIFocusWindow::OnEnable();
    // As the hangar and the parts' view do, so that a lobby shown again without being set up anew drives the camera.
    RobotBaseView::TakeCamera(*this);
}

void UIPanelTitanframeLobby::OnDisable()
{
    // Mends a dead list: a ride cut short by the home button stops with the window, and its touch block would cover
    // the entries at the next opening.
    m_objTouchBlock->SetActive(false);
    RobotBaseView::GiveCameraBack(*this, m_trUICamera);
    UIFocusWindow::OnDisable();
}

void UIPanelTitanframeLobby::OnFocused()
{
    UIFocusWindow::OnFocused();
    if (const auto hub = UILobbyScene::lobbySceneUI())
        hub->SetLobbyMode(UILobbyScene::LOBBY_MODE::TITANFRAME_LOBBY);
    HubServices::SetPanelTitle(PanelTitle);
    RobotBaseView::PlayMusic();
}

// Without a robot nothing changes: no list is built and the camera is not placed.
void UIPanelTitanframeLobby::InitWindow(const Ref<TitanframeInfo>& titanframeInfo)
{
    if (!titanframeInfo)
        return;
    if (!UserManager::DidTutorialKind(int64_t(TUTORIAL_KIND::TITANFRAME_HANGER_LOBBY)))
        StartRoutine(CrtTutorial());
    m_titanframeInfo = titanframeInfo;
    // Sought here too, because OnCreate returns before its own search when there is no hub.
    RobotBaseView::FindCamera(m_trUICamera);
    // Nothing turns the camera while this window is shown.
    RobotBaseView::PlaceCamera(*this, m_trUICamera, CAM_POSITION, Quaternion::identity);
    InitTitanframeSlot();
}

Routine UIPanelTitanframeLobby::CrtTutorial()
{
    co_await Seconds(TutorialDelay);
    HubServices::SetTutorialLobby(TUTORIAL_KIND::TITANFRAME_HANGER_LOBBY);
}

void UIPanelTitanframeLobby::InitTitanframeSlot()
{
    m_gridItemRoot->ClearItems();
    List<Ref<TitanframeInfo>> robots = UserManager::UserTitanframeInfo().Values();
    // Ascending ids match the ride's direction: with 3, 5 and 8 listed and 5 held, choosing 3
    // rides left and choosing 8 rides right.
    robots.Sort([](const Ref<TitanframeInfo>& a, const Ref<TitanframeInfo>& b) {
        return a->TitanframeId() < b->TitanframeId();
    });
    const int shownId = m_titanframeInfo ? m_titanframeInfo->TitanframeId() : 0;
    for (const auto& robot : robots) {
        if (robot->m_eState != State::READY && robot->m_eState != State::EQUIPPED)
            continue;
        if (const auto item = m_gridItemRoot->CreateItem<UITitanframeLobbyItem>())
            item->initItem(robot, {this, &UIPanelTitanframeLobby::OnClickTitanframeItem},
                           robot->TitanframeId() == shownId);
    }
}

void UIPanelTitanframeLobby::OnChangeScrollView(Vector2 position)
{
    if (!m_scrollRect || m_gridItemRoot->itemCount() <= SCROLL_POSSIBLE_COUNT)
        return;
    if (position.x <= 0) {
        if (m_objScrollNext)
            m_objScrollNext->SetActive(true);
    } else if (position.x >= 1) {
        if (m_objScrollPrev)
            m_objScrollPrev->SetActive(true);
    } else {
        if (m_objScrollNext)
            m_objScrollNext->SetActive(false);
        if (m_objScrollPrev)
            m_objScrollPrev->SetActive(false);
    }
}

// The touch block goes up before the first wait, so that a second tap cannot start another ride
// over this one.
void UIPanelTitanframeLobby::OnClickTitanframeItem(const Ref<TitanframeInfo>& titanframeInfo)
{
    s_bIsMoveAnimation = true;
    m_objTouchBlock->SetActive(true);
    m_aniController->SetTrigger("Disappear");
    StartRoutine(CrtChangeHangerTitanframe(titanframeInfo));
}

// The robot is taken by value because the routine outlives the call that starts it; a reference
// parameter could dangle after the first wait.
Routine UIPanelTitanframeLobby::CrtChangeHangerTitanframe(Ref<TitanframeInfo> titanframeInfo)
{
    co_await Seconds(m_aniController->GetCurrentState(0).length);
    const bool bSame =
        !titanframeInfo || !m_titanframeInfo || titanframeInfo->TitanframeId() == m_titanframeInfo->TitanframeId();
    if (!bSame) {
        // The direction needs the former robot, so it is worked out before m_titanframeInfo is
        // replaced; InitContainer then reads the new robot's id from that field.
        const bool bMoveLeft = titanframeInfo->TitanframeId() < m_titanframeInfo->TitanframeId();
        co_await Seconds(MoveDelay);
        m_titanframeInfo = titanframeInfo;
        InitContainer(true, bMoveLeft);
        if (m_animatorContainer)
            m_animatorContainer->SetBool(bMoveLeft ? "MoveLeft" : "MoveRight", true);
        // The direction stays set for one frame for the animator to act on, then both are cleared
        // so that it does not carry over into the next ride.
        co_await NextFrame();
        if (m_animatorContainer) {
            m_animatorContainer->SetBool("MoveLeft", false);
            m_animatorContainer->SetBool("MoveRight", false);
        }
        co_await Seconds(SoundDelay);
        if (SoundManager::IsInstantiated())
            SoundManager::Instance()->PlayEffect(MonorailSound);
        // Read once the ride has begun, to get the length of its state and not of the one before.
        // A state of 2 seconds leaves 1.7 to wait, as 0.3 went by before the sound.
        const float moveLength = m_animatorContainer ? m_animatorContainer->GetCurrentState(0).length : 0;
        co_await Seconds(moveLength - SoundDelay);
    }
    if (const auto hanger = UIWindowManager::Open<UIPanelTitanframeHanger>(WindowNames::TITANFRAME_HANGER_WINDOW_NAME))
        hanger->InitWindow(m_titanframeInfo);
    m_objTouchBlock->SetActive(false);
    OnClickClose();
}

void UIPanelTitanframeLobby::OnClickClose()
{
    s_bIsMoveAnimation = false;
    UIFocusWindow::OnClickClose();
}

// _eBasePosition names the side opposite the robot last brought in: a ride left creates it under
// the left root and stores RIGHT, a ride right does the reverse. Two rides right in a row show why
// it is kept: the first leaves its robot under the right root and stores LEFT; the second
// therefore moves that robot to the left root and creates the next under the right one.
void UIPanelTitanframeLobby::InitContainer(bool bMove, bool bLeft)
{
    const int robotId = m_titanframeInfo ? m_titanframeInfo->TitanframeId() : 0;
    if (!bMove) {
        onEventCreateTitanframe.Raise(robotId, PlatformRoot(true));
        return;
    }
    const auto hub = UILobbyScene::lobbySceneUI();
    const auto container = hub ? hub->TitanframeContainerRoot() : nullptr;
    if (bLeft) {
        if (_eBasePosition == ENUM_BASE_POSITION::LEFT) {
            // The robot in view already stands under the right root, so only the left one has to
            // be emptied for the new model.
            ClearTitanframeBase(true);
        } else {
            // The right root is emptied before the robot in view moves there; the other way round,
            // that robot would go back to the pool too.
            ClearTitanframeBase(false);
            MoveModels(PlatformRoot(true), PlatformRoot(false));
        }
        if (container)
            container->localPosition(CONTAINER_ROOT_POS_LEFT);
        _eBasePosition = ENUM_BASE_POSITION::RIGHT;
        onEventCreateTitanframe.Raise(robotId, PlatformRoot(true));
        return;
    }
    if (_eBasePosition == ENUM_BASE_POSITION::LEFT) {
        ClearTitanframeBase(true);
        MoveModels(PlatformRoot(false), PlatformRoot(true));
    } else {
        ClearTitanframeBase(false);
    }
    if (container)
        container->localPosition(CONTAINER_ROOT_POS_RIGHT);
    _eBasePosition = ENUM_BASE_POSITION::LEFT;
    // The hangar answers from its OnCreate until its OnDestroy, first returning to the pool the
    // models still under this root.
    onEventCreateTitanframe.Raise(robotId, PlatformRoot(false));
}

void UIPanelTitanframeLobby::ClearTitanframeBase(bool bLeft)
{
    for (const auto& model : ModelsUnder(PlatformRoot(bLeft)))
        ObjectPoolManager::PushInstance(model);
}

void UIPanelTitanframeLobby::MoveModels(const Handle<Node>& from, const Handle<Node>& to)
{
    if (!to)
        return;
    for (const auto& model : ModelsUnder(from)) {
        // The local placement is reset so that the robot stands under its new root just as a newly
        // created one does.
        model->node()->SetParent(to, false);
        model->node()->localPosition(Vector3::zero);
        model->node()->localRotation(Quaternion::identity);
        model->node()->localScale(Vector3::one);
    }
}

} // namespace orvex
