#include "platform/runtime/Event.h"

#include <algorithm>
#include <atomic>

namespace orvex {

namespace {

std::atomic<int> heldListeners = 0;

} // namespace

AnyEvent::Listeners::Listeners(const Listeners& other) : Object(other), items(other.items)
{
    heldListeners += static_cast<int>(items.size());
}

AnyEvent::Listeners::~Listeners()
{
    heldListeners -= static_cast<int>(items.size());
}

int AnyEvent::heldCount()
{
    return heldListeners;
}

int AnyEvent::Count() const
{
    if (!m_listeners)
        return 0;
    return static_cast<int>(std::ranges::count_if(m_listeners->items, &AnyCallback::operator bool));
}

void AnyEvent::RemoveAll(Owner owner)
{
    heldListeners -= static_cast<int>(std::erase_if(
        Edit(), [&](const AnyCallback& listener) { return listener.owner().lifeline == owner.lifeline; }));
}

void AnyEvent::AddListener(const AnyCallback& listener)
{
    if (!listener)
        return;
    Edit().push_back(listener);
    ++heldListeners;
}

void AnyEvent::RemoveListener(const AnyCallback& listener)
{
    auto& items = Edit();
    const auto found = std::find(items.rbegin(), items.rend(), listener);
    if (found != items.rend()) {
        items.erase(std::prev(found.base()));
        --heldListeners;
    }
}

bool AnyEvent::HasListener(const AnyCallback& listener) const
{
    return m_listeners && std::ranges::find(m_listeners->items, listener) != m_listeners->items.end();
}

void AnyEvent::CallListeners(Caller caller, const void* arguments) const
{
    if (!m_listeners)
        return;

    const DeferredRelease keepObjects;
    const Ref<Listeners> listeners = m_listeners;
    for (const AnyCallback& listener : listeners->items) {
        if (listener)
            Guard({listener.owner().object, "listener"}, [&] { caller(listener, arguments); });
    }
}

std::vector<AnyCallback>& AnyEvent::Edit()
{
    if (!m_listeners)
        m_listeners = MakeRef<Listeners>();
    else if (m_listeners->referenceCount() > 1)
        m_listeners = MakeRef<Listeners>(*m_listeners);

    heldListeners -=
        static_cast<int>(std::erase_if(m_listeners->items, [](const AnyCallback& listener) { return !listener; }));
    return m_listeners->items;
}

} // namespace orvex
