// The hub's two views, the robot lobby, the top bar, the tutorial hooks and the visit of another player's lobby.

#include "lobby/hub/UILobbyScene.h"
#include "battle/stage/cameras/LobbyCamera.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "lobby/scene/LobbyScene.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/robots/UIPanelTitanframeHanger.h"
#include "screens/robots/UIPanelTitanframeLobby.h"
#include "screens/robots/UIPopupTitanframeLobbyDoor.h"
#include "startup/LobbyLoginManager.h"
#include "state/IDeck.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

namespace {

// Seconds, passed to ChangeBGM as the fade when ChangeLobby brings the flat lobby back.
constexpr float BgmCrossFade = 2.0f;
constexpr float RobotLobbyTopAlpha = 0.3f;

// The three modes count as one here, so that going home leaves by the door from whichever of them
// the player is in.
bool IsRobotMode(UILobbyScene::LOBBY_MODE mode)
{
    using enum UILobbyScene::LOBBY_MODE;
    return mode == TITANFRAME_LOBBY || mode == TITANFRAME_HANGER || mode == TITANFRAME_PARTS;
}

// Null whenever the player is outside the lobby scene, so each caller tests the result before
// using it. LobbyScene::current() is asked only once isInLobbyNow() has confirmed the scene.
Handle<LobbyScene> Lobby()
{
    return LobbyScene::isInLobbyNow() ? LobbyScene::current() : nullptr;
}

} // namespace

// Swaps the hub between its normal content and the robot lobby. Entering leaves m_eLobbyMode
// untouched in this body and opens the hanger window; leaving sets LOBBY_2D here and changes the
// music back.
void UILobbyScene::ChangeLobby(bool bShow)
{
    if (bShow) {
        ShowTitanframeHanger();
    } else {
        m_eLobbyMode = LOBBY_MODE::LOBBY_2D;
        if (SoundManager::IsInstantiated())
            SoundManager::Instance()->ChangeBGM(LobbyBgm, BgmCrossFade, false);
    }
    SetActiveEx(m_objTitanframeLobby, bShow);
    // The two arrays are opposites driven by the same flag, so an object belongs in one of them
    // only. In both, it would end up following m_arrShowByTfLobby, which is applied last.
    for (const auto& obj : m_arrHideByTfLobby)
        SetActiveEx(obj, !bShow);
    for (const auto& obj : m_arrShowByTfLobby)
        SetActiveEx(obj, bShow);
    // Only the alpha differs: the bar's background is white at 0.3 in the robot lobby and opaque
    // white elsewhere.
    _uiPanelTopBackground->color(bShow ? Color(1, 1, 1, RobotLobbyTopAlpha) : Color::white);
}

namespace {

/// The flat view's sky and middle give way to the 3D lobby behind them, and the view button turns round.
void ShowFlatParts(const UILobbyScene& hub, bool bShow3DLobby)
{
    for (const std::string_view part : {"Flat", "Play", "View3D"})
        if (const auto node = hub.node()->FindDescendant(part))
            node->SetActive(!bShow3DLobby);
    if (const auto node = hub.node()->FindDescendant("View2D"))
        node->SetActive(bShow3DLobby);
}

} // namespace

// Changes what the hub shows and its mode, nothing more; ShowLobbyView adds the stored flag, the
// server message and the camera. Asking for the view already shown refreshes the flat parts and
// then returns early.
void UILobbyScene::ChangeLobbyView(bool bShow3DLobby)
{
    // A request for the flat view made from a robot mode leaves these nodes as they are; every
    // other combination sets them. For example, TITANFRAME_HANGER with false skips the call, while
    // TITANFRAME_HANGER with true makes it.
    if (m_eLobbyMode == LOBBY_MODE::LOBBY_2D || m_eLobbyMode == LOBBY_MODE::LOBBY_3D || bShow3DLobby)
        ShowFlatParts(*this, bShow3DLobby);
    if (bShow3DLobby) {
        if (m_eLobbyMode == LOBBY_MODE::LOBBY_3D)
            return;
        m_eLobbyMode = LOBBY_MODE::LOBBY_3D;
        // A hide still pending from the last switch to 2D has to be stopped before the scene
        // objects are shown, or it could hide them again under the 3D view.
        if (coDisabledLobbySceneMesh) {
            StopRoutine(*coDisabledLobbySceneMesh);
            coDisabledLobbySceneMesh.reset();
        }
        if (const auto lobby = Lobby())
            lobby->HideLobbySceneObject(false);
        return;
    }
    if (m_eLobbyMode == LOBBY_MODE::LOBBY_2D)
        return;
    m_eLobbyMode = LOBBY_MODE::LOBBY_2D;
    coDisabledLobbySceneMesh = StartRoutine(DisabledLobbySceneMesh());
}

