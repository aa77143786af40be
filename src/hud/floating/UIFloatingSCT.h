#pragma once

#include "assets/ManagedObject.h"

namespace orvex {

class Label;
class Material;
class UIActorFloating;

/// One pooled combat text. Its clip moves and fades it, and returns it to its pool.
class UIFloatingSCT final : public ManagedObject {
public:
    static constexpr auto DAMAGE_SCT = "010_Bundles/UI/Ingame/UIFloatingSCT.prefab";
    static constexpr Vector3 STACK_OFFSET{0, 32, 0};
    static constexpr float STACK_DURATION = 0.2f;

    static void Describe(Type<UIFloatingSCT>& type);
    static Handle<UIFloatingSCT> CreateSCT(std::string_view szType);

    /// The option stands right of the text and the description below it. No material means the template's.
    void SetSCT(std::string_view szText, std::string_view szOption, Color colOption, std::string_view szDesc,
                Handle<Node> tranParent, const Ref<Material>& matText, float fScale, Handle<UIActorFloating> owner);
    /// Makes room for a newer text.
    void StackUp();
    /// Whether it stands where it began and shows a description, which reaches down over a step below it.
    bool DescribesAtItsStart() const;
    /// Moves it by `pixels` on the screen from its place in its stack, which its stacking keeps.
    void Lift(Vector2 pixels);
    /// A digit's width at its number's size on the screen, its outline on both sides included: a number beside
    /// another stands at least this far off it, so that the two do not read as one.
    float DigitWidthOnScreen() const;
    /// How tall, in screen pixels, the room above its place must be to hold its number as its clip pops and raises it.
    float ReachOnScreen() const;
    /// `drawn`, where its texts stand on the screen as its clip scales them now, at the size that its number settles at
    /// once it has popped.
    Rect SettledOnScreen(const Rect& drawn) const;
    /// The room that the stacks keep on the screen for one of its labels, drawn within `box`: for its number, the
    /// template's width about the number's middle, as wide as the longest number; for the others, their box.
    Rect RoomOnScreen(const Label& label, const Rect& box) const;
    /// Where its stacking puts it in its parent, below its lift.
    Vector3 stackedPosition() const { return m_posStacked; }
    /// How far, in screen pixels, the canvas set it off its place last frame to stand clear of its neighbours' texts;
    /// nothing before it did, or while it stood alone.
    std::optional<Vector2> spread() const { return m_vSpread; }
    /// Where, on the screen, its stack put it last frame, which the canvas set it `spread` off.
    std::optional<Vector2> spreadFrom() const { return m_vSpreadFrom; }
    void spread(std::optional<Vector2> pixels, std::optional<Vector2> from)
    {
        m_vSpread = pixels;
        m_vSpreadFrom = from;
    }
    /// Faint enough that the bar or the number under it reads through it, and still seen.
    static constexpr float CoveringAlpha = 0.35f;
    /// Over how many frames a number that holds its place fades to `CoveringAlpha`, and comes back to full strength.
    static constexpr int DimmingFrames = 4, BrighteningFrames = 6;
    /// Placed by the canvas this frame: `covering`, fading toward faint where it holds its place over a bar or a number
    /// that came onto it, rather than leap clear of it; else coming back to full strength.
    void Cover(bool covering);
    /// For how many frames in a row, up to this one, it has held its place so.
    int coveredFrames() const { return m_nCoveredFrames; }
    /// Whether the canvas has placed it since it was shown, or since its place was forgotten.
    bool placed() const { return m_bPlaced; }
    /// Forgets where the canvas set it, so that it is placed afresh, coming back to full strength.
    void ForgetPlace();
    /// Counts up with every text shown, so that of two texts the one shown first has the lower count.
    uint64_t shownOrder() const { return m_nShownOrder; }

    void OnAnimationEnd();
    void OnDamageTutorial();

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Takes from the template's clip how far it pops and raises the number.
    void MeasureClip();
    void ShowAtStrength(float alpha);

    Handle<Label> m_textSCT, m_textDesc, m_textSCTOption;
    /// The child that its clip scales and moves; nothing where the template has no clip.
    Handle<Node> m_tranMotion;
    Ref<Material> m_defaultMaterial;
    Vector3 m_posInit, m_posStart, m_posTarget;
    /// Where its stacking puts it, below its lift.
    Vector3 m_posStacked;
    /// How far it stands from its place in the stack, in its parent's units.
    Vector3 m_posLift;
    std::optional<Vector2> m_vSpread, m_vSpreadFrom;
    int m_nCoveredFrames = 0;
    /// The opacity it is drawn at, eased between `CoveringAlpha` and 1.
    float m_fStrength = 1;
    bool m_bPlaced = false;
    /// The most that its clip scales it by as it pops, and how far the clip raises it over its life in its own units.
    float m_fPopScale = 1, m_fClipRise = 0;
    /// The width, in its number's units, that the template gives its number: the room of the longest.
    float m_fNumberRoom = 0;
    uint64_t m_nShownOrder = 0;
    static inline uint64_t s_nShown = 0;
    std::optional<float> m_fStackStartTime;
    Handle<UIActorFloating> ownerFloating;
};

/// Passes the events of a combat text's clip up to the text.
class UIEventReceiver final : public Component {
public:
    static void Describe(Type<UIEventReceiver>& type);

    void OnAnimationEnd();
    void OnDamageTutorial();

private:
    Handle<UIFloatingSCT> m_compSCT;
};

} // namespace orvex
