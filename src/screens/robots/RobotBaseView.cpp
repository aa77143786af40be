#include "screens/robots/RobotBaseView.h"

#include "foundation/SoundManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace orvex::RobotBaseView {

namespace {

constexpr auto Music = "010_Bundles/Sound/BGM/titanframe_lobby_loop.wav";
constexpr float MusicCrossFade = 2;
/// The shape of the window the viewpoints were placed for.
constexpr float ChosenAspect = 16.0f / 9;

/// The robot screens that took the camera and have not given it back, the one in front last: a screen hidden or gone
/// leaves the camera to the one under it.
List<Handle<Component>> s_drivers;

void RestoreDefaults()
{
    s_drivers.Clear();
}

const FrameStep restoreDefaults(Phase::Shutdown, "robot base camera", &RestoreDefaults);

void Forget(const Component& screen)
{
    s_drivers.RemoveAll([&](const Handle<Component>& taker) { return taker.get() == &screen; });
}

const Component* Driver()
{
    s_drivers.RemoveAll([](const Handle<Component>& screen) { return !screen; });
    return s_drivers.IsEmpty() ? nullptr : s_drivers.Last().get();
}

/// Draws the camera's picture whole, over the whole screen.
void DrawWhole(Camera& picture)
{
    picture.viewport({0, 0, 1, 1});
    picture.pictureScale(1);
    picture.lensShift(Vector2::zero);
}

} // namespace

void FindCamera(Handle<Node>& camera)
{
    if (camera)
        return;
    if (const auto hub = UILobbyScene::lobbySceneUI())
        camera = hub->tfCamera();
}

void TakeCamera(Component& screen)
{
    Forget(screen);
    s_drivers.Add(&screen);
}

void GiveCameraBack(const Component& screen, const Handle<Node>& camera)
{
    const bool drove = DrivesCamera(screen);
    Forget(screen);
    if (const auto picture = drove && camera ? camera->GetComponent<Camera>() : nullptr)
        DrawWhole(*picture);
}

bool DrivesCamera(const Component& screen)
{
    return Driver() == &screen;
}

void PlaceCamera(const Component& screen, const Handle<Node>& camera, Vector3 position, Quaternion rotation)
{
    if (!camera || !DrivesCamera(screen))
        return;
    camera->localPosition(position);
    camera->localRotation(rotation);
    FramePicture(screen, camera, 1, 0);
}

void FramePicture(const Component& screen, const Handle<Node>& camera, float scale, float drop)
{
    const auto picture = camera ? camera->GetComponent<Camera>() : nullptr;
    if (!picture || !DrivesCamera(screen))
        return;
    picture->pictureScale(scale);
    const float height = picture->pixelRect().height;
    picture->lensShift({0, height > 0 ? -drop / height : 0});
}

void CutPictureAt(const Component& screen, const Handle<Node>& camera, float foot)
{
    const auto picture = camera ? camera->GetComponent<Camera>() : nullptr;
    if (!picture || !DrivesCamera(screen))
        return;
    DrawWhole(*picture);
    const float height = Screen::size().y;
    if (foot <= 0 || foot > height)
        return;
    // The viewpoint's 16:9 picture, as its place was chosen, fits the room below the foot by both axes about the
    // room's middle: on a wide screen its height holds it, on a narrow or tall one its width does.
    picture->viewport({0, 0, 1, foot / height});
    const auto halfTan = [](float degrees) { return std::tan(degrees * Math::DegToRad / 2); };
    const float chosenHalfHeight = halfTan(picture->fieldOfView());
    const float shownHalfHeight = chosenHalfHeight * Math::Max(1.0f, ChosenAspect / picture->aspect());
    picture->pictureScale(halfTan(picture->shownFieldOfView()) / shownHalfHeight);
}

void GlideCamera(const Component& screen, const Handle<Node>& camera, Vector3 position, Quaternion rotation,
                 float speed)
{
    if (!camera || !DrivesCamera(screen))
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
