#pragma once

#include "protocol/hero/HeroRecords.h"
#include "protocol/item/ItemRecords.h"
#include "protocol/quest/QuestRecords.h"
#include "protocol/robot/RobotRecords.h"
#include "protocol/shop/ShopRecords.h"
#include "server/game/Turn.h"

// The pieces of an account that several families of replies carry.

namespace orvex::server {

S_KESTREL ToWire(const Hero& hero);
S_QUEST ToWire(const QuestProgress& quest);
S_ORB ToWire(const Tables& tables, int serial, const OwnedOrb& orb);
S_TITANFRAME ToWire(const Account& owner, const Robot& robot, int now);
S_SHOP_BLACK_SLOT ToWire(const BlackShop& shop);

S_SHOP_INFO ShopInfoOf(const Account& account);
S_BUY_LIMIT BuyLimitOf(const Account& account);
S_BUFF_ITEM BuffItemOf(const Account& account);
S_AD_VIEW_REWARD_INFO AdvertInfoOf(const Tables& tables, const Account& account);

/// Fills the fields that a pattern such as "Slot{0}Count" numbers from 1. Those beyond the list become 0.
void SetSeries(WireBuilder& builder, std::string_view pattern, const List<int>& values);

} // namespace orvex::server
