#include "lobby/research/UIResearchHUD.h"

#include "battle/stage/cameras/FreeCamera.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "features/social/UIPopupChat.h"
#include "lobby/hub/UILobbyScene.h"
#include "lobby/research/ResearchScene.h"
#include "lobby/research/UIResearchSlotItem.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "screens/items/UIPopupRewardGet.h"
#include "startup/EngineManager.h"
#include "state/ResearchManager.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

/// How far a slot's researchers stand from its subject on the door's side, at most: the lab formation's nearest
/// places, and a figure's half-width.
constexpr float ResearchersReach = 2.6f;

} // namespace

REFLECT(UIResearchHUD, Component)
{
    FIELDS(m_gridSlotRoot, m_RewardPopup);
    METHODS(OnClickChat, OnClickExit, OnClickBuyStamina, OnClickBuyCrystal, OnClickBuyGold);
}

void UIResearchHUD::OnCreate()
{
    s_current = this;
}

void UIResearchHUD::OnDestroy()
{
    if (s_current.get() == this)
        s_current = nullptr;
}

void UIResearchHUD::InitResearch()
{
    m_gridSlotRoot->ClearItems();
    const auto& slots = ResearchManager::Instance()->slots();
    for (int index = 0; index < slots.Count(); ++index) {
        if (const auto cell = m_gridSlotRoot->CreateItem<UIResearchSlotItem>(true))
            cell->InitSlot(index + 1, slots[index]);
    }
}

void UIResearchHUD::OnClickResearchSlot(int index)
{
    if (const auto cell = m_gridSlotRoot->GetItem<UIResearchSlotItem>(index))
        cell->OnClickSlot();
}

void UIResearchHUD::OnClickChat()
{
    if (const auto chat = UIWindowManager::Open<UIPopupChat>(WindowNames::CHATTING_WINDOW_NAME))
        chat->InitChat();
}

void UIResearchHUD::OnClickExit()
{
    ResearchScene::ExitResearch(true);
}

void UIResearchHUD::GoToGoldShop()
{
    UILobbyScene::startMode(UILobbyScene::START_MODE::SHOP_GOLD);
    ResearchScene::ExitResearch(true);
}

void UIResearchHUD::OnUpdate()
{
    // Mends an empty scene left behind: the back key while a scene still loaded tore the lab down, and the lobby it
    // asked for was refused as a second load.
    if (!TutorialManager::isTutorialComplete() || EngineManager::isSceneLoading())
        return;
    // The focused window takes the key first; only with none does it leave the lab.
    if (UIFocusWindow::RouteBackKey())
        OnClickExit();
}

void UIResearchHUD::KeepTheLabAboveTheSlots()
{
    const auto rig = FreeCamera::currentCamera();
    const auto camera = rig ? rig->Camera() : nullptr;
    if (!camera)
        return;
    const Vector2 screen = Screen::size();
    const float slotsTop = Canvas::ScreenRectOf(*m_gridSlotRoot->node()).yMax();
    const Vector3 subject = rig->node()->position();
    if (screen == m_framedScreen && slotsTop == m_framedSlotsTop && subject == m_framedSubject)
        return;
    m_framedScreen = screen;
    m_framedSlotsTop = slotsTop;
    m_framedSubject = subject;

    camera->lensShift(Vector2::zero);
    Vector3 towardCamera = camera->node()->position() - subject;
    towardCamera.y = 0;
    const Vector3 nearest = subject + towardCamera.normalized() * ResearchersReach;
    const float below = slotsTop - camera->WorldToScreenPoint(nearest).y;
    const float room = (slotsTop + screen.y) / 2 - camera->WorldToScreenPoint(subject).y;
    const float rise = Math::Clamp(below, 0.0f, Math::Max(room, 0.0f));
    camera->lensShift({0, rise / Math::Max(camera->pixelRect().height, 1.0f)});
}

} // namespace orvex
