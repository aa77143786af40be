#pragma once

#include "protocol/runtime/WireMessage.h"

namespace orvex {

/// The operations on a `List<T>` that the generated tables hand to the runtime.
template <class T>
inline constexpr RecordListOperations RecordListOf = {
    .create = [](const void* original) -> void* {
        return original ? new List<T>(*static_cast<const List<T>*>(original)) : new List<T>;
    },
    .destroy = [](void* list) { delete static_cast<List<T>*>(list); },
    .count = [](const void* list) -> size_t { return static_cast<const List<T>*>(list)->size(); },
    .at = [](const void* list, size_t index) -> const WireMessage& {
        return static_cast<const List<T>*>(list)->data()[index];
    },
    .append = [](void* list) -> WireMessage& { return static_cast<List<T>*>(list)->Add(T()); },
};

} // namespace orvex
