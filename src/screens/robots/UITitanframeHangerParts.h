#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class Slider;

/// One of the hangar's six part slots: the part's level, and the progress of its running upgrade.
class UITitanframeHangerParts final : public Component {
public:
    using OnPartsEnchantComplete = Callback<void()>;

    static void Describe(Type<UITitanframeHangerParts>& type);

    /// True when the part's upgrade has ended and waits to be collected. Both times at their minimum: no upgrade.
    bool initPartsObject(int iLevel, DateTime dtStart, DateTime dtEnd, OnPartsEnchantComplete onComplete);
    /// Each second while the upgrade runs.
    void RefreshEnchantTime();

private:
    void OnDisable() override;
    void ShowFinished(bool bFinished);

    OnPartsEnchantComplete onPartsEnchantComplete;
    Handle<Label> m_txtPartsLevel;
    Handle<Node> m_objPartsBG;
    Handle<Node> m_objPartsBGEnchant;
    Handle<Slider> m_sliderTime;
    DateTime m_dtStartTime;
    DateTime m_dtEndTime;
};

} // namespace orvex
