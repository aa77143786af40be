/*
 * Keeps a copy of one banner record and loads its picture. A tap opens the shop that the record's
 * target names, or asks the owner for a refresh once the record's dates no longer hold.
 */
#include "features/quests/events/UIEventBannerItem.h"

#include "platform/runtime/Reflect.h"
#include "ui/Places.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIEventBannerItem, Component)
{
    FIELDS(m_sprBanner);
}

namespace {

constexpr std::string_view ToCrystal = "Crystal", ToGacha = "Gacha";

} // namespace

void UIEventBannerItem::InitBannerItem(const std::optional<EventBannerInfo>& info, EventOnRequestRefresh onRefresh)
{
    if (!info)
        return;
    m_BannerInfo = *info;
    // An empty callback keeps the one from an earlier call.
    if (onRefresh)
        onRequestRefresh = std::move(onRefresh);
    m_sprBanner->SetSpriteAsync(m_BannerInfo.m_szImagePath);
}

void UIEventBannerItem::OnClickBannerItem()
{
    if (!m_BannerInfo.CheckShowDate()) {
        onRequestRefresh();
        return;
    }
    // With another target the tap does nothing.
    if (m_BannerInfo.m_szToDo == ToCrystal)
        Places::GoToSpecialShop(SPECIAL_SHOP_CATEGORY::CRYSTAL);
    else if (m_BannerInfo.m_szToDo == ToGacha)
        Places::OpenItemShop(SHOP_MODE::CHEST);
}

} // namespace orvex
