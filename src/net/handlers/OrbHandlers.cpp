/*
 * Applies the server's replies about orbs: fusing three into one, and putting one on a hero or
 * taking it off. A refused reply changes nothing. A fusion removes the spent orbs first but keeps
 * the table record of one, against which the new orb is then rated. Equipping and unequipping
 * change the state, stamp the heroes and only then notify the orb screen, if it is found.
 */
#include "net/handlers/ReplyHandlers.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/item/Orb.h"
#include "screens/orbs/UIPanelOrbManage.h"
#include "screens/orbs/UIPopupOrbUpgrade.h"
#include "state/UserManager.h"
#include "tables/records/items/OrbData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

using namespace ReplySteps;

/// Removes the fused orbs, and gives the record of the first that the player held.
Ref<const OrbData> ConsumeOrbs(const P_ORB_ITEM_UPGRADE_ACK& ack)
{
    Ref<const OrbData> reference;
    for (const int64_t serial : {ack.OrbSerialNo1(), ack.OrbSerialNo2(), ack.OrbSerialNo3()}) {
        // The record has to be read before the removal below, after which the serial no longer
        // leads to the orb. If the first orb is not held but the second is, the second's record is
        // used; if none is held, the result is null.
        if (const Ref<Orb> orb = UserManager::GetOrb(serial); orb && !reference)
            reference = orb->BaseData();
        UserManager::RemoveOrb(serial, false);
    }
    return reference;
}

void RECV_P_ORB_ITEM_UPGRADE_ACK(const P_ORB_ITEM_UPGRADE_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    const Ref<const OrbData> reference = ConsumeOrbs(ack);
    if (ack.HasUpgradeOrb()) {
        UserManager::SetOrb(ack.UpgradeOrb(), true);
        // The rating needs both records. Without either one the popup stays away, but the new orb
        // is already stored and the price is still paid.
        if (const auto fused = OrbData::GetTableData(ack.UpgradeOrb().Id()); fused && reference) {
            const EOrbUpgradeResult result = Orb::RateFusion(*reference, *fused);
            if (const auto popup = UIWindowManager::Open<UIPopupOrbUpgrade>(WindowNames::ORB_UPGRADE_POPUP_NAME))
                popup->InitOrbUpgrade(ack.UpgradeOrb().SerialNo(), int(result));
        }
    }
    Pay(ack.Price());
}

void RECV_P_ORB_ITEM_EQUIP_ACK(const P_ORB_ITEM_EQUIP_ACK& ack)
{
    if (IsRefused(ack.Result()) || !ack.HasOrbSerialNo() || !ack.HasKestrelId())
        return;
    UserManager::EquipOrb(ack);
    StampHeroes();
    if (const auto screen = UIWindowManager::Find<UIPanelOrbManage>(WindowNames::ORB_MANAGE_WINDOW_NAME))
        screen->OnEquipOrb();
}

void RECV_P_ORB_ITEM_UNEQUIP_ACK(const P_ORB_ITEM_UNEQUIP_ACK& ack)
{
    if (IsRefused(ack.Result()))
        return;
    // Without both ids there is no orb to take off, yet the price below is paid in either case.
    if (ack.HasOrbSerialNo() && ack.HasKestrelId()) {
        UserManager::UnEquipOrb(ack);
        StampHeroes();
        if (const auto screen = UIWindowManager::Find<UIPanelOrbManage>(WindowNames::ORB_MANAGE_WINDOW_NAME))
            screen->OnUnEquipOrb();
    }
    Pay(ack.Price());
}

const ReplyHandlers handlers{
    RECV_P_ORB_ITEM_UPGRADE_ACK,
    RECV_P_ORB_ITEM_EQUIP_ACK,
    RECV_P_ORB_ITEM_UNEQUIP_ACK,
};

} // namespace

} // namespace orvex