Routine UILobbyScene::DisabledLobbySceneMesh()
{
    if (const auto lobby = Lobby())
        lobby->HideLobbySceneObject(true);
    // The wait puts the reset in a later frame than the start. Were the body to run through inside
    // StartRoutine, the caller's assignment would come after the reset and keep a handle to a
    // finished routine.
    co_await NextFrame();
    coDisabledLobbySceneMesh.reset();
}

namespace {

// Shared path of both view buttons. It keeps four things in step: the hub's nodes and mode, the
// flag in Vorn5DataManager, the server's record and the camera. A change of view that skips it
// leaves the others behind.
void ShowLobbyView(UILobbyScene& hub, bool bShow3D)
{
    const auto lobby = Lobby();
    const auto camera = lobby ? lobby->LobbyCamera() : nullptr;
    // While the camera reports IsEnterLobby3D, requests in both directions are dropped before
    // anything has changed. Without a lobby scene there is no camera to ask, and the rest still
    // runs.
    if (camera && camera->IsEnterLobby3D())
        return;
    hub.ChangeLobbyView(bShow3D);
    Vorn5DataManager::IsEnter3DLobby(bShow3D);
    if (OrvexRPGNetwork::IsInstantiated())
        OrvexRPGNetwork::Instance()->SEND_P_LOBBY_UI_CHANGE_REQ(
            UserManager::UserNo(), bShow3D ? ELobbyUiType::LOBBY_3D : ELobbyUiType::LOBBY_2D);
    if (camera)
        camera->SetEnter3DLobbyMode(bShow3D);
}

} // namespace

void UILobbyScene::OnClickShow2DLobby()
{
    ShowLobbyView(*this, false);
}

void UILobbyScene::OnClickShow3DLobby()
{
    ShowLobbyView(*this, true);
}

// Usable without a hub pointer, and does nothing when no hub exists. It takes the button's path,
// so the camera check in ShowLobbyView can still turn it down.
void UILobbyScene::Open3DLobbyForce()
{
    if (s_curLobbyUI)
        s_curLobbyUI->OnClickShow3DLobby();
}

void UILobbyScene::InitLobbyView(bool /*bInTutorial*/)
{
    // Going through the button handler rather than ChangeLobbyView resets the stored flag, the
    // server and the camera along with the view.
    if (Vorn5DataManager::IsEnter3DLobby())
        OnClickShow2DLobby();
}

void UILobbyScene::OnClickTitanframeLobby()
{
    switch (UserManager::CheckTitanframeHangerOpen()) {
    case EShowStep::OPEN: OpenTitanframeLobby(true); break;
    case EShowStep::EPICCLOSE:
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AVAILABLE_WHEN_TITANFRAME_HANGER_EPIC_CLOSE");
        break;
    case EShowStep::UNSUMMONTITANFRAME:
        GlobalTopUI::OpenOkPopUp("STRING_CODE_AVAILABLE_WHEN_TITANFRAME_HANGER_NEEDTITANFRAME");
        break;
    // Any other step is ignored without a message.
    default: break;
    }
}

// Opens the door popup and hands it the direction; the mode is not changed here. Opening is
// refused only in TITANFRAME_LOBBY, so the hanger and parts modes still get the door.
void UILobbyScene::OpenTitanframeLobby(bool bOpen)
{
    if (bOpen && m_eLobbyMode == LOBBY_MODE::TITANFRAME_LOBBY)
        return;
    if (const auto door = UIWindowManager::Open<UIPopupTitanframeLobbyDoor>(POPUP_TITANFRAME_LOBBY_DOOR_NAME))
        door->ShowTitanframeLobby(bOpen);
}

void UILobbyScene::ShowTitanframeHanger()
{
    if (const auto hanger = UIWindowManager::Open<UIPanelTitanframeHanger>(TITANFRAME_HANGER_WINDOW_NAME))
        hanger->InitWindow();
}

