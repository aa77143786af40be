#include "battle/stage/tutorial/TutorialPointers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>

#include "battle/stage/scenario/UIDialogScreen.h"
#include "battle/stage/tutorial/TutorialLobby.h"
#include "foundation/Debug.h"
#include "foundation/ExtensionMethods.h"
#include "lobby/hub/UIHubTopBar.h"
#include "lobby/hub/UILobbyScene.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/BoundEvent.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "state/AdventureDeck.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIKestrelIcon.h"
#include "ui/widgets/UISettleCover.h"

namespace orvex {

REFLECT(UITutorialScrollObjectSelector, Component)
{
    FIELDS(scrollRect, scrollObjects, selectedObject);
}

REFLECT(UITutorialDRiftSelector, Component)
{
    FIELDS(m_gridButtonRoot);
}

REFLECT(UITutorialDRiftSelectItem, Component)
{
    FIELDS(m_objButtonEffect);
}

REFLECT(UIMissionTutorialAutoScroll, Component)
{
    FIELDS(iTargetStageCount, fScrollTime);
}

REFLECT(UITutorialGuidePointer, Component)
{
    FIELDS(m_szWindowName, m_szTarget, m_iIndex, m_bGuideHero, m_bGuideSlot, m_bFreePlace, m_fWaitSeconds,
           m_rectPointer, m_transHand, m_transShade, m_arrShade, m_transBox, m_transPortrait, m_szAbout, m_szRoom,
           m_szSpare);
    METHODS(OnClickPointer, OnClickElsewhere);
}

// ---- UITutorialScrollObjectSelector ----

void UITutorialScrollObjectSelector::SetScrollObjectByIndex(int index)
{
    if (!scrollObjects.HasIndex(index))
        return;
    Select(scrollObjects[index]);
}

void UITutorialScrollObjectSelector::SetScrollObjectByName(const std::string& name)
{
    if (scrollRect) {
        if (const auto child = scrollRect->node()->Find(name)) {
            Select(child);
            return;
        }
    }
    if (const auto entry =
            scrollObjects.Find([&](const Handle<Node>& object) { return object && object->name() == name; }))
        Select(entry);
}

void UITutorialScrollObjectSelector::ReleaseScrollRect()
{
    if (scrollRect)
        scrollRect->movement(ScrollMovement::Elastic);
    selectedObject = nullptr;
}

void UITutorialScrollObjectSelector::Select(Handle<Node> entry)
{
    if (scrollRect)
        scrollRect->movement(ScrollMovement::Unrestricted);
    selectedObject = std::move(entry);
}

void UITutorialScrollObjectSelector::OnUpdate()
{
    const Vector2 view = scrollRect && scrollRect->viewport() ? scrollRect->viewport()->size() : Vector2::zero;
    if (selectedObject == currentSelectedObject && (!currentSelectedObject || view == m_centredInView))
        return;
    currentSelectedObject = selectedObject;
    m_centredInView = view;
    if (currentSelectedObject)
        Centre(*currentSelectedObject);
}

void UITutorialScrollObjectSelector::Centre(const Node& entry) const
{
    if (!scrollRect || !scrollRect->content())
        return;
    const auto viewport = scrollRect->viewport();
    const Vector2 content = scrollRect->content()->size();
    const Vector2 view = viewport ? viewport->size() : scrollRect->node()->size();
    // The entry's middle from the content's middle, which its local position is for a content whose pivot is its
    // middle. Taken from the pivot of a content that starts at an edge, the position would scroll past the list's end.
    const Node& list = *scrollRect->content();
    const Vector3 middle = entry.TransformPoint(Vector3(entry.rect().center(), 0));
    const Vector3 at = list.InverseTransformPoint(middle) - Vector3(list.rect().center(), 0);
    // A list that fits its view has nowhere to scroll to, and stands at its start: a list held while the screen
    // changed shape may have been scrolled before it came to fit, and would otherwise stay off the view.
    if (scrollRect->horizontal())
        scrollRect->horizontalPosition(content.x > view.x ? at.x / (content.x - view.x) + 0.5f : 0.0f);
    else
        scrollRect->verticalPosition(content.y > view.y ? at.y / (content.y - view.y) + 0.5f : 1.0f);
}

// ---- UITutorialDRiftSelector ----

void UITutorialDRiftSelector::SetButtonGrid(int iTotalCount)
{
    if (!m_gridButtonRoot)
        return;
    m_gridButtonRoot->ClearItems();
    for (int index = 0; index < iTotalCount; ++index) {
        const auto item = m_gridButtonRoot->CreateItem();
        const auto pointer = item ? item->GetComponentInChildren<UITutorialDRiftSelectItem>(true) : nullptr;
        if (pointer && pointer->m_objButtonEffect)
            pointer->m_objButtonEffect->SetActive(index == 0);
    }
    m_gridButtonRoot->CoScrollPosition(0, 0);
}

// ---- UIMissionTutorialAutoScroll ----

void UIMissionTutorialAutoScroll::OnStart()
{
    m_scrollRect = GetComponent<ScrollView>();
    if (m_scrollRect)
        ScrollMapSelect();
}

void UIMissionTutorialAutoScroll::ScrollMapSelect()
{
    StopRoutine(coScrollRect);
    coScrollRect = StartRoutine(CoInitScrollRect(m_scrollRect, iTargetStageCount + 1, fScrollTime));
}

void UIMissionTutorialAutoScroll::OnDisable()
{
    StopRoutine(coScrollRect);
    m_scrollRect = nullptr;
}

Rect SeenThroughMasks(const Node& node, Rect rect, const Node* within)
{
    for (const Node* at = &node; at; at = at->parent().get()) {
        if (const Handle<Mask> mask = at->GetComponent<Mask>(); mask && mask->enabled()) {
            const Rect clip = mask->clipRect();
            const Vector2 first = Canvas::LocalToScreen(*at, clip.min());
            const Vector2 second = Canvas::LocalToScreen(*at, clip.max());
            rect = rect.Intersection(Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second)));
        }
        if (at == within)
            break;
    }
    return rect;
}

// ---- UITutorialGuidePointer ----

