#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class KestrelComboData;
class Label;
class SkillData;
class UIAsyncSprite;

/// The icon of a hero combination or a synergy skill, as a field of a screen. Without a record it is hidden.
struct UIComboIcon {
    static void Describe(Type<UIComboIcon>& type);

    /// An active combination shows the tier that the player's heroes reach.
    void InitComboSkill(Ref<const KestrelComboData> comboData);
    void InitSynergeSkill(const Ref<const SkillData>& skillData);
    void InitSkill(const Ref<const SkillData>& skillData);

    /// 0 for none, and -1 for a synergy skill.
    int comboID() const { return m_iComboID; }
    bool isSynergeSkill() const { return m_iComboID < 0; }

    Handle<Node> m_objIconRoot;
    Handle<UIAsyncSprite> m_spriteIcon;
    Handle<Node> m_objDisable;
    Handle<Label> m_txtComboName, m_txtComboDesc;

private:
    int m_iComboID = 0;
};

} // namespace orvex
