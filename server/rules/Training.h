#pragma once

namespace orvex::server {

class Turn;

/// Whether one of the time-enchant slots holds the hero for a step of an equipment slot (0 to 5), or for a step of
/// the hero's own. A slot holds its hero from the start until the enchant is collected, so while it does the step
/// may not be raised by another road.
bool IsTrainingEquipment(const Turn& turn, int heroId, int slot);
bool IsTrainingHeroStep(const Turn& turn, int heroId);

} // namespace orvex::server
