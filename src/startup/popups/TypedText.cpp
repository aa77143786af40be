/*
 * Cleans, cuts and parses typed text with free functions that keep no state, so each can be called
 * alone and in any order.
 */
#include "startup/popups/TypedText.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "platform/runtime/Text.h"
#include "platform/ui/InputField.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

std::string TypedText::WithoutEmoji(std::string_view text)
{
    std::u32string characters = Text::ToCodePoints(text);
    std::erase_if(characters, [](char32_t code) { return (code >= 0x1F000 && code <= 0x1F7FF) || code == 0xFFFD; });
    return Text::FromCodePoints(characters);
}

// Grows the prefix by one whole code point at a time, so the cut never splits a character. With a
// limit of 12, say, eleven ASCII letters followed by a three-byte character stop at 11, because
// the next end would be 14.
void TypedText::ShowNickname(const Handle<InputField>& field, const Handle<Label>& byteCount, std::string_view name)
{
    std::string fitting;
    for (size_t end = 0; end < name.size();) {
        Text::NextCodePoint(name, end);
        if (end > GameConstants::MAX_NICK_BYTE_COUNT)
            break;
        fitting = name.substr(0, end);
    }
    field->text(fitting);
    SetTextEx(byteCount, ToText(fitting.size()));
}

std::string TypedText::NicknameGuide()
{
    return StringData::FormatLocalizedString("STRING_CODE_NICKNAME_INPUT_GUIDE", GameConstants::MIN_NICK_BYTE_COUNT,
                                             GameConstants::MAX_NICK_BYTE_COUNT);
}

// Without a field the result is empty and no popup opens. Otherwise the popup's text tells an
// empty field from one that holds no number.
std::optional<int64_t> TypedText::ReadUserNumber(const Handle<InputField>& field)
{
    if (!field)
        return std::nullopt;
    const auto number = Text::TryParse<int64_t>(field->text());
    if (!number)
        GlobalTopUI::OpenOkPopUp(field->text().empty() ? PopupText("아이디를 입력해주세요")
                                                       : PopupText("숫자만 입력이 가능합니다."));
    return number;
}

} // namespace orvex