namespace {

/// The part of `rect`, of `node` on screen, that the views of the lists that it scrolls in, up to `within`, leave in
/// sight.
Rect SeenInLists(const Node& node, Rect rect, const Node* within)
{
    for (const Node* at = node.parent().get(); at && at != within; at = at->parent().get()) {
        const Handle<ScrollView> list = at->GetComponent<ScrollView>();
        if (list && list->enabled() && list->viewport())
            rect = rect.Intersection(Canvas::ScreenRectOf(*list->viewport()));
    }
    return rect;
}

/// A rect on screen in the space of `space`, from its lowest corner to its highest; none where it does not map there.
std::optional<Rect> LocalRectOf(const Node& space, const Rect& onScreen)
{
    const auto first = Canvas::ScreenToLocal(space, onScreen.min());
    const auto second = Canvas::ScreenToLocal(space, onScreen.max());
    if (!first || !second)
        return std::nullopt;
    return Rect::MinMax(Vector2::Min(*first, *second), Vector2::Max(*first, *second));
}

constexpr float PulseSeconds = 0.6f;
constexpr float PulseScale = 1.25f;
/// As wide as the box on a narrow phone, whose line it holds on a few more lines.
constexpr float PopupBoxWidth = 384;
/// The narrowest that a box keeps beside a panel that it leaves in sight, in design units.
constexpr float MinBoxWidth = 520;
/// Beside a popup the portrait may give up some of its side to the room there, so that the line keeps that width.
constexpr float LeastPortrait = 80;
/// Less than this between two widths of the line's box, in units, is a rounding of the pixels it was measured in.
constexpr float BoxWidthRounding = 0.01f;
constexpr float NarrowestBox = GuideNarrowestBox;
/// As narrow as a box of a short line may be where no band holds the narrowest box, in design units, and how much
/// taller than at the narrowest it may stand there, less than a row.
constexpr float ShortLineNarrowest = 160;
constexpr float ShortLineSlack = 4;
/// The room that a box closer round its line keeps above and below it, in design units.
constexpr float ClosePadding = 10;
/// How much more a pixel of a window's words weighs under the box than a pixel of its buttons.
constexpr double TextWeight = 8;
/// How much a button's or a word's pixel weighs under the box in a list that scrolls, which a player scrolls back
/// into sight, of what it weighs fixed.
constexpr double ScrolledWeight = 0.25;
/// And in what a step names as spare, which it needs no sight of.
constexpr double SpareWeight = 1.0 / 16;
/// How much a pixel of a shown figure's body below its head weighs under the box, more than a word's.
constexpr double FigureWeight = 24;
/// How much a pixel of the room that a figure's moves reach beyond its standing body weighs, a quarter of a button's.
constexpr double LeapWeight = 0.25;
/// The speech box's plate of its speaker's name, above its line.
constexpr std::string_view NamePlate = "NamePlate";

void CollectBound(Node& node, const std::string& call, List<Handle<Node>>& found)
{
    if (!node.activeInHierarchy())
        return;
    for (const auto& component : node.GetComponents<Component>()) {
        if (component->enabled() && BindsCall(*component, call)) {
            found.Add(&node);
            break;
        }
    }
    for (int i = 0; i < node.childCount(); ++i)
        CollectBound(node.childAt(i), call, found);
}

bool ShowsGuideHero(const Node& control)
{
    const int64_t hero = TutorialLobby::s_lTutorialTargetKestrelUid;
    const auto icon = control.GetComponentInChildren<UIKestrelIcon>();
    if (hero == 0 || !icon)
        return false;
    // A hero not owned yet, as one whose pieces await its summon, has a card of its table's row, with no unique id.
    const int64_t shown = icon->IconKestrelID() != 0 ? icon->IconKestrelID() : icon->KestrelID();
    return (shown & 0xffffffff) == (hero & 0xffffffff);
}

/// Adds the part of `rect` that lies on the screen, where any of it does.
void AddOnScreen(List<Rect>& parts, const Rect& rect)
{
    const Rect seen = rect.Intersection({0, 0, float(Screen::width()), float(Screen::height())});
    if (seen.width > 0 && seen.height > 0)
        parts.Add(seen);
}

/// The shown titles of `window`, on screen.
List<Rect> TitlesIn(const Node& window)
{
    List<Rect> parts;
    for (const Handle<Label>& label : window.GetComponentsInChildren<Label>()) {
        if (label->node()->name() == "Title" && label->activeInHierarchy())
            AddOnScreen(parts, Canvas::ScreenRectOf(*label->node()));
    }
    return parts;
}

float OverlapArea(const Rect& first, const Rect& second)
{
    const Rect shared = first.Intersection(second);
    return shared.width > 0 && shared.height > 0 ? shared.width * shared.height : 0;
}

/// Where a label's lines are drawn on screen; none for a label without words.
std::optional<Rect> InkOnScreen(const Label& label)
{
    if (label.plainText().find_first_not_of(" \n") == std::string::npos)
        return std::nullopt;
    const Rect ink = label.InkArea();
    const Node& node = *label.node();
    return Rect::MinMax(Vector2::Min(Canvas::LocalToScreen(node, ink.min()), Canvas::LocalToScreen(node, ink.max())),
                        Vector2::Max(Canvas::LocalToScreen(node, ink.min()), Canvas::LocalToScreen(node, ink.max())));
}

/// The room that the hand keeps around a plate of words on its control's edge, in sides of the hand.
constexpr float PlateRoom = 0.1f;
/// How far past a control's edge, in pixels, a picture still lies within the control by a rounding of its place.
constexpr float EdgeRoundingPixels = 1;

/// Whether a picture holds shown words on it, as a tag's plate does.
bool HoldsWords(const Node& picture)
{
    const Handle<Label> label = picture.GetComponentInChildren<Label>();
    return label && InkOnScreen(*label);
}

/// Whether a node stands in the popups' layer, over the windows.
bool IsOverAPopup(const Node& node)
{
    const Handle<Node> popups = UIWindowManager::PopupRootTransform();
    return popups && node.IsChildOf(popups);
}

/// How many whole pixels of `part` a place covers.
double CoveredPixels(const Rect& place, const Rect& part)
{
    return std::round(double(OverlapArea(place, part)));
}

/// How many pixels of the buttons beneath a popup a place covers, less what the popup's `frame` covers of them, which
/// is out of sight already: in the band at the foot of the guide's popup at 800x600 the box rose off the band's foot,
/// and over the list above it, to cover less of the hub's tiles there.
double CoveredBeneathOutside(const Rect& place, const List<Rect>& beneath, const Rect& frame)
{
    const Rect insideFrame = frame.width > 0 ? frame : Rect::zero;
    double cost = 0;
    for (const Rect& part : beneath)
        cost += CoveredPixels(place, part) - CoveredPixels(place, part.Intersection(insideFrame));
    return cost;
}

/// Whether a place stands within `room`, to a pixel's rounding.
bool StandsWithin(const Rect& place, const Rect& room)
{
    constexpr float Rounding = 1;
    return place.xMin() >= room.xMin() - Rounding && place.xMax() <= room.xMax() + Rounding &&
           place.yMin() >= room.yMin() - Rounding && place.yMax() <= room.yMax() + Rounding;
}

/// Whether the picture of `node` is the ground that other parts stand on, as a panel's background or a well's, whose
/// empty inside shows nothing; a button's own picture is the button.
bool IsGround(const Node& node)
{
    const auto holds = [](const Node& holder, const Node* except) {
        if (holder.GetComponent<Control>())
            return false;
        for (int i = 0; i < holder.childCount(); ++i) {
            const Node& child = holder.childAt(i);
            if (&child != except && child.activeInHierarchy() &&
                (child.GetComponentInChildren<Label>() || child.GetComponentInChildren<Image>() ||
                 child.GetComponentInChildren<Control>()))
                return true;
        }
        return false;
    };
    if (holds(node, nullptr))
        return true;
    // Or a picture that fills its holder behind the holder's other parts.
    const Handle<Node> holder = node.parent();
    return node.childCount() == 0 && holder && Canvas::ScreenRectOf(*holder) == Canvas::ScreenRectOf(node) &&
           holds(*holder, &node);
}

/// Adds the four edges of `rect`, a pixel thick.
void AddEdges(List<Rect>& parts, const Rect& rect)
{
    parts.Add({rect.x, rect.y, rect.width, 1});
    parts.Add({rect.x, rect.yMax() - 1, rect.width, 1});
    parts.Add({rect.x, rect.y, 1, rect.height});
    parts.Add({rect.xMax() - 1, rect.y, 1, rect.height});
}

/// The frame of a popup window, its body's room, and the words and pictures of its body but the control's and those
/// it stands on, on screen; no frame for a window that is no popup.
void FindPopupParts(const Node& window, const Handle<Node>& control, Rect& frame, Rect& room, List<Rect>& body)
{
    const Handle<Node> panel = window.FindDescendant("Window");
    const Handle<Node> drawn = panel ? panel->Find("Frame") : nullptr;
    const Handle<Node> inside = panel ? panel->Find("Body") : nullptr;
    if (!drawn || !inside || !drawn->activeInHierarchy())
        return;
    // The window's edge, within the frame's shadow, which may lie under the box.
    frame = Canvas::ScreenRectOf(*panel);
    const Rect whole = Canvas::ScreenRectOf(*inside);
    room = whole;
    // What a list has scrolled out of the body, or out of its own view, is out of sight already: at 800x600 the rows
    // below the guide's list, under the band that the popup keeps at its foot for the line, held the line off it.
    const auto add = [&](const Node& node, const Rect& part) {
        if (const Rect seen = SeenInLists(node, part, &window).Intersection(whole); seen.width > 0 && seen.height > 0)
            body.Add(seen);
    };
    const auto apart = [&](Node& node) {
        return &node != control.get() && !node.IsChildOf(control) && !control->IsChildOf(&node);
    };
    for (const Handle<Label>& label : inside->GetComponentsInChildren<Label>()) {
        if (label->activeInHierarchy() && apart(*label->node()))
            if (const auto ink = InkOnScreen(*label))
                add(*label->node(), *ink);
    }
    // Not the wells and panels that its parts stand on, which fill most of it.
    for (const Handle<Image>& image : inside->GetComponentsInChildren<Image>()) {
        const Rect place = Canvas::ScreenRectOf(*image->node());
        if (image->activeInHierarchy() && apart(*image->node()) &&
            place.width * place.height < whole.width * whole.height / 4)
            add(*image->node(), place);
    }
}

/// The hub's top bar, which stands over every screen of the hub and is no part of their windows; none where the bar is
/// hidden.
Handle<UIHubTopBar> ShownTopBar()
{
    const auto hub = UILobbyScene::lobbySceneUI();
    const Handle<UIHubTopBar> bar = hub ? hub->node()->GetComponentInChildren<UIHubTopBar>() : nullptr;
    return bar && bar->activeInHierarchy() ? bar : nullptr;
}

/// The foot of the hub's top bar on screen; none where the bar is hidden.
std::optional<float> TopBarFoot()
{
    const Handle<UIHubTopBar> bar = ShownTopBar();
    if (!bar)
        return std::nullopt;
    return Canvas::ScreenRectOf(*bar->node()).yMin();
}

/// Adds the part of `rect`, of `node` on screen, that the masks it stands in up to `within` and the screen leave in
/// sight, where any of it is.
void AddSeen(List<Rect>& parts, const Node& node, Rect rect, const Node& within)
{
    rect = SeenThroughMasks(node, rect, &within).Intersection({0, 0, float(Screen::width()), float(Screen::height())});
    if (rect.width > 0 && rect.height > 0)
        parts.Add(rect);
}

/// What a panel shows on screen: its pictures, its words and its controls, each cut by the masks that it stands in, and
/// by the views of the lists that it scrolls in up to `window` where one is given, and not the room that lays them out,
/// as the empty sides of the hub's column around its way to the missions.
void AddShownParts(const Node& panel, const Rect& screen, List<Rect>& parts, const Node* window = nullptr)
{
    const auto add = [&](const Node& node, const Rect& rect) {
        AddSeen(parts, node, (window ? SeenInLists(panel, rect, window) : rect).Intersection(screen), panel);
    };
    for (const Handle<Label>& label : panel.GetComponentsInChildren<Label>()) {
        if (label->activeInHierarchy())
            if (const auto ink = InkOnScreen(*label))
                add(*label->node(), *ink);
    }
    for (const Handle<Image>& image : panel.GetComponentsInChildren<Image>()) {
        if (image->activeInHierarchy() && image->alpha() > 0)
            add(*image->node(), Canvas::ScreenRectOf(*image->node()));
    }
    for (const Handle<Control>& control : panel.GetComponentsInChildren<Control>()) {
        if (control->activeInHierarchy() && control->isUsable())
            add(*control->node(), Canvas::ScreenRectOf(*control->node()));
    }
}

/// Whether a part and the rows from `low` to `high`, drawn in whole pixels, share no row of pixels, as where the part
/// reaches into them by a fraction of a pixel.
bool SharesNoPixelRow(const Rect& part, float low, float high)
{
    return std::round(part.yMin()) >= std::round(high) || std::round(part.yMax()) <= std::round(low);
}

/// The free stretches of `[left, right]` beside the parts that reach into the rows from `low` to `high`, or come within
/// `apart` above or below them, each `gap` off them.
List<Vector2> FreeStretches(const List<Rect>& parts, float low, float high, float left, float right, float gap,
                            float apart)
{
    List<Vector2> taken;
    for (const Rect& part : parts) {
        // Mended: at 800x600 the band between the hub's chat line and its row of contents, a third of a pixel shorter
        // than the welcome's box, was no band, and the box lay over the chat line and the row's top; a box that rests
        // against the parts above and below it may reach into them by what rounds off as it is drawn.
        const bool rests = apart <= 0 && SharesNoPixelRow(part, low, high);
        if (part.yMin() < high + apart && part.yMax() > low - apart && part.width > 0 && part.height > 0 && !rests)
            taken.Add({part.xMin() - gap, part.xMax() + gap});
    }
    taken.Sort([](const Vector2& first, const Vector2& second) { return first.x < second.x; });
    List<Vector2> free;
    float from = left;
    for (const Vector2& stretch : taken) {
        if (stretch.x > from)
            free.Add({from, std::min(stretch.x, right)});
        from = std::max(from, stretch.y);
        if (from >= right)
            break;
    }
    if (from < right)
        free.Add({from, right});
    return free.FindAll([](const Vector2& stretch) { return stretch.y > stretch.x; });
}

/// Whether the window holds its taps for the moment that it shows.
bool IsSettling(const Node& window)
{
    return window.GetComponentsInChildren<UISettleCover>().Exists(
        [](const Handle<UISettleCover>& cover) { return cover->isActiveAndEnabled() && cover->isSettling(); });
}

bool IsOnScreen(const Rect& rect)
{
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    return rect.width > 0 && rect.height > 0 && screen.Contains(rect.center());
}

/// Whether `area` holds `part` whole, to within half a pixel.
bool HoldsWhole(const Rect& area, const Rect& part)
{
    constexpr float Slack = 0.5f;
    return part.xMin() >= area.xMin() - Slack && part.xMax() <= area.xMax() + Slack &&
           part.yMin() >= area.yMin() - Slack && part.yMax() <= area.yMax() + Slack;
}

/// The nearest list that holds `node`, a list on `node` itself left out.
Handle<ScrollView> ListAround(const Node& node)
{
    const Handle<Node> parent = node.parent();
    return parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
}

// Mended: a control whose middle a list held out of its view, as the refinery's "+1" below the levels on a window as
// low as 432x540, was pointed at through the list's edge, or not at all until the guide gave up on it; each list that
// holds it, from the innermost out, now scrolls as far as it takes to show it whole. One whose middle shows is left
// where it is, as a tap there reaches it.
void RevealInItsLists(const Node& control)
{
    for (Handle<ScrollView> list = ListAround(control); list; list = ListAround(*list->node())) {
        const Handle<Node> viewport = list->viewport();
        if (!viewport || Canvas::ScreenRectOf(*viewport).Contains(Canvas::ScreenRectOf(control).center()))
            continue;
        list->Reveal(control);
        Canvas::UpdateAll();
    }
}

} // namespace

void UITutorialGuidePointer::OnEnable()
{
    m_fShownTime = Time::unscaledTime();
    m_target = nullptr;
    SetActiveEx(m_rectPointer, false);
    ShadeAround(std::nullopt);
}

void UITutorialGuidePointer::OnDisable()
{
    SetActiveEx(std::exchange(m_room, nullptr), false);
}

Handle<Node> UITutorialGuidePointer::FindTarget() const
{
    Handle<Node> root;
    if (m_szWindowName.empty()) {
        if (const auto hub = UILobbyScene::lobbySceneUI())
            root = hub->node();
    } else {
        root = UIWindowManager::FindInstance(m_szWindowName);
    }
    if (!root || !root->activeInHierarchy() || m_szTarget.empty())
        return nullptr;
    List<Handle<Node>> found;
    CollectBound(*root, m_szTarget, found);
    if (m_bGuideHero)
        found = found.FindAll([](const Handle<Node>& control) { return ShowsGuideHero(*control); });
    return found.Get(TargetIndex());
}

int UITutorialGuidePointer::TargetIndex() const
{
    if (m_bFreePlace) {
        const auto team = AdventureDeck::GetDeck();
        return team ? team->FirstFreeSlot() : -1;
    }
    const auto slot = TutorialLobby::TutorialTargetKestrelEquipKind;
    return !m_bGuideSlot ? m_iIndex : slot == KESTREL_EQUIP::COUNT ? 0 : ToInt(slot);
}

void UITutorialGuidePointer::OnLateUpdate()
{
    m_target = FindTarget();
    if (m_target)
        RevealInItsLists(*m_target);
    if (m_target && !IsOnScreen(Canvas::ScreenRectOf(*m_target)))
        m_target = nullptr;
    if (!m_target) {
        SetActiveEx(m_rectPointer, false);
        ShadeAround(std::nullopt);
        FitBoxAtTheFoot();
        if (Time::unscaledTime() - m_fShownTime > m_fWaitSeconds)
            GiveUp();
        return;
    }
    Place(*m_target);
}

