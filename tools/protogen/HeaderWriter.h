#pragma once

#include "tools/protogen/Model.h"

namespace orvex::protogen {

/// Writes a schema file's enumerations, and its message and builder classes as one-line calls into the runtime.
void WriteHeader(Printer& out, const FileDescriptor& file);

/// Writes the header that includes all the others.
void WriteUmbrellaHeader(Printer& out, const Files& files);

} // namespace orvex::protogen