void UILobbyScene::OnClickBackButton()
{
    // Mends a black screen: a back while the door still played restarted it past the clip's switch, so that it
    // closed without switching the lobby back and left the base with no window.
    const Handle<Node> door = UIWindowManager::FindInstance(POPUP_TITANFRAME_LOBBY_DOOR_NAME);
    // The popup's node can be found while inactive, so its presence alone does not block the
    // button; it must also be active in the hierarchy.
    if (UIPanelTitanframeLobby::s_bIsMoveAnimation || (door && door->activeInHierarchy()))
        return;
    // Copied before the close, because closing a window may change m_eLobbyMode and the choice
    // below depends on where the player was. From TITANFRAME_PARTS a back leads to the hanger, and
    // a back from TITANFRAME_HANGER leaves through the door.
    const LOBBY_MODE mode = m_eLobbyMode;
    if (const auto focused = GetFocusedWindow())
        focused->OnClickClose();
    if (mode == LOBBY_MODE::TITANFRAME_LOBBY || mode == LOBBY_MODE::TITANFRAME_PARTS)
        ShowTitanframeHanger();
    else if (mode == LOBBY_MODE::TITANFRAME_HANGER)
        OpenTitanframeLobby(false);
}

namespace {

/// Before the first login the hub waits for the first series; going home would close the choice and leave the
/// login waiting for ever.
bool IsChoosingFirstSeries()
{
    return LobbyLoginManager::selectProgress == KESTREL_SELECT_PROGRESS::WAIT_KESTREL_SELECT;
}

} // namespace

// Unlike the back button, this skips the hanger step: from any robot mode it goes straight to the
// door.
void UILobbyScene::OnClickHomeButton()
{
    if (IsChoosingFirstSeries())
        return;
    CloseAllWindow();
    if (IsRobotMode(m_eLobbyMode))
        OpenTitanframeLobby(false);
}

void UILobbyScene::SetHomeOptionButton(bool bIsLobbyFocused)
{
    m_objOptionButton->SetActive(bIsLobbyFocused);
    // Options and home are never shown together. With a window focused during the first series
    // choice, both are hidden, which matches OnClickHomeButton refusing to act then.
    m_objHomeButton->SetActive(!bIsLobbyFocused && !IsChoosingFirstSeries());
    ShowTopBarUnlessChoosingFirstSeries();
}

void UILobbyScene::ShowTopBarUnlessChoosingFirstSeries()
{
    // Mended: the bar holds nothing before the first login, and its empty shade stood over the top of the series
    // screen. A visit hides the bar by itself.
    if (!UserManager::IsVisitOtherUser())
        _uiPanelTopBackground->node()->SetActive(!IsChoosingFirstSeries());
}

void UILobbyScene::ShowBackButton(bool bActive)
{
    m_objBackButton->SetActive(bActive);
}

void UILobbyScene::ShowUserLevelName(bool bActive)
{
    m_objLevelName->SetActive(bActive && !UserManager::IsVisitOtherUser());
}

void UILobbyScene::ShowOwnBar()
{
    ShowUserLevelName(true);
    ShowBackButton(false);
    SetHomeOptionButton(true);
}

void UILobbyScene::SetPanelTitle(const std::string& szTitle)
{
    const auto hub = s_curLobbyUI;
    if (!hub)
        return;
    // The key is built from the title, so "SHOP" would look up "UI_BACK_SHOP". The label is
    // optional; the buttons below are updated without it.
    if (hub->m_txtWindowTitle)
        hub->m_txtWindowTitle->text(Text::ToUpper(StringData::GetLocalizedString("UI_BACK_" + szTitle)));
    // An empty title stands for the hub itself: the back button goes and the level name returns,
    // except during a visit.
    hub->ShowBackButton(!szTitle.empty());
    hub->ShowUserLevelName(szTitle.empty());
}

void UILobbyScene::SwitchCanvasMode(CanvasMode mode)
{
    const auto hub = s_curLobbyUI;
    const Handle<Canvas> canvas = hub ? Canvas::RootOf(*hub->node()) : nullptr;
    if (canvas && canvas->mode() != mode)
        canvas->mode(mode);
}

void UILobbyScene::SetDirectionalLightVisible(bool bShow)
{
    SetActiveEx(m_objDirectionalLight, bShow);
}

