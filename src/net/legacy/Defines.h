/*
 * Holds the constants, enumerations and plain records that the legacy network code shares; there
 * is no logic here.
 */
#pragma once

#include <cstdint>
#include <string>

namespace orvex::legacy {

struct DefPacket {
    static constexpr float DEF_VERSION = 0.1f;
    /// The header's key byte tells which kind of server a frame is meant for: game, chat or login. It is no secret.
    static constexpr int GS_MESSAGE_KEY = 0x47;
    // The keys are ASCII letters: 0x47 is G, 0x43 is C and 0x4C is L.
    static constexpr int CS_MESSAGE_KEY = 0x43;
    static constexpr int LS_MESSAGE_KEY = 0x4C;
    static constexpr int WMessageHeaderSize = 12;
};

struct Def {
    static constexpr int MAX_USER_ID_SIZE = 21;
    static constexpr int MAX_PASSWORD_SIZE = 16;
    static constexpr int MAX_USER_NICKNAME_SIZE = 9;
    static constexpr int MAX_IP_ADDRESS_SIZE = 21;
    // IO_Context::Create makes its receive buffer this large.
    static constexpr int MAX_IOBUFFERSIZE = 8192;
    static constexpr int ID_TIMER_ALIVE_NOTIFY = 6789;
    static constexpr int INTERVAL_ALIVE_NOTIFY = 40000;
    static constexpr int INTERVAL_DUMMY_CHCEK_TIME_STAMP = 100;
    static constexpr int INTERVAL_RANDOM_CHAT = 3000;
    static constexpr int INTERVAL_DUMMY_CHCEK_RANDOM_CHAT = 100;
    static constexpr int INTERVAL_DUMMY_CHCEK_CONNECT = 100;
};

enum class eDEF_APP_VERSION { eAPP_VERSION = 19 };
enum class eDEF_GOOGLE_VERSION { eGOOGLE_VERSION = 0 };

// The values count up from 0 in one byte, so a member inserted in the middle would renumber those
// after it. The last member is the count, 6, and not a login type.
enum class eLoginType : uint8_t {
    eLoginType_User,
    eLoginType_Dummy,
    eLoginType_GM,
    eLoginType_Ex_Chat,
    eLoginType_Block,
    eLoginType_Ban,
    eLoginType_Max,
};

enum class eNET_ERR_MSG { eNET_ERR_MSG_GS_CONNECT_FAIL, eNET_ERR_MSG_CS_CONNECT_FAIL, eNET_ERR_MSG_MAX };

/// An operator's account.
struct TGMInfo {
    std::string szID;
    std::string szPW;
};

// The numbers start at zero, so a default record has no indeterminate values.
struct TInfo {
    uint8_t bySlot = 0;
    int32_t level = 0;
    std::string strID;
    int64_t money = 0;
};

} // namespace orvex::legacy
