#include "battle/stage/cameras/ModeCameras.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/StageContext.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(CameraStrategy, FollowCamera) {}

void CameraStrategy::OnCreate()
{
    FollowCamera::OnCreate();
    StageContext::onInitializedScene.Add(this, &CameraStrategy::OnInitScene);
    ActorManager::onLeaderChanged.Add(this, &CameraStrategy::SetFollowTarget);
}

void CameraStrategy::OnInitScene()
{
    RestartOn(ActorManager::partyLeader());
}

REFLECT(CameraRaid, FollowCamera) {}

void CameraRaid::OnCreate()
{
    FollowCamera::OnCreate();
    ActorManager::onLeaderChanged.Add(this, &CameraRaid::SetFollowTarget);
}

bool CameraRaid::AimAtTheLeadersFight(Goal&) const
{
    // Mended: the raid's view kept its distance however the party stood, and the heroes who fight from behind the
    // leader fell under the cards; it draws back for them from the leader's place, as the fight's view does.
    return true;
}

void CameraRaid::ListCloseUpBackdrop(const Handle<ActorController>& hero)
{
    for (const auto& enemy : ActorManager::enemies()) {
        if (enemy && enemy != hero && !enemy->IsDead() && enemy->bornType() == BORN_TYPE::ENEMY_BOSS)
            AddToCloseUpBackdrop(enemy);
    }
}

REFLECT(CameraCamp, FollowCamera)
{
    FIELDS(m_bFollowMode);
    METHODS(SetFixLocation, SetRotation);
}

void CameraCamp::OnCreate()
{
    FollowCamera::OnCreate();
    if (m_bFollowMode)
        ActorManager::onLeaderChanged.Add(this, &CameraCamp::SetFollowTarget);
}

void CameraCamp::SetFixLocation(Handle<Node> transLocation)
{
    ActorManager::onLeaderChanged.RemoveAll(this);
    m_ctrlTarget = nullptr;
    node()->position(transLocation->position());
    node()->rotation(transLocation->rotation());
}

} // namespace orvex
