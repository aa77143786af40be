/*
 * Plays the game as a person would: it finds things on the screen, waits for them, and taps,
 * drags, scrolls and types through the world's input queue. A `Target` is a description with a
 * finder that runs anew at each use, so it follows screens as they open and close. The `Driver`
 * turns a target into a point where a press really arrives, pushes the input and steps the world
 * so that the input takes effect. Screenshots and layout checks use the same steps, at one window
 * size or several.
 */
#include "support/Driver.h"

#include "platform/device/Screen.h"
#include "platform/io/BackgroundWork.h"
#include "platform/render/Graphics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/scene/BoundEvent.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/ScrollView.h"
#include "support/ScreenFaults.h"
#include "ui/UIWindowManager.h"
#include "ui/widgets/UISettleCover.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvex {
namespace {

using Action = PointerInput::Action;

/// Where in its rectangle a target is tried: a player also finds a button whose middle is covered.
constexpr Vector2 TapSpots[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.05f, 0.05f}};

template <class T>
List<Handle<Node>> NodesOf(const std::function<bool(T&)>& fits)
{
    List<Handle<Node>> nodes;
    for (const Handle<T>& component : SceneManager::FindComponents<T>()) {
        if (component->enabled() && fits(*component))
            nodes.Add(component->node());
    }
    return nodes;
}

// A field may hold a component or a node itself. Null, or an object of another kind, gives null,
// which `Target::Shown` drops later.
Handle<Node> NodeOf(Object* object)
{
    const auto* component = dynamic_cast<Component*>(object);
    return component ? component->node() : dynamic_cast<Node*>(object);
}

void CollectByPath(Node& node, const std::string& path, List<Handle<Node>>& found)
{
    // Matches whole names from the end of the path: "List/Row" finds "Main/List/Row" but not
    // "Main/BigList/Row", thanks to the leading slashes. The test of the bare name comes first to
    // spare most nodes the building of their full path.
    if (path.ends_with(node.name()) && ("/" + node.path()).ends_with("/" + path))
        found.Add(&node);
    for (int i = 0; i < node.childCount(); ++i)
        CollectByPath(node.childAt(i), path, found);
}

// Tells whether a press at the point would act on the node, and not on something lying over it.
bool PressReaches(const Handle<Node>& node, Vector2 point)
{
    const Handle<Graphic> hit = PointerInputModule::HitTest(point);
    if (!hit)
        return false;
    // A label is no raycast target: it is reached through what it stands on.
    const Handle<Node> receiver = PointerInputModule::PressTargetOf(node);
    // The node passes its presses on to another one, as a label does to its button. The hit counts
    // if it ends at that same receiver or lies within the node.
    if (receiver && receiver != node)
        return PointerInputModule::PressTargetOf(hit->node()) == receiver || hit->node()->IsChildOf(node);
    // A node that takes presses itself must be the receiver, so a smaller button lying on it does
    // not count. Where nothing takes the press, it is enough that the hit lies within the node.
    return receiver ? PointerInputModule::PressTargetOf(hit->node()) == receiver : hit->node()->IsChildOf(node);
}

std::optional<Vector2> FindTapPoint(const Target& target)
{
    // Rectangles and hits are only right once the layout has caught up with the latest changes.
    Canvas::UpdateAll();
    for (const Handle<Node>& node : target.Shown()) {
        const Rect area = Canvas::ScreenRectOf(*node);
        for (const Vector2 spot : TapSpots) {
            // Spots are shares of the rectangle: for one at (100, 200) of size 200 by 50, the spot
            // (0.2, 0.5) is the point (140, 225). The middle is tried first, and the first spot
            // that works on any shown node is taken.
            if (const Vector2 point = area.min() + Vector2::Scale(area.size(), spot); PressReaches(node, point))
                return point;
        }
    }
    return std::nullopt;
}

