/*
 * Decides whether a stage may be entered again today and offers the ways past a spent limit.
 * CheckMissionLimitCondition gathers the stage's rules, the player's progress and the reset limit,
 * lets GetEntryLimitCondition judge them, and then turns the result into a popup or hands it to
 * auto mode. The count of resets already made serves twice: it is compared with the limit, and it
 * picks the step of the recharge price list. The orb inventory and stage condition popups stand
 * apart from this path.
 */
#include "ui/common/CommonUI.h"

#include "foundation/StringData.h"
#include "modes/AutoMissionManager.h"
#include "net/NetworkManager.h"
#include "state/UserManager.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

namespace {

using enum CommonUI::ENTRY_LIMIT_CONDITION;

constexpr int EntryTicketItemId = 1005;
constexpr int MaxSpareOrbs = 100;
constexpr auto ResetQuestion = "STRING_CODE_ASK_RESET_STAGE_ENTRY";

// An unlisted difficulty gets 0, which allows no reset at all, whereas a negative limit would mean
// no bound.
int ResetLimitOf(DIFFICULTY difficulty)
{
    // Each benefit is named one step below its difficulty.
    switch (difficulty) {
    case DIFFICULTY::NORMAL: return UserManager::GetLimitCount(BENEFIT_KIND::CONTENT_MISSION_EASY_RECHARGE_COUNT);
    case DIFFICULTY::HARD: return UserManager::GetLimitCount(BENEFIT_KIND::CONTENT_MISSION_NORMAL_RECHARGE_COUNT);
    case DIFFICULTY::HELL: return UserManager::GetLimitCount(BENEFIT_KIND::CONTENT_MISSION_HARD_RECHARGE_COUNT);
    default: return 0;
    }
}

// Both ids are captured by value, since the request goes out only once the player accepts.
CommonUI::EventClick ResetRequest(int mapId, int difficulty)
{
    return {Forever, [mapId, difficulty] { NetworkManager::RequestRechargeStageEntryCount(mapId, difficulty); }};
}

// The first button pays for a reset, the second keeps the limit as it is and goes to the team
// setup, where the entry continues.
void OfferResetOrTicket(int mapId, int difficulty, PriceData price)
{
    const auto question = PopupText::Finished(
        StringData::FormatLocalizedString(ResetQuestion, StringData::FormatNumberWithCommaString(price.m_iAmount),
                                          StringData::GetTextMoneyName(price.m_ePriceType)));
    const auto useTicket = [mapId, difficulty] { CommonUI::OpenTeamSet(mapId, DIFFICULTY(difficulty)); };
    GlobalTopUI::Open3ButtonPopUp(question, UIPopup::OkTextId, "STRING_CODE_ITEM_USE_ENTER_TICKET",
                                  UIPopup::CancelTextId, ResetRequest(mapId, difficulty), {Forever, useTicket},
                                  nullptr);
}

} // namespace

// The order of the tests matters: a held ticket wins over a possible reset. With a limit of 3 and
// 3 clears, a ticket gives HAVE_TICKET. Without one, 1 reset of 2 gives CAN_RESET and 2 of 2 gives
// CANT. A negative reset limit allows resets without end.
CommonUI::ENTRY_LIMIT_CONDITION CommonUI::GetEntryLimitCondition(int iEntryLimitCount, int iClearCount, int iResetLimit,
                                                                 int iResetCount, bool bUseTicket)
{
    if (iClearCount < iEntryLimitCount)
        return NONE;
    if (bUseTicket && GetUserItemAmount(EntryTicketItemId) > 0)
        return HAVE_TICKET;
    return iResetCount < iResetLimit || iResetLimit < 0 ? CAN_RESET : CANT;
}

CommonUI::ENTRY_LIMIT_CONDITION CommonUI::CheckMissionLimitCondition(const Ref<const MapAdventureData>& mapData,
                                                                     int iDifficulty, bool bShowPopup)
{
    if (!mapData) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(Format("not exist map data : {0}", 0)));
        return CANT;
    }
    const auto rules = mapData->GetMapDiffInfo(iDifficulty);
    if (!rules) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(Format(
            "not exist '{0}' mode in '{1}. {2}'", DIFFICULTY(iDifficulty), mapData->m_iStage, mapData->m_szName)));
        return NONE;
    }
    const Ref<MapInfo> progress = UserManager::GetMapInfo(mapData->TID);
    // A limit below 1 means the mode is not limited, and a map without progress has no clears to
    // count.
    if (rules->m_iEntryLimitCount < 1 || !progress)
        return NONE;

    const int resetCount = progress->GetResetCount(iDifficulty);
    const auto condition = GetEntryLimitCondition(rules->m_iEntryLimitCount, progress->GetClearCountToday(iDifficulty),
                                                  ResetLimitOf(DIFFICULTY(iDifficulty)), resetCount, true);
    // Without popups the caller gets the bare condition and auto mode is left untouched.
    if (condition == NONE || !bShowPopup)
        return condition;

    if (condition == CANT) {
        // Auto mode has to stop here, as neither a ticket nor a reset can get it into the stage.
        AutoMissionManager::Instance()->SetAutoMode(false);
        GlobalTopUI::OpenOkPopUp("STRING_CODE_CAN_NOT_ENTER_TODAY_ANYMORE");
    } else if (UserManager::MissionAutoMode()) {
        // In auto mode the manager gets the price list and the step in place of a question to the
        // player.
        AutoMissionManager::Instance()->MissionEntryLimit(rules->m_iRechargeList, resetCount);
    } else if (condition == CAN_RESET) {
        OpenConfirmBuy(ResetQuestion, rules->m_iRechargeList, resetCount, ResetRequest(mapData->TID, iDifficulty));
    } else if (const auto prices = PriceListData::GetTableData(rules->m_iRechargeList)) {
        // Only HAVE_TICKET is left at this point; the price is that of the next reset, so 0
        // earlier resets read step 0.
        OfferResetOrTicket(mapData->TID, iDifficulty, prices->GetPrice(resetCount));
    } else {
        return NONE;
    }
    return condition;
}

// Clamps a negative count to 0, so callers can compare the amount directly.
int CommonUI::GetUserItemAmount(int iItemID)
{
    return std::max(UserManager::GetItemCount(iItemID), 0);
}

// Returns whether the mission may start without a warning. With 20 orbs expected the bound is 80:
// an available count of 79 passes, 80 does not.
bool CommonUI::CheckOrbInvenForTitanframeMission(int needOrbInvenCount, bool bShowPopup, EventClick onClick1,
                                                 EventClick onClick2, EventClick onClick3)
{
    if (UserManager::GetAvailableOrbCount() < MaxSpareOrbs - needOrbInvenCount)
        return true;
    if (bShowPopup) {
        GlobalTopUI::Open3ButtonPopUp("STRING_CODE_ORB_INVENTORY_ALMOST_FULL", "STRING_CODE_TITANFRAME_MISSION_START",
                                      "STRING_CODE_TITANFRAME_MISSION_GOTO_KESTREL_INVEN",
                                      "STRING_CODE_TITANFRAME_MISSION_CANCEL", onClick1, onClick2, onClick3);
    }
    return false;
}

void CommonUI::OpenNotEnoughOpenConditionStageClear(int iMapID, int iDiff)
{
    if (const auto stage = MapAdventureData::GetTableData(iMapID)) {
        const std::string name = StringData::GetTextMissionStageName(stage, DIFFICULTY(iDiff), false);
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(
            StringData::FormatLocalizedString("STRING_CODE_NOT_ENOUGH_STAGE_OPEN_CONDITION", name)));
    }
}

} // namespace orvex
