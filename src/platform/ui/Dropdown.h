#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Control.h"

namespace orvex {

class Label;

/// One of several texts, chosen from a list that opens over everything else.
class Dropdown final : public Control {
public:
    static void Describe(Type<Dropdown>& type);

    int value() const { return m_value; }
    /// Clamps to the options, and runs the handlers at once if the value changes. Does nothing without options.
    void value(int value) { Set(value, true); }
    void SetWithoutNotify(int value) { Set(value, false); }
    const List<std::string>& options() const { return m_options; }
    void options(List<std::string> value);
    void AddOption(std::string text);
    /// An option with a picture before its text, shown in the list's node named "Picture" of the option.
    void AddOption(std::string text, Ref<Sprite> picture);
    void AddOptions(const List<std::string>& texts);
    /// Up to one an option; empty where an option has none.
    const List<Ref<Sprite>>& optionPictures() const { return m_optionPictures; }
    /// Also goes back to value 0, without running the handlers.
    void ClearOptions();
    const Handle<Label>& caption() const { return m_caption; }

    /// While its list is shown. A list that something else hid counts as closed, and the next tap opens a new one.
    bool isOpen() const;
    void Show();
    void Hide();

    BoundEvent<int> onValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Set(int value, bool notify);
    void ShowValue();
    void FillList(Node& list);
    static void ShowPicture(Node& option, const Ref<Sprite>& picture);
    void PadPictures();
    void PlaceList(Node& list);

    List<std::string> m_options;
    List<Ref<Sprite>> m_optionPictures;
    int m_value = 0;
    Handle<Label> m_caption;
    /// A hidden child, copied for each opening. The first toggle in it is copied for each option.
    Handle<Node> m_listTemplate;

    Handle<Node> m_openList;
};

} // namespace orvex
