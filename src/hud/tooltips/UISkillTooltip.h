#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Character;
class Image;
class ItemData;
class KestrelComboData;
class Label;
class SkillData;
class TitanframeData;

/// The one tooltip for skills, items, robots and combinations. It stands at a world position, moved inside the screen,
/// and hides when the focus changes.
class UISkillTooltip final : public Component {
public:
    static constexpr auto SKILL_TOOLTIP_WINDOW_NAME = "SKILL_TOOLTIP";

    static void Describe(Type<UISkillTooltip>& type);

    static void ShowTooltip(const Ref<Character>& charInfo, const Ref<const SkillData>& skillData, Vector3 position);
    static void ShowTooltip(const Ref<const ItemData>& itemData, Vector3 position, int iNeedAmount);
    static void ShowTooltip(const Ref<const TitanframeData>& titanframeData, Vector3 position);
    static void ShowTooltip(const Ref<const KestrelComboData>& comboData, Vector3 position);
    static void HideTooltip();

    // Without a record these change nothing.
    void InitSkill(const Ref<Character>& charInfo, const Ref<const SkillData>& skillData, Vector3 position);
    void InitItem(const Ref<const ItemData>& itemData, Vector3 position, int iNeedAmount);
    void InitTitanframe(const Ref<const TitanframeData>& titanframeData, Vector3 position);
    void InitComboSkill(const Ref<const KestrelComboData>& comboData, Vector3 position);

private:
    static Handle<UISkillTooltip> Open();

    void OnCreate() override;
    void Fill(std::string_view titleId, std::string_view body, std::string_view aside, Vector3 position);
    void _CheckScreenPosition();

    static inline Handle<UISkillTooltip> s_currentTooltip;

    Handle<Label> m_txtName, m_txtDesc, m_txtCooltime;
    Handle<Image> m_imgBackground;
};

} // namespace orvex
