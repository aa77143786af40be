#pragma once

#include "features/quests/events/EventBannerInfo.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace orvex {

class UIEventBannerItem;
class UIGridRoot;
class UIIndicatorItem;

/// The lobby's strip of event pictures: one at a time, a step on by itself every 12 s, one banner a swipe, and a dot
/// for each. It holds the taps and drags on its strip itself, and hands a tap to the banner under the finger.
class UIEventBanner final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Type<UIEventBanner>& type);

    /// Local x from one banner to the next: banner n rests at n times this.
    static constexpr int BANNER_OFFSET = -1080;
    /// The banners that the game knows, in order.
    static const List<EventBannerInfo>& BuiltInBanners();

    void InitBanner();
    void RefreshEventBanner() { InitBanner(); }
    void ClearEventBanner();
    void OnClickIndicator(int iIndex);
    void SetDestBanner(float fDestX);
    void OnChangedBanner();
    void OnAutoScrollBanner();
    void UpdateBanner();
    /// Whole steps from `from` toward `to`, over `duration` of game time since `startTime`.
    static float LerpPosition(float from, float to, float startTime, float duration);

    int currentBanner() const { return m_iCurBannerNo; }
    int bannerCount() const { return m_lstBannerItem.Count(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent&) const override { return m_bInitialized; }

private:
    void OnStart() override { InitBanner(); }
    void OnUpdate() override;
    Handle<Node> strip() const;
    float stripX() const;
    void MoveStrip(float x);
    float lastBannerX() const;

    Handle<UIGridRoot> m_gridEventBanner, m_gridBannerIndicator;
    Handle<Node> m_objDefaultBanner;
    bool m_bIsPressed = false;
    bool m_bInitialized = false;
    List<Handle<UIEventBannerItem>> m_lstBannerItem;
    List<Handle<UIIndicatorItem>> m_lstIndicatorItem;
    int m_iCurBannerNo = 0;
    float m_fAutoScrollTime = 0;
    float m_fAutoScrollInterval = 12.0f;
    float m_fScrollDuration = 0.5f;
    float m_fDragThreshHold = 30.0f;
    float m_fStartTime = 0;
    float m_fStartPosX = 0;
    float m_fCurPosX = 0;
    float m_fDestPosX = 0;
    Vector3 m_vStartPos;
    Vector3 m_vDragStartPos;
};

} // namespace orvex
