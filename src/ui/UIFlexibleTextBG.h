#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace orvex {

class Image;

/// A text box that hands its size, padding and alignment to its parts as it is created.
class UIFlexibleTextBG final : public Component {
public:
    static void Describe(Type<UIFlexibleTextBG>& type);

private:
    void OnCreate() override;

    Handle<ColumnLayout> m_VLGroupBackground;
    Handle<Label> m_txtContent;
    Handle<Image> m_imgEdge;
    TextAlignment m_textAlignment = TextAlignment::TopLeft;
    Vector2 LimitSize;
    Padding m_Padding;
};

} // namespace orvex
