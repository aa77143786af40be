#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Reflect.h"
#include "tables/records/skills/CharacterCondition.h"

#include <limits>

namespace orvex {

/// Whom an effect may hit, in which area and in which order.
struct TargetCondition {
    static void Describe(Type<TargetCondition>& type);

    ENUM(TARGET, ALL, SELF, PARTY_SELF, PARTY, ENEMY_WITH_TARGET, ENEMY, ENEMY_BOSS, BUFF_CASTER);
    ENUM(TARGET_ORDER, DISTANCE, LOW_HP, HIGH_HP, LOW_PHYSIC_ATTACK, HIGH_PHYSIC_ATTACK, LOW_MAGIC_ATTACK,
         HIGH_MAGIC_ATTACK, LOW_PHYSIC_DEFENCE, HIGH_PHYSIC_DEFENCE, LOW_MAGIC_DEFENCE, HIGH_MAGIC_DEFENCE,
         FAR_DISTANCE);
    ENUM(RANGE_POINT, SELF, TARGET);
    ENUM(RANGE_SHAPE, NONE, CIRCLE, SQUARE, ARC, RANDOM_FRONT_SQUARE);

    /// The squared radius; unlimited when the radius is 0 or less.
    float circleSqrRange() const
    {
        return m_fRangeValue1 > 0 ? m_fRangeValue1 * m_fRangeValue1 : std::numeric_limits<float>::max();
    }
    bool IsNonTargeting() const { return m_eRangePoint == RANGE_POINT::SELF && m_eRangeShape == RANGE_SHAPE::NONE; }
    float projectileSpeed() const { return m_fRangeValue1; }
    float projectileDuration() const { return m_fRangeValue2; }
    float projectileBombRange() const { return m_fRangeValue3; }

    bool operator==(const TargetCondition&) const = default;

    TARGET m_eTargetObject{};
    TARGET_ORDER m_eTargetOrder{};
    RANGE_POINT m_eRangePoint{};
    RANGE_SHAPE m_eRangeShape{};
    /// The width and the depth of the rectangle in front of the caster into which a scattered projectile is aimed.
    float m_fRandomRange1 = 0;
    float m_fRandomRange2 = 0;
    /// Radius of a circle or arc; width of a rectangle; speed of a projectile; outer distance of a summon.
    float m_fRangeValue1 = 0;
    /// Opening of an arc in degrees; length of a rectangle; flight time of a projectile; inner distance of a summon.
    float m_fRangeValue2 = 0;
    /// Sideways offset of a rectangle; blast radius of a projectile.
    float m_fRangeValue3 = 0;
    /// A candidate must pass all of these.
    List<CharacterCondition> characterConditionList;
};

} // namespace orvex
