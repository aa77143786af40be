#include "battle/stage/cutscenes/TitanframeTransformationHandler.h"

#include "battle/actors/EffectParent.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SoundManager.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"

namespace orvex {

REFLECT(TitanframeTransformationHandler::ParticleData)
{
    FIELDS(pathName, dummyTransform);
}

REFLECT(TitanframeTransformationHandler, Component)
{
    FIELDS(canvasCameraFinder, viewCameraTransform, targetCameraTransform, viewCamera, m_compCamShake);
    FIELDS(audioClipPathnames, particleDatas, m_objHideAtCloseUp, m_objShowAtCloseUp, m_objFadeOutBg, m_objSkipButton,
           m_tranRobot);
    METHODS(PlaySound, PlayParticle, PlayShake, PlayMotionBlur, CloseUpStart, CutsceneFinish, OnClickSkip);
}

namespace {

constexpr float CloseUpSeconds = 2;
constexpr float FadeOutSeconds = 1;
/// The shape of window that the cut-scene is made for, its width over its height.
constexpr float DesignAspect = 16.0f / 9.0f;
/// How far the view may draw back from where it stands to keep the robot whole, as a factor on its distance, and in
/// how many halvings it finds how far.
constexpr float MostDrawBack = 2;
constexpr int DrawBackSteps = 8;

} // namespace

void TitanframeTransformationHandler::OnCreate()
{
    effectParent = GetComponent<EffectParent>();
    _vHideAtCloseUpOriginPos = m_objHideAtCloseUp->localPosition();
}

void TitanframeTransformationHandler::OnEnable()
{
    m_isPlaying = true;
    // A skip may have cut the last close-up short.
    m_objHideAtCloseUp->localPosition(_vHideAtCloseUpOriginPos);
    m_objHideAtCloseUp->SetActive(true);
    m_objShowAtCloseUp->SetActive(false);
    m_objFadeOutBg->SetActive(false);
    m_objSkipButton->SetActive(TutorialManager::isTutorialComplete());
}

void TitanframeTransformationHandler::OnDisable()
{
    m_isPlaying = false;
    while (effectParent && !managedParticleList.IsEmpty())
        effectParent->RemoveEffect(managedParticleList.RemoveAt(managedParticleList.Count() - 1));
    PlayMotionBlur(0);
}

void TitanframeTransformationHandler::OnLateUpdate()
{
    if (!viewCamera)
        viewCamera = Camera::main();
    if (!viewCamera || !viewCameraTransform || !targetCameraTransform)
        return;
    // Mended: the view, made for a wide window, drew the robot across the whole of a tall one, its blade cut by the
    // window's edges, and its close-up cut its feet in any window; in a window narrower than that the camera stands
    // farther back, so as to show as much across, and from there draws back as little as keeps the robot whole.
    const Vector3 focus = targetCameraTransform->position();
    const Vector3 eye = viewCameraTransform->position();
    const Vector2 window = Screen::size();
    const float aspect = window.x / Math::Max(window.y, 1.0f);
    const float across = aspect < DesignAspect ? DesignAspect / aspect : 1;
    const auto standAt = [&](float back) {
        viewCamera->node()->position(focus + (eye - focus) * back);
        viewCamera->node()->LookAt(focus);
    };
    standAt(across);
    if (!m_tranRobot || SeesTheRobotWhole())
        return;
    float near = across, far = across * MostDrawBack;
    for (int step = 0; step < DrawBackSteps; ++step) {
        const float middle = (near + far) / 2;
        standAt(middle);
        (SeesTheRobotWhole() ? far : near) = middle;
    }
    standAt(far);
}

bool TitanframeTransformationHandler::SeesTheRobotWhole() const
{
    const Rect seen = viewCamera->pixelRect();
    for (const auto& part : m_tranRobot->GetComponentsInChildren<MeshRenderer>()) {
        if (!part->enabled() || !part->node()->activeInHierarchy())
            continue;
        const Bounds drawn = part->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point = viewCamera->WorldToScreenPoint(
                drawn.center + Vector3::Scale(drawn.extents, {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                                              corner & 4 ? 1.0f : -1.0f}));
            if (point.z <= 0 || !seen.Contains(point.xy()))
                return false;
        }
    }
    return true;
}

void TitanframeTransformationHandler::PlaySound(int index)
{
    if (audioClipPathnames.HasIndex(index))
        SoundManager::Instance()->PlayEffect(audioClipPathnames[index]);
}

void TitanframeTransformationHandler::PlayParticle(int index)
{
    if (!particleDatas.HasIndex(index) || !effectParent)
        return;
    const ParticleData& particle = particleDatas[index];
    const Handle<Node> parent = particle.dummyTransform ? particle.dummyTransform : node();
    if (const auto effect = effectParent->PlayEffect(particle.pathName, parent, -1, 1))
        managedParticleList.Add(effect);
}

void TitanframeTransformationHandler::PlayShake(int index)
{
    if (const Handle<CameraShake> shake = m_compCamShake.Get(index))
        shake->Shake();
}

void TitanframeTransformationHandler::PlayMotionBlur(float /*value*/)
{
    // A camera without the effect has no blur to switch off.
    if (const auto blur = viewCamera ? viewCamera->GetComponent<MotionBlur>() : nullptr)
        blur->enabled(false);
}

void TitanframeTransformationHandler::CloseUpStart()
{
    StartRoutine(CoCloseUp());
    m_objShowAtCloseUp->SetActive(true);
}

Routine TitanframeTransformationHandler::CoCloseUp()
{
    for (float elapsed = 0; elapsed < CloseUpSeconds; elapsed += Time::deltaTime()) {
        co_await NextFrame();
        m_objHideAtCloseUp->Translate(Vector3::up * Time::deltaTime());
    }
    m_objHideAtCloseUp->SetActive(false);
    m_objHideAtCloseUp->localPosition(_vHideAtCloseUpOriginPos);
}

Routine TitanframeTransformationHandler::CoFinish(float delay)
{
    co_await Seconds(delay);
    m_objFadeOutBg->SetActive(true);
    co_await Seconds(FadeOutSeconds);
    SetActive(false);
}

} // namespace orvex
