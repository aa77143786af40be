#include "tables/records/quests/EventQuestData.h"
#include "features/pvp/DimWarManager.h"
#include "features/shop/UIPanelShop.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

bool EventQuestData::Move() const
{
    switch (CONDITION(m_iConditionType)) {
    case CONDITION::USE_STAMINA:
        if (const int stage = Vorn5DataManager::lastTriedMapID(); stage != 0)
            CommonUI::OpenMapSelectWindow(stage, Vorn5DataManager::lastTriedMapDifficulty(), false);
        else
            CommonUI::OpenMapSelectWindow(ToInt(DIFFICULTY::NORMAL), false);
        return true;
    case CONDITION::USE_HONOR:
        if (!DimWarManager::IsDimWarAvailable()) {
            GlobalTopUI::OpenContentsUserLevelLimitPopup(VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL);
            return false;
        }
        if (const auto shop = UIWindowManager::Open<UIPanelShop>(WindowNames::SHOP_GAME_WINDOW_NAME))
            shop->InitShop(SHOP_MODE::HONOR);
        return true;
    default: return false;
    }
}

} // namespace orvex
