#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Guild membership, lookup, settings and attendance.

namespace orvex::legacy {

ENUM_OF(eGUILD_RESULT, uint8_t, eGUILD_FAILED, eGUILD_SUCCESS, eGUILD_NAME_EXISTS, eGUILD_GOLD, eGUILD_NAME_SIZE,
        eGUILD_USEREXP, eGUILD_GUILD_EXISTS, eGUILD_GUILD_NOT_EXISTS, eGUILD_NOT_MASTER, eGUILD_CREATE_DATE,
        eGUILD_MEMBER_REMAIN, eGUILD_JOIN_DATE, eGUILD_CAN_NOT_JOIN_MAX, eGUILD_LEAVE_DATE, eGUILD_LEAVE_MASTER,
        eGUILD_ALREADY_LEAVE, eGUILD_USER_NOT_EXISTS, eGUILD_BAN_COUNT, eGUILD_NOT_EXISTS, eGUILD_CHANGE_MASTER_OFF,
        eGUILD_NAME_SPEACIAL, eGUILD_CAN_NOT_JOIN_WAITING, eGUILD_CAN_NOT_JOIN_REQUEST_FULL, eGUILD_CAN_NOT_JOIN_LEVEL,
        eGUILD_CAN_NOT_CHANGE_CON, eGUILD_AlREADY_ATTENDANCE, eGUILD_AlREADY_ATTENDANCE_REWARD, eGUILD_JOIN_CANCEL_USER,
        eGUILD_CHANGE_INTRODUCE_SIZE, eGUILD_CHANGE_NOTICE_SIZE, eGUILD_MAX);

struct sGuild {
    WIRE((int64_t, nGuildUID), (std::string, strGuildID), (uint8_t, byType), (int32_t, iSymbol),
         (int64_t, nGuildMasterUID), (std::string, strGuildMaster), (int32_t, iGuildExp), (int32_t, iJoinLevel),
         (uint8_t, byMemberCount), (std::string, szGuildInfo), (std::string, szGuildNotice),
         (uint8_t, byAttendanceCount), (uint8_t, byBanCount), (uint8_t, byTodayAttendanceCount));

    void CarrySummaryForm(Wire& wire)
    {
        wire.CarryEach(nGuildUID, strGuildID, byType, iSymbol, iGuildExp, iJoinLevel, byMemberCount);
    }
};

struct sGuildMember {
    WIRE((int64_t, nUserNo), (std::string, strUserID), (int32_t, iUserExp), (int32_t, iGuildPoint),
         (int32_t, iKestrelPID), (int64_t, nLoginTime), (uint8_t, byAttendance), (uint8_t, byMasterState));

    void CarryApplicantForm(Wire& wire) { wire.CarryEach(nUserNo, strUserID, iUserExp, iKestrelPID, nLoginTime); }
};

struct sGuildLog {
    WIRE((uint8_t, byLogType), (std::string, strUserName), (int64_t, nLogTime));
};

struct Req_Guild_Create final : Request {
    GAME_MESSAGE(Req_Guild_Create);
    WIRE((std::string, strGuildName), (uint8_t, byGuildType), (int32_t, iSymbol));
};

struct Rpy_Guild_Create final : Reply {
    GAME_MESSAGE(Rpy_Guild_Create);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int64_t, nGuildUID), (uint8_t, byGuildType), (int32_t, iSymbol), (List<sPrice>, lst), (List<sQuest>, ms_lst));
};

struct Req_Guild_Delete final : Request {
    GAME_MESSAGE(Req_Guild_Delete);
};

struct Rpy_Guild_Delete final : Reply {
    GAME_MESSAGE(Rpy_Guild_Delete);
    SHARED_RESULTS(eGUILD_RESULT);
};

struct Req_Guild_Join final : Request {
    GAME_MESSAGE(Req_Guild_Join);
    WIRE((int64_t, nGuildUID));
};

