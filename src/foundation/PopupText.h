#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

/// A text that a popup shows: either a text id, looked up in the player's language when it is shown (an id without a
/// text stands for itself, through `StringData::ParseEscape`), or a finished text, already translated or formatted,
/// which is shown exactly as it stands. A literal or a named constant is an id. A string in a variable says which it
/// is, so that a text carrying what a player wrote is never looked up or read for escapes a second time.
///
///     GlobalTopUI::OpenOkPopUp("STRING_CODE_SWEEP_FAIL_NO_TICKET");
///     GlobalTopUI::OpenOkPopUp(PopupText::Id(reason.textId));
///     GlobalTopUI::OpenOkPopUp(PopupText::Finished(StringData::FormatLocalizedString(textId, nickname)));
class PopupText {
public:
    /// Only a text known when compiling converts by itself: a runtime `const char*` says which it is, as a string does.
    consteval PopupText(std::same_as<const char*> auto id) : m_literal(id) {}

    static PopupText Id(std::string_view id) { return {std::string(id), true}; }
    static PopupText Finished(std::string text) { return {std::move(text), false}; }

    bool isId() const { return m_isId; }
    /// The id as written, or the finished text.
    std::string_view raw() const { return m_owned ? std::string_view(*m_owned) : std::string_view(m_literal); }
    /// What the player reads.
    std::string Resolve() const;

private:
    PopupText(std::string text, bool isId) : m_owned(std::move(text)), m_isId(isId) {}

    const char* m_literal = "";
    std::optional<std::string> m_owned;
    bool m_isId = true;
};

} // namespace orvex
