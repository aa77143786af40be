#pragma once

#include "platform/scene/Component.h"
#include "protocol/league/LeagueRecords.h"

namespace orvex {

class DWarRankData;
class Image;
class Label;

/// A league's badge: its icon and name, chosen by league or by points, and the points. Each part may be left out.
class UIIconDimWarLeague final : public Component {
public:
    static void Describe(Type<UIIconDimWarLeague>& type);

    /// The league that the points reach, then the points; the points also without a league.
    void InitDimWarLeague(int iPoint);
    /// Hides the icons and the name for no league.
    void InitDimWarLeague(const Ref<const DWarRankData>& rankData);
    void InitDimWarLeague(ELeagueId eLeagueId);

private:
    Handle<Image> m_imgLeagueIcon;
    Handle<Image> m_imgLeagueIconSmall;
    Handle<Label> m_txtLeagueName;
    Handle<Label> m_txtRankPoint;
};

} // namespace orvex
