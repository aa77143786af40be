#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ActorController;
class DimWarDeck;
class MapArena;
class PointerEntries;
class UIGridRoot;
class UIIngameHUD;

/// The HUD of the arena without a fight, where the player places the heroes of a league deck: the attack deck on the
/// attacker's half, the defence deck, which others fight, on the defender's. A hero snaps to the half's grid as it is
/// dragged. Save keeps the places; both save and exit return to the league.
class UIArenaPositioningHUD final : public Component {
public:
    static void Describe(Type<UIArenaPositioningHUD>& type);

    void OnInitArenaPositioning();
    void OnClickBackgroud();
    void OnDragBackground();
    void OnDragEnd() {}
    void OnClickSave();
    void OnClickExit();
    void OnConfirmSave();
    void OnConfirmExit();

    Handle<ActorController> positioningActor() const { return m_ctrlPositioning; }
    bool isPositioningDefence() const { return m_isPositioningDefence; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ClickToControl(Vector2 posClick);
    void SavePositions();

    Handle<Node> m_objPositioningRoot;
    Handle<Node> m_objAttackTeam, m_objDefenceTeam;
    Handle<UIIngameHUD> m_compIngameHUD;
    Handle<UIGridRoot> m_gridParty;
    Handle<ActorController> m_ctrlPositioning;
    Handle<PointerEntries> m_trigger;
    Handle<MapArena> m_mapArena;
    Ref<DimWarDeck> m_deckPositioning;
    bool m_isPositioningDefence = false;
};

} // namespace orvex
