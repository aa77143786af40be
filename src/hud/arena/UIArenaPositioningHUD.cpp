/*
 * Lets the player drag the actors of one deck to places on the arena map and store them. The
 * arena's init event chooses the deck and the side, shows the icons and hooks up the touches; a
 * press picks the actor that the following drag moves. Nothing is handed to the deck until
 * SavePositions passes it the map, so leaving without saving skips that step. Both ways out end in
 * OnConfirmExit.
 */
#include "hud/arena/UIArenaPositioningHUD.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/stage/maps/MapArena.h"
#include "features/pvp/DimWarDeck.h"
#include "foundation/VornDefines.h"
#include "hud/HudContext.h"
#include "hud/UIIngameHUD.h"
#include "lobby/hub/HubServices.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEntries.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIArenaPositioningHUD, Component)
{
    FIELDS(m_objPositioningRoot, m_objAttackTeam, m_objDefenceTeam, m_compIngameHUD, m_gridParty, m_trigger);
    METHODS(OnClickSave, OnClickExit);
}

namespace {

std::optional<RaycastHit> CastAt(Vector2 point, uint32_t mask)
{
    return HudContext::PickAt(Camera::main(), point, mask);
}

} // namespace

void UIArenaPositioningHUD::OnCreate()
{
    if (ArenaScene::playMode() == ArenaScene::PLAY_MODE::DWAR_POSITIONING)
        ArenaScene::onInitializedArena.Add(this, &UIArenaPositioningHUD::OnInitArenaPositioning);
    m_objPositioningRoot->SetActive(false);
}

void UIArenaPositioningHUD::OnDestroy()
{
    ArenaScene::onInitializedArena.Remove(this, &UIArenaPositioningHUD::OnInitArenaPositioning);
}

void UIArenaPositioningHUD::OnInitArenaPositioning()
{
    if (ArenaScene::playMode() != ArenaScene::PLAY_MODE::DWAR_POSITIONING)
        return;
    // An enemy deck being set is what marks this as placing a defence. The choice then settles the
    // deck, the team marker and which half's places a drag uses.
    m_isPositioningDefence = static_cast<bool>(ArenaScene::enemyDeck());
    // Null when the deck is no DimWarDeck: no icons are made then and saving stores nothing.
    m_deckPositioning = Cast<DimWarDeck>(m_isPositioningDefence ? ArenaScene::enemyDeck() : ArenaScene::playerDeck());

    m_objPositioningRoot->SetActive(true);
    m_compIngameHUD->InitIngameHUD(UIIngameHUD::TYPE::ARENA_POSITIONING);
    if (m_deckPositioning) {
        for (const int slot : VornDefines::PARTY_LEFT_ORDER) {
            // Slots past the deck's end and empty slots are passed over, so there can be fewer
            // icons than slots.
            if (slot >= m_deckPositioning->charUIDs().Count())
                continue;
            const auto hero = m_deckPositioning->GetCharacter(slot);
            if (!hero)
                continue;
            if (const auto icon = m_gridParty->CreateItem<UIKestrelIcon>(true)) {
                icon->InitKestrel(hero);
                icon->SetSkillIcon();
            }
        }
    }

    m_trigger->Clear();
    // The pointer event is dropped; the handlers that need a position read the first touch from
    // Input instead.
    m_trigger->Add(PointerEventType::Down, {this, [this](const PointerEvent&) { OnClickBackgroud(); }});
    m_trigger->Add(PointerEventType::Drag, {this, [this](const PointerEvent&) { OnDragBackground(); }});
    m_trigger->Add(PointerEventType::EndDrag, {this, [this](const PointerEvent&) { OnDragEnd(); }});

    const auto scene = ArenaScene::currentArenaScene();
    m_mapArena = scene ? scene->currentMapArena() : nullptr;
    m_objAttackTeam->SetActive(!m_isPositioningDefence);
    m_objDefenceTeam->SetActive(m_isPositioningDefence);
}

// ---- Dragging ----

void UIArenaPositioningHUD::OnClickBackgroud()
{
    // Touch 0 exists only while the count is above zero, so the count is checked before GetTouch.
    if (Input::touchCount() > 0)
        ClickToControl(Input::GetTouch(0).position);
}

void UIArenaPositioningHUD::ClickToControl(Vector2 posClick)
{
    const uint32_t mask = Layers::Mask(Vorn5DataManager::LAYER_PLAYER) | Layers::Mask(Vorn5DataManager::LAYER_MONSTER);
    const auto hit = CastAt(posClick, mask);
    if (!hit) {
        // A press on nothing lets go of the actor, so the drag after it moves nobody.
        m_ctrlPositioning = nullptr;
        return;
    }
    if (const auto actor = Cast<ActorController>(ActorObject::GetController(hit->collider->node())))
        m_ctrlPositioning = actor;
}

void UIArenaPositioningHUD::OnDragBackground()
{
    if (!m_mapArena || !m_ctrlPositioning || Input::touchCount() < 1)
        return;
    const auto hit = CastAt(Input::GetTouch(0).position, Layers::Mask(Vorn5DataManager::LAYER_GROUND));
    Vector3 destination;
    if (!hit || !m_ctrlPositioning->IsMovable(hit->point, destination))
        return;
    // The ground point becomes a place number on the deck's own half and then that place's
    // position, so the actor jumps between places instead of following the finger.
    const int place = m_isPositioningDefence ? m_mapArena->GetDefencePositionNo(destination)
                                             : m_mapArena->GetAttackPositionNo(destination);
    m_ctrlPositioning->WarpTo(m_mapArena->GetPosition(place));
}

// ---- Save and exit ----

void UIArenaPositioningHUD::OnClickSave()
{
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_DIMWAR_SAVE_POSITION", {this, &UIArenaPositioningHUD::OnConfirmSave});
}

void UIArenaPositioningHUD::OnConfirmSave()
{
    // Saving comes first because it reads the map, and OnConfirmExit leaves the arena.
    SavePositions();
    OnConfirmExit();
}

void UIArenaPositioningHUD::SavePositions()
{
    if (m_mapArena && m_deckPositioning)
        m_deckPositioning->SetPosition(*m_mapArena);
}

void UIArenaPositioningHUD::OnClickExit()
{
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_DIMWAR_EXIT_POSITION", {this, &UIArenaPositioningHUD::OnConfirmExit});
}

void UIArenaPositioningHUD::OnConfirmExit()
{
    // The mode to start is set before ExitArena, so it is already in place when the arena is left.
    HubServices::startMode(START_MODE::ARENA_TEAM);
    ArenaScene::ExitArena();
}

} // namespace orvex
