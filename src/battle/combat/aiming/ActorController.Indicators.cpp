/*
 * Draws a skill's range on the ground around its caster. PlaySkillIndicator picks the look by the
 * caster's side and the layer, then goes through the skill's effects and sends each displayed one
 * to a sketch as a dash, a projectile or an area. The sketch turns the effect's numbers into
 * circles, squares and cones, and puts them in the caster's list of shown indicators. Nothing here
 * empties that list, so a second call adds its shapes to those already there.
 */
#include "battle/actors/ActorController.h"
#include "battle/BattleContext.h"
#include "battle/combat/SkillObject.h"
#include "battle/combat/aiming/Drawers.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

using DrawType = DrawerBase::DrawType;
using RANGE_SHAPE = TargetCondition::RANGE_SHAPE;

// Takes the place of the skill's reach under a marked target: a skill of distance 12 still marks
// it with a circle of radius 1.
constexpr float TargetMarkRadius = 1;
/// Above the lane that it lies on.
constexpr float ArrowHeight = 0.15f;

/// Draws the shapes of one skill around its caster.
class IndicatorSketch {
public:
    IndicatorSketch(ActorController& caster, const SkillData& skill, DrawerBase::Look look,
                    List<Handle<DrawerBase>>& shown)
        : m_caster(caster), m_skill(skill), m_look(look), m_shown(shown)
    {}

    // Reads `m_throwCaster` without a test, so it may be called only for a skill that has one.
    void DrawDash(const TargetCondition& area)
    {
        if (m_skill.m_throwCaster->m_fDistance == 0 || m_skill.m_throwCaster->m_fDuration == 0)
            return;
        // For a square, value 1 is the width, value 2 the length and value 3 the gap in front of
        // the caster: 2, 5 and 1 give a strip from -1 to 1 sideways and from 1 to 6 forward.
        const float width = area.m_fRangeValue1;
        if (area.m_eRangeShape == RANGE_SHAPE::NONE)
            Circle(DrawType::RANGE, m_skill.m_fDistance);
        else if (area.m_eRangeShape == RANGE_SHAPE::CIRCLE)
            Circle(DrawType::RANGE, area.m_fRangeValue1);
        else if (area.m_eRangeShape == RANGE_SHAPE::SQUARE)
            Square({-width / 2, area.m_fRangeValue3, width, area.m_fRangeValue2}, LookOf(DrawType::DASH));
    }

    void DrawProjectile(const TargetCondition& flight)
    {
        const float speed = flight.projectileSpeed();
        // The lane is 1 wide, starts 1 ahead and is as long as the speed: 8 gives 1 to 9 forward.
        // The arrow covers the lane's first unit, and is raised so that the two don't share one
        // plane.
        if (speed > 0) {
            Square({-0.5f, 1, 1, speed}, LookOf(DrawType::SQUARE));
            DrawerBase::Look arrow = LookOf(DrawType::ARROW);
            arrow.height = ArrowHeight;
            Square({-0.5f, 1, 1, 1}, arrow);
        } else if (flight.projectileBombRange() != 0) {
            // A negative speed is the distance of the blast: -4 puts the circle 4 ahead.
            Circle(DrawType::RANGE, flight.projectileBombRange(), {0, speed < 0 ? -speed : -1});
        }
    }

