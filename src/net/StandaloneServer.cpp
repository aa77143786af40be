#include "net/StandaloneServer.h"

namespace orvex {

REFLECT(StandaloneServer, Component) {}

void StandaloneServer::OnAwake()
{
    // TODO(startup): EngineManager::onLogOut.Add(this, &StandaloneServer::LogOut), and remove it in OnQuit.
}

void StandaloneServer::OnQuit()
{
    LogOut();
}

} // namespace orvex
