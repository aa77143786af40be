#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Label;
class SkillData;
class UIAsyncSprite;

/// One skill card of a robot. A tap opens the skill's popup at the highest level the card was given.
class UITitanframeSkillIcon final : public Component {
public:
    static void Describe(Type<UITitanframeSkillIcon>& type);

    /// Takes the level 1 row of the skill. Without a skill only the cover shows.
    void InitSkillIcon(const Ref<const SkillData>& skillData, int iSkillLevel);
    void ClearUI();
    void ShowNewIcons(bool bShow);
    void OnClickSkillInfo();

private:
    Handle<UIAsyncSprite> m_compSkillIcon;
    Handle<Label> m_txtSkillName;
    Handle<Label> m_txtSkillLevel;
    Handle<Label> m_txtSkillType;
    Handle<Node> m_objNewIcon;
    Handle<Node> m_objDisabler;

    Ref<const SkillData> _skillData;
    int _iSkillLevel = 1;
};

} // namespace orvex
