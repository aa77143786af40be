#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/List.h"
#include "platform/scene/Component.h"
#include "tables/records/items/OrbData.h"

namespace orvex {

class Character;
class Label;
class Orb;
class UIPanelOrbItem;

/// The detail of one orb: its cell, name, main and sub stats and set bonus, with buttons to equip, unequip and find
/// it.
class UIPanelOrbDetailInfo final : public Component {
public:
    static void Describe(Type<UIPanelOrbDetailInfo>& type);

    /// A given hero replaces the stored one. Nothing comes back for serial 0 or an orb the player does not own.
    Ref<Orb> InitOrbDetailInfo(int64_t lSerialNo, const Ref<Character>& charKestrel);
    void InitOrbDetailInfo(const Ref<Orb>& userOrb);
    /// From the table row alone, as the item tooltip shows an orb.
    void InitOrbDetailInfo(const Ref<const OrbData>& orbData);
    void ClearInfo();
    void SetupVisitOtherUser(bool isVisitOtherUser);

    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickFind();

    /// For the screen that holds the block.
    void charKestrel(const Ref<Character>& hero) { m_charKestrel = hero; }
    const Ref<Orb>& userOrb() const { return m_userOrb; }
    Color colorActiveSet() const { return m_colorActiveSet; }

private:
    void OnDestroy() override;
    void ShowRow(const Ref<const OrbData>& orbData);
    void RefreshSetInfo(OrbData::EOrbKind eKind);
    void RefreshStatInfo(const OrbData& orbData);
    void SendEquipOverwrite();
    void SendUnEquip();

    Handle<UIPanelOrbItem> m_compOrbIcon;
    Handle<Label> m_txtOrbName;
    Handle<Label> m_txtMainStat;
    Handle<Node> m_objSubStatText;
    List<Handle<Label>> m_arTxtSubStats;
    List<Handle<Label>> m_arTxtSetStats;
    Color m_colorActiveSet = Color(1, 0.82f, 0.36f, 1);
    Color m_colorDeactiveSet = Color(0.55f, 0.6f, 0.7f, 1);
    Handle<Node> m_objEmptyInfo;
    List<Handle<Node>> m_arrDisableUIForVisitOtherUser;
    List<Handle<Node>> m_arrEnableUIForVisitOtherUser;
    Ref<Orb> m_userOrb;
    Ref<Character> m_charKestrel;
};

} // namespace orvex