// Mended: until its control came, the box stood where its template lays it, wider than a narrow phone's canvas, so
// that its line ran past the right edge ("Your three heroes are re") and its portrait was cut at the left.
void UITutorialGuidePointer::FitBoxAtTheFoot()
{
    if (!m_transBox || !m_transBox->parent() || m_transBox->rect().width <= 0)
        return;
    const Rect area = Canvas::ScreenRectOf(*m_transBox->parent());
    const Rect box = Canvas::ScreenRectOf(*m_transBox);
    const float scale = box.width / m_transBox->rect().width;
    // A box that a control placed stays where it stood while the control is away for a frame.
    if (scale <= 0 || area.width <= 0 || HoldsWhole(area, box))
        return;
    NoteBoxSize();
    m_transBox->SetAnchors({0.5f, 0}, {0.5f, 0});
    m_transBox->pivot({0.5f, 0});
    m_transBox->anchoredPosition({0, GuideBoxBottomRoom});
    const BoxShape shape = IsPhoneCanvas(area.width / scale) ? BoxShape::Line : BoxShape::Whole;
    ShapeBox(BoxWidthBeside(area, {}, scale) / scale, shape);
}

Rect UITutorialGuidePointer::ShadeHole(const Rect& whole, const Rect& lit)
{
    // Mended: a control wholly off the shade left a hole whose sides crossed, and the shade's parts beside it negative
    // widths; the hole shrinks onto the shade's edge instead, and the shade covers all of it.
    const auto within = [&](Vector2 point) { return Vector2::Min(Vector2::Max(point, whole.min()), whole.max()); };
    const Vector2 low = within(lit.min());
    return Rect::MinMax(low, Vector2::Max(low, within(lit.max())));
}

// Mended: the shade lay over the whole screen, the control that the hand points at too, and dimmed the very button
// that the line asks for, as the equipment's Upgrade; it covers the rest of the screen around the control.
void UITutorialGuidePointer::ShadeAround(const std::optional<Rect>& lit)
{
    if (!m_transShade || m_arrShade.Count() != ShadeParts)
        return;
    const Rect all = m_transShade->rect();
    Rect hole(all.min(), Vector2::zero);
    if (const auto local = lit ? LocalRectOf(*m_transShade, *lit) : std::nullopt)
        hole = ShadeHole(all, *local);
    // Below the control, above it, and beside it to its left and its right.
    const Rect parts[ShadeParts] = {Rect::MinMax(all.min(), Vector2(all.xMax(), hole.yMin())),
                                    Rect::MinMax(Vector2(all.xMin(), hole.yMax()), all.max()),
                                    Rect::MinMax(Vector2(all.xMin(), hole.yMin()), Vector2(hole.xMin(), hole.yMax())),
                                    Rect::MinMax(Vector2(hole.xMax(), hole.yMin()), Vector2(all.xMax(), hole.yMax()))};
    for (int i = 0; i < ShadeParts; ++i) {
        const Handle<Node>& part = m_arrShade[i];
        if (!part)
            continue;
        part->SetAnchors(m_transShade->pivot(), m_transShade->pivot());
        part->SetOffsets(parts[i].min(), parts[i].max());
    }
}

void UITutorialGuidePointer::Place(const Node& target)
{
    if (!m_rectPointer || !m_rectPointer->parent())
        return;
    const Node& area = *m_rectPointer->parent();
    // The window makes the line its room before the box is placed, and lays out again at once, so that the box stands
    // in it from the first frame rather than over what the room moves away and then leaping into it.
    if (KeepRoom(target))
        Canvas::UpdateAll();
    const Rect onScreen = Canvas::ScreenRectOf(target);
    const auto local = LocalRectOf(area, onScreen);
    if (!local)
        return;
    m_rectPointer->SetAnchors(area.pivot(), area.pivot());
    m_rectPointer->SetOffsets(local->min(), local->max());
    const float pulse = Time::unscaledTime() < m_fPulseTime ? PulseScale : 1;
    m_rectPointer->localScale(Vector3::one * pulse);
    SetActiveEx(m_rectPointer, true);
    ShadeAround(onScreen);

    const List<Rect> others = OtherParts();
    // The hand also leaves the window's words in sight, as a hero's name below its card, and before them what the
    // control itself shows: its words and its badge, which the hand drawn onto a narrow phone's buttons hid ("Go",
    // "+1", the badge of Level up).
    List<Rect> aside = others;
    List<Rect> shown;
    List<Rect> words;
    // The window's words as far as they are in sight, which the box weighs above the buttons that they stand on.
    List<Rect> texts;
    // A tile or a card that is large beside the hand takes it over its own pictures, as a stage's tile under its bonus
    // tag; a button's are what it says. The words of either it leaves in sight, its finger resting on the control's
    // face: on the first stage's tile it lay over "Bonus".
    Rect handNow = m_transHand ? Canvas::ScreenRectOf(*m_transHand) : Rect::zero;
    if (m_transHand && m_transHand->localScale().x > 0)
        handNow = Rect(handNow.position(), handNow.size() / m_transHand->localScale().x);
    // In whole pixels, a control as wide as two hands being one: beside a hero's card as wide as that, the hand turned
    // to its side measured a fraction of a pixel larger than upright, and it leapt between two places each frame.
    const bool saysWhat = std::round(std::min(onScreen.width, onScreen.height)) <=
                          2 * std::round(std::max(handNow.width, handNow.height));
    const bool overPopup = IsOverAPopup(target);
    if (const Handle<Node> window = StepWindow(target)) {
        AddWindowsPictures(*window, overPopup, words);
        AddWindowsTexts(*window, overPopup, words, texts, shown, aside);
    }
    // Its badge is the mark on its corner, which reaches past its edge; a plate or a frame as large as half the card is
    // none, where the card's plate, a few pixels wider than its button, held the hand off the card's side and onto the
    // pieces bar below it. A large card keeps of its marks the plates of words on its edge, which read with their
    // words, with a little room around them, as the hand's outline is drawn past its measure: mended, at 1280x720 the
    // hand for the first stage lay over the end of its tile's Bonus tag beside the word.
    const Rect within = onScreen.WithRoomAround(EdgeRoundingPixels);
    for (const Handle<Image>& image : target.GetComponentsInChildren<Image>()) {
        const Rect place = Canvas::ScreenRectOf(*image->node());
        const bool mark = place.width < onScreen.width / 2 || place.height < onScreen.height / 2;
        if (!image->activeInHierarchy() || image->node() == m_target || !mark ||
            (within.Contains(place.min()) && within.Contains(place.max())))
            continue;
        // A plate of words keeps the room on a button too: the hand that rests at the guide's edge touched its "Next
        // step".
        if (HoldsWords(*image->node()))
            shown.Add(place.WithRoomAround(handNow.width * PlateRoom));
        else if (saysWhat)
            shown.Add(place);
    }
    // Over a popup the hand keeps off its body's stats and wells too, where another side leaves them in sight: it
    // pointed down onto the refinery's stats above its OK.
    Rect frame;
    Rect room;
    List<Rect> body;
    if (const Handle<Node> window = StepWindow(target); window && overPopup)
        FindPopupParts(*window, m_target, frame, room, body);
    // The window's gauges, which show a count as its words do but take no tap, the box leaves in sight as it does the
    // buttons, and the hand where that costs it no word or badge: on the Heroes page at 1280x720 the hand lay over the
    // hero's pieces bar below the card, and on an ultrawide hero page the box over the level's and the pieces' bars.
    const List<Rect> gauges = Gauges();
    List<Rect> lesser = body;
    lesser.AddRange(gauges);
    List<Rect> parts = others;
    parts.AddRange(gauges);
    // A row of marks that counts, as the guide's progress strip of dashes, reads as words do, and the hand keeps off it
    // as it does them: the hand for the guide's Go pointed down onto the button over the strip.
    const List<Rect> marks = Marks();
    aside.AddRange(marks);
    parts.AddRange(marks);
    // And the box weighs them as words: on a narrow phone the start's line lay over the chosen stage's stars.
    texts.AddRange(marks);
    // The bars that hold the window's buttons across it, which the box leaves whole: it stood on the top of the hub's
    // row of contents, whose tiles begin below the row's edge.
    parts.AddRange(Panels());
    // Over a popup, which may take the room of the hub's top bar where it has no other, the bar's balances and buttons
    // weigh as the window's own buttons do: on a narrow phone the box above the refinery's success popup lay over the
    // stamina, the gold and the crystals, where the room below the popup was free.
    if (const Handle<UIHubTopBar> bar = ShownTopBar(); bar && overPopup)
        AddShownParts(*bar->node(), Rect{0, 0, float(Screen::width()), float(Screen::height())}, parts);
    List<Rect> heads;
    List<Rect> figures;
    List<Rect> leaps;
    Figures(heads, figures, leaps);
    lesser.AddRange(heads);
    // Mended: the hand for Level up near the window's right edge, whose other sides the buttons beside it took, reached
    // in over the button's face up to its word, over half of the button, where resting at its edge over the end of the
    // level's bar hid nothing that either says; a button's face past the finger's inset weighs as those lesser parts.
    if (saysWhat && m_transHand && m_transHand->rect().width > 0) {
        const Rect face = onScreen.WithRoomAround(-GuideHandTipInset * handNow.width / m_transHand->rect().width);
        if (face.width > 0 && face.height > 0)
            lesser.Add(face);
    }
    const Rect hand = m_transHand ? PlaceHand(onScreen, aside, shown, lesser) : Rect::zero;
    if (m_transBox)
        PlaceBox(onScreen, hand, Subject(target), Titles(), parts, words, texts, PartsBeneath(), frame, room, body,
                 heads, figures, leaps);
}

void UITutorialGuidePointer::AddWindowsPictures(const Node& window, bool overPopup, List<Rect>& words) const
{
    // Its pictures, but those as large as half the window, which are its ground, and a popup's frame, whose shadow may
    // lie under the box: a box narrowed into a free band stood over the lock of the team's last slot and inside the
    // column of its combos.
    const Rect whole = Canvas::ScreenRectOf(window);
    const Handle<Node> panel = window.FindDescendant("Window");
    const Handle<Node> popupFrame = panel ? panel->Find("Frame") : nullptr;
    for (const Handle<Image>& image : window.GetComponentsInChildren<Image>()) {
        const Rect drawn = Canvas::ScreenRectOf(*image->node());
        if (!image->activeInHierarchy() || image->alpha() <= 0 || image->node()->IsChildOf(node()) ||
            image->node() == popupFrame || drawn.width * drawn.height >= whole.width * whole.height / 2)
            continue;
        // Over a popup, as far as its list shows it: the guide's rows below its view held the line off the band under
        // it.
        const Rect place = overPopup ? SeenInLists(*image->node(), drawn, &window) : drawn;
        if (place.width <= 0 || place.height <= 0)
            continue;
        // A panel's or a well's ground shows nothing of its own, and a box may stand on its empty inside; but not
        // across its edge, half on it: the box stood over the end of the equipment's materials well.
        if (IsGround(*image->node()))
            AddEdges(words, place);
        else
            words.Add(place);
    }
}

void UITutorialGuidePointer::AddWindowsTexts(const Node& window, bool overPopup, List<Rect>& words, List<Rect>& texts,
                                             List<Rect>& shown, List<Rect>& aside) const
{
    for (const Handle<Label>& label : window.GetComponentsInChildren<Label>()) {
        const Handle<Node> text = label->node();
        const auto ink = label->activeInHierarchy() && !text->IsChildOf(node()) ? InkOnScreen(*label) : std::nullopt;
        if (!ink)
            continue;
        AddSeen(texts, *text, *ink, window);
        (text->IsChildOf(m_target) ? shown : aside).Add(*ink);
        // Over a popup, as far as its list shows it, as its pictures are.
        if (const Rect seen = overPopup ? SeenInLists(*text, *ink, &window) : *ink; seen.width > 0 && seen.height > 0)
            words.Add(seen);
    }
}