struct Rpy_Guild_Join final : Reply {
    GAME_MESSAGE(Rpy_Guild_Join);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int64_t, nGuildUID), (uint8_t, byGuildType));
};

struct Req_Guild_Leave final : Request {
    GAME_MESSAGE(Req_Guild_Leave);
};

struct Rpy_Guild_Leave final : Reply {
    GAME_MESSAGE(Rpy_Guild_Leave);
    SHARED_RESULTS(eGUILD_RESULT);
};

struct Req_Guild_Join_Cancel final : Request {
    GAME_MESSAGE(Req_Guild_Join_Cancel);
    WIRE((int64_t, nGuildUID));
};

struct Rpy_Guild_Join_Cancel final : Reply {
    GAME_MESSAGE(Rpy_Guild_Join_Cancel);
    RESULTS(eGUILD_FAILED, eGUILD_SUCCESS, eGUILD_NAME_EXISTS, eGUILD_GOLD, eGUILD_NAME_SIZE, eGUILD_USEREXP,
            eGUILD_GUILD_EXISTS, eGUILD_GUILD_NOT_EXISTS, eGUILD_NOT_MASTER, eGUILD_CREATE_DATE, eGUILD_MEMBER_REMAIN,
            eGUILD_JOIN_DATE, eGUILD_CAN_NOT_JOIN_MAX, eGUILD_LEAVE_DATE, eGUILD_LEAVE_MASTER, eGUILD_ALREADY_LEAVE,
            eGUILD_USER_NOT_EXISTS, eGUILD_BAN_COUNT, eGUILD_NOT_EXISTS, eGUILD_CHANGE_MASTER_OFF, eGUILD_NAME_SPEACIAL,
            eGUILD_CAN_NOT_JOIN_WAITING, eGUILD_CAN_NOT_JOIN_REQUEST_FULL, eGUILD_CAN_NOT_JOIN_LEVEL,
            eGUILD_CAN_NOT_CHANGE_CON, eGUILD_AlREADY_ATTENDANCE, eGUILD_AlREADY_ATTENDANCE_REWARD,
            eGUILD_JOIN_CANCEL_USER, eGUILD_CHANGE_INTRODUCE_SIZE, eGUILD_CHANGE_NOTICE_SIZE, eGUILD_ALREADY_JOIN,
            eGUILD_MAX);
    WIRE((int64_t, nGuildUID));
};

struct Req_Guild_Rejection final : Request {
    GAME_MESSAGE(Req_Guild_Rejection);
    WIRE((int64_t, nUserNo));
};

struct Rpy_Guild_Rejection final : Reply {
    GAME_MESSAGE(Rpy_Guild_Rejection);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int64_t, nUserNo));
};

struct Req_Guild_Banishment final : Request {
    GAME_MESSAGE(Req_Guild_Banishment);
    WIRE((int64_t, nUserNo));
};

struct Rpy_Guild_Banishment final : Reply {
    GAME_MESSAGE(Rpy_Guild_Banishment);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int64_t, nUserNo));
};

struct Req_Guild_Join_Accept final : Request {
    GAME_MESSAGE(Req_Guild_Join_Accept);
    WIRE((int64_t, nUserNo));
};

struct Rpy_Guild_Join_Accept final : Reply {
    GAME_MESSAGE(Rpy_Guild_Join_Accept);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int64_t, nUserNo));
};

struct Req_Guild_List final : Request {
    GAME_MESSAGE(Req_Guild_List);
    WIRE((uint8_t, byGuildType));
};

struct Rpy_Guild_List final : Reply {
    GAME_MESSAGE(Rpy_Guild_List);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((uint8_t, byGuildType), (List<sGuild>, lst, &sGuild::CarrySummaryForm));
};

struct Req_Guild_Info final : Request {
    GAME_MESSAGE(Req_Guild_Info);
    WIRE((int64_t, nGuildUID));
};

struct Rpy_Guild_Info final : Reply {
    GAME_MESSAGE(Rpy_Guild_Info);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((List<sGuild>, lst), (List<sGuildMember>, memberlst));
};

