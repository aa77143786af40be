#pragma once

#include "net/legacy/Message.h"
#include "net/legacy/Records.h"

// Friends and invitations.

namespace orvex::legacy {

enum class eFRIEND_TYPE : uint8_t {
    eFRIEND_TYPE_WAITING,
    eFRIEND_TYPE_ACCEPT,
    eFRIEND_TYPE_GAME,
    eFRIEND_TYPE_RECOMMEND,
    eFRIEND_TYPE_MAX,
};

/// A user, with one of their heroes.
struct sFriend {
    WIRE((int64_t, nUserNo), (std::string, szUserID), (uint8_t, byHelpTime), (uint8_t, byHonorTime),
         (int64_t, nChar_UID), (int32_t, iChar_PID), (int32_t, iChar_Exp), (int32_t, iChar_Grade),
         (int32_t, iChar_Evolution), (int32_t, iUserExp), (int64_t, nLastAccessTime), (uint8_t, byWeapon),
         (uint8_t, byHelMet), (uint8_t, bySuit), (uint8_t, byBoots), (uint8_t, byGlove), (uint8_t, byAccessory));
};

struct Req_Friend_Invite final : Request {
    GAME_MESSAGE(Req_Friend_Invite);
    WIRE((int64_t, nFriendUID));
};

struct Rpy_Friend_Invite final : Reply {
    GAME_MESSAGE(Rpy_Friend_Invite);
    RESULTS(eFRIEND_INVITE_FAILED, eFRIEND_INVITE_SUCCESS, eFRIEND_INVITE_NOT_FIND_USER, eFRIEND_INVITE_OVER_COUNT,
            eFRIEND_INVITE_ALEADY_INVITE, eFRIEND_INVITE_LIST_OVER_COUNT, eFRIEND_INVITE_OHTER_LIST_OVER_COUNT,
            eFRIEND_INVITE_SELF, eFRIEND_INVITE_MAX);
    WIRE((List<sFriend>, lst));
};

struct Req_FriendList final : Request {
    GAME_MESSAGE(Req_FriendList);
    WIRE((uint8_t, byFriendType));
};

struct Rpy_FriendList final : Reply {
    GAME_MESSAGE(Rpy_FriendList);
    RESULTS(eFRIENDLIST_FAILED, eFRIENDLIST_SUCCESS, eFRIENDLIST_SUCCESS_NO_COUNT, eFRIENDLIST_USER_MAX);
    WIRE((uint8_t, byFriendType), (int32_t, iCurCount), (int32_t, iMaxCount), (List<sFriend>, lst));
};

struct Req_Friend_Accept final : Request {
    GAME_MESSAGE(Req_Friend_Accept);
    WIRE((int64_t, nFriendUID));
};

struct Rpy_Friend_Accept final : Reply {
    GAME_MESSAGE(Rpy_Friend_Accept);
    RESULTS(eFRIEND_ACCEPT_FAILED, eFRIEND_ACCEPT_SUCCESS, eFRIEND_ACCEPT_NOT_FIND_USER, eFRIEND_ACCEPT_OVER_COUNT,
            eFRIEND_ACCEPT_FRIEND_OVER_COUNT, eFRIEND_ACCEPT_MAX);
    WIRE((List<sFriend>, lst));
};

struct Req_Friend_Rejection final : Request {
    GAME_MESSAGE(Req_Friend_Rejection);
    WIRE((int64_t, nFriendUID));
};

struct Rpy_Friend_Rejection final : Reply {
    GAME_MESSAGE(Rpy_Friend_Rejection);
    RESULTS(eFRIEND_REJECTION_FAILED, eFRIEND_REJECTION_SUCCESS, eFRIEND_REJECTION_NOT_FIND_USER,
            eFRIEND_REJECTION_MAX);
    WIRE((int64_t, nFriendUID));
};

struct Req_Friend_Delete final : Request {
    GAME_MESSAGE(Req_Friend_Delete);
    WIRE((int64_t, nFriendUID));
};

struct Rpy_Friend_Delete final : Reply {
    GAME_MESSAGE(Rpy_Friend_Delete);
    RESULTS(eFRIEND_DELETE_FAILED, eFRIEND_DELETE_SUCCESS, eFRIEND_DELETE_NOT_FIND_USER, eFRIEND_DELETE_OVER_DELETE,
            eFRIEND_DELETE_MAX);
    WIRE((int64_t, nFriendUID));
};

struct Req_Friend_Search final : Request {
    GAME_MESSAGE(Req_Friend_Search);
    WIRE((std::string, szFriendID));
};

struct Rpy_Friend_Search final : Reply {
    GAME_MESSAGE(Rpy_Friend_Search);
    RESULTS(eFRIEND_SEARCH_FAILED, eFRIEND_SEARCH_SUCCESS, eFRIEND_SEARCH_NOT_FIND_USER, eFRIEND_SEARCH_MAX);
    WIRE((List<sFriend>, lst));
};

struct Req_Friend_Cancel_Invite final : Request {
    GAME_MESSAGE(Req_Friend_Cancel_Invite, .bareName = true);
    WIRE((int64_t, nFriendUID));
};

struct Rpy_Friend_Cancel_Invite final : Reply {
    GAME_MESSAGE(Rpy_Friend_Cancel_Invite);
    RESULTS(eFRIEND_CANCEL_INVITE_FAILED, eFRIEND_CANCEL_INVITE_SUCCESS, eFRIEND_CANCEL_INVITE_NOT_FIND_USER,
            eFRIEND_CANCEL_INVITE_MAX);
    WIRE((int64_t, nFriendUID));
};

} // namespace orvex::legacy
