#pragma once

#include "server/web/Platform.h"

namespace orvex::server {

/// Checks a platform login and tells the client its user number and where the server groups are.
class Gateway {
public:
    static constexpr auto Path = "/UserReq/GateWayLogin";

    struct Group {
        int id;
        int gamePort;
        int chatPort;
        std::function<bool(int64_t player)> hasAccount;
    };

    Gateway(Services& services, Platform& platform, List<Group> groups)
        : m_services(services), m_platform(platform), m_groups(std::move(groups))
    {}

    Json LogIn(const Json& request);

private:
    Json Admit(int64_t player, Json restoreAnswer) const;

    Services& m_services;
    Platform& m_platform;
    List<Group> m_groups;
};

} // namespace orvex::server
