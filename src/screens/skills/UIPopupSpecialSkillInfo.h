#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Character;
class Label;
class SkillData;
class UIAsyncSprite;
class UIGridRoot;

/// A hero's special skill and the heroes it needs, with a check when the player owns them all.
class UIPopupSpecialSkillInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupSpecialSkillInfo>& type);

    void InitSkill(const Ref<Character>& character, const Ref<const SkillData>& skillData);
    void RefreshInfo();

private:
    Ref<Character> m_character;
    Ref<const SkillData> m_skillData;
    int m_iSkillId = 0;
    Handle<UIAsyncSprite> m_compSkillSprite;
    Handle<Label> m_txtSkillName;
    Handle<Label> m_txtSkillDesc;
    Handle<UIGridRoot> m_gridRoot;
    Handle<Node> m_objCheck;
    Handle<Node> m_objLock;
};

} // namespace orvex
