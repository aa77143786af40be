/*
 * Declares the messages exchanged with a chat server and a game server, each as a struct whose
 * macros state its server, its options and its fields. Structs built on Request ask for something
 * and those built on Incoming bring something back, with outcome bytes read against the enums
 * declared first. The chat messages and the game notifications are marked bothWays, while the test
 * pair is not.
 */
#pragma once

#include "net/legacy/Message.h"

// The chat server's messages, the game server's notifications, and a pair for testing a connection.

namespace orvex::legacy {

// Values count up from 0, so a result can't be tested as zero or nonzero: eLOGIN_FAILED is 0, the
// two successes are 1 and 2, and eLOGIN_FAILED_INVALID_ID is 3. A name put in the middle renumbers
// all those after it, eLOGIN_MAX (18) included.
enum class eCS_LOGIN_RESULT : uint8_t {
    eLOGIN_FAILED,
    eLOGIN_SUCCESS,
    eLOGIN_SUCCESS_ADMIN,
    eLOGIN_FAILED_INVALID_ID,
    eLOGIN_FAILED_INVAILD_PASS,
    eLOGIN_FAILED_BLOCK_ID,
    eLOGIN_FAILED_LOGINED,
    eLOGIN_FAILED_NO_SIGN,
    eLOGIN_FAILED_NO_INFO,
    eLOGIN_FAILED_AUTHCODE,
    eLOGIN_FAILED_FULL,
    eLOGIN_FAILED_DIFF_LOGINVERSION,
    eLOGIN_FAILED_DISCONNECT_IN_GAME,
    eLOGIN_FAILED_CLOSED_REGULAR,
    eLOGIN_FAILED_CLOSED_EMERGENCY,
    eLOGIN_FAILED_OVERLAPED,
    eLOGIN_FAILED_SIZEOVER_ID,
    eLOGIN_FAILED_VERSION,
    eLOGIN_MAX,
};

enum class eCHANGE_CHANNEL_RESULT : uint8_t {
    eCHANGE_FAIL,
    eCHANGE_SUCCESS,
    eCHANGE_FULL,
};

enum class eFORCE_CLOSE_RESULT : uint8_t {
    eFORCE_CLOSE_DUPLICATE,
    eFORCE_CLOSE_REGULAR,
    eFORCE_CLOSE_EMERGENCY,
    eFORCE_CLOSE_SERVICE_END,
    eFORCE_CLOSE_ERROR_AUTHCODE,
    eFORCE_CLOSE_ADMIN,
    // The explicit 7 leaves 6 without a name, and the names below count on from it up to
    // eFORCE_CLOSE_CUSTOM_MSG at 11. Without it each of them would drop by one.
    eFORCE_CLOSE_VERSION = 7,
    eFORCE_CLOSE_TOKEN,
    eFORCE_CLOSE_PATCH,
    eFORCE_CLOSE_CHECKSUM,
    eFORCE_CLOSE_CUSTOM_MSG,
};

struct Req_CS_Login final : Request {
    CHAT_MESSAGE(Req_CS_Login, .bothWays = true);
    WIRE((uint8_t, byLoginType), (int32_t, iChannelNo), (std::string, strUserID));
};

/// `byRet` is an `eCS_LOGIN_RESULT`.
struct Rpy_CS_Login final : Incoming {
    CHAT_MESSAGE(Rpy_CS_Login, .bothWays = true);
    // byRet is a plain byte and an enum class doesn't convert by itself, so comparing the two
    // takes a cast.
    WIRE((uint8_t, byRet), (int32_t, iServerIndex), (int64_t, nUserNo), (int32_t, iChannelNo));
};

struct Ntf_CS_TimeStamp final : Incoming {
    CHAT_MESSAGE(Ntf_CS_TimeStamp, .bothWays = true);
    WIRE((uint32_t, uiTime));
};

struct Ntf_CS_ChatMsg final : Incoming {
    CHAT_MESSAGE(Ntf_CS_ChatMsg, .bothWays = true);
    WIRE((std::string, strSendID), (std::string, strMsg), (uint8_t, byType));
};

struct Req_CS_Change_Channel final : Request {
    CHAT_MESSAGE(Req_CS_Change_Channel, .bothWays = true);
    WIRE((int32_t, iChannel));
};

/// `byRet` is an `eCHANGE_CHANNEL_RESULT`.
struct Rpy_CS_Change_Channel final : Incoming {
    CHAT_MESSAGE(Rpy_CS_Change_Channel, .bothWays = true);
    WIRE((uint8_t, byRet), (int32_t, iChannel));
};

struct Ntf_TimeStamp final : Incoming {
    GAME_MESSAGE(Ntf_TimeStamp, .bothWays = true);
    WIRE((uint32_t, uiTime));
};

struct Ntf_ChatMsg final : Incoming {
    GAME_MESSAGE(Ntf_ChatMsg, .bothWays = true);
    // Has no byType, unlike the chat server's Ntf_CS_ChatMsg.
    WIRE((std::string, strSendID), (std::string, strMsg));
};

/// `byCloseType` is an `eFORCE_CLOSE_RESULT`.
struct Ntf_Force_Close final : Incoming {
    GAME_MESSAGE(Ntf_Force_Close, .bareName = true, .bothWays = true);
    WIRE((uint8_t, byCloseType), (uint8_t, isClose), (std::string, szMsg));
};

struct Req_Test final : Request {
    GAME_MESSAGE(Req_Test);
    WIRE((int32_t, iTest));
};

struct Rpy_Test final : Incoming {
    GAME_MESSAGE(Rpy_Test);
    WIRE((int32_t, iResult));
};

} // namespace orvex::legacy
