#pragma once

#include "foundation/GameConstants.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class IDeck;
class UINewIcon;
class UIScrollKestrelList;

/// Every owned hero in the shared hero list, filtered by position and element, with the ways to the hero book, the exp
/// refinery and the team screen. It is opened by name alone.
class UIPanelCharacterInven final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelCharacterInven>& type);

    void OnClickAll();
    void OnClickTanker();
    void OnClickDealer();
    void OnClickSupporter();
    void OnClickPropertyType(int iProperty);
    void OnClickPropertyInfo();
    void OnClickFilter(int iFilter);
    void OnClickKestrelBook();
    void OnClickExpRefinery();
    void OnClickTeamSetting();

    void RefreshInven(const Ref<IDeck>& deckData, bool bUpdateList);
    void SetupVisitOtherUser(bool isVisitOtherUser);
    void OnUpdatedKestrel();
    void OnUpdatedItem();

    KESTREL_POSITION positionFilter() const { return m_ePositionFilter; }
    CHARACTER_PROPERTY propertyFilter() const { return m_ePropertyFilter; }
    float invenUpdatedTime() const { return m_fInvenUpdatedTime; }

    void OnFocused() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnDisable() override;
    void SetPosition(KESTREL_POSITION ePosition);
    /// False when the refresh waits for the focus or the window is hidden.
    bool IsToRefreshNow();

    Handle<UIScrollKestrelList> m_scrollKestrel;
    Handle<UINewIcon> m_newKestrelBook;
    Handle<UINewIcon> m_newExpRefinery;
    Array<Handle<Node>> m_arrDisableUIForVisitOtherUser;

    KESTREL_POSITION m_ePositionFilter = KESTREL_POSITION::NONE;
    CHARACTER_PROPERTY m_ePropertyFilter = CHARACTER_PROPERTY::NONE;
    float m_fInvenUpdatedTime = 0;
    bool m_bStarted = false;
};

} // namespace orvex
