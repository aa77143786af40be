#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Character;
class Image;
class Label;
class SkillData;
class Toggle;
class UIPopupSkillInfo;

/// The tab of one level of a skill: learned, the next to learn, or locked.
class UISkillLevel final : public Component {
public:
    ENUM(ESkillState, NONE, CHECK, NEXT, LOCK);

    static void Describe(Type<UISkillLevel>& type);

    void Init(Handle<UIPopupSkillInfo> popup, const Ref<Character>& hero, const Ref<const SkillData>& levelData,
              int tabIndex, int slotIndex);
    void SetSkillState(ESkillState state);
    void OnValueChanged(bool check);

    const Ref<const SkillData>& m_SkillData() const { return skillData; }

    /// That of the tab chosen last.
    static inline Handle<Toggle> selectedToggle;

private:
    Handle<Image> m_imgSelected;
    Handle<Label> m_txtLevel;
    Handle<Image> m_imgCheck;
    Handle<Image> m_imgNext;
    Handle<Image> m_imglock;

    Handle<UIPopupSkillInfo> uIPopupSkillInfo;
    Ref<Character> character;
    Ref<const SkillData> skillData;
    int toggleIndex = 0;
    int skillIndex = 0;
    int kestrelSkillLevel = 0;
    Handle<Toggle> toggle;
    ESkillState eSkillState = ESkillState::NONE;
};

} // namespace orvex
