/*
 * Keeps a copy of a template below its node and plays a named clip on the animator found there.
 * Data, clip and speed are stored here and handed on by StartClip, since each rebuilt copy brings
 * a new animator.
 */
#include "platform/animation/SkeletonGraphic.h"

#include "platform/animation/Animator.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(SkeletonGraphic, Component)
{
    FIELDS(m_data, m_clip, m_loop, m_timeScale, m_picture);
}

void SkeletonGraphic::data(Ref<Template> value)
{
    m_data = std::move(value);
    Rebuild();
    StartClip();
}

void SkeletonGraphic::timeScale(float value)
{
    m_timeScale = value;
    if (const Handle<Animator> driven = animator())
        driven->speed(value);
}

void SkeletonGraphic::Play(std::string clip, bool loop)
{
    m_clip = std::move(clip);
    m_loop = loop;
    StartClip();
}

float SkeletonGraphic::ClipLength(const std::string& clip) const
{
    // While there is no copy yet, the template's own animator answers.
    const Handle<Animator> driven = m_data && !m_picture ? m_data->root()->GetComponent<Animator>() : animator();
    return driven ? driven->LengthOf(clip) : 0;
}

void SkeletonGraphic::OnCreate()
{
    if (!m_picture)
        Rebuild();
}

void SkeletonGraphic::OnEnable()
{
    StartClip();
}

Handle<Animator> SkeletonGraphic::animator() const
{
    return (m_picture ? m_picture : node())->GetComponentInChildren<Animator>(true);
}

void SkeletonGraphic::Rebuild()
{
    // Destroyed at once because, without data, animator() searches the whole node, where the old
    // copy could still turn up.
    DestroyImmediate(m_picture);
    if (!m_data)
        return;
    m_picture = Instantiate(m_data, node());
    m_picture->SetLayerInChildren(node()->layer());
}

void SkeletonGraphic::StartClip()
{
    if (const Handle<Animator> driven = animator()) {
        driven->speed(m_timeScale);
        // An unknown clip is ignored by the animator, which then stays in the state it has.
        driven->Play(m_clip, m_loop);
    }
}

} // namespace orvex
