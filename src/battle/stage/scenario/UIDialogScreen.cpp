#include "battle/stage/scenario/UIDialogScreen.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "battle/stage/tutorial/SkillGuidance.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "battle/stage/tutorial/UITutorialHint.h"
#include "foundation/StringData.h"
#include "hud/UIAdventureHUD.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/AfterLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerEntries.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/UIAsyncSprite.h"

#include <algorithm>

namespace orvex {

REFLECT(UIDialogScreen::DialogBox)
{
    FIELDS(m_gameObject, m_compSprite, m_imgPortrait, m_imgNameBG, m_textName, m_textDialog);
}

REFLECT(UIDialogScreen, Component)
{
    FIELDS(m_dialogBoxLeft, m_dialogBoxRight, m_objBaseImage, m_txtNarration, m_advance, m_bAdvanceByBackKey,
           m_bClearOfFighters, m_fNarrowWidth, m_fNarrowestWidth);
    METHODS(OnClickNext, OnTapNext);
}

REFLECT(UITutorialDialogObjectChange, Component)
{
    FIELDS(changeObjects);
}

namespace {

/// Markup around the part of a narration that is not typed yet.
constexpr std::string_view UnseenOpen = "<color=#00000000>";
constexpr std::string_view UnseenClose = "</color>";

void SetShown(const Handle<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

/// An empty id gives an empty text.
std::string Localized(std::string_view id)
{
    return id.empty() ? std::string() : StringData::GetLocalizedString(id);
}

/// What a model's meshes fill on the screen, a shield or a weapon held out included; nothing where part of it is behind
/// the camera.
std::optional<Rect> DrawnOnScreen(const Camera& camera, const Node& model)
{
    std::optional<Rect> drawn;
    for (const auto& part : model.GetComponentsInChildren<MeshRenderer>()) {
        if (!part->enabled())
            continue;
        const Bounds box = part->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 toCorner = Vector3::Scale(
                box.extents, {corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f});
            const Vector3 seen = camera.WorldToScreenPoint(box.center + toCorner);
            if (seen.z <= 0)
                return std::nullopt;
            const Rect at(seen.xy(), Vector2::zero);
            drawn = drawn ? drawn->Union(at) : at;
        }
    }
    return drawn;
}

} // namespace

// ---- SpeakerName ----

void UIDialogScreen::SpeakerName::Show(const Handle<Node>& plate, const Label& name, Label& line, bool onPlate)
{
    if (line.text() != m_named) {
        m_given = line.text();
        m_named.clear();
    }
    const bool named = !Text::Trim(name.plainText()).empty();
    if (plate && plate->activeSelf() != (onPlate && named))
        plate->SetActive(onPlate && named);
    if (onPlate || !named) {
        if (!m_named.empty()) {
            m_named.clear();
            line.text(m_given);
        }
        return;
    }
    // Mended: a box without its plate, on a narrow phone, told the line without saying who spoke it, where its
    // speaker has a name.
    std::string head = "<b>" + name.text() + "</b>  " + m_given;
    if (head != m_named) {
        m_named = std::move(head);
        line.text(m_named);
    }
}

// ---- DialogBox ----

void UIDialogScreen::DialogBox::ShowDialog(std::string_view szPortraitPath, std::string_view szName,
                                           std::string_view szDialog) const
{
    if (m_compSprite) {
        SetShown(m_compSprite->node(), !szPortraitPath.empty());
        if (!szPortraitPath.empty())
            m_compSprite->SetSpriteAsync(szPortraitPath);
    }
    if (m_textName) {
        if (m_imgNameBG)
            SetShown(m_imgNameBG->node(), !szName.empty());
        m_textName->text(Localized(szName));
    }
    if (m_textDialog)
        m_textDialog->text(Localized(szDialog));
    SetShown(m_gameObject, true);
}

void UIDialogScreen::DialogBox::HideDialog() const
{
    SetShown(m_gameObject, false);
}

// ---- UIDialogScreen ----

void UIDialogScreen::InitDialog(std::string szPortraitPath, std::string szName, std::string szDialog,
                                EventOn onClickNext, TYPE eType, float fDelay)
{
    if (fDelay > 0) {
        isActive(true);
        StartRoutine(CoDelayLine(std::move(szPortraitPath), std::move(szName), std::move(szDialog),
                                 std::move(onClickNext), eType, fDelay));
        return;
    }
    // Mends a line placed clear of the fighters because the one before it was: the choice held for every later line.
    m_bLineClearOfFighters = m_nextClearOfFighters.value_or(m_bClearOfFighters);
    m_nextClearOfFighters.reset();
    m_bAnsweredByDrag = std::exchange(m_nextAnsweredByDrag, false);
    ShowLine(szPortraitPath, szName, szDialog, eType);
    m_onClickNext = std::move(onClickNext);
    isActive(true);
    // Shown in this frame: the tap that opened it must not also close it.
    m_shownFrame = Time::frameCount();

    if (_crtAutoProcess)
        StopRoutine(_crtAutoProcess);
    _crtAutoProcess = {};
    if (UserManager::MissionAutoMode())
        _crtAutoProcess = StartRoutine(CoAutoProcess());
}

void UIDialogScreen::ShowLine(std::string_view szPortraitPath, std::string_view szName, std::string_view szDialog,
                              TYPE eType)
{
    ResetPlacing(m_dialogBoxLeft);
    ResetPlacing(m_dialogBoxRight);
    switch (eType) {
    case TYPE::NARRATION:
        SetNarration(szDialog);
        SetShown(m_objBaseImage, false);
        return;
    case TYPE::BASECAMP:
        m_dialogBoxLeft.ShowDialog({}, szName, szDialog);
        m_dialogBoxRight.HideDialog();
        SetShown(m_objBaseImage, true);
        return;
    case TYPE::RIGHT:
        m_dialogBoxLeft.HideDialog();
        m_dialogBoxRight.ShowDialog(szPortraitPath, szName, szDialog);
        SetShown(m_objBaseImage, false);
        return;
    default:
        m_dialogBoxLeft.ShowDialog(szPortraitPath, szName, szDialog);
        m_dialogBoxRight.HideDialog();
        SetShown(m_objBaseImage, false);
        return;
    }
}

Routine UIDialogScreen::CoDelayLine(std::string szPortraitPath, std::string szName, std::string szDialog,
                                    EventOn onClickNext, TYPE eType, float fDelay)
{
    m_isLineDelayed = true;
    HideBoxes();
    co_await Seconds(fDelay);
    m_isLineDelayed = false;
    InitDialog(std::move(szPortraitPath), std::move(szName), std::move(szDialog), std::move(onClickNext), eType, 0);
}

void UIDialogScreen::HideBoxes() const
{
    m_dialogBoxLeft.HideDialog();
    m_dialogBoxRight.HideDialog();
}

void UIDialogScreen::OnCreate()
{
    // By code, so that each drag comes with its finger, which templates' bindings do not pass on.
    if (!m_advance)
        return;
    m_advance->Add(PointerEventType::BeginDrag, {this, &UIDialogScreen::OnDragBeginGround});
    m_advance->Add(PointerEventType::Drag, {this, &UIDialogScreen::OnDragGround});
    m_advance->Add(PointerEventType::EndDrag, {this, &UIDialogScreen::OnDragEndGround});
}

void UIDialogScreen::OnDragBeginGround(const PointerEvent& event)
{
    // Mended: a second finger dragged while the first aimed under the line pressed the skill and began the aim again,
    // and whichever finger lifted first let the aim go. Another finger neither aims nor lets go.
    if (m_aimingFinger)
        return;
    // Mended: a skill pressed on its card and dragged under a line, as the skill lesson's line asks, was read as a tap
    // on the line that slid: nothing was cast, and nothing asked for the skill again. It aims under the finger, as it
    // does while no line shows.
    // Mended: the press was taken from the first finger down, so that a skill pressed while another finger rested led
    // the party from the skill's card; each drag starts where its own finger went down.
    const auto skill = SkillAt(event.pressPosition);
    // Mended: a skill that a block covered was aimed and cast from under a line, where its card takes no press: it is a
    // tap on the line that slid, as before.
    if (skill && !AreTheSkillsBlocked() && BeginAimOf(*skill, event))
        return;
    // Mended: a tap on the box that slid as far as a drag's start led the party to the ground under the box. A skill
    // pressed where it begins no aim, as one that recharges or the robot's, is such a tap too, which reads on.
    m_bTapThatSlid = skill || IsOnBox(event.pressPosition);
    if (m_bTapThatSlid)
        return;
    if (const auto control = UIControlHUD::currentControlHUD) {
        m_walk = event;
        control->OnPonitDownBackgroud(event);
        control->OnDragBegin(event);
    }
}

std::optional<UIDialogScreen::SkillButton> UIDialogScreen::SkillAt(Vector2 point)
{
    for (const auto& card : SceneManager::FindComponents<UICharacterControl>()) {
        if (!card->node()->activeInHierarchy())
            continue;
        for (const int slot : {1, 2}) {
            const auto button = card->node()->FindDescendant(Format("Skill{0}", slot));
            if (button && button->activeInHierarchy() && Canvas::ScreenRectOf(*button).Contains(point))
                return SkillButton{card, slot};
        }
    }
    return std::nullopt;
}

bool UIDialogScreen::AreTheSkillsBlocked()
{
    if (const auto hud = UIIngameHUD::currentHUD(); hud && (hud->isBlockingButtons() || hud->isBlockingSkills()))
        return true;
    // The tutorial's block has skill buttons of its own over the cards, which cast as it allows.
    const auto blocks = SceneManager::FindComponents<UITutorialSkillBlockScreen>();
    return std::ranges::any_of(blocks, [](const auto& block) { return block->node()->activeInHierarchy(); });
}

bool UIDialogScreen::BeginAimOf(const SkillButton& skill, const PointerEvent& event)
{
    // The battle's controls let a held aim go as a drag's end: a walk that another finger leads ends as the aim
    // begins, so that its finger's lift does not cast the aim.
    EndLeadingTheParty();
    // Mended: in a hell stage with the robot out, the first skill's press, which reserves the robot's skill at once
    // and begins no aim, was thrown away under a line. It reserves that skill as a press on its card does, and its
    // release reads the line, as that of a skill cast under it does: the player has used a skill, as the line may ask.
    if (BeginAim(skill, event))
        m_aimingFinger = event.fingerId;
    return m_aimingFinger.has_value();
}

// A press may act and begin no aim: the first skill's, in a hell stage with the robot out, reserves the robot's skill.
bool UIDialogScreen::BeginAim(const SkillButton& skill, const PointerEvent& event)
{
    skill.card->BeginSkillDrag(skill.slot, event);
    return IsAiming();
}

bool UIDialogScreen::IsAiming()
{
    return SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
}

bool UIDialogScreen::IsOnBox(Vector2 point) const
{
    for (const DialogBox* box : {&m_dialogBoxLeft, &m_dialogBoxRight}) {
        if (box->m_gameObject && box->m_gameObject->activeInHierarchy() &&
            Canvas::ScreenRectOf(*box->m_gameObject).Contains(point))
            return true;
    }
    return false;
}

void UIDialogScreen::OnDragGround(const PointerEvent& event)
{
    if (m_bTapThatSlid)
        return;
    FollowTheWalk(event);
    if (const auto control = UIControlHUD::currentControlHUD)
        control->OnDragBackground(event);
}

void UIDialogScreen::FollowTheWalk(const PointerEvent& event)
{
    if (m_walk && m_walk->fingerId == event.fingerId)
        m_walk = event;
}

void UIDialogScreen::EndLeadingTheParty()
{
    const auto walk = std::exchange(m_walk, std::nullopt);
    if (const auto control = UIControlHUD::currentControlHUD; control && walk)
        control->OnDragEnd(*walk);
}

void UIDialogScreen::OnDragEndGround(const PointerEvent& event)
{
    // Mended: the aiming finger's release, while a second finger that had dragged beside the aim still rested, was
    // taken for that finger's, and the aim stayed up with time stopped until the other lifted; and a finger that was
    // dragging before the aim began let the aim go as it lifted. Only the aim's own finger lets it go.
    if (m_aimingFinger && *m_aimingFinger != event.fingerId)
        return;
    const bool tapped = std::exchange(m_bTapThatSlid, false);
    FollowTheWalk(event);
    EndLeadingTheParty();
    // Every line in battle holds the fight until it is read, so a skill cast under one answers it, whatever it asks:
    // left up, the line held the cast and the fight still under it, which read as a hang.
    const bool cast = std::exchange(m_aimingFinger, std::nullopt) && ReleaseTheAim(event);
    // The drag is the answer to the line, even before its text has typed itself out.
    // Mended: a drag held as the line came read it away unseen at its release, whether or not the line asked for one.
    if (m_isLineDelayed || !PressedSinceTheLineShowed(event.fingerId) || !(tapped || cast || m_bAnsweredByDrag))
        return;
    m_fNarrationTime = 0;
    OnClickNext();
}

bool UIDialogScreen::ReleaseTheAim(const PointerEvent& event)
{
    // An aim given up mid-drag, as by the back key, has nothing left to cast.
    const auto control = UIControlHUD::currentControlHUD;
    if (!control || !IsAiming())
        return false;
    control->OnDragEnd(event);
    // Mended: a skill reserved or casting from before the aim was taken for its cast, so that a release on the cancel
    // mark, which gives the skill up, read the line.
    return !IsAiming() && SkillCastManager::Instance()->WasLastAimCast();
}

void UIDialogScreen::GiveUpTheAim()
{
    if (std::exchange(m_aimingFinger, std::nullopt) && IsAiming())
        SkillCastManager::Instance()->CancelCast();
}

bool UIDialogScreen::PressedSinceTheLineShowed(int fingerId) const
{
    // A press in the frame that showed the line came before it: the line shows in the frame's update.
    // The finger's own press: another may have rested since before the line showed.
    const auto pressed = m_tapPressFrames.Find(fingerId);
    return pressed && *pressed > m_shownFrame;
}

void UIDialogScreen::OnPressWithin(const PointerEvent& event)
{
    m_tapPressFrames.Set(event.fingerId, Time::frameCount());
}

void UIDialogScreen::OnReleaseWithin(const PointerEvent& event)
{
    m_tapPressFrames.Remove(event.fingerId);
}

bool UIDialogScreen::TapPressedSinceTheLineShowed() const
{
    // The click comes as its finger lifts, in this frame; a press in the frame that showed the line came before it.
    return std::ranges::any_of(Input::touches(), [this](const Touch& touch) {
        const auto pressed = m_tapPressFrames.Find(touch.fingerId);
        return touch.phase == TouchPhase::Ended && pressed && *pressed > m_shownFrame;
    });
}

void UIDialogScreen::OnTapNext()
{
    // Mended: a press held while the line before closed another way, as by the back key, and this one came, read this
    // one unseen at its release; a tap reads only the line that its own finger pressed the screen under.
    if (TapPressedSinceTheLineShowed())
        OnClickNext();
}

void UIDialogScreen::OnClickNext()
{
    // A line that is still waiting to show would never run its callback if this closed it.
    if (m_isLineDelayed || m_shownFrame == Time::frameCount())
        return;
    if (m_fNarrationTime > 0) {
        // Moving the start back shows the whole text at the next update.
        m_fNarrationTime = 0.1f;
        if (UserManager::MissionAutoMode())
            _crtAutoProcess = StartRoutine(CoAutoProcess());
        return;
    }
    isActive(false);
    if (m_onClickNext) {
        const auto onClickNext = std::exchange(m_onClickNext, {});
        onClickNext();
    }
}

void UIDialogScreen::SetNarration(std::string_view szDialog)
{
    if (!m_txtNarration)
        return;
    m_szNarration = Localized(szDialog);
    m_fNarrationTime = Time::time();
    m_iNarrationCharCount = 0;
    ShowTyped(0);
}

void UIDialogScreen::ShowTyped(int count)
{
    // The rest of the line is laid out unseen, so that its lines do not break anew while it types itself out.
    const auto characters = Text::ToCodePoints(m_szNarration);
    const auto typed = std::u32string_view(characters).substr(0, static_cast<size_t>(std::max(count, 0)));
    const auto rest = std::u32string_view(characters).substr(typed.size());
    m_txtNarration->text(Text::FromCodePoints(typed) + std::string(UnseenOpen) + Text::FromCodePoints(rest) +
                         std::string(UnseenClose));
}

void UIDialogScreen::UpdateNarration()
{
    if (m_fNarrationTime <= 0 || !m_txtNarration)
        return;
    const int count = static_cast<int>(std::floor((Time::time() - m_fNarrationTime) * NARRATION_SPEED));
    if (count == m_iNarrationCharCount)
        return;
    m_iNarrationCharCount = count;
    if (count < static_cast<int>(Text::ToCodePoints(m_szNarration).size()))
        ShowTyped(count);
    else
        FinishNarration();
}

void UIDialogScreen::FinishNarration()
{
    m_fNarrationTime = 0;
    m_txtNarration->text(m_szNarration);
}

void UIDialogScreen::UpdateDeviceInput()
{
    if (m_bAdvanceByBackKey && !GlobalTopUI::isWaiting() && Input::KeyPressed(Key::Escape) &&
        !UITutorialCanvas::ShowUserAgePanel())
        OnClickNext();
}

void UIDialogScreen::OnUpdate()
{
    UpdateNarration();
    UpdateDeviceInput();
}

void UIDialogScreen::OnEnable()
{
    // Mended: placed in the late update, from the layout of the frame before, the box and the hint stood for the frame
    // of a live resize where the former shape put them, and the box kept that place as nothing came into it.
    AfterLayout::onLaidOut.AddOnce(this, &UIDialogScreen::PlaceOnceLaidOut);
}

void UIDialogScreen::PlaceOnceLaidOut()
{
    if (m_bLineClearOfFighters) {
        KeepClearOfFighters(m_dialogBoxLeft);
        KeepClearOfFighters(m_dialogBoxRight);
    }
    // A hint is placed once a frame; a box that shows placed it already.
    UITutorialHint::PlaceShown();
}

// A box below the top row lay over the monsters at the back of the field, which a line asked the player to throw at,
// where a tall screen shows them. Mended too: a box of its full width found no free place in a landscape window, whose
// middle the fight fills, and lay over the heroes' heads and bars; it now narrows to stand beside the fight. Mended as
// well: a story's box, which rests at the window's foot, stood over the hero cards, and on a narrow phone the robot's
// line lay over the nearest hero, as the boss's gauge bounded it; it rises above the cards, and over the gauge. And the
// skill lesson's box lay over the battle record opened beside a 16:9 window's fight, whose other side left too little
// room for the narrowed box; it narrows further there.
void UIDialogScreen::KeepClearOfFighters(DialogBox& box)
{
    const Handle<Node> shown = box.m_gameObject;
    const Handle<Node> room = shown ? shown->parent() : nullptr;
    const auto camera = Camera::main();
    if (!room || !camera || !shown->activeInHierarchy())
        return;
    if (!box.m_restAt)
        box.m_restAt = room->anchoredPosition();
    if (!box.m_givenWidth)
        box.m_givenWidth = shown->sizeDelta().x;
    const float perUnit = room->size().x > 0 ? Canvas::ScreenRectOf(*room).width / room->size().x : 1.0f;
    const auto canvas = Canvas::RootOf(*room);
    const Rect window = canvas ? Canvas::ScreenRectOf(*canvas->node()) : Rect(Vector2::zero, Screen::size());
    // Mended: a window that took another height at the same width, as 1280x1024 to 1280x720, left the room's size and
    // scale as they were, so the box kept the place found for the former shape; and one placed in the frame of a
    // resize kept the place found before the fight's view had followed. Where it stood depended on the shapes passed
    // through: the frames of a resize measure and place it anew.
    const bool resized = box.m_resize.Step();
    if (box.m_shapes.IsEmpty() || resized || box.m_measuredOn != Canvas::ScreenRectOf(*room).size() ||
        box.m_measuredScale != perUnit)
        MeasureShapes(box, *shown, *room, perUnit);

    ClearPlacing placing = ClearPlacing::AroundTheFight(*camera, window, perUnit);
    placing.shapes = box.m_shapes;
    placing.firstSpare = box.m_firstSpare;
    placing.firstBare = box.m_firstBare;
    placing.current = Math::Clamp(box.m_shape, 0, box.m_shapes.Count() - 1);
    placing.moved = box.m_moved;
    placing.placed = box.m_placed;
    // The hint that shows with the line, which points at what the line speaks of, stays in sight above all.
    constexpr int HintWeight = 200;
    const auto besideTheHint = [&](const List<Rect>& hint) {
        ClearPlacing beside = placing;
        for (const Rect& drawn : hint)
            beside.spots.Add({drawn, HintWeight});
        return beside;
    };
    // Mended: the walk lesson's hint, which the box kept clear of, lay over the heroes' heads and bars itself. The hint
    // is placed first, clear of the fight, where it leaves the box a place if it can, and the box then keeps clear of
    // where it went, so that the two never chase each other.
    // Mended too: on a narrow phone whose fight stands low, the walk lesson's hint took the room above the fight and
    // left the box a place below it against the buttons that steer the party; a place that leaves the box the gap
    // around it comes first.
    constexpr int BlockedCost = 1000;
    UITutorialHint::PlaceShown([&](const List<Rect>& hint) {
        const ClearPlacing beside = besideTheHint(hint);
        const ClearPlacing::Choice choice = beside.Choices(1, true).First();
        const Rect& shape = beside.shapes[choice.shape];
        const Rect area(shape.position() + choice.move, shape.size());
        const int crowded = beside.Near(area, beside.gap) > 0 ? 1 : 0;
        return (beside.Blocked(area) * BlockedCost + choice.covered) * 2 + crowded;
    });
    const auto tutorial = UITutorialCanvas::CurrentCanvas();
    if (const auto hint = tutorial ? tutorial->activeScreen() : nullptr)
        placing = besideTheHint(UITutorialHint::DrawnOnScreen(*hint));
    // A lesson that holds the game still, or a fight that stands still for a moment, places it as before.
    if (!box.m_lastPlacing || !(box.m_lastPlacing->first == placing))
        box.m_lastPlacing.emplace(placing, placing.Choose());
    const ClearPlacing::Choice choice = box.m_lastPlacing->second;
    if (choice.shape != placing.current)
        Reshape(box, choice.shape);
    box.m_moved = choice.move;
    box.m_placed = true;
    room->anchoredPosition(*box.m_restAt + choice.move / perUnit);
}

// Mended: a box measured where it had moved to, in the frame of a resize that changed the canvas's scale, took the
// move at the new scale for the old one, so that a story's box from a wide window stood over a narrow phone's top row.
void UIDialogScreen::MeasureShapes(DialogBox& box, Node& shown, Node& room, float perUnit) const
{
    const Vector2 given = shown.sizeDelta();
    box.m_shapes.Clear();
    box.m_shapeWidths.Clear();
    box.m_firstSpare = std::numeric_limits<int>::max();
    box.m_firstBare = std::numeric_limits<int>::max();
    const Handle<Node> portrait = box.m_compSprite ? box.m_compSprite->node() : nullptr;
    const Handle<Node> namePlate = box.m_imgNameBG ? box.m_imgNameBG->node() : nullptr;
    if (!box.m_portraitGiven)
        box.m_portraitGiven = portrait && portrait->activeSelf();
    if (!box.m_namePlateGiven)
        box.m_namePlateGiven = namePlate && namePlate->activeSelf();
    // Measured where its layout puts it; the placing moves it again.
    room.anchoredPosition(*box.m_restAt);
    enum class Kept { Everything, NoPortrait, NoPortraitOrName };
    for (const Kept kept : {Kept::Everything, Kept::NoPortrait, Kept::NoPortraitOrName}) {
        const bool withPortrait = kept == Kept::Everything;
        if (kept == Kept::NoPortrait && !*box.m_portraitGiven)
            continue;
        if (kept == Kept::NoPortraitOrName && !*box.m_namePlateGiven)
            break;
        if (kept == Kept::NoPortrait)
            box.m_firstSpare = box.m_shapes.Count();
        if (kept == Kept::NoPortraitOrName) {
            box.m_firstSpare = Math::Min(box.m_firstSpare, box.m_shapes.Count());
            box.m_firstBare = box.m_shapes.Count();
        }
        SetShown(portrait, withPortrait && *box.m_portraitGiven);
        ShowSpeaker(box, kept != Kept::NoPortraitOrName);
        FitRoundTheLine(box, withPortrait);
        for (const float width : {*box.m_givenWidth, m_fNarrowWidth, m_fNarrowestWidth}) {
            if (width <= 0)
                continue;
            shown.sizeDelta(Vector2(width, given.y));
            Layout::Rebuild(room);
            const Rect atRest = Canvas::ScreenRectOf(shown);
            // A room that stacks on a tall window spans it with the box whatever its width.
            bool known = false;
            for (int shape = kept == Kept::NoPortraitOrName ? box.m_firstBare : 0; shape < box.m_shapes.Count();
                 ++shape)
                known |= box.m_shapes[shape].size() == atRest.size();
            if (!known) {
                box.m_shapes.Add(atRest);
                box.m_shapeWidths.Add(width);
            }
        }
    }
    // A window of another shape tries the given width first again, from its place at rest.
    box.m_moved = Vector2::zero;
    box.m_placed = false;
    box.m_lastPlacing.reset();
    Reshape(box, 0);
    Layout::Rebuild(room);
    box.m_measuredOn = Canvas::ScreenRectOf(room).size();
    box.m_measuredScale = perUnit;
}

void UIDialogScreen::ResetPlacing(DialogBox& box)
{
    if (box.m_gameObject && box.m_givenWidth)
        box.m_gameObject->sizeDelta(Vector2(*box.m_givenWidth, box.m_gameObject->sizeDelta().y));
    FitRoundTheLine(box, true);
    box.m_shape = 0;
    box.m_moved = Vector2::zero;
    box.m_placed = false;
    box.m_lastPlacing.reset();
    box.m_shapes.Clear();
    box.m_shapeWidths.Clear();
    box.m_firstSpare = std::numeric_limits<int>::max();
    box.m_firstBare = std::numeric_limits<int>::max();
    // The next line says whether it shows a portrait and a name.
    box.m_portraitGiven.reset();
    box.m_namePlateGiven.reset();
}

void UIDialogScreen::Reshape(DialogBox& box, int shape)
{
    box.m_shape = shape;
    if (box.m_shapeWidths.HasIndex(shape))
        box.m_gameObject->sizeDelta(Vector2(box.m_shapeWidths[shape], box.m_gameObject->sizeDelta().y));
    if (box.m_compSprite && box.m_portraitGiven)
        SetShown(box.m_compSprite->node(), *box.m_portraitGiven && shape < box.m_firstSpare);
    ShowSpeaker(box, shape < box.m_firstBare);
    FitRoundTheLine(box, shape < box.m_firstSpare);
}

void UIDialogScreen::ShowSpeaker(DialogBox& box, bool onPlate)
{
    if (!box.m_imgNameBG || !box.m_namePlateGiven || !*box.m_namePlateGiven)
        return;
    if (box.m_textName && box.m_textDialog)
        box.m_speaker.Show(box.m_imgNameBG->node(), *box.m_textName, *box.m_textDialog, onPlate);
    else
        SetShown(box.m_imgNameBG->node(), onPlate);
}

// Mended: on a narrow phone whose fight stands low, where no special skill's button holds room above the buttons that
// steer the party, a lesson's box without its portrait kept the height and the padding that the portrait needs, a few
// pixels taller than the room between the damage meter's button and the monsters' bars, and lay against the button.
void UIDialogScreen::FitRoundTheLine(DialogBox& box, bool withPortrait)
{
    const Handle<Node> shown = box.m_gameObject;
    const Handle<LayoutItem> item = shown ? shown->GetComponent<LayoutItem>() : nullptr;
    const Handle<Layout> layout = shown ? shown->GetComponent<Layout>() : nullptr;
    if (!item || !layout)
        return;
    if (!box.m_givenMinHeight)
        box.m_givenMinHeight = item->minSize().y;
    if (!box.m_givenPadding)
        box.m_givenPadding = layout->padding();
    const float least = withPortrait ? *box.m_givenMinHeight : 0.0f;
    if (item->minSize().y != least)
        item->minSize(Vector2(item->minSize().x, least));
    Padding padding = *box.m_givenPadding;
    if (!withPortrait) {
        padding.top = Math::Min(padding.top, CloseTop);
        padding.bottom = Math::Min(padding.bottom, CloseBottom);
    }
    if (padding.top != layout->padding().top || padding.bottom != layout->padding().bottom)
        layout->padding(padding);
}

// ---- ClearPlacing ----

UIDialogScreen::ClearPlacing UIDialogScreen::ClearPlacing::AroundTheFight(const Camera& camera, const Rect& window,
                                                                          float perUnit)
{
    ClearPlacing placing;
    // Each fighter's body, as wide as it stands on the ground and from its feet to its head, and as its model is drawn,
    // and its bar, weighed: a monster counts more than a hero.
    constexpr float BarAbove = 40;
    constexpr float LeastWidthPerHeight = 0.5f;
    const Vector3 across = camera.node()->right();
    const auto floating = UIFloatingCanvas::currentCanvas();
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (!actor || actor->IsDead() || !actor->actorObject())
            continue;
        const int weight = actor->isMonster() ? 4 : 2;
        const Vector3 feet = camera.WorldToScreenPoint(actor->position());
        const Vector3 side = camera.WorldToScreenPoint(actor->position() + across * actor->actorRadius());
        const Vector3 head = camera.WorldToScreenPoint(actor->actorObject()->posHeight());
        if (feet.z <= 0 || head.z <= 0 || side.z <= 0)
            continue;
        const float halfWidth =
            Math::Max(Math::Abs(side.x - feet.x), Math::Abs(head.y - feet.y) * LeastWidthPerHeight / 2);
        Rect body = Rect::MinMax(Vector2(Math::Min(feet.x, head.x) - halfWidth, Math::Min(feet.y, head.y)),
                                 Vector2(Math::Max(feet.x, head.x) + halfWidth, Math::Max(feet.y, head.y)));
        if (const auto drawn = DrawnOnScreen(camera, *actor->actorObject()->node()))
            body = body.Union(*drawn);
        placing.spots.Add({body, weight});
        const auto bar = floating ? floating->FloatingOf(actor) : nullptr;
        if (bar && bar->node()->activeInHierarchy())
            placing.spots.Add({Canvas::ScreenRectOf(*bar->node()), weight});
        else
            placing.spots.Add({Rect(Vector2(head.x, head.y + BarAbove), Vector2::zero), weight});
    }
    // The numbers and the skills' names over the fighters, each stack of them weighed as the boss's gauge is: the box
    // leaves them in sight where a place clear of them is free, where the robot's line on a tall phone lay over the
    // damage that its warden had just taken. A fallen fighter's last numbers count too.
    constexpr int CombatTextWeight = 1;
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        const auto bar = floating && actor ? floating->FloatingOf(actor) : nullptr;
        if (!bar || !bar->node()->activeInHierarchy())
            continue;
        std::optional<Rect> stack;
        for (const Rect& text : bar->TextsDrawnOnScreen())
            stack = stack ? stack->Union(text) : text;
        if (stack)
            placing.spots.Add({*stack, CombatTextWeight});
    }
    if (floating) {
        for (const auto& [owner, words] : floating->wordsOnScreen())
            placing.spots.Add({words, CombatTextWeight});
    }
    // The damage meter's button and its record, when open, stand in the view below the top row, as does a row of the
    // top that a narrow window stacks below the others, the boss's gauge: the box leaves them in sight where it can,
    // but on a narrow phone, which has no room to spare, it lies over them before a hero's body or bar. The rows at the
    // window's edge are its ceiling.
    // Mended: on a narrow phone whose fight stands low, a box with room for it between the damage meter's button and
    // the monsters' bars, though not for the gap on both sides, lay against the button, a panel against a panel; it
    // comes near a fighter's bar before it comes near one of these, or the cards and the buttons below the fight.
    constexpr int HudPartWeight = 1;
    constexpr int HudPartNearWeight = PanelNearWeight;
    const List<Rect> allTopRows = UIIngameHUD::TopRowsOnScreen();
    const auto stacked = [&](const Rect& row) {
        return allTopRows.Exists([&](const Rect& other) { return row.yMax() <= other.yMin(); });
    };
    const List<Rect> topRows = allTopRows.FindAll([&](const Rect& row) { return !stacked(row); });
    for (const Rect& part : UIIngameHUD::BarCeilingsOnScreen()) {
        if (!topRows.Exists([&](const Rect& row) { return row == part; }))
            placing.spots.Add({part, HudPartWeight, HudPartNearWeight});
    }
    if (const auto record = UIPanelDmgMeter::currentMeter(); record && record->node()->activeInHierarchy())
        placing.spots.Add({Canvas::ScreenRectOf(*record->node()), HudPartWeight, HudPartNearWeight});
    // So does the guide that leads the party on to the next wave, which a box beside the fight touched.
    if (const auto guide = UIAdventureHUD::GuideMovingOnScreen())
        placing.spots.Add({*guide, HudPartWeight, HudPartNearWeight});
    // The box stays above the HUD's pieces below the fight: the hero cards with their strip, and the buttons that steer
    // the party as they show.
    List<Rect> cards;
    for (const auto& card : SceneManager::FindComponents<UICharacterControl>())
        cards.Add(Canvas::ScreenRectOf(*card->node()));
    placing.below = cards;
    const List<Rect> floors = UIIngameHUD::FloorsOnScreen();
    for (const Rect& floor : floors) {
        if (cards.Exists([&](const Rect& card) { return card.Overlaps(floor); }))
            placing.below.Add(floor);
    }
    if (const auto hud = UIControlHUD::currentControlHUD) {
        for (const auto& control : hud->node()->GetComponentsInChildren<Control>()) {
            const Rect area = Canvas::ScreenRectOf(*control->node());
            if (control->isUsable() && floors.Exists([&](const Rect& floor) { return floor.Contains(area.center()); }))
                placing.below.Add(area);
        }
    }
    // A box may rise as far as the HUD's top row, within the window: its room, which a story's layout keeps as low
    // as the box at the window's foot, does not bound it.
    placing.ceiling = window.yMax();
    for (const Rect& row : topRows)
        placing.ceiling = Math::Min(placing.ceiling, row.yMin());
    const float margin = SideMargin * perUnit;
    placing.left = window.xMin() + margin;
    placing.right = window.xMax() - margin;
    placing.floor = window.yMin() + margin;
    placing.gap = ClearGap * perUnit;
    placing.room = ClearRoom * perUnit;
    return placing;
}

