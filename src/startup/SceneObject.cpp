/*
 * Gives a scene its music and extra prefabs, holds the auto-play and speed-up flags, and moves
 * highlighted actors to the highlight camera's layer and back. A scene marked `isManualDestroy` is
 * kept across scene loads as `s_curScene`, and the static toggles act on that one alone. The
 * highlight methods share a list of each actor's own layer, which `TrackHighlight` maintains.
 */
#include "startup/SceneObject.h"

#include "battle/actors/ActorObject.h"
#include "battle/actors/ActorPartController.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace orvex {

REFLECT(SceneObject, Component)
{
    FIELDS(isManualDestroy, arrPostScenePrefabs, pathBgmClip, bgmClip, useSoundManagerListner);
    FIELDS(m_highlightCamera, m_Formation, m_objHellFormation);
}

namespace {

constexpr float MusicFadeSeconds = 2;

// The flags are static and outlive the scenes, so they are reset in the shutdown phase.
const FrameStep forgetFlags(Phase::Shutdown, "battle flags", [] { SceneObject::ResetFlags(); });

} // namespace

void SceneObject::OnCreate()
{
    // Only one kept scene may exist: a second one destroys its own node and the first stays
    // current. A scene without the mark never becomes current.
    if (isManualDestroy && s_curScene) {
        Destroy(node());
    } else if (isManualDestroy) {
        s_curScene = this;
        node()->KeepAcrossScenes();
    }
    SetActiveEx(m_highlightCamera, false);
    s_dicActorObjectLayerDic.Clear();
    if (SoundManager::IsInstantiated())
        SoundManager::Instance()->enableListner(useSoundManagerListner);
}

void SceneObject::OnDestroy()
{
    // The check matters when a surplus scene is destroyed: it must not clear the pointer to the
    // one that is kept.
    if (s_curScene.get() == this)
        s_curScene = nullptr;
}

void SceneObject::OnStart()
{
    for (const auto& extra : arrPostScenePrefabs) {
        // Created under this node, so that they go when the scene goes. Empty slots are skipped.
        if (extra)
            Instantiate(extra, node());
    }
    // A clip that is set directly wins over the path. With neither, the current music is left
    // alone.
    if (bgmClip)
        SoundManager::Instance()->ChangeBGM(bgmClip, MusicFadeSeconds);
    else if (!pathBgmClip.empty())
        StartRoutine(SoundManager::Instance()->CoChangeBGM(pathBgmClip, MusicFadeSeconds));
}

void SceneObject::DestroyScene()
{
    if (s_curScene)
        Destroy(s_curScene->node());
}

void SceneObject::ResetFlags(bool isAutoPlay, bool isSpeedUp)
{
    // Written directly, without the saving and the events of `SetAutoPlay` and `SetSpeedUp`.
    s_bAutoPlay = isAutoPlay;
    s_bSpeedUp = isSpeedUp;
}

void SceneObject::ToggleAutoPlay()
{
    if (s_curScene)
        s_curScene->SetAutoPlay(!s_bAutoPlay);
}

void SceneObject::ToggleSpeedUp()
{
    if (s_curScene)
        s_curScene->SetSpeedUp(!s_bSpeedUp);
}

void SceneObject::SetAutoPlay(bool bAutoPlay)
{
    // `exchange` stores the new value and returns the old one. Going from false to true saves and
    // raises the event; a second true returns here.
    if (std::exchange(s_bAutoPlay, bAutoPlay) == bAutoPlay)
        return;
    SaveAutoPlaySetting();
    onToggleAutoPlay.Raise(bAutoPlay);
}

void SceneObject::SetSpeedUp(bool bSpeedUp)
{
    if (std::exchange(s_bSpeedUp, bSpeedUp) == bSpeedUp)
        return;
    SaveSpeedUpSetting();
    onToggleSpeedUp.Raise(bSpeedUp);
}

void SceneObject::EnableHighlightCamera(bool enable)
{
    // The flag follows only when the camera was actually switched, so it does not change without a
    // camera.
    if (SetActiveEx(m_highlightCamera, enable))
        isEnableHighlightCamera = enable;
}

// Returns the layer to apply, or nothing if the actor is already in the wanted state. With own
// layer 8 and highlight layer 12, enabling stores 8 and returns 12, and disabling removes the
// entry and returns 8. Callers must have checked `m_highlightCamera`.
std::optional<int> SceneObject::TrackHighlight(Handle<Component> actor, int ownLayer, bool bEnable)
{
    const int index = s_dicActorObjectLayerDic.FindIndex([&](const auto& entry) { return entry.first == actor; });
    // Without this, enabling twice would record the highlight layer as the actor's own, and the
    // real one would be lost.
    if (bEnable == (index >= 0))
        return std::nullopt;
    if (!bEnable)
        return s_dicActorObjectLayerDic.RemoveAt(index).second;
    s_dicActorObjectLayerDic.Add({actor, ownLayer});
    return m_highlightCamera->node()->layer();
}

void SceneObject::SetEnableHightlightActor(Handle<ActorController> actorController, bool bEnable, bool isRestore)
{
    const Handle<ActorObject> model = actorController ? actorController->actorObject() : nullptr;
    if (!m_highlightCamera || !model)
        return;
    const auto layer = TrackHighlight(actorController, model->node()->layer(), bEnable);
    if (!layer)
        return;
    model->SetLayer(*layer);
    if (const auto owner = model->ownerController())
        owner->SetFloatingUIHighlight(*layer, bEnable || isRestore);
}

void SceneObject::SetEnableHightlightActor(Handle<ActorPartController> actorPartController, bool bEnable,
                                           bool /*isRestore*/)
{
    const Handle<ActorObject> model = actorPartController ? actorPartController->actorObject() : nullptr;
    if (!m_highlightCamera || !model)
        return;
    const auto layer = TrackHighlight(actorPartController, model->node()->layer(), bEnable);
    // The layer is read from the model but applied to the parent of the part's node.
    if (const auto limb = actorPartController->node()->parent(); layer && limb)
        SetLayer(limb, *layer);
}

void SceneObject::ClearHighlightActor(bool isRestore)
{
    if (!m_highlightCamera)
        return;
    // Iterates over a copy, because each call below removes its entry from the original list.
    for (const auto& [actor, layer] : List(s_dicActorObjectLayerDic)) {
        if (const Handle<ActorPartController> part = dynamic_cast<ActorPartController*>(actor.get()))
            SetEnableHightlightActor(part, false, false);
        else
            SetEnableHightlightActor(Handle<ActorController>(dynamic_cast<ActorController*>(actor.get())), false,
                                     isRestore);
    }
    // Drops what the loop left behind: an actor that is gone or has no model returns early, before
    // its entry is removed.
    s_dicActorObjectLayerDic.Clear();
}

} // namespace orvex