bool UITutorialGuidePointer::KeepRoom(const Node& target)
{
    const Handle<Node> window = m_szRoom.empty() || !m_transBox ? nullptr : StepWindow(target);
    const Handle<Node> room = window ? window->FindDescendant(m_szRoom) : nullptr;
    const Handle<Node> holder = room ? room->parent() : nullptr;
    const Handle<Node> canvas = m_transBox ? m_transBox->parent() : nullptr;
    if (!holder || !canvas || holder->rect().height <= 0 || m_transBox->rect().width <= 0) {
        const bool shown = m_room && m_room->activeSelf();
        SetActiveEx(std::exchange(m_room, nullptr), false);
        return shown;
    }
    NoteBoxSize();
    // As tall as the box stands where nothing else takes its place: on a phone's canvas, narrower than the box, the
    // line alone; on a wider one the whole box, as wide as the subject leaves it. What stands above the room keeps the
    // rest of the height, which it has whole while no line speaks: the robot missions' cards kept a band at the well's
    // foot for the line on every shape, a third of the well at 1280x720.
    const Rect area = Canvas::ScreenRectOf(*canvas);
    const float boxScale = Canvas::ScreenRectOf(*m_transBox).width / m_transBox->rect().width;
    const float scale = Canvas::ScreenRectOf(*holder).height / holder->rect().height;
    if (boxScale <= 0 || scale <= 0)
        return false;
    // Over a popup, the room is kept only where neither of the popup's sides holds the box, as an ultrawide screen's
    // do, where the room stood empty beside the box; and there the box leaves its portrait out, so that the popup's
    // list gives up less of its height.
    const bool overPopup = IsOverAPopup(*window);
    if (overPopup && PopupSideHoldsTheBox(*window, area, boxScale)) {
        const bool shown = m_room && m_room->activeSelf();
        SetActiveEx(std::exchange(m_room, nullptr), false);
        return shown;
    }
    const bool phone = IsPhoneCanvas(area.width / boxScale);
    const float width = BoxWidthBeside(area, Subject(target), boxScale) / boxScale;
    const BoxShape shape = phone ? BoxShape::Line : overPopup ? BoxShape::Bare : BoxShape::Whole;
    const float line = (BoxHeightAt(width, shape) + GuideBoxGap) * boxScale;
    const float height = static_cast<float>(Math::CeilToInt(line / scale));
    const bool changed = !room->activeSelf() || room->sizeDelta().y != height;
    if (room->sizeDelta().y != height)
        room->sizeDelta({room->sizeDelta().x, height});
    SetActiveEx(room, true);
    m_room = room;
    return changed;
}

std::optional<Rect> UITutorialGuidePointer::RoomKeptInAPopup(const Rect& frame) const
{
    // At 1024x768 the box over the guide's popup stood below that room, on the popup's foot, with its portrait.
    if (frame.width <= 0 || !m_room || !m_room->activeInHierarchy())
        return std::nullopt;
    return Canvas::ScreenRectOf(*m_room);
}

bool UITutorialGuidePointer::PopupSideHoldsTheBox(const Node& window, const Rect& area, float scale) const
{
    Rect frame;
    Rect room;
    List<Rect> body;
    FindPopupParts(window, m_target, frame, room, body);
    if (frame.width <= 0)
        return false;
    // As narrow as the box may stand beside a popup, its portrait giving up what it can.
    const float portraitGives = m_transPortrait ? std::max(0.0f, m_fPortraitSide - LeastPortrait) : 0.0f;
    const float whole = std::min(m_fBoxWidth * scale, area.width - 2 * GuideBoxSideRoom * scale);
    const float least = std::min(whole, (PopupBoxWidth - portraitGives) * scale);
    const float toLeft = frame.xMin() - GuideBoxGap * scale - (area.xMin() + GuideBoxSideRoom * scale);
    const float toRight = area.xMax() - GuideBoxSideRoom * scale - (frame.xMax() + GuideBoxGap * scale);
    return std::max(toLeft, toRight) >= least;
}

List<Rect> UITutorialGuidePointer::PartsBeneath()
{
    const Handle<Node> window = TargetWindow();
    if (!window || !IsOverAPopup(*window)) {
        m_arrBeneath.Clear();
        return {};
    }
    if (m_beneathOf != window) {
        m_beneathOf = window;
        m_arrBeneath.Clear();
        for (const auto& other : SceneManager::FindComponents<UIFocusWindow>()) {
            if (other->node() != window && !IsOverAPopup(*other->node()) && !other->node()->IsChildOf(node()))
                m_arrBeneath.AddRange(other->node()->GetComponentsInChildren<Control>());
        }
    }
    List<Rect> parts;
    for (const auto& control : m_arrBeneath) {
        if (control && control->isUsable() && control->activeInHierarchy())
            parts.Add(Canvas::ScreenRectOf(*control->node()));
    }
    return parts;
}

namespace {

/// `PlaceGuideHand` for a hand of `size`, which gives in `least` what the place chosen covers, weighed.
GuideHandPlace PlaceHandOfSize(const Rect& control, float size, float scale, const List<Rect>& avoid,
                               const List<Rect>& shown, const Rect& screen, const List<Rect>& lesser, double& least)
{
    // From the first of these where the hand lies within the screen and over nothing to avoid, where it stood over the
    // button next to the control (Auto repeat above a start, Friends below the guide) whose tap its pulse then invited.
    // Along each side its finger slides off the middle of the control's edge before the next side is tried, and where
    // each side is taken it reaches further in, onto the control.
    constexpr float DepthStep = 8;
    constexpr float SlideStep = 8;
    struct Side {
        Vector2 anchor, away;
        float turn;
    };
    const bool lower = control.center().y < screen.center().y;
    const Side below{{0.5f, 0}, {0, -1}, 0};
    const Side above{{0.5f, 1}, {0, 1}, 180};
    const Side sides[] = {
        lower ? above : below, lower ? below : above, {{0, 0.5f}, {-1, 0}, -90}, {{1, 0.5f}, {1, 0}, 90}};
    // The finger's reach from the hand's middle, in design units.
    const float reach = scale > 0 ? GuideHandTipReach * size / scale : 0;
    const auto placeOf = [&](const Side& side, float depth, float slide) {
        const Vector2 along{std::abs(side.away.y), std::abs(side.away.x)};
        const Vector2 edge{control.x + control.width * side.anchor.x, control.y + control.height * side.anchor.y};
        const Vector2 tip = edge + (along * slide - side.away * depth) * scale;
        const Vector2 centre = tip + side.away * reach * scale;
        const Vector2 drawn = along * (GuideHandHalfWidth * size) +
                              Vector2(std::abs(side.away.x), std::abs(side.away.y)) * (GuideHandTipReach * size);
        return GuideHandPlace{side.anchor,
                              side.away,
                              side.turn,
                              reach - depth,
                              slide,
                              tip,
                              Rect{centre.x - size / 2, centre.y - size / 2, size, size},
                              Rect{centre.x - drawn.x, centre.y - drawn.y, 2 * drawn.x, 2 * drawn.y}};
    };
    // The finger rests on the control's face, GuideHandTipInset in from its edge and no nearer its corners than a
    // quarter of the edge, where it pointed at the corner of the guide's Go from beside it; it reaches in no further
    // than the hand lying wholly on the control, and to the middle of a control too thin for that inset.
    const auto extent = [&](float length) { return scale > 0 ? length / scale : 0; };
    const auto depthsFor = [&](const Side& side) {
        const float across = extent(side.away.x == 0 ? control.height : control.width);
        if (across < 2 * GuideHandTipInset)
            return List<float>{across / 2};
        const float deepest = std::min(across - GuideHandTipInset, reach + extent(size) / 2);
        List<float> depths;
        for (float depth = GuideHandTipInset; depth < deepest; depth += DepthStep)
            depths.Add(depth);
        depths.Add(deepest);
        return depths;
    };
    const auto slidesFor = [&](const Side& side) {
        const float length = extent(side.away.x == 0 ? control.width : control.height);
        const float most = length / 2 - std::max(GuideHandTipInset, length / 4);
        List<float> slides{0};
        for (float slide = SlideStep; slide <= most; slide += SlideStep) {
            slides.Add(slide);
            slides.Add(-slide);
        }
        return slides;
    };
    const auto costOf = [&](const GuideHandPlace& hand) {
        const Rect& place = hand.drawn;
        double cost = OverlapArea(hand.place, screen) < size * size - 1 ? 1e12 : 0;
        for (const Rect& other : avoid)
            cost += double(OverlapArea(place, other));
        // The control's own words hidden say nothing of where the hand points.
        for (const Rect& part : shown)
            cost += double(OverlapArea(place, part)) * 1e3;
        for (const Rect& part : lesser)
            cost += double(OverlapArea(place, part)) / 16;
        return cost;
    };
    struct Way {
        Side side;
        List<float> depths, slides;
    };
    List<Way> ways;
    int rounds = 0;
    for (const Side& side : sides) {
        ways.Add({side, depthsFor(side), slidesFor(side)});
        rounds = std::max(rounds, ways.Last().depths.Count());
    }
    GuideHandPlace chosen = placeOf(sides[0], ways[0].depths[0], 0);
    least = -1;
    for (int round = 0; round < rounds; ++round) {
        for (const Way& way : ways) {
            if (round >= way.depths.Count())
                continue;
            for (const float slide : way.slides) {
                const GuideHandPlace place = placeOf(way.side, way.depths[round], slide);
                const double cost = costOf(place);
                if (least < 0 || cost < least) {
                    least = cost;
                    chosen = place;
                }
                if (least == 0)
                    return chosen;
            }
        }
    }
    return chosen;
}

} // namespace

// Mended: on a narrow phone the hand for the quests' first tab, which the window's edge, the hub's balances above it
// and the next tab beside it leave only the side over the list, lay over the first row's name below it; where a
// smaller hand finds a side that covers nothing, it is drawn as small as that, down to three quarters.
GuideHandPlace PlaceGuideHand(const Rect& control, float size, float scale, const List<Rect>& avoid,
                              const List<Rect>& shown, const Rect& screen, const List<Rect>& lesser)
{
    constexpr float Smaller[] = {0.875f, 0.75f};
    double least = 0;
    const GuideHandPlace whole = PlaceHandOfSize(control, size, scale, avoid, shown, screen, lesser, least);
    if (least <= 0)
        return whole;
    for (const float shrink : Smaller) {
        double cost = 0;
        const GuideHandPlace smaller =
            PlaceHandOfSize(control, size * shrink, scale, avoid, shown, screen, lesser, cost);
        if (cost <= 0)
            return smaller;
    }
    return whole;
}

Rect UITutorialGuidePointer::PlaceHand(const Rect& control, const List<Rect>& others, const List<Rect>& shown,
                                       const List<Rect>& lesser)
{
    const Rect now = Canvas::ScreenRectOf(*m_transHand);
    // As large as the hand is drawn at its full size.
    const float drawnAt = m_transHand->localScale().x > 0 ? m_transHand->localScale().x : 1;
    const float scale = m_transHand->rect().width > 0 ? now.width / drawnAt / m_transHand->rect().width : 0;
    // Mended: at 800x600 the hand under the team's Start stood with its cuff at the window's foot, which read as cut
    // off; it keeps a margin within the window's edges.
    const float edge = GuideHandEdgeRoom * scale;
    const Rect screen{edge, edge, float(Screen::width()) - 2 * edge, float(Screen::height()) - 2 * edge};
    const float size = m_transHand->rect().width * scale;
    const GuideHandPlace chosen = PlaceGuideHand(control, size, scale, others, shown, screen, lesser);
    const Vector2 along{std::abs(chosen.away.y), std::abs(chosen.away.x)};
    m_transHand->localScale(Vector3::one * (size > 0 ? chosen.place.width / size : 1));
    m_transHand->SetAnchors(chosen.anchor, chosen.anchor);
    m_transHand->pivot({0.5f, 0.5f});
    m_transHand->anchoredPosition(chosen.away * chosen.offset + along * chosen.slide);
    m_transHand->localRotation(Quaternion::Euler(0, 0, chosen.turn));
    m_handDrawn = chosen.drawn;
    m_handTip = chosen.tip;
    return chosen.place;
}

