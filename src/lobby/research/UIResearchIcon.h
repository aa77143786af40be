#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Image;
class Label;
class ResearchSlot;
class ResearchSubjetData;
class UIAsyncSprite;

/// A research subject's picture with a countdown, as a clock and as a fill that empties: either of the research that
/// runs in its slot, or of the subject's cool time.
class UIResearchIcon final : public Component {
public:
    static void Describe(Type<UIResearchIcon>& type);

    /// A slot of 0 keeps the slot record bound before.
    void InitResearchIcon(int iResearchID, int iSlotNo);

private:
    void OnUpdate() override { _UpdateRemainTime(); }
    void _UpdateRemainTime();

    Handle<Image> m_imgRemainTime;
    Handle<Label> m_txtRemainTime;
    Handle<Image> m_imgResearchTargetIcon;
    Handle<UIAsyncSprite> m_compResearchTargetSprite;
    Ref<ResearchSlot> m_ResearchSlotInfo;
    Ref<const ResearchSubjetData> m_ResearchData;
    int m_iResearchID = -1;
    int m_iSlotNo = 0;
    bool m_bShowCoolTime = false;
};

} // namespace orvex
