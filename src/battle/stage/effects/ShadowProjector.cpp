/*
 * Gives actors a blob shadow made from one shared template and shows or hides the shadows by a
 * static switch. The switch is applied to existing shadows when it is changed through
 * `EnableShadowProjector`, and to an actor's shadow when it is attached.
 */
#include "battle/stage/effects/ShadowProjector.h"

#include "assets/AssetManager.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorObject.h"
#include "platform/render/Projector.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

namespace orvex {

REFLECT(ShadowProjector, Component)
{
    FIELDS(projector);
}

namespace {

constexpr auto TemplatePath = "010_Bundles/UI/Projector/BlobShadowProjector";
constexpr auto NodeName = "BlobShadowProjector";

} // namespace

void ShadowProjector::SetEnable(bool enable)
{
    projector->enabled(enable);
}

void ShadowProjector::EnableShadowProjector(bool enable)
{
    // Remembered for shadows attached later, which the loop below cannot reach.
    s_isEnable = enable;
    for (const auto& shadow : SceneManager::FindComponents<ShadowProjector>())
        shadow->SetEnable(enable);
}

void ShadowProjector::AttachShadowProjector(Handle<ActorController> parent)
{
    const Handle<ActorObject> model = parent ? parent->actorObject() : nullptr;
    if (!model)
        return;
    // Loaded on first use and then kept; after a failed load the next call tries again.
    if (!s_template) {
        if (const auto loaded = AssetManager::LoadAsset<Template>(TemplatePath))
            s_template = loaded->root()->GetComponent<ShadowProjector>();
    }
    // A child with this name means that the actor already has its shadow, so attaching twice adds
    // no second one.
    if (s_template && !parent->node()->Find(NodeName))
        model->m_shadowProjector = Instantiate(s_template, parent->node());
    // This also brings a shadow from an earlier call in line with the switch.
    if (model->m_shadowProjector)
        model->m_shadowProjector->SetEnable(s_isEnable);
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "shadows", &ShadowProjector::RestoreDefaults);

} // namespace

void ShadowProjector::RestoreDefaults()
{
    s_isEnable = false;
}

} // namespace orvex
