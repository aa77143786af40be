#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;

/// Starts and ends strategy mode, and counts down the mode and then its cool-down.
class UIButtonTimeOut final : public Component {
public:
    static void Describe(Type<UIButtonTimeOut>& type);

    void OnClickTimeOut();
    void UpdateTimeOut();

private:
    static void SetRemainImage(Handle<Image> imgCool, float fProgress);

    void OnUpdate() override { UpdateTimeOut(); }
    void SetTimeText(int iSecond);

    Handle<Label> m_txtRemainTime;
    Handle<Image> m_imgCoolTime, m_imgActiveTime;
    int m_iLastRemainTime = -1;
};

} // namespace orvex
