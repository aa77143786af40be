#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"

namespace orvex {

/// What the party of an adventure is doing. Also known as `AdventureScene::PLAY_STATUS`.
ENUM(PLAY_STATUS, NONE, CLEAR, FAILED, WAITING, MOVING, FIGHTING);

/// What conditions and cameras ask of the battle's mode, beside what `BattleContext` tells. Without a battle a question
/// is answered with no.
namespace StageContext {

// The adventure raises these, and knows them under the same names.
inline Event<> onInitializedScene;
inline Event<PLAY_STATUS> onPlayStatus;

/// The current map scene is set up.
bool IsSceneStarted();
bool IsBossAppearing();
/// Cleared or failed.
bool IsBattleOver();
bool IsRobotSummoned();
bool IsRaidScene();
/// A league's or a rift's fight, in which both teams stand in one room from its start.
bool IsArenaScene();
/// The tutorial's view or the camera rails are in use.
bool IsCameraDirected();

} // namespace StageContext

} // namespace orvex
