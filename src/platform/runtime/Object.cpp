#include "platform/runtime/Object.h"

#include "platform/runtime/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace orvex {

uint32_t Lifeline::generations[SlotCount];

namespace {

struct SlotPool {
    std::mutex mutex;
    std::vector<uint32_t> free;
    uint32_t used = 1;
};

/// Never destroyed, since static objects give their slots back while the program exits.
SlotPool& Slots()
{
    static auto& pool = *new SlotPool;
    return pool;
}

using ReleaseQueue = std::vector<const Object*>;

// The queue has no destructor to run at thread exit: it exists only while it holds something.
thread_local int t_deferralDepth = 0;
thread_local ReleaseQueue* t_released = nullptr;

std::atomic<int> liveObjects = 0;

} // namespace

Object::Object()
{
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::Object(const Object&)
{
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    Expire();
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

int Object::liveCount()
{
    return liveObjects.load(std::memory_order_relaxed);
}

std::string Object::DebugName() const
{
    return ClassName(typeid(*this));
}

Lifeline Object::lifeline() const
{
    // Most objects are never pointed at weakly, so the slot is taken on first use. `Forever` marks "none yet".
    Lifeline line = m_lifeline.load(std::memory_order_acquire);
    if (line != Forever)
        return line;

    SlotPool& pool = Slots();
    const std::lock_guard lock(pool.mutex);
    line = m_lifeline.load(std::memory_order_relaxed);
    if (line != Forever)
        return line;

    if (!pool.free.empty()) {
        line.slot = pool.free.back();
        pool.free.pop_back();
    } else if (pool.used < Lifeline::SlotCount) {
        line.slot = pool.used++;
    } else {
        Fail("Too many live objects");
    }
    line.generation = Lifeline::generations[line.slot];
    m_lifeline.store(line, std::memory_order_release);
    return line;
}

void Object::Expire()
{
    const Lifeline line = m_lifeline.exchange(Lifeline{}, std::memory_order_acq_rel);
    if (line.slot == 0)
        return;

    SlotPool& pool = Slots();
    const std::lock_guard lock(pool.mutex);
    __atomic_store_n(&Lifeline::generations[line.slot], line.generation + 1, __ATOMIC_RELAXED);
    pool.free.push_back(line.slot);
}

void Object::Release() const
{
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;

    if (t_deferralDepth == 0) {
        delete this;
        return;
    }
    // The queue holds a reference of its own, so the running code may still make a new one from `this`.
    Retain();
    if (!t_released)
        t_released = new ReleaseQueue;
    t_released->push_back(this);
}

DeferredRelease::DeferredRelease()
{
    ++t_deferralDepth;
}

DeferredRelease::~DeferredRelease()
{
    if (--t_deferralDepth > 0 || !t_released)
        return;

    const std::unique_ptr<ReleaseQueue> queue(std::exchange(t_released, nullptr));
    for (const Object* object : *queue)
        object->Release();
}

std::string ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"orvex::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope))
            name.erase(at, scope.size());
    }
    return name;
}

} // namespace orvex
