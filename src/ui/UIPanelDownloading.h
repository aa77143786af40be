#pragma once

#include "foundation/ExtensionMethods.h"

namespace orvex {

/// The top layer's small panel with the progress of the background download.
class UIPanelDownloading final : public Component {
public:
    static void Describe(Type<UIPanelDownloading>& type);

    void SetMessage(std::string_view text) { SetTextEx(messageText, text); }
    void SetRemainText(std::string_view text) { SetTextEx(remainText, text); }
    void SetProgress(float progress) { SetValueEx(loadingSlider, progress); }

private:
    Handle<Slider> loadingSlider;
    Handle<Label> messageText;
    Handle<Label> remainText;
};

} // namespace orvex
