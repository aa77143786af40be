#pragma once

#include "platform/ui/Control.h"

namespace orvex {

class Image;

class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// The image on the button's own node, if any.
    Handle<Image> image() const;
    /// A button laid over others for a while to take their taps, as a clear blocker that holds them does. A tap that
    /// it comes over or leaves between the press and the release is a tap on what is under the release, it or one of
    /// those beneath, where it reached neither.
    bool standsIn() const { return m_standsIn; }
    void standsIn(bool value) { m_standsIn = value; }

    BoundEvent<> onClick;

protected:
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool m_standsIn = false;
};

} // namespace orvex