struct Req_Guild_Search final : Request {
    GAME_MESSAGE(Req_Guild_Search);
    WIRE((std::string, strGuildName));
};

struct Rpy_Guild_Search final : Reply {
    GAME_MESSAGE(Rpy_Guild_Search);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((List<sGuild>, lst, &sGuild::CarrySummaryForm));
};

struct Req_Guild_Log final : Request {
    GAME_MESSAGE(Req_Guild_Log);
};

struct Rpy_Guild_Log final : Reply {
    GAME_MESSAGE(Rpy_Guild_Log);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((List<sGuildLog>, lst));
};

struct Req_Guild_Request_List final : Request {
    GAME_MESSAGE(Req_Guild_Request_List);
};

struct Rpy_Guild_Request_List final : Reply {
    GAME_MESSAGE(Rpy_Guild_Request_List);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((List<sGuildMember>, lst, &sGuildMember::CarryApplicantForm));
};

struct Req_Guild_Change_Master final : Request {
    GAME_MESSAGE(Req_Guild_Change_Master);
    WIRE((int64_t, nUserNo));
};

struct Rpy_Guild_Change_Master final : Reply {
    GAME_MESSAGE(Rpy_Guild_Change_Master);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int64_t, nUserNo));
};

struct Req_Guild_Change_Symbol final : Request {
    GAME_MESSAGE(Req_Guild_Change_Symbol);
    WIRE((int32_t, iSymbol));
};

struct Rpy_Guild_Change_Symbol final : Reply {
    GAME_MESSAGE(Rpy_Guild_Change_Symbol);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int32_t, iSymbol));
};

struct Req_Guild_Change_Join_Con final : Request {
    GAME_MESSAGE(Req_Guild_Change_Join_Con);
    WIRE((uint8_t, byGuildType), (int32_t, iUserLevel));
};

struct Rpy_Guild_Change_Join_Con final : Reply {
    GAME_MESSAGE(Rpy_Guild_Change_Join_Con);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((uint8_t, byGuildType), (int32_t, iUserLevel));
};

struct Req_Guild_Change_Master_State final : Request {
    GAME_MESSAGE(Req_Guild_Change_Master_State);
    WIRE((uint8_t, byMasterState));
};

struct Rpy_Guild_Change_Master_State final : Reply {
    GAME_MESSAGE(Rpy_Guild_Change_Master_State);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((uint8_t, byMasterState));
};

struct Req_Guild_Attendance final : Request {
    GAME_MESSAGE(Req_Guild_Attendance);
};

struct Rpy_Guild_Attendance final : Reply {
    GAME_MESSAGE(Rpy_Guild_Attendance);
    SHARED_RESULTS(eGUILD_RESULT);
};

struct Req_Guild_Attendance_Reward final : Request {
    GAME_MESSAGE(Req_Guild_Attendance_Reward);
};

struct Rpy_Guild_Attendance_Reward final : Reply {
    GAME_MESSAGE(Rpy_Guild_Attendance_Reward);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((int32_t, iRewardStamina), (int32_t, iStamina), (int32_t, iStaminaRefillTime));
};

struct Req_Guild_Change_Introduce final : Request {
    GAME_MESSAGE(Req_Guild_Change_Introduce);
    WIRE((std::string, strIntroduce));
};

struct Rpy_Guild_Change_Introduce final : Reply {
    GAME_MESSAGE(Rpy_Guild_Change_Introduce);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((std::string, strIntroduce));
};

struct Req_Guild_Change_Notice final : Request {
    GAME_MESSAGE(Req_Guild_Change_Notice);
    WIRE((std::string, strNotice));
};

struct Rpy_Guild_Change_Notice final : Reply {
    GAME_MESSAGE(Rpy_Guild_Change_Notice);
    SHARED_RESULTS(eGUILD_RESULT);
    WIRE((std::string, strNotice));
};

} // namespace orvex::legacy
