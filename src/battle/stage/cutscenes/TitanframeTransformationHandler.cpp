#include "battle/stage/cutscenes/TitanframeTransformationHandler.h"

#include "battle/actors/EffectParent.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SoundManager.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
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
    FIELDS(audioClipPathnames, particleDatas, m_objHideAtCloseUp, m_objShowAtCloseUp, m_objFadeOutBg, m_objSkipButton);
    METHODS(PlaySound, PlayParticle, PlayShake, PlayMotionBlur, CloseUpStart, CutsceneFinish, OnClickSkip);
}

namespace {

constexpr float CloseUpSeconds = 2;
constexpr float FadeOutSeconds = 1;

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
    viewCamera->node()->position(viewCameraTransform->position());
    viewCamera->node()->LookAt(targetCameraTransform->position());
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