Handle<Node> UITutorialGuidePointer::StepWindow(const Node& target)
{
    const auto hub = UILobbyScene::lobbySceneUI();
    if (const Handle<UIFocusWindow> window = target.GetComponentInParent<UIFocusWindow>();
        window && window.get() != hub.get())
        return window->node();
    // The hub is a step's window too, where its steps kept clear of nothing but their control; while a window stands
    // over it, as for the top bar's back button, that window is, whose parts hide the hub's and those of the screens
    // below it: the hero's tabs below the refinery held the hand onto the back button.
    if (!hub || !target.IsChildOf(hub->node()))
        return nullptr;
    if (const auto window = UIFocusWindow::GetFocusedWindow(); window && window->activeInHierarchy())
        return window->node();
    return hub->node();
}

List<Rect> UITutorialGuidePointer::OtherParts() const
{
    List<Rect> parts;
    const Handle<Node> window = TargetWindow();
    if (!window)
        return parts;
    const auto addControls = [&](const Node& holder) {
        for (const Handle<Control>& control : holder.GetComponentsInChildren<Control>()) {
            const Handle<Node> node = control->node();
            // The guide's own hand, which a guide over the hub stands among the hub's parts, is no other part.
            // A list's entries scrolled out of its view are out of sight: the team's rows below a narrow phone's list
            // weighed as if they stood over its combos.
            if (control->isUsable() && node != m_target && !node->IsChildOf(m_target) && !m_target->IsChildOf(node) &&
                !node->IsChildOf(this->node()))
                AddSeen(parts, *node, Canvas::ScreenRectOf(*node), holder);
        }
    };
    addControls(*window);
    // The hub's top bar stands over its screens, whose steps have the bar's buttons beside their controls too: on a
    // narrow phone the hand for the back button lay over the gold's balance below it, and the hand for a hero's weapon
    // over the crystals' above the slot. A popup stands over the bar.
    const auto hub = UILobbyScene::lobbySceneUI();
    const Handle<UIHubTopBar> bar = hub ? hub->node()->GetComponentInChildren<UIHubTopBar>() : nullptr;
    if (bar && window != hub->node() && !IsOverAPopup(*window))
        addControls(*bar->node());
    parts.AddRange(TitlesIn(*window));
    return parts;
}

void UITutorialGuidePointer::Figures(List<Rect>& heads, List<Rect>& bodies, List<Rect>& leaps) const
{
    const Handle<Node> window = TargetWindow();
    if (!window)
        return;
    const auto onScreen = [](const Node& slot, const Rect& inSlot) {
        const Vector2 first = Canvas::LocalToScreen(slot, inSlot.min());
        const Vector2 second = Canvas::LocalToScreen(slot, inSlot.max());
        return Rect::MinMax(Vector2::Min(first, second), Vector2::Max(first, second));
    };
    for (const Handle<UICharacterModel>& figure : window->GetComponentsInChildren<UICharacterModel>()) {
        if (!figure->activeInHierarchy())
            continue;
        const auto standing = figure->StandingInSlot();
        if (!standing)
            continue;
        const Node& slot = *figure->node();
        const Rect whole = onScreen(slot, *standing);
        // A hero's head is about half its height, as they are drawn.
        AddOnScreen(heads, {whole.x, whole.yMax() - whole.height / 2, whole.width, whole.height / 2});
        AddOnScreen(bodies, {whole.x, whole.y, whole.width, whole.height / 2});
        // And the room that its moves reach, its leap too: on a tall screen the refinery's first line stood at the
        // window's top above the standing hero, and his finishing leap rose under it.
        if (const auto moving = figure->MovingInSlot())
            AddOnScreen(leaps, onScreen(slot, *moving));
    }
}

List<Rect> UITutorialGuidePointer::Panels() const
{
    List<Rect> parts;
    const Handle<Node> window = TargetWindow();
    if (!window)
        return parts;
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    const Rect whole = Canvas::ScreenRectOf(*window).Intersection(screen);
    const auto drawn = [](const Node& node) {
        const Handle<Image> image = node.GetComponent<Image>();
        return image && image->enabled() && image->alpha() > 0;
    };
    // Drawn by an image of its own, or by one that fills it behind its parts, as the hub's row of contents is.
    const auto backed = [&](const Node& node) {
        if (drawn(node))
            return true;
        const Rect rect = Canvas::ScreenRectOf(node);
        for (int i = 0; i < node.childCount(); ++i) {
            const Node& child = node.childAt(i);
            if (child.activeInHierarchy() && child.childCount() == 0 && drawn(child) &&
                Canvas::ScreenRectOf(child) == rect)
                return true;
        }
        return false;
    };
    List<Handle<Node>> found;
    for (const Handle<Control>& control : window->GetComponentsInChildren<Control>()) {
        if (!control->isUsable() || control->node()->IsChildOf(this->node()))
            continue;
        for (Handle<Node> at = control->node()->parent(); at && at != window; at = at->parent()) {
            if (!backed(*at))
                continue;
            if (!found.Contains(at))
                found.Add(at);
            break;
        }
    }
    // A bar across the whole window, as the hub's row of contents is: a panel within the window's edges, as a list's
    // beside its other panels, is the ground that its parts stand on, and the box may stand on its empty part, as it
    // did over the team's empty list; and so is one as large as half the window.
    const auto across = [&](const Rect& rect) {
        return (rect.xMin() <= whole.xMin() + 1 && rect.xMax() >= whole.xMax() - 1) ||
               (rect.yMin() <= whole.yMin() + 1 && rect.yMax() >= whole.yMax() - 1);
    };
    for (const Handle<Node>& panel : found) {
        const Rect rect = Canvas::ScreenRectOf(*panel).Intersection(screen);
        if (rect.width > 0 && rect.height > 0 && !m_target->IsChildOf(panel) && across(rect) &&
            rect.width * rect.height < whole.width * whole.height / 2)
            parts.Add(rect);
    }
    return parts;
}

List<Rect> UITutorialGuidePointer::Gauges() const
{
    List<Rect> parts;
    const Handle<Node> window = TargetWindow();
    if (!window)
        return parts;
    for (const Handle<Slider>& gauge : window->GetComponentsInChildren<Slider>()) {
        const Handle<Node> node = gauge->node();
        if (!gauge->isUsable() && gauge->activeInHierarchy() && !node->IsChildOf(m_target) &&
            !node->IsChildOf(this->node()))
            AddOnScreen(parts, Canvas::ScreenRectOf(*node));
    }
    return parts;
}

List<Rect> UITutorialGuidePointer::Marks() const
{
    List<Rect> parts;
    const Handle<Node> window = TargetWindow();
    if (!window)
        return parts;
    constexpr int LeastMarks = 3;
    List<Handle<Node>> rows;
    for (const Handle<Image>& image : window->GetComponentsInChildren<Image>()) {
        const Handle<Node> row = image->node()->parent();
        if (!row || rows.Contains(row) || !image->activeInHierarchy() || row->IsChildOf(m_target) ||
            row->IsChildOf(this->node()) || !Layout::Places(*image->node()))
            continue;
        rows.Add(row);
        List<Rect> marks;
        bool alike = true;
        for (int i = 0; alike && i < row->childCount(); ++i) {
            const Node& mark = row->childAt(i);
            if (!mark.activeInHierarchy())
                continue;
            const Rect rect = Canvas::ScreenRectOf(mark);
            alike = mark.GetComponent<Image>() && !mark.GetComponentInChildren<Control>() &&
                    (marks.IsEmpty() || (std::round(rect.width) == std::round(marks[0].width) &&
                                         std::round(rect.height) == std::round(marks[0].height) &&
                                         std::round(rect.y) == std::round(marks[0].y)));
            marks.Add(rect);
        }
        if (alike && marks.Count() >= LeastMarks) {
            for (const Rect& mark : marks)
                AddOnScreen(parts, mark);
        }
    }
    return parts;
}

List<UITutorialGuidePointer::ScrollingList> UITutorialGuidePointer::ScrollingLists() const
{
    List<ScrollingList> lists;
    const Handle<Node> window = TargetWindow();
    if (!window)
        return lists;
    for (const Handle<ScrollView>& list : window->GetComponentsInChildren<ScrollView>()) {
        const Handle<Node> view = list->viewport();
        if (!list->activeInHierarchy() || !view || !list->content() || list->node()->IsChildOf(node()))
            continue;
        const Vector2 room = view->size();
        const Vector2 held = list->content()->size();
        const bool vertical = list->vertical() && held.y > room.y + 1;
        if (!vertical && !(list->horizontal() && held.x > room.x + 1))
            continue;
        const Rect seen =
            Canvas::ScreenRectOf(*view).Intersection({0, 0, float(Screen::width()), float(Screen::height())});
        if (seen.width <= 0 || seen.height <= 0)
            continue;
        // The longest of its entries, which a view shorter than that never shows whole.
        float entry = 0;
        const Node& content = *list->content();
        for (int i = 0; i < content.childCount(); ++i) {
            if (const Node& shown = content.childAt(i); shown.activeInHierarchy()) {
                const Rect rect = Canvas::ScreenRectOf(shown);
                entry = std::max(entry, vertical ? rect.height : rect.width);
            }
        }
        lists.Add({seen, entry, vertical});
    }
    return lists;
}

bool UITutorialGuidePointer::ScrollingList::ShowsAnEntryBeside(const Rect& box) const
{
    const Rect shared = view.Intersection(box);
    if (shared.width <= 0 || shared.height <= 0)
        return true;
    const float before = vertical ? shared.yMin() - view.yMin() : shared.xMin() - view.xMin();
    const float after = vertical ? view.yMax() - shared.yMax() : view.xMax() - shared.xMax();
    return std::max(before, after) >= entry;
}

List<Rect> UITutorialGuidePointer::SpareParts() const
{
    List<Rect> parts;
    const Handle<Node> window = m_szSpare.empty() ? nullptr : TargetWindow();
    if (!window)
        return parts;
    std::istringstream names(m_szSpare);
    for (std::string name; names >> name;) {
        for (const auto& component : window->GetComponentsInChildren<Component>()) {
            const Node& node = *component->node();
            if (node.activeInHierarchy() && node.GoesBy(name))
                AddOnScreen(parts, Canvas::ScreenRectOf(node));
        }
    }
    return parts;
}

List<Rect> UITutorialGuidePointer::Titles() const
{
    const Handle<Node> window = TargetWindow();
    return window ? TitlesIn(*window) : List<Rect>();
}

List<Rect> UITutorialGuidePointer::Subject(const Node& target) const
{
    List<Rect> parts;
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    const Handle<Node> window = StepWindow(target);
    // A step of a popup's list that the list has scrolled out of its view is out of sight: the guide's rows below its
    // list, under the band that the popup keeps at its foot for the line, held the line off the band.
    const Node* lists = window && IsOverAPopup(*window) ? window.get() : nullptr;
    // Every grid that a subject holds is in sight whole, its room beside its entries too, as far as the masks within
    // the subject show it: a grid's entries may come and go as the player acts, as the team's combos as heroes are
    // placed, and on a tall screen the team's line lay over the combos' line beside its one combo, where the next
    // stood.
    const auto add = [&](const Node& node) {
        AddShownParts(node, screen, parts, lists);
        for (const Handle<UIGridRoot>& grid : node.GetComponentsInChildren<UIGridRoot>()) {
            if (grid->activeInHierarchy())
                AddSeen(parts, *grid->node(), Canvas::ScreenRectOf(*grid->node()).Intersection(screen), node);
        }
    };
    std::istringstream names(m_szAbout);
    for (std::string name; names >> name;) {
        const Node* around = &target;
        while (around && !around->GoesBy(name))
            around = around->parent().get();
        if (around) {
            add(*around);
            continue;
        }
        if (!window)
            continue;
        List<const Node*> seen;
        for (const auto& component : window->GetComponentsInChildren<Component>()) {
            const Node& node = *component->node();
            if (!seen.Contains(&node) && node.activeInHierarchy() && node.GoesBy(name)) {
                seen.Add(&node);
                add(node);
            }
        }
    }
    return parts;
}

