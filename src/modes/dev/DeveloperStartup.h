#pragma once

#include "platform/runtime/List.h"
#include "platform/scene/Routine.h"

#include <string>
#include <string_view>

namespace orvex {

/// What the developer scenes share. They start without the login scene's start-up, and no game flow reaches them:
/// `orvex --scene NAME` opens one.
namespace DeveloperStartup {

/// A scene that a developer opens by name.
struct Entry {
    std::string_view name;
    std::string_view scene;
    std::string_view description;
};

const List<Entry>& Scenes();
/// Nothing for a name that no developer scene has.
const Entry* Find(std::string_view name);

/// Has the bundle manager read the content that was packed beside the program, so that a developer scene needs no
/// content server. Where there is none, the settings' address counts.
void UsePackedContent();

/// Starts the bundle manager with its pre-download, then the asset manager, one frame at a time. It ends early when
/// either fails; `IsAssetSystemReady` then says false.
Routine CoStartAssetSystem();
bool IsAssetSystemReady();

/// Loads every table and waits for the end. An error is not reported: the scene goes on with what was loaded.
Routine CoLoadTables();

} // namespace DeveloperStartup

} // namespace orvex
