#pragma once

#include "platform/runtime/Event.h"

#include <cstdint>
#include <string>

namespace orvex {

/// Whom a local setting belongs to, which decides what follows its name in the stored key.
enum class ESettingScope {
    DEVICE,
    /// Server id and account id. Until a server is known, a value stored without the server id is the default.
    SERVER_AND_USER,
    /// Server id, "|" and account id.
    SERVER_AND_USER_WITH_BAR,
    /// Account id.
    USER,
    USER_NUMBER,
};

/// A value that is kept on the device, enciphered. It reads like a property: `setting()`, and `setting(value)`, which
/// saves at once. `T` is bool, int, int64_t or std::string. Main thread only.
template <class T>
struct LocalSetting {
    T operator()() const;
    void operator()(T value) const;
    /// Writes without saving or raising `onSaved`, for a caller that saves several together.
    void Write(const T& value) const;

    std::string name;
    ESettingScope scope = ESettingScope::DEVICE;
    T fallback{};
    /// Takes the place of `fallback`.
    T (*computeFallback)() = nullptr;
    /// Reads as false or 0 while there is no network layer.
    bool needsNetwork = false;
    Event<T>* onSaved = nullptr;
    /// Ends the key, behind the scope's part.
    std::string suffix;
};

} // namespace orvex
