/*
 * Exercises the object model: counted and weak references, events, collections, enumerations and
 * reflection. A small family of described types serves the tests; its methods append to a list, so
 * a test can read back which calls arrived and in what order. The reflection tests reach the same
 * types by name, through values that write into the live object. Several tests change something
 * while it is in use, such as a listener list during a raise or a list during its own loop.
 */
#include "platform/runtime/Event.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/SortedList.h"
#include "platform/runtime/Value.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;

// ALIAS shares the value 0 with CALM, and BOTH is 8 | 16 = 24, so the macro has to cope with
// expressions, repeated values and a trailing comma.
ENUM(EMood, NONE = -1, CALM, ANGRY = 1 << 3, SAD = 0x10, BOTH = ANGRY | SAD, ALIAS = CALM, );

// Not an Object, yet described, so that reflection can reach into a plain struct held by value in
// a dictionary.
struct Purse {
    static void Describe(Type<Purse>& type);

    int16_t coins = 0;
    std::optional<float> rate;
};

class Creature : public Object {
public:
    static void Describe(Type<Creature>& type);

    void Hear(int loudness) { heard.Add(loudness); }
    // Records 0, which tells a call without an argument apart from the loudness values used in the
    // tests.
    void Blink() { heard.Add(0); }

    List<int> heard;

private:
    // Private, but Describe is a member and may list it, so reflection can write it by name.
    std::string m_name;
};

class Pet final : public Creature {
public:
    static void Describe(Type<Pet>& type);
    // 200 fits an unsigned byte but not a signed one, so a value read with the wrong sign would
    // not match LARGE.
    ENUM_OF(ESize, uint8_t, SMALL, LARGE = 200);

    ESize size = ESize::SMALL;
    Dictionary<std::string, Purse> purses;
    List<bool> tricks;
    Ref<Pet> friendOf;
};

REFLECT(Purse)
{
    FIELDS(coins, rate);
}

REFLECT(Creature)
{
    FIELDS(m_name);
    METHODS(Hear, Blink);
}

// Naming the base makes its fields and methods reachable through Pet as well.
REFLECT(Pet, Creature)
{
    FIELDS(size, purses, tricks, friendOf);
}

TEST(References, AWeakOneTestsFalseOnceItsObjectIsGoneEvenWhenTheSlotIsReused)
{
    auto pet = MakeRef<Pet>();
    const WeakRef<Creature> weak = pet;
    EXPECT_EQ(Cast<Pet>(weak.Lock()), pet);

    pet = nullptr;
    // Made right after the first pet is gone, so it may take over the same slot; the old weak
    // reference must still not match it.
    const auto successor = MakeRef<Pet>();
    const WeakRef<Pet> weakSuccessor = successor;
    EXPECT_FALSE(weak);
    EXPECT_TRUE(weak == nullptr && weak != weakSuccessor);
    EXPECT_THROW(weak->Blink(), Error);
    EXPECT_THROW(pet->Blink(), Error);
}

TEST(References, AnObjectOutlivesTheCallbackThatDropsIt)
{
    auto pet = MakeRef<Pet>();
    const WeakRef<Pet> weak = pet;
    // The guard holds back destruction until the callback returns. That keeps the raw pointer
    // valid after the last reference is dropped, and the weak one turns false only afterwards.
    Guard("test", [&] {
        Pet* self = pet.get();
        pet = nullptr;
        self->Blink();
        EXPECT_TRUE(weak);
    });
    EXPECT_FALSE(weak);
}

TEST(Events, ARaiseRunsOverTheListAsItWas)
{
    Event<int> event;
    Creature removed;
    Creature added;
    // In the first raise the listener about to be removed still hears 1 and the new one hears
    // nothing. The second raise adds the new listener once more, but that entry has to wait too,
    // so 2 is heard once.
    event.Add(Forever, [&] {
        event.Remove(&removed, &Creature::Hear);
        event.Add(&added, &Creature::Hear);
    });
    event.Add(&removed, &Creature::Hear);

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(removed.heard, ElementsAre(1));
    EXPECT_THAT(added.heard, ElementsAre(2));
}

