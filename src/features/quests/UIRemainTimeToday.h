#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Label;

/// Counts down to the next daily or weekly reset.
class UIRemainTimeToday final : public Component {
public:
    /// With `NONE` the label is its owner's to write.
    ENUM(TYPE, TODAY, WEEK, NONE);
    ENUM(TIME, SERVER, LOCAL);

    static void Describe(Type<UIRemainTimeToday>& type);

    void SetType(TYPE type) { m_eType = type; }
    void SetTime(TIME time) { m_eTime = time; }
    void SetVisible(bool bActive);
    /// With `NONE`, for its owner to write.
    const Handle<Label>& remainTimeLabel() const { return m_txtRemainTime; }
    void UpdateRemainTime();

private:
    void OnUpdate() override { UpdateRemainTime(); }
    float RemainSeconds() const;

    Handle<Node> m_objRefreshIcon;
    Handle<Label> m_txtRemainTime;
    int m_iLastRemainTime = 0;
    TYPE m_eType = TYPE::TODAY;
    TIME m_eTime = TIME::SERVER;
};

} // namespace orvex
