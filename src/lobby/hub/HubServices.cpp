#include "lobby/hub/HubServices.h"

#include "lobby/hub/UIHubTopBar.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/scene/Engine.h"
#include "platform/ui/AfterLayout.h"

namespace orvex {

namespace {

/// Before what fits itself to the layout: what stands below the bar is moved, and laid out again, first.
constexpr int BeforeTheFitters = AfterLayout::StepOrder - 1;

// Hangar at 432x768 after a live resize: the top bar's lines, the screens below them and the robot framed between the
// panels settle in the frame of the resize, where the robot was drawn at the former shape's size for a frame and over
// the panels for another, while the bar fitted its lines and the hangar framed the robot in their late updates, each
// from the layout of the frame before.
const FrameStep settleUnderTheTopBar(Phase::Layout, "hub under its top bar", &UIHubTopBar::FitShownBars,
                                     BeforeTheFitters);

/// Runs the step on the live hub, if there is one.
template <class Step>
void OnHub(Step&& step)
{
    if (const auto hub = UILobbyScene::lobbySceneUI())
        step(*hub);
}

} // namespace

bool HubServices::IsLive()
{
    return static_cast<bool>(UILobbyScene::lobbySceneUI());
}

bool HubServices::IsHub(const UIFocusWindow& window)
{
    return dynamic_cast<const UILobbyScene*>(&window) != nullptr;
}

bool HubServices::IsInFront()
{
    const auto hub = UILobbyScene::lobbySceneUI();
    return hub && hub->isFocused();
}

void HubServices::SetPanelTitle(const std::string& title)
{
    UILobbyScene::SetPanelTitle(title);
}

void HubServices::ShowHonorPoint(bool bShow)
{
    UILobbyScene::ShowHonorPoint(bShow);
}

void HubServices::ShowGuildCoin(bool bShow)
{
    UILobbyScene::ShowGuildCoin(bShow);
}

void HubServices::ShowPiecePoint(bool bShow)
{
    UILobbyScene::ShowPiecePoint(bShow);
}

void HubServices::ShowDimRiftPoint(bool bShow)
{
    UILobbyScene::ShowDimRiftPoint(bShow);
}

void HubServices::SwitchCanvasMode(CanvasMode mode)
{
    UILobbyScene::SwitchCanvasMode(mode);
}

void HubServices::SetTutorialLobby(TUTORIAL_KIND kind)
{
    OnHub([&](UILobbyScene& hub) { hub.SetTutorialLobby(kind); });
}

void HubServices::SetTutorialLobbyForce(TUTORIAL_KIND kind)
{
    OnHub([&](UILobbyScene& hub) { hub.SetTutorialLobbyForce(kind); });
}

void HubServices::GoHome()
{
    OnHub([](UILobbyScene& hub) { hub.OnClickHomeButton(); });
}

void HubServices::ScrollLobbyIcon(int index)
{
    OnHub([&](UILobbyScene& hub) { hub.ScrollLobbyIcon(index); });
}

void HubServices::SetNoShowPopupPackage()
{
    OnHub([](UILobbyScene& hub) { hub.SetNoShowPopupPackage(); });
}

void HubServices::RefreshLevelLimitContents()
{
    OnHub([](UILobbyScene& hub) { hub.RefreshLevelLimitContents(); });
}

void HubServices::SetPassIcon()
{
    OnHub([](UILobbyScene& hub) { hub.SetPassIcon(); });
}

void HubServices::InitLobbyAdReward()
{
    OnHub([](UILobbyScene& hub) { hub.InitLobbyAdReward(); });
}

void HubServices::ClearChatInfo()
{
    OnHub([](UILobbyScene& hub) { hub.ClearChatInfo(); });
}

void HubServices::SetDirectionalLightVisible(bool bShow)
{
    OnHub([&](UILobbyScene& hub) { hub.SetDirectionalLightVisible(bShow); });
}

START_MODE HubServices::startMode()
{
    return UILobbyScene::startMode();
}

void HubServices::startMode(START_MODE mode)
{
    UILobbyScene::startMode(mode);
}

void HubServices::IsBuyStamina(bool value)
{
    UILobbyScene::IsBuyStamina(value);
}

void HubServices::InitConnectMsg()
{
    UILobbyScene::InitConnectMsg();
}

} // namespace orvex
