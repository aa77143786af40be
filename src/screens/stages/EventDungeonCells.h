#pragma once

#include "platform/scene/Component.h"
#include "tables/records/stages/EventDungeonData.h"
#include "tables/records/stages/EventDungeonMapListData.h"

namespace orvex {

class Image;
class Label;
class UIRemainTimeToday;
class UIRewardPackDataGrid;

/// One event dungeon in the event dungeon screen's list: its picture, the time until it opens or closes, and what its
/// first difficulty pays.
class UIPanelEventDungeonItem final : public Component {
public:
    using OnSelectEventDungeonItem = Callback<void(int dungeonID)>;

    /// Back to how the program started, at each shutdown.
    static void RestoreDefaults();
    static void Describe(Type<UIPanelEventDungeonItem>& type);

    /// The dungeon that the rows show as chosen. Setting another one tells every row.
    static int SelectedDungeonID() { return s_iDungeonID; }
    static void SelectedDungeonID(int value);

    /// A given callback replaces the one held.
    void InitEventDungeonItem(const Ref<const EventDungeonData>& dungeonData,
                              const Ref<const EventDungeonMapListData>& dungeonMapData,
                              OnSelectEventDungeonItem onClick = {});
    void OnClickItem();
    void RefreshRemainTime();

    const Ref<const EventDungeonData>& dungeonData() const { return m_DungeonData; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSelectItem(int dungeonID);

    Ref<const EventDungeonData> m_DungeonData;
    Ref<const EventDungeonMapListData> m_DungeonMapData;
    OnSelectEventDungeonItem onClickItem;
    bool m_bSelectable = true;
    Handle<Node> m_objActive;
    Handle<Label> m_txtName;
    Handle<UIRemainTimeToday> m_compRemainTime;
    Handle<UIRewardPackDataGrid> m_rewardPackGrid;
    Handle<Node> m_objLock;
    Handle<Image> m_imgStageImg;

    static inline int s_iDungeonID = 0;
    static inline Event<int> s_OnSelecEventDungeonItem;
};

} // namespace orvex
