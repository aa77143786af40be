/*
 * Reads the settings from a JSON file into one process-wide optional, shared by both ways in.
 * `Load` fills it from a named file, while `current` searches upwards from the program's folder if
 * nothing was loaded before its first call. Either way the required keys are checked before the
 * file is mapped to the struct.
 */
#include "foundation/Settings.h"

#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/io/Http.h"
#include "platform/io/JsonMapping.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(Settings)
{
    FIELDS(koreanTitle, chineseTitle, geoIpUrl);
    FIELDS(title, buildLabel);
    FIELDS(liveGatewayUrl, testGatewayUrl, clientConfigUrl, probabilityGuideUrl, socialPageUrl);
    FIELDS(tableScramblerKey, tableDocumentPassword, fileDesKey, fileSalt, filePassPhrase, preferencesKey);
    FIELDS(platformUrl, trustedCertificateFile, preparedLogin);
    FIELDS(reservedNames);
}

namespace {

constexpr auto DefaultFile = "config/local.json";

std::optional<Settings> loaded;

/// Without these the game cannot reach its servers or open its own files, and would wait on its logo for good.
constexpr const char* RequiredKeys[] = {"title",           "liveGatewayUrl",    "testGatewayUrl",
                                        "clientConfigUrl", "tableScramblerKey", "tableDocumentPassword",
                                        "preferencesKey",  "fileDesKey",        "fileSalt",
                                        "filePassPhrase"};

Settings Read(const std::string& path)
{
    try {
        const Json file = Json::Parse(File::ReadAllText(path));
        for (const char* key : RequiredKeys) {
            const Json* value = file.Find(key);
            if (!value || !value->isString() || value->AsString().empty())
                Fail(std::string("\"") + key + "\" is missing or empty.");
        }
        return FromJson<Settings>(file);
    } catch (const Error& error) {
        Fail("Cannot read the settings in " + path + ": " + error.what());
    }
}

std::string FindDefaultFile()
{
    // The nearest folder wins. The walk ends once the path is down to one character, as "/" is,
    // and does not look there.
    for (std::string folder = Folders::program(); folder.size() > 1; folder = Path::Parent(folder)) {
        if (const std::string path = Path::Combine(folder, DefaultFile); File::Exists(path))
            return path;
    }
    return DefaultFile;
}

} // namespace

Settings& Settings::current()
{
    // Bound once, on the first call. A later `Load` assigns into the same optional, so references
    // handed out earlier stay valid and see the new values.
    static Settings& settings = loaded ? *loaded : loaded.emplace(Read(FindDefaultFile()));
    return settings;
}

void Settings::Load(const std::string& path)
{
    // `Read` finishes before the assignment, so a file that fails leaves the former settings in
    // place.
    loaded = Read(path);
    HttpRequest::TrustCertificates(loaded->trustedCertificateFile);
}

} // namespace orvex
