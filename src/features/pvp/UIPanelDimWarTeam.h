#pragma once

#include "screens/team/UIPanelTeamSet.h"

namespace orvex {

class Toggle;
class UIKestrelDeck;
class UIKestrelDeckPosition;

/// The league's part of the deck setting screen: it switches between the attack and the defence team, opens the
/// positioning of the heroes, and starts the battle against the opponent chosen on the match screen.
class UIPanelDimWarTeam final : public Component {
public:
    static void Describe(Type<UIPanelDimWarTeam>& type);

    using DECK_KIND = UIPanelTeamSet::DECK_KIND;

    /// An opponent number below 0 keeps the one chosen before.
    void InitDimWarTeam(DECK_KIND eKind, int iEnemyNo);
    void OnClickAttackDeck(bool isOn);
    void OnClickDefenceDeck(bool isOn);
    void OnClickPositionSetting();
    void OnClickStart();

    DECK_KIND deckKind() const { return m_eDeckKind; }
    int enemyNo() const { return m_iEnemyNo; }

private:
    void ShowDeck(DECK_KIND eKind);

    DECK_KIND m_eDeckKind = DECK_KIND::ATTACK;
    Handle<UIKestrelDeck> m_compDeck;
    Handle<Toggle> m_toggleAttack;
    Handle<Toggle> m_toggleDefence;
    Handle<UIKestrelDeckPosition> m_positionAttacker;
    Handle<UIKestrelDeckPosition> m_positionDefender;
    int m_iEnemyNo = -1;
};

} // namespace orvex
