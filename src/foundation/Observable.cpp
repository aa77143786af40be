/*
 * Keeps each observable's observers in an immutable shared list that adding and removing replace
 * with a new one. Notify walks the list it started with and removes observers whose call fails.
 * Every list counts its entries into one atomic total while it lives. The file also registers the
 * observable types for reflection.
 */
#include "foundation/Observable.h"

#include "platform/runtime/Reflect.h"

#include <algorithm>
#include <atomic>

namespace orvex {

namespace {

std::atomic<int> heldObservers = 0;

} // namespace

template <class T>
void ObservableType<T>::Describe(Type<ObservableType>& type)
{
    FIELDS(preValue, curValue);
}

// Registers each type under its alias during static initialisation, so a new alias needs its own
// line below.
#define REFLECT_OBSERVABLE(Name)                                                                                       \
    template void Name::Describe(Type<Name>&);                                                                         \
    [[maybe_unused]] static const bool isReflected##Name = detail::Register<Name>(#Name)

REFLECT_OBSERVABLE(ObBool);
REFLECT_OBSERVABLE(ObByte);
REFLECT_OBSERVABLE(ObSByte);
REFLECT_OBSERVABLE(ObChar);
REFLECT_OBSERVABLE(ObShort);
REFLECT_OBSERVABLE(ObUShort);
REFLECT_OBSERVABLE(ObInt);
REFLECT_OBSERVABLE(ObUInt);
REFLECT_OBSERVABLE(ObLong);
REFLECT_OBSERVABLE(ObULong);
REFLECT_OBSERVABLE(ObFloat);
REFLECT_OBSERVABLE(ObDouble);

AnyObservable::Observers::Observers(Callbacks items) : items(std::move(items))
{
    // The parameter hides the member and has been moved from, hence this->items.
    heldObservers += static_cast<int>(this->items.size());
}

AnyObservable::Observers::~Observers()
{
    heldObservers -= static_cast<int>(items.size());
}

int AnyObservable::heldCount()
{
    return heldObservers;
}

void AnyObservable::Add(const AnyCallback& callback)
{
    Callbacks onChanged = arrayCallbacks ? arrayCallbacks->items : Callbacks();
    // A value that never changes would otherwise collect the observers of every screen that ever showed it.
    std::erase_if(onChanged, [](const AnyCallback& other) { return !other; });
    onChanged.push_back(callback);
    // Duplicates are kept, so an observer added twice is called twice.
    arrayCallbacks = std::make_shared<const Observers>(std::move(onChanged));
}

void AnyObservable::Remove(const AnyCallback& callback)
{
    Callbacks onChanged = arrayCallbacks ? arrayCallbacks->items : Callbacks();
    const auto last = std::find(onChanged.rbegin(), onChanged.rend(), callback);
    if (last == onChanged.rend())
        return;
    // A reverse iterator's base lies one past its element: in A, B, A the match has base end(),
    // and stepping back erases the second A.
    onChanged.erase(std::prev(last.base()));
    arrayCallbacks = onChanged.empty() ? nullptr : std::make_shared<const Observers>(std::move(onChanged));
}

bool AnyObservable::Contains(const AnyCallback& callback) const
{
    return arrayCallbacks && std::ranges::find(arrayCallbacks->items, callback) != arrayCallbacks->items.end();
}

bool AnyObservable::TryCallback(const AnyCallback& callback, Caller caller)
{
    return callback && Guard({callback.owner().object, "observer"}, [&] { caller(callback, *this); });
}

void AnyObservable::Notify(Caller caller)
{
    // This copy keeps the list alive while observers add or remove. One added during the pass is
    // first called at the next change.
    const auto pass = arrayCallbacks;
    if (!pass)
        return;
    // Remove still uses this object after an observer has run, so releases must wait until the
    // pass is over.
    const DeferredRelease keepOwner;
    for (const AnyCallback& callback : pass->items) {
        if (!TryCallback(callback, caller))
            Remove(callback);
    }
}

} // namespace orvex
