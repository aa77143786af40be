#pragma once

#include "platform/scene/Routine.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class ScrollView;
class UIGridRoot;
class UIPanelSeasonTowerItem;

/// The season towers: those running now, the one ending first on top, then those still to come.
class UIPanelSeasonTowerList final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown.
    static void RestoreDefaults();
    static void Describe(Type<UIPanelSeasonTowerList>& type);

    /// The season whose floors open again at the next rebuild; 0 for none.
    static inline int LastOpenedSeasonId = 0;
    /// The season that the lobby tutorial shows while it runs; 0 for none.
    static inline int m_iTutorialSeasonTowerId = 0;

    void InitWindow();
    void OpenLastOpenSeason();
    void OpenTutorialSeason();
    void RefreshSeasonTowerList();
    void OnClickShop();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    void OnClickClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasNoSeason() const;

    Handle<Node> m_objEmptyList;
    Handle<UIGridRoot> m_gridTowerItemRoot;
    Handle<ScrollView> m_scrollRect;
    Handle<UIPanelSeasonTowerItem> m_compTutorialSeason;
    RoutineHandle m_coScroll;
};

} // namespace orvex
