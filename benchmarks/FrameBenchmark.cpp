/*
 * Steps a world of 10,000 components that each add one to a counter, and compares that with as
 * many plain virtual calls. One further component also runs a routine and a repeated call, so that
 * their upkeep is part of the step. The whole loop is held to no heap allocations on this thread.
 */
#include "Compare.h"
#include "platform/scene/Component.h"
#include "support/World.h"

#include <memory>

namespace orvex {
namespace {

constexpr int ComponentCount = 10'000;

class Counter final : public Component {
public:
    Routine CoCount()
    {
        // Never finishes by itself: it counts once, then waits for the next frame.
        while (true) {
            ++m_count;
            co_await NextFrame();
        }
    }

    void Count() { ++m_count; }

private:
    void OnUpdate() override { ++m_count; }

    int m_count = 0;
};

void UpdateComponents(benchmark::State& state)
{
    World world;
    for (int i = 0; i < ComponentCount; ++i)
        Node::Create()->AddComponent<Counter>();
    const auto busy = Node::Create()->AddComponent<Counter>();
    busy->StartRoutine(busy->CoCount());
    busy->InvokeRepeating(&Counter::Count, 0, 0.01f);
    // Lets the first frames do their allocating before the count begins.
    world.RunFrames(10);

    const uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        world.Step();
    // Taken before the counters are set, since adding to their map allocates too.
    const uint64_t allocations = AllocationCount() - allocationsBefore;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["allocations limit"] = 0;
}

struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};

struct PlainCounter final : Updatable {
    void Update() override { ++count; }
    int count = 0;
};

void PlainVirtualCalls(benchmark::State& state)
{
    std::vector<std::unique_ptr<Updatable>> objects;
    for (int i = 0; i < ComponentCount; ++i)
        objects.push_back(std::make_unique<PlainCounter>());
    // Lets the array's address escape, so that the compiler cannot assume what the objects are and
    // drop the calls.
    benchmark::DoNotOptimize(objects.data());

    for (auto _ : state) {
        for (const auto& object : objects)
            object->Update();
    }
}

COMPARE("Update 10,000 components, against a plain loop of virtual calls", UpdateComponents, PlainVirtualCalls, 3.0);

} // namespace
} // namespace orvex
