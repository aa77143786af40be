#pragma once

#include "ui/UIFocusWindow.h"

namespace orvex {

class Image;
class Label;
class SkillData;

/// A robot skill's icon, name, level, type and full description. It keeps the last skill until it is filled again.
class UIPopupTitanframeSkillInfo final : public UIFocusWindow {
public:
    static void Describe(Type<UIPopupTitanframeSkillInfo>& type);

    /// Looks up the skill's level 1 row; nothing changes when there is none.
    void InitWindow(int iSkillId, int iSkillLevel);
    void InitWindow(const Ref<const SkillData>& skillData, int iSkillLevel);

    const Ref<const SkillData>& skillData() const { return m_skillData; }

private:
    std::string SetSkillType(const SkillData& skillData);
    static std::string WithoutTypeLine(std::string desc, const std::string& type);

    Handle<Image> m_imgSkillIcon;
    Handle<Label> m_txtSkillName;
    Handle<Label> m_txtSkillLevel;
    Handle<Label> m_txtSkillType;
    Handle<Label> m_txtSkillDesc;
    Ref<const SkillData> m_skillData;
};

} // namespace orvex