int UIDialogScreen::ClearPlacing::Covered(const Rect& box) const
{
    int cost = 0;
    for (const Spot& spot : spots)
        cost += AnyPartAt(box, [&](const Rect& part) { return LiesOver(part, spot.area); }) ? spot.weight : 0;
    return cost;
}

int UIDialogScreen::ClearPlacing::Blocked(const Rect& box) const
{
    return below.CountIf(
        [&](const Rect& what) { return AnyPartAt(box, [&](const Rect& part) { return part.Overlaps(what); }); });
}

int UIDialogScreen::ClearPlacing::Near(const Rect& box, float margin) const
{
    if (margin <= 0)
        return 0;
    const Vector2 widen(margin, margin);
    const auto around = [&](const Rect& part) { return Rect::MinMax(part.min() - widen, part.max() + widen); };
    int cost = 0;
    for (const Spot& spot : spots) {
        const bool in = AnyPartAt(box, [&](const Rect& part) { return LiesOver(part, spot.area); });
        if (!in && AnyPartAt(box, [&](const Rect& part) { return LiesOver(around(part), spot.area); }))
            cost += spot.NearWeight();
    }
    cost += PanelNearWeight * below.CountIf([&](const Rect& what) {
        return !AnyPartAt(box, [&](const Rect& part) { return part.Overlaps(what); }) &&
               AnyPartAt(box, [&](const Rect& part) { return around(part).Overlaps(what); });
    });
    return cost;
}

