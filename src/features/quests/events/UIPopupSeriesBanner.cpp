#include "features/quests/events/UIPopupSeriesBanner.h"

#include "features/shop/UIPopupSeriesPackage.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIPopupSeriesBanner, UIPopupWindowBase)
{
    FIELDS(m_sprSeriesBanner, m_toggle);
    METHODS(OnClickShowPackage);
}

void UIPopupSeriesBanner::InitPopup()
{
    m_toggle->SetWithoutNotify(false);
    if (const std::string path = SeriesData::GetSeriesBannerPath(UserManager::UserSeriesNo()); !path.empty())
        m_sprSeriesBanner->SetSpriteAsync(path);
}

void UIPopupSeriesBanner::OnClickShowPackage()
{
    const auto package = UIWindowManager::Open<UIPopupSeriesPackage>(WindowNames::SERIES_PACKAGE_POPUP_NAME);
    if (!package)
        return;
    package->InitSeriesPackage();
    OnClickClose();
}

void UIPopupSeriesBanner::OnClickClose()
{
    UIPopupWindowBase::OnClickClose();
    if (m_toggle->isOn())
        UserManager::NotShowToday_SeriesPack(true);
}

} // namespace orvex
