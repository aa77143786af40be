#pragma once

#include "platform/scene/Component.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

class Character;
class EnchantData;
class Label;
class UIAsyncSprite;

/// What an enchant slot raises: a part of a hero's equipment, a skill or the hero's upgrade, with its name, its step
/// and the time it takes.
class UIEnchantIcon final : public Component {
public:
    static void Describe(Type<UIEnchantIcon>& type);

    /// Without a hero: the kind of part only.
    void InitIcon(const Ref<const EnchantData>& enchantData);
    void InitIcon(const Ref<Character>& character, const Ref<const EnchantData>& enchantData);
    /// With the part's step and the enchant time after `iBonus`, in millionths.
    void InitIcon(const Ref<Character>& character, const Ref<const EnchantData>& enchantData, int iBonus);
    void InitEquipIcon(const Ref<Character>& character, int iPart, int iGrade);
    void InitKestrelIcon(const Ref<Character>& character, int iUpgrade);

    static std::string GetEnchantPartIconPath(ENCHANTTYPE eType, int iPart);
    /// A text id, empty where there is none.
    static std::string GetEnchantText(ENCHANTTYPE eType, int iPart);

    void SetPartIcon(const std::string& szIconPath, const std::string& szBgPath);
    void SetPartText(const std::string& szName, const std::string& szGrade);
    void SetPartTime(int iSeconds, int iBonus);

private:
    void ShowPartOf(const Ref<Character>& character, const EnchantData& enchantData);
    void ShowPartName(const EnchantData& enchantData);

    Handle<UIAsyncSprite> m_sprEnchantIcon;
    Handle<UIAsyncSprite> m_sprEnchantIconBG;
    Handle<Label> m_txtPartName;
    Handle<Label> m_txtPartGrade;
    Handle<Label> m_txtEnchantTime;
};

} // namespace orvex
