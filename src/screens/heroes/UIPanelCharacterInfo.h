#pragma once

#include "hud/cards/UIComboIcon.h"
#include "platform/runtime/Enum.h"
#include "ui/UIFocusWindow.h"
#include "ui/filters/FilterIcons.h"

namespace orvex {

class UIEquipIcon;
class UIPanelOrbSlotItem;

struct FrameStep;
class Character;
class KestrelData;
class Label;
class SkillData;
class Slider;
class UIAsyncSprite;
class UICharacterModel;

/// One hero, owned or only known from its table row: its model, card, power, skills, combos and orbs, and its growth
/// (level, pieces, upgrade and evolution with their prices). "CHARACTER" is opened by name and then set up with
/// `InitUserKestrelInfo` or `InitKestrelInfo`.
class UIPanelCharacterInfo final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelCharacterInfo>& type);

    /// One skill slot.
    struct SkillInfo {
        static void Describe(Type<SkillInfo>& type);

        /// Without a skill the slot is hidden.
        void InitSkill(const Ref<const SkillData>& skillData, bool bEnable);
        void SetSkillLevel(int iLevel) const;
        void ShowNewMark(bool bShow) const;
        /// Whether every hero that the slot's special skill needs is owned at the top evolution.
        bool CheckUnlock() const;
        void ShowUnlock(bool bShow) const;
        void SetSpecialEffectActive(bool bActive) const;

        Handle<Node> m_objSkillInfo;
        Handle<UIAsyncSprite> m_compSkillSprite;
        Handle<Label> m_textName;
        Handle<Label> m_txtSkillLevel;
        Handle<Label> m_txtSkillType;
        Handle<Node> m_objDisable;
        Handle<Node> m_objNew;
        Handle<Node> m_objEffect;
        Handle<Node> m_objUnlock;
        int m_iSkillID = 0;
    };

    /// The hero that the screen shows, when it is owned; none while the screen is hidden.
    static const Ref<Character>& CurrentCharacterKestrel() { return s_currentCharacterKestrel; }
    /// The screen previews a hero of the league season reward: stepping, growth and the refinery do nothing, and
    /// closing goes back to the league lobby.
    static bool IsDimWarRewardKestrelInfo() { return s_bIsDimWarRewardKestrelInfo; }
    static void IsDimWarRewardKestrelInfo(bool value) { s_bIsDimWarRewardKestrelInfo = value; }
    /// True for a hero below the top level.
    static bool CheckLevelUpAvailable(const Ref<Character>& charKestrel);

    /// Opens the screen on a hero that a mode lists for its entry, with the team button covered: the player's own
    /// where `kestrelID` is the number of one, else the table's hero of that id.
    static void OpenEntryKestrel(int64_t kestrelID);

    void InitUserKestrelInfo(const Ref<Character>& charKestrel);
    void InitKestrelInfo(const Ref<const KestrelData>& kestrelData);
    void RefreshCharacterInfo();
    /// True shows the cover over the team button.
    void HideTeamSetButton(bool bHide);
    /// Plays the unlock of every special skill that has just become usable.
    void ShowSpecialSkillUnlock();

    const Ref<Character>& shownKestrel() const { return m_charKestrel; }
    const Ref<const KestrelData>& shownKestrelData() const { return m_kestrelData; }

    void OnClickPrevKestrel();
    void OnClickNextKestrel();
    void OnClickTeamSet();
    void OnClickPropertyInfo();
    void OnClickKestrelStatDetail();
    void OnClickSkill(int iIndex);
    void OnClickSpecialSkill(int iIndex);
    void OnClickComboSkill(int iIndex);
    void OnClickManageOrb();
    void OnClickClose() override;
    /// Closes as the close button does, so that a league preview goes back to the league lobby.
    void OnEventEscape() override { OnClickClose(); }
    void OnChangedSkillToggle(bool bIsOn);
    void OnChangedComboToggle(bool bIsOn);
    void OnPointerDownSeriesMark();
    void OnPointerUpSeriesMark();
    void OnPointerDownClass();
    void OnPointerUpClass();

    // The growth section (UIPanelCharacterInfo.Growth.cpp).
    void RefreshLevelInfo();
    void RefreshPieceInfo();
    void OnUpdateInGameEvent();
    void OnClickKestrelUpgrade();
    void OnClickKestrelEvolve();
    void OnClickFindKestrelPieceItem();
    void OnClickExpRefinery();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    static inline Ref<Character> s_currentCharacterKestrel;
    static inline bool s_bIsDimWarRewardKestrelInfo = false;
    static const FrameStep s_resetAtShutdown;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// A live resize to or from a 4:3 screen moves the model as a refresh there would.
    void OnRectChanged() override { PlaceModel(); }

    Ref<Character> DisplayKestrel() const;
    /// A hero made from the row, for the popups of a hero that is not owned.
    Ref<Character> PopupKestrel() const;
    void RefreshBasicInfo();
    void RefreshModel(const Ref<Character>& display);
    /// The model's root for the screen's shape: a 4:3 screen lowers it.
    void PlaceModel();
    void RefreshEquipInfo();
    void RefreshSkillInfo();
    void RefreshSpecialSkillInfo();
    void RefreshComboInfo();
    void RefreshOrbInfo();
    void HideForVisit();
    void ShowListedKestrel(int iKestrelId);
    void ShowTooltip(const std::string& szText, const Handle<Node>& icon) const;
    void SubscribeEnchant(bool bSubscribe);

    Handle<UICharacterModel> m_compKestrelModel;
    bool m_bModelPlaced = false;
    Handle<UIAsyncSprite> m_sprKestrelSeries;
    Handle<UIAsyncSprite> m_sprKestrelClass;
    Handle<UIAsyncSprite> m_sprKestrelBG;
    Handle<Label> m_txtCombatPower;
    CommonUI::CharacterPropertyIcon m_propertyIcons;
    Array<SkillInfo> m_arSkillInfo;
    Array<SkillInfo> m_arSpecialSkillInfo;
    Array<UIComboIcon> m_arComboIcon;
    Array<Handle<UIEquipIcon>> m_arEquipIcon;
    Array<Handle<UIPanelOrbSlotItem>> m_arOrbSlots;
    Handle<Node> m_objLockOrb;
    Handle<Node> m_objPrevButton;
    Handle<Node> m_objNextButton;
    Handle<Node> m_objSkillInfo;
    Handle<Node> m_objComboInfo;
    Handle<Node> m_objDisableTeamSetBtn;
    Array<Handle<Node>> m_arrDisableUIForVisitOtherUser;

    // The growth section's widgets.
    Handle<Slider> m_sliderExp;
    Handle<Label> m_txtLevel;
    Handle<Label> m_textExpRate;
    Handle<Node> m_objLevelUpBtn;
    Handle<Node> m_objLevelMaxBtn;
    Handle<Node> m_objLevelUpNew;
    Handle<Slider> m_sliderPiece;
    Handle<Label> m_textPiece;
    Handle<Node> m_objUpgrade;
    Handle<Node> m_objUpgradeBtn;
    Handle<Label> m_textUpgradePrice;
    Handle<Node> m_objUpgradeBtnDisable;
    Handle<Node> m_objUpgradeBtnDisableWithEnchant;
    Handle<Node> m_objUpgradLightMark;
    Handle<Node> m_objUpgradeNewMark;
    Handle<Node> m_objEvolveBtn;
    Handle<Label> m_textEvolvePrice;
    Handle<Node> m_objEvolutionNewMark;
    Handle<Node> m_objEvolveBtnDisable;

    Ref<Character> m_charKestrel;
    Ref<const KestrelData> m_kestrelData;
    bool m_bSubscribed = false;
};

} // namespace orvex
