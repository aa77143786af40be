#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Vector.h"
#include "platform/scene/Routine.h"
#include "screens/robots/RobotBaseView.h"
#include "state/TitanframeInfo.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Animator;
class ScrollView;
class UIGridRoot;

/// The robot lobby: the player's owned robots in a row. Choosing one rides the base's rail to its platform and opens
/// the hangar on it.
class UIPanelTitanframeLobby final : public UIFocusWindow {
public:
    ENUM(ENUM_BASE_POSITION, RIGHT, LEFT);

    static constexpr Vector3 CAM_POSITION = RobotBaseView::RestPosition;
    static constexpr Vector3 CONTAINER_ROOT_POS_LEFT{-51, 0, 0};
    static constexpr Vector3 CONTAINER_ROOT_POS_RIGHT{0, 0, 0};
    /// The list scrolls only with more entries than this.
    static constexpr int SCROLL_POSSIBLE_COUNT = 3;

    static void Describe(Type<UIPanelTitanframeLobby>& type);
    static void RestoreDefaults();

    /// Asks for a robot's model under a platform root.
    static inline Event<int, Handle<Node>> onEventCreateTitanframe;
    /// A rail move runs: the hub's back button waits for it.
    static inline bool s_bIsMoveAnimation = false;

    void InitWindow(const Ref<TitanframeInfo>& titanframeInfo);
    void OnClickTitanframeItem(const Ref<TitanframeInfo>& titanframeInfo);
    void OnChangeScrollView(Vector2 position);
    void OnClickClose() override;

    void InitContainer(bool bMove, bool bLeft);
    void ClearTitanframeBase(bool bLeft);
    void InitTitanframeSlot();

    const Ref<TitanframeInfo>& titanframeInfo() const { return m_titanframeInfo; }
    ENUM_BASE_POSITION basePosition() const { return _eBasePosition; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocused() override;

    Routine CrtTutorial();
    Routine CrtChangeHangerTitanframe(Ref<TitanframeInfo> titanframeInfo);
    /// Moves every model under one platform root to the other.
    static void MoveModels(const Handle<Node>& from, const Handle<Node>& to);

    Handle<ScrollView> m_scrollRect;
    Handle<UIGridRoot> m_gridItemRoot;
    Handle<Node> m_objScrollNext;
    Handle<Node> m_objScrollPrev;
    Handle<Node> m_objTouchBlock;
    Handle<Animator> m_aniController;
    Handle<Animator> m_animatorContainer;
    Handle<Node> m_trUICamera;

    Ref<TitanframeInfo> m_titanframeInfo;
    ENUM_BASE_POSITION _eBasePosition = ENUM_BASE_POSITION::RIGHT;
};

} // namespace orvex
