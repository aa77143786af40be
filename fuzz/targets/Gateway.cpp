#include "fuzz/FuzzTarget.h"
#include "fuzz/support/LiveClient.h"
#include "net/GatewayReply.h"

namespace orvex {

// The gateway's answer to a login over HTTPS: the outcome, the server groups and the chat servers, or the
// restriction that the player is told of.
FUZZ_TARGET(Gateway)
{
    fuzz::LiveClient::Get();
    const GatewayReply reply = GatewayReply::Read(AsText(input));
    if (!reply.userNumber)
        static_cast<void>(reply.FailureText(200));
}

FUZZ_SEEDS(Gateway)
{
    return {
        ToBytes(R"([{"Guid": "1001"}, {"ResultCode": {"ResultCode": 0, "AccountRestore": "N"}},
{"ServerList": [{"ServerGroup": 1, "ServerIP": "127.0.0.1", "ServerPort": 41001, "ChatServerIP": "127.0.0.1",
"ChatServerPort": 41002}, {"ServerGroup": 2, "ServerIP": "127.0.0.1", "ServerPort": 41003, "ChatServerIP":
"127.0.0.1", "ChatServerPort": 41004}]}, {"UserServerList": [1]}, {"DeActiveList": [2]}, {"HotServer": 1}])"),
        ToBytes(R"([{"Guid": "1001"}, {"ResultCode": {"ResultCode": 7, "Endtime": 86400, "Reason": "3"}}])"),
        ToBytes(R"([{"Guid": null}, {"ResultCode": {"ResultCode": 12}}, {"ServerList": null}])"),
    };
}

} // namespace orvex
