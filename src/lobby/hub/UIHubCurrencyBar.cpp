/*
 * Turns one kind of points into the visible set of balance slots, and sends taps on the slots to
 * shops, popups or tooltips. A focus change arrives in OnWindowFocused and ends in
 * SetActiveContentPoint, which sets all twelve slots from that single value, so nothing of the
 * previous window's choice has to be undone. ShowTitanframeStamina writes one of the same slots on
 * its own, so the later of the two calls wins.
 */
#include "lobby/hub/UIHubCurrencyBar.h"

#include "features/pvp/DimRiftManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/UILobbyScene.h"
#include "state/guild/GuildManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UICommonTextTooltip.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIHubCurrencyBar, Component)
{
    FIELDS(m_objCrystal, m_objGold, m_objStamina, m_objFriendPoint, m_objHonorPoint, m_objGuildCoin);
    FIELDS(m_objRaidStamina, m_objPiecePoint, m_objTitanframeStamina, m_objDimRiftEnergy, m_objDimRiftPoint);
    FIELDS(m_objPowerToken, m_trsTitanframeStaminaTooltip, m_trsRiftPEnergyTooltip);

    METHODS(OnClickBuyGold, OnClickBuyCrystal, OnClickBuyStamina, OnClickFriendPoint, OnClickHonor);
    METHODS(OnClickGuildCoin, OnClickPowerToken, OnClickDimRiftPoint, OnClickDimRiftEnergy, OnClickTitanframeStamina);
}

void UIHubCurrencyBar::SetActiveContentPoint(CONTENTS_POINT_TYPE type)
{
    using enum CONTENTS_POINT_TYPE;
    if (type == DONT_CARE)
        return;
    // POWER_TOKEN is the one kind that hides crystal, gold and stamina, so its own slot stands
    // alone. HONOR_POINT, by contrast, gives these three plus the honor slot.
    const bool basics = type != POWER_TOKEN;
    m_objCrystal->SetActive(basics);
    m_objGold->SetActive(basics);
    m_objStamina->SetActive(basics);
    m_objFriendPoint->SetActive(type == FRIEND_POINT || type == TITANFRAME_STAMINA);
    m_objHonorPoint->SetActive(type == HONOR_POINT);
    m_objGuildCoin->SetActive(type == GUILD_COIN);
    m_objRaidStamina->SetActive(type == RAID_STAMINA);
    m_objPiecePoint->SetActive(type == PIECE_POINT);
    m_objTitanframeStamina->SetActive(type == TITANFRAME_STAMINA);
    m_objDimRiftEnergy->SetActive(type == DIM_RIFT);
    m_objDimRiftPoint->SetActive(type == DIM_RIFT);
    m_objPowerToken->SetActive(type == POWER_TOKEN);
}

void UIHubCurrencyBar::OnWindowFocused(Handle<UIFocusWindow> uiWindow)
{
    if (uiWindow)
        SetActiveContentPoint(uiWindow->GetContentPointType());
}

void UIHubCurrencyBar::ShowTitanframeStamina(bool bShow)
{
    // This lasts until a window with a kind other than DONT_CARE comes in front: after a true
    // here, GUILD_COIN hides the slot again.
    m_objTitanframeStamina->SetActive(bShow);
}

void UIHubCurrencyBar::OnClickBuyGold()
{
    Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::GOLD);
}

void UIHubCurrencyBar::OnClickBuyCrystal()
{
    Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::CRYSTAL);
}

void UIHubCurrencyBar::OnClickBuyStamina()
{
    if (UILobbyScene::IsBuyStamina())
        Places::OpenSpecialShop(SPECIAL_SHOP_CATEGORY::STAMINA);
}

void UIHubCurrencyBar::OnClickHonor()
{
    Places::OpenItemShop(SHOP_MODE::HONOR);
}

void UIHubCurrencyBar::OnClickGuildCoin()
{
    // A player without a guild gets no message. The popup below is for members whose guild
    // contents are still blocked, and without a manager that block is not tested.
    if (!GuildManager::IsGuildContentAvailable() || !GuildManager::isJoinedGuild())
        return;
    if (GuildManager::IsInstantiated() && GuildManager::Instance()->IsBlockContents()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_24_HOUR_AFTER_GUILD_JOIN");
        return;
    }
    Places::OpenItemShop(SHOP_MODE::GUILD);
}

void UIHubCurrencyBar::OnClickPowerToken()
{
    // The purchase starts from the yes answer alone. The callback captures nothing, so it does not
    // depend on this bar still being there when the player answers.
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_POWERBOARD_ASK_BUY_TOKEN", [] { CommonUI::OnClickBuyPowerToken(); });
}

void UIHubCurrencyBar::OnClickDimRiftPoint()
{
    if (!DimRiftManager::IsDimRiftLevelAvailable()) {
        GlobalTopUI::OpenContentsUserLevelLimitPopup(VornDefines::DIM_RIFT_LIMIT_USER_LEVEL);
        return;
    }
    Places::OpenItemShop(SHOP_MODE::DIM_RIFT);
}

void UIHubCurrencyBar::OnClickDimRiftEnergy()
{
    // The anchor is optional: without it there is no place for the tooltip, and the tap does
    // nothing.
    if (m_trsRiftPEnergyTooltip)
        UICommonTextTooltip::ShowTooltip(StringData::GetLocalizedString("STRING_CODE_RIFT_TOOLTIP_PROTECTION_ENERGY"),
                                         m_trsRiftPEnergyTooltip->position(), true);
}

void UIHubCurrencyBar::OnClickTitanframeStamina()
{
    if (m_trsTitanframeStaminaTooltip)
        UICommonTextTooltip::ShowTooltip(StringData::GetLocalizedString("LOBBY_TOOLTIP_BLUE_STAMINA"),
                                         m_trsTitanframeStaminaTooltip->position(), true);
}

} // namespace orvex
