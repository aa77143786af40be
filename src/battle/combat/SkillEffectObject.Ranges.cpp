/*
 * Tests whether one candidate stands inside the area of an effect row: a circle, an arc, a lane
 * ahead of the centre, or the path or blast of a projectile. The four checks share one signature,
 * so a search can hold whichever fits the row, and some leave arguments unused. Lane and
 * projectile checks turn the target into the centre's own view and compare there, while circle and
 * arc start from the squared gap.
 */
#include "battle/combat/SkillEffectObject.h"
#include "battle/BattleContext.h"

namespace orvex {

namespace {

/// Where the target stands as the centre sees it: x to its right and z to its front.
Vector3 SeenFrom(const Node& centre, const Node& target)
{
    // Only the yaw is undone, so a tilted centre does not tilt its lane. With the centre turned 90
    // degrees, a target 5 along world x comes out as z = 5, straight ahead.
    return Quaternion::Euler(0, -centre.eulerAngles().y, 0) * (target.position() - centre.position());
}

/// The near and the left edge belong to it.
bool IsInLane(Vector3 point, float left, float width, float near, float length)
{
    return left <= point.x && point.x < left + width && near <= point.z && point.z < near + length;
}

bool IsOnLeft(Vector3 direction, Vector3 right)
{
    return Vector3::Angle(right, direction) > 90;
}

} // namespace

bool SkillEffectObject::CheckCircleRange(const SkillEffectData& data, Handle<Node> /*transPoint*/,
                                         Handle<Node> /*transTarget*/, float fSqrDistance, float scale)
{
    return fSqrDistance <= BattleContext::ReachScale(scale) * data.circleSqrRange();
}

bool SkillEffectObject::CheckArcRange(const SkillEffectData& data, Handle<Node> transPoint, Handle<Node> transTarget,
                                      float fSqrDistance, float scale)
{
    if (!transPoint || !transTarget || !CheckCircleRange(data, transPoint, transTarget, fSqrDistance, scale))
        return false;
    const Vector3 direction = (transTarget->position() - transPoint->position()).normalized();
    // The row holds the full opening: 90 at a reach of 1 allows 45 degrees to either side.
    const float halfOpening = BattleContext::ReachScale(scale) * data.m_targetCondition.m_fRangeValue2 * 0.5f;
    // Abs drops the sign, so the world's right will do here whichever way the centre faces.
    return Math::Abs(CalcAngle(transPoint->forward(), direction, Vector3::right)) <= halfOpening;
}

bool SkillEffectObject::CheckSquareRange(const SkillEffectData& data, Handle<Node> transPoint, Handle<Node> transTarget,
                                         float /*fSqrDistance*/, float scale)
{
    if (!transPoint || !transTarget)
        return false;
    const float reach = BattleContext::ReachScale(scale);
    const TargetCondition& shape = data.m_targetCondition;
    // The third value shifts the middle of the lane sideways. Width 4 and shift 1 at a reach of 1
    // put the left edge at 1 - 2 = -1, so x runs from -1 up to, but not including, 3.
    const float left = reach * (shape.m_fRangeValue3 - 0.5f * shape.m_fRangeValue1);
    return IsInLane(SeenFrom(*transPoint, *transTarget), left, reach * shape.m_fRangeValue1, 0,
                    reach * shape.m_fRangeValue2);
}

bool SkillEffectObject::CheckProjectileRange(const SkillEffectData& data, Handle<Node> transPoint,
                                             Handle<Node> transTarget, float /*fSqrDistance*/, float scale)
{
    if (!transPoint || !transTarget)
        return false;
    const float reach = BattleContext::ReachScale(scale);
    const float speed = data.projectileSpeed();
    const Vector3 seen = SeenFrom(*transPoint, *transTarget);
    if (speed > 0)
        return IsInLane(seen, -0.5f * reach, reach, reach, reach * speed);

    const float blast = data.projectileBombRange();
    // Without this, a blast of 0 would still hit a target standing exactly on its centre.
    if (blast == 0)
        return false;
    if (speed < 0)
        return Vector3::Distance(Vector3::forward * -speed, seen) <= blast;
    return Vector3::Distance(Vector3::back, seen) <= reach * blast;
}

float SkillEffectObject::CalcAngle(Vector3 from, Vector3 to, Vector3 right)
{
    const float angle = Vector3::Angle(from, to);
    return IsOnLeft(to, right) ? -angle : angle;
}

float SkillEffectObject::CalcAngle360(Vector3 from, Vector3 to, Vector3 right)
{
    const float angle = Vector3::Angle(from, to);
    // A direction 30 degrees to the left gives 330 here and -30 from `CalcAngle`.
    return IsOnLeft(to, right) ? 360 - angle : angle;
}

} // namespace orvex
