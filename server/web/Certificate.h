#pragma once

#include <string>

namespace orvex::server {

/// The PEM files with which the server proves to be this machine's loopback address.
struct Certificate {
    /// Makes a key and a self-signed certificate, unless the folder holds them from an earlier start.
    static Certificate InFolder(const std::string& folder);

    std::string file;
    /// Only its owner may read it.
    std::string keyFile;
};

} // namespace orvex::server
