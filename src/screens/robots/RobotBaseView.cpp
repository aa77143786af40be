#include "screens/robots/RobotBaseView.h"

#include "foundation/SoundManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace orvex::RobotBaseView {

namespace {

constexpr auto Music = "010_Bundles/Sound/BGM/titanframe_lobby_loop.wav";
constexpr float MusicCrossFade = 2;

} // namespace

void FindCamera(Handle<Node>& camera)
{
    if (camera)
        return;
    if (const auto hub = UILobbyScene::lobbySceneUI())
        camera = hub->tfCamera();
}

void PlaceCamera(const Handle<Node>& camera, Vector3 position, Quaternion rotation)
{
    if (!camera)
        return;
    camera->localPosition(position);
    camera->localRotation(rotation);
    FramePicture(camera, 1, 0);
}

void FramePicture(const Handle<Node>& camera, float scale, float drop)
{
    const auto picture = camera ? camera->GetComponent<Camera>() : nullptr;
    if (!picture)
        return;
    picture->pictureScale(scale);
    const float height = picture->pixelRect().height;
    picture->lensShift({0, height > 0 ? -drop / height : 0});
}

void GlideCamera(const Handle<Node>& camera, Vector3 position, Quaternion rotation, float speed)
{
    if (!camera)
        return;
    const float step = speed * Time::deltaTime();
    camera->localPosition(Vector3::Lerp(camera->localPosition(), position, step));
    camera->localRotation(Quaternion::Lerp(camera->localRotation(), rotation, step));
}

void PlayMusic()
{
    if (SoundManager::IsInstantiated())
        SoundManager::Instance()->ChangeBGM(Music, MusicCrossFade, false);
}

} // namespace orvex::RobotBaseView
