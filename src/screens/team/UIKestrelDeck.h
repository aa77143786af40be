#pragma once

#include "platform/runtime/Color.h"
#include "platform/scene/Component.h"
#include "state/IDeck.h"
#include "tables/records/Vocabulary.h"
#include "ui/widgets/DelayValue.h"

namespace orvex {

class Image;
class KestrelComboData;
class KestrelData;
class Label;
class Toggle;
class UIAsyncSprite;
class UICharacterModel;
class UIFocusWindow;
class UIGridRoot;
class UIKestrelIcon;
class UIScrollKestrelList;

/// One place of a deck: the hero's card and model. A tap puts the selected hero there, or takes the hero out.
class UIKestrelDeckSlot final : public Component {
public:
    static void Describe(Type<UIKestrelDeckSlot>& type);

    void InitSlot(const Ref<IDeck>& deckData);
    void SetSlotLevel(int iLevel);
    void OnClickSlot();
    void ShowModel(bool bShow);
    void ShowRiftPEnergyInfo();
    int slotIndex() const { return m_iSlotIndex; }
    /// The hero card of the place, when it has one.
    const Handle<UIKestrelIcon>& kestrelIcon() const { return m_compIcon; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    int m_iSlotIndex = 0;
    Handle<Label> m_txtSlotLevel;
    Handle<UICharacterModel> m_compCharacterModel;
    Handle<Node> m_objStarGridBG;
    Ref<IDeck> m_deckData;
    Handle<UIKestrelIcon> m_compIcon;
};

/// One icon of a combination grid: an active combination, or a hero that a combination counts.
class UIKestrelDeckComboItem final : public Component {
public:
    static void Describe(Type<UIKestrelDeckComboItem>& type);

    void InitComboIcon(const Ref<const KestrelComboData>& comboData, const Ref<IDeck>& deckData);
    void InitComboIcon(const Ref<const KestrelData>& kestrelData, const Ref<IDeck>& deckData);
    void InitSubComboIcon(const Ref<const KestrelComboData>& comboData, int iNeedCount, bool isComboAvailable,
                          const Ref<IDeck>& deckData);
    void OnPointerDownItem();
    void OnPointerExitItem() {}
    void OnPointerUpItem() {}

    int comboID() const { return m_iComboID; }
    int kestrelID() const { return m_iKestrelID; }

private:
    void TakeCombo(const Ref<const KestrelComboData>& comboData);

    Handle<UIAsyncSprite> m_compComboSprite;
    Handle<Node> m_objNoKestrel;
    Handle<Label> m_txtNeedCount;
    int m_iComboID = 0;
    int m_iKestrelID = 0;
    Ref<IDeck> m_deckData;
};

/// The deck editor of the team screens: five places, the deck's special skill, combinations and combat power, beside
/// the list of heroes that the deck can still take. Select a hero, then tap a place; each edit goes to the deck,
/// whose change event redraws every editor that shows it. Its pages are the mission decks or the rift decks.
class UIKestrelDeck final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    using OnCompleteChangedDeck = Callback<void(const Ref<IDeck>& deckData)>;
    using UI_SCROLL_TYPE = int;

    static constexpr int SecondDeckPriceList = 801000000;
    static constexpr int ThirdDeckPriceList = 801000001;

    static void Describe(Type<UIKestrelDeck>& type);

    void OnChangedDeck(const Ref<IDeck>& deckData);
    void InitDeck(const Ref<IDeck>& deckData);
    void InitInven(const Ref<IDeck>& deckData, bool bUpdateList);

    void SetKestrelListType(int eType);
    void SetKestrelLevelLimit(int iLevel);
    void SetKestrelGradeLimit(int iGrade);
    void SetDisableBySavedHP(bool bDisable);
    void SetAllIgnore(bool bIgnore);
    void SetEntryPropertyLimitList(const List<CHARACTER_PROPERTY>& lstProperty);
    void SetEntryPropertyLimit(bool bLimit);
    void ShowDisabledPropertyIcon(bool bShow);
    void InitPropertySelect();
    void SetSpecialSkillSelect(bool bSelect) { m_bClickBySpecialSkillSelect = bSelect; }
    void SetActiveSpecialSkill(bool bActive);
    void SetSpecialSkillStarFX(bool bActive);
    void SetKestrelVisible(bool bVisible);
    void RefreshKestrelDeck() { m_bIsNeedUpdate = true; }
    void InitSlotLevels(const List<uint8_t>& levels);
    void ShowCombatPower(bool bShow);

