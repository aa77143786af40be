#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/scene/Component.h"
#include "state/TitanframeInfo.h"

namespace orvex {

class Label;
class TitanframePartsGrowData;

/// A research panel of one robot part, with its level and a research clock that buys its rest for crystals. No window
/// fills it yet: its confirmations ask, and nothing follows from them.
class UITitanframeParts final : public Component {
public:
    static void Describe(Type<UITitanframeParts>& type);

    ENUM(ENUM_TF_PARTS_TYPE, NONE, WEAPON, ENGINE, ARMOR, BOOSTER);

    void InitParts();
    void ShowNewIcons(bool bShow);
    void OnClickResearchStart();
    void OnClickResearchInstant();
    void OnClickResearchEnd();
    void _OnUpdateTitanframeParts();
    void _OnTitanframePartsEnchant(int iTitanframeId, int iPartsType, int iLevel);

private:
    void OnUpdate() override;
    void ClearUI();
    void ShowButtons(bool bArea, bool bStart, bool bEnd, bool bNone);

    ENUM_TF_PARTS_TYPE m_eType = ENUM_TF_PARTS_TYPE::WEAPON;
    Handle<Label> m_txtLevel;
    Handle<Node> m_objNewIcon;
    Handle<Node> m_objReserchButton, m_objResearchStartButton, m_objResearchEndButton, m_objResearchNoneButton;
    Handle<Label> m_txtReserchRemainTime, m_txtReserchCostCristal;

    Ref<TitanframeInfo> _titanframeInfo;
    Ref<const TitanframePartsGrowData> _curGrowData;
    int _iCurrentTitanframeId = 0;
    bool _isNotavailable = false;
    bool _bOnClickResearchEnd = false;
    int _iPartsLevel = 0;
    int _iCostCristal = 0;
    int _iCostCristalPerMinute = 0;
    DateTime _dtResearchEndDate;
};

} // namespace orvex
