#pragma once

// The precompiled header. It only saves time: every file still includes what it uses.

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Component.h"
