#pragma once

#include "platform/scene/Component.h"
#include "tables/records/stages/TowerData.h"

namespace orvex {

class Label;
class UIAsyncSprite;
class UIGridRoot;
class UIItemIcon;

/// One floor of the tower screen's list: its picture and name, cleared and locked marks, its next reward and the
/// friends who stopped there.
class UITowerStageItem final : public Component {
public:
    static void Describe(Type<UITowerStageItem>& type);

    /// Friends shown on one floor at most.
    static constexpr int MaxFriends = 3;

    bool IsCleared() const;
    bool IsLocked() const;

    /// A missing floor takes the cell away.
    void InitItem(const Ref<const TowerData>& tData);
    void RefreshStageInfo();
    void InitFriends();
    void OnClickItem();
    void OnClickFriendIcon();

    int stageNo() const { return _iStageNo; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSelectTowerStage(int) { RefreshStageInfo(); }

    Handle<UIGridRoot> m_gridFriendsRoot;
    Handle<UIAsyncSprite> m_sprBackground;
    Handle<Label> m_txtStageName;
    Handle<Node> m_objStageLock, m_objStageClear;
    Handle<UIItemIcon> m_rewardIcon;
    Handle<Node> m_objSelectBorder;
    Ref<const TowerData> m_tData;
    int _iStageNo = 0;
};

} // namespace orvex