// Ignored until s_bLobbyTutorialFinished is set; SetTutorialLobbyForce skips that check and passes
// true as the last argument.
void UILobbyScene::SetTutorialLobby(TUTORIAL_KIND tutorialKind)
{
    if (TutorialLobby::s_bLobbyTutorialFinished)
        TutorialLobby::SetTutorialLobbyByKind(m_transContentsTutorial, tutorialKind, false);
}

void UILobbyScene::SetTutorialLobbyForce(TUTORIAL_KIND tutorialKind)
{
    TutorialLobby::SetTutorialLobbyByKind(m_transContentsTutorial, tutorialKind, true);
}

// Returns true while the main tutorial is incomplete, without trying to start a lobby one. After
// that the result is whether one started, with a reserved kind taking precedence over the search
// by condition.
bool UILobbyScene::CheckTutorialInLobbyHome()
{
    bool started = true;
    if (TutorialManager::isTutorialComplete()) {
        started = TutorialLobby::s_eReservedTutorialKind != TUTORIAL_KIND::NONE
                      ? TutorialLobby::SetTutorialLobbyByKind(m_transContentsTutorial,
                                                              TutorialLobby::s_eReservedTutorialKind, false)
                      : TutorialLobby::SetTutorialLobbyByCondition(m_transContentsTutorial);
    }
    InitLobbyView(false);
    return started;
}

void UILobbyScene::SetupVisitOtherUser(bool isVisitOtherUser)
{
    for (const auto& obj : m_arrEnableUIForVisitOtherUser)
        SetActiveEx(obj, isVisitOtherUser);
    for (const auto& obj : m_arrDisableUIForVisitOtherUser)
        SetActiveEx(obj, !isVisitOtherUser);
    const auto& visit = UserManager::s_visitOtherUserInfo;
    m_txtVisitOtherUserLabel->text(
        StringData::FormatLocalizedString("STRING_CODE_VISIT_OTHER_USER_LEVEL_NAME", visit.level, visit.name));
    // The robot button and the new marks are touched only for a visit; in the player's own lobby
    // this call leaves them alone.
    if (!isVisitOtherUser)
        return;
    // During a visit the robot table is the visited player's.
    m_objTitanframe->SetActive(UserManager::DicUserTitanframeInfo().Count() > 0);
    for (const auto& mark : SceneManager::FindComponents<UINewIcon>(true))
        mark->SetActive(false);
}

void UILobbyScene::OnClickLeaveVisitUser()
{
    // Cleared before entering, so that the lobby is set up with the visit already over.
    UserManager::ClearVisitOtherUser();
    LobbyScene::EnterLobby();
}

// Rebuilds the models from scratch, one for each usable slot. With no slots it returns before
// destroying anything.
void UILobbyScene::InitCharacterModels(const IDeck* currentDeck)
{
    if (m_arrTransCharModels.IsEmpty())
        return;
    for (const auto& [index, model] : m_sltCharModels) {
        if (model)
            Destroy(model->node());
    }
    // The destroyed models must leave the map before the loop adds the same slot numbers again.
    m_sltCharModels.Clear();
    for (int k = 0; k < m_arrTransCharModels.Count(); ++k) {
        if (!m_tmplCharModel || !m_arrTransCharModels[k])
            continue;
        const Handle<Node> instance = Instantiate(m_tmplCharModel, m_arrTransCharModels[k]);
        const auto model = instance ? instance->GetComponent<UICharacterModel>() : nullptr;
        if (!model)
            continue;
        // k is both the slot and the deck position, and skipped slots leave gaps. With slots 0 to
        // 2 and slot 1 null, the keys are 0 and 2, holding the deck's characters 0 and 2.
        m_sltCharModels.Add(k, model);
        // Without a deck the models are still created and recorded, but get neither a character
        // nor the click handler.
        if (currentDeck)
            model->InitCharacter(currentDeck->GetCharacter(k), false, {this, &UILobbyScene::OnClickCharacterModel},
                                 false);
    }
}

void UILobbyScene::OnClickCharacterModel(int64_t charUID)
{
    if (const auto screen = UIWindowManager::Open<UIPanelCharacterInfo>(CHARACTER_WINDOW_NAME))
        screen->InitUserKestrelInfo(UserManager::GetCharacter(charUID));
}

} // namespace orvex
