#include "hud/floating/UIFloatingSCT.h"

#include <algorithm>

#include "assets/ObjectPoolManager.h"
#include "foundation/ExtensionMethods.h"
#include "hud/floating/UIActorFloating.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Material.h"
#include "platform/scene/Time.h"
#include "platform/text/Font.h"
#include "platform/text/Typeface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Label.h"

namespace orvex {

REFLECT(UIFloatingSCT, ManagedObject)
{
    FIELDS(m_textSCT, m_textDesc, m_textSCTOption);
    METHODS(OnAnimationEnd, OnDamageTutorial);
}

REFLECT(UIEventReceiver, Component)
{
    FIELDS(m_compSCT);
    METHODS(OnAnimationEnd, OnDamageTutorial);
}

Handle<UIFloatingSCT> UIFloatingSCT::CreateSCT(std::string_view szType)
{
    return Cast<UIFloatingSCT>(ObjectPoolManager::PopInstance(szType));
}

void UIFloatingSCT::OnCreate()
{
    m_posInit = node()->localPosition();
    m_posStart = m_posTarget = m_posStacked = m_posInit;
    m_defaultMaterial = m_textSCT->material();
    m_fNumberRoom = m_textSCT->node()->sizeDelta().x;
    MeasureClip();
}

Rect UIFloatingSCT::RoomOnScreen(const Label& label, const Rect& box) const
{
    const float own = label.node()->rect().width;
    if (&label != m_textSCT.get() || own <= 0)
        return box;
    const float room = m_fNumberRoom * box.width / own;
    return room > box.width ? Rect(box.center().x - room / 2, box.y, room, box.height) : box;
}

void UIFloatingSCT::MeasureClip()
{
    const Handle<Animator> motion = node()->GetComponentInChildren<Animator>(true);
    if (!motion || !motion->controller())
        return;
    m_tranMotion = motion->node();
    // The first state of the base layer is the one that plays as the number shows.
    const auto& states = motion->controller()->states;
    const auto plays = std::ranges::find_if(states, [](const ClipState& state) { return state.layer == 0; });
    if (plays == states.end() || !plays->clip)
        return;
    for (const ClipTrack& track : plays->clip->tracks) {
        if (!track.path.empty() || track.keys.IsEmpty())
            continue;
        if (track.property == ClipProperty::Scale) {
            for (const ClipKey& key : track.keys)
                m_fPopScale = Math::Max(m_fPopScale, key.y);
        } else if (track.property == ClipProperty::At) {
            // How far the clip moves the number, wherever it starts.
            m_fClipRise = track.keys.Last().y - track.keys.First().y;
        }
    }
}

void UIFloatingSCT::SetSCT(std::string_view szText, std::string_view szOption, Color colOption, std::string_view szDesc,
                           Handle<Node> tranParent, const Ref<Material>& matText, float fScale,
                           Handle<UIActorFloating> owner)
{
    ownerFloating = owner;
    float halfWidth = 0;
    m_textSCT->text(std::string(szText));
    m_textSCT->material(matText ? matText : m_defaultMaterial);
    halfWidth = m_textSCT->preferredWidth() / 2;
    // Mended: the number's label was as wide as the longest number, and on a narrow phone a number set off beside a
    // neighbour's at the window's side drew its letters on the screen with its label half past the side. The label
    // holds its letters and their outline; the stacks keep the room of the longest number for it all the same.
    const Vector2 size = m_textSCT->node()->sizeDelta();
    m_textSCT->node()->sizeDelta({m_textSCT->preferredWidth() + 2 * m_textSCT->outline(), size.y});
    m_textSCTOption->text(std::string(szOption));
    m_textSCTOption->color(colOption);
    m_textSCTOption->node()->localPosition({halfWidth, 0, 0});
    m_textDesc->text(std::string(szDesc));
    if (tranParent)
        node()->SetParent(tranParent, false);
    node()->localScale(Vector3::one * fScale);
    m_fStackStartTime.reset();
    m_posStart = m_posTarget = m_posStacked = m_posInit;
    m_posLift = Vector3::zero;
    ForgetPlace();
    ShowAtStrength(1);
    m_nShownOrder = ++s_nShown;
    node()->localPosition(m_posInit);
}

void UIFloatingSCT::ForgetPlace()
{
    Cover(false);
    spread(std::nullopt, std::nullopt);
    m_bPlaced = false;
}

void UIFloatingSCT::Cover(bool covering)
{
    m_bPlaced = true;
    m_nCoveredFrames = covering ? m_nCoveredFrames + 1 : 0;
    // Mended: a hold of a frame or two switched the number to faint and back at once, and it read as a blink. It eases
    // down while it holds and back up after, a frame's step at a time.
    const float step = covering ? -(1 - CoveringAlpha) / DimmingFrames : (1 - CoveringAlpha) / BrighteningFrames;
    ShowAtStrength(std::clamp(m_fStrength + step, CoveringAlpha, 1.0f));
}

void UIFloatingSCT::ShowAtStrength(float alpha)
{
    if (alpha == m_fStrength)
        return;
    m_fStrength = alpha;
    node()->GetOrAddComponent<GroupOpacity>()->alpha(alpha);
}

void UIFloatingSCT::Lift(Vector2 pixels)
{
    const Vector3 scale = node()->parent() ? node()->parent()->worldScale() : Vector3::one;
    const Vector3 lift(scale.x > 0 ? pixels.x / scale.x : 0, scale.y > 0 ? pixels.y / scale.y : 0, 0);
    if (lift == m_posLift)
        return;
    m_posLift = lift;
    node()->localPosition(m_posStacked + m_posLift);
}

namespace {

/// The advance of a "0" in em, in the regular faces or the bold ones. It is shaped once: the faces stay for the whole
/// run, and the texts of a crowd ask for it every frame.
float ZeroAdvance(bool bold)
{
    const auto shape = [](bool inBold) {
        const std::vector<FaceGlyph> zero = Typeface::For(U'0', inBold).Shape("0", 0, 1);
        return zero.empty() ? 0.6f : zero.front().advance;
    };
    if (bold) {
        static const float inBold = shape(true);
        return inBold;
    }
    static const float regular = shape(false);
    return regular;
}

} // namespace

float UIFloatingSCT::DigitWidthOnScreen() const
{
    const Label& value = *m_textSCT;
    const bool bold = value.bold() || (value.font() && value.font()->bold());
    const float own = ZeroAdvance(bold) * float(value.fontSize()) + 2 * value.outline();
    const float width = value.node()->rect().width;
    return width > 0 ? own * Canvas::ScreenRectOf(*value.node()).width / width : own;
}

float UIFloatingSCT::ReachOnScreen() const
{
    // As its clip has it: the number grows to `m_fPopScale` times its height and rises `m_fClipRise` over its life.
    const float height = m_textSCT->node()->rect().height;
    return (height * m_fPopScale + m_fClipRise) * node()->worldScale().y;
}

Rect UIFloatingSCT::SettledOnScreen(const Rect& drawn) const
{
    // Each axis of the clip's scale is undone on its own, as a clip may scale the two differently.
    const Vector2 scale = m_tranMotion ? m_tranMotion->localScale().xy() : Vector2::one;
    if (!(scale.x > 0 && scale.y > 0) || scale == Vector2::one)
        return drawn;
    // The clip scales its child about the child's own place, where the rect of a node of no size lies.
    const Vector2 pivot = Canvas::ScreenRectOf(*m_tranMotion).position();
    const Vector2 undo(1 / scale.x, 1 / scale.y);
    return Rect(pivot + Vector2::Scale(drawn.position() - pivot, undo), Vector2::Scale(drawn.size(), undo));
}

bool UIFloatingSCT::DescribesAtItsStart() const
{
    return m_textDesc && !m_textDesc->text().empty() && m_posTarget == m_posInit;
}

void UIFloatingSCT::StackUp()
{
    m_posStart = m_posStacked;
    m_posTarget += STACK_OFFSET;
    // On the real clock: a lesson that held the game still mid-move left the numbers lying half over each other.
    m_fStackStartTime = Time::unscaledTime();
}

void UIFloatingSCT::OnUpdate()
{
    if (!m_fStackStartTime)
        return;
    float t = (Time::unscaledTime() - *m_fStackStartTime) / STACK_DURATION;
    if (t > 1) {
        m_fStackStartTime.reset();
        t = 1;
    }
    m_posStacked = Vector3::Lerp(m_posStart, m_posTarget, Math::Clamp01(t));
    node()->localPosition(m_posStacked + m_posLift);
}

void UIFloatingSCT::OnAnimationEnd()
{
    ObjectPoolManager::PushInstance(this);
}

void UIFloatingSCT::OnDamageTutorial()
{
    if (!m_textSCTOption->text().empty() && ownerFloating)
        ownerFloating->OnDamageTutorial(this);
}

void UIEventReceiver::OnAnimationEnd()
{
    m_compSCT->OnAnimationEnd();
}

void UIEventReceiver::OnDamageTutorial()
{
    m_compSCT->OnDamageTutorial();
}

} // namespace orvex
