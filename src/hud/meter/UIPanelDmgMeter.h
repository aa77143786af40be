#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class IDeck;
class Label;
class UIGridRoot;

/// What each hero of a deck has done in this battle, in one column for the player and one for the enemy. The screen
/// that owns a panel fills it once and makes it the current one, which the HUD's button toggles.
class UIPanelDmgMeter final : public Component {
public:
    static void Describe(Type<UIPanelDmgMeter>& type);

    static void SetCurrentMeter(Handle<UIPanelDmgMeter> compMeter) { s_currentMeter = compMeter; }
    static void ToggleMeter();
    static void CloseMeter();

    bool isVisible() const { return activeSelf(); }
    void Toggle() { SetActive(!isVisible()); }

    void InitInfo(std::string_view szPlayerName, std::string_view szEnemyName, bool bPlayerWin);
    /// These append rows: with `bDeckOrder` as the heroes stand from left to right, and otherwise by slot.
    void InitPlayerDeck(const Ref<const IDeck>& deckData, bool bDeckOrder);
    void InitEnemyDeck(const Ref<const IDeck>& deckData, bool bDeckOrder);

private:
    bool isEnemyRiftBot() const;

    static inline Handle<UIPanelDmgMeter> s_currentMeter;

    Handle<Label> m_txtPlayerName;
    Handle<Label> m_txtEnemyName;
    List<Handle<Node>> m_objPlayerWin;
    List<Handle<Node>> m_objEnemyWin;
    Handle<UIGridRoot> m_gridPlayerDeck;
    Handle<UIGridRoot> m_gridEnemyDeck;
};

} // namespace orvex
