#pragma once

#include "state/character/Character.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class EnchantData;
class UIEnchantIcon;
class UIGridRoot;

/// A piece of equipment that a time enchant raised, before and after, with the stats it gives at each grade.
class UIPopupEnchantComplete final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupEnchantComplete>& type);

    void InitPopup(const Ref<Character>& character, const Ref<const EnchantData>& enchantData);
    void OnClickClose() override;

private:
    void ClearPopup();
    void SetEquipInfo(const Ref<Character>& character, int iPart);
    static void SetEquipStat(const Character::Stats& stats, const Character::Stats& baseStats,
                             const Handle<UIGridRoot>& grid);

    Handle<UIEnchantIcon> m_CurrPartIcon;
    Handle<UIEnchantIcon> m_NextPartIcon;
    Handle<UIGridRoot> m_CurrGridStatRoot;
    Handle<UIGridRoot> m_NextGridStatRoot;
};

} // namespace orvex
