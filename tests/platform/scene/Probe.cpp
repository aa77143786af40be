/*
 * All probes append their hooks to one shared log, and each then runs the action stored under that
 * hook's name.
 */
#include "Probe.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

namespace {

std::string theLog;

} // namespace

REFLECT(Probe, Component)
{
    FIELDS(number, links);
    METHODS(Ring);
}

Handle<Probe> Probe::Make(std::string name, Handle<Node> parent)
{
    return Node::Create(std::move(name), parent)->AddComponent<Probe>();
}

std::string Probe::TakeLog()
{
    return std::exchange(theLog, {});
}

void Probe::Note(std::string_view what)
{
    // The last name seen is kept, so that a note made after the node has gone still carries it.
    if (node())
        m_name = node()->name();
    // Written before the action runs, so whatever the action causes is logged after its hook.
    theLog.append(theLog.empty() ? "" : " ").append(m_name).append(".").append(what);
    if (const auto action = actions.Get(what))
        action();
}

void Probe::NoteUpdate(std::string_view what)
{
    if (logsUpdates || actions.ContainsKey(what))
        Note(what);
}

} // namespace orvex
