#include "screens/robots/RobotBaseView.h"

#include "foundation/SoundManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Math.h"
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

void CutPictureAt(const Handle<Node>& camera, float foot)
{
    const auto picture = camera ? camera->GetComponent<Camera>() : nullptr;
    if (!picture)
        return;
    picture->viewport({0, 0, 1, 1});
    picture->pictureScale(1);
    picture->lensShift(Vector2::zero);
    const float height = Screen::size().y;
    if (foot <= 0 || foot >= height)
        return;
    // The shorter viewport draws the vertical angle in less height, and widens it less on a tall screen: the picture's
    // scale undoes both, and its middle moves up to where the whole picture's stood.
    const float whole = picture->shownFieldOfView();
    picture->viewport({0, 0, 1, foot / height});
    const float cut = picture->shownFieldOfView();
    const auto halfTan = [](float degrees) { return std::tan(degrees * Math::DegToRad / 2); };
    picture->pictureScale(halfTan(cut) / halfTan(whole) * height / foot);
    picture->lensShift({0, (height - foot) / (2 * foot)});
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