float UITutorialGuidePointer::PortraitSideAt(float width, BoxShape shape) const
{
    if (!m_transPortrait || m_fPortraitSide <= 0 || shape != BoxShape::Whole)
        return 0;
    const float gives = std::max(0.0f, m_fPortraitSide - LeastPortrait);
    const float lacking = std::max(0.0f, PopupBoxWidth - width);
    // Narrower than a box with the least portrait, the line takes the portrait's room.
    return lacking > gives ? 0 : m_fPortraitSide - lacking;
}

void UITutorialGuidePointer::ShapeBox(float width, BoxShape shape)
{
    m_transBox->sizeDelta({width, m_transBox->sizeDelta().y});
    m_eBoxShape = shape;
    if (const Handle<Layout> layout = m_transBox->GetComponent<Layout>()) {
        if (!m_boxPadding)
            m_boxPadding = layout->padding();
        Padding padding = *m_boxPadding;
        if (shape == BoxShape::Close || shape == BoxShape::Line) {
            padding.top = std::min(padding.top, ClosePadding);
            padding.bottom = std::min(padding.bottom, ClosePadding);
        }
        if (padding.top != layout->padding().top || padding.bottom != layout->padding().bottom)
            layout->padding(padding);
    }
    ShowNamePlate(shape != BoxShape::Line);
    if (!m_transPortrait)
        return;
    const float side = PortraitSideAt(width, shape);
    if (side > 0 && m_transPortrait->sizeDelta() != Vector2(side, side))
        m_transPortrait->sizeDelta({side, side});
    m_transPortrait->SetActive(side > 0);
}

void UITutorialGuidePointer::ShowNamePlate(bool shown)
{
    const Handle<Node> plate = m_transBox->FindDescendant(NamePlate);
    const Handle<Label> name = plate ? plate->GetComponentInChildren<Label>(true) : nullptr;
    if (!name)
        return;
    const Handle<Label> line = m_transBox->GetComponentsInChildren<Label>(true).Find(
        [&](const Handle<Label>& label) { return label != name && !label->node()->IsChildOf(plate); });
    if (line) {
        m_speaker.Show(plate, *name, *line, shown);
        return;
    }
    // A line without a speaker has no plate to show.
    const bool named = name->plainText().find_first_not_of(" \n") != std::string::npos;
    if (plate->activeSelf() != (shown && named))
        plate->SetActive(shown && named);
}

void UITutorialGuidePointer::NoteBoxSize()
{
    if (m_fBoxWidth <= 0)
        m_fBoxWidth = m_transBox->rect().width;
    if (m_transPortrait && m_fPortraitSide <= 0)
        m_fPortraitSide = m_transPortrait->sizeDelta().x;
}

bool UITutorialGuidePointer::IsPhoneCanvas(float width) const
{
    return width - 2 * GuideBoxSideRoom < m_fBoxWidth - 1;
}

float UITutorialGuidePointer::BoxWidthBeside(const Rect& area, const List<Rect>& subject, float scale) const
{
    // A canvas narrower than the box, as a narrow phone's is, takes it whole within its sides, where the box ran past
    // the right edge and cut its line off.
    const float width = std::min(m_fBoxWidth * scale, area.width - 2 * GuideBoxSideRoom * scale);
    if (subject.IsEmpty())
        return width;
    float subjectLeft = subject.Get(0).xMin();
    float subjectRight = subject.Get(0).xMax();
    for (const Rect& part : subject) {
        subjectLeft = std::min(subjectLeft, part.xMin());
        subjectRight = std::max(subjectRight, part.xMax());
    }
    // Beside a panel that leaves too little room for the whole box, the box narrows to the wider free side.
    const float freeLeft = subjectLeft - area.xMin() - 2 * GuideBoxSideRoom * scale;
    const float freeRight = area.xMax() - subjectRight - 2 * GuideBoxSideRoom * scale;
    const float free = std::max(freeLeft, freeRight);
    return free < width && free >= MinBoxWidth * scale ? free : width;
}

float UITutorialGuidePointer::BoxHeightAt(float width, BoxShape shape)
{
    Node& box = *m_transBox;
    std::string line;
    for (const Handle<Label>& label : box.GetComponentsInChildren<Label>())
        line += label->plainText() + "\n";
    const Vector2 screen{float(Screen::width()), float(Screen::height())};
    if (line != m_szMeasuredLine || screen != m_measuredScreen) {
        m_boxHeights.Clear();
        m_szMeasuredLine = line;
        m_measuredScreen = screen;
    }
    const int rounded = int(std::lround(width));
    const int key = rounded * 4 + int(shape);
    if (const float* known = m_boxHeights.Find(key))
        return *known;
    // Laid out at that width and put back as it was.
    Node& room = box.parent() ? *box.parent() : box;
    const float given = box.sizeDelta().x;
    const BoxShape givenShape = m_eBoxShape;
    ShapeBox(float(rounded), shape);
    Layout::Rebuild(room);
    const float height = box.rect().height;
    ShapeBox(given, givenShape);
    Layout::Rebuild(room);
    m_boxHeights.Set(key, height);
    return height;
}

/// The search for the line's box's place: what the box leaves in sight and weighs its places by, the columns and rows
/// of places that it tries, and the place that it has chosen so far.
struct UITutorialGuidePointer::BoxSearch {
    struct Column {
        float x, width;
        /// Narrower than a box should be but to leave a popup's body whole, which it stands only where it does.
        bool narrowed = false;
        /// Without its portrait, whose line wraps into fewer rows, or closer round its line too.
        BoxShape shape = BoxShape::Whole;
    };
    /// A row is an edge of the box: its top, or its foot.
    struct Row {
        float edge;
        bool fromTop;
    };

    UITutorialGuidePointer& pointer;
    const Rect& control;
    const Rect& hand;
    const List<Rect>& subject;
    const List<Rect>& titles;
    const List<Rect>& others;
    const List<Rect>& words;
    const List<Rect>& texts;
    const List<Rect>& beneath;
    const Rect& frame;
    const Rect& room;
    const List<Rect>& body;
    const List<Rect>& heads;
    const List<Rect>& figures;
    const List<Rect>& leaps;

    /// The canvas on screen, the box's own size at its width there, and the design unit in screen pixels.
    Rect area;
    Rect now;
    float scale = 1;
    float portraitGives = 0;
    bool phone = false;
    /// Whether the control stands in the canvas's lower half, so that the box looks for its place from the top down;
    /// screen pixels count from the bottom.
    bool lower = false;
    bool overPopup = false;
    float ceiling = 0, bottom = 0, left = 0, right = 0;
    List<Column> columns;
    List<Row> rows;
    /// What the line speaks of and the window's title, and the rows just above and below each of them.
    List<Rect> kept;
    List<Row> besideKept;
    List<ScrollingList> lists;
    List<Rect> spare;
    List<Rect> bars;

    bool found = false;
    double best = 0;
    double bestBeneath = 0;
    Rect chosen;
    BoxShape chosenShape = BoxShape::Whole;

    /// What a box narrowed into a free band stands clear of, and how that band was chosen.
    List<Rect> solid;
    std::optional<Rect> keptRoom;
    bool banded = false;
    bool chosenOverFrame = false;
    bool chosenInRoom = false;

    /// Measures the canvas and the box; false where the box has no place to look for.
    bool Measure();
    void AddColumns();
    void AddRows();
    void AddBelowTo(List<Row>& into, float edge) const;
    void AddAboveTo(List<Row>& into, float edge) const;
    bool CoversSubject(const Row& row);
    float HeightOf(const Column& column) { return pointer.BoxHeightAt(column.width / scale, column.shape) * scale; }
    Rect PlaceOf(const Column& column, const Row& row);
    double WeightOf(const Rect& place, const Rect& part) const;
    double CostOf(const Rect& place) const;
    bool HidesBody(const Rect& place) const;
    double WordsUnder(const Rect& place) const;
    double BeneathOf(const Rect& place) const { return CoveredBeneathOutside(place, beneath, frame); }
    void ChooseAtTheEdges();
    void ChooseBesideWhatItSpeaksOf(const List<Column>& shapes, double hidden);
    void ChooseAFreeBandBetweenTheEdges();
    void ChooseANarrowedBand();
    void AddSolidParts();
    void SearchBands(std::initializer_list<BoxShape> shapes, float narrowest = NarrowestBox);
    void SearchBandsApart(std::initializer_list<BoxShape> shapes, float narrowest, float apart);
    List<float> BandEdges(float shortest, float apart) const;
    Rect BandAt(float edge, float at, float width, BoxShape shape, float narrowest, float apart);
    void WeighBand(const Rect& place, BoxShape shape);
    void ChooseACloserBox();
    void ChooseTheLineAlone(const List<Column>& close);
};

bool UITutorialGuidePointer::BoxSearch::Measure()
{
    const Node& box = *pointer.m_transBox;
    if (!box.parent() || box.rect().width <= 0)
        return false;
    area = Canvas::ScreenRectOf(*box.parent());
    now = Canvas::ScreenRectOf(box);
    scale = now.width / box.rect().width;
    if (scale <= 0 || area.width <= 0)
        return false;
    pointer.NoteBoxSize();
    portraitGives = pointer.m_transPortrait ? std::max(0.0f, pointer.m_fPortraitSide - LeastPortrait) : 0.0f;
    phone = pointer.IsPhoneCanvas(area.width / scale);
    // As tall as its line at the canvas's width, whatever width it has now.
    now.width = std::min(pointer.m_fBoxWidth * scale, area.width - 2 * GuideBoxSideRoom * scale);
    now.height = pointer.BoxHeightAt(now.width / scale) * scale;
    now.width = pointer.BoxWidthBeside(area, subject, scale);
    // The box's own half first, the side that the control leaves free first.
    lower = control.center().y < area.center().y;
    // Below the hub's top bar, which a narrow phone's balances make two lines tall: the box kept a one-line bar's room
    // and lay over the balances and the hero's name below them.
    ceiling = area.yMax() - GuideBoxTopRoom * scale;
    if (const auto foot = TopBarFoot())
        ceiling = std::min(ceiling, *foot - GuideBoxGap * scale);
    bottom = area.yMin() + GuideBoxBottomRoom * scale;
    left = area.xMin() + GuideBoxSideRoom * scale;
    right = area.xMax() - GuideBoxSideRoom * scale;
    overPopup = pointer.m_target && IsOverAPopup(*pointer.m_target);
    return true;
}

void UITutorialGuidePointer::BoxSearch::AddColumns()
{
    constexpr float Gap = GuideBoxGap;
    const bool controlLeft = control.center().x < area.center().x;
    columns = {{area.center().x - now.width / 2, now.width},
               {controlLeft ? right - now.width : left, now.width},
               {controlLeft ? left : right - now.width, now.width}};
    // Over a popup the box keeps the popup in sight where a band beside, above or below it is free, and its body's
    // icons, stats and words before its frame where none is, narrowed to the room beside it as far as a narrow phone's
    // box: at 1280x720 it lay over the equipment popup's weapon and stats, and over the refinery's success popup's
    // lower corner where it could have stood nearer the window's edge. Mended too: the refinery's success popup left a
    // 16:9 window's side 328 units, and the box, held to 384, lay 48 pixels over its corner at 1280x720; its portrait
    // now gives up the rest, and a side narrower even so takes no box.
    if (frame.width > 0) {
        const float least = std::min(now.width, (PopupBoxWidth - portraitGives) * scale);
        const float toRight = std::min(right - frame.xMax() - Gap * scale, now.width);
        const float toLeft = std::min(frame.xMin() - Gap * scale - left, now.width);
        if (toRight >= least && toRight < now.width)
            columns.Add({right - toRight, toRight, toRight < MinBoxWidth * scale});
        if (toLeft >= least && toLeft < now.width)
            columns.Add({left, toLeft, toLeft < MinBoxWidth * scale});
    }
    // Beside the control and its hand, narrowed to the room there, as beside a popup's button at its foot where the
    // popup filled the window's middle and the box lay over its title.
    const float besideLeft = std::min(control.xMin(), hand.width > 0 ? hand.xMin() : control.xMin()) - Gap * scale;
    const float besideRight = std::max(control.xMax(), hand.width > 0 ? hand.xMax() : control.xMax()) + Gap * scale;
    const float narrowest = (frame.width > 0 ? PopupBoxWidth : MinBoxWidth) * scale;
    if (const float width = std::min(now.width, besideLeft - left); width >= narrowest && width < now.width)
        columns.Add({besideLeft - width, width, width < MinBoxWidth * scale});
    if (const float width = std::min(now.width, right - besideRight); width >= narrowest && width < now.width)
        columns.Add({besideRight, width, width < MinBoxWidth * scale});
    // Each also without its portrait, shorter, where that covers less; of places alike, the one with it: at 1280x720
    // the guide's line lay over the fourth step's name and its button, which a box a row shorter leaves in sight.
    if (pointer.m_transPortrait) {
        for (int i = 0, count = columns.Count(); i < count; ++i) {
            Column bare = columns[i];
            bare.shape = BoxShape::Bare;
            columns.Add(bare);
        }
    }
}

