/*
 * Sends the player from an event quest to the screen where its condition is met, and returns
 * whether there was one to open.
 */
#include "tables/records/quests/EventQuestData.h"
#include "tables/Vorn5DataManager.h"
#include "ui/Places.h"
#include "ui/common/CommonUI.h"

namespace orvex {

bool EventQuestData::Move() const
{
    switch (CONDITION(m_iConditionType)) {
    case CONDITION::USE_STAMINA:
        // A last tried map ID of 0 counts as none.
        if (const int stage = Vorn5DataManager::lastTriedMapID(); stage != 0)
            CommonUI::OpenMapSelectWindow(stage, Vorn5DataManager::lastTriedMapDifficulty(), false);
        else
            CommonUI::OpenMapSelectWindow(ToInt(DIFFICULTY::NORMAL), false);
        return true;
    case CONDITION::USE_HONOR: return Places::GoToLeagueShop();
    default: return false;
    }
}

} // namespace orvex