    void DrawArea(const SkillEffectData& effect, bool isTarget)
    {
        const TargetCondition& area = effect.m_targetCondition;
        const float size = area.m_fRangeValue1;
        const float reach = m_skill.m_fDistance;
        const RANGE_SHAPE shape = area.m_eRangeShape;

        if (shape == RANGE_SHAPE::NONE) {
            if (effect.targetCount() == 1 && reach != 0)
                Circle(isTarget ? DrawType::TARGET : DrawType::RANGE, isTarget ? TargetMarkRadius : reach);
        } else if (shape == RANGE_SHAPE::CIRCLE && area.m_eRangePoint == TargetCondition::RANGE_POINT::TARGET) {
            if (reach + size != 0)
                DrawAroundTarget(reach, size);
        } else if (size == 0) {
            // Must stay below the two cases above, which can draw without a size: the first never
            // reads it, and the second still has the reach.
            return;
        } else if (shape == RANGE_SHAPE::CIRCLE) {
            Circle(DrawType::CIRCLE, size);
        } else if (shape == RANGE_SHAPE::SQUARE) {
            // Unlike in DrawDash, value 3 shifts the square sideways, and the square starts at the
            // caster: a size of 3 and a value 3 of 1 give -0.5 to 2.5.
            Square({area.m_fRangeValue3 - size / 2, 0, size, area.m_fRangeValue2}, LookOf(DrawType::SQUARE));
        } else if (shape == RANGE_SHAPE::ARC) {
            Make<DrawerCone>(m_caster)->Setting(DrawerCone::DefaultStep, size, area.m_fRangeValue2,
                                                LookOf(DrawType::ARC));
        }
    }

private:
    void DrawAroundTarget(float reach, float radius)
    {
        // The area's centre may lie as far off as the reach, so its rim gets further: a reach of 5
        // and a radius of 2 need a ring of 7.
        Circle(DrawType::RANGE, reach + radius);
        // Only auto play has a target to draw on here. In an aim by hand, SkillCastManager puts
        // this circle on its dummy.
        const auto target = BattleContext::IsAutoPlay() ? m_caster.targetController() : nullptr;
        if (const auto whole = target ? target->mainController() : nullptr)
            Make<DrawerCircle>(*whole)->Setting(DrawerCircle::DefaultStep, radius, {}, LookOf(DrawType::CIRCLE));
    }

    void Circle(DrawType type, float radius, Vector2 offset = {})
    {
        Make<DrawerCircle>(m_caster)->Setting(DrawerCircle::DefaultStep, radius, offset, LookOf(type));
    }

    void Square(Rect area, const DrawerBase::Look& look) { Make<DrawerSquare>(m_caster)->Setting(area, look); }

    DrawerBase::Look LookOf(DrawType type) const
    {
        DrawerBase::Look look = m_look;
        look.eDrawType = type;
        return look;
    }

    /// Sizes are in world units, however large the actor is.
    template <class Drawer>
    Handle<Drawer> Make(const ActorController& on)
    {
        const Handle<Drawer> drawer = Drawer::Make(on.node());
        // The inverse scale cancels the parent's: under an actor scaled by 2 the drawer gets 0.5,
        // and a radius of 3 stays 3. No axis of the parent's scale may be zero.
        const Vector3 scale = on.node()->localScale();
        drawer->node()->localScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
        m_shown.Add(drawer);
        return drawer;
    }

    ActorController& m_caster;
    const SkillData& m_skill;
    DrawerBase::Look m_look;
    List<Handle<DrawerBase>>& m_shown;
};

} // namespace

void ActorController::PlaySkillIndicator(int /*iSkillIndex*/, const Ref<SkillObject>& skillObject, bool isHighlight,
                                         bool isTarget)
{
    if (!skillObject)
        return;
    // An actor without a character counts as the enemy's.
    const bool isOurs = m_character && (m_character->isPlayerCharacter() || m_eBornType == BORN_TYPE::FRIEND ||
                                        m_eBornType == BORN_TYPE::PLAYER_CLONE);
    const DrawerBase::Look look{
        .eMaterialType = isOurs ? DrawerBase::EMaterialType::TYPE1 : DrawerBase::EMaterialType::TYPE2,
        .layer = isHighlight ? Vorn5DataManager::LAYER_INGAME_HIGHLIGHT : Vorn5DataManager::LAYER_DEFAULT};

    const SkillData& skill = *skillObject->skillData();
    IndicatorSketch sketch(*this, skill, look, m_skillIndicatorList);
    for (int row = 0; row < skill.m_arrEffects.Count(); ++row) {
        if (!skillObject->IsEffectDisplayed(row))
            continue;
        const SkillEffectData& effect = *skill.m_arrEffects[row];
        // The throw is asked about first, so each displayed effect of a skill that throws its
        // caster is drawn as a dash, even one with a projectile.
        if (skill.m_throwCaster)
            sketch.DrawDash(effect.m_targetCondition);
        else if (effect.m_bProjectile)
            sketch.DrawProjectile(effect.m_targetCondition);
        else
            sketch.DrawArea(effect, isTarget);
    }
}

} // namespace orvex
