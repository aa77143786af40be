#pragma once

#include <string>

namespace orvex {

/// A server group, as the gateway lists it.
struct UIServerGroupInfo {
    int ServerGroupId = 0;
    std::string ServerIP;
    int ServerPort = 0;
    bool IsActiveServer = false;
    /// The recommended one.
    bool IsHotServer = false;
    /// The player has an account on it.
    bool IsMyServer = false;
    bool IsNewServer = false;
};

/// The guild-chat server of a server group.
struct ChatServerInfo {
    int m_iGroupId = 0;
    std::string m_szIp;
    int m_iPort = 0;
};

} // namespace orvex
