/*
 * Polls the time left until the next summon and reports what changed since the last poll. The
 * counter and the recharge time live in UserManager, so separate instances share them, while the
 * last reported second belongs to each instance. A caller arms its instance first and then calls
 * Update repeatedly.
 */
#include "hud/robot/SummonRecharge.h"

#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"

namespace orvex {
namespace {

void UseItem()
{
    NetworkManager::RequestItemUseTitanframeSummon(SummonRecharge::ItemId);
}

} // namespace

void SummonRecharge::AskToUseItem()
{
    // Looked up by the item's id: the held items are keyed by their own numbers, which never equal an item id.
    if (UserManager::GetItemCount(ItemId) < 1)
        return;
    const auto item = ItemData::GetTableData(ItemId);
    const std::string name = item ? StringData::GetLocalizedString(item->m_szName) : std::string();
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_ASK_USE_ITEM", name)), &UseItem);
}

SummonRecharge::EChange SummonRecharge::Update()
{
    auto& counter = UserManager::UserTitanframeSummon();
    const int maximum = UserManager::UserMaxTitanframeSummon().Value();
    if (counter.Value() >= maximum) {
        m_seconds.reset();
        UserManager::titanframeRechargeUpdateTime(ServerClock::currentServerTime);
        return EChange::FULL;
    }
    if (!m_seconds)
        return EChange::NONE;
    // Rounding up makes 0.2 seconds count as 1, so zero is reached only when no time is left.
    // Polls at 4.6 and 4.2 both give 5, and the second one reports nothing.
    const int seconds = Math::CeilToInt(UserManager::fTitanframeRechargeRemainTime());
    if (seconds == *m_seconds)
        return EChange::NONE;
    m_seconds = seconds;
    if (seconds > 0)
        return EChange::NEW_SECOND;
    counter.Value(Math::Min(counter.Value() + 1, maximum));
    UserManager::titanframeRechargeUpdateTime(ServerClock::currentServerTime);
    return EChange::RECHARGED;
}

} // namespace orvex
