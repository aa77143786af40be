#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "support/World.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

/// Something on the screen. It is looked for anew in each frame, so it may name what has yet to appear.
struct Target {
    Target(std::string description, std::function<List<Handle<Node>>()> find);
    Target(Handle<Node> node);
    template <std::derived_from<Component> T>
    Target(Handle<T> component) : Target(component->node())
    {}

    /// The shown nodes that fit, in the order of the tree.
    List<Handle<Node>> Shown() const;

    std::string description;
    std::function<List<Handle<Node>>()> find;
};

/// What a declared field of a window's component refers to; `index` picks from a list, and fails past its end.
Target ByField(const std::string& className, const std::string& field, int index = 0);
/// Every entry of a declared list field, of each component that has it.
Target ByEntries(const std::string& className, const std::string& field);
/// The label that reads so, without its markup.
Target ByText(const std::string& text);
/// The control that a template bound to a method: "OnClickTab", "OnClickTab(2)" or "UIShop.OnClickTab".
Target ByMethod(const std::string& call);
/// The node with this name, or with this end of a path: "Header/Close".
Target ByName(const std::string& path);
/// The window that was opened under a name, and something inside it.
Target ByWindow(const std::string& windowName);
Target InWindow(const std::string& windowName, const Target& target);
/// The first call that a template bound to this component, as `ByMethod` finds it ("UIShop.OnClickTab(2)"), or empty.
std::string BoundCallOf(Component& component);

/// A window's shape for `Driver::ScreenshotShapes`: its size in pixels, and the end of its picture's name, which is
/// "WIDTHxHEIGHT" when none is given.
struct WindowShape {
    int width;
    int height;
    std::string suffix = {};
};

/// Plays the game as a player does: through pointer and key events, the real hit test and the real frame loop. It
/// draws only for a screenshot, and holds the clock while background work is outstanding, so a seed gives one run.
/// An action that cannot be done raises an error that says why, which ends the test.
class Driver {
public:
    /// How long an action waits, on the driven clock, for its target to appear and be uncovered.
    static constexpr float PatienceSeconds = 5;

    explicit Driver(World& world) : m_world(world) {}

    /// Of several that fit, the first that the pointer can reach is taken.
    void Tap(const Target& target) { TapAt(Reach(target)); }
    void TapAt(Vector2 screenPoint);
    void Hold(const Target& target, float seconds);
    /// The same, doing `whileHeld` before the finger lifts: a look at what a press shows.
    void Hold(const Target& target, float seconds, const std::function<void()>& whileHeld);
    /// `offset` is in screen pixels, y up.
    void Drag(const Target& target, Vector2 offset, float seconds = 0.25f);
    void DragBetween(Vector2 from, Vector2 to, float seconds = 0.25f);
    /// The same, doing `whileHeld` with the finger still down at `to`: a look at what a drag shows before it ends.
    void DragBetween(Vector2 from, Vector2 to, float seconds, const std::function<void()>& whileHeld);
    /// Turns the wheel over the scroll view around the target until the target is in view.
    void ScrollTo(const Target& target);
    /// Taps an input field and types over its text. The field keeps the focus.
    void Type(const Target& field, const std::string& text);
    void Press(Key key);
    void Back() { Press(Key::Escape); }

    void Step(int frames = 1);
    void Wait(float seconds);
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float limitSeconds = 60);
    Handle<Node> WaitFor(const Target& target, float limitSeconds = 60);
    /// Lets the moment pass in which a window takes no tap as it settles, shown or uncovered by a popup that closed,
    /// so that what the player could tap next is judged as it will stand.
    void WaitWhileSettling();
    /// Once the target has appeared and its window has had a second to settle, a tap on the first of them that shows:
    /// the first row of a list, not the first that the pointer happens to reach. `beforeTap` is a look at the settled
    /// window.
    void TapFirstOnceSettled(const Target& target, const std::function<void()>& beforeTap = {});
    bool Sees(const Target& target) const { return !target.Shown().IsEmpty(); }
    bool CanTap(const Target& target) const;

    /// Saves build/<preset>/screenshots/<name>.png, and fails the test for each of `FindScreenFaults`.
    void Screenshot(const std::string& name);
    /// Saves the picture alone, for a caller that judges the faults itself.
    void SavePicture(const std::string& name);
    /// The same moment at 1280x720, on a squarer screen and on a tall one: `name`, `name-square` and `name-tall`.
    void ScreenshotShapes(const std::string& name);
    /// Resizes the window live to each shape in turn and lets `frames` frames pass; then runs `check`, with the shape
    /// in the trace of its failures, and saves `name-suffix` as `Screenshot` does (no picture for an empty name). It
    /// ends at the size that it began at.
    void ScreenshotShapes(const std::string& name, const std::vector<WindowShape>& shapes,
                          const std::function<void(int width, int height)>& check = {}, int frames = 2);
    /// The same moment on a squarer screen, a tall phone, a narrow phone, an ultrawide screen and back at 1280x720,
    /// each reached by a live resize: `name-WxH`, and a failure for each of `FindLayoutFaults` there, with its shape,
    /// but for those whose path holds one of `checkedElsewhere`: parts that other tests judge.
    void ExpectFitsEveryShape(const std::string& name, std::initializer_list<std::string_view> checkedElsewhere = {});
    /// The same moment on short windows between a phone's width and the design's, 540x540, 600x540 and 675x540, whose
    /// canvases are 720, 800 and 900 units wide and 720 high, each reached by a live resize: `name-WxH`, and a failure
    /// for each layout fault of the window of that name there, with its shape.
    void ExpectWholeOnShortWindows(const std::string& name, std::string_view window);

private:
    Vector2 Reach(const Target& target);
    void Send(PointerInput::Action action, Vector2 position);

    World& m_world;
};

} // namespace orvex
