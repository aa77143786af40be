#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Logging in, and what belongs to the account as a whole.

namespace orvex::legacy {

struct Req_Login_Check final : Request {
    GAME_MESSAGE(Req_Login_Check, .bareName = true);
    WIRE((std::string, szUniqueID));
};

struct Rpy_Login_Check final : Reply {
    GAME_MESSAGE(Rpy_Login_Check, .bareName = true);
    RESULTS(NO_NICKNAME, SUCCESS);
    WIRE((std::string, szUniqueID), (std::string, szUserNickName));

    std::string getErrorMsg() const override { return FallbackText(); }
};

struct Req_Login final : Request {
    GAME_MESSAGE(Req_Login);
    WIRE((uint8_t, byLoginType), (std::string, szUserID), (std::string, szUniqueID), (uint8_t, byMSIdx),
         (int16_t, wUniqueServerIdx));
};

struct Rpy_Login final : Reply {
    GAME_MESSAGE(Rpy_Login);
    RESULTS(eLOGIN_FAILED, eLOGIN_SUCCESS, eLOGIN_SUCCESS_ADMIN, eLOGIN_FAILED_INVALID_ID, eLOGIN_FAILED_INVAILD_PASS,
            eLOGIN_FAILED_BLOCK_ID, eLOGIN_FAILED_LOGINED, eLOGIN_FAILED_NO_SIGN, eLOGIN_FAILED_NO_INFO,
            eLOGIN_FAILED_AUTHCODE, eLOGIN_FAILED_FULL, eLOGIN_FAILED_DIFF_LOGINVERSION,
            eLOGIN_FAILED_DISCONNECT_IN_GAME, eLOGIN_FAILED_CLOSED_REGULAR, eLOGIN_FAILED_CLOSED_EMERGENCY,
            eLOGIN_OVERLAPED, eLOGIN_FAILED_SIZEOVER_ID, eLOGIN_FAILED_VERSION, eLOGIN_FAILED_SESSION,
            eLOGIN_FAILED_ALEADY_NICKNAME, eLOGIN_FAILED_NO_USERINFO, eLOGIN_FAILED_BLOCK_USER, eLOGIN_FAILED_BAN_USER,
            eLOGIN_MAX);
    WIRE((int64_t, nLoginTime), (int32_t, iServerIndex), (int64_t, nUserNo), (std::string, szUserID),
         (int32_t, iStamina), (int32_t, iStaminaRefillTime), (int32_t, iGold), (int32_t, iUserExp), (int32_t, iCrystal),
         (int64_t, nKestrelIconUID), (List<sQuest>, ms_lst), (int32_t, iHonor), (int32_t, iFPoint),
         (uint8_t, byDayGameCount), (int32_t, iVipPoint), (int32_t, iRCoin), (int64_t, nGuildUID),
         (int64_t, nGuildTime), (uint8_t, byGuildReward), (int32_t, iGuildEmblem), (uint8_t, byGuildBattleReward),
         (uint8_t, byTutorialLevel), (uint8_t, byAttendanceDay), (uint8_t, byAttendance), (uint8_t, byTeamCount));
};

struct Req_Stamina_Refill final : Request {
    GAME_MESSAGE(Req_Stamina_Refill);
};

struct Rpy_Stamina_Refill final : Reply {
    GAME_MESSAGE(Rpy_Stamina_Refill);
    RESULTS(eSTAMINA_REFILL_FAILED, eSTAMINA_REFILL_SUCCESS, eSTAMINA_REFILL_CRYSTAL, eSTAMINA_REFILL_MAX);
    WIRE((int32_t, iStamina));
};

struct Req_Daily_Reset final : Request {
    GAME_MESSAGE(Req_Daily_Reset);
};

struct Rpy_Daily_Reset final : Reply {
    GAME_MESSAGE(Rpy_Daily_Reset);
    RESULTS(eDAILY_RESET_FAILED, eDAILY_RESET_SUCCESS, eDALLY_RESET_WEEKEND, eDAILY_RESET_MAX);
    WIRE((int32_t, iAllKestrelGroup), (int32_t, iGuildGroup), (int32_t, iHonorGroup), (uint8_t, byMonthReset));
};

struct Req_Change_Icon final : Request {
    GAME_MESSAGE(Req_Change_Icon);
    WIRE((int64_t, nKestrelUID));
};

struct Rpy_Change_Icon final : Reply {
    GAME_MESSAGE(Rpy_Change_Icon);
    RESULTS(eCHANGE_ICON_FAILED, eCHANGE_ICON_SUCCESS, eCHANGE_ICON_HAVE, eCHANGE_ICON_MAX);
    WIRE((int64_t, nKestrelUID));
};

struct Req_QuestList final : Request {
    GAME_MESSAGE(Req_QuestList);
};

struct Rpy_QuestList final : Reply {
    GAME_MESSAGE(Rpy_QuestList);
    RESULTS(eQUEST_FAILED, eQUEST_SUCCESS, eQUEST_NO_COUNT, eQUEST_REUSLT_MAX);
    WIRE((int32_t, iCurCount), (int32_t, iMaxCount), (List<sQuest>, lst));
};

struct Req_QuestComplete final : Request {
    GAME_MESSAGE(Req_QuestComplete, .bothWays = true);
    WIRE((int32_t, iCompleteQID));
};

struct Rpy_QuestComplete final : Reply {
    GAME_MESSAGE(Rpy_QuestComplete);
    RESULTS(eQUEST_COMP_FAILED, eQUEST_COMP_SUCCESS, eQUEST_COMP_NO_PRODUCT_PID, eQUEST_COMP_NOT_ENOUGH_COUNT,
            eQUEST_COMP_INVAILD_COMP_NUM, eMISSION_COMP_FINISH, eQUEST_COMP_REUSLT_MAX);
    WIRE((int32_t, iCompletePID), (int32_t, iStamina), (int32_t, iStaminaRefilltime), (List<sQuest>, ms_lst),
         (List<sReward>, lst));
};

struct Req_Tutorial_Level final : Request {
    GAME_MESSAGE(Req_Tutorial_Level);
    WIRE((uint8_t, byTutorialLevel));
};

struct Rpy_Tutorial_Level final : Reply {
    GAME_MESSAGE(Rpy_Tutorial_Level);
    RESULTS(eTUTORIAL_FAILED, eTUTORIAL_SUCCESS, eTUTORIAL_MAX);
    WIRE((uint8_t, byTutorialLevel));
};

struct Req_Attendance_Reward final : Request {
    GAME_MESSAGE(Req_Attendance_Reward);
};

struct Rpy_Attendance_Reward final : Reply {
    GAME_MESSAGE(Rpy_Attendance_Reward);
    RESULTS(eATTENDANCE_REWARD_FAILED, eATTENDANCE_REWARD_SUCCESS, eATTENDANCE_REWARD_ALREADY_GET,
            eATTENDANCE_REWARD_MAX);
    WIRE((int32_t, iStamina), (int32_t, iStaminaRefill), (List<sReward>, lst), (List<sQuest>, ms_lst));
};

struct sEvent {
    WIRE((int64_t, nUid), (uint8_t, byType), (int32_t, iPer), (int32_t, iItemPID), (int64_t, nStartTime),
         (int64_t, nEndTime));
};

struct Req_Event_List final : Request {
    GAME_MESSAGE(Req_Event_List);
};

struct Rpy_Event_List final : Reply {
    GAME_MESSAGE(Rpy_Event_List);
    RESULTS(eEVENT_LIST_FAILED, eEVENT_LIST_SUCCESS, eEVENT_LIST_NO_EVENT, eEVENT_LIST_MAX);
    WIRE((List<sEvent>, lst));
};

/// Has no reply.
struct Req_App_Quit final : Request {
    GAME_MESSAGE(Req_App_Quit);
};

} // namespace orvex::legacy
