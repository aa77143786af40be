#pragma once

#include "platform/runtime/Ref.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class ResearchSlot;
class ResearchSubjetData;
class UIGridRoot;
class UIPopupResearchDetail;

/// The choice of a subject for an empty slot: every subject in a list, the chosen one in the embedded detail with its
/// hero picker, and the start button, covered while the subject is closed or cooling down.
class UIPopupResearchSelect final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupResearchSelect>& type);

    void InitResearchSelect(int iSlotNo);
    void OnClickResearch(int iResearchID);
    void OnClickStart();

    int slotNo() const { return m_iSlotNo; }
    int researchId() const { return m_iResearchId; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void _InitResearchList();
    void _OnUpdateSlot(int iSlotNo, Ref<ResearchSlot> slotInfo);

    Handle<UIPopupResearchDetail> m_ResearchDetail;
    Handle<Node> m_objLock;
    Handle<Label> m_txtLockDesc;
    Handle<UIGridRoot> m_gridTargetRoot;
    Handle<Node> m_objBlockStartButton;
    int m_iSlotNo = 0;
    int m_iResearchId = 0;
    Ref<const ResearchSubjetData> m_ResearchData;
    bool m_bIsValidCondition = false;
};

} // namespace orvex
