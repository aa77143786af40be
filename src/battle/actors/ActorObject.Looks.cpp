/*
 * Changes how an actor's model looks, by two separate routes. Grey scale, stipple, fading and
 * element looks work on the materials collected from the renderers, so MakeOriginalMaterials has
 * to run before them, as they change nothing while that list is empty. Tints, blends and hit glows
 * are passed on to the material components instead. Outlines and weapon trails have components of
 * their own, and scaling acts on the node.
 */
#include "battle/actors/ActorObject.h"
#include "assets/AssetManager.h"
#include "assets/ClientConfig.h"
#include "assets/ManagedParticle.h"
#include "battle/BattleContext.h"
#include "battle/actors/ActorController.h"
#include "battle/stage/effects/GlintHighlightingEffect.h"
#include "battle/stage/effects/ICompMaterial.h"
#include "foundation/VornDefines.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WeaponTrail.h"
#include "platform/scene/Time.h"
#include "state/character/Character.h"

namespace orvex {
namespace {

const std::string GrayKeyword = "_USE_GRAY_SCALE";
const std::string StippleKeyword = "_USE_STIPPLE";
const std::string Transparency = "_Transparency";
constexpr std::string_view BossMark = "_boss_";
constexpr int NoElement = -1;
constexpr float TrailFadeSeconds = 0.5f;

/// Calls a method on each component of a list that is present.
template <class T, class Method, class... Args>
void TellEach(const List<Handle<T>>& components, Method method, const Args&... args)
{
    // The lists may hold empty handles, which are skipped. An empty list makes the call do
    // nothing.
    for (const auto& component : components) {
        if (component)
            (component.get()->*method)(args...);
    }
}

} // namespace

void ActorObject::MakeOriginalMaterials()
{
    // Collects once and then keeps the list until ClearMaterials empties it, so repeated calls do
    // not add the same materials twice.
    if (!originalMaterialList.IsEmpty())
        return;
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>(true))
        originalMaterialList.Add(renderer->material());
}

void ActorObject::SetKeyword(const std::string& keyword, bool isEnable)
{
    for (const auto& material : originalMaterialList) {
        if (isEnable)
            material->EnableKeyword(keyword);
        else
            material->DisableKeyword(keyword);
    }
}

void ActorObject::EnableGrayScale(bool isEnable)
{
    SetKeyword(GrayKeyword, isEnable);
}

void ActorObject::EnableStipple(bool isEnable)
{
    SetKeyword(StippleKeyword, isEnable);
}

void ActorObject::SetModelTranparency(float transparency)
{
    for (const auto& material : originalMaterialList) {
        // Materials without the stipple keyword are passed over, so EnableStipple(true) has to
        // come before any fade.
        if (material->IsKeywordEnabled(StippleKeyword))
            material->SetFloat(Transparency, transparency);
    }
}

void ActorObject::RestoreMaterials()
{
    EnableGrayScale(false);
    EnableStipple(false);
}

void ActorObject::ClearMaterials()
{
    // The keywords are switched off while the list still holds the materials. Once it is cleared,
    // they could no longer be reached from here.
    RestoreMaterials();
    originalMaterialList.Clear();
}

void ActorObject::SetMaterialByProperty()
{
    const auto monster = character();
    if (!monster || BattleContext::IsResearchScene() || monster->propertyID() == NoElement || !m_actorCtrl->isMonster())
        return;
    // Bosses keep their own look, whether known by born type or by model name. The mark needs both
    // underscores: "x_boss_01" matches, "x_boss" does not.
    if (m_actorCtrl->bornType() == BORN_TYPE::ENEMY_BOSS || monster->modelName().find(BossMark) != std::string::npos)
        return;

    const std::string path = VornDefines::GetMaterialPathByMonsterProperty(monster->modelName(), monster->propertyID());
    // With no path for this model and element, or if the asset does not load, the model keeps the
    // look it has.
    const auto element = path.empty() ? nullptr : AssetManager::LoadAsset<Material>(path);
    if (!element)
        return;
    // A figure has a renderer for each joint. Their own materials stay, since the colour effects hold on to them.
    for (const auto& material : originalMaterialList)
        material->CopyPropertiesFrom(*element);
}

void ActorObject::StartAppearModel(float speed)
{
    // The sign gives the direction: a positive speed raises the value towards 1, a negative one
    // lowers it towards 0. A speed of 0 would never leave the range that keeps the routine
    // running.
    if (speed == 0)
        return;
    // The earlier fade is stopped first, as two at once would both write the same material values.
    appearModelRoutine.Stop();
    appearModelSpeed = speed;
    appearModelRoutine = StartRoutine(CoAppearModel());
}