    bool isEmptyDeck() const { return GetDeckKestrelCount() == 0; }
    const Array<Handle<UIKestrelDeckSlot>>& deckSlots() const { return m_arrDeckSlot; }
    int GetDeckKestrelCount() const;
    const Ref<IDeck>& currentDeck() const { return m_currentDeck; }
    const Handle<UIScrollKestrelList>& scrollKestrel() const { return m_scrollKestrel; }
    static bool s_IsSelectGuideActive() { return s_bSelectGuideActive; }
    /// The deck shown last by any editor.
    static const Ref<IDeck>& s_deckCurKestrel() { return s_currentDeck; }

    // Filters, bound to the editor's buttons.
    void OnClickPropertyType(int iProperty);
    void OnClickColorType(int iColor);
    void OnClickClassType(int iClass);
    void OnClickClassAll() { SetClass(KESTREL_POSITION::NONE); }
    void OnClickClassTanker() { SetClass(KESTREL_POSITION::TANKER); }
    void OnClickClassDealer() { SetClass(KESTREL_POSITION::DEALER); }
    void OnClickClassSupporter() { SetClass(KESTREL_POSITION::SUPPORTER); }
    void OnClickPropertyInfo();
    void OnClickSpecialSkill();

    // Team pages and deck purchase.
    void SetPlayMode(PLAY_MODE ePlayMode) { _ePlayMode = ePlayMode; }
    void SetMissionDeck();
    void SetRiftDeck(bool bRift);
    void InitMissionDeck();
    void InitMissionDeck(int iDeckNo);
    void InitRiftDeck();
    void InitRiftDeck(int iDeckNo);
    void OnClickTeam(int iTeamIndex);
    void OnSelectedDeck(int iDeckNo);
    void OnSelectedRiftDeck(int iDeckNo);
    void OnMissionDeckCount();
    void SetDeckToggleLock(bool bLock);
    void OnClickBuyDeck(int iDeckNo);
    void OnClickBuyTeam2() { BuyTeam(2); }
    void OnClickBuyTeam3() { BuyTeam(3); }

    OnCompleteChangedDeck onCompleteChangedDeck;
    int m_iSeriesFilter = 0;
    KESTREL_POSITION m_ePositionFilter = KESTREL_POSITION::NONE;
    CHARACTER_PROPERTY m_ePropertyFilter = CHARACTER_PROPERTY::NONE;
    int m_iColorFilter = 0;
    float m_fDelayDuration = 0.2f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void Follow(const Ref<IDeck>& deckData);
    void SetClass(KESTREL_POSITION ePosition);
    void DrawSpecialSkill(const Ref<IDeck>& deckData);
    void DrawCombos(const Ref<IDeck>& deckData);
    void DrawSimpleGrid(const Ref<IDeck>& deckData);
    void ShowCombatPowerNow(float fPower);
    void OnCombatPower();
    void OnSelectedKestrel(int64_t lKestrelUID);
    void OnWindowFocused(Handle<UIFocusWindow> window);
    void SetGuide(bool bShow);
    void ShowPageToggles(bool bShow);
    void BuyTeam(int iDeckNo);
    std::string DeckOffer(int iDecks, int iPriceList) const;

    Array<Handle<Toggle>> m_arrDeckToggles;
    Array<Handle<Node>> m_arrDeckLockMarks;
    Handle<UIAsyncSprite> m_compSkillSprite;
    Handle<Node> m_objSpecialSkill, m_objStarEdgeFX;
    Array<Handle<UIKestrelDeckSlot>> m_arrDeckSlot;
    Handle<Node> m_objKestrelIcon, m_transIconRoot;
    Handle<Node> m_objSelectedGuide;
    Handle<Label> m_txtTeamName, m_txtCombatPower;
    Handle<UIGridRoot> m_gridCombo;
    Handle<UIScrollKestrelList> m_scrollKestrel;

    Ref<IDeck> m_currentDeck;
    int m_iLevelLimit = 0;
    int m_iGradeLimit = 0;
    bool m_bDisableBySavedHP = false;
    bool m_bClickBySpecialSkillSelect = true;
    bool m_isMissionDeck = false;
    bool m_isRiftDeck = false;
    PLAY_MODE _ePlayMode = PLAY_MODE::NONE;
    bool m_isFocused = false;
    bool m_bIsNeedUpdate = false;
    bool m_bShown = false;
    Color m_colOriginalCombatPower = Color::white;
    CommonUI::DelayValue m_delayCombatPower;

    static inline bool s_bSelectGuideActive = false;
    static inline Ref<IDeck> s_currentDeck;
};

} // namespace orvex
