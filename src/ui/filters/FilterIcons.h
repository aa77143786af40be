#pragma once

#include "platform/scene/Node.h"
#include "tables/records/Vocabulary.h"
#include "ui/common/CommonUI.h"

#include <optional>

namespace orvex {

class UIGridRoot;
class UISeriesIconItem;

// Groups of icons that a screen keeps as fields, to filter heroes or to show an entry rule. Each skips the icons that
// its template leaves out. Where a list of what is allowed is absent, everything is.

struct CommonUI::CharacterColorIcon {
    static void Describe(Type<CharacterColorIcon>& type);

    void ClearIcon() const;
    void SetAllIconActive(bool active) const;
    void SetActiveIcon(KESTREL_COLOR eColor, bool bActive) const;
    /// But for the All icon.
    void SetAllActive() const;
    void SetEntryColorIcons(const std::optional<List<KESTREL_COLOR>>& colorList, bool allIconActive) const;
    /// 0 is the All icon.
    void SetColorIconSelected(int colorNum) const;

    Handle<Node> m_objIconAll;
    Handle<Node> m_objIconRed, m_objIconYellow, m_objIconGreen, m_objIconBlue, m_objIconPink, m_objIconBlack,
        m_objIconWhite;
    Handle<Node> m_objIconSilver, m_objIconGold, m_objIconCyan, m_objIconGrey, m_objIconViolet, m_objIconOrange;

private:
    Handle<Node> IconOf(int colorNum) const;
};

/// `NONE` stands for the All icon.
struct CommonUI::CharacterPositionIcon {
    static void Describe(Type<CharacterPositionIcon>& type);

    void ClearIcon() const;
    void SetAllIconActive(bool active) const;
    void SetActiveIcon(KESTREL_POSITION ePosition, bool bActive) const;
    void SetAllActive() const;
    void SetEntryPositionIcons(const std::optional<List<KESTREL_POSITION>>& positionList, bool allIconActive) const;
    void SetPositionIconSelected(KESTREL_POSITION ePosition) const;

    Handle<Node> m_objIconAll, m_objTanker, m_objDealer, m_objSupporter;

private:
    Handle<Node> IconOf(KESTREL_POSITION ePosition) const;
};

struct CommonUI::CharacterPropertyIcon {
    static void Describe(Type<CharacterPropertyIcon>& type);

    /// Leaves the All icon as it is.
    void ClearIcon() const;
    void SetActiveIcon(CHARACTER_PROPERTY eProperty, bool bActive) const;
    /// With both arrows.
    void SetAllActive() const;
    /// Shows every element, and covers those that were hidden.
    void ShowDisabledPropertyIcon() const;
    List<CHARACTER_PROPERTY> GetActivePropertyList() const;
    void SetEntryPropertyIcons(const std::optional<List<CHARACTER_PROPERTY>>& lstProperty) const;
    /// An arrow for a multiplier above or below 1.
    void SetRelationIcon(float fValue) const;
    /// `NONE` is the All icon.
    void SetPropertyIconSelected(CHARACTER_PROPERTY eProperty) const;

    Handle<Node> m_objIconAll;
    Handle<Node> m_objIconRed, m_objIconYellow, m_objIconGreen, m_objIconBlue, m_objIconPink, m_objIconBlack,
        m_objIconWhite;
    Handle<Node> m_objIconDisableRed, m_objIconDisableYellow, m_objIconDisableGreen, m_objIconDisableBlue,
        m_objIconDisablePink, m_objIconDisableBlack, m_objIconDisableWhite;
    Handle<Node> m_objPropUp, m_objPropDown;
};

/// Builds its icons from the series table. Number 0 is the All entry.
struct CommonUI::SeriesIcon {
    using EventOnClickSeries = Callback<void(int iSeriesNo)>;

    static void Describe(Type<SeriesIcon>& type);

    // Both report the preselected series, and keep the callback they have when given none.

    void InitSeriesIcon(int iSeriesNo, EventOnClickSeries onClick);
    /// Gives the entries of the listed series. `onClcikNo` is a series' number, not its id.
    List<Handle<UISeriesIconItem>> InitSeriesIcon(const List<int>& seriesIdList, bool useAllButton,
                                                  EventOnClickSeries onClick, int onClcikNo);
    void OnClickSeries(int iSeriesNo) const;

    EventOnClickSeries m_OnClickSeriesIcon;
    Handle<UIGridRoot> m_gridSeriesIcon;
    bool m_bUseAllButton = false;

private:
    void Restart(const EventOnClickSeries& onClick);
    Handle<UISeriesIconItem> AddEntry(int iSeriesNo) const;
};

} // namespace orvex
