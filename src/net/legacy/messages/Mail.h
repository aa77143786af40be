#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// The mailbox.

namespace orvex::legacy {

enum class eMAIL_DEFINE { eMAIL_PAGE_COUNT = 10, eMAIL_MAX_COUNT = 100, eMAIL_TITLE_MAX = 50, eMAIL_TEXT_MAX = 200 };

ENUM_OF(eMAIL_RESULT, uint8_t, eMAILLIST_FAILED, eMAILLIST_SUCCESS, eMAILLIST_INVALID_USER, eMAILLIST_INVALID_MAIL,
        eMAILLIST_INVALID_RECVER, eMAILLUST_INVALID_MAIL_COUNT, eMAILLIST_DONT_SEND_TIME, eMAILLIST_FPOINT_FULL,
        eMAILLIST_USER_MAX);

/// The heading of one mail.
struct TMAIL {
    WIRE((int64_t, nUID), (uint8_t, byMailType), (std::string, szSender), (std::string, szTitle), (int64_t, nMailTime),
         (uint8_t, byIsRead));

    enum class eMAIL_TYPE : uint8_t { eMAIL_NOTICE = 1, eMAIL_REWARD, eMAIL_FRIEND };
};

struct Req_Send_Mail final : Request {
    GAME_MESSAGE(Req_Send_Mail, .bareName = true);
    WIRE((std::string, szUserName));
};

struct Rpy_Send_Mail final : Reply {
    GAME_MESSAGE(Rpy_Send_Mail, .bareName = true);
    SHARED_RESULTS(eMAIL_RESULT);
    WIRE((std::string, szUserName));
};

struct Req_MailList final : Request {
    GAME_MESSAGE(Req_MailList, .bareName = true);
    WIRE((uint8_t, byType));
};

struct Rpy_MailList final : Reply {
    GAME_MESSAGE(Rpy_MailList, .bareName = true);
    SHARED_RESULTS(eMAIL_RESULT);
    WIRE((uint8_t, byType), (int32_t, iCurCount), (int32_t, iMaxCount), (List<TMAIL>, lst));
};

struct Req_NewMail final : Request {
    GAME_MESSAGE(Req_NewMail);
};

struct Rpy_NewMail final : Reply {
    GAME_MESSAGE(Rpy_NewMail);
    SHARED_RESULTS(eMAIL_RESULT);
    WIRE((uint8_t, byIsNoticeNotRead), (uint8_t, byIsFriendNotRead));
};

struct Req_Recv_Mail final : Request {
    GAME_MESSAGE(Req_Recv_Mail, .bareName = true);
    WIRE((int64_t, nMail_UID));
};

struct Rpy_Recv_Mail final : Reply {
    GAME_MESSAGE(Rpy_Recv_Mail, .bareName = true);
    SHARED_RESULTS(eMAIL_RESULT);
    WIRE((int64_t, nMail_UID), (List<sReward>, lst), (List<sQuest>, ms_lst));
};

struct Req_AllRecv_Mail final : Request {
    GAME_MESSAGE(Req_AllRecv_Mail, .bareName = true);
};

struct Rpy_AllRecv_Mail final : Reply {
    GAME_MESSAGE(Rpy_AllRecv_Mail, .bareName = true);
    SHARED_RESULTS(eMAIL_RESULT);
    WIRE((int32_t, iAddFPoint), (List<sQuest>, ms_lst));
};

struct Req_Read_Mail final : Request {
    GAME_MESSAGE(Req_Read_Mail);
    WIRE((int64_t, nMail_UID));
};

struct Rpy_Read_Mail final : Reply {
    GAME_MESSAGE(Rpy_Read_Mail);
    SHARED_RESULTS(eMAIL_RESULT);
    WIRE((int64_t, nMail_UID), (std::string, szText), (List<sReward>, lst, &sReward::CarryAttachmentForm));
};

struct Req_Del_Mail final : Request {
    GAME_MESSAGE(Req_Del_Mail);
    WIRE((int64_t, nMail_UID));
};

struct Rpy_Del_Mail final : Reply {
    GAME_MESSAGE(Rpy_Del_Mail);
    SHARED_RESULTS(eMAIL_RESULT);
    WIRE((int64_t, nMail_UID));
};

struct Req_Send_FPoint_All final : Request {
    GAME_MESSAGE(Req_Send_FPoint_All);
};

struct Rpy_Send_FPoint_All final : Reply {
    GAME_MESSAGE(Rpy_Send_FPoint_All);
    RESULTS(eSEND_FPOINT_ALL_FAILED, eSEND_FPOINT_ALL_SUCCESS, eSEND_FPOINT_ALL_NOFRIEND, eSEND_FPOINT_ALL_MAX);
};

} // namespace orvex::legacy
