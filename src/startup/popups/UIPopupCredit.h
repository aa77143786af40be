#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class UIGridRoot;

/// The credits, which scroll past again and again. A finger holds them still.
class UIPopupCredit final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupCredit>& type);

    void InitCredit();
    void OnPress();
    void OnRelease();

private:
    static constexpr int ITEM_SIZE = 20;
    static constexpr int ITEM_SPACE = 5;

    int m_iGridHeight() const { return ITEM_COUNT * (ITEM_SIZE + ITEM_SPACE); }
    /// How far from the middle the list starts and ends.
    float Reach() const;
    void CreateItems();
    void InitGridPosition() { MoveTo(-Reach()); }
    void MoveTo(float y);
    Routine CoAutoScroll();

    Handle<UIGridRoot> m_gridItemRoot;
    /// In units a frame.
    float m_fScrollSpeed = 1.5f;
    int ITEM_COUNT = 100;
    bool m_bIsPressed = false;
    RoutineHandle m_scrolling;
};

} // namespace orvex