int UIDialogScreen::ClearPlacing::PanelsNear(const Rect& box, float margin) const
{
    if (margin <= 0)
        return 0;
    const Vector2 widen(margin, margin);
    const auto around = [&](const Rect& part) { return Rect::MinMax(part.min() - widen, part.max() + widen); };
    return spots.CountIf([&](const Spot& spot) {
        return spot.NearWeight() >= PanelNearWeight &&
               !AnyPartAt(box, [&](const Rect& part) { return LiesOver(part, spot.area); }) &&
               AnyPartAt(box, [&](const Rect& part) { return LiesOver(around(part), spot.area); });
    });
}

bool UIDialogScreen::ClearPlacing::LiesOver(const Rect& part, const Rect& what)
{
    return part.Overlaps(what) || part.Contains(what.min());
}

namespace {

void AddOnce(List<float>& values, float value)
{
    if (!values.Contains(value))
        values.Add(value);
}

} // namespace

// Mended: a box moved just past what it stood clear of touched it, as the skill's hint below a narrow phone's box and
// "Move on!" below a landscape window's, and moved again as soon as a fighter took a step, so that in a running fight
// it leapt from place to place every few seconds. It now keeps its place until something comes into it, and then
// takes the nearest place with room around it, or else a gap, where there is one.
UIDialogScreen::ClearPlacing::Choice UIDialogScreen::ClearPlacing::Choose() const
{
    return Choices(1, false).First();
}

