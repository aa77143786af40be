#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace orvex {

class Label;

/// The top layer's bar for the server's notices. It hides itself.
class UIPopupNotice final : public Component {
public:
    static void Describe(Type<UIPopupNotice>& type);

    void ShowInGameNotice(std::string_view text);
    void Unshow() { SetActive(false); }

private:
    Handle<Label> noticeText;
};

} // namespace orvex
