#pragma once

#include "platform/ui/Control.h"

namespace orvex {

class Image;

class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// The image on the button's own node, if any.
    Handle<Image> image() const;

    BoundEvent<> onClick;

protected:
    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace orvex
