#include "features/quests/events/UIEventBannerItem.h"

#include "features/shop/UIPanelShop.h"
#include "features/shop/UIShopSpecial.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Reflect.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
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
    if (m_BannerInfo.m_szToDo == ToCrystal) {
        if (!VornDefines::IsSpecialShopAvailable()) {
            GlobalTopUI::OpenOkPopUp(
                PopupText::Finished(StringData::GetUserLevelLimit(VornDefines::SPECIAL_SHOP_LIMIT_USER_LEVEL)));
            return;
        }
        if (const auto shop = UIWindowManager::Open<UIShopSpecial>(WindowNames::SHOP_SPECIAL_WINDOW_NAME))
            shop->ShowCategory(UIShopSpecial::CATEGORY::CRYSTAL);
    } else if (m_BannerInfo.m_szToDo == ToGacha) {
        if (const auto shop = UIWindowManager::Open<UIPanelShop>(WindowNames::SHOP_GAME_WINDOW_NAME))
            shop->InitShop(UIPanelShop::MODE::CHEST);
    }
}

} // namespace orvex
