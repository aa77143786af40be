/*
 * Edits text for the one field that `s_focused` names. Each frame `OnUpdate` turns typed text and
 * key strokes into edits, which go through `Replace`: it filters and limits the input, moves the
 * caret and tells the change handlers. `ShowText` writes the result into the label first and
 * places the caret and the selection after it, since both are measured on the label's arranged
 * text. Offsets count bytes of the UTF-8 in `m_text`, not characters.
 */
#include "platform/ui/InputField.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace orvex {
namespace {

constexpr float BlinkSeconds = 1;
constexpr float CaretWidth = 2;
constexpr std::string_view PasswordDot = "•";

Handle<InputField> s_focused;

bool IsContinuationByte(char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Steps back over continuation bytes to the one that starts the character: from 3 in "•", three
// bytes long, it stops at 0. At 0 it stays, so Backspace there deletes nothing.
size_t CharacterBefore(std::string_view text, size_t offset)
{
    while (offset > 0 && IsContinuationByte(text[--offset])) {
    }
    return offset;
}

size_t CharacterAfter(std::string_view text, size_t offset)
{
    if (offset < text.size())
        Text::NextCodePoint(text, offset);
    return offset;
}

/// Where a caret at `caret` in `before` stands in `after`: with the text it stood in, or at the end when that text is
/// gone.
size_t KeptCaret(std::string_view before, std::string_view after, size_t caret)
{
    caret = std::min(caret, before.size());
    const size_t most = std::min(before.size(), after.size());
    size_t same = 0;
    while (same < most && before[same] == after[same])
        ++same;
    // Bounded by what the common start left over, so that no byte counts for both ends. From
    // "abXcd" to "abcd" two bytes match at each end; a caret at 3 has two bytes after it and lands
    // at 4 - 2 = 2.
    size_t sameEnd = 0;
    while (sameEnd < most - same && before[before.size() - 1 - sameEnd] == after[after.size() - 1 - sameEnd])
        ++sameEnd;
    if (caret <= same)
        return caret;
    if (before.size() - caret <= sameEnd)
        return after.size() - (before.size() - caret);
    return after.size();
}

} // namespace

REFLECT(InputField, Control)
{
    FIELDS(m_text, m_characterLimit, m_contentType, m_multiline, m_textLabel, m_placeholder, m_caret, m_selection);
    FIELDS(onValueChanged, onEndEdit, onSubmit);
}

void InputField::text(const std::string& value)
{
    if (value != m_text)
        Replace(0, m_text.size(), value, CaretPlace::Kept);
}

bool InputField::Takes(char32_t character, bool isFirst) const
{
    const bool isDigit = character >= '0' && character <= '9';
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    switch (m_contentType) {
    case InputContent::Integer: return isDigit || (character == '-' && isFirst);
    case InputContent::Alphanumeric: return isDigit || isLetter;
    default: return character >= ' ' || (character == '\n' && m_multiline);
    }
}

void InputField::Replace(size_t begin, size_t end, std::string_view typed, CaretPlace caretPlace)
{
    std::string head = m_text.substr(0, begin);
    const std::string tail = m_text.substr(end);
    int length = Text::Length(head) + Text::Length(tail);
    for (const char32_t character : Text::ToCodePoints(typed)) {
        if (!Takes(character, head.empty()))
            continue;
        // Above 0xFFFF a character is a surrogate pair in UTF-16 and counts twice. With a limit of
        // 5, typing "xyz" between "ab" and "cd" starts at 4, takes x and stops at y: "abxcd",
        // caret at 3.
        length += character > 0xFFFF ? 2 : 1;
        if (m_characterLimit > 0 && length > m_characterLimit)
            break;
        Text::AppendCodePoint(head, character);
    }

    const std::string replaced = head + tail;
    // A change handler that writes its filtered text back left the caret at the end, so that what was typed next in
    // the middle of a name or a code went to its end.
    m_caretOffset = caretPlace == CaretPlace::Kept ? KeptCaret(m_text, replaced, m_caretOffset) : head.size();
    m_selectionAnchor = m_caretOffset;
    m_blinkTime = 0;
    // Text, caret and label are all up to date before the handlers run, because a handler may set
    // the text and come through here again.
    const bool changed = std::exchange(m_text, replaced) != replaced;
    ShowText();
    if (changed)
        onValueChanged.Raise(m_text);
}

bool InputField::isFocused() const
{
    return s_focused == this;
}

void InputField::Focus()
{
    if (isFocused() || !isUsable())
        return;
    if (s_focused)
        s_focused->Unfocus();
    s_focused = this;
    PlaceCaret(m_text.size());
    m_blinkTime = 0;
    Input::StartTextInput(Canvas::ScreenRectOf(*node()));
}

void InputField::Unfocus()
{
    if (!isFocused())
        return;
    // Cleared before the handlers run, so that they find the field already left and a further
    // `Unfocus` from them returns at once.
    s_focused = nullptr;
    Input::StopTextInput();
    ShowText();
    if (!EndOfEditHeld())
        onEndEdit.Raise(m_text);
}

void InputField::OnEnable()
{
    ShowText();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    Unfocus();
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    Focus();
    // A password's label holds dots of three bytes each, whose offsets do not match those of the
    // text, so a click moves the caret no further than `Focus` did.
    if (!isFocused() || !m_textLabel || m_contentType == InputContent::Password)
        return;
    if (const auto point = Canvas::ScreenToLocal(*m_textLabel->node(), event.position))
        PlaceCaret(Math::Min(m_textLabel->OffsetAt(*point), m_text.size()));
}

void InputField::OnUpdate()
{
    if (!isFocused())
        return;
    if (!Input::typedText().empty())
        Replace(SelectionBegin(), SelectionEnd(), Input::typedText());
    // Asked again for each key, because Enter or Escape may just have ended the editing. While an
    // input method is composing, keys do not edit the text here.
    for (const Key key : Input::keyStrokes()) {
        if (isFocused() && Input::composition().empty())
            HandleKey(key);
    }
    if (!isUsable() || (Input::pointerPressed() && !Canvas::Contains(*node(), Input::pointerPosition())))
        Unfocus();

    m_blinkTime += Time::unscaledDeltaTime();
    ShowText();
}

void InputField::HandleKey(Key key)
{
    m_blinkTime = 0;
    if (Input::KeyHeld(Key::Control) && key == Key{'V'})
        Replace(SelectionBegin(), SelectionEnd(), Device::clipboard());
    // Ctrl+A selected nothing, so that Backspace after it took the last letter alone.
    if (Input::KeyHeld(Key::Control) && key == Key{'A'}) {
        m_selectionAnchor = 0;
        m_caretOffset = m_text.size();
    }

    switch (key) {
    case Key::Backspace: DeleteSelectionOr(CharacterBefore(m_text, m_caretOffset), m_caretOffset); break;
    case Key::Delete: DeleteSelectionOr(m_caretOffset, CharacterAfter(m_text, m_caretOffset)); break;
    // An arrow over a selection leaves the caret at that side of it.
    case Key::Left: PlaceCaret(HasSelection() ? SelectionBegin() : CharacterBefore(m_text, m_caretOffset)); break;
    case Key::Right: PlaceCaret(HasSelection() ? SelectionEnd() : CharacterAfter(m_text, m_caretOffset)); break;
    case Key::Home: PlaceCaret(0); break;
    case Key::End: PlaceCaret(m_text.size()); break;
    case Key::Escape: Unfocus(); break;
    case Key::Enter:
        if (m_multiline) {
            // Mended: Enter over a selection left it and put the new line at the caret, where typing replaces it.
            Replace(SelectionBegin(), SelectionEnd(), "\n");
        } else {
            // Asked before `Unfocus`, whose `onEndEdit` handlers could change the answer.
            const bool held = EndOfEditHeld();
            Unfocus();
            if (!held)
                onSubmit.Raise(m_text);
        }
        break;
    default: break;
    }
}

void InputField::PlaceCaret(size_t offset)
{
    m_caretOffset = offset;
    m_selectionAnchor = offset;
}

void InputField::DeleteSelectionOr(size_t begin, size_t end)
{
    if (HasSelection())
        Replace(SelectionBegin(), SelectionEnd(), {});
    else
        Replace(begin, end, {});
}

std::string InputField::Displayed(std::string_view text) const
{
    if (m_contentType != InputContent::Password)
        return std::string(text);
    // One dot for each code point: "añb" is four bytes but shows three dots, nine bytes. An offset
    // in the label is therefore the size of the displayed text before it.
    std::string dots;
    for (size_t count = Text::ToCodePoints(text).size(); count > 0; --count)
        dots += PasswordDot;
    return dots;
}

void InputField::ShowText()
{
    const std::string composing = isFocused() ? Input::composition() : std::string();
    if (m_placeholder)
        m_placeholder->enabled(m_text.empty() && composing.empty());
    if (!m_textLabel)
        return;
    // Without markup the label's `plainText` is the text as displayed, so byte offsets worked out
    // here suit `CaretAt` and `OffsetAt`.
    m_textLabel->richText(false);
    m_textLabel->fit(false);
    m_textLabel->wrap(m_multiline);
    // The composition is only shown at the caret and does not enter `m_text`. `insert` throws if
    // the caret lies past the end, so the caret must stay within the text.
    m_textLabel->text(Displayed(std::string(m_text).insert(m_caretOffset, composing)));
    ShowCaret();
    ShowSelection();
}

void InputField::ShowCaret()
{
    if (m_caret)
        m_caret->enabled(isFocused() && Math::Repeat(m_blinkTime, BlinkSeconds) < BlinkSeconds / 2);
    Node& label = *m_textLabel->node();
    if (!isFocused()) {
        label.anchoredPosition({});
        return;
    }

    const Rect caret = m_textLabel->CaretAt(Displayed(m_text.substr(0, m_caretOffset) + Input::composition()).size());
    const Rect box = label.rect();
    // Slides left or up just far enough to show the caret, else rests at 0: with the right edge at
    // 100 and the caret at 130, x is 100 - 130 - 2 = -32. The caret and selection are children and
    // move along.
    label.anchoredPosition({Math::Min(box.xMax() - caret.x - CaretWidth, 0.0f), Math::Max(box.yMin() - caret.y, 0.0f)});
    if (m_caret) {
        m_caret->node()->size({CaretWidth, caret.height});
        m_caret->node()->localPosition(caret.center() + Vector2(CaretWidth / 2, 0));
    }
}

void InputField::ShowSelection()
{
    if (!m_selection)
        return;
    // Hidden while composing, since the label then holds extra bytes at the caret that these
    // offsets leave out.
    const bool shown = isFocused() && HasSelection() && Input::composition().empty();
    m_selection->enabled(shown);
    if (!shown)
        return;
    const auto caretAt = [&](size_t offset) {
        return m_textLabel->CaretAt(Displayed(m_text.substr(0, offset)).size());
    };
    const Rect first = caretAt(SelectionBegin());
    const Rect last = caretAt(SelectionEnd());
    Rect area = first.Union(last);
    // Over more than one line the selection spans the label's width.
    if (first.y != last.y) {
        const Rect box = m_textLabel->node()->rect();
        area = Rect::MinMax({box.xMin(), area.yMin()}, {box.xMax(), area.yMax()});
    }
    m_selection->node()->size(area.size());
    m_selection->node()->localPosition(area.center());
}

} // namespace orvex
