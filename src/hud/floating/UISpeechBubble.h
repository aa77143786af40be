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
    bool isShown() const { return m_bShowBubble; }

    /// A bubble to spread, with the bar of its own actor where that is shown.
    struct Spoken {
        Handle<UISpeechBubble> bubble;
        std::optional<Rect> ownBar;
    };
    /// Lifts each shown bubble above the shown ones lower on the screen that it would cover, above each of `marks`
    /// (the marks of dodges and the bars of bosses, which stay where they are) and above its own actor's bar, so that
    /// two actors side by side who cast at once have both names read; one that would rise into any of `ceilings` (the
    /// HUD's top row, the space above the window) goes below them instead. A hidden bubble goes back to its place.
    static void Spread(const List<Spoken>& bubbles, const List<Rect>& ceilings = {}, const List<Rect>& marks = {});
    /// The rectangle on the screen, where it would stand at its place under its actor's bar.
    Rect HomeOnScreen() const;
    /// Moves it by `pixels` on the screen from its place, below the HUD's top row or within the window; a lift comes on
    /// top of it.
    void KeepAt(Vector2 pixels);

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateBubble();
    void UpdateWarning();
    /// The rectangle on the screen, where it would stand without a lift.
    Rect PlaceOnScreen() const;
    /// In screen pixels above its place.
    void Lift(float pixels);

    Handle<Node> m_objSpeechBubble;
    Handle<Label> m_textSpeechBubble;
    Handle<Node> m_objWarning;
    Handle<Slider> m_sliderWarning;
    bool m_bShowBubble = false;
    float m_fHideTime = 0;
    /// 0 while no warning runs.
    float m_fWarnHideTime = 0;
    /// Since when it shows; a second text while it shows keeps it.
    float m_fShownAt = 0;
    /// In the node's own units.
    float m_fLift = 0;
    /// In the node's own units, set by `KeepAt`.
    Vector2 m_vKept;
};

} // namespace orvex
