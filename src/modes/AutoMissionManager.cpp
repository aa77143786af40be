/*
 * Switches mission auto-repeat on and off and offers a remedy when a shortage ends it. Such stops
 * turn the mode off first and then open a popup whose offer button carries the next step.
 * Resetting the entries takes three steps: MissionEntryLimit stores the price, ConfirmEntryReset
 * asks about the purchase, and ResetEntry sends the request for the map that InitMapInfo set.
 */
#include "modes/AutoMissionManager.h"

#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Reflect.h"
#include "screens/team/UIPanelHellModeTeamSet.h"
#include "screens/team/UIPanelTeamSet.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(AutoMissionManager, Component) {}

void AutoMissionManager::SetAutoMode(bool bActive)
{
    UserManager::MissionAutoMode(bActive);
    // Sends the value read back from UserManager, so listeners hear what is stored and not what
    // was asked for.
    s_OnAutoModeChanged.Raise(UserManager::MissionAutoMode());
}

void AutoMissionManager::InitMapInfo(int iMapID, uint8_t byDifficulty)
{
    _iMapID = iMapID;
    _byDifficulty = byDifficulty;
}

void AutoMissionManager::ProcessMapReady(DIFFICULTY eDiff)
{
    // In HELL only the hell screen counts: if it is not open, the ordinary team screen is not
    // tried and auto-repeat ends.
    if (eDiff == DIFFICULTY::HELL) {
        if (const auto hell =
                UIWindowManager::Find<UIPanelHellModeTeamSet>(WindowNames::HELLMODE_TEAMSET_WINDOW_NAME)) {
            hell->OnClickStart();
            return;
        }
    } else if (const auto team = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME)) {
        team->OnClickStartMission();
        return;
    }
    SetAutoMode(false);
}

void AutoMissionManager::NotEnoughStamina(int /*iEntryStamina*/)
{
    SetAutoMode(false);
    OpenStaminaPopup();
}

void AutoMissionManager::NotEnourghConditionInShop(PRICE_TYPE ePriceType)
{
    SetAutoMode(false);
    // Other price types end auto-repeat without a popup.
    if (ePriceType == PRICE_TYPE::GOLD)
        OpenEndPopup("STRING_CODE_MISSION_AUTO_GOLD", "STRING_CODE_MISSION_AUTO_BUY_GOLD", &CommonUI::OnClickBuyGold);
    else if (ePriceType == PRICE_TYPE::STAMINA)
        OpenStaminaPopup();
}

void AutoMissionManager::MissionEntryLimit(int iPriceListID, int iBuyCount)
{
    if (iPriceListID < 1)
        return;

    // Kept in fields because the popup's callback takes no arguments; a later call overwrites
    // them.
    _iEntryResetPriceListID = iPriceListID;
    _iEntryResetBuyCount = iBuyCount;
    SetAutoMode(false);
    OpenEndPopup("STRING_CODE_MISSION_AUTO_ENTRY", "STRING_CODE_MISSION_AUTO_RESET_ENTRY",
                 {this, &AutoMissionManager::ConfirmEntryReset});
}

void AutoMissionManager::OpenStaminaPopup()
{
    OpenEndPopup("STRING_CODE_MISSION_AUTO_STAMINA", "STRING_CODE_MISSION_AUTO_BUY_STAMINA",
                 &CommonUI::OnClickBuyStamina);
}

void AutoMissionManager::OpenEndPopup(const char* messageId, const char* offerId, Callback<> onOffer)
{
    // The callback for OK is empty, so only the offer button leads on.
    GlobalTopUI::OpenYesNoPopUp("automode", "STRING_CODE_MISSION_AUTO_END", PopupText::Id(messageId),
                                "STRING_CODE_POPUP_OK", PopupText::Id(offerId), {}, onOffer);
}

void AutoMissionManager::ConfirmEntryReset()
{
    // The map id is 0 until InitMapInfo has run, and then there is nothing to reset.
    if (_iMapID < 1 || _iEntryResetPriceListID < 1)
        return;
    CommonUI::OpenConfirmBuy("STRING_CODE_ASK_RESET_STAGE_ENTRY", _iEntryResetPriceListID, _iEntryResetBuyCount,
                             {this, &AutoMissionManager::ResetEntry});
}

void AutoMissionManager::ResetEntry()
{
    // Reads the map when the purchase is confirmed, so an InitMapInfo made while the popups are
    // open changes which map is recharged.
    if (_iMapID > 0)
        NetworkManager::RequestRechargeStageEntryCount(_iMapID, _byDifficulty);
}

} // namespace orvex
