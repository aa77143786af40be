#pragma once

#include "platform/runtime/List.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Character;
class Image;
class Label;
class SkillData;
class UIAsyncSprite;
class UIItemIcon;
class UISkillLevel;

/// One skill of a hero: a toggle for each level, the chosen level's name, text, gold and materials, why it is locked,
/// and the level-up. A visitor only looks.
class UIPopupSkillInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupSkillInfo>& type);

    /// `iSkillIndex` is the hero's skill slot, 1 to 6.
    void InitSkill(const Ref<Character>& character, const Ref<const SkillData>& skillData, int iSkillIndex);
    /// Shows one level.
    void RefreshInfos(const Ref<const SkillData>& skillData);
    void RefreshSkillInfo();
    /// After the level-up reply has raised the slot.
    void OnSkillLevelUp(const Ref<Character>& character, const Ref<const SkillData>& skillData, int iSkillIndex);
    void SetupVisitOtherUser(bool isVisitOtherUser);

    void OnClickUpgrade();
    void OnClickMaterialItem(int iItemID, int iNeedAmount);

    const Ref<const SkillData>& skillData() const { return m_skillData; }
    const List<Handle<UISkillLevel>>& levelToggles() const { return m_skillLevelToggle; }

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void OnDisable() override;
    void RefreshToggleButton(int iSkillId);
    void ShowUpgradeState(const SkillData& row, int iLearned);
    void DestroyLevelUpEffect();

    Ref<Character> m_character;
    int m_iSkillIndex = 0;
    Ref<const SkillData> m_skillData;
    List<Handle<UISkillLevel>> m_skillLevelToggle;
    List<Handle<UIItemIcon>> m_ItemIcon;
    Handle<Label> m_txtSkillName;
    Handle<Label> m_txtSkillDesc;
    Handle<Label> m_txtSkillLevel;
    Handle<Label> m_txtPrice;
    Handle<Label> m_txtDisableDesc;
    Handle<UIAsyncSprite> m_iconSkill;
    Handle<Node> m_imgUpgradeButtonComplete;
    Handle<Node> m_objDisable;
    Handle<Node> m_fxSkillLevelUp;
    Handle<Node> m_fxSkillLevelUpInstance;
    List<Handle<Node>> m_arrDisableUIForVisitOtherUser;
    float m_fItemUpdatedTime = 0;
};

} // namespace orvex
