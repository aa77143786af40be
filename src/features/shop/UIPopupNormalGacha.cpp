/*
 * Shows the results of a draw on a fixed row of icons, whichever of the two reward types the
 * server record uses. Both Open overloads get the popup from the window manager and pass the list
 * through InitNormalGachaReward to the one shared Fill.
 */
#include "features/shop/UIPopupNormalGacha.h"

#include "protocol/common/Reward.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupNormalGacha, UIPopupWindowBase)
{
    FIELDS(m_arCompRewardItem);
}

void UIPopupNormalGacha::Open(const List<S_GACHA_REWARD>& lstRewards)
{
    if (const auto popup = UIWindowManager::Open<UIPopupNormalGacha>(WindowNames::NORMAL_GACHA_POPUP_NAME))
        popup->InitNormalGachaReward(lstRewards);
}

void UIPopupNormalGacha::Open(const List<S_REWARD>& lstRewards)
{
    if (const auto popup = UIWindowManager::Open<UIPopupNormalGacha>(WindowNames::NORMAL_GACHA_POPUP_NAME))
        popup->InitNormalGachaReward(lstRewards);
}

void UIPopupNormalGacha::InitNormalGachaReward(const List<S_GACHA_REWARD>& lstRewards)
{
    Fill(lstRewards);
}

void UIPopupNormalGacha::InitNormalGachaReward(const List<S_REWARD>& lstRewards)
{
    Fill(lstRewards);
}

// One body for both reward types, so UIItemIcon::InitReward has to accept each of them. Every icon
// is visited, not every result: with 10 icons and 3 results, icons 0 to 2 are filled and 3 to 9
// hidden.
template <class Reward>
void UIPopupNormalGacha::Fill(const List<Reward>& lstRewards)
{
    for (int index = 0; index < m_arCompRewardItem.Count(); ++index) {
        const Handle<UIItemIcon>& icon = m_arCompRewardItem[index];
        // An unbound icon is skipped with its result; the later results keep their own positions
        // and do not move up.
        if (!icon)
            continue;
        const bool hasResult = index < lstRewards.Count();
        // The popup is reused: an icon beyond a shorter list would show a result of an earlier draw as just won.
        icon->SetActive(hasResult);
        if (hasResult)
            icon->InitReward(lstRewards[index]);
    }
}

} // namespace orvex
