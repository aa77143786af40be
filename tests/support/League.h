#pragma once

#include "tests/support/Driver.h"

#include <functional>
#include <string>

namespace orvex {

/// On the team editor that is shown: each empty place among the first `places` takes the first hero of the list, by
/// a tap on the hero and one on the place. A full team is left as it is.
void FillTeam(Driver& player, int places);
/// On a team screen that takes its heroes from the list by a tap each: after a second for the list to settle, a tap on
/// each of its first `count` heroes; a fatal failure where it holds fewer.
void PickFirstHeroes(Driver& player, int count);
/// In the league's lobby at the start of a week: the first hero offered as the week's reward, confirmed.
void ChooseRewardHero(Driver& player, const std::function<void()>& beforeConfirm = {});
/// Where a popup asks to confirm what was tapped, its yes.
void AnswerYesIfAsked(Driver& player);
/// Until the arena's fight has ended and its result panel shows `continueMethod`.
void WaitForArenaResult(Driver& player, const std::string& continueMethod);
/// From the start of a league battle on its team screen to its result, which is continued; `giveUp` quits it from
/// the pause panel. `atResult` is called while the result is shown.
void FightLeague(Driver& player, bool giveUp, const std::function<void()>& atResult = {});
/// In the rift's lobby: the fight against the next opponent, started (with the entry confirmed where the rift asks)
/// within half a minute and waited out until its result can be continued. `atStart` is called as the fight starts.
void FightRift(Driver& player, const std::function<void()>& atStart = {});

} // namespace orvex
