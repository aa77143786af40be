#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class InputField;
class Label;

/// The rules for what a player types.
namespace TypedText {

/// Drops pictographs, emoji and the replacement character.
std::string WithoutEmoji(std::string_view text);

/// Writes as much of a nickname as fits its limit into the field, and its size in bytes into the label.
void ShowNickname(const Handle<InputField>& field, const Handle<Label>& byteCount, std::string_view name);
std::string NicknameGuide();

/// The number in a developer's login field. When there is none, a popup has said so.
std::optional<int64_t> ReadUserNumber(const Handle<InputField>& field);

} // namespace TypedText

} // namespace orvex
