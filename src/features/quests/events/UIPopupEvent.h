#pragma once

#include "state/events/InGameEventData.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIGridRoot;

/// One event of the list: its number, title, boosted rewards and countdown.
class UIPopupEventItem final : public Component {
public:
    static void Describe(Type<UIPopupEventItem>& type);

    void InitPopupEventItem(int number, const InGameEventData& inGameEvent);
    void RefreshRemainTime();
    void OnClickItemIcon(int itemId);

    /// The title of an event row; a formatted one carries the type's rate.
    static std::string TitleOf(const InGameEventData& inGameEvent);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Label> m_txtEventNumber, m_txtEventName, m_txtEndEventRemainTime, m_txtStartEventRemainTime;
    Handle<Node> m_objDisabledEvent;
    Handle<UIGridRoot> m_itemGridRoot;
    InGameEventData inGameEventData;
};

/// The bonus and discount events that run or are coming, for everybody.
class UIPopupEvent final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupEvent>& type);

    void InitPopupEvent();
    void OnInGameEventChanged();
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    Handle<UIGridRoot> eventGridRoot;
};

} // namespace orvex
