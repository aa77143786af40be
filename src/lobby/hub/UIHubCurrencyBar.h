#pragma once

#include "ui/UIFocusWindow.h"

namespace orvex {

/// The balances of the hub's top bar: which slots show follows the window in front, by the kind of points that it
/// declares, and a tap on a slot leads where more of that currency can be had, or explains it. The hub's own kind is
/// friend points, and a popup's (no kind at all) leaves the bar as it was.
class UIHubCurrencyBar final : public Component {
public:
    using CONTENTS_POINT_TYPE = UIFocusWindow::CONTENTS_POINT_TYPE;

    static void Describe(Type<UIHubCurrencyBar>& type);

    void SetActiveContentPoint(CONTENTS_POINT_TYPE type);
    void OnWindowFocused(Handle<UIFocusWindow> uiWindow);
    /// The robots' stamina is shown while some robot has all its crew.
    void ShowTitanframeStamina(bool bShow);

    void OnClickBuyGold();
    void OnClickBuyCrystal();
    /// Opens the stamina shop only where the window in front lets it (`UILobbyScene::IsBuyStamina`).
    void OnClickBuyStamina();
    void OnClickFriendPoint() { OnClickBuyStamina(); }
    void OnClickHonor();
    void OnClickGuildCoin();
    void OnClickPowerToken();
    void OnClickDimRiftPoint();
    void OnClickDimRiftEnergy();
    void OnClickTitanframeStamina();

private:
    Handle<Node> m_objCrystal, m_objGold, m_objStamina, m_objFriendPoint, m_objHonorPoint, m_objGuildCoin;
    Handle<Node> m_objRaidStamina, m_objPiecePoint, m_objTitanframeStamina, m_objDimRiftEnergy, m_objDimRiftPoint;
    Handle<Node> m_objPowerToken;
    /// Where the robots' stamina and the rift's energy show their tooltips.
    Handle<Node> m_trsTitanframeStaminaTooltip, m_trsRiftPEnergyTooltip;
};

} // namespace orvex
