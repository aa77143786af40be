#pragma once

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"

#include <string>

namespace orvex {

/// What a raid boss does while a skill winds up.
class CastingAction final : public Object {
public:
    static void Describe(Type<CastingAction>& type);

    static void Precaching(const Ref<const CastingAction>& castingActionData);

    /// Below 0 plays the wait animation.
    int m_iAnimationNo = 0;
    std::string m_szEffectPath;
    std::string m_szWeakPart;
};

} // namespace orvex