List<UIDialogScreen::ClearPlacing::Choice> UIDialogScreen::ClearPlacing::Choices(int most, bool firstFree) const
{
    if (!shapes.HasIndex(current))
        return {{current, Vector2::zero, 0}};
    const Rect standing(shapes[current].position() + moved, shapes[current].size());
    // Weighed in order, each only as far as it can still beat the best.
    struct Weighed {
        int blocked = 0;
        int covered = 0;
        int withinGap = 0;
        int withinRoom = 0;
        bool moves = false;
        bool reshaped = false;
        float travel = 0;

        auto Key() const { return std::tuple(blocked, covered, withinGap, withinRoom, moves, reshaped, travel); }
    };
    struct Ranked {
        Weighed weight;
        Choice choice;
    };
    // The best first; the others lie over as much, and come after it by the same order.
    List<Ranked> ranked{{{Blocked(standing), Covered(standing)}, {current, moved, Covered(standing)}}};
    if (!placed) {
        ranked.First().weight.withinGap = Near(standing, gap);
        ranked.First().weight.withinRoom = Near(standing, room);
    }
    // Nothing that stands only near a placed box moves it, so a box that nothing has come into stays.
    if (placed && ranked.First().weight.blocked == 0 && ranked.First().choice.covered == 0)
        return {ranked.First().choice};
    const auto consider = [&](int shape, Vector2 move, const Rect& area) {
        const Weighed& bestWeight = ranked.First().weight;
        Weighed weight;
        weight.blocked = Blocked(area);
        if (weight.blocked > bestWeight.blocked)
            return;
        weight.covered = Covered(area);
        if (weight.blocked == bestWeight.blocked && weight.covered > bestWeight.covered)
            return;
        // A full list that it would come after anyway does not take it.
        const Weighed& last = ranked.Last().weight;
        const bool full = ranked.Count() == most;
        const bool sameCover = weight.blocked == last.blocked && weight.covered == last.covered;
        weight.withinGap = Near(area, gap);
        if (full && sameCover && weight.withinGap > last.withinGap)
            return;
        weight.withinRoom = Near(area, room);
        if (full && sameCover && weight.withinGap == last.withinGap && weight.withinRoom > last.withinRoom)
            return;
        weight.moves = true;
        weight.reshaped = shape != current;
        weight.travel = (area.center() - standing.center()).sqrMagnitude();
        if (std::pair(weight.blocked, weight.covered) < std::pair(bestWeight.blocked, bestWeight.covered))
            ranked.Clear();
        const int at = ranked.FindIndex([&](const Ranked& other) { return weight.Key() < other.weight.Key(); });
        ranked.Insert(at < 0 ? ranked.Count() : at, {weight, {shape, move, weight.covered}});
        if (ranked.Count() > most)
            ranked.RemoveAt(ranked.Count() - 1);
    };
    const auto foundFree = [&] {
        return firstFree && ranked.First().weight.blocked == 0 && ranked.First().choice.covered == 0 &&
               ranked.First().weight.withinGap == 0;
    };
    if (moved != Vector2::zero)
        consider(current, Vector2::zero, shapes[current]);
    // Just past an edge, past it by the gap, and by the room.
    List<float> pasts{1};
    for (const float margin : {gap, room}) {
        if (margin > 0)
            AddOnce(pasts, margin + 1);
    }
    const auto tryShapes = [&](int first, int end) {
        for (int shape = first; shape < end; ++shape) {
            const Rect& atRest = shapes[shape];
            // The box stays above the parts of `below` under its place at rest that it would stand over or under, where
            // it stood above the cards' top on the window's whole width: beside the fight of a 16:9 window, with the
            // battle record open on one side, the other side was too low for it between a monster's bar and that line.
            const auto aboveTheFloor = [&](const Rect& area) {
                return area.yMin() >= floor && !below.Exists([&](const Rect& part) {
                    return part.yMax() < atRest.yMin() && area.yMin() < part.yMax() && part.xMin() < area.xMax() &&
                           area.xMin() < part.xMax();
                });
            };
            // Just below or just above each spot, or just above each part of `below`, within the floor and the ceiling.
            List<float> lifts{0};
            // Just past each spot's side, or at a side of the room.
            List<float> slides{0, left - atRest.xMin(), right - atRest.xMax()};
            for (const float past : pasts) {
                for (const Rect& part : below) {
                    const float lift = part.yMax() + past - atRest.yMin();
                    if (atRest.yMax() + lift <= ceiling)
                        AddOnce(lifts, lift);
                }
                for (const Spot& spot : spots) {
                    const float down = spot.area.yMin() - past - atRest.yMax();
                    if (down < 0)
                        AddOnce(lifts, down);
                    const float up = spot.area.yMax() + past - atRest.yMin();
                    if (up > 0 && atRest.yMax() + up <= ceiling)
                        AddOnce(lifts, up);
                    AddOnce(slides, spot.area.xMin() - past - atRest.xMax());
                    AddOnce(slides, spot.area.xMax() + past - atRest.xMin());
                }
            }
            slides.RemoveAll([&](float slide) {
                return atRest.xMin() + slide < left - 0.5f || atRest.xMax() + slide > right + 0.5f;
            });
            AddOnce(slides, 0);
            for (const float lift : lifts) {
                if (foundFree())
                    return;
                for (const float slide : slides) {
                    const Vector2 move(slide, lift);
                    const Rect area(atRest.position() + move, atRest.size());
                    if (lift != 0 && !aboveTheFloor(area))
                        continue;
                    if (shape != current || move != moved)
                        consider(shape, move, area);
                }
            }
        }
    };
    const int spares = Math::Min(firstSpare, shapes.Count());
    tryShapes(0, spares);
    // Mended: on a narrow phone the skill lesson's box, a row taller than the room between the party standing low and
    // the skill's hint, lay over the damage meter; without its portrait it wraps into fewer rows, and fits.
    // A spare that lies over as much is not worth the portrait, however much room it leaves.
    // Mended too: on a narrow phone whose fight stands in the middle of its room, the aiming lesson's box without its
    // portrait was still a little taller than the room between the monsters' bars and the damage meter's button, and
    // lay over the button; the barest box, without the speaker's name plate as well, fits there.
    // Mended as well: on a narrow phone the walk lesson's box, kept from the monsters' bars moved apart above the
    // fight, stood in the only place above them with its name plate, against the damage meter's button; a spare shape
    // is tried where the best place lies against a panel, and taken where it leaves more panels the gap.
    const int bare = Math::Min(firstBare, shapes.Count());
    const auto panelsNear = [&](const Ranked& best) {
        const Rect& shape = shapes[best.choice.shape];
        return PanelsNear(Rect(shape.position() + best.choice.move, shape.size()), gap);
    };
    for (const auto& [from, to] : {std::pair(spares, bare), std::pair(bare, shapes.Count())}) {
        if (from >= to || (ranked.First().weight.blocked == 0 && ranked.First().choice.covered == 0 &&
                           panelsNear(ranked.First()) == 0))
            continue;
        const List<Ranked> normal = ranked;
        tryShapes(from, to);
        const Weighed& spare = ranked.First().weight;
        const Weighed& kept = normal.First().weight;
        if (spare.blocked == kept.blocked && spare.covered == kept.covered &&
            panelsNear(ranked.First()) >= panelsNear(normal.First()))
            ranked = normal;
    }
    return ranked.Map([](const Ranked& each) { return each.choice; });
}

