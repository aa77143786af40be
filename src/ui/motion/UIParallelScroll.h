#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class ScrollView;

/// Moves a layer with a scroll view's content, at its own rate.
class UIParallelScroll final : public Component {
public:
    static void Describe(Type<UIParallelScroll>& type);

    Handle<ScrollView> scrollRect;
    float rate = 0;

private:
    void OnLateUpdate() override;

    bool isInit = false;
    Vector3 initPos;
    Vector3 initScrollPos;
};

} // namespace orvex
