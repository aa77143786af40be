#include "screens/robots/RobotBaseView.h"

#include "foundation/SoundManager.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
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

void FramePartIn(const Component& screen, const Handle<Node>& camera, float foot, Vector3 part, Rect room)
{
    CutPictureAt(screen, camera, foot);
    const auto picture = camera ? camera->GetComponent<Camera>() : nullptr;
    const Rect view = picture ? picture->pixelRect() : Rect{};
    if (!picture || !DrivesCamera(screen) || room.width <= 0 || room.height <= 0 || view.width <= 0 || view.height <= 0)
        return;
    // The middle half of the 16:9 picture that the cut fits into the view, drawn as large as the room holds it, and
    // never smaller than the cut draws it: a small window's narrow room between the panels would leave a speck.
    const float fittedHeight = Math::Min(view.height, view.width / ChosenAspect);
    const Vector2 middleHalf{fittedHeight * ChosenAspect / 2, fittedHeight / 2};
    const float grown = Math::Max(1.0f, Math::Min(room.width / middleHalf.x, room.height / middleHalf.y));
    picture->pictureScale(picture->pictureScale() * grown);
    // The lens moves the picture by shares of the view, its angles kept: the part goes to the room's middle.
    const Vector2 seen = picture->WorldToScreenPoint(part).xy();
    const Vector2 shift = room.center() - seen;
    picture->lensShift({shift.x / view.width, shift.y / view.height});
}

std::optional<Vector3> PartOfTheRobot(const Node& platform, TitanframePartsData::PARTS_TYPE type, const Camera& camera)
{
    using PARTS_TYPE = TitanframePartsData::PARTS_TYPE;
    const auto middle = [&](const char* piece) -> std::optional<Vector3> {
        const Handle<Node> found = platform.FindDescendant(piece);
        const Handle<MeshRenderer> mesh = found ? found->GetComponent<MeshRenderer>() : nullptr;
        return mesh ? std::optional(mesh->bounds().center) : std::nullopt;
    };
    switch (type) {
    case PARTS_TYPE::WEAPON: return middle("Weapon");
    case PARTS_TYPE::ARMOR:
    case PARTS_TYPE::CORE: return middle("Torso");
    case PARTS_TYPE::ARMS: {
        const std::optional<Vector3> left = middle("ArmL"), right = middle("ArmR");
        if (!left || !right)
            return left ? left : right;
        const Vector2 centre = camera.pixelRect().center();
        const auto off = [&](Vector3 arm) { return (camera.WorldToScreenPoint(arm).xy() - centre).magnitude(); };
        return off(*left) < off(*right) ? left : right;
    }
    case PARTS_TYPE::BODY: {
        const Handle<Node> body = platform.FindDescendant("Body");
        return body ? std::optional(body->position()) : std::nullopt;
    }
    case PARTS_TYPE::LEGS: {
        const std::optional<Vector3> left = middle("LegL"), right = middle("LegR");
        return left && right ? std::optional((*left + *right) / 2) : std::nullopt;
    }
    case PARTS_TYPE::NONE: break;
    }
    return std::nullopt;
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
