#pragma once

#include "tools/protogen/Model.h"

namespace orvex::protogen {

/// Writes the source file that describes every enumeration, message and packet to the runtime. It is all constant
/// data, so messages can be used while other statics are still being initialised.
void WriteTables(Printer& out, const Files& files);

} // namespace orvex::protogen
