/*
 * Ties a local server to the frames of a test's world. The constructor points the client's
 * settings at the server and hooks Settle in before each frame; the destructor undoes both. Settle
 * alternates between the server's work and the client's reads until neither has more to do, and it
 * is also where planned crashes and restarts take place.
 */
#include "support/LocalServer.h"

#include "platform/io/BackgroundWork.h"
#include "platform/io/Http.h"
#include "platform/io/TcpSocket.h"
#include "support/AnsweredRequests.h"
#include "support/Content.h"

namespace orvex {

namespace {

/// The I/O thread looks at its sockets between two rounds of posted work, and a read may post the next.
void LetSocketsRead()
{
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round)
        TcpSocket::WaitForRunningCompletions();
}

} // namespace

LocalServer::LocalServer(World& world, ETrust trust)
    : Server({.contentFolder = PackedContentFolder(), .dataFolder = world.folder() + "/server"}), m_world(world),
      m_formerSettings(Settings::current())
{
    Settings& settings = Settings::current();
    settings = FromJson<Settings>(ClientSettings(ToJson(settings)));
    // Has to come before TrustCertificates below, which takes the file's name from these settings.
    if (trust == ETrust::UNTRUSTED)
        settings.trustedCertificateFile.clear();
    HttpRequest::TrustCertificates(settings.trustedCertificateFile);
    // Most tests start from an account that a login makes at once; those of the first login turn this back on.
    Switch([](server::Switches& switches) { switches.asksForNickname = false; });
    m_world.beforeFrame = [this] { Settle(); };
    WatchAnswers(&AnsweredRequests::Note);
}

LocalServer::~LocalServer()
{
    // The hook holds `this`, so it must be gone before the server is.
    m_world.beforeFrame = nullptr;
    Settings::current() = m_formerSettings;
    HttpRequest::TrustCertificates("");
}

void LocalServer::Settle()
{
    RestartWhenDue();
    BackgroundWork::WaitUntilIdle();
    while (Poll()) {
        // Checked after each round of polling, since any round may have used up the awaited fault.
        CrashWhenReached();
        LetSocketsRead();
        BackgroundWork::WaitUntilIdle();
    }
}

void LocalServer::CrashAt(EPacketID request, server::EFault moment, TimeSpan downtime)
{
    Spoil(request, moment);
    // Counted after Spoil, so the new fault is included: with one waiting before, `waiting` is 2,
    // and the crash comes once only 1 is left.
    m_crash = Crash{request, downtime, FaultsWaitingFor(request)};
}

int LocalServer::FaultsWaitingFor(EPacketID request)
{
    int waiting = 0;
    Switch([&](server::Switches& switches) {
        const List<server::Fault>* faults = switches.faults.Find(request);
        waiting = faults ? faults->Count() : 0;
    });
    return waiting;
}

void LocalServer::CrashWhenReached()
{
    if (!m_crash || FaultsWaitingFor(m_crash->request) >= m_crash->waiting)
        return;
    Stop();
    m_restartTime = DateTime::Now() + m_crash->downtime;
    // Cleared so that one CrashAt takes the server down once.
    m_crash.reset();
}

void LocalServer::RestartWhenDue()
{
    if (!m_restartTime || DateTime::Now() < *m_restartTime)
        return;
    Start();
    m_restartTime.reset();
}

} // namespace orvex
