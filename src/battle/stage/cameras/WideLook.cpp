#include "battle/stage/cameras/WideLook.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"

namespace orvex {

namespace {

/// The shape whose fighters the look keeps in sight.
constexpr float WideAspect = 16.0f / 9.0f;
/// Between the fighters and the window's edges, as a share of its height.
constexpr float MarginShare = 0.02f;
/// How far past the band of a 16:9 window a fighter may reach, in pixels, and still count as shown whole there: the
/// band is reckoned rather than drawn.
constexpr float BandSlackPixels = 1;
/// How far inside that band, as a share of its height, a fighter must stand to join those that the look keeps, which
/// it leaves only once it reaches past the band: one at the band's edge, its limbs swinging or the camera turning,
/// would otherwise join and leave frame by frame.
constexpr float JoinSlackShare = 0.05f;
/// The halvings in which the narrowest shape is found.
constexpr int FitSteps = 12;
/// How fast the shape eases, in width over height a second: from a square to 16:9 in about a sixth of a second, as
/// fast as the look at the warden draws in. Fighters that the camera rushes past faster reach the window's side a few
/// frames sooner than 16:9 would cut them.
constexpr float EaseRate = 5;

} // namespace

void WideLook::Keep(Camera& camera)
{
    if (m_bKept)
        return;
    m_bKept = true;
    m_fOwnMinAspect = m_fSetMinAspect = camera.minAspect();
    Refit(camera);
}

void WideLook::Refit(Camera& camera)
{
    if (!m_bKept)
        return;
    ChooseWhatSixteenByNineShows(camera, true);
    m_fSetMinAspect = FittedShape(camera);
    m_fFittedAspect = camera.aspect();
    camera.minAspect(m_fSetMinAspect);
}

void WideLook::Fit(Camera& camera)
{
    if (!m_bKept)
        return;
    if (camera.minAspect() != m_fSetMinAspect)
        m_fOwnMinAspect = camera.minAspect();
    // Mended: the fighters were chosen afresh each frame, all or none by the band's edge, and the shape taken at
    // once, so that one crossing the edge as the camera swung widened it by half and took it back within a frame or
    // two; only a live resize, after which the window is drawn anew, chooses them afresh and takes the shape at once,
    // where it kept those of the old window's band.
    const bool isResized = camera.aspect() != m_fFittedAspect;
    ChooseWhatSixteenByNineShows(camera, isResized);
    const float target = FittedShape(camera);
    // Mended: as the follow camera drew in on the boss, the look widened for the fighters that it passed and narrowed
    // back as 16:9 cut them, from 1 to 1.25 and back within six frames on a tall phone, twice over at 720x1280. A look
    // that holds its widest narrows no more until it is let go.
    const float held = m_bHoldsItsWidest && !isResized ? Math::Max(target, m_fSetMinAspect) : target;
    m_fSetMinAspect = isResized ? target : EasedShape(camera.aspect(), held, Time::unscaledDeltaTime());
    m_fFittedAspect = camera.aspect();
    camera.minAspect(m_fSetMinAspect);
}

float WideLook::EasedShape(float aspect, float target, float elapsed) const
{
    // A shape no wider than the window's own draws as the window's own does.
    const float from = Math::Max(m_fSetMinAspect, aspect);
    const float to = Math::Max(target, aspect);
    const float step = EaseRate * elapsed;
    if (Math::Abs(to - from) <= step)
        return target;
    return to > from ? from + step : from - step;
}

void WideLook::LetGo(Camera& camera)
{
    if (!std::exchange(m_bKept, false))
        return;
    // Mended: the look wrote back the shape that it had saved over one that something else had set meanwhile.
    if (camera.minAspect() == m_fSetMinAspect)
        camera.minAspect(m_fOwnMinAspect);
}

float WideLook::FittedShape(Camera& camera)
{
    const float aspect = camera.aspect();
    if (aspect >= WideAspect || m_fOwnMinAspect >= WideAspect || m_lstKept.IsEmpty())
        return m_fOwnMinAspect;
    const Rect pixels = camera.pixelRect();
    const Vector2 margin = Vector2::one * (pixels.height * MarginShare);
    const Rect room = Rect::MinMax(pixels.min() + margin, pixels.max() - margin);
    const auto isWhole = [&](float shape) {
        camera.minAspect(shape);
        return std::all_of(m_lstKept.begin(), m_lstKept.end(), [&](const Kept& kept) {
            const std::optional<Rect> seen = FollowCamera::BoxOnScreen(camera, kept.figure, camera.nearClip());
            return seen && room.Contains(seen->min()) && room.Contains(seen->max());
        });
    };
    // Mended: the look kept the whole width of a 16:9 window, so that on a tall phone its vertical angle was about
    // three times as wide, and the fighters stood a third as tall in a band across the window's middle.
    float near = Math::Max(m_fOwnMinAspect, aspect);
    if (isWhole(near))
        return m_fOwnMinAspect;
    // Past 16:9 by as much as the margin takes at the window's sides.
    float far = WideAspect * pixels.width / Math::Max(pixels.width - 2 * margin.x, 1.0f);
    if (!isWhole(far))
        return far;
    for (int step = 0; step < FitSteps; ++step) {
        const float middle = (near + far) / 2;
        (isWhole(middle) ? far : near) = middle;
    }
    return far;
}

void WideLook::ChooseWhatSixteenByNineShows(Camera& camera, bool afresh)
{
    // Widened to 16:9, the camera shows as much across as a 16:9 window, and what that shows in a band of its height,
    // which the lens's shift moves as it moves the picture.
    const float shape = camera.minAspect();
    camera.minAspect(WideAspect);
    const Rect pixels = camera.pixelRect();
    const float share = camera.aspect() / WideAspect;
    const float middle = pixels.yMin() + pixels.height * (0.5f + camera.lensShift().y * (1 - share));
    const float half = pixels.height * share / 2 + BandSlackPixels;
    const Rect band = Rect::MinMax({pixels.xMin() - BandSlackPixels, middle - half},
                                   {pixels.xMax() + BandSlackPixels, middle + half});
    const float slack = 2 * half * JoinSlackShare;
    const Rect inside = Rect::MinMax(band.min() + Vector2::one * slack, band.max() - Vector2::one * slack);
    if (afresh)
        m_lstKept.Clear();
    for (Kept& kept : m_lstKept)
        kept.inTheFight = false;
    for (const auto& fighter : ActorManager::actors()) {
        if (!fighter || fighter->IsDead())
            continue;
        const Bounds figure = FollowCamera::FigureOf(*fighter, m_lstParts);
        const std::optional<Rect> seen = FollowCamera::BoxOnScreen(camera, figure, camera.nearClip());
        const auto within = [&](const Rect& room) {
            return seen && room.Contains(seen->min()) && room.Contains(seen->max());
        };
        const int index = m_lstKept.FindIndex([&](const Kept& kept) { return kept.fighter == fighter; });
        if (index >= 0 && within(band))
            m_lstKept[index] = {fighter, figure};
        else if (index >= 0)
            m_lstKept.RemoveAt(index);
        else if (within(afresh ? band : inside))
            m_lstKept.Add({fighter, figure});
    }
    // Mended: a fighter taken out of the fight alive, as one returned to its pool, kept its last figure here and
    // widened the look for the rest of the entrance; only the fighters that the fight still holds are kept.
    m_lstKept.RemoveAll([](const Kept& kept) { return !kept.inTheFight; });
    camera.minAspect(shape);
}

} // namespace orvex
