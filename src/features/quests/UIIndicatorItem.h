#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

namespace orvex {

class Image;

/// A page dot of the event carousel; a tap on it shows its banner.
class UIIndicatorItem final : public Component {
public:
    static void Describe(Type<UIIndicatorItem>& type);

    using EventOnClickIndicator = Callback<void(int)>;

    /// Nothing for a negative index.
    void InitIndicator(int iBannerNo, EventOnClickIndicator onClick);
    void SetIndicator(bool bLit);
    void OnClickIndicator();

private:
    Handle<Image> m_imgIndicator;
    EventOnClickIndicator onClickIndicator;
    int m_iBannerNo = 0;
};

} // namespace orvex