void UIDialogScreen::OnDisable()
{
    AfterLayout::onLaidOut.Remove(this, &UIDialogScreen::PlaceOnceLaidOut);
    // Hiding stops the routines: the auto advance, and a line that waits to show, whose placing goes with it. A finger
    // down on the hidden screen lifts unheard, and the next line that shows was not pressed under.
    _crtAutoProcess = {};
    m_tapPressFrames.Clear();
    // Mended: a walk dragged under a line that closed another way, as by the back key, was never ended, since the
    // finger's release goes to the hidden screen unheard: the party went on being led to where the finger last was and
    // stood there, striking nothing, until a skill was cast. The walk ends with the screen.
    m_bTapThatSlid = false;
    EndLeadingTheParty();
    // So does an aim begun under the line: its release would go unheard as well, and the aim would hold time still.
    GiveUpTheAim();
    if (m_isLineDelayed) {
        m_nextClearOfFighters.reset();
        m_nextAnsweredByDrag = false;
    }
    m_isLineDelayed = false;
}

Routine UIDialogScreen::CoAutoProcess()
{
    co_await Seconds(AutoAdvanceSeconds);
    OnClickNext();
}

// ---- UITutorialDialogObjectChange ----

void UITutorialDialogObjectChange::ChangeObject(int index)
{
    if (!changeObjects.HasIndex(index))
        return;
    for (const auto& object : changeObjects)
        SetShown(object, false);
    SetShown(changeObjects[index], true);
}

} // namespace orvex
