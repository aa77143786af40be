/*
 * Fills the banner from the user's series number and leads on to the package offer. Closing
 * through OnClickClose is what stores the not-today mark, so the package button goes through it
 * too.
 */
#include "features/quests/events/UIPopupSeriesBanner.h"

#include "platform/runtime/Reflect.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "tables/records/heroes/SeriesData.h"
#include "ui/Places.h"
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
    // The banner stays up when the package could not be opened.
    if (Places::OpenSeriesPackage())
        OnClickClose();
}

void UIPopupSeriesBanner::OnClickClose()
{
    UIPopupWindowBase::OnClickClose();
    if (m_toggle->isOn())
        UserManager::NotShowToday_SeriesPack(true);
}

} // namespace orvex
