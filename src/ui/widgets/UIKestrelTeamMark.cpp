/*
 * Shows the mission decks that hold a hero; entry n of the list stands for deck n, so its order
 * must follow the decks' numbering.
 */
#include "ui/widgets/UIKestrelTeamMark.h"

#include "foundation/ExtensionMethods.h"
#include "state/AdventureDeck.h"

namespace orvex {

REFLECT(UIKestrelTeamMark, Component)
{
    FIELDS(m_arrMissionTeams);
}

void UIKestrelTeamMark::InitTeamMark(int64_t lKestrelUID)
{
    for (int deck = 0; deck < m_arrMissionTeams.Count(); ++deck)
        SetActiveEx(m_arrMissionTeams[deck], AdventureDeck::IsCharacterInDeck(deck, lKestrelUID));
}

} // namespace orvex
