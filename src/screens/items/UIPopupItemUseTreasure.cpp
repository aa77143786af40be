/*
 * Fills the grid with reward icons over several frames, through a routine that is restarted for
 * each chest once the previous run is stopped and its icons are cleared.
 */
#include "screens/items/UIPopupItemUseTreasure.h"

#include "ui/UIGridRoot.h"
#include "ui/widgets/UIRewardIcon.h"

namespace orvex {

REFLECT(UIPopupItemUseTreasure, UIPopupWindowBase)
{
    FIELDS(m_gridItemRoot);
}

void UIPopupItemUseTreasure::InitRewardPopup(const List<S_REWARD>& listReward)
{
    // An earlier chest may still be showing its rewards.
    StopAllRoutines();
    m_gridItemRoot->ClearItems();
    StartRoutine(ShowRewardItems(listReward));
}

// Takes the list by value: the routine outlives the call that started it, and a reference could
// dangle across the waits.
Routine UIPopupItemUseTreasure::ShowRewardItems(List<S_REWARD> listReward)
{
    co_await EndOfFrame();
    for (const S_REWARD& reward : listReward) {
        co_await EndOfFrame();
        if (const auto icon = m_gridItemRoot->CreateItem<UIRewardIcon>())
            icon->InitReward(reward, false);
    }
}

} // namespace orvex