TEST(Events, ListenersAreEqualByOwnerAndMethodAndGoWithTheirOwner)
{
    Event<int> event;
    auto first = MakeRef<Creature>();
    const auto second = MakeRef<Creature>();
    event.Add(first, &Creature::Hear);
    event.Add(second, &Creature::Hear);
    event.Add(second, &Creature::Hear);
    event.Add(second, &Creature::Blink);

    // Takes away one of the two equal entries, so the second creature still hears 7 once, and its
    // other method adds the 0.
    event.Remove(second, &Creature::Hear);
    first = nullptr;
    event.Raise(7);
    EXPECT_THAT(second->heard, ElementsAre(7, 0));
    EXPECT_EQ(event.Count(), 2);

    const auto capturing = [&event] { event.Clear(); };
    // A capturing lambda can't become a callback by itself; it has to be given along with an
    // owner. This is checked when the test is compiled.
    static_assert(!std::is_convertible_v<decltype(capturing), Callback<>>);
}

void StaticListener() {}
void OtherStaticListener(int) {}

/// A function compares by its address and owner however it is given, so that an event finds it to remove.
TEST(Events, AFunctionListenerEqualsTheSameFunctionOfTheSameOwner)
{
    using Listener = Event<int>::Listener;
    const Creature creature;
    const auto lambda = [] {};
    // Built once so that its copies compare equal. Two listeners made separately from the same
    // lambda do not, as the last case shows.
    const Listener fromLambda{Forever, lambda};
    const struct {
        const char* name;
        Listener added;
        Listener removed;
        bool equal;
    } cases[] = {
        {"function with its owner, twice", {Forever, &StaticListener}, {Forever, &StaticListener}, true},
        {"function with and without its owner", {Forever, &StaticListener}, &StaticListener, true},
        {"bare function, twice", &StaticListener, &StaticListener, true},
        {"function of an object, twice", {&creature, &StaticListener}, {&creature, &StaticListener}, true},
        {"two functions", {Forever, &StaticListener}, {Forever, &OtherStaticListener}, false},
        {"one function, two owners", {&creature, &StaticListener}, {Forever, &StaticListener}, false},
        {"a lambda and its copy", fromLambda, fromLambda, true},
        {"one lambda, given twice", {Forever, lambda}, {Forever, lambda}, false},
    };
    // Equality, lookup and removal must agree: a listener that compares unequal is not found, and
    // trying to remove it leaves the count at 1.
    for (const auto& test : cases) {
        EXPECT_EQ(test.added == test.removed, test.equal) << test.name;
        Event<int> event;
        event.Add(test.added);
        EXPECT_EQ(event.Contains(test.removed), test.equal) << test.name;
        event.Remove(test.removed);
        EXPECT_EQ(event.Count(), test.equal ? 0 : 1) << test.name;
    }
}

TEST(Events, AFailingListenerIsReportedByNameAndTheRestStillRun)
{
    List<std::string> reports;
    // The handler is shared by the whole program, so the former one is put back before the checks.
    const auto former = SetErrorHandler([&](auto& report) { reports.Add(report.context + ": " + report.message); });
    Creature creature;
    Event<int> event;
    // The list is still empty when this runs, so index 3 throws inside the listener. The owner's
    // type gives the report its name.
    event.Add(&creature, [&](int index) { creature.heard[index] = 1; });
    event.Add(&creature, &Creature::Hear);

    event.Raise(3);
    SetErrorHandler(former);
    EXPECT_THAT(reports, ElementsAre("Creature, listener: Index 3 is outside a list of 0"));
    EXPECT_THAT(creature.heard, ElementsAre(3));
}

TEST(Collections, SortIsStableAndSurvivesAnInconsistentComparer)
{
    List<int> numbers{31, 12, 33, 11, 20, 32};
    // Compares the tens alone, so 31, 33 and 32 are equal and must keep the order they came in.
    numbers.Sort([](int a, int b) { return a / 10 - b / 10; });
    EXPECT_THAT(numbers, ElementsAre(12, 11, 20, 31, 33, 32));

    List<int> many;
    for (int i = 0; i < 100; ++i)
        many.Add(i);
    const List<int> before = many;
    // This comparer contradicts itself and is never negative. The order it leaves is of no
    // interest, but sorting properly afterwards must give 0 to 99 again, which shows that nothing
    // was lost or doubled.
    many.Sort([](int a, int b) { return (a * 7 + b) % 3 != 0; });
    many.Sort();
    EXPECT_EQ(many, before);
}

