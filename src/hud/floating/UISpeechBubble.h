#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class Slider;

/// Names the skill that an actor starts to cast, over a bar that fills during the skill's warning.
class UISpeechBubble final : public Component {
public:
    static void Describe(Type<UISpeechBubble>& type);

    /// Hides it at once.
    void InitBubble();
    /// It stays for `fDuration` after the warning.
    void ShowBubble(std::string_view szText, float fWarnTime, float fDuration);
    void ShowSkill(const SkillObject& skill);

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateBubble();
    void UpdateWarning();

    Handle<Node> m_objSpeechBubble;
    Handle<Label> m_textSpeechBubble;
    Handle<Node> m_objWarning;
    Handle<Slider> m_sliderWarning;
    bool m_bShowBubble = false;
    float m_fHideTime = 0;
    /// 0 while no warning runs.
    float m_fWarnHideTime = 0;
};

} // namespace orvex