// Only words the error message. It looks at the middle of the first shown node and names the first
// reason that applies, from not shown, to off the screen, to covered.
std::string WhyUnreachable(const Target& target)
{
    if (target.Shown().IsEmpty())
        return "it is not shown";
    const Vector2 centre = Canvas::ScreenRectOf(*target.Shown().First()).center();
    if (!Rect({}, Screen::size()).Contains(centre))
        return "it is outside the screen";
    const Handle<Graphic> hit = PointerInputModule::HitTest(centre);
    return hit ? "the pointer hits " + hit->node()->path() + " there" : "nothing there takes the pointer";
}

/// The class that declares the field, which fails the test where none does.
const TypeInfo& DeclaringType(const std::string& className, const std::string& field)
{
    const TypeInfo* type = FindType(className);
    if (!type || !type->FindField(field))
        Fail("There is no declared field " + className + "." + field);
    return *type;
}

/// What `pick` takes from the field of each component of the class.
List<Handle<Node>> FromEachOwner(const TypeInfo& type, const std::string& field,
                                 const std::function<void(const Value&, List<Handle<Node>>&)>& pick)
{
    List<Handle<Node>> nodes;
    // Components of classes without type information are passed over, and those of derived classes
    // are included.
    const auto owners =
        NodesOf<Component>([&](Component& component) { return FindType(component) && FindType(component)->IsA(type); });
    for (const Handle<Node>& owner : owners)
        pick(Value::Of(*owner->GetComponent(type)).Field(field), nodes);
    return nodes;
}

} // namespace

// Keeps the finder without running it, so a target can be made before the thing it describes
// exists.
Target::Target(std::string description, std::function<List<Handle<Node>>()> find)
    : description(std::move(description)), find(std::move(find))
{}

// Unlike the other targets this one is tied to a single node, which must exist now because its
// path is read for the description.
Target::Target(Handle<Node> node) : Target(node->path(), [node] { return List<Handle<Node>>{node}; }) {}

List<Handle<Node>> Target::Shown() const
{
    // Finders may return null or hidden nodes; they are sifted out here, at the moment of asking.
    return find().FindAll([](const Handle<Node>& node) { return node && node->activeInHierarchy(); });
}

Target ByField(const std::string& className, const std::string& field, int index)
{
    // Looked up now and not in the finder, so a misspelt name fails at once instead of after a
    // long wait.
    const TypeInfo* type = &DeclaringType(className, field);
    const std::string description = className + "." + field;
    return {description, [=] {
                // The lengths of the owners' lists that hold no entry at the index, as a hidden copy beside a screen's.
                std::vector<int> shorter;
                List<Handle<Node>> found =
                    FromEachOwner(*type, field, [&](const Value& value, List<Handle<Node>>& nodes) {
                        // The index matters for lists only; a plain field gives its one object.
                        // With index 3 and two owners whose lists hold 3 and 5 entries, the first
                        // is noted as too short and the second gives its entry. Were the first the
                        // only owner, the target would fail.
                        if (value.kind() == Kind::List && index >= value.Count())
                            shorter.push_back(value.Count());
                        else
                            nodes.Add(NodeOf(value.kind() == Kind::List ? value.At(index).object() : value.object()));
                    });
                // Past the end of every list it stood for nothing, which a loop that asked until it found nothing
                // never saw; an owner of a shorter list beside one that holds the entry is passed over.
                if (found.Count() == 0 && !shorter.empty())
                    Fail(Format("{0} holds {1} entries: there is none at {2}", description, Text::Join(", ", shorter),
                                index));
                return found;
            }};
}

Target ByEntries(const std::string& className, const std::string& field)
{
    const TypeInfo* type = &DeclaringType(className, field);
    return {"the entries of " + className + "." + field, [=] {
                return FromEachOwner(*type, field, [](const Value& value, List<Handle<Node>>& nodes) {
                    // The kind is part of the loop's condition, so a field that is no list gives
                    // no entries.
                    for (int i = 0; value.kind() == Kind::List && i < value.Count(); ++i)
                        nodes.Add(NodeOf(value.At(i).object()));
                });
            }};
}

Target ByText(const std::string& text)
{
    return {"the text \"" + text + "\"",
            [=] { return NodesOf<Label>([&](Label& label) { return label.plainText() == text; }); }};
}