double UITutorialGuidePointer::BoxSearch::WeightOf(const Rect& place, const Rect& part) const
{
    // And what the step names as spare weighs less still: on a narrow phone, whose team screen has no place for the
    // line, the team's pages and power, which its start needs no sight of.
    if (spare.Exists([&](const Rect& area) { return area.Contains(part.center()); }))
        return SpareWeight;
    // Mended: on a narrow phone the quests' first line lay over the daily report's goals, which take taps and stand
    // fixed below the list, where the list's last rows, which scroll back into sight, had room; the buttons and words
    // of a list that scrolls weigh less than those that stand fixed.
    // Mended too: on a narrow phone the team's line lay over the hero list's only row in sight, weighed as rows that a
    // player scrolls back into sight, where the view left beside the box held no row: a list's parts weigh less only
    // under a box that leaves room in its view for a whole entry.
    const bool scrolledUnder = lists.Exists(
        [&](const ScrollingList& list) { return list.view.Contains(part.center()) && list.ShowsAnEntryBeside(place); });
    return scrolledUnder ? ScrolledWeight : 1.0;
}

double UITutorialGuidePointer::BoxSearch::CostOf(const Rect& place) const
{
    // The box covers neither the control and its hand nor the panel that the line speaks of; where no place leaves both
    // free, the control stays free and the box covers as little of the panel as it can. Of the places left it takes the
    // one that covers least of the window's other buttons and its title, where it hid a start button or a popup's
    // title.
    // Areas count in whole pixels: a panel's edge a fraction of a pixel off from one frame to the next, weighed as the
    // panel is, outweighed whole buttons, and the box leapt between two places each frame.
    const auto covered = CoveredPixels;
    double cost = (covered(place, control) + covered(place, hand)) * 1e12;
    for (const Rect& part : subject)
        cost += covered(place, part) * 1e6;
    // A window's title weighs as the panel does: at 1280x720 the equipment popup's lay under the box, which weighed
    // it as one of the buttons that every place there covered.
    for (const Rect& part : titles)
        cost += covered(place, part) * 1e6;
    for (const Rect& part : body)
        cost += covered(place, part) * 1e3;
    // A figure's head weighs as a popup's body does: the box lay over Bruna's head on a narrow phone's refinery,
    // where it could have stood over her legs.
    for (const Rect& part : heads)
        cost += covered(place, part) * 1e3;
    // And the rest of a figure's body above a window's words: the refinery's last line lay across Tavi's chest on
    // a tall screen, whose top third was empty, and the hero page's over his legs beside two slots' buttons.
    for (const Rect& part : figures)
        cost += covered(place, part) * FigureWeight;
    // The room that a figure's leap rises into for a moment weighs less than a button's: on a narrow phone the
    // refinery's first line has no other place than over the hero's leap or over the refining's words.
    for (const Rect& part : leaps)
        cost += covered(place, part) * LeapWeight;
    cost += covered(place, frame);
    for (const Rect& other : others)
        cost += covered(place, other) * WeightOf(place, other);
    // A hidden word hides what it says, where the rest of a button's ground hides nothing: at 1280x720 the mission
    // map's start line lay over the chosen stage's name, the areas' tabs and the area's name, which cover less of
    // the stages' buttons than the locked stages' feet, which show only their dimmed gems.
    for (const Rect& part : texts)
        cost += covered(place, part) * TextWeight * WeightOf(place, part);
    return cost;
}

Rect UITutorialGuidePointer::BoxSearch::PlaceOf(const Column& column, const Row& row)
{
    // A column's box is as tall as its line wraps at the column's width, where a box narrowed beside a popup was
    // weighed as tall as the whole box and grew over the popup's corner below it.
    const float height = HeightOf(column);
    return Rect{column.x, row.fromTop ? row.edge - height : row.edge, column.width, height};
}

bool UITutorialGuidePointer::BoxSearch::CoversSubject(const Row& row)
{
    return !columns.Exists([&](const Column& column) {
        const Rect place = PlaceOf(column, row);
        // An edge that the control or its hand takes is no free edge either.
        return OverlapArea(place, control) <= 0 && OverlapArea(place, hand) <= 0 &&
               !kept.Exists([&](const Rect& part) { return OverlapArea(place, part) > 0; });
    });
}

void UITutorialGuidePointer::BoxSearch::AddBelowTo(List<Row>& into, float edge) const
{
    // Over a popup, which stands above the top bar, such a place may rise into the room kept for that bar, up to the
    // window's edge: a popup that fills a narrow phone's height left the box no place above its title but over it.
    const float highestTop = overPopup ? std::round(area.yMax()) : ceiling;
    if (edge - now.height >= bottom && std::round(edge) <= highestTop)
        into.Add({std::min(edge, highestTop), true});
}

void UITutorialGuidePointer::BoxSearch::AddAboveTo(List<Row>& into, float edge) const
{
    const float highestTop = overPopup ? std::round(area.yMax()) : ceiling;
    if (edge >= bottom && std::round(edge + now.height) <= highestTop)
        into.Add({edge, false});
}

void UITutorialGuidePointer::BoxSearch::AddRows()
{
    const float gap = GuideBoxGap * scale;
    rows = {{lower ? ceiling : bottom, lower}, {lower ? bottom : ceiling, !lower}};
    // Then, where each place at the edges covers some of what the line speaks of or the window's title, the places just
    // above and below each part of them, within the window, where a tall window's team stood at its top and its start
    // at its bottom and the box at either edge covered one of them. Where an edge leaves it free, the box keeps to that
    // edge, where it stood just below the hub's middle, half over the row of contents.
    kept = subject;
    kept.AddRange(titles);
    for (const Rect& part : kept) {
        AddBelowTo(besideKept, part.yMin() - gap);
        AddAboveTo(besideKept, part.yMax() + gap);
    }
    if (!rows.Exists([&](const Row& row) { return !CoversSubject(row); }))
        rows.AddRange(besideKept);
    // Just below and just above a figure's head, and below its feet.
    for (const Rect& head : heads) {
        AddBelowTo(rows, head.yMin() - gap);
        AddAboveTo(rows, head.yMax() + gap);
    }
    for (const Rect& figure : figures)
        AddBelowTo(rows, figure.yMin() - gap);
    // Just below and just above a popup, where the band between it and the window's edge holds the box.
    if (frame.width > 0) {
        AddBelowTo(rows, frame.yMin() - gap);
        AddAboveTo(rows, frame.yMax() + gap);
    }
    // And inside the ends of each list that scrolls, whose rows a player scrolls back into sight: on a narrow phone
    // the quests' first line lay over the daily report's goals at the window's foot, below the list's last rows.
    for (const ScrollingList& list : lists) {
        AddAboveTo(rows, list.view.yMin() + gap);
        AddBelowTo(rows, list.view.yMax() - gap);
    }
}

bool UITutorialGuidePointer::BoxSearch::HidesBody(const Rect& place) const
{
    return body.Exists([&](const Rect& part) { return CoveredPixels(place, part) > 0; });
}

double UITutorialGuidePointer::BoxSearch::WordsUnder(const Rect& place) const
{
    double hidden = 0;
    for (const Rect& part : texts)
        hidden += CoveredPixels(place, part);
    return hidden;
}

void UITutorialGuidePointer::BoxSearch::ChooseAtTheEdges()
{
    // Of places otherwise alike, the one over fewer of the buttons beneath a popup: beside an equipment popup in the
    // middle of a wide window, the box stood over the hero's figure and slots rather than the empty side.
    for (const Column& column : columns) {
        for (const Row& row : rows) {
            const Rect place = PlaceOf(column, row);
            if (column.narrowed && HidesBody(place))
                continue;
            const double cost = CostOf(place);
            const double under = beneath.IsEmpty() ? 0 : BeneathOf(place);
            if (!found || cost < best || (cost == best && under < bestBeneath)) {
                found = true;
                best = cost;
                bestBeneath = under;
                chosen = place;
                chosenShape = column.shape;
            }
        }
    }
}

void UITutorialGuidePointer::BoxSearch::ChooseBesideWhatItSpeaksOf(const List<Column>& shapes, double hidden)
{
    // Where the place chosen hides some of the window's words, the box may stand just above or below what the line
    // speaks of instead, where it hides fewer of them and less in all, and none of the bars across the window: on a
    // narrow phone the start's line lay over the mission map's tabs, its area's name and its difficulties, where just
    // above the stage's details it hid only the stages' gems; the hub's welcome stays over the row of contents, whose
    // labels it would leave below it.
    for (const Column& column : shapes) {
        for (const Row& row : besideKept) {
            const Rect place = PlaceOf(column, row);
            if ((column.narrowed && HidesBody(place)) ||
                bars.Exists([&](const Rect& bar) { return CoveredPixels(place, bar) > 0; }))
                continue;
            if (const double cost = CostOf(place); cost < best && WordsUnder(place) < hidden) {
                best = cost;
                chosen = place;
                chosenShape = column.shape;
            }
        }
    }
}

void UITutorialGuidePointer::BoxSearch::ChooseAFreeBandBetweenTheEdges()
{
    // A band between the window's edges that leaves everything in sight, as the middle of a tall hub, takes the box
    // where both edges covered something: the box stood over the hub's top buttons above an empty middle.
    const float step = (lower ? -GuideBoxGap : GuideBoxGap) * scale;
    for (float edge = lower ? ceiling : bottom; best > 0 && edge >= bottom && edge <= ceiling; edge += step) {
        for (const Column& column : columns) {
            const Rect place = PlaceOf(column, {edge, lower});
            if (place.yMin() >= bottom && place.yMax() <= ceiling && CostOf(place) == 0 &&
                !(column.narrowed && HidesBody(place))) {
                best = 0;
                chosen = place;
                chosenShape = column.shape;
                break;
            }
        }
    }
}

void UITutorialGuidePointer::BoxSearch::AddSolidParts()
{
    solid = {control, hand};
    for (const List<Rect>* parts : {&subject, &titles, &others, &words, &heads, &figures, &leaps})
        solid.AddRange(*parts);
    // A popup's rim and title bar, around its body, whose grounds are free as the window's are: the guide's line
    // at 1280x720 lay over the steps' rows beside the final reward's empty middle, which its frame and panel hid
    // from the search.
    if (frame.width > 0) {
        solid.Add(Rect::MinMax(frame.min(), {frame.xMax(), room.yMin()}));
        solid.Add(Rect::MinMax({frame.xMin(), room.yMax()}, frame.max()));
        solid.Add(Rect::MinMax(frame.min(), {room.xMin(), frame.yMax()}));
        solid.Add(Rect::MinMax({room.xMax(), frame.yMin()}, frame.max()));
    }
}

