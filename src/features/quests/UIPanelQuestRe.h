#pragma once

#include "tables/records/quests/QuestData.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Scrollbar;
class Toggle;
class UIGridRoot;
class UIQuestReItem;
class UIRemainTimeToday;

/// The quest window: a tab for each type of quest, and one for the quests of a running event. Rows are made as the
/// player scrolls towards them.
class UIPanelQuestRe final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    ENUM(QuestKind, NormalQuest, EventQuest);

    static void Describe(Type<UIPanelQuestRe>& type);

    /// Ignored while the event tab is shown.
    void ShowQuestType(QuestData::TYPE eQuestType);
    /// Runs the daily and weekly resets that are due, which rebuilds the list.
    void InitQuests();
    void ShowQuestList();
    void ShowEventQuest();

    void OnClickFilter(int iType);
    void OnChangedEventQuestToggle(bool isOn);
    void OnFocused() override;

private:
    using Quest = Ref<const QuestData>;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { UpdateScroll(); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdatedQuest();
    void OnUpdateEventQuest();
    void OnUpdateInGameEvent();
    void OnChangedTypeToggle(bool isOn);

    bool isEventTab() const { return m_eQuestKind == QuestKind::EventQuest; }
    void LeaveEventTab();
    void ClearRows();
    void ShowBottom(std::optional<QuestData::TYPE> type);
    void ShowEventBonus();
    void ShowNewMarks();
    int RowsInView() const;
    List<Quest> CollectQuests();
    void CreateQuestItem(int iIndex);
    void RefreshCustomQuestData();
    void UpdateScroll();
    Routine CorInitScroll();

    /// The list is to be rebuilt even if the same tab is chosen again.
    static inline bool s_bNeedUpdate = false;

    Handle<UIGridRoot> m_gridRootItems;
    /// The tab of type T is at T - 1.
    List<Handle<Toggle>> m_arToggleTypes;
    Handle<Toggle> m_objEventQuestToggle;
    Handle<Node> m_objNewEventQuest, m_objNewDaily, m_objNewWeekly, m_objNewAchievement, m_objNewAreaRepeat;
    Handle<Node> m_objEventBonus, m_objBottom, m_rectGridMask;
    Handle<UIQuestReItem> m_compDailyReport, m_compWeeklyReport;
    Handle<UIRemainTimeToday> m_compRemainTimeToday;
    Handle<Scrollbar> m_scrollQuests;

    QuestData::TYPE m_eFilter = QuestData::TYPE::DAILY;
    QuestKind m_eQuestKind = QuestKind::NormalQuest;
    List<Quest> lstSortedQuestData;
    /// The rows made so far, in the order of that list.
    List<Handle<UIQuestReItem>> lstQuestItem;
    float m_fLastScrollValue = 0;
};

} // namespace orvex