TEST(Collections, ALoopEndsWhenItsBodyEmptiesTheList)
{
    List<int> numbers{1, 2, 3};
    int visits = 0;
    // The loop has to look at the current length before each step, or it would read elements that
    // are gone.
    for ([[maybe_unused]] const int number : numbers) {
        ++visits;
        numbers.Clear();
    }
    EXPECT_EQ(visits, 1);
    EXPECT_THROW(numbers[-1], Error);
}

TEST(Collections, ADictionaryKeepsInsertionOrderAndASortedListKeyOrder)
{
    Dictionary<int, std::string> names{{30, "c"}, {10, "a"}, {20, "b"}};
    names.Remove(10);
    // Setting an existing key keeps its place, while a key removed and added again goes to the
    // end: 30, 20, 10.
    names.Set(30, "C");
    names.Add(10, "A");
    EXPECT_THAT(names.Values(), ElementsAre("C", "b", "A"));
    EXPECT_THROW(names[5], Error);
    EXPECT_THROW(names.Add(20, "again"), Error);

    SortedList<int, std::string> sorted;
    for (const auto& [key, value] : names)
        sorted.Add(key, value);
    EXPECT_THAT(sorted.Keys(), ElementsAre(10, 20, 30));
}

TEST(Enumerations, KnowTheirMembersByNameAndValue)
{
    EXPECT_THAT(EnumValues<EMood>(),
                ElementsAre(EMood::NONE, EMood::CALM, EMood::ANGRY, EMood::SAD, EMood::BOTH, EMood::ALIAS));
    // The first member with a value gives the name, so an alias reads as the member it repeats.
    EXPECT_EQ(EnumName(EMood::ALIAS), "CALM");
    EXPECT_EQ(EnumName(static_cast<EMood>(77)), "77");
    EXPECT_EQ(ParseEnum<Pet::ESize>("LARGE"), Pet::ESize::LARGE);
    EXPECT_EQ(ParseEnum<EMood>("calm"), std::nullopt);
}

TEST(Reflection, BuildsAnObjectFromNamesAlone)
{
    const Ref<Object> object = FindType("Pet")->create();
    // Refers to the object and does not copy it, so the writes below show up in the pet.
    const Value value = Value::Of(*object);
    const std::string key = "left";
    value.Field("m_name").text() = "Bo";
    value.Field("size").integer(200);
    value.Field("tricks").Append().integer(5);
    value.Field("purses").GetOrAdd(Value::Of(key)).Field("coins").integer(-3);
    // An optional is filled like a list: appending gives it a value, which is then set.
    value.Field("purses").At(0).Field("rate").Append().number(0.5);

    const Ref<Pet> pet = Cast<Pet>(object);
    EXPECT_EQ(pet->size, Pet::ESize::LARGE);
    EXPECT_THAT(pet->tricks, ElementsAre(true));
    EXPECT_EQ(pet->purses["left"].coins, -3);
    EXPECT_EQ(pet->purses["left"].rate, 0.5f);

    Creature stranger;
    // The field holds a Pet, so a plain Creature is refused with false and not with an error.
    EXPECT_FALSE(value.Field("friendOf").object(&stranger));
    EXPECT_FALSE(value.Field("unknown"));
    EXPECT_THROW(value.Field("m_name").integer(), Error);
}

TEST(Reflection, CallsInheritedMethodsAndConvertsTheArgument)
{
    Pet pet;
    const float loudness = 4.9f;
    const std::string word = "loud";
    // The float is cut to the int parameter, 4.9 to 4. A method without parameters ignores its
    // argument, and a word that is no number throws before the method runs.
    EXPECT_TRUE(CallMethod(pet, "Hear", Value::Of(loudness)));
    EXPECT_TRUE(CallMethod(pet, "Blink", Value::Of(word)));
    EXPECT_FALSE(CallMethod(pet, "Fly"));
    EXPECT_THROW(CallMethod(pet, "Hear", Value::Of(word)), Error);
    EXPECT_THAT(pet.heard, ElementsAre(4, 0));
}

} // namespace
} // namespace orvex
