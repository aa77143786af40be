#pragma once

#include <string>

/// Where the application keeps its files. Asking for a folder creates it. Safe on any thread.
namespace orvex::Folders {

/// What must survive a restart: $XDG_DATA_HOME/orvex.
std::string data();
/// What can be made again: $XDG_CACHE_HOME/orvex.
std::string cache();
/// The folder of the running program.
std::string program();

/// Puts the data into `folder` and the cache into `folder`/cache, for a second profile or a test.
void data(const std::string& folder);
/// Raises an error that names the data folder when a file cannot be written there.
void RequireWritableData();

} // namespace orvex::Folders
