/*
 * Tints all the materials found below the component at creation and can fade them back to the
 * colours they had then. The material list fixes an order which the colour lists of the blend
 * routines share index by index. One routine handle serves both kinds of blend, so a new blend
 * replaces the running one.
 */
#include "battle/stage/effects/CompMatDiffuse.h"

#include "platform/render/Renderer.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"

namespace orvex {

REFLECT(CompMatDiffuse, Component) {}

void CompMatDiffuse::OnCreate()
{
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
        for (const auto& material : renderer->materials()) {
            if (material)
                m_lstMaterialColors.Add({material, material->color()});
        }
    }
}

// Does not stop a running blend, which writes over this colour on its next frame.
void CompMatDiffuse::SetColor(Color newColor)
{
    for (const MaterialColor& entry : m_lstMaterialColors)
        entry.material->color(newColor);
}

void CompMatDiffuse::RestoreColor()
{
    // Stopped first, or the blend would paint over the restored colours.
    m_coColor.Stop();
    for (const MaterialColor& entry : m_lstMaterialColors)
        entry.material->color(entry.initial);
}

void CompMatDiffuse::BlendColor(Color newColor, float fDuration, bool bRestore)
{
    m_coColor.Stop();
    m_coColor = StartRoutine(CoBlendColor(newColor, fDuration, bRestore));
}

void CompMatDiffuse::BlendColors(float fRestoreDuration, const List<ColorBlending>& colors)
{
    m_coColor.Stop();
    m_coColor = StartRoutine(CoBlendColors(fRestoreDuration, colors));
}

Routine CompMatDiffuse::CoBlendColor(Color newColor, float fDuration, bool bRestore)
{
    // Without a duration the colour is set and stays, even when a restore is asked for. Otherwise
    // the way back takes as long as the way there.
    if (fDuration <= 0)
        SetColor(newColor);
    else
        co_await CoBlendColors(bRestore ? fDuration : 0, List<ColorBlending>::Filled(1, {newColor, fDuration}));
}

Routine CompMatDiffuse::CoBlendColors(float fRestoreDuration, List<ColorBlending> colors)
{
    if (colors.IsEmpty())
        co_return;
    // Starts from the colours now on show, so a blend that replaces another goes on without a
    // jump.
    List<Color> from = m_lstMaterialColors.Map([](const MaterialColor& entry) { return entry.material->color(); });
    float start = Time::time();
    for (const ColorBlending& step : colors) {
        const List<Color> to = List<Color>::Filled(from.Count(), step.m_color);
        co_await CoStep(from, to, start, step.m_fDuration);
        from = to;
        // Advanced by the planned length rather than read from the clock, so frame overruns don't
        // add up: after a 0.5 s step begun at 10, the next counts from 10.5 even if the frame
        // falls at 10.52.
        start += step.m_fDuration;
    }
    const List<Color> initial = m_lstMaterialColors.Map([](const MaterialColor& entry) { return entry.initial; });
    co_await CoStep(from, initial, start, fRestoreDuration);
}

Routine CompMatDiffuse::CoStep(List<Color> from, List<Color> to, float start, float length)
{
    // With no length the loop is never entered, so there is no division by zero, and a restore
    // time of 0 leaves the last colour standing.
    while (Time::time() < start + length) {
        co_await NextFrame();
        for (int i = 0; i < from.Count(); ++i)
            m_lstMaterialColors[i].material->color(Color::Lerp(from[i], to[i], (Time::time() - start) / length));
    }
}

} // namespace orvex
