#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Scalar.h"

#include <memory>
#include <mutex>
#include <vector>

namespace orvex {

/// The part of an observable that does not depend on its type: the list of observers.
class AnyObservable {
public:
    /// How many observers all observables hold, for tests that look for leaks. One whose owner is gone is held until
    /// its observable next changes or is observed.
    static int heldCount();

protected:
    using Caller = void (*)(const AnyCallback& callback, AnyObservable& target);

    void Add(const AnyCallback& callback);
    void Remove(const AnyCallback& callback);
    bool Contains(const AnyCallback& callback) const;
    /// False when the callback's owner is gone or the callback raised an error.
    bool TryCallback(const AnyCallback& callback, Caller caller);
    void Notify(Caller caller);

private:
    using Callbacks = std::vector<AnyCallback>;

    /// Counts what it holds into `heldCount`.
    struct Observers {
        explicit Observers(Callbacks items);
        ~Observers();
        Observers(const Observers&) = delete;
        Observers& operator=(const Observers&) = delete;

        const Callbacks items;
    };

    /// Replaced, never changed, so that a pass runs over the list as it was when it began, and allocates nothing.
    std::shared_ptr<const Observers> arrayCallbacks;
};

/// Something that tells its observers of changes. An observer whose owner is gone, or that raises an error, is dropped.
template <class T>
class Observable : public AnyObservable {
public:
    /// An observer takes the observable, its value, or nothing.
    using EventChanged = Callback<void(T& target)>;

    /// With `callbackNow` the observer is first called once, and not added if that fails.
    void AddObserver(const EventChanged& callbackFunc, bool callbackNow = false)
    {
        if (!callbackNow || TryCallback(callbackFunc, &Call))
            Add(callbackFunc);
    }

    /// Adds the observer unless it is there already: for a window's show handler, which runs again with no hide
    /// between when the window, shown under another, is opened again. With `callbackNow` it is called either way, and
    /// is not kept if that fails, as a first show would not add it.
    void AddObserverOnce(const EventChanged& callbackFunc, bool callbackNow = false)
    {
        if (!Contains(callbackFunc))
            AddObserver(callbackFunc, callbackNow);
        // Mended: an observer already there that failed this call was kept, and called at each change after.
        else if (callbackNow && !TryCallback(callbackFunc, &Call))
            Remove(callbackFunc);
    }

    /// Removes the last-added observer that equals this one.
    void DelObserver(const EventChanged& callbackFunc) { Remove(callbackFunc); }

    /// Tells the observers, in the order in which they were added.
    void OnChanged() { Notify(&Call); }

protected:
    Observable() = default;

private:
    static void Call(const AnyCallback& callback, AnyObservable& target)
    {
        EventChanged::Call(callback, static_cast<T&>(target));
    }
};

/// A number or flag that remembers what it was before its last change, and tells its observers when a write changes it.
///
///     gold.AddObserver({this, &UITopBar::RefreshGold}, true);
///     gold.Value(gold - price);
template <class T>
class ObservableType final : public Observable<ObservableType<T>> {
public:
    /// Defined for every type but `Decimal`.
    static void Describe(Type<ObservableType>& type);

    ObservableType() = default;
    explicit ObservableType(T initValue) : curValue(initValue) {}
    /// Observers stay with the original.
    ObservableType(const ObservableType& other)
        : Observable<ObservableType>(), preValue(other.preValue), curValue(other.curValue)
    {}

    /// Writes the other's value.
    ObservableType& operator=(const ObservableType& other)
    {
        Value(other.curValue);
        return *this;
    }

    T Value() const { return curValue; }

    /// The observers run before this returns, and may write again.
    void Value(T value)
    {
        // An observer may drop the last reference to the object that holds this.
        const DeferredRelease keepOwner;
        const std::lock_guard lock(thisLock);
        if (Equals(value))
            return;
        preValue = std::exchange(curValue, value);
        this->OnChanged();
    }

    /// Zero until the first change.
    T PreValue() const { return preValue; }
    void ResetPrevalue() { preValue = curValue; }
    bool Equals(T newValue) const { return curValue == newValue; }

    /// For a component that holds this as a declared field to call from its own after-load hook.
    void OnAfterLoad() { this->OnChanged(); }

    operator T() const { return curValue; }

    /// A floating value that does not fit becomes the nearest limit.
    template <std::integral I>
        requires(std::floating_point<T> && !std::same_as<I, bool>)
    explicit operator I() const
    {
        return Math::Truncate<I>(curValue);
    }

    ObservableType& operator++()
        requires(!std::same_as<T, bool>)
    {
        Value(T(curValue + 1));
        return *this;
    }

    ObservableType& operator--()
        requires(!std::same_as<T, bool>)
    {
        Value(T(curValue - 1));
        return *this;
    }

    std::string ToString(std::string_view format = {}) const
    {
        using Shown = std::conditional_t<std::is_same_v<T, long double>, double, T>;
        return ToText(Shown(curValue), format);
    }

private:
    T preValue{};
    T curValue{};
    std::recursive_mutex thisLock;
};

/// Holds 18 decimal digits.
using Decimal = long double;

using ObBool = ObservableType<bool>;
using ObByte = ObservableType<uint8_t>;
using ObSByte = ObservableType<int8_t>;
using ObChar = ObservableType<char16_t>;
using ObShort = ObservableType<int16_t>;
using ObUShort = ObservableType<uint16_t>;
using ObInt = ObservableType<int32_t>;
using ObUInt = ObservableType<uint32_t>;
using ObLong = ObservableType<int64_t>;
using ObULong = ObservableType<uint64_t>;
using ObFloat = ObservableType<float>;
using ObDouble = ObservableType<double>;
using ObDecimal = ObservableType<Decimal>;

// These names mark the values that matter to fair play. They are stored like any other.
using ObEncBool = ObBool;
using ObEncByte = ObByte;
using ObEncSByte = ObSByte;
using ObEncChar = ObChar;
using ObEncShort = ObShort;
using ObEncUShort = ObUShort;
using ObEncInt = ObInt;
using ObEncUInt = ObUInt;
using ObEncLong = ObLong;
using ObEncULong = ObULong;
using ObEncFloat = ObFloat;
using ObEncDouble = ObDouble;
using ObEncDecimal = ObDecimal;

} // namespace orvex
