/*
 * Holds the parts of the controller that do more than forward a call: taking and losing the boss,
 * the weak point, and effects. Effects and glow are handled on the part itself, while throws and
 * damage reactions go to the boss.
 */
#include "battle/actors/ActorPartController.h"

#include "battle/actors/EffectParent.h"
#include "battle/stage/effects/ICompMaterial.h"

namespace orvex {

REFLECT(ActorPartController, CachedComponent)
{
    FIELDS(m_fPartRadius, m_compEffects);
}

void ActorPartController::OnCreate()
{
    m_compMaterial = GetComponent<ICompMaterial>();
}

void ActorPartController::SetMainController(Handle<ActorController> mainCtrl)
{
    if (!mainCtrl) {
        // A boss that dies with a part exposed must not hand that on to the next user of the model.
        isWeakPoint(false);
        onClear.Raise();
    }
    // Set last, so that listeners to the two events above can still reach the boss through the
    // part.
    m_mainController = mainCtrl;
}

void ActorPartController::isWeakPoint(bool value)
{
    // Listeners hear of changes only: switching on twice raises one event.
    if (std::exchange(m_bWeakPoint, value) != value)
        onWeakPoint.Raise(value);
}

Handle<ManagedObject> ActorPartController::PlayEffect(std::string_view szEffectName, NODE ePosition, int iLayer,
                                                      float /*playRate*/)
{
    // These places belong to the body as a whole, so the boss plays the effect and must be
    // present. Any other place means the part's own node.
    if (ePosition == NODE::HEIGHT || ePosition == NODE::WEAPON_TOP || ePosition == NODE::WEAPON_BOTTOM)
        return boss().PlayEffect(szEffectName, ePosition, iLayer, 1);
    return m_compEffects->PlayEffect(szEffectName, node(), iLayer, 1);
}

void ActorPartController::RemoveEffect(Handle<ManagedObject> objEffect)
{
    m_compEffects->RemoveEffect(objEffect);
}

void ActorPartController::ClearEffects()
{
    m_compEffects->ClearEffects();
}

void ActorPartController::HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime)
{
    if (m_compMaterial)
        m_compMaterial->HitGlowEffect(bInstant, fDuration, color, bUseUnscaledTime);
}

void ActorPartController::BeThrown(Vector3 vDirection, float fDistance, float fDuration, bool bApplyWeight)
{
    boss().BeThrown(vDirection, fDistance, fDuration, bApplyWeight);
}

void ActorPartController::OnBeDamagedAction(Handle<ActorController> enemyCtrl, float fDamage, bool bAction)
{
    boss().OnBeDamagedAction(enemyCtrl, fDamage, bAction);
}

} // namespace orvex