void UITutorialGuidePointer::BoxSearch::ChooseANarrowedBand()
{
    // Where every place at the box's width covers something, a band free of every part of the window, its words too,
    // takes the box narrowed to it, as far as a box without its portrait: the hub's welcome at 1280x720 lay over the
    // row of contents beside an empty room right of the way to the missions, and the equipment's line at 1280x720 over
    // the popup's corner, beside a side of the window 249 pixels wide.
    AddSolidParts();
    // The room that the window keeps for the line, which a band inside the popup gives way to.
    keptRoom = pointer.RoomKeptInAPopup(frame);
    SearchBands({BoxShape::Whole, BoxShape::Bare});
    // Where no band holds even the bare box, one that holds the box closer round its line: on a narrow phone the
    // mission map's first line lay over the locked sweep's ticket counts, where the room between the rewards and
    // those counts holds it.
    if (!banded)
        SearchBands({BoxShape::Close});
    // And on a phone, where none holds that, one that holds the line alone, its speaker's name at its head: at
    // 540x960 the heroes' line lay over Hero Book, Refinery and Team, where the gap between two rows of heroes
    // holds the line, and at 432x768 the hero page's first line over the gloves' and the ring's slots, where the
    // room beside Upgrade holds it.
    if (!banded && phone)
        SearchBands({BoxShape::Line});
    // Mended: a short line beside a popup as tall as a small 4:3 window, whose sides are narrower than a box may
    // be, lay over the popup's lower corner at 800x600 ("Much better! Back to the hall."); a band narrower than
    // that holds a box whose line wraps there into no more rows than at the narrowest box.
    if (!banded)
        SearchBands({BoxShape::Close}, ShortLineNarrowest);
    if (!banded && phone)
        SearchBands({BoxShape::Line}, ShortLineNarrowest);
}

void UITutorialGuidePointer::BoxSearch::SearchBands(std::initializer_list<BoxShape> shapes, float narrowest)
{
    // Mended: a band was free of what only reached into its rows, so that a box came to rest against a part just
    // above or below it, as against the hub's "Next step" tag at 1280x720 and 2560x1080; a band keeps the gap
    // above and below as beside, and only where none does, rests against the parts above or below it. A band that
    // keeps the gap comes first even over a popup, before one beside the popup that rests against its parts.
    for (const float apart : {GuideBoxGap * scale, 0.0f}) {
        SearchBandsApart(shapes, narrowest, apart);
        if (banded)
            return;
    }
}

List<float> UITutorialGuidePointer::BoxSearch::BandEdges(float shortest, float apart) const
{
    // From the edge that the control leaves free a gap at a time, and against each part's top and foot, where a band
    // between two rows is no more than the box's height and a gap: on a tall screen the refinery's first line, kept
    // off the room that the hero's leap rises into, found no band between the refining's rows beside its buttons and
    // lay over their words.
    List<float> edges;
    for (float edge = lower ? ceiling : bottom; edge >= bottom && edge <= ceiling;
         edge += (lower ? -GuideBoxGap : GuideBoxGap) * scale)
        edges.Add(edge);
    for (const Rect& part : solid) {
        edges.Add(lower ? part.yMin() - apart : part.yMax() + apart);
        edges.Add(lower ? part.yMax() + apart + shortest : part.yMin() - apart - shortest);
    }
    if (keptRoom)
        edges.Add(lower ? keptRoom->yMax() : keptRoom->yMin());
    edges.Sort([&](float first, float second) { return lower ? first > second : first < second; });
    return edges;
}

void UITutorialGuidePointer::BoxSearch::SearchBandsApart(std::initializer_list<BoxShape> shapes, float narrowest,
                                                         float apart)
{
    // The shortest that the line can be in these shapes: at the whole width, or at the narrowest.
    const BoxShape least = *(shapes.end() - 1);
    const float shortest =
        std::min(pointer.BoxHeightAt(NarrowestBox, least), pointer.BoxHeightAt(now.width / scale, least)) * scale;
    for (const float edge : BandEdges(shortest, apart)) {
        if (edge < bottom || edge > ceiling)
            continue;
        const float low = lower ? edge - shortest : edge;
        if (low < bottom || low + shortest > ceiling)
            continue;
        for (const Vector2& stretch :
             FreeStretches(solid, low, low + shortest, left, right, GuideBoxGap * scale, apart)) {
            if (stretch.y - stretch.x < narrowest * scale - 1)
                continue;
            const float at = (stretch.x + stretch.y) / 2;
            const float width = std::min(stretch.y - stretch.x, now.width);
            for (const BoxShape shape : shapes) {
                if (const Rect place = BandAt(edge, at, width, shape, narrowest, apart); place.width > 0)
                    WeighBand(place, shape);
            }
        }
    }
}

Rect UITutorialGuidePointer::BoxSearch::BandAt(float edge, float at, float width, BoxShape shape, float narrowest,
                                               float apart)
{
    // The box at the widest that the rows it would hold leave free about `at`, from the box's own edge, its top or
    // its foot, and narrowed to the band that its height finds, down to the narrowest box; with its portrait, or
    // bare, whose line takes the portrait's room and wraps into fewer rows.
    for (int tries = 0; tries < 4 && width >= narrowest * scale - 1; ++tries) {
        const float height = pointer.BoxHeightAt(width / scale, shape) * scale;
        // Narrower than the narrowest box, only a line short enough to wrap there into no more rows.
        if (width < NarrowestBox * scale - 1 &&
            height > pointer.BoxHeightAt(NarrowestBox, shape) * scale + ShortLineSlack * scale)
            break;
        const float low = lower ? edge - height : edge;
        if (low < bottom || low + height > ceiling)
            break;
        const List<Vector2> stretches =
            FreeStretches(solid, low, low + height, left, right, GuideBoxGap * scale, apart);
        const int band =
            stretches.FindIndex([&](const Vector2& stretch) { return stretch.x <= at && stretch.y >= at; });
        if (band < 0)
            break;
        const Vector2 stretch = stretches[band];
        if (stretch.y - stretch.x >= width - 1)
            return Rect{(stretch.x + stretch.y) / 2 - width / 2, low, width, height};
        width = stretch.y - stretch.x;
    }
    return Rect::zero;
}

void UITutorialGuidePointer::BoxSearch::WeighBand(const Rect& place, BoxShape shape)
{
    // The widest band; of bands alike, the box with its portrait, then the one over fewer of the buttons beneath a
    // popup, and then the first from the edge that the control leaves free.
    const bool overFrame = OverlapArea(place, frame) > 0;
    const bool inRoom = keptRoom && StandsWithin(place, *keptRoom);
    const bool wider = std::round(place.width) > std::round(chosen.width);
    const bool alike = std::round(place.width) == std::round(chosen.width);
    const bool better = wider || (alike && shape < chosenShape) ||
                        (alike && chosenShape == shape && !beneath.IsEmpty() && BeneathOf(place) < BeneathOf(chosen));
    // A band beside a popup before one inside it, which leaves the popup whole; inside it, the room kept for the line
    // before any other.
    if (!banded || (!overFrame && chosenOverFrame) ||
        (overFrame == chosenOverFrame && ((inRoom && !chosenInRoom) || (inRoom == chosenInRoom && better)))) {
        chosenOverFrame = overFrame;
        chosenInRoom = inRoom;
        chosen = place;
        chosenShape = shape;
        banded = true;
    }
}

void UITutorialGuidePointer::BoxSearch::ChooseACloserBox()
{
    // Where every place covers something, each without its portrait and closer round its line, twenty units shorter
    // again, where that covers less: on a narrow phone the hub's welcome lay over the row of contents, where the room
    // between the way to the missions and the row holds such a box over the newest chat line. Held as close where a
    // place was free, the welcome on a tall hub stood squeezed between the columns and the banner.
    List<Column> close;
    for (const Column& column : columns) {
        if (column.shape != BoxShape::Whole && pointer.m_transPortrait)
            continue;
        Column closer = column;
        closer.shape = BoxShape::Close;
        close.Add(closer);
    }
    for (const Column& column : close) {
        for (const Row& row : rows) {
            const Rect place = PlaceOf(column, row);
            if (column.narrowed && HidesBody(place))
                continue;
            if (const double cost = CostOf(place); cost < best) {
                best = cost;
                chosen = place;
                chosenShape = column.shape;
            }
        }
    }
    if (const double hidden = WordsUnder(chosen); hidden > 0)
        ChooseBesideWhatItSpeaksOf(close, hidden);
    if (phone)
        ChooseTheLineAlone(close);
}

void UITutorialGuidePointer::BoxSearch::ChooseTheLineAlone(const List<Column>& close)
{
    // On a phone, where even that hides some of the window's words, the line alone where it hides fewer: at 432x768
    // the start's line lay over the chosen stage's stars, where the line alone stands between the stars and the
    // stage's details, over the tiles' feet.
    const double hidden = WordsUnder(chosen);
    if (hidden <= 0)
        return;
    List<Row> edges = rows;
    edges.AddRange(besideKept);
    for (Column column : close) {
        column.shape = BoxShape::Line;
        for (const Row& row : edges) {
            const Rect place = PlaceOf(column, row);
            if ((column.narrowed && HidesBody(place)) || WordsUnder(place) >= hidden)
                continue;
            if (const double cost = CostOf(place); cost < best) {
                best = cost;
                chosen = place;
                chosenShape = column.shape;
            }
        }
    }
}

void UITutorialGuidePointer::PlaceBox(const Rect& control, const Rect& hand, const List<Rect>& subject,
                                      const List<Rect>& titles, const List<Rect>& others, const List<Rect>& words,
                                      const List<Rect>& texts, const List<Rect>& beneath, const Rect& frame,
                                      const Rect& room, const List<Rect>& body, const List<Rect>& heads,
                                      const List<Rect>& figures, const List<Rect>& leaps)
{
    BoxSearch search{*this,   control, hand, subject, titles, others,  words, texts,
                     beneath, frame,   room, body,    heads,  figures, leaps};
    if (!search.Measure())
        return;
    search.AddColumns();
    // What weighs less under the box: the lists that scroll and what the step names as spare.
    search.lists = ScrollingLists();
    search.spare = SpareParts();
    search.AddRows();
    search.ChooseAtTheEdges();
    // The bars across the window, which a box beside what the line speaks of leaves whole.
    search.bars = Panels();
    if (const double hidden = search.found ? search.WordsUnder(search.chosen) : 0; hidden > 0)
        search.ChooseBesideWhatItSpeaksOf(search.columns, hidden);
    search.ChooseAFreeBandBetweenTheEdges();
    if (search.best > 0)
        search.ChooseANarrowedBand();
    if (search.best > 0 && !search.banded)
        search.ChooseACloserBox();
    ShowBoxAt(search);
}

void UITutorialGuidePointer::ShowBoxAt(const BoxSearch& search)
{
    // Anchored at the canvas's foot where it stands on the room kept there, and at its top elsewhere.
    const Rect& place = search.chosen;
    const float scale = search.scale;
    const bool fromTop = place.y != search.bottom;
    const float edge = fromTop ? 1.0f : 0.0f;
    const float x = (place.center().x - search.area.center().x) / scale;
    m_transBox->SetAnchors({0.5f, edge}, {0.5f, edge});
    m_transBox->pivot({0.5f, edge});
    m_transBox->anchoredPosition({x, fromTop ? (place.yMax() - search.area.yMax()) / scale : GuideBoxBottomRoom});
    // Mended: the place's width comes back from the screen's pixels a rounding off the width shown, which a still hub
    // took in turn (527.9999 and 528 units), each turn a layout pass of the box and its portrait in each frame.
    const float width = place.width / scale;
    const float shown = m_transBox->sizeDelta().x;
    ShapeBox(std::abs(width - shown) < BoxWidthRounding ? shown : width, search.chosenShape);
}

void UITutorialGuidePointer::OnClickPointer()
{
    if (!m_target)
        return;
    // The hand over a window's control waits as the window's own controls do while it settles: the second tap of a
    // double tap on the first mission's start, which opened the team screen, started the mission through the hand.
    if (const Handle<Node> window = TargetWindow(); window && IsSettling(*window))
        return;
    if (const auto screen = node()->GetComponentInChildren<UIDialogScreen>())
        screen->OnClickNext();
}

void UITutorialGuidePointer::OnClickElsewhere()
{
    m_fPulseTime = Time::unscaledTime() + PulseSeconds;
}

void UITutorialGuidePointer::GiveUp()
{
    Debug::LogWarningFormat(this, "The guide's step points at {0} in {1}, which is not there; the guide ends.",
                            m_szTarget, m_szWindowName.empty() ? std::string("the lobby") : m_szWindowName);
    if (const auto guide = GetComponentInParent<TutorialLobby>())
        guide->EndGuide();
    else
        SetActive(false);
}

} // namespace orvex
