#pragma once

#include "state/character/Character.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIKestrelIcon;
class UIUpgradeDescItem;

/// A hero's stats after a growth beside given earlier ones: the card, the name and a line for each stat that rose.
class UIPopupLevelUp final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupLevelUp>& type);

    void SetLevelUpInfo(const Ref<Character>& upgradedKestrel, const Character::Stats& prevStat);
    void ClearItems();
    void SetDiffStat(const Character::Stats& curStat, const Character::Stats& preStat);
    Handle<UIUpgradeDescItem> CreateItem();

private:
    void OnCreate() override;

    Handle<UIKestrelIcon> m_compKestrelIcon;
    Handle<Label> m_txtName;
    Handle<Node> m_objStatItem;
};

} // namespace orvex
