#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <typeinfo>

/// For the one-line accessors that the whole game goes through, which must stay cheap in an unoptimised build.
#define ORVEX_INLINE [[gnu::always_inline, gnu::nodebug]] inline

namespace orvex {

template <class T>
class Type;

/// Tells whether an object still lives, without touching the object. Copying one costs nothing.
struct Lifeline {
    static constexpr uint32_t SlotCount = 1 << 21;

    /// Slot 0 belongs to no object and stays at generation 0, so the default value is dead.
    alignas(uint64_t) uint32_t slot = 0;
    uint32_t generation = 1;

    ORVEX_INLINE bool IsAlive() const { return __atomic_load_n(&generations[slot], __ATOMIC_RELAXED) == generation; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;
    static uint32_t generations[SlotCount];
};

/// The owner of a callback that belongs to static state and so is never dropped.
inline constexpr Lifeline Forever{0, 0};

/// The base of everything that a `Ref` or a `Handle` can point to, or that can own a callback. It must be the first
/// base of a class. An object may also live on the stack or inside another; then it must outlive any `Ref` to it.
class Object {
public:
    Object();
    /// A copy is a new object: it shares neither the count nor the lifeline.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// How many objects exist, for tests that look for leaks.
    static int liveCount();

    /// How error reports name this object.
    virtual std::string DebugName() const;

    Lifeline lifeline() const;

    void Retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void Release() const;
    int referenceCount() const { return m_references.load(std::memory_order_relaxed); }

protected:
    /// From now on every handle to this object tests false and its callbacks are dropped.
    void Expire();

private:
    /// Starts with the reference that `MakeRef` adopts, so a constructor may hand out `this`.
    mutable std::atomic<int> m_references = 1;
    mutable std::atomic<Lifeline> m_lifeline = Forever;
};

/// While one of these is on the thread's stack no object is freed; those that lost their last reference meanwhile go
/// when the outermost one ends. Every callback runs inside one, so `this` stays valid whatever the callback destroys.
class DeferredRelease {
public:
    DeferredRelease();
    ~DeferredRelease();
    DeferredRelease(const DeferredRelease&) = delete;
    DeferredRelease& operator=(const DeferredRelease&) = delete;
};

/// A class's name as it is written in the code, without the project's namespace.
std::string ClassName(const std::type_info& type);

} // namespace orvex
