/*
 * Tracks the player's cleared, current, selected and target floors, and checks heroes against the
 * entry restrictions. SetClearedFloor moves the cleared, current and selected floors together,
 * while SelectTowerStage changes only the selection and tells the listeners. The restrictions
 * exist in two forms that are not linked here: IsEntryLimitKestrel tests the four include lists,
 * which callers fill through SetIncludeList, while GetEntryConditionText reads the selected
 * floor's table row.
 */
#include "modes/TowerManager.h"

#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "state/UserManager.h"
#include "tables/records/heroes/SeriesData.h"

namespace orvex {

namespace {

using ENTRY_TYPE = TowerData::ENTRY_TYPE;

/// The text id of the attribute that a floor restricts; null when it restricts none.
const char* AttributeTextId(ENTRY_TYPE type)
{
    switch (type) {
    case ENTRY_TYPE::SERIES: return "STRING_CODE_KESTREL_SERIES";
    case ENTRY_TYPE::COLOR: return "STRING_CODE_KESTREL_COLOR";
    case ENTRY_TYPE::POSITION: return "STRING_CODE_KESTREL_POSITION";
    case ENTRY_TYPE::PROPERTY: return "STRING_CODE_KESTREL_PROPERTY";
    default: return nullptr;
    }
}

std::optional<std::string> SeriesName(int seriesId)
{
    const auto series = SeriesData::GetTableData(seriesId);
    if (!series)
        return std::nullopt;
    // The spaces go first, so that the prefix is found however the name is spaced, and what
    // remains serves as the text id. "Series: Alpha Beta" becomes "Series:AlphaBeta" and then
    // "AlphaBeta".
    const std::string name = Text::Replace(series->m_szName, " ", "");
    return StringData::GetLocalizedString(Text::Replace(name, TowerManager::SeriesTitlePrefix, ""));
}

std::optional<std::string> AllowedValueName(ENTRY_TYPE type, int value)
{
    // A negative value marks a slot that allows nothing, and adds no name to the text.
    if (value < 0)
        return std::nullopt;
    switch (type) {
    case ENTRY_TYPE::SERIES: return SeriesName(value);
    case ENTRY_TYPE::COLOR: return TowerManager::GetKestrelColorName(value);
    case ENTRY_TYPE::POSITION: return TowerManager::GetKestrelPositionName(value);
    // Stands for PROPERTY: GetEntryConditionText returns before it gets here for types without an
    // attribute text.
    default: return TowerManager::GetKestrelPropertyName(value);
    }
}

} // namespace

REFLECT(TowerManager, Component) {}

bool TowerManager::isInitialized() const
{
    return UserManager::TowerInfoInitTime() != DateTime::MinValue;
}

bool TowerManager::IsCurrentTower() const
{
    // The second test matters at the top floor, where the current floor stays equal to the last
    // cleared one. Once floor 50 of 50 is cleared, it counts as cleared and no longer as current.
    return _iSelectedStageNo == _iCurUserStageNo && _iSelectedStageNo != _iLastClearedStageNo;
}

bool TowerManager::IsCleared() const
{
    return _iSelectedStageNo < _iCurUserStageNo || _iSelectedStageNo == _iLastClearedStageNo;
}

// Takes the floors to be numbered from 1 up to the size of the table. With 50 floors, clearing 7
// makes 8 current and selected, and clearing 50 keeps 50. The selection changes here without
// OnSelectTowerStage being raised.
void TowerManager::SetClearedFloor(int iFloor)
{
    SetLastClearedStageNo(iFloor);
    SetCurUserStage(iFloor < TowerData::dataDictionary().Count() ? iFloor + 1 : iFloor);
}

void TowerManager::SelectTowerStage(int iStageNo)
{
    // Selecting the same floor again raises no event, so listeners hear of real changes only. A
    // locked floor may be selected; IsLocked tells them apart.
    if (iStageNo < 1 || iStageNo == _iSelectedStageNo)
        return;
    _iSelectedStageNo = iStageNo;
    OnSelectTowerStage.Raise(iStageNo);
}

void TowerManager::SetTargetStage(int iTargetStage)
{
    // A floor out of range leaves the earlier target in place.
    if (iTargetStage >= 0 && iTargetStage <= _iLastClearedStageNo)
        _iTargetStageNo = iTargetStage;
}

Ref<const TowerData> TowerManager::GetTowerData(int iStageNo) const
{
    // While the current floor is itself below 1, there is no floor to fall back on and the result
    // is null.
    const int floor = iStageNo < 1 ? _iCurUserStageNo : iStageNo;
    return floor < 1 ? nullptr : TowerData::GetTableData(floor);
}

// Returns a pointer into this object, or null for an unknown name. The callers treat null
// differently: SetIncludeList ignores it, while ClearIncludeList takes it to mean all four lists.
List<int>* TowerManager::FindIncludeList(std::string_view szType)
{
    if (szType == "series")
        return &_lstIncludeSeries;
    if (szType == "color")
        return &_lstIncludeColor;
    if (szType == "position")
        return &_lstIncludePosition;
    return szType == "property" ? &_lstIncludeProperty : nullptr;
}

void TowerManager::SetIncludeList(std::string_view szType, List<int> lst)
{
    if (List<int>* list = FindIncludeList(szType))
        *list = std::move(lst);
}

void TowerManager::ClearIncludeList(std::string_view szType)
{
    if (List<int>* list = FindIncludeList(szType))
        list->Clear();
    else
        _lstIncludeSeries = _lstIncludeColor = _lstIncludePosition = _lstIncludeProperty = {};
}

// Reports only the first bar found, in the order property, position, color, series. If the
// property list holds 1 and 2, a hero with property 3 gets PROPERTY even when its series is barred
// too. The hero must not be null, and the lists must already be those of the floor in question.
ENTRY_TYPE TowerManager::IsEntryLimitKestrel(const Ref<const KestrelData>& kestrelData) const
{
    const auto bars = [](const List<int>& allowed, int value) {
        return !allowed.IsEmpty() && !allowed.Contains(value);
    };
    if (bars(_lstIncludeProperty, kestrelData->m_iPropertyID))
        return ENTRY_TYPE::PROPERTY;
    if (bars(_lstIncludePosition, ToInt(kestrelData->m_ePosition)))
        return ENTRY_TYPE::POSITION;
    if (bars(_lstIncludeColor, ToInt(kestrelData->m_eColor)))
        return ENTRY_TYPE::COLOR;
    return bars(_lstIncludeSeries, kestrelData->m_iSeriesID) ? ENTRY_TYPE::SERIES : ENTRY_TYPE::NONE;
}

std::string TowerManager::GetEntryConditionText() const
{
    const auto floor = _iSelectedStageNo > 0 ? TowerData::GetTableData(_iSelectedStageNo) : nullptr;
    if (!floor)
        return {};

    // A floor whose table row gives a maximum below 1 is still described as taking one hero.
    std::string text = StringData::FormatLocalizedString("STRING_CODE_TOWER_MISSION_LIMIT_COUNT",
                                                         std::max(floor->m_iEntryMaxCount, 1));
    const char* attribute = AttributeTextId(floor->m_eEntryType);
    // An unrestricted floor gets the count sentence alone, without the line break that ends the
    // longer text.
    if (!attribute)
        return text;

    text +=
        StringData::FormatLocalizedString("STRING_CODE_TOWER_MISSION_LIMIT", StringData::GetLocalizedString(attribute));
    // The first name is set off by two spaces and later ones by a comma. Values that name A and B
    // followed by -1 give "  [A], [B]", each name in yellow.
    const char* pattern = "  [<color=yellow>{0}</color>]";
    for (const int value : {floor->m_iEntryValue01, floor->m_iEntryValue02, floor->m_iEntryValue03}) {
        if (const auto name = AllowedValueName(floor->m_eEntryType, value))
            text += Format(pattern, *name);
        pattern = ", [<color=yellow>{0}</color>]";
    }
    return text + "\n";
}

std::string TowerManager::GetKestrelColorName(KestrelData::COLOR eColor)
{
    return StringData::GetLocalizedString(Format("STRING_CODE_COLOR_{0}", eColor));
}

std::string TowerManager::GetKestrelPositionName(KestrelData::POSITION ePosition)
{
    return StringData::GetLocalizedString(Format("STRING_CODE_POSITION_{0}", ePosition));
}

std::string TowerManager::GetKestrelPositionName(int iPosition)
{
    // The int overloads only convert to the enum, so a number from a table row and an enum value
    // lead to the same text id.
    return GetKestrelPositionName(KestrelData::POSITION(iPosition));
}

// The properties are named after colours, and share their texts.
std::string TowerManager::GetKestrelPropertyName(CHARACTER_PROPERTY eProperty)
{
    return StringData::GetLocalizedString(Format("STRING_CODE_COLOR_{0}", eProperty));
}

std::string TowerManager::GetKestrelPropertyName(int iProperty)
{
    return GetKestrelPropertyName(CHARACTER_PROPERTY(iProperty));
}

} // namespace orvex
