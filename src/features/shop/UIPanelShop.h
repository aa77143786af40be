#pragma once

#include "foundation/LogManager.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class UIShopBlack;
class UIShopChest;
class UIShopDimRift;
class UIShopGuild;
class UIShopHonor;
class UIShopPiece;
class UIShopRandom;
class UIShopTabBase;

/// The game shop: the five refreshing shops and the black market as tabs of one window.
class UIPanelShop final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelShop>& type);

    using MODE = SHOP_MODE;

    /// Selects the tab of the mode; the black market's tab is shown first while the market is open.
    void InitShop(MODE eMode);

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    CONTENTS_POINT_TYPE GetContentPointType() const override;

    void OnClickGoldChest() {}
    void OnClickCrystalChest() {}

private:
    Handle<UIShopTabBase> TabOf(MODE eMode) const;

    Handle<UIShopRandom> m_compRandomShop;
    Handle<UIShopChest> m_compChest;
    Handle<UIShopHonor> m_compHonorShop;
    Handle<UIShopGuild> m_compGuildShop;
    Handle<UIShopPiece> m_compPieceShop;
    Handle<UIShopBlack> m_compBlackShop;
    Handle<UIShopDimRift> m_compDimRiftShop;
};

} // namespace orvex
