#pragma once

#include "platform/runtime/List.h"

#include <string>

namespace orvex {

/// What differs between one build or deployment of the game and another. The game, the packer and the tests read the
/// same file, so that what one enciphers the other can open.
struct Settings {
    static void Describe(Type<Settings>& type);

    /// Unless `Load` came first, these are read from the nearest config/local.json at or above the program's folder.
    /// Change them only before other threads start.
    static Settings& current();
    /// Makes a JSON file the current settings, and trusts their certificate. Raises an error when it cannot be read.
    static void Load(const std::string& path);

    std::string title, koreanTitle, chineseTitle;
    /// Shown on the login screen.
    std::string buildLabel;

    std::string liveGatewayUrl;
    std::string testGatewayUrl;
    std::string clientConfigUrl;
    /// The probability guides, unless the remote configuration names others; "{0}" is the language.
    std::string probabilityGuideUrl;
    /// The game's page on the social network, which the options open in the browser.
    std::string socialPageUrl;
    /// The game platform's accounts and store.
    std::string platformUrl;
    /// Asked for the country when the device names none; empty for no lookup.
    std::string geoIpUrl;
    /// A PEM file to trust beside the system's, such as the local server's; empty for none.
    std::string trustedCertificateFile;
    /// A provider whose account the servers have made ready for play: the first start signs in with it at once, without
    /// the terms and the first battle. Empty for a player's own start.
    std::string preparedLogin;

    /// 15 characters, with which table files are scrambled.
    std::string tableScramblerKey;
    /// 16 characters, which open the tables that are document databases.
    std::string tableDocumentPassword;
    /// The file cipher's DES key (8 characters), salt (8 characters) and pass phrase.
    std::string fileDesKey;
    std::string fileSalt;
    std::string filePassPhrase;
    /// 16 characters, with which the preferences are enciphered.
    std::string preferencesKey;

    /// Lower-case terms that no player's or guild's name may contain.
    List<std::string> reservedNames;
};

} // namespace orvex
