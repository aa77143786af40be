#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

#include <string>

namespace orvex {

class Animator;

/// A moving picture in the UI. Its data is a template: a small tree of images under an animator, whose states are the
/// picture's clips. Without data it drives the first animator below its own node.
class SkeletonGraphic final : public Component {
public:
    static void Describe(Type<SkeletonGraphic>& type);

    const Ref<Template>& data() const { return m_data; }
    /// Replaces the picture. The new one plays the current clip if it has one of that name, else its first.
    void data(Ref<Template> value);
    float timeScale() const { return m_timeScale; }
    void timeScale(float value);
    const std::string& clip() const { return m_clip; }

    /// Starts a clip, now and whenever the node is shown.
    void Play(std::string clip, bool loop);
    /// In seconds; 0 when there is no such clip.
    float ClipLength(const std::string& clip) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<Animator> animator() const;
    void Rebuild();
    void StartClip();

    Ref<Template> m_data;
    std::string m_clip;
    bool m_loop = true;
    float m_timeScale = 1;
    /// The copy of the data.
    Handle<Node> m_picture;
};

} // namespace orvex
