#include "support/ScreenFaults.h"

#include "battle/actors/ActorObject.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorPlan.h"
#include "platform/device/Screen.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEntries.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIPopupNotice.h"
#include "ui/UIPopupQuestNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/ModelFit.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIRewardIcon.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace orvex {
namespace {

constexpr Vector2 Tolerance{2, 2};
constexpr std::string_view TextIdPrefixes[] = {"STRING_", "STRIING_"};

bool Encloses(Rect outer, Rect inner)
{
    const Rect padded{outer.min() - Tolerance, outer.size() + Tolerance * 2};
    return padded.Contains(inner.min()) && padded.Contains(inner.max());
}

bool IsVisible(const Component& component)
{
    const auto hides = [](const Handle<GroupOpacity>& group) { return group->enabled() && group->alpha() <= 0; };
    return component.enabled() && Canvas::RootOf(*component.node()) && component.node()->worldScale().y != 0 &&
           !component.node()->GetComponentsInParent<GroupOpacity>().Exists(hides);
}

std::string FaultOf(const Label& label)
{
    const std::string quoted = "\"" + label.plainText() + "\"";
    for (const std::string_view prefix : TextIdPrefixes) {
        if (Text::Contains(label.plainText(), prefix))
            return "shows a raw text id: " + quoted;
    }
    if (label.lacksGlyphs())
        return "has a character that no font draws: " + quoted;
    // Typed text slides within its field.
    const Handle<InputField> field = label.GetComponentInParent<InputField>();
    if (label.overflows() && !(field && field->textLabel() == &label))
        return "is too small for its text: " + quoted;
    return {};
}

std::string FaultOf(const Image& image)
{
    return image.lacksPicture() && image.alpha() > 0 ? "has no picture" : "";
}

std::string FaultOf(const Control& control)
{
    const Rect screen({}, Screen::size());
    const Rect area = Canvas::ScreenRectOf(*control.node());
    const bool mayLeaveScreen = control.GetComponentInParent<ScrollView>() || Encloses(area, screen) ||
                                !Canvas::RootOf(*control.node())->fillsItsView();
    return !control.interactable() || mayLeaveScreen || Encloses(screen, area) ? "" : "lies outside the screen";
}

std::string FaultOf(const Layout& layout)
{
    for (const Handle<Node>& child : layout.node()->children()) {
        const Rect area{child->rect().min() + child->localPosition().xy(), child->size()};
        if (child->activeSelf() && child->hasRect() && Layout::Places(*child) && !Encloses(layout.node()->rect(), area))
            return "is too small for its child " + child->name();
    }
    return {};
}

template <class T, class Sink>
void Inspect(const Sink& add)
{
    for (const Handle<T>& component : SceneManager::FindComponents<T>()) {
        if (const std::string fault = IsVisible(*component) ? FaultOf(*component) : ""; !fault.empty())
            add(*component->node(), fault);
    }
}

template <class Sink>
void InspectScreen(const Sink& add)
{
    Canvas::UpdateAll();
    Inspect<Label>(add);
    Inspect<Image>(add);
    Inspect<Control>(add);
    Inspect<Layout>(add);
}

// ---- Layout at a shape ----

/// The design's smallest text, 12 units: 9 pixels at the readable scale.
constexpr float SmallestTextSize = 12;
/// Less overlap than this, on either axis, is a shared edge.
constexpr float LeastOverlap = 4;
/// A mark that a control draws past its box, on another control by more than this, is seen touching it: the mark's
/// round edge stands out where two boxes' straight edges would meet.
constexpr float LeastMarkOverlap = 1;

/// Whether the node is on a canvas that stands in the world, as a hall's name over the plaza, rather than on a screen,
/// one drawn in the world included. The player turns the plaza's camera: such a name comes into sight and goes past the
/// window's edge and behind the screen's controls as the view goes, undrawn there while they would cut it, which the
/// lobby's journeys judge; a screen does not move.
bool StandsInTheWorld(const Node& node)
{
    return !Canvas::RootOf(node)->fillsItsView();
}

/// Shown as far as the pointer and the eye go: active, not hidden by a group, and not fully transparent.
bool IsSeen(const Graphic& graphic)
{
    return graphic.node()->activeInHierarchy() && IsVisible(graphic) && graphic.alpha() > 0;
}

/// Whether the mask is the viewport of a view that scrolls what it cuts off into sight.
bool Scrolls(const Mask& mask)
{
    const Node& node = *mask.node();
    return node.GetComponent<ScrollView>() || (node.parent() && node.parent()->GetComponent<ScrollView>());
}

/// Whether the view scrolls up and down and the area reaches past its sides, or it scrolls sideways and the area
/// reaches past its top or foot: what it cuts off there no scroll brings into sight, as a row of rewards wider than a
/// list that scrolls up and down.
bool CutsAcross(const Mask& mask, Rect area)
{
    const Node& node = *mask.node();
    Handle<ScrollView> view = node.GetComponent<ScrollView>();
    if (!view && node.parent())
        view = node.parent()->GetComponent<ScrollView>();
    constexpr float Rounding = 0.5f;
    const Rect seen = Canvas::ScreenRectOf(node);
    const bool pastSides = area.xMin() < seen.xMin() - Rounding || area.xMax() > seen.xMax() + Rounding;
    const bool pastEnds = area.yMin() < seen.yMin() - Rounding || area.yMax() > seen.yMax() + Rounding;
    return (!view->horizontal() && pastSides) || (!view->vertical() && pastEnds);
}

/// The innermost mask above the node that cuts part of it off and does not scroll it into sight, if any; a view that
/// scrolls ends the search, since what lies past it along the way it scrolls comes into sight.
Handle<Mask> CuttingMask(const Node& node, Rect area)
{
    for (Handle<Node> above = node.parent(); above; above = above->parent()) {
        const Handle<Mask> mask = above->GetComponent<Mask>();
        if (!mask || !mask->enabled())
            continue;
        if (Scrolls(*mask))
            return CutsAcross(*mask, area) ? mask : nullptr;
        if (!Encloses(Canvas::ScreenRectOf(*above), area))
            return mask;
    }
    return nullptr;
}

bool InScrollView(const Node& node)
{
    return bool(node.GetComponentInParent<ScrollView>());
}

std::string WindowOf(const Node& node)
{
    if (const Handle<UIFocusWindow> window = node.GetComponentInParent<UIFocusWindow>())
        return window->node()->name();
    const Handle<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? canvas->node()->name() : node.name();
}

/// The layer that a window is shown in: its window manager's, else the canvas that it is drawn with.
const Node* LayerOf(const Node& node)
{
    if (const Handle<UIWindowManager> manager = node.GetComponentInParent<UIWindowManager>())
        return manager->node().get();
    for (const Handle<Canvas>& canvas : node.GetComponentsInParent<Canvas>()) {
        if (canvas->standsAlone())
            return canvas->node().get();
    }
    return nullptr;
}

/// Whether the node holds a canvas of its own sorting, which is drawn in its own place among the canvases.
bool SortsApart(const Node& node)
{
    const Handle<Canvas> canvas = node.GetComponent<Canvas>();
    return canvas && canvas->standsAlone();
}

} // namespace

std::unordered_map<const Node*, int> DrawOrder()
{
    std::unordered_map<const Node*, int> order;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        order.emplace(&node, int(order.size()));
        for (int i = 0; i < node.childCount(); ++i) {
            // A canvas of its own sorting within another is drawn with the canvases, not where its tree puts it.
            if (node.childAt(i).activeSelf() && !SortsApart(node.childAt(i)))
                visit(node.childAt(i));
        }
    };
    for (const Handle<Canvas>& canvas : Canvas::All())
        visit(*canvas->node());
    return order;
}