Target ByMethod(const std::string& call)
{
    return {"the control bound to " + call,
            [=] { return NodesOf<Component>([&](Component& component) { return BindsCall(component, call); }); }};
}

// Writes the first binding found on the component as a call: the method Open with the constant 3
// on a Shop gives "Shop.Open(3)", and without a target "Open(3)". Empty lists are passed over, and
// a component with no binding gives an empty string.
std::string BoundCallOf(Component& component)
{
    const TypeInfo* type = FindType(component);
    for (size_t i = 0; type && i < type->fields().size(); ++i) {
        const Value field = Value::Of(component)[type->fields()[i]];
        if (field.kind() != Kind::List || field.type().element != &TypeOf<MethodBinding>() || field.Count() == 0)
            continue;
        const auto& binding = field.At(0).As<MethodBinding>();
        const std::string owner = binding.target ? std::string(FindType(*binding.target)->name) + "." : "";
        return owner + binding.method + "(" + binding.constant.value_or("") + ")";
    }
    return "";
}

Target ByWindow(const std::string& windowName)
{
    return {"the window " + windowName, [=] {
                const Handle<Node> window = UIWindowManager::FindInstance(windowName);
                return window ? List<Handle<Node>>{window} : List<Handle<Node>>();
            }};
}

Target InWindow(const std::string& windowName, const Target& target)
{
    return {target.description + " in " + windowName, [=] {
                // The window is looked up at each use, so a closed one leaves nothing to find
                // instead of a stale node.
                const Handle<Node> window = UIWindowManager::FindInstance(windowName);
                return target.find().FindAll(
                    [&](const Handle<Node>& node) { return window && node && node->IsChildOf(window); });
            }};
}

Target ByName(const std::string& path)
{
    return {"the node " + path, [=] {
                List<Handle<Node>> found;
                for (const Handle<Node>& root : SceneManager::AllRoots())
                    CollectByPath(*root, path, found);
                return found;
            }};
}

void Driver::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Loading and other background work is finished before each frame, so a test does not
        // depend on how fast the machine is.
        BackgroundWork::WaitUntilIdle();
        m_world.Step();
    }
}

void Driver::Wait(float seconds)
{
    // Time is counted in whole frames, so a wait of less than half a frame steps none.
    Step(Math::RoundToInt(seconds / World::FrameSeconds));
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, float limitSeconds)
{
    if (!m_world.RunUntil(condition, limitSeconds))
        Fail("Waited in vain for " + what);
}

Handle<Node> Driver::WaitFor(const Target& target, float limitSeconds)
{
    WaitUntil(
        target.description, [&] { return Sees(target); }, limitSeconds);
    return target.Shown().First();
}

void Driver::WaitWhileSettling()
{
    WaitUntil(
        "the windows to settle",
        [] {
            return !SceneManager::FindComponents<UISettleCover>().Exists(
                [](const Handle<UISettleCover>& cover) { return cover->isActiveAndEnabled() && cover->isSettling(); });
        },
        PatienceSeconds);
}

// The second after the target appears gives its screen time to come to rest. The target is looked
// up again after `beforeTap`, which may have changed what is shown, and the tap goes to that one
// node.
void Driver::TapFirstOnceSettled(const Target& target, const std::function<void()>& beforeTap)
{
    WaitFor(target);
    Wait(1);
    if (beforeTap)
        beforeTap();
    Tap(target.Shown()[0]);
}

bool Driver::CanTap(const Target& target) const
{
    return FindTapPoint(target).has_value();
}

Vector2 Driver::Reach(const Target& target)
{
    // It must also have come to rest, or the press would land where it was a frame ago.
    std::optional<Vector2> point;
    std::optional<Vector2> before = FindTapPoint(target);
    // Two finds in successive frames less than 2 pixels apart count as rest: (400, 300) then (400,
    // 301) ends the loop, (400, 310) does not. A frame in which the target is covered empties
    // `before`, so the comparison starts over. One that keeps moving until the time is up gives
    // its latest point; only one out of reach in the last frame fails.
    for (float waited = 0; waited < PatienceSeconds; waited += World::FrameSeconds) {
        Step();
        point = FindTapPoint(target);
        if (point && before && Vector2::Distance(*point, *before) < 2)
            break;
        before = point;
    }
    if (!point)
        Fail("Cannot reach " + target.description + ": " + WhyUnreachable(target));
    return *point;
}

