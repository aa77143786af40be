#include "battle/stage/cameras/WideLook.h"

#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "platform/render/Camera.h"

namespace orvex {

namespace {

/// The shape whose fighters the look keeps in sight.
constexpr float WideAspect = 16.0f / 9.0f;
/// Between the fighters and the window's edges, as a share of its height.
constexpr float MarginShare = 0.02f;
/// How far past the band of a 16:9 window a fighter may reach, in pixels, and still count as shown whole there: the
/// band is reckoned rather than drawn.
constexpr float BandSlackPixels = 1;
/// The halvings in which the narrowest shape is found.
constexpr int FitSteps = 12;

} // namespace

void WideLook::Keep(Camera& camera)
{
    if (m_bKept)
        return;
    m_bKept = true;
    m_fOwnMinAspect = m_fSetMinAspect = camera.minAspect();
    Fit(camera);
}

void WideLook::Fit(Camera& camera)
{
    if (!m_bKept)
        return;
    if (camera.minAspect() != m_fSetMinAspect)
        m_fOwnMinAspect = camera.minAspect();
    m_fSetMinAspect = FittedShape(camera);
    camera.minAspect(m_fSetMinAspect);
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
    if (aspect >= WideAspect || m_fOwnMinAspect >= WideAspect)
        return m_fOwnMinAspect;
    ListWhatSixteenByNineShows(camera);
    if (m_lstShown.IsEmpty())
        return m_fOwnMinAspect;
    const Rect pixels = camera.pixelRect();
    const Vector2 margin = Vector2::one * (pixels.height * MarginShare);
    const Rect room = Rect::MinMax(pixels.min() + margin, pixels.max() - margin);
    const auto isWhole = [&](float shape) {
        camera.minAspect(shape);
        return std::all_of(m_lstShown.begin(), m_lstShown.end(), [&](const Bounds& figure) {
            const std::optional<Rect> seen = FollowCamera::BoxOnScreen(camera, figure, camera.nearClip());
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

void WideLook::ListWhatSixteenByNineShows(Camera& camera)
{
    // Widened to 16:9, the camera shows as much across as a 16:9 window, and what that shows in a band of its height,
    // which the lens's shift moves as it moves the picture.
    camera.minAspect(WideAspect);
    const Rect pixels = camera.pixelRect();
    const float share = camera.aspect() / WideAspect;
    const float middle = pixels.yMin() + pixels.height * (0.5f + camera.lensShift().y * (1 - share));
    const float half = pixels.height * share / 2 + BandSlackPixels;
    const Rect band = Rect::MinMax({pixels.xMin() - BandSlackPixels, middle - half},
                                   {pixels.xMax() + BandSlackPixels, middle + half});
    m_lstShown.Clear();
    for (const auto& fighter : ActorManager::actors()) {
        if (!fighter || fighter->IsDead())
            continue;
        const Bounds figure = FollowCamera::FigureOf(*fighter);
        const std::optional<Rect> seen = FollowCamera::BoxOnScreen(camera, figure, camera.nearClip());
        if (seen && band.Contains(seen->min()) && band.Contains(seen->max()))
            m_lstShown.Add(figure);
    }
}

} // namespace orvex
