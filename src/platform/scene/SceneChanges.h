#pragma once

namespace orvex {

/// Moves the pending loads and unloads on by one frame.
void AdvanceSceneChanges();
/// Destroys every scene, the persistent one last, and forgets what was pending.
void CloseAllScenes();

} // namespace orvex