// Each input gets a frame of its own, so a press and its release are never handled in the same
// frame.
void Driver::Send(Action action, Vector2 position)
{
    m_world.Push(PointerInput{action, position});
    Step();
}

void Driver::TapAt(Vector2 screenPoint)
{
    Send(Action::Down, screenPoint);
    Send(Action::Up, screenPoint);
}

void Driver::Hold(const Target& target, float seconds)
{
    Hold(target, seconds, {});
}

void Driver::Hold(const Target& target, float seconds, const std::function<void()>& whileHeld)
{
    const Vector2 point = Reach(target);
    Send(Action::Down, point);
    Wait(seconds);
    if (whileHeld)
        whileHeld();
    // Released where it was pressed, even if the target has moved in the meantime.
    Send(Action::Up, point);
}

void Driver::Drag(const Target& target, Vector2 offset, float seconds)
{
    const Vector2 from = Reach(target);
    DragBetween(from, from + offset, seconds);
}

void Driver::DragBetween(Vector2 from, Vector2 to, float seconds)
{
    DragBetween(from, to, seconds, {});
}

void Driver::DragBetween(Vector2 from, Vector2 to, float seconds, const std::function<void()>& whileHeld)
{
    // At least two moves are sent however short the time, so the drag never jumps the whole way at
    // once.
    const int frames = Math::Max(Math::RoundToInt(seconds / World::FrameSeconds), 2);
    Send(Action::Down, from);
    // Counts from 1 because the press already stands at the start. With four frames the moves go
    // to 1/4, 1/2, 3/4 and the end, so `whileHeld` finds the pointer at `to`.
    for (int frame = 1; frame <= frames; ++frame)
        Send(Action::Move, Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    if (whileHeld)
        whileHeld();
    Send(Action::Up, to);
}

void Driver::ScrollTo(const Target& target)
{
    // Ends the search for a node that turning the wheel can never bring into view.
    constexpr int MostNotches = 1000;
    const Handle<Node> node = WaitFor(target, PatienceSeconds);
    const Handle<ScrollView> view = node->GetComponentInParent<ScrollView>();
    if (!view)
        Fail("No scroll view holds " + target.description);

    // The wheel acts on what lies under the pointer, so the pointer is first brought over the
    // view.
    Send(Action::Move, Reach(view->viewport()));
    for (int notch = 0; notch < MostNotches; ++notch) {
        const Rect window = ShownOnScreen(*view);
        const Vector2 centre = Canvas::ScreenRectOf(*node).center();
        // The node's centre in view is enough; its edges may still be cut off.
        if (window.Contains(centre))
            return;
        // Screen y grows upwards, so a row lies further on when its centre is lower. With the
        // view's centre at y = 400 and the row's at 150 it is ahead, and the wheel turns by (0,
        // -1). Sideways, further on means a greater x.
        const bool isAhead = view->vertical() ? centre.y < window.center().y : centre.x > window.center().x;
        // A row that scrolls sideways within a page takes the sideways wheel, as a player turns it there.
        const float towardsEnd = isAhead ? 1.0f : -1.0f;
        m_world.Push(WheelInput{view->vertical() ? Vector2(0, -towardsEnd) : Vector2(towardsEnd, 0)});
        Step();
    }
    Fail("Cannot scroll to " + target.description);
}

void Driver::Type(const Target& field, const std::string& text)
{
    Tap(field);
    const auto inputs = SceneManager::FindComponents<InputField>();
    // The tap may have landed on a label or frame of the field, so the input is found by its focus
    // and not by the target's node.
    const Handle<InputField> input = inputs.Find([](const Handle<InputField>& each) { return each->isFocused(); });
    if (!input)
        Fail("Cannot type into " + field.description + ": it takes no text");

    Press(Key::End);
    // Clears the old text from its end, one press for each code point and not for each byte: "né"
    // takes two presses. The count is taken before the first press, as the text shrinks with each
    // one.
    for (size_t count = Text::ToCodePoints(input->text()).size(); count > 0; --count)
        Press(Key::Backspace);
    m_world.Push(TextInput{text});
    Step();
}

void Driver::Press(Key key)
{
    // Down and up come in separate frames, so code that looks at a key once per frame sees both.
    for (const bool isDown : {true, false}) {
        m_world.Push(KeyInput{key, isDown});
        Step();
    }
}

void Driver::SavePicture(const std::string& name)
{
    // What was shown just now gets its first frame.
    Step();
    Graphics::SaveScreenshot(ORVEX_BUILD_DIR "/screenshots/" + name + ".png");
}

void Driver::Screenshot(const std::string& name)
{
    // The picture is saved before the faults are sought, so a failing screen can be looked at. A
    // fault does not end the test, and all of them are reported.
    SavePicture(name);
    for (const std::string& fault : FindScreenFaults())
        ADD_FAILURE() << "In " << name << ".png, " << fault;
}

void Driver::ScreenshotShapes(const std::string& name)
{
    // Takes the current size first and then two others, which leaves name.png, name-square.png and
    // name-tall.png.
    Screenshot(name);
    ScreenshotShapes(name, {{1024, 768, "square"}, {720, 1280, "tall"}});
}

void Driver::ScreenshotShapes(const std::string& name, const std::vector<WindowShape>& shapes,
                              const std::function<void(int width, int height)>& check, int frames)
{
    const int startWidth = Screen::width(), startHeight = Screen::height();
    for (const WindowShape& shape : shapes) {
        const std::string size = Format("{0}x{1}", shape.width, shape.height);
        SCOPED_TRACE(size);
        Screen::Resize(shape.width, shape.height);
        // The layout needs frames to follow the new size before it is checked or pictured.
        Step(frames);
        if (check)
            check(shape.width, shape.height);
        // A check's ASSERT ends the round of shapes, as it ended the test's own loop.
        if (testing::Test::HasFatalFailure())
            return;
        // An empty name means no picture here, for callers whose check saves its own. A shape
        // without a suffix is named by its size, as in "-1024x768".
        if (!name.empty())
            Screenshot(name + "-" + (shape.suffix.empty() ? size : shape.suffix));
    }
    // Nothing is done when the last shape already had the starting size.
    if (Screen::width() != startWidth || Screen::height() != startHeight) {
        Screen::Resize(startWidth, startHeight);
        Step(frames);
    }
}

void Driver::ExpectFitsEveryShape(const std::string& name, std::initializer_list<std::string_view> checkedElsewhere)
{
    const auto check = [&](int width, int height) {
        // Saving the picture also steps a frame, so the faults are sought in the very layout that
        // the picture shows.
        SavePicture(Format("{0}-{1}x{2}", name, width, height));
        for (const LayoutFault& fault : FindLayoutFaults()) {
            // A fault is left out when its path contains one of the given parts anywhere, so a
            // short part can hide more than was meant.
            const auto elsewhere = [&](std::string_view part) { return fault.path.find(part) != std::string::npos; };
            if (std::none_of(checkedElsewhere.begin(), checkedElsewhere.end(), elsewhere))
                ADD_FAILURE() << name << ": " << fault.path << " " << fault.what;
        }
    };
    ScreenshotShapes({}, {{1024, 768}, {720, 1280}, {432, 768}, {2560, 1080}, {1280, 720}}, check);
}

void Driver::ExpectWholeOnShortWindows(const std::string& name, std::string_view window)
{
    const auto check = [&](int width, int height) {
        SavePicture(Format("{0}-{1}x{2}", name, width, height));
        for (const LayoutFault& fault : FindLayoutFaults()) {
            // Faults of other windows that are open at the same time are left to their own tests.
            if (fault.window == window)
                ADD_FAILURE() << name << ": " << fault.path << " " << fault.what;
        }
    };
    // All three are 540 high and differ in width only, from a square to a 5:4 window.
    ScreenshotShapes({}, {{540, 540}, {600, 540}, {675, 540}}, check);
}

} // namespace orvex
