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

namespace {

/// Of the whole part drawn in the room: a margin around it, so that its edges stand clear of the panels.
constexpr float PartShareOfTheRoom = 0.9f;

/// The upright box on the screen around points of the world.
Rect OnScreen(const Camera& picture, const List<Vector3>& points)
{
    Vector2 low = picture.WorldToScreenPoint(points[0]).xy(), high = low;
    for (const Vector3& point : points) {
        const Vector2 seen = picture.WorldToScreenPoint(point).xy();
        low = Vector2::Min(low, seen);
        high = Vector2::Max(high, seen);
    }
    return Rect::MinMax(low, high);
}

} // namespace

void FramePartIn(const Component& screen, const Handle<Node>& camera, float foot, const List<Vector3>& part, Rect room)
{
    CutPictureAt(screen, camera, foot);
    const auto picture = camera ? camera->GetComponent<Camera>() : nullptr;
    const Rect view = picture ? picture->pixelRect() : Rect{};
    if (!picture || !DrivesCamera(screen) || part.IsEmpty() || room.width <= 0 || room.height <= 0 || view.width <= 0 ||
        view.height <= 0)
        return;
    // The whole part as large as the room holds it, where the middle of the picture filled the room and a long
    // weapon's blade ran out of the view's top. A picture's scale grows it about the view's middle.
    const Rect seen = OnScreen(*picture, part);
    if (seen.width <= 0 || seen.height <= 0)
        return;
    const float grown = PartShareOfTheRoom * Math::Min(room.width / seen.width, room.height / seen.height);
    picture->pictureScale(picture->pictureScale() * grown);
    // The lens moves the picture by shares of the view, its angles kept: the part goes to the room's middle.
    const Vector2 drawn = view.center() + (seen.center() - view.center()) * grown;
    const Vector2 shift = room.center() - drawn;
    picture->lensShift({shift.x / view.width, shift.y / view.height});
}

List<Vector3> PartOfTheRobot(const Node& platform, TitanframePartsData::PARTS_TYPE type, const Camera& camera)
{
    using PARTS_TYPE = TitanframePartsData::PARTS_TYPE;
    const auto points = [&](std::initializer_list<const char*> pieces) {
        List<Vector3> all;
        for (const char* piece : pieces) {
            const Handle<Node> found = platform.FindDescendant(piece);
            const Handle<MeshRenderer> renderer = found ? found->GetComponent<MeshRenderer>() : nullptr;
            if (!renderer || !renderer->mesh())
                continue;
            for (const Vector3& vertex : renderer->mesh()->vertices())
                all.Add(found->TransformPoint(vertex));
        }
        return all;
    };
    switch (type) {
    case PARTS_TYPE::WEAPON: return points({"Weapon"});
    case PARTS_TYPE::ARMOR:
    case PARTS_TYPE::CORE: return points({"Torso"});
    case PARTS_TYPE::ARMS: {
        List<Vector3> left = points({"ArmL"}), right = points({"ArmR"});
        if (left.IsEmpty() || right.IsEmpty())
            return left.IsEmpty() ? right : left;
        const Vector2 centre = camera.pixelRect().center();
        const auto off = [&](const List<Vector3>& arm) {
            return (OnScreen(camera, arm).center() - centre).magnitude();
        };
        return off(left) < off(right) ? left : right;
    }
    // The frame that the rig's body joins at the hips: the torso and the legs.
    case PARTS_TYPE::BODY: return points({"Torso", "LegL", "LegR"});
    case PARTS_TYPE::LEGS: return points({"LegL", "LegR"});
    case PARTS_TYPE::NONE: break;
    }
    return {};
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