Routine ActorObject::CoAppearModel()
{
    const auto stippled =
        originalMaterialList.Find([](const auto& it) { return it->IsKeywordEnabled(StippleKeyword); });
    // Starts from the present value, so a fade that is reversed halfway goes on from there without
    // a jump.
    float transparency = stippled ? stippled->GetFloat(Transparency) : 0;
    while (transparency >= 0 && transparency <= 1) {
        transparency += Time::deltaTime() * appearModelSpeed;
        // The running value may pass the limit, which ends the loop, but the materials get it
        // clamped. From 0.9 at speed 2, a frame of 0.1 seconds gives 1.1, so they receive 1.
        SetModelTranparency(Math::Clamp01(transparency));
        co_await NextFrame();
    }
}

void ActorObject::ChangeScale(float scale, float time)
{
    // Applied at once when there is no duration, which also keeps the routine from dividing by
    // zero.
    if (time <= 0)
        node()->localScale({scale, scale, scale});
    else
        StartRoutine(CoChangeScale(scale, time));
}

Routine ActorObject::CoChangeScale(float scale, float time)
{
    const Vector3 from = node()->localScale();
    for (float elapsed = 0; elapsed < time;) {
        node()->localScale(Vector3::Lerp(from, {scale, scale, scale}, elapsed / time));
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
}

void ActorObject::PlayManagedParticles(bool isPlay)
{
    // Looked up anew at each call, so particles attached since the last one are reached too.
    TellEach(GetComponentsInChildren<ManagedParticle>(true), &ManagedParticle::SetActive, isPlay);
}

void ActorObject::SetColor(Color newColor)
{
    TellEach(m_compMaterials, &ICompMaterial::SetColor, newColor);
}

void ActorObject::SetGrayscale(Color newColor)
{
    // Separate from EnableGrayScale, which sets a shader keyword on the collected materials.
    // RestoreMaterials undoes that keyword but does not reach this effect.
    TellEach(m_compMaterials, &ICompMaterial::SetGrayscale, newColor);
}

void ActorObject::SetDimColor()
{
    TellEach(m_compMaterials, &ICompMaterial::SetDimColor);
}

void ActorObject::RestoreColor()
{
    TellEach(m_compMaterials, &ICompMaterial::RestoreColor);
}

void ActorObject::BlendColor(Color newColor, float fDuration, bool bRestore)
{
    TellEach(m_compMaterials, &ICompMaterial::BlendColor, newColor, fDuration, bRestore);
}

void ActorObject::BlendColors(float fRestoreDuration, const List<ColorBlending>& colors)
{
    TellEach(m_compMaterials, &ICompMaterial::BlendColors, fRestoreDuration, colors);
}

void ActorObject::HitGlowEffect(bool bInstant, float fDuration, Color color, bool bUseUnscaledTime)
{
    TellEach(m_compMaterials, &ICompMaterial::HitGlowEffect, bInstant, fDuration, color, bUseUnscaledTime);
}

void ActorObject::SetOutlineSize(float fSize)
{
    if (m_compOutline)
        m_compOutline->SetOutlineSize(fSize);
}

void ActorObject::ShowOutline(Color newColor, float fDuration, bool bUseUnscaledTime)
{
    if (!m_compOutline)
        return;
    // Without a positive duration the colour is set directly, with no fade.
    if (fDuration > 0)
        m_compOutline->FadeInColor(fDuration, newColor, bUseUnscaledTime);
    else
        m_compOutline->SetColor(newColor);
}

void ActorObject::HideOutline(float fDuration, bool bUseUnscaledTime)
{
    // A missing outline also ends up in the else branch, where SetActiveOutline makes its own
    // check.
    if (m_compOutline && fDuration > 0)
        m_compOutline->FadeOutColor(fDuration, bUseUnscaledTime);
    else
        SetActiveOutline(false);
}

void ActorObject::BlinkOutline(Color newColor, bool bUseUnscaledTime, float fDuration, int iCount)
{
    if (m_compOutline)
        m_compOutline->BlinkColor(newColor, bUseUnscaledTime, fDuration, iCount);
}

void ActorObject::SetActiveOutline(bool bActive)
{
    if (m_compOutline)
        m_compOutline->SetActive(bActive);
}

bool ActorObject::areTrailsAllowed() const
{
    // An actor that ignores the client's configuration shows trails even when the player has
    // turned them off.
    return m_bIgnoreClientConfig || ClientConfig::EnableTrailEffect;
}

void ActorObject::ActiveTrail()
{
    if (areTrailsAllowed())
        TellEach(m_compTrails, &WeaponTrail::Activate);
}

void ActorObject::DeactiveTrail()
{
    if (areTrailsAllowed())
        TellEach(m_compTrails, &WeaponTrail::StopSmoothly, TrailFadeSeconds);
}

void ActorObject::ActiveSpecialSkillTrail()
{
    // Skips the check of areTrailsAllowed, so the special skill shows its trails whatever the
    // setting.
    TellEach(m_compTrails, &WeaponTrail::Activate);
}

} // namespace orvex
