/*
 * Fills one popup with a title, a text and reward icons, from either a quest record or a stage's
 * first clear. Both ways in empty the icon grid before filling it, so the popup can be used again
 * for another goal without keeping the old icons. Each looks up a reward pack and leaves the
 * drawing to FillRewards.
 */
#include "screens/stages/UIPopupMissionBriefing.h"

#include "foundation/StringData.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "tables/records/rewards/RewardPackData.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupMissionBriefing, UIPopupWindowBase)
{
    FIELDS(m_txtMissionTitle, m_txtMissionContent, m_gridRoot);
    METHODS(OnClickConfirm);
}

namespace {

/// The first-clear pack of a stage's difficulty; none for a difficulty that has no first clear.
int FirstClearPackOf(const MapAdventureData& map, int iDifficulty)
{
    // The enum and the field names are one step apart: NORMAL reads the Easy field, HARD the
    // Normal one and HELL the Hard one. Matching them by name would pay the wrong pack.
    switch (DIFFICULTY(iDifficulty)) {
    case DIFFICULTY::NORMAL: return map.m_iFirstClearRewardEasy;
    case DIFFICULTY::HARD: return map.m_iFirstClearRewardNormal;
    case DIFFICULTY::HELL: return map.m_iFirstClearRewardHard;
    default: return 0;
    }
}

// A part that is absent or not a number counts as 0: "3-12" gives 3 and 12, while "3" gives 3 and
// 0.
int PartAsNumber(const List<std::string>& parts, int index)
{
    return index < parts.Count() ? Text::TryParse<int>(parts[index]).value_or(0) : 0;
}

} // namespace

void UIPopupMissionBriefing::InitMissionBriefing(const Ref<const QuestData>& questData)
{
    if (!questData) {
        SetTexts({}, {});
        ClearGrid();
        return;
    }
    SetTexts(questData->m_szName, questData->m_szDesc);
    ClearGrid();
    FillRewards(RewardPackData::GetTableData(questData->m_iQuestRewardID));
}

void UIPopupMissionBriefing::InitMissionBriefing(int iMapID, int iDifficulty, const std::string& szStage)
{
    if (szStage.empty()) {
        SetTexts({}, {});
        ClearGrid();
        return;
    }
    const List<std::string> parts = Text::Split(szStage, '-');
    const int area = PartAsNumber(parts, 0);
    const int stage = PartAsNumber(parts, 1);
    SetTexts(StringData::FormatStageClearRewardTitle(area, iDifficulty),
             StringData::FormatStageClearRewardDesc(area, stage, iDifficulty));
    ClearGrid();
    // With an unknown map the title and text stay and the grid is simply left empty.
    if (const auto map = MapAdventureData::GetTableData(iMapID))
        FillRewards(RewardPackData::GetTableData(FirstClearPackOf(*map, iDifficulty)));
}

void UIPopupMissionBriefing::OnClickConfirm()
{
    SetActive(false);
}

void UIPopupMissionBriefing::SetTexts(const std::string& szTitle, const std::string& szContent)
{
    // An id shows its text, and a text that is formatted already shows as it is.
    m_txtMissionTitle->text(StringData::GetLocalizedString(szTitle));
    m_txtMissionContent->text(StringData::GetLocalizedString(szContent));
}

void UIPopupMissionBriefing::ClearGrid()
{
    m_gridRoot->ClearItems();
}

void UIPopupMissionBriefing::FillRewards(const Ref<const RewardPackData>& pack)
{
    // Callers pass the result of their table lookup unchecked, so a goal without a pack ends here
    // with no icons.
    if (!pack)
        return;
    // The pack's groups are flattened into one row of icons, in table order.
    for (const auto& group : pack->groups()) {
        for (const auto& entry : group->items()) {
            const auto icon = m_gridRoot->CreateItem<UIItemIcon>();
            icon->InitReward(entry);
            icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(entry->m_iItemID));
        }
    }
}

} // namespace orvex
