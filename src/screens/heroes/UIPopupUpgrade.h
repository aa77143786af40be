#pragma once

#include "platform/runtime/Enum.h"
#include "state/character/Character.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIAsyncSprite;
class UIEquipIcon;
class UIKestrelIcon;
class UIUpgradeDescItem;

/// The result of a growth: the hero's card or the equipment, a line for each stat that rose and one for a learned
/// skill. An evolution to the top shows the special skills that it opened on a second page before it closes.
class UIPopupUpgrade final : public UIPopupWindowBase {
public:
    ENUM(TYPE, KESTREL, EQUIP, SKILL, TITANFRAME);

    /// One special skill of the second page.
    struct SkillIcon {
        static void Describe(Type<SkillIcon>& type);

        /// False for a skill without a row or without a list of the heroes it needs.
        bool InitSkillIcon(int iSkillId) const;
        void SetActive(bool bActive) const;

        Handle<Node> m_objIcon;
        Handle<UIAsyncSprite> m_sprSkillIcon;
        Handle<Node> m_animSkill;
        Handle<Label> m_txtDesc;
    };

    static void Describe(Type<UIPopupUpgrade>& type);

    /// `prevStat` is what the hero had before the growth.
    void SetKestrelUpgradeInfo(const Ref<Character>& charKestrel, const Character::Stats& prevStat);
    void SetKestrelEvolutionInfo(const Ref<Character>& charKestrel, const Character::Stats& prevStat);
    void SetEquipEvolutionInfo(const Ref<Character>& charKestrel, KESTREL_EQUIP eType);
    void SetSpecialSkillInfo(const Ref<Character>& charKestrel);
    /// Nothing calls it.
    void SetTitanframeUpgradeInfo(const Ref<Character>& charTitanframe, const Character::Stats& prevStat);

    void SetType(TYPE eType);
    void SetDiffStat(const Character::Stats& curStat, const Character::Stats& prevStat);
    void ClearItems();
    Handle<UIUpgradeDescItem> CreateItem();

    void OnClickClose() override;

    TYPE type() const { return m_eType; }
    const List<int>& specialSkillIds() const { return lstSpecialSkillId; }

private:
    void OnDisable() override;
    void ShowBackground(bool bEvolution) const;
    void ShowEffect(const Handle<Node>& effectTemplate);
    void InitKestrelCard(const Ref<Character>& charKestrel) const;
    void ShowTitle();

    Handle<Label> m_txtTitle;
    Handle<Node> m_objUpgradeBG;
    Handle<Node> m_objEvolutionBG;
    Handle<Node> m_objUpgradeEffect;
    Handle<Node> m_objEvolutionEffect;
    Handle<Node> m_objEffectInstance;
    Handle<Node> m_objKestrel;
    Handle<UIKestrelIcon> m_compKestrelIcon;
    Handle<Node> m_objEquip;
    Handle<UIEquipIcon> m_compEquipIcon;
    Handle<Node> m_objStat;
    Handle<Node> m_objStatItem;
    Handle<Node> m_objSkill;
    Array<SkillIcon> m_arSkillIcons;

    TYPE m_eType = TYPE::KESTREL;
    bool bShowSpecialSkill = false;
    Ref<Character> charKestrel;
    List<int> lstSpecialSkillId;
};

} // namespace orvex