/// A rectangle in the node's space, on the screen.
Rect OnScreen(const Node& node, Rect local)
{
    Vector2 low = Canvas::LocalToScreen(node, local.min());
    Vector2 high = low;
    for (const Vector2 corner :
         {local.max(), Vector2(local.xMin(), local.yMax()), Vector2(local.xMax(), local.yMin())}) {
        low = Vector2::Min(low, Canvas::LocalToScreen(node, corner));
        high = Vector2::Max(high, Canvas::LocalToScreen(node, corner));
    }
    return Rect::MinMax(low, high);
}

/// What the mask lets be seen, on the screen: less than its box where a scroll view cuts its row at its marks.
Rect ClipOnScreen(const Mask& mask)
{
    return OnScreen(*mask.node(), mask.clipRect());
}

Rect ShownOnScreen(const ScrollView& view)
{
    const Handle<Mask> mask = view.viewport()->GetComponent<Mask>();
    return mask ? ClipOnScreen(*mask) : Canvas::ScreenRectOf(*view.viewport());
}

namespace {

/// A translucent image over the whole screen that takes the pointer: the dimming under a popup.
bool IsDimming(const Image& image)
{
    return IsSeen(image) && image.raycastTarget() && image.alpha() < 1 &&
           Encloses(Canvas::ScreenRectOf(*image.node()), Rect({}, Screen::size()));
}

/// The notices that pass over the screen: the top layer's, and the strip that tells of a finished quest.
List<Handle<Node>> ShownNotices()
{
    List<Handle<Node>> notices;
    for (const Handle<UIPopupNotice>& notice : SceneManager::FindComponents<UIPopupNotice>()) {
        if (notice->node()->activeInHierarchy())
            notices.Add(notice->node());
    }
    for (const Handle<UIPopupQuestNotice>& notice : SceneManager::FindComponents<UIPopupQuestNotice>()) {
        if (notice->node()->activeInHierarchy() && IsVisible(*notice))
            notices.Add(notice->node());
    }
    return notices;
}

/// What stands in front of everything in its layer: the popups, whose window lies on their dimming, and the notices.
List<Handle<Node>> FrontWindows()
{
    List<Handle<Node>> fronts;
    for (const Handle<Image>& image : SceneManager::FindComponents<Image>()) {
        if (IsDimming(*image) && image->node()->childCount() > 0) {
            const Handle<Node> window = image->node()->Find("Window");
            if (window && window->activeInHierarchy())
                fronts.Add(window);
        }
    }
    for (const Handle<Node>& notice : ShownNotices())
        fronts.Add(notice);
    return fronts;
}

void FindUnderDimming(const std::function<void(const Node&, const std::string&)>& add)
{
    const auto order = DrawOrder();
    const auto placeOf = [&](const Node& node) {
        const auto found = order.find(&node);
        return found == order.end() ? -1 : found->second;
    };
    const List<Handle<Image>> dims =
        SceneManager::FindComponents<Image>().FindAll([](const Handle<Image>& image) { return IsDimming(*image); });
    for (const Handle<Node>& front : FrontWindows()) {
        const Rect area = Canvas::ScreenRectOf(*front);
        for (const Handle<Image>& dim : dims) {
            const Node& dimNode = *dim->node();
            if (front->IsChildOf(dim->node()) || LayerOf(dimNode) == LayerOf(*front) ||
                placeOf(dimNode) <= placeOf(*front) || !area.Overlaps(Canvas::ScreenRectOf(dimNode)))
                continue;
            add(*front, "lies under the dimming of " + dimNode.path());
            break;
        }
    }
}

/// The part of the node that is seen: its box on the screen less what the masks above it cut off.
std::optional<Rect> SeenArea(const Node& node)
{
    Rect area = Canvas::ScreenRectOf(node).Intersection(Rect({}, Screen::size()));
    for (const Handle<Mask>& mask : node.GetComponentsInParent<Mask>()) {
        if (mask->enabled() && mask->node().get() != &node)
            area = area.Intersection(ClipOnScreen(*mask));
    }
    if (area.width <= 0 || area.height <= 0)
        return std::nullopt;
    return area;
}

/// Whether a press somewhere on the seen part of the node that takes taps reaches it.
bool TakesTaps(const Handle<Node>& taker, Rect area)
{
    const Handle<Node> receiver = PointerInputModule::PressTargetOf(taker);
    for (const Vector2 spot :
         {Vector2(0.5f, 0.5f), Vector2(0.2f, 0.2f), Vector2(0.8f, 0.2f), Vector2(0.2f, 0.8f), Vector2(0.8f, 0.8f)}) {
        const Handle<Graphic> hit = PointerInputModule::HitTest(area.min() + Vector2::Scale(area.size(), spot));
        if (hit && (PointerInputModule::PressTargetOf(hit->node()) == receiver || hit->node()->IsChildOf(taker)))
            return true;
    }
    return false;
}

/// Whether the node's pointer entries take a tap as a control does, as a skill's button in battle: a ground or a
/// blocker over the whole screen takes the taps that nothing else takes, and a control's own entries are the control.
bool TakesTapsByEntries(const PointerEntries& entries, Rect area)
{
    return entries.Hears(PointerEventType::Click) && !entries.GetComponent<Control>() &&
           !Encloses(area, Rect({}, Screen::size()));
}

using TapTakers = List<std::pair<Handle<Node>, Rect>>;

/// The shown controls, and nodes whose entries take taps, each with its seen part: those that a press reaches, and
/// those that it does not, which lie under something that takes it.
struct TapTaking {
    TapTakers reached;
    TapTakers unreached;
};

TapTaking FindTapTakers()
{
    TapTaking taking;
    const auto sort = [&](const Handle<Node>& node) {
        if (const std::optional<Rect> area = SeenArea(*node))
            (TakesTaps(node, *area) ? taking.reached : taking.unreached).Add({node, *area});
    };
    for (const Handle<Control>& control : SceneManager::FindComponents<Control>()) {
        if (IsVisible(*control) && !StandsInTheWorld(*control->node()) && control->isUsable())
            sort(control->node());
    }
    for (const Handle<PointerEntries>& entries : SceneManager::FindComponents<PointerEntries>()) {
        if (IsVisible(*entries) && !StandsInTheWorld(*entries->node()) &&
            TakesTapsByEntries(*entries, Canvas::ScreenRectOf(*entries->node())))
            sort(entries->node());
    }
    return taking;
}

bool OverlapsBy(Rect one, Rect other, float least)
{
    const Vector2 low = Vector2::Max(one.min(), other.min());
    const Vector2 high = Vector2::Min(one.max(), other.max());
    return high.x - low.x > least && high.y - low.y > least;
}

bool OverlapsMuch(Rect one, Rect other)
{
    return OverlapsBy(one, other, LeastOverlap);
}

bool OfOneAnother(const Handle<Node>& one, const Handle<Node>& other)
{
    return one == other || one->IsChildOf(other) || other->IsChildOf(one);
}

/// The opaque pictures that a control draws past its own box, each with its seen part: a new mark on its corner is
/// part of what the eye takes for the control, though its box ends short of it. A frame or a glow drawn around it is
/// none.
TapTakers PicturesPastItsBox(const Handle<Node>& control, Rect area)
{
    constexpr float LeastOpacity = 0.9f;
    TapTakers past;
    for (const Handle<Image>& image : control->GetComponentsInChildren<Image>()) {
        if (image->node() == control || !IsSeen(*image) || !image->sprite() || image->isSliced() ||
            image->alpha() < LeastOpacity)
            continue;
        if (const std::optional<Rect> seen = SeenArea(*image->node()); seen && !Encloses(area, *seen))
            past.Add({image->node(), *seen});
    }
    return past;
}

/// Two controls whose boxes overlap, or one whose picture past its box, as a mark on its corner, lies on the other.
void FindOverlappingControls(const TapTakers& taking, const std::function<void(const Node&, const std::string&)>& add)
{
    List<TapTakers> pastTheirBoxes;
    for (const auto& [control, area] : taking)
        pastTheirBoxes.Add(PicturesPastItsBox(control, area));
    const auto reachOver = [&](int from, int onto) {
        for (const auto& [picture, seen] : pastTheirBoxes[from]) {
            if (OverlapsBy(seen, taking[onto].second, LeastMarkOverlap) && !picture->IsChildOf(taking[onto].first)) {
                add(*taking[from].first, "reaches with " + picture->path() + " over " + taking[onto].first->path());
                return;
            }
        }
    };
    for (int i = 0; i < taking.Count(); ++i) {
        for (int j = i + 1; j < taking.Count(); ++j) {
            const auto& [first, firstArea] = taking[i];
            const auto& [second, secondArea] = taking[j];
            if (OfOneAnother(first, second))
                continue;
            if (OverlapsMuch(firstArea, secondArea)) {
                add(*first, "lies over " + second->path());
                continue;
            }
            reachOver(i, j);
            reachOver(j, i);
        }
    }
}

/// A control that a press cannot reach, since another of its window that takes taps lies over the whole of it. What a
/// press cannot reach under a popup, its dimming or an opaque picture is hidden from the eye as well, and a control
/// within another (a lock over a button) is that control's state: neither is a fault here. A layer over the whole
/// screen takes the taps that nothing else takes, and hides what is under it by design.
void FindControlsUnderOthers(const TapTaking& taking, const std::function<void(const Node&, const std::string&)>& add)
{
    const Rect screen({}, Screen::size());
    // A control without a picture of its own that catches the pointer, as a passive hero card, leaves its taps to what
    // lies over or under it by design.
    const auto catchesThePointer = [](const Node& node) {
        const Handle<Graphic> own = node.GetComponent<Graphic>();
        return own && own->enabled() && own->raycastTarget();
    };
    // A layer over the whole screen drawn over the control, as a popup's dimming or a result's cover, is what keeps the
    // press from it, whatever lies over that layer.
    const auto order = DrawOrder();
    const auto placeOf = [&](const Node& node) {
        const auto found = order.find(&node);
        return found == order.end() ? -1 : found->second;
    };
    List<int> layers;
    for (const Handle<Graphic>& graphic : SceneManager::FindComponents<Graphic>()) {
        const Node& node = *graphic->node();
        if (graphic->raycastTarget() && graphic->enabled() && node.activeInHierarchy() && !StandsInTheWorld(node) &&
            Encloses(Canvas::ScreenRectOf(node), screen))
            layers.Add(placeOf(node));
    }
    for (const auto& [hidden, area] : taking.unreached) {
        const int place = placeOf(*hidden);
        if (!catchesThePointer(*hidden) || layers.Exists([&](int layer) { return layer > place; }))
            continue;
        const Handle<Graphic> hit = PointerInputModule::HitTest(area.center());
        if (!hit)
            continue;
        const Handle<Node> receiver = PointerInputModule::PressTargetOf(hit->node());
        for (const auto& [over, overArea] : taking.reached) {
            if ((over == receiver || hit->node()->IsChildOf(over) || hit->node() == over) &&
                !OfOneAnother(hidden, over) && WindowOf(*hidden) == WindowOf(*over) && !Encloses(overArea, screen) &&
                OverlapsMuch(area, overArea)) {
                add(*hidden, "lies under " + over->path());
                break;
            }
        }
    }
}

/// Whether the picture, or a picture that it stands on below what it shares with the control, covers the whole control.
bool PartOfACover(const Handle<Node>& picture, const Handle<Node>& control, Rect controlArea)
{
    for (Handle<Node> node = picture; node && !control->IsChildOf(node); node = node->parent()) {
        const Handle<Image> image = node->GetComponent<Image>();
        if (image && IsSeen(*image) && Encloses(Canvas::ScreenRectOf(*node), controlArea))
            return true;
    }
    return false;
}

/// A picture that lets the pointer through, drawn in front of a control that takes taps and across its edge: a tap
/// still reaches the control, which the eye sees cut into. A cover over the whole control (a lock, a claimed mark) is
/// its state, a mark within it is its own, a picture on another control that takes taps is that control's, whose
/// overlap is seen as such, and a translucent picture lets the control show through. A scroll view's mark of more
/// content is none of these: the view cuts what scrolls where the mark begins.
void FindHiddenControls(const TapTakers& taking, const std::function<void(const Node&, const std::string&)>& add)
{
    constexpr float LeastOpacity = 0.9f;
    const auto order = DrawOrder();
    const auto placeOf = [&](const Node& node) {
        const auto found = order.find(&node);
        return found == order.end() ? -1 : found->second;
    };
    for (const Handle<Image>& image : SceneManager::FindComponents<Image>()) {
        const Handle<Node> picture = image->node();
        if (image->raycastTarget() || !image->sprite() || image->alpha() < LeastOpacity || !IsSeen(*image) ||
            StandsInTheWorld(*picture))
            continue;
        const std::optional<Rect> area = SeenArea(*picture);
        const auto onATaker = [&](const std::pair<Handle<Node>, Rect>& each) { return picture->IsChildOf(each.first); };
        if (!area || taking.Exists(onATaker))
            continue;
        for (const auto& [covered, controlArea] : taking) {
            if (!OfOneAnother(picture, covered) && placeOf(*picture) > placeOf(*covered) &&
                OverlapsMuch(*area, controlArea) && !Encloses(controlArea, *area) &&
                !PartOfACover(picture, covered, controlArea)) {
                add(*picture, "cuts into " + covered->path());
                break;
            }
        }
    }
}

// ---- Pictures over texts ----

/// The tag of a node that lies over what is beneath it by design: a cover, a badge on a corner, a stamp.
constexpr std::string_view CoverTag = "Cover";

/// Whether a layout places the node, rather than its anchors.
bool IsPlaced(const Node& node)
{
    const Handle<Node> parent = node.parent();
    const Handle<Layout> layout = parent ? parent->GetComponent<Layout>() : nullptr;
    return layout && layout->enabled() && Layout::Places(node);
}

/// Where a node lies by its anchors: the lowest node at or above it that no layout places, and the cell that this lies
/// over, the lowest node above it that a layout places.
struct Pinning {
    const Node* pinned;
    const Node* cell;
};

std::optional<Pinning> PinningOf(const Node& node)
{
    const Node* pinned = &node;
    while (pinned && IsPlaced(*pinned))
        pinned = pinned->parent().get();
    if (!pinned)
        return std::nullopt;
    for (const Node* cell = pinned->parent().get(); cell; cell = cell->parent().get()) {
        if (IsPlaced(*cell))
            return Pinning{pinned, cell};
    }
    return std::nullopt;
}

/// Whether the node is that one or lies below it.
bool IsWithin(const Node& node, const Node& ancestor)
{
    for (const Node* at = &node; at; at = at->parent().get()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

/// Whether the node, or one above it below the cell, is tagged as lying over the rest of the cell by design. A scroll
/// view's edge mark is none: the view cuts its content where the mark begins, so that a text under it is a fault.
bool IsMeantAsCover(const Node& node, const Node& cell)
{
    for (const Node* at = &node; at && at != &cell; at = at->parent().get()) {
        if (at->tag() == CoverTag)
            return true;
    }
    return false;
}

/// The node, or the lowest above it, that is drawn with a skin: the frame that what lies in it keeps within.
const Node* FrameAround(const Node& node)
{
    for (const Node* at = &node; at; at = at->parent().get()) {
        if (at->GetComponent<UIFocusWindow>())
            return nullptr;
        const Handle<Image> skin = at->GetComponent<Image>();
        if (skin && IsSeen(*skin) && skin->isSliced())
            return at;
    }
    return nullptr;
}

/// A rectangle in the node's space, on the screen, less what the masks above the node cut off.
std::optional<Rect> SeenPart(const Node& node, Rect local)
{
    const std::optional<Rect> seen = SeenArea(node);
    if (!seen)
        return std::nullopt;
    const Rect area = OnScreen(node, local).Intersection(*seen);
    if (area.width <= 0 || area.height <= 0)
        return std::nullopt;
    return area;
}

bool Overlap(Rect first, Rect second)
{
    const Vector2 low = Vector2::Max(first.min(), second.min());
    const Vector2 high = Vector2::Min(first.max(), second.max());
    return high.x - low.x > LeastOverlap && high.y - low.y > LeastOverlap;
}

/// A text that an anchor lays past the frame that its cell is drawn in; a picture or a text that an anchor lays over a
/// text of its cell, or a text that an anchor lays under a picture or a text of its cell, where the one is drawn over
/// the other and neither is tagged as a cover. A skin that stretches over its parent is a backdrop, and a translucent
/// glow or shade lets the text show through: neither is a picture here.
void FindPinnedFaults(const std::function<void(const Node&, const std::string&)>& add)
{
    const auto order = DrawOrder();
    const auto placeOf = [&](const Node& node) {
        const auto found = order.find(&node);
        return found == order.end() ? -1 : found->second;
    };
    List<std::pair<Handle<Image>, Rect>> pictures;
    for (const Handle<Image>& image : SceneManager::FindComponents<Image>()) {
        if (!IsSeen(*image) || !image->sprite() || image->isSliced() || image->alpha() < 1 ||
            StandsInTheWorld(*image->node()))
            continue;
        if (const std::optional<Rect> area = SeenPart(*image->node(), image->DrawnArea()))
            pictures.Add({image, *area});
    }
    List<std::pair<Handle<Label>, Rect>> texts;
    for (const Handle<Label>& label : SceneManager::FindComponents<Label>()) {
        if (!IsSeen(*label) || Text::Trim(label->plainText()).empty() || StandsInTheWorld(*label->node()))
            continue;
        if (const std::optional<Rect> area = SeenPart(*label->node(), label->InkArea()))
            texts.Add({label, *area});
    }
    // Of the two, the one that an anchor pins over the cell of the other.
    const auto pinnedOver = [&](const Node& pinnedOne, const Node& other) {
        const std::optional<Pinning> pinning = PinningOf(pinnedOne);
        return pinning && IsWithin(other, *pinning->cell) && !IsWithin(other, *pinning->pinned) &&
               !IsMeantAsCover(pinnedOne, *pinning->cell) && !IsMeantAsCover(other, *pinning->cell);
    };
    for (const auto& [label, textArea] : texts) {
        const std::optional<Pinning> pinning = PinningOf(*label->node());
        if (!pinning || IsMeantAsCover(*label->node(), *pinning->cell))
            continue;
        if (const Node* frame = FrameAround(*pinning->cell); frame && !Encloses(Canvas::ScreenRectOf(*frame), textArea))
            add(*label->node(), "hangs out of the frame of " + frame->path() + ": \"" + label->plainText() + "\"");
    }
    // A word or a picture laid over a card's words, as a sold-out cover's across its goods' count and name, lies on
    // them; one on an opaque cover or plate that hides where they meet, as a locked claim's or a locked subject's lock
    // on its plate, stands alone.
    const auto hiddenUnderItsCover = [](const Node& top, const Node& below, Rect where) {
        for (const Node* at = top.parent().get(); at && !IsWithin(below, *at); at = at->parent().get()) {
            const Handle<Image> cover = at->GetComponent<Image>();
            if (cover && IsSeen(*cover) && cover->alpha() >= 1 && Encloses(Canvas::ScreenRectOf(*at), where))
                return true;
        }
        return false;
    };
    for (const auto& [image, pictureArea] : pictures) {
        const Node& picture = *image->node();
        for (const auto& [label, textArea] : texts) {
            const Node& text = *label->node();
            if (!Overlap(pictureArea, textArea) || placeOf(picture) <= placeOf(text) ||
                !(pinnedOver(picture, text) || pinnedOver(text, picture)) ||
                hiddenUnderItsCover(picture, text, pictureArea.Intersection(textArea)))
                continue;
            add(picture, "lies over the text " + text.path() + ": \"" + label->plainText() + "\"");
        }
    }
    for (const auto& [over, overArea] : texts) {
        for (const auto& [under, underArea] : texts) {
            const Node& top = *over->node();
            const Node& below = *under->node();
            if (&top == &below || !Overlap(overArea, underArea) || placeOf(top) <= placeOf(below) ||
                !(pinnedOver(top, below) || pinnedOver(below, top)) ||
                hiddenUnderItsCover(top, below, overArea.Intersection(underArea)))
                continue;
            add(top, "lies over the text " + below.path() + ": \"" + under->plainText() + "\"");
        }
    }
}

/// A popup whose window runs past the screen's edges: its frame, drawn along the window's edges, is cut off there. The
/// frame's shadow beyond them may be.
void FindPopupsPastTheScreen(const std::function<void(const Node&, const std::string&)>& add)
{
    const Rect screen({}, Screen::size());
    const List<Handle<Node>> notices = ShownNotices();
    for (const Handle<Node>& window : FrontWindows()) {
        if (!notices.Contains(window) && !Encloses(screen, Canvas::ScreenRectOf(*window)))
            add(*window, "lies outside the screen with its frame");
    }
}

/// The scale that a node keeps: its own, or where a clip that an animator above it plays is still scaling it, the
/// scale at the clip's end, so that a number popping into sight is judged at the size it comes to rest at. A loop
/// never rests, and counts at its smallest.
Vector2 KeptScale(const Node& node)
{
    Vector2 kept = node.localScale().xy();
    for (const Handle<Animator>& animator : node.GetComponentsInParent<Animator>()) {
        // A paused animator leaves the node as it is.
        if (!animator->isInitialized() || !animator->enabled())
            continue;
        const AnimatorPlan& plan = animator->controller()->plan();
        for (int layer = 0; layer < AnimatorController::LayerCount; ++layer) {
            const AnimatorStateInfo playing = animator->GetCurrentState(layer);
            const int state = playing.nameHash ? plan.FindState(playing.nameHash) : AnimatorPlan::NoState;
            if (state == AnimatorPlan::NoState || !plan.states[state].clip)
                continue;
            const AnimationClip& clip = *plan.states[state].clip;
            for (const ClipTrack& track : clip.tracks) {
                const Node* scaled =
                    track.path.empty() ? animator->node().get() : animator->node()->Find(track.path).get();
                if (track.property != ClipProperty::Scale || track.keys.IsEmpty() || track.relative || scaled != &node)
                    continue;
                if (!clip.loop) {
                    kept = Vector2{track.keys.Last().x, track.keys.Last().y};
                    continue;
                }
                for (const ClipKey& key : track.keys)
                    kept = Vector2::Min(kept, {key.x, key.y});
            }
        }
    }
    return kept;
}

} // namespace

float DrawnFontSize(const Label& label)
{
    Vector2 scale = Vector2::one;
    const Handle<Canvas> root = Canvas::RootOf(*label.node());
    const Node* canvas = root ? root->node().get() : nullptr;
    for (const Node* at = label.node().get(); at && at != canvas; at = at->parent().get())
        scale = Vector2::Scale(scale, KeptScale(*at));
    return label.shownFontSize() * Math::Min(Math::Abs(scale.x), Math::Abs(scale.y));
}

namespace {

/// A shown text outside the screen or cut off by a parent that does not scroll, one that breaks a word between its
/// characters, one drawn smaller than the design's smallest text, and one of a larger size that its box shrinks to that
/// smallest text, as a button's word beside its heart on a narrow phone: drawn at the size of a tag's.
void FindTextsPastTheirRoom(const std::function<void(const Node&, const std::string&)>& add)
{
    const Rect screen({}, Screen::size());
    for (const Handle<Label>& label : SceneManager::FindComponents<Label>()) {
        if (!IsSeen(*label) || label->plainText().empty() || StandsInTheWorld(*label->node()))
            continue;
        const Rect area = Canvas::ScreenRectOf(*label->node());
        if (!InScrollView(*label->node()) && !Encloses(screen, area) && !Encloses(area, screen))
            add(*label->node(), "lies outside the screen: \"" + label->plainText() + "\"");
        if (const Handle<Mask> mask = CuttingMask(*label->node(), area))
            add(*label->node(), "is cut off by " + mask->node()->path() + ": \"" + label->plainText() + "\"");
        if (label->splitsWord())
            add(*label->node(), "breaks a word between its characters: \"" + label->plainText() + "\"");
        if (const float drawn = DrawnFontSize(*label); drawn < SmallestTextSize)
            add(*label->node(), "is drawn at " + std::to_string(int(drawn)) + " units: \"" + label->plainText() + "\"");
        else if (label->fontSize() > SmallestTextSize && label->shownFontSize() <= SmallestTextSize)
            add(*label->node(), "is shrunk from " + std::to_string(label->fontSize()) +
                                    " to the smallest text's size to fit its box: \"" + label->plainText() + "\"");
    }
}

/// A text that reaches the top or the foot of the control that holds it, drawn in the control's skin, as a name in
/// two lines that fill a button: its lines touch the frame, or run under the mark of a chosen tab. Across, its lines
/// keep within the control's padding, where the skin's rim and rounded ends are drawn: a price's words laid over the
/// whole of its button run to the edges there.
void FindTextsAgainstTheirControl(const std::function<void(const Node&, const std::string&)>& add)
{
    constexpr float MarginUnits = 2;
    /// What a line's ink may reach into the padding, as the pixel that its edge falls in.
    constexpr float SideToleranceUnits = 1;
    for (const Handle<Label>& label : SceneManager::FindComponents<Label>()) {
        if (!IsSeen(*label) || Text::Trim(label->plainText()).empty() || StandsInTheWorld(*label->node()))
            continue;
        const Handle<Canvas> canvas = Canvas::RootOf(*label->node());
        if (!canvas || canvas->node()->sizeDelta().y <= 0)
            continue;
        const float margin = MarginUnits * static_cast<float>(Screen::height()) / canvas->node()->sizeDelta().y;
        // A button or a tab; a gauge's count, and a badge's or a tag's on a control's edge, lie over it by design.
        const Handle<Control> control = label->GetComponentInParent<Control>();
        const Handle<Image> skin = control ? control->GetComponent<Image>() : nullptr;
        if (!skin || !IsSeen(*skin) || !skin->isSliced() ||
            !(control->GetComponent<Button>() || control->GetComponent<Toggle>()) ||
            IsMeantAsCover(*label->node(), *control->node()))
            continue;
        const std::optional<Rect> ink = SeenPart(*label->node(), label->InkArea());
        if (!ink)
            continue;
        const Rect frame = Canvas::ScreenRectOf(*control->node());
        const std::string quoted = ": \"" + label->plainText() + "\"";
        if (ink->yMin() < frame.yMin() + margin || ink->yMax() > frame.yMax() - margin)
            add(*label->node(), "touches the top or the foot of " + control->node()->path() + quoted);
        // The padding is in the control's own units, which a card drawn smaller scales with it.
        const Handle<Layout> flow = control->GetComponent<Layout>();
        const Padding padding = flow ? flow->padding() : Padding{};
        const float left = Math::Max(padding.left - SideToleranceUnits, MarginUnits);
        const float right = Math::Max(padding.right - SideToleranceUnits, MarginUnits);
        const Rect own = control->node()->rect();
        const Rect inside = OnScreen(*control->node(), {own.x + left, own.y, own.width - left - right, own.height});
        if (ink->xMin() < inside.xMin() || ink->xMax() > inside.xMax())
            add(*label->node(), "reaches into the side padding of " + control->node()->path() + quoted);
    }
}

} // namespace

List<std::string> FindScreenFaults()
{
    List<std::string> faults;
    InspectScreen([&](const Node& node, const std::string& fault) { faults.Add(node.path() + " " + fault); });
    return faults;
}

List<LayoutFault> FindTextFaults()
{
    List<LayoutFault> faults;
    const auto add = [&](const Node& node, const std::string& what) {
        faults.Add({WindowOf(node), node.path(), what});
    };
    Canvas::UpdateAll();
    Inspect<Label>(add);
    FindTextsPastTheirRoom(add);
    FindPinnedFaults(add);
    FindTextsAgainstTheirControl(add);
    return faults;
}

namespace {

/// The names of the theme's well and card skins.
constexpr std::string_view WellSkin = "well";
constexpr std::string_view CardSkin = "card";

/// The shown node nearest the window's root that lays out what it holds: a screen's column, or a popup's window.
const Node* OutermostLayoutOf(const Node& root)
{
    std::vector<const Node*> level{&root};
    while (!level.empty()) {
        std::vector<const Node*> next;
        for (const Node* node : level) {
            if (node->GetComponent<Layout>())
                return node;
            for (const Handle<Node>& child : node->children())
                if (child->activeInHierarchy())
                    next.push_back(child.get());
        }
        level = std::move(next);
    }
    return nullptr;
}

/// The room that a window's outermost layout gives what it holds: its node less its padding, on the screen.
std::optional<Rect> RoomOf(const Node& root, float unitsPerPixel)
{
    const Node* outermost = OutermostLayoutOf(root);
    if (!outermost)
        return std::nullopt;
    const Rect area = Canvas::ScreenRectOf(*outermost);
    const Padding& padding = outermost->GetComponent<Layout>()->padding();
    const float top = padding.top / unitsPerPixel, bottom = padding.bottom / unitsPerPixel;
    float low = area.y + bottom, high = area.yMax() - top;
    // A part that a view scrolls is looked at as far as the view shows it: what lies past the view's edge is out of
    // sight rather than empty, as the league lobby's standing below its team in a window too short for both.
    for (const Handle<Mask>& mask : outermost->GetComponentsInParent<Mask>()) {
        const Rect seen = ClipOnScreen(*mask);
        low = Math::Max(low, seen.yMin());
        high = Math::Min(high, seen.yMax());
    }
    return Rect{area.x, low, area.width, Math::Max(high - low, 0.0f)};
}

/// Whether the nearest skin around the node, its own included, is a well: the sunk frame that a list stands in.
bool StandsInAWell(const Node& node)
{
    for (const Node* above = &node; above; above = above->parent().get()) {
        const Handle<Image> skin = above->GetComponent<Image>();
        if (skin && skin->sprite() && skin->isSliced())
            return skin->sprite()->name() == WellSkin;
    }
    return false;
}

/// Where a grid of cards in two or more columns that scrolls up and down holds all its cards with room to spare, the
/// part of its view, on the screen, from its top to the foot of its last card: a grid that cannot scroll leaves empty
/// what lies below its rows, as a few stages at the top of a tall well do, where a list that scrolls fills its view as
/// far as there are rows. Nothing for a list of one column, or for a grid that goes on past its view's foot.
std::optional<Rect> RowsOfAShortGrid(const ScrollView& view)
{
    const Handle<Node>& content = view.content();
    const Handle<GridLayout> grid = content ? content->GetComponent<GridLayout>() : Handle<GridLayout>{};
    if (!view.vertical() || view.horizontal() || !grid || grid->linesInUse().x < 2)
        return std::nullopt;
    const Rect area = Canvas::ScreenRectOf(*view.node());
    float foot = area.yMax();
    bool any = false;
    for (int i = 0; i < content->childCount(); ++i) {
        const Node& cell = content->childAt(i);
        if (!cell.activeSelf() || !cell.hasRect())
            continue;
        foot = Math::Min(foot, Canvas::ScreenRectOf(cell).yMin());
        any = true;
    }
    if (!any || foot < area.yMin())
        return std::nullopt;
    return Rect{area.x, foot, area.width, area.yMax() - foot};
}

/// What a control shows: its graphics, as across a window, or, within a card, the whole of it, as a gauge or a locked
/// button does by its frame.
enum class Controls { ByTheirGraphics, Whole };

EmptyBand LargestBand(const Node& root, ListRoom lists, Controls controls);

/// Whether the node lays out what it holds in a card's frame.
bool IsCard(const Node& node)
{
    const Handle<Image> skin = node.GetComponent<Image>();
    return node.GetComponent<Layout>() && skin && skin->sprite() && skin->isSliced() &&
           skin->sprite()->name() == CardSkin;
}

/// Whether the node is a card of a list or a grid: one of two or more cards of its name that a grid lays out or a
/// scroll view holds, as the copies of one entry are.
bool IsRepeatedCard(const Node& node)
{
    const Handle<Node> parent = node.parent();
    if (!parent || !IsCard(node))
        return false;
    const Handle<ScrollView> view = parent->GetComponentInParent<ScrollView>();
    if (!parent->GetComponent<GridLayout>() && !(view && view->content() == parent))
        return false;
    for (const Handle<Node>& sibling : parent->children()) {
        if (sibling.get() != &node && sibling->activeInHierarchy() && sibling->name() == node.name() &&
            IsCard(*sibling))
            return true;
    }
    return false;
}

} // namespace

CardBand LargestEmptyBandInCards(std::string_view window)
{
    const Handle<Node> root = UIWindowManager::FindInstance(window);
    return root && root->activeInHierarchy() ? LargestEmptyBandInCards(*root) : CardBand{};
}

CardBand LargestEmptyBandInCards(const Node& root)
{
    Canvas::UpdateAll();
    CardBand largest;
    const auto share = [](const EmptyBand& band) { return band.room > 0 ? band.height / band.room : 0; };
    for (const Handle<Layout>& layout : root.GetComponentsInChildren<Layout>()) {
        const Node& card = *layout->node();
        if (!card.activeInHierarchy() || !IsRepeatedCard(card))
            continue;
        // A card that its list has scrolled partly out of sight is seen whole once it scrolls in.
        const Rect area = Canvas::ScreenRectOf(card);
        const auto cuts = [&](const Handle<Mask>& mask) { return !Encloses(ClipOnScreen(*mask), area); };
        if (std::ranges::any_of(card.GetComponentsInParent<Mask>(), cuts))
            continue;
        if (const EmptyBand band = LargestBand(card, ListRoom::InAWell, Controls::Whole);
            share(band) > share(largest.band))
            largest = {band, card.path()};
    }
    return largest;
}

GridFoot LargestEmptyBelowRows(std::string_view window, GridsIn grids)
{
    const Handle<Node> root = UIWindowManager::FindInstance(window);
    GridFoot largest;
    if (!root || !root->activeInHierarchy())
        return largest;
    Canvas::UpdateAll();
    for (const Handle<ScrollView>& view : root->GetComponentsInChildren<ScrollView>()) {
        if (!view->node()->activeInHierarchy() || !IsVisible(*view))
            continue;
        const bool looked = grids == GridsIn::Every || StandsInAWell(*view->node());
        const std::optional<Rect> rows = looked ? RowsOfAShortGrid(*view) : std::nullopt;
        const float height = Canvas::ScreenRectOf(*view->node()).height;
        if (!rows || height <= 0)
            continue;
        if (const float share = 1 - rows->height / height; share > largest.share)
            largest = {share, view->node()->path()};
    }
    return largest;
}

ListFoot LargestEmptyBelowAFixedList(std::string_view window)
{
    const Handle<Node> root = UIWindowManager::FindInstance(window);
    return root && root->activeInHierarchy() ? LargestEmptyBelowAFixedList(*root) : ListFoot{};
}

namespace {

/// The room of a list's view below the last of the rows that `rows` holds, in its canvas's units, where the list
/// scrolls up and down and holds every row in sight.
std::optional<EmptyBand> EmptyBelowTheRows(const ScrollView& view, const Node& rows, float unitsPerPixel)
{
    const Node& node = *view.node();
    if (!node.activeInHierarchy() || !IsVisible(view) || !view.vertical() || view.horizontal())
        return std::nullopt;
    // The rows' foot: the lowest of what the rows show, each row as large as it is drawn.
    const Rect area = Canvas::ScreenRectOf(node);
    std::optional<float> foot;
    float top = area.yMin();
    for (const Handle<Node>& row : rows.children()) {
        if (!row->activeInHierarchy() || !row->hasRect())
            continue;
        const Rect drawn = Canvas::ScreenRectOf(*row);
        foot = foot ? Math::Min(*foot, drawn.yMin()) : drawn.yMin();
        top = Math::Max(top, drawn.yMax());
    }
    // A list with no row waits for its records; one whose rows reach past its view scrolls.
    if (!foot || *foot < area.yMin() - 0.5f || top > area.yMax() + 0.5f)
        return std::nullopt;
    return EmptyBand{(*foot - area.yMin()) * unitsPerPixel, "below the last row of its list",
                     area.height * unitsPerPixel};
}

float UnitsPerPixelOf(const Node& node)
{
    const Handle<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? canvas->node()->sizeDelta().y / static_cast<float>(Screen::height()) : 1;
}

} // namespace

ListFoot LargestEmptyBelowAFixedList(const Node& root)
{
    Canvas::UpdateAll();
    const float unitsPerPixel = UnitsPerPixelOf(root);
    const auto share = [](const EmptyBand& band) { return band.room > 0 ? band.height / band.room : 0; };
    ListFoot largest;
    for (const Handle<ScrollView>& view : root.GetComponentsInChildren<ScrollView>()) {
        const Node& node = *view->node();
        if (!view->content() || node.tag() == DataListTag || !StandsInAWell(node))
            continue;
        if (const std::optional<EmptyBand> band = EmptyBelowTheRows(*view, *view->content(), unitsPerPixel);
            band && share(*band) > share(largest.band))
            largest = {*band, node.path()};
    }
    return largest;
}

ListFoot EmptyBelowTheRowsOf(const Node& rows)
{
    Canvas::UpdateAll();
    const Handle<ScrollView> view = rows.GetComponentInParent<ScrollView>();
    const std::optional<EmptyBand> band = view ? EmptyBelowTheRows(*view, rows, UnitsPerPixelOf(rows)) : std::nullopt;
    return band ? ListFoot{*band, view->node()->path()} : ListFoot{};
}

CutList LargestListCutShortOfTheScreen(std::string_view window)
{
    const Handle<Node> root = UIWindowManager::FindInstance(window);
    CutList largest;
    if (!root || !root->activeInHierarchy())
        return largest;
    Canvas::UpdateAll();
    const Handle<Canvas> canvas = Canvas::RootOf(*root);
    const float unitsPerPixel = canvas ? canvas->node()->sizeDelta().y / static_cast<float>(Screen::height()) : 1;
    const Node* outermost = OutermostLayoutOf(*root);
    if (!outermost)
        return largest;
    const float spare =
        (static_cast<float>(Screen::height()) - Canvas::ScreenRectOf(*outermost).height) * unitsPerPixel;
    for (const Handle<ScrollView>& view : root->GetComponentsInChildren<ScrollView>()) {
        const Handle<Node> viewport = view->viewport();
        if (!view->node()->activeInHierarchy() || !IsVisible(*view) || !view->vertical() || view->horizontal() ||
            !view->content() || !viewport)
            continue;
        const float hidden =
            (Canvas::ScreenRectOf(*view->content()).height - Canvas::ScreenRectOf(*viewport).height) * unitsPerPixel;
        if (hidden > largest.hidden)
            largest = {hidden, spare, view->node()->path()};
    }
    return largest;
}

namespace {

/// Whether the row holds a reward or an item, shown.
bool HoldsRewards(const Node& content)
{
    return !content.GetComponentsInChildren<UIRewardIcon>().IsEmpty() ||
           !content.GetComponentsInChildren<UIItemIcon>().IsEmpty();
}

/// The least band that counts as room to show more of a list: a line of what cards show. A smaller one is a margin.
constexpr float LeastRoomToShowMore = 64;

/// What the view keeps out of sight that the band would show, in its canvas's units; 0 where the band is too short.
float HiddenWithin(const ScrollView& view, const Node& viewport, const EmptyBand& band, float unitsPerPixel)
{
    if (band.height < LeastRoomToShowMore)
        return 0;
    const Rect content = Canvas::ScreenRectOf(*view.content());
    const Rect seen = Canvas::ScreenRectOf(viewport);
    if (view.vertical() && !view.horizontal()) {
        const float hidden = (content.height - seen.height) * unitsPerPixel;
        return hidden <= band.height ? hidden : 0;
    }
    if (view.horizontal() && !view.vertical() && HoldsRewards(*view.content())) {
        const float hidden = (content.width - seen.width) * unitsPerPixel;
        return seen.height * unitsPerPixel <= band.height ? hidden : 0;
    }
    return 0;
}

} // namespace

HiddenBesideRoom LargestHiddenBesideRoom(std::string_view window)
{
    const Handle<Node> root = UIWindowManager::FindInstance(window);
    return root && root->activeInHierarchy() ? LargestHiddenBesideRoom(*root) : HiddenBesideRoom{};
}

HiddenBesideRoom LargestHiddenBesideRoom(const Node& root)
{
    HiddenBesideRoom largest;
    const EmptyBand band = LargestEmptyBand(root, ListRoom::Every);
    const float unitsPerPixel = UnitsPerPixelOf(root);
    for (const Handle<ScrollView>& view : root.GetComponentsInChildren<ScrollView>()) {
        const Handle<Node> viewport = view->viewport();
        if (!view->node()->activeInHierarchy() || !IsVisible(*view) || !view->content() || !viewport)
            continue;
        if (const float hidden = HiddenWithin(*view, *viewport, band, unitsPerPixel); hidden > largest.hidden)
            largest = {hidden, band, view->node()->path()};
    }
    return largest;
}

EmptyBand LargestEmptyBand(std::string_view window, ListRoom lists)
{
    const Handle<Node> root = UIWindowManager::FindInstance(window);
    return root && root->activeInHierarchy() ? LargestEmptyBand(*root, lists) : EmptyBand{};
}

EmptyBand LargestEmptyBand(const Node& root, ListRoom lists)
{
    return LargestBand(root, lists, Controls::ByTheirGraphics);
}

namespace {

/// Where a page that a node of pages holds at its tallest page's height stands on the screen, and the length of it, in
/// pixels, that it holds beyond what it asks for itself.
struct HeldRoom {
    float low = 0, high = 0, length = 0;
};

std::vector<HeldRoom> HeldRoomsIn(const Node& root)
{
    std::vector<HeldRoom> held;
    for (const Handle<LayoutItem>& pages : root.GetComponentsInChildren<LayoutItem>()) {
        if (!pages->heightOfEveryChild() || !pages->node()->activeInHierarchy())
            continue;
        for (const Handle<Node>& page : pages->node()->children()) {
            if (!page->activeInHierarchy() || page->size().y <= 0)
                continue;
            const Rect area = Canvas::ScreenRectOf(*page);
            const float beyond = page->size().y - Layout::PreferredHeight(*page);
            if (beyond > 0)
                held.push_back({area.yMin(), area.yMax(), beyond * area.height / page->size().y});
        }
    }
    return held;
}

EmptyBand LargestBand(const Node& root, ListRoom lists, Controls controls)
{
    Canvas::UpdateAll();
    const Handle<Canvas> canvas = Canvas::RootOf(root);
    const float unitsPerPixel = canvas ? canvas->node()->sizeDelta().y / static_cast<float>(Screen::height()) : 1;
    const std::optional<Rect> room = RoomOf(root, unitsPerPixel);
    if (!room)
        return {};
    std::vector<std::pair<float, float>> shown;
    // An area on the screen, as far as the masks above the node let it be seen, and, within a card, as far as it lies
    // in the card: an arrow that hangs in the gap below it, towards the next card, shows nothing in it.
    const auto addSeen = [&](const Node& node, Rect area) {
        std::vector<Rect> cuts;
        for (const Handle<Mask>& mask : node.GetComponentsInParent<Mask>())
            cuts.push_back(ClipOnScreen(*mask));
        if (controls == Controls::Whole)
            cuts.push_back(Canvas::ScreenRectOf(root));
        for (const Rect& cut : cuts) {
            const float low = Math::Max(area.yMin(), cut.yMin()), high = Math::Min(area.yMax(), cut.yMax());
            area = Rect{area.x, low, area.width, Math::Max(high - low, 0.0f)};
        }
        if (area.height > 0)
            shown.emplace_back(area.yMin(), area.yMax());
    };
    const auto add = [&](const Node& node, std::optional<Rect> part = {}) {
        Rect area = Canvas::ScreenRectOf(node);
        if (part && node.rect().height > 0) {
            const float top = (part->yMax() - node.rect().y) / node.rect().height;
            const float foot = (part->yMin() - node.rect().y) / node.rect().height;
            area = Rect{area.x, area.y + foot * area.height, area.width, (top - foot) * area.height};
        }
        addSeen(node, area);
    };
    for (const Handle<Graphic>& graphic : root.GetComponentsInChildren<Graphic>()) {
        const Node& node = *graphic->node();
        if (!IsSeen(*graphic))
            continue;
        // A picture that keeps its shape shows itself at any size that its anchors give it.
        const auto* image = dynamic_cast<const Image*>(graphic.get());
        const bool keepsShape = image && image->preserveAspect() && image->sprite();
        const bool holds = node.GetComponent<Layout>() || (node.anchorMin() != node.anchorMax() && !keepsShape);
        const auto* label = dynamic_cast<const Label*>(graphic.get());
        if (label && label->plainText().empty())
            continue;
        if (keepsShape)
            add(node, image->DrawnArea());
        else if (!holds)
            add(node);
    }
    if (controls == Controls::Whole) {
        // But the card itself, which a tap on a lab's slot takes whole: as a control it showed its whole frame, and
        // its empty lower half was not seen.
        for (const Handle<Control>& control : root.GetComponentsInChildren<Control>()) {
            if (control->node().get() != &root && control->activeInHierarchy() && IsVisible(*control))
                add(*control->node());
        }
    }
    // A figure is drawn in 3D over its place rather than by a graphic of its own, and shows the box around its meshes
    // seen in its place's plane, through the moves that its place keeps whole, else as they stand now: a small figure
    // in a tall place leaves the rest of the place empty.
    for (const Handle<UICharacterModel>& figure : root.GetComponentsInChildren<UICharacterModel>()) {
        const Handle<ActorObject>& actor = figure->actorObject();
        if (!figure->node()->activeInHierarchy() || !actor || !actor->node()->activeInHierarchy())
            continue;
        std::optional<Rect> drawn = figure->MovingInSlot();
        if (const auto box = drawn ? std::nullopt : ModelFit::Measure(actor->node(), figure->node(), Vector3::zero, 1))
            drawn = Rect{box->min().xy(), box->size().xy()};
        if (drawn)
            addSeen(*actor->node(), OnScreen(*figure->node(), *drawn));
    }
    // A figure that a screen stands among its controls itself, as the hero book's pages do, shows its meshes as they
    // stand, seen in the plane of the nearest node around it that the layout places.
    for (const Handle<ActorObject>& actor : root.GetComponentsInChildren<ActorObject>()) {
        if (!actor->node()->activeInHierarchy() || actor->node()->GetComponentInParent<UICharacterModel>())
            continue;
        Handle<Node> plane = actor->node()->parent();
        while (plane && !plane->hasRect())
            plane = plane->parent();
        if (const auto box = plane ? ModelFit::Measure(actor->node(), plane, Vector3::zero, 1) : std::nullopt)
            addSeen(*actor->node(), OnScreen(*plane, Rect{box->min().xy(), box->size().xy()}));
    }
    // A list in a well shows the room of the well, which its rows fill as far as there are rows, and so, where every
    // list is asked for, does a list that scrolls up and down; a row that scrolls sideways shows only its entries.
    for (const Handle<ScrollView>& view : root.GetComponentsInChildren<ScrollView>()) {
        if (view->node()->activeInHierarchy() && IsVisible(*view) &&
            ((lists == ListRoom::Every && view->vertical()) || StandsInAWell(*view->node())))
            add(*view->node());
    }
    if (shown.empty())
        return {};
    std::ranges::sort(shown);
    // The room that a page is held taller than it asks, so that its window keeps one height across its pages, is the
    // page's own, as far as a band lies in the page; the rest of the band is empty as any other.
    const std::vector<HeldRoom> held = HeldRoomsIn(root);
    const auto emptyBetween = [&](float low, float high) {
        float band = high - low;
        for (const HeldRoom& page : held)
            band -= Math::Min(page.length, Math::Max(Math::Min(high, page.high) - Math::Max(low, page.low), 0.0f));
        return band;
    };
    EmptyBand largest;
    size_t reach = 0;
    for (size_t i = 1; i < shown.size(); ++i) {
        if (const float band = emptyBetween(shown[reach].second, shown[i].first); band > largest.height)
            largest = {band, "between two things it shows"};
        if (shown[i].second > shown[reach].second)
            reach = i;
    }
    // The screen's y grows upward: the first span is the lowest, and the one that reaches highest ends the last band.
    if (const float band = emptyBetween(shown[reach].second, room->yMax()); band > largest.height)
        largest = {band, "above the first thing it shows"};
    if (const float band = emptyBetween(room->yMin(), shown.front().first); band > largest.height)
        largest = {band, "below the last thing it shows"};
    largest.height *= unitsPerPixel;
    largest.room = room->height * unitsPerPixel;
    return largest;
}

/// A card of a grid that its view scrolls, taller (or, across a row that scrolls sideways, wider) than the view: the
/// view never shows it whole however it scrolls, as the team screen's grown heroes ran below an ultrawide screen's
/// list.
void FindCardsLargerThanTheirView(const std::function<void(const Node&, const std::string&)>& add)
{
    constexpr float Slack = 1;
    for (const Handle<ScrollView>& view : SceneManager::FindComponents<ScrollView>()) {
        const Node& node = *view->node();
        if (!node.activeInHierarchy() || !IsVisible(*view) || StandsInTheWorld(node) || !view->content() ||
            !view->content()->GetComponent<GridLayout>())
            continue;
        const Handle<Node> viewport = view->viewport();
        const Rect seen = Canvas::ScreenRectOf(viewport ? *viewport : node);
        for (const Handle<Node>& card : view->content()->children()) {
            if (!card->activeInHierarchy())
                continue;
            const Rect area = Canvas::ScreenRectOf(*card);
            if (view->vertical() && area.height > seen.height + Slack)
                add(*card, "is taller than the view that scrolls it, which never shows it whole");
            if (view->horizontal() && area.width > seen.width + Slack)
                add(*card, "is wider than the view that scrolls it, which never shows it whole");
        }
    }
}

} // namespace

List<LayoutFault> FindLayoutFaults()
{
    List<LayoutFault> faults;
    const auto add = [&](const Node& node, const std::string& what) {
        faults.Add({WindowOf(node), node.path(), what});
    };
    InspectScreen(add);
    FindTextsPastTheirRoom(add);

    const Rect screen({}, Screen::size());
    for (const Handle<Control>& control : SceneManager::FindComponents<Control>()) {
        if (!IsVisible(*control) || !control->isUsable() || StandsInTheWorld(*control->node()))
            continue;
        if (const Handle<Mask> mask = CuttingMask(*control->node(), Canvas::ScreenRectOf(*control->node())))
            add(*control->node(), "is cut off by " + mask->node()->path());
    }
    // What a scroll view holds scrolls into sight within the view only: a view outside the screen, or cut off by a
    // parent that does not scroll, hides it however it scrolls. Its viewport may reach past it, over a glow or a head
    // that would be cut off at its edges.
    for (const Handle<ScrollView>& view : SceneManager::FindComponents<ScrollView>()) {
        const Node& node = *view->node();
        if (!node.activeInHierarchy() || !IsVisible(*view) || StandsInTheWorld(node))
            continue;
        const Rect area = Canvas::ScreenRectOf(node);
        const Handle<Node> above = node.parent();
        if (!(above && InScrollView(*above)) && !Encloses(screen, area) && !Encloses(area, screen))
            add(node, "lies outside the screen with what it scrolls");
        if (const Handle<Mask> mask = CuttingMask(node, area))
            add(node, "is cut off by " + mask->node()->path() + " with what it scrolls");
        // A row with a mark at each edge tells of the entries that go on past them: one that reaches past an edge of
        // the view with that edge's mark not shown scrolls unannounced, cut by what stands beside the view.
        const auto isShown = [](const Handle<Node>& mark) { return mark && mark->activeInHierarchy(); };
        if (view->horizontal() && (view->startMark() || view->endMark()) && view->content()) {
            for (const Handle<Node>& entry : view->content()->children()) {
                if (!entry->activeInHierarchy())
                    continue;
                const Rect seen = Canvas::ScreenRectOf(*entry);
                if (seen.xMin() < area.xMin() - 1 && !isShown(view->startMark()))
                    add(*entry, "runs past the start of its row with no mark to say that the row scrolls");
                if (seen.xMax() > area.xMax() + 1 && !isShown(view->endMark()))
                    add(*entry, "runs past the end of its row with no mark to say that the row scrolls");
            }
        }
    }
    // A gauge cut by the window's edge is misread; one wholly outside is not seen at all.
    for (const Handle<Slider>& gauge : SceneManager::FindComponents<Slider>()) {
        const Node& node = *gauge->node();
        if (!node.activeInHierarchy() || !IsVisible(*gauge) || StandsInTheWorld(node) || InScrollView(node))
            continue;
        const Rect area = Canvas::ScreenRectOf(node);
        if (area.Overlaps(screen) && !Encloses(screen, area) && !Encloses(area, screen))
            add(node, "is a gauge cut by the edge of the screen");
    }
    const TapTaking taking = FindTapTakers();
    FindOverlappingControls(taking.reached, add);
    FindControlsUnderOthers(taking, add);
    FindHiddenControls(taking.reached, add);
    FindPinnedFaults(add);
    FindUnderDimming(add);
    FindPopupsPastTheScreen(add);
    FindCardsLargerThanTheirView(add);
    FindTextsAgainstTheirControl(add);
    return faults;
}

float EmptyAtLineEnd(const GridLayout& grid, float cell)
{
    const float columns = grid.linesInUse().x;
    return grid.node()->size().x - grid.padding().Along(0) - columns * cell -
           Math::Max(columns - 1, 0.0f) * grid.gap().x;
}

std::optional<float> LeastSkinOpacity(const List<Handle<Node>>& panels)
{
    std::optional<float> least;
    for (const auto& panel : panels) {
        const auto skin = panel->GetComponent<Image>();
        if (!skin || !skin->sprite())
            continue;
        const Sprite& sprite = *skin->sprite();
        const Vector2 middle = sprite.rect().center();
        const float opacity = sprite.texture()->GetPixel(int(middle.x), int(middle.y)).a * skin->color().a;
        least = least ? Math::Min(*least, opacity) : opacity;
    }
    return least;
}

} // namespace orvex
