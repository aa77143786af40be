#pragma once

#include "tables/records/quests/QuestData.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class RewardPackData;
class UIGridRoot;

/// What a goal asks and pays, shown before its reward can be claimed: a quest, or a stage's first clear.
class UIPopupMissionBriefing final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupMissionBriefing>& type);

    /// Nothing clears the popup.
    void InitMissionBriefing(const Ref<const QuestData>& questData);
    /// `szStage` is the area and the stage number joined by "-".
    void InitMissionBriefing(int iMapID, int iDifficulty, const std::string& szStage);

    void OnClickConfirm();

private:
    void SetTexts(const std::string& szTitle, const std::string& szContent);
    void ClearGrid();
    void FillRewards(const Ref<const RewardPackData>& pack);

    Handle<Label> m_txtMissionTitle;
    Handle<Label> m_txtMissionContent;
    Handle<UIGridRoot> m_gridRoot;
};

} // namespace orvex
