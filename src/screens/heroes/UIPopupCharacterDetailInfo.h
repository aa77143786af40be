#pragma once

#include "platform/runtime/Color.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Character;
class UIUpgradeDescItem;

/// The twelve stat lines of a hero, in the attack, defence and secondary-rate colours. The hero info screen opens it.
class UIPopupCharacterDetailInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupCharacterDetailInfo>& type);

    /// Replaces the lines; without a hero there are none.
    void InitCharacter(const Ref<Character>& charKestrel);
    void ClearInfos();
    /// None without a template.
    Handle<UIUpgradeDescItem> CreateItem();

private:
    void OnCreate() override;
    void AddLine(std::string_view szNameKey, float fValue, std::string_view szFormat, Color colour);

    Handle<Node> m_objDetailItem;
    Handle<Node> m_transItemRoot;
    Color m_colorAttack = Color::white;
    Color m_colorDefence = Color::white;
    Color m_colorSubRate = Color::white;
};

} // namespace orvex
