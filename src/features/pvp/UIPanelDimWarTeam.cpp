/*
 * Switches the deck setting screen between the league's attack and defence teams and starts the
 * battle. Both tabs end in ShowDeck, which records the kind shown; positioning and the start of a
 * battle read that record later. The opponent's number is handed in by InitDimWarTeam and kept
 * until the start.
 */
#include "features/pvp/UIPanelDimWarTeam.h"

#include "features/pvp/DimWarManager.h"
#include "modes/pvp/ArenaScene.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Toggle.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIKestrelDeckPosition.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPanelDimWarTeam, Component)
{
    FIELDS(m_compDeck, m_toggleAttack, m_toggleDefence, m_positionAttacker, m_positionDefender);
    METHODS(OnClickAttackDeck, OnClickDefenceDeck, OnClickPositionSetting, OnClickStart);
}

void UIPanelDimWarTeam::InitDimWarTeam(DECK_KIND eKind, int iEnemyNo)
{
    // A tab that is switched on runs its handler; one that is on already is run by hand.
    const auto select = [this](const Handle<Toggle>& tab, void (UIPanelDimWarTeam::*handler)(bool)) {
        // A missing tab also takes the direct way, so the deck is shown even without its toggle.
        if (!tab || tab->isOn())
            (this->*handler)(true);
        else
            tab->isOn(true);
    };
    if (eKind == DECK_KIND::DEFENCE) {
        select(m_toggleDefence, &UIPanelDimWarTeam::OnClickDefenceDeck);
    } else if (eKind == DECK_KIND::ATTACK) {
        select(m_toggleAttack, &UIPanelDimWarTeam::OnClickAttackDeck);
        // Only the attack branch stores the number; opening the defence team leaves the chosen
        // opponent alone.
        if (iEnemyNo >= 0)
            m_iEnemyNo = iEnemyNo;
    }
}

void UIPanelDimWarTeam::OnClickAttackDeck(bool isOn)
{
    // The tab being switched off calls its handler too, with false. It has nothing to do, as
    // ShowDeck for the other tab redraws both sides.
    if (isOn)
        ShowDeck(DECK_KIND::ATTACK);
}

void UIPanelDimWarTeam::OnClickDefenceDeck(bool isOn)
{
    if (isOn)
        ShowDeck(DECK_KIND::DEFENCE);
}

void UIPanelDimWarTeam::ShowDeck(DECK_KIND eKind)
{
    m_eDeckKind = eKind;
    if (const auto teamSet = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME))
        teamSet->SetComboUIByDeckKind(eKind);
    const auto league = DimWarManager::Instance();
    const bool isAttack = eKind == DECK_KIND::ATTACK;
    // Both branches are turned into the same Ref type, which the conditional needs to have one
    // result.
    const Ref<DimWarDeck> deck =
        isAttack ? Ref<DimWarDeck>(league->GetAttackDeck()) : Ref<DimWarDeck>(league->GetDefenceDeck());
    m_compDeck->SetEntryPropertyLimit(false);
    m_compDeck->OnChangedDeck(deck);
    const Handle<UIKestrelDeckPosition>& shown = isAttack ? m_positionAttacker : m_positionDefender;
    const Handle<UIKestrelDeckPosition>& other = isAttack ? m_positionDefender : m_positionAttacker;
    shown->SetActive(true);
    shown->InitDeckPosition(deck);
    // The side not on view is called without a deck before it is hidden, so it is not left filled
    // from its last showing.
    other->InitDeckPosition();
    other->SetActive(false);
}

void UIPanelDimWarTeam::OnClickPositionSetting()
{
    ArenaScene::EnterDWarPositioning(m_eDeckKind == DECK_KIND::DEFENCE);
}

void UIPanelDimWarTeam::OnClickStart()
{
    if (m_compDeck->isEmptyDeck()) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CANT_EMPTY_DECK");
        return;
    }
    const auto league = DimWarManager::Instance();
    // The number is -1 until an opponent has been chosen. If the manager knows no such opponent,
    // nothing is sent.
    if (!league->GetEnemyUser(m_iEnemyNo))
        return;
    // Follows the same record as ShowDeck, so this is the deck whose emptiness was tested above.
    const Ref<const IDeck> deck = m_eDeckKind == DECK_KIND::ATTACK ? Ref<const IDeck>(league->GetAttackDeck())
                                                                   : Ref<const IDeck>(league->GetDefenceDeck());
    NetworkManager::RequestStartPvP(deck, m_iEnemyNo);
}

} // namespace orvex
