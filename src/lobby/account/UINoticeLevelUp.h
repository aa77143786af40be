#pragma once

#include "platform/scene/Component.h"

#include <limits>

namespace orvex {

class Label;

/// A banner that shows a message for a few seconds. A new message restarts the time.
class UINoticeLevelUp final : public Component {
public:
    static constexpr float NoHidePending = std::numeric_limits<float>::lowest();

    static void Describe(Type<UINoticeLevelUp>& type);

    static void ShowLevelUp(const std::string& szMsg);
    void InitNotice(const std::string& szMsg);

    float hideTime() const { return m_fHideTime; }

private:
    void OnUpdate() override;

    float m_fDuration = 3;
    Handle<Label> m_txtMsg;
    float m_fHideTime = NoHidePending;
};

} // namespace orvex
