#include "battle/stage/scenario/UIDialogScreen.h"

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/stage/tutorial/UITutorialCanvas.h"
#include "foundation/StringData.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/floating/UIActorFloating.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIDialogScreen::DialogBox)
{
    FIELDS(m_gameObject, m_compSprite, m_imgPortrait, m_imgNameBG, m_textName, m_textDialog);
}

REFLECT(UIDialogScreen, Component)
{
    FIELDS(m_dialogBoxLeft, m_dialogBoxRight, m_objBaseImage, m_txtNarration, m_bAdvanceByBackKey, m_bClearOfFighters);
    METHODS(OnClickNext, OnDragBeginGround, OnDragGround, OnDragEndGround);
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

} // namespace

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

void UIDialogScreen::OnDragBeginGround()
{
    if (const auto control = UIControlHUD::currentControlHUD) {
        control->OnPonitDownBackgroud();
        control->OnDragBegin();
    }
}

void UIDialogScreen::OnDragGround()
{
    if (const auto control = UIControlHUD::currentControlHUD)
        control->OnDragBackground();
}

void UIDialogScreen::OnDragEndGround()
{
    if (const auto control = UIControlHUD::currentControlHUD)
        control->OnDragEnd();
    // The drag is the answer to the line, even before its text has typed itself out.
    if (m_isLineDelayed || m_shownFrame == Time::frameCount())
        return;
    m_fNarrationTime = 0;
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

void UIDialogScreen::OnLateUpdate()
{
    if (!m_bClearOfFighters)
        return;
    KeepClearOfFighters(m_dialogBoxLeft);
    KeepClearOfFighters(m_dialogBoxRight);
}

// A box below the top row lay over the monsters at the back of the field, which a line asked the player to throw at,
// where a tall screen shows them.
void UIDialogScreen::KeepClearOfFighters(DialogBox& box)
{
    const Handle<Node> shown = box.m_gameObject;
    const Handle<Node> room = shown ? shown->parent() : nullptr;
    const auto camera = Camera::main();
    if (!room || !camera || !shown->activeInHierarchy())
        return;
    if (!box.m_restAt)
        box.m_restAt = room->anchoredPosition();
    const Rect placed = Canvas::ScreenRectOf(*shown);
    const float perUnit = room->size().x > 0 ? Canvas::ScreenRectOf(*room).width / room->size().x : 1.0f;
    const Vector2 moved = (room->anchoredPosition() - *box.m_restAt) * perUnit;
    const Rect atRest(placed.x - moved.x, placed.y - moved.y, placed.width, placed.height);

    // Each fighter's feet, head and bar, weighed: a monster counts more than a hero.
    struct Spot {
        Rect area;
        int weight;
    };
    constexpr float BarAbove = 40;
    const auto floating = UIFloatingCanvas::currentCanvas();
    List<Spot> spots;
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (!actor || actor->IsDead() || !actor->actorObject())
            continue;
        const int weight = actor->isMonster() ? 2 : 1;
        const Vector3 feet = camera->WorldToScreenPoint(actor->position());
        const Vector3 head = camera->WorldToScreenPoint(actor->actorObject()->posHeight());
        if (feet.z <= 0 || head.z <= 0)
            continue;
        spots.Add({Rect(Vector2(feet.x, feet.y), Vector2::zero), weight});
        spots.Add({Rect(Vector2(head.x, head.y), Vector2::zero), weight});
        const auto bar = floating ? floating->FloatingOf(actor) : nullptr;
        if (bar && bar->node()->activeInHierarchy())
            spots.Add({Canvas::ScreenRectOf(*bar->node()), weight});
        else
            spots.Add({Rect(Vector2(head.x, head.y + BarAbove), Vector2::zero), weight});
    }
    // The hint that shows with the line, which points at what the line speaks of, stays in sight above all.
    constexpr int HintWeight = 100;
    const auto tutorial = UITutorialCanvas::CurrentCanvas();
    if (const auto hint = tutorial ? tutorial->activeScreen() : nullptr) {
        for (const auto& graphic : hint->GetComponentsInChildren<Graphic>()) {
            if (graphic->node()->activeInHierarchy() && graphic->color().a > 0)
                spots.Add({Canvas::ScreenRectOf(*graphic->node()), HintWeight});
        }
    }
    const auto covered = [&](Vector2 move) {
        int cost = 0;
        const Rect moved(atRest.x + move.x, atRest.y - move.y, atRest.width, atRest.height);
        for (const Spot& spot : spots)
            cost += moved.Overlaps(spot.area) || moved.Contains(spot.area.min()) ? spot.weight : 0;
        return cost;
    };
    // The box stays at its place, or stands just below one of the spots that it covers there, above the hero cards
    // and the HUD's buttons below its place.
    float floor = 0;
    for (const auto& card : SceneManager::FindComponents<UICharacterControl>())
        floor = Math::Max(floor, Canvas::ScreenRectOf(*card->node()).yMax());
    if (const auto hud = UIControlHUD::currentControlHUD) {
        for (const auto& control : hud->node()->GetComponentsInChildren<Control>()) {
            const Rect button = Canvas::ScreenRectOf(*control->node());
            if (control->isUsable() && button.yMax() < atRest.yMin())
                floor = Math::Max(floor, button.yMax());
        }
    }
    // A box that its layout drops low on a tall window may also rise, as far as the HUD's top row.
    float ceiling = Canvas::ScreenRectOf(*room).yMax() - moved.y;
    for (const Rect& row : UIIngameHUD::TopRowsOnScreen())
        ceiling = Math::Min(ceiling, row.yMin());
    List<float> downs{0};
    for (const Spot& spot : spots) {
        const float down = atRest.yMax() - spot.area.yMin() + 1;
        if (down > 0 && atRest.yMin() - down >= floor)
            downs.Add(down);
        const float up = spot.area.yMax() + 1 - atRest.yMin();
        if (up > 0 && atRest.yMax() + up <= ceiling)
            downs.Add(-up);
    }
    // Where no lower place is free, as with the party close below the monsters, the box may also slide sideways
    // within the window, just past a spot that it covers: it lay over the bars of the monsters at the back.
    const Rect window = Canvas::ScreenRectOf(*room);
    const float margin = SideMargin * perUnit;
    const float leftmost = window.xMin() - moved.x + margin - atRest.xMin();
    const float rightmost = window.xMax() - moved.x - margin - atRest.xMax();
    List<float> slides{0};
    for (const Spot& spot : spots) {
        for (const float slide : {spot.area.xMin() - 1 - atRest.xMax(), spot.area.xMax() + 1 - atRest.xMin()}) {
            if (slide >= leftmost && slide <= rightmost)
                slides.Add(slide);
        }
    }
    Vector2 best;
    int least = covered(best);
    for (const float down : downs) {
        for (const float slide : slides) {
            const Vector2 move(slide, down);
            const int cost = covered(move);
            if (cost < least || (cost == least && move.sqrMagnitude() < best.sqrMagnitude())) {
                least = cost;
                best = move;
            }
        }
    }
    room->anchoredPosition(Vector2(box.m_restAt->x + best.x / perUnit, box.m_restAt->y - best.y / perUnit));
}

void UIDialogScreen::OnDisable()
{
    // Hiding stops the routines: the auto advance, and a line that waits to show.
    _crtAutoProcess = {};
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
