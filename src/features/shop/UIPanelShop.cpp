/*
 * Opens the shop window on the tab of a mode and tells the window base which currency to show.
 * InitShop maps the mode to a tab component and asks it to show itself; afterwards the currency
 * follows from which tab is visible, not from the mode that was asked for.
 */
#include "features/shop/UIPanelShop.h"

#include "features/shop/BlackShopManager.h"
#include "features/shop/UIShopBlack.h"
#include "features/shop/UIShopChest.h"
#include "features/shop/UIShopGroupTab.h"
#include "lobby/hub/HubServices.h"

namespace orvex {

REFLECT(UIPanelShop, UIFocusWindow)
{
    FIELDS(m_compRandomShop, m_compChest, m_compHonorShop, m_compGuildShop, m_compPieceShop, m_compBlackShop,
           m_compDimRiftShop);
}

void UIPanelShop::InitShop(MODE eMode)
{
    const auto market = BlackShopManager::Instance();
    // Shown before the requested tab, so that the requested one has the last word. For a mode
    // without a tab, an open market stays the one shown.
    if (BlackShopManager::IsBlackShopAvailable() && market && market->IsBlackShopOpened() && m_compBlackShop)
        m_compBlackShop->ShowShopTab();
    if (const auto tab = TabOf(eMode))
        tab->ShowShopTab();
}

Handle<UIShopTabBase> UIPanelShop::TabOf(MODE eMode) const
{
    switch (eMode) {
    case MODE::ITEM: return m_compRandomShop;
    case MODE::CHEST: return m_compChest;
    case MODE::HONOR: return m_compHonorShop;
    case MODE::GUILD: return m_compGuildShop;
    case MODE::PIECE: return m_compPieceShop;
    case MODE::BLACK: return m_compBlackShop;
    case MODE::DIM_RIFT: return m_compDimRiftShop;
    default: return nullptr;
    }
}

void UIPanelShop::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle("상 점");
}

void UIPanelShop::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
}

// The first visible tab in this order decides; a missing tab counts as hidden. The item, chest and
// black market tabs have no entry and take the base's answer.
UIFocusWindow::CONTENTS_POINT_TYPE UIPanelShop::GetContentPointType() const
{
    const auto visible = [](const auto& tab) { return tab && tab->isTabVisible(); };
    if (visible(m_compHonorShop))
        return CONTENTS_POINT_TYPE::HONOR_POINT;
    if (visible(m_compGuildShop))
        return CONTENTS_POINT_TYPE::GUILD_COIN;
    if (visible(m_compPieceShop))
        return CONTENTS_POINT_TYPE::PIECE_POINT;
    if (visible(m_compDimRiftShop))
        return CONTENTS_POINT_TYPE::DIM_RIFT;
    return UIFocusWindow::GetContentPointType();
}

} // namespace orvex
