#pragma once

#include "platform/scene/Routine.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class UIIconDimWarLeague;
class UIKestrelDeck;

/// The league's lobby: the attack team, the league badge, and the way to the opponents, the defence team, the rewards,
/// the ranking and the honor shop. Its start button is covered during the league's closing period.
class UIPanelDimWarLobby final : public UIPanelWithHonorPoint {
public:
    static void Describe(Type<UIPanelDimWarLobby>& type);

    void InitDimWarLobby();
    void OnChangedPoint(int iPoint);
    void SetKestrelVisible(bool bVisible);

    void OnClickStart();
    void OnClickDefenseTeamSet();
    void OnClickRewardInfo();
    void OnClickHonorShop();
    void OnClickRankInfo();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Covers the start button once the closing period begins.
    Routine CoDimWarClockCount();

    Handle<UIKestrelDeck> m_compKestrelDeck;
    Handle<Node> m_objKestrelModelRoot;
    Handle<UIIconDimWarLeague> m_compRankInfo;
    Handle<Node> m_objDisableStart;
    RoutineHandle coEscalation;
};

} // namespace orvex
