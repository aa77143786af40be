#pragma once

#include "platform/runtime/Ref.h"
#include "ui/UIPopupWindowBase.h"

#include <optional>
#include <string>

namespace orvex {

class Label;
class ResearchSlot;
class UIGridRoot;
class UIResearchDeck;
class UIResearchIcon;

/// One research subject for one slot: its cool time, its time after the heroes' cut, its condition, its rewards and
/// the hero picker. The select popup embeds one; a running slot's detail button opens another.
class UIPopupResearchDetail final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupResearchDetail>& type);

    void InitDetailInfo(int iSlotNo, int iResearchId);
    /// The picker's callback.
    void OnChangedReduceTime(int iSlotNo, int iReduceTime);

    int slotNo() const { return m_iSlotNo; }
    int researchId() const { return m_iResearchId; }
    int reduceTime() const { return m_iReduceTime; }
    const Handle<UIResearchDeck>& researchDeck() const { return m_ResearchDeck; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _OnUpdateSlot(int iSlotNo, Ref<ResearchSlot> slotInfo);

    Handle<Label> m_txtSlotTitle;
    Handle<Label> m_txtResearchTitle;
    Handle<Label> m_txtResearchCoolTime;
    Handle<Label> m_txtResearchTime;
    Handle<Label> m_txtResearchCondition;
    Handle<UIResearchIcon> m_ResearchIcon;
    Handle<UIGridRoot> m_gridItemRoot;
    Handle<UIResearchDeck> m_ResearchDeck;
    int m_iSlotNo = 0;
    int m_iResearchId = 0;
    int m_iCoolTime = 0;
    int m_iPeriod = 0;
    int m_iReduceTime = 0;
    std::optional<std::string> m_szCondition;
};

} // namespace orvex
