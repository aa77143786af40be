#include "support/ScreenFaults.h"

#include "platform/device/Screen.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"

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
                                Canvas::RootOf(*control.node())->mode() == CanvasMode::World;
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

template <class T>
void Inspect(List<std::string>& faults)
{
    for (const Handle<T>& component : SceneManager::FindComponents<T>()) {
        if (const std::string fault = IsVisible(*component) ? FaultOf(*component) : ""; !fault.empty())
            faults.Add(component->node()->path() + " " + fault);
    }
}

} // namespace

List<std::string> FindScreenFaults()
{
    Canvas::UpdateAll();
    List<std::string> faults;
    Inspect<Label>(faults);
    Inspect<Image>(faults);
    Inspect<Control>(faults);
    Inspect<Layout>(faults);
    return faults;
}

} // namespace orvex
