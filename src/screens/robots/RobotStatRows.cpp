/*
 * Rebuilds a grid of stat rows from two sets of stats, replacing whatever rows it held.
 */
#include "screens/robots/RobotStatRows.h"

#include "ui/UIGridRoot.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {

void RobotStatRows::Fill(const Handle<UIGridRoot>& grid, const CharacterStats& current, const CharacterStats& previous)
{
    if (!grid)
        return;
    grid->ClearItems();
    for (const auto& line : UIUpgradeDescItem::StatLines) {
        // Only the current value decides: a stat that fell from 5 to 0 gets no row.
        if (current.*line.stat <= 0)
            continue;
        if (const auto row = grid->CreateItem<UIUpgradeDescItem>())
            row->InitStatUpgrade(line.szTextKey, current.*line.stat, previous.*line.stat);
    }
}

} // namespace orvex
