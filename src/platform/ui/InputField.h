#pragma once

#include "platform/ui/Control.h"

#include <algorithm>
#include <functional>

namespace orvex {

class Image;
class Label;
enum class Key;

ENUM(InputContent, Any, Integer, Alphanumeric, Password);

/// Text that the player types. Whatever is typed is shown literally.
class InputField final : public Control {
public:
    static void Describe(Type<InputField>& type);

    const std::string& text() const { return m_text; }
    /// Drops what the field does not take, and runs the change handlers at once if the text changes.
    void text(const std::string& value);
    /// In UTF-16 units; 0 for no limit.
    int characterLimit() const { return m_characterLimit; }
    void characterLimit(int value) { m_characterLimit = value; }
    InputContent contentType() const { return m_contentType; }
    void contentType(InputContent value) { m_contentType = value; }
    const Handle<Label>& textLabel() const { return m_textLabel; }
    /// Shown while the field is empty.
    const Handle<Label>& placeholder() const { return m_placeholder; }

    bool isFocused() const;
    void Focus();
    /// Ends the editing, as Enter, Escape and a press elsewhere do.
    void Unfocus();
    /// While `holds` answers true, the editing ends quietly: neither `onEndEdit` nor `onSubmit` is raised, and the text
    /// stays in the field to be sent when it is next left.
    void HoldEndOfEditWhile(std::function<bool()> holds) { m_holdsEndOfEdit = std::move(holds); }

    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onEndEdit;
    /// Enter in a field of one line, after `onEndEdit`.
    BoundEvent<std::string> onSubmit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

    /// After a replacement the caret stands after what was put in, or it is kept where it stood in the text.
    enum class CaretPlace { AfterTyped, Kept };

    bool Takes(char32_t character, bool isFirst) const;
    void Replace(size_t begin, size_t end, std::string_view typed, CaretPlace caretPlace = CaretPlace::AfterTyped);
    void HandleKey(Key key);
    /// Where typing, a paste or a deletion acts: the selected text, else the caret alone.
    size_t SelectionBegin() const { return std::min(m_selectionAnchor, m_caretOffset); }
    size_t SelectionEnd() const { return std::max(m_selectionAnchor, m_caretOffset); }
    bool HasSelection() const { return m_selectionAnchor != m_caretOffset; }
    /// Moves the caret and drops the selection.
    void PlaceCaret(size_t offset);
    /// Backspace and Delete take the selection, else the character on their side of the caret.
    void DeleteSelectionOr(size_t begin, size_t end);
    std::string Displayed(std::string_view text) const;
    void ShowText();
    void ShowCaret();
    void ShowSelection();
    bool EndOfEditHeld() const { return m_holdsEndOfEdit && m_holdsEndOfEdit(); }

    std::string m_text;
    int m_characterLimit = 0;
    InputContent m_contentType = InputContent::Any;
    bool m_multiline = false;
    /// It fills a masked parent, and slides within it to keep the caret in view.
    Handle<Label> m_textLabel;
    Handle<Label> m_placeholder;
    /// A child of the text label.
    Handle<Image> m_caret;
    /// A child of the text label, laid over the selected text.
    Handle<Image> m_selection;
    std::function<bool()> m_holdsEndOfEdit;

    size_t m_caretOffset = 0;
    /// The other end of the selection from the caret; at the caret when nothing is selected.
    size_t m_selectionAnchor = 0;
    float m_blinkTime = 0;
};

} // namespace orvex
