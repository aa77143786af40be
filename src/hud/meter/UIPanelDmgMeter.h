#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class DmgMeterActor;
class IDeck;
class Image;
class Label;
class Material;
class SkillData;
class Slider;
class UIGridRoot;
class UIKestrelIcon;

/// One line of a hero's row: a total, or what one skill has done, as a bar and a number. It stays hidden until its
/// value is first above 0, and redraws only what has changed.
class UIPanelDmgMeterItem final : public Component {
public:
    ENUM(METER, DEAL_ACCUM, DEAL_SKILL, HEAL_ACCUM, HEAL_SKILL, DAMAGE_ACCUM, DAMAGE_DEFENCE, DAMAGE_REDUCE,
         RECOVERY_ACCUM);
    /// How a hidden line hides: as a whole, or leaving its place empty.
    ENUM(VISIBLE_MODE, SKIP, EMPTY);
    using FuncUpdateMeter = void (UIPanelDmgMeterItem::*)(const Ref<DmgMeterActor>& meterActor);

    static void Describe(Type<UIPanelDmgMeterItem>& type);

    void InitMeter(const Ref<DmgMeterActor>& meterActor);
    void UpdateMeter(const Ref<DmgMeterActor>& meterActor);
    void Show(bool bShow);
    void SetName(std::string_view szName);
    void SetText(std::string_view szText);
    /// With a maximum of 0 the value is taken as the share itself.
    void SetSlider(float fValue, float fMaxValue);
    /// False when both are what is shown already; otherwise it remembers them.
    bool CheckUpdated(float fValue, float fMaxValue);

private:
    void UpdateDealAccum(const Ref<DmgMeterActor>& meterActor);
    void UpdateHealAccum(const Ref<DmgMeterActor>& meterActor);
    void UpdateDamageAccum(const Ref<DmgMeterActor>& meterActor);
    void UpdateDefenceAccum(const Ref<DmgMeterActor>& meterActor);
    void UpdateReduceAccum(const Ref<DmgMeterActor>& meterActor);
    void UpdateRecoveryAccum(const Ref<DmgMeterActor>& meterActor);
    void UpdateSkill(const Ref<DmgMeterActor>& meterActor);
    void UpdateAccum(float fValue, float fMaxValue);
    /// The best of the player's side, and for an enemy line the better of both sides' bests.
    float Scale(float fPlayerBest, float fEnemyBest) const;

    Handle<Label> m_txtName;
    Handle<Slider> m_sliderMeter;
    Handle<Label> m_txtValue;
    bool m_isPlayer = true;
    METER m_eType = METER::DEAL_ACCUM;
    /// For a skill line, the place in the character's list of skills; 0 is the normal attack.
    int m_iParam = 0;
    VISIBLE_MODE m_eVisibleMode = VISIBLE_MODE::SKIP;
    FuncUpdateMeter m_funcUpdateMeter = nullptr;
    Ref<const SkillData> m_skillData;
    bool m_isShow = true;
    std::string m_szSkillName;
    int m_iLastCount = 0;
    float m_fLastValue = 0;
    float m_fLastMaxValue = 0;
    float m_fLastHitRate = 0;
};

/// One hero's row of the damage meter.
class UIPanelDmgMeterActor final : public Component {
public:
    static void Describe(Type<UIPanelDmgMeterActor>& type);

    void InitMeter(const Ref<DmgMeterActor>& meterActor, bool bIsRiftBot);
    void OnDead();

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void ShowGray(bool bGray);

    Handle<Node> m_objDeadMark;
    Handle<UIKestrelIcon> m_compKestrelIcon;
    List<Handle<UIPanelDmgMeterItem>> m_lstMeterItems;
    Handle<Image> m_imgPortrait;
    Ref<Material> m_matKestrelIcon;
    Ref<Material> m_matKestrelIconInstance;
    Ref<DmgMeterActor> m_meterActor;
};

/// What each hero of a deck has done in this battle, in one column for the player and one for the enemy. The screen
/// that owns a panel fills it once and makes it the current one, which the HUD's button toggles.
class UIPanelDmgMeter final : public Component {
public:
    static void Describe(Type<UIPanelDmgMeter>& type);

    static void SetCurrentMeter(Handle<UIPanelDmgMeter> compMeter) { s_currentMeter = compMeter; }
    static Handle<UIPanelDmgMeter> currentMeter() { return s_currentMeter; }
    static void ToggleMeter();
    static void CloseMeter();

    bool isVisible() const { return activeSelf(); }
    void Toggle() { SetActive(!isVisible()); }

    void InitInfo(std::string_view szPlayerName, std::string_view szEnemyName, bool bPlayerWin);
    /// These append rows: with `bDeckOrder` as the heroes stand from left to right, and otherwise by slot.
    void InitPlayerDeck(const Ref<const IDeck>& deckData, bool bDeckOrder);
    void InitEnemyDeck(const Ref<const IDeck>& deckData, bool bDeckOrder);

private:
    void OnDestroy() override;
    bool isEnemyRiftBot() const;
    void InitMeterOrder(Handle<UIGridRoot> grid, const Ref<const IDeck>& deckData, bool bIsPlayerDeck);
    void InitMeter(Handle<UIGridRoot> grid, const Ref<const IDeck>& deckData, bool bIsPlayerDeck);
    void AddRow(Handle<UIGridRoot> grid, const Ref<const IDeck>& deckData, int iPosition, bool bIsPlayerDeck);

    static inline Handle<UIPanelDmgMeter> s_currentMeter;

    Handle<Label> m_txtPlayerName;
    Handle<Label> m_txtEnemyName;
    List<Handle<Node>> m_objPlayerWin;
    List<Handle<Node>> m_objEnemyWin;
    Handle<UIGridRoot> m_gridPlayerDeck;
    Handle<UIGridRoot> m_gridEnemyDeck;
};

} // namespace orvex
